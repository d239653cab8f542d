/*
 * Defines the shared listener pointer, null until a listener is registered.
 */
#include "core/IGameDataChange.h"

IGameDataChange* IGameDataChange::instance = nullptr;
