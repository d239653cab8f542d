#pragma once
// Talent pages.
enum class talent : int { SKILL = 0, TALENT = 1, Conut = 2 };
