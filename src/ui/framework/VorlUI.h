#pragma once
#include "core/reactive/ProgressState.h"
#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"

namespace Vorl::UI {

// The facade through which features open screens and dialogs.
class VorlUI : public Merovint::Utils::SingletonComponent<VorlUI> {
 public:
  // The home screen, inside the caller's task.
  static engine::Routine OpenLobbyScreen(Merovint::Utils::ProgressStatePtr state, bool storeInHistory);
};

}  // namespace Vorl::UI
