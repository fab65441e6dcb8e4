#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/widgets/effects/IValueCounter.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Widgets {

// A named place the prizes fly to: it counts its value panel up as pieces land and pulses.
// Findable by name only while enabled.
class FlyingItemsTarget : public engine::Component {
 public:
  // The target names the program flies to besides the product configs' own.
  static constexpr const char* kAll = "all";
  static constexpr const char* kDefault = "default";
  static constexpr const char* kEventCurrency = "eventCurrency";
  static constexpr const char* kAlbumsSticker = "albumsSticker";

  // The counter that counts up as pieces land; may be none.
  IValueCounter* _valuePanel = nullptr;
  float _growScale = 1.3f;
  float _growTime = 0.1f;
  float _narrowTime = 0.3f;
  // Every landing's amount, after the counter took it (a hook for the views and tests).
  std::function<void(int64_t)> onValueAdded;

  // The target registered under `type`; else the catch-all "all"; else, with the fallback, the
  // one under "default"; else none.
  static FlyingItemsTarget* Find(const std::string& type, bool isUseDefaultFallback = false);
  const std::string& itemsType() const { return _itemsType; }
  // Renames the target (a prefab gives the name as its `itemsType` property). A target made by
  // code is best named before it is first enabled: enabled unnamed, it takes the place of the
  // catch-all "all" until it is renamed.
  void SetItemsType(std::string type);
  // Tells the counter that pieces are on their way, so it does not jump to the new total first.
  void WillAnimate();
  virtual void AddValue(int64_t amount);
  // A pulse without counting; landings in a row hold it near its top.
  void Animate();
  engine::RectTransform* rectTransform() const { return _rectTransform; }
  int64_t addedTotal() const { return _added; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override;
  void Update() override;

 private:
  void Register();
  void Unregister();
  // The enabled targets of each name, the latest enabled last: it is the one found, and the one
  // before it is found again once it goes.
  static std::map<std::string, std::vector<engine::Weak<FlyingItemsTarget>>>& allTargets();

  std::string _itemsType = "all";
  engine::RectTransform* _rectTransform = nullptr;
  float _time = 0.4f;
  int64_t _added = 0;
  // A pulse asked for while the target was off (a panel's update during the same enabling)
  // plays once it is on, instead of being reset.
  bool _enabled = false;
  bool _pendingPulse = false;
};

// A pulse clock that never scales: enabling and Reset put the scale back to 1.
class MiniPulseAnimator : public engine::Component {
 public:
  float _growTime = 0.1f;
  float _narrowTime = 0.3f;
  void Animate();
  void Reset();
  float time() const { return _time; }

 protected:
  void OnShown() override { Reset(); }

 private:
  float _time = 100;
};

}  // namespace Vorl::Widgets
