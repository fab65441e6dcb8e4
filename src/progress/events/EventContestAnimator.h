/*
 * Declares a component that keeps at most one registration on a controller it does not own.
 */
#pragma once
#include <cstdint>

#include "engine/loop/Scene.h"

namespace engine {
class RectTransform;
}

namespace Vorl {
class EventContestController;
struct ProductBasic;
}  // namespace Vorl

namespace Vorl::Widgets {

// Flies the event currency the server grants from this object to the "eventCurrency" counter.
class EventContestAnimator : public engine::Component {
 public:
  static constexpr const char* _curveType = "regular";
  static constexpr const char* kTargetName = "eventCurrency";

  void SetupDependencies(EventContestController* eventContestController);
  engine::RectTransform* startRectTransform() const { return _startRectTransform; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  // Destruction may follow a hide; the second call finds _subscription at 0 and does nothing.
  void OnDestroying() override { OnHidden(); }

 private:
  void OnAddCurrency(const ProductBasic& product);
  // Borrowed: it has to outlive the registration, because OnHidden calls into it.
  EventContestController* _eventContestController = nullptr;
  engine::RectTransform* _startRectTransform = nullptr;
  // 0 means not listening; OnShown and OnHidden both rely on that.
  uint64_t _subscription = 0;
};

}  // namespace Vorl::Widgets
