#pragma once
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace Vorl::Utils::UI {

class IFadeComponent;

// Fades several members together, in list order.
class FadeGroup : public engine::Component {
 public:
  std::vector<IFadeComponent*> fades;
  bool overrideFadeDuration = false;
  float _duration = 1.0f;

  void Fade();
  void Show();
  void FadeImmidiately();
  bool inProgress() const;
  const std::vector<IFadeComponent*>& GetFades() const { return fades; }
  void RemoveFade(IFadeComponent* fade);
  // Fades, waits 3 s, shows, waits 3 s, for ever (a check of a template by eye).
  engine::Routine test();

 protected:
  void OnHidden() override;
};

}  // namespace Vorl::Utils::UI
