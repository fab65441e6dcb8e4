#pragma once
// The tracking-consent step at the head of the start-up chain. This build asks for no consent:
// the step completes at once and shows nothing. The daily check and the show operations are kept
// for a build that needs consent to decide when to call them. Main thread only.

#include <memory>

#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class IdfaConfirmationController : public Merovint::Utils::SingletonComponent<IdfaConfirmationController> {
 public:
  // Completes `state` at once: the chain goes straight on.
  engine::Routine Initialize(Merovint::Utils::ProgressStatePtr state);
  // Once a day: on the day of the year stored under "idfaLoginDate" it releases the wait
  // callback, on any other day it stores today's.
  void CheckIdfaConfirmationDialog();
  void ShowIdfaConfirmationDialog() {}
  void ShowIdfaNativeDialog() {}
  void Clear() {}

  const Merovint::Utils::WaitCallbackPtr& waitCallback() const { return _waitCallback; }

 private:
  Merovint::Utils::WaitCallbackPtr _waitCallback = std::make_shared<Merovint::Utils::WaitCallback>();
};

}  // namespace Vorl
