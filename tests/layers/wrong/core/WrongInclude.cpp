// A core file reaching up into battle: the layer check and core's include
// path must both refuse it (tests/layers/CMakeLists.txt).
#include "battle/Battle_Manager.h"
