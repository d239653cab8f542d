/*
 * Registers the live marker through its static instance pointer and clears it on destruction.
 */
#include "rewards/sIdle_Logic.h"

sIdle_Logic* sIdle_Logic::instance = nullptr;

sIdle_Logic::~sIdle_Logic() {
  if (instance == this) instance = nullptr;
}

void sIdle_Logic::Awake() { instance = this; }

void sIdle_Logic::OnDestroy() {
  if (instance == this) instance = nullptr;
}
