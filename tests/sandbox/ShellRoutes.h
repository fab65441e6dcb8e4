#pragma once
// The sandbox's answers to the app shell's own requests:
//   api/user/notificationToken   success (the token arrives in the query's "token")
#include "sandbox/Sandbox.h"

namespace sandbox {

void InstallShellRoutes(Sandbox& server);

}  // namespace sandbox
