#pragma once
// What a started routine lives for besides its owner. One signed-in account's session ends at
// logout, and every routine started for it goes with it (RoutineSessions::EndSession), wherever it
// runs: on the task host or on a component, awaited by another or on its own. A routine that serves
// the whole app (the frame loop's upkeep, start-up and the logout itself, asset loading, the app's
// own measurements, clean-up of objects) says so where it is started, with StartAppWide.

#include <cstdint>
#include <utility>

#include "engine/loop/Routine.h"

namespace engine {

enum class RoutineLife : uint8_t { Session, AppWide };

class RoutineSessions {
 public:
  // Ends the current session: every routine started for it stops where it waits (its locals go, so
  // what it awaited reaches nobody), also those started while it stops; app-wide ones go on.
  // Returns how many stopped. Routines started afterwards belong to the next session.
  static int EndSession();
  // AppWide for a running routine started so; Session for any other handle, an ended one included.
  static RoutineLife LifeOf(const RoutineHandle& handle);

  // While one lives, the next routine started, by whatever start call, is app-wide; the routines
  // that one starts in turn are not. Use it through StartAppWide.
  class AppWideStart {
   public:
    AppWideStart();
    ~AppWideStart();
    AppWideStart(const AppWideStart&) = delete;
    AppWideStart& operator=(const AppWideStart&) = delete;
  };
};

// Runs `start`, a call that starts one routine (directly or through a helper such as a task's
// Start), and makes that routine app-wide: it goes on when the session ends. Returns what `start`
// returns.
//   _loop = engine::StartAppWide([&] { return StartRoutine(Loop()); });
template <class Start>
decltype(auto) StartAppWide(Start&& start) {
  RoutineSessions::AppWideStart appWide;
  return std::forward<Start>(start)();
}

}  // namespace engine
