#pragma once
// What a monster card calls its monster. The rules draw the card's picture at
// random, so a name from the table ("Cellar Brute") could call a snake a
// bull: the card shows the zone and grade of its type's name with the word
// for the creature its picture shows ("Cellar Snake"). The table's name stays
// what the rules and the logs use. The words and the shown names come from
// "Manifest/creatures", written by the content generator.
#include <string>
#include <string_view>

struct Monster_Data;

class Creature_Names {
 public:
  // The word for the creature a picture shows, or "" when it has none.
  static std::string Word(std::string_view picturePath);
  // The card's name for a monster drawn with that picture: its type's shown
  // name with the creature put in, else the table's name.
  static std::string Shown_Name(const Monster_Data& monster, std::string_view picturePath);
};
