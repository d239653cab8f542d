#pragma once
// Lets the templates name the shop, daily, gem-pack and castle behaviours.
void RegisterRewardsComponents();
