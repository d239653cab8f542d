#pragma once
// Slots of a hit result list.
enum class battle_damage_lsit : int { nowHp = 0, damage = 1, isCritical = 2, isDodge = 3, Count = 4 };
