#pragma once
// Marker the castle panel attaches to its view when entered, so others can
// tell that the castle screen exists.
#include "platform/Behaviour.h"

class sIdle_Logic : public platform::Behaviour {
 public:
  static sIdle_Logic* instance;

  ~sIdle_Logic() override;
  void Awake() override;
  void OnDestroy() override;
};
