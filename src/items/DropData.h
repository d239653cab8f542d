#pragma once
// One group of a drop row: what it grants, how many, and its draw weight.
struct DropData {
  int itemid = 0;
  int num = 0;
  int Weight = 0;
};
