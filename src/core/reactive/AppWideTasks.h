#pragma once
// Tasks that serve the whole app rather than the signed-in account: start-up, and the logout,
// which ends the session it runs in. A run of such a task, started by its Start or StartSafe or by
// the loading screen, is app-wide (engine/loop/RoutineLife.h) and goes on when the session ends.
// The mark is kept beside the task and goes with it.

#include <memory>

namespace Merovint::Utils {

class AsyncTask;

void KeepAppWide(const std::shared_ptr<AsyncTask>& task);
bool IsAppWide(const AsyncTask& task);

}  // namespace Merovint::Utils
