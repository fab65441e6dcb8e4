#pragma once
#include <functional>

namespace Vorl::UI {

// The one hook the facade keeps: the app's quit. Unset, the facade quits through the engine; a
// test sets it to catch the quit without ending the process. Everything else the facade reads
// through the record it got from Game and the module configuration (FacadeConfig.h).
struct VorlUILinks {
  std::function<void()> quitApp;

  static VorlUILinks& Get();
  // Forgets the hook.
  static void Reset() { Get() = VorlUILinks{}; }
};

}  // namespace Vorl::UI
