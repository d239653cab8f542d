#pragma once
// Makes the battle views nameable in UI templates.
void RegisterBattleComponents();
