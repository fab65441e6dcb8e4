#pragma once
// The sandbox's answers to the debug console's developer requests:
//   api/SlotMachine/add                     success for a known product type and a count above 0
//   api/datingRoutes/completeCurrentQuest   success
//   api/datingRoutes/resetProgress          success
#include "sandbox/Sandbox.h"

namespace sandbox {

void InstallDebugRoutes(Sandbox& server);

}  // namespace sandbox
