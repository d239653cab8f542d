/*
 * Defines the shared event pointer, null until other code sets it.
 */
#include "save/IGameDataChange.h"

IGameDataChange* IGameDataChange::instance = nullptr;
