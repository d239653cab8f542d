#pragma once
// One row of "monster_type". Only `isboss` is read (it sets the experience of a
// kill); the rest is carried for the data's sake.
#include <string>

#include "core/Record_Field.h"

struct Monster_BaseData {
  int id = 0;
  std::string name;
  std::string icon;
  int isboss = 0;
  int aisec = 0;
  int weapon1 = 0;
  int weapon2 = 0;
  int weapon3 = 0;
  int weapon4 = 0;
  int weapon5 = 0;
  int weapon6 = 0;
  int qi = 0;
  int qisec = 0;
  int dropid = 0;

  static const Record_FieldList<Monster_BaseData>& Fields();
};
