#pragma once
// Makes the skill and buff views nameable in UI templates.
void RegisterSkillsComponents();
