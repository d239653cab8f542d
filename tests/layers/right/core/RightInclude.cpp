// The same place with includes core may use: accepted by the check and
// compiled with core's include path, so the refusals above are not an accident
// of the setup.
#include "core/Data_String.h"
#include "platform/Log.h"

int RightIncludeProbe() { return Data_String::PlayerMaxID; }
