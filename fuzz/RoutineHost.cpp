// The fuzz targets link the record sources without the engine's scene, so no routine or delayed
// call ever starts here: records that stop theirs when they go find nothing to stop.
#include "core/reactive/CoroutinesHost.h"

namespace Merovint::Utils {

void CoroutinesHost::PreventDelayedInvoke(const Vorl::Utils::Action&) {}
void CoroutinesHost::StopCoroutine(const engine::RoutineHandle&) {}

}  // namespace Merovint::Utils
