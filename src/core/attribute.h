#pragma once
// Index into every nine-slot attribute vector.
enum class attribute : int {
  life = 0,
  attack = 1,
  defense = 2,
  hitlev = 3,
  dodgelev = 4,
  critilev = 5,
  critidmg = 6,
  attackspeed = 7,
  recover = 8,
  Count = 9
};
