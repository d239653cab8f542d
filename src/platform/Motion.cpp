/*
 * Keeps two process-wide flags, both false until set; setting one leaves the other as it was.
 */
#include "platform/Motion.h"

namespace platform {
namespace {

bool reducedNow = false;
bool systemReduced = false;

}  // namespace

bool Motion::Reduced() { return reducedNow; }
void Motion::SetReduced(bool reduced) { reducedNow = reduced; }
bool Motion::SystemPrefersReduced() { return systemReduced; }
void Motion::SetSystemPreference(bool reduced) { systemReduced = reduced; }

}  // namespace platform
