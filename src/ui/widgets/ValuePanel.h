#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/effects/IValueCounter.h"

namespace engine {
class SceneObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class FlyingItemsTarget;
class TimerBase;
}  // namespace Vorl::Widgets

namespace Vorl::UI {

enum class ValueFormat { Default = 0, Short = 1, RoundShort = 2, Percent = 3, CeilShortDecimal = 4 };

// The text a value panel writes for `value`; an unknown format writes nothing.
std::string FormatPanelValue(int64_t value, ValueFormat format);

// A numeric header panel. It shows its source value and lets a caller (the reward flights) take
// the display over for a while: announced, the panel stops reading its source; each hand-set
// value is shown and, once the delay has passed without another one, the source value returns.
class ValuePanel : public Vorl::Utils::ValidateComponent, public Widgets::IValueCounter, public virtual DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);
  ValueFormat _valueFormat = ValueFormat::Default;
  float updateDelayAfterManualChanging = 2.0f;

  int64_t value() const override { return _value; }
  void SetValue(int64_t value) override;
  virtual void UpdateValue();
  void WillManuallyChangeValue() override;
  void CancelManualChanging();
  // Subclasses call it when their source value changed.
  void OnValueChanged();

  bool willManuallyChanged() const { return _willManuallyChanged; }
  bool waitForUpdate() const { return _waitForUpdate; }

  // An unsigned count as a panel's signed value: a count past the signed range shows as the
  // largest value a panel holds, never wrapped to a negative one.
  static int64_t ShownCount(uint64_t count);

 protected:
  virtual int64_t GetValue() = 0;
  virtual void SubscribeToValueUpdates() = 0;
  virtual void UnsubscribeFromValueUpdates() = 0;
  virtual void OnWillManuallyChanged() {}
  virtual void OnCancelledManuallyChange() {}
  virtual void OnValueUpdatedFromSource() {}

  void OnCreated() override;
  void Start() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override;
  void Update() override;
  // Fills the reward-flight target's counter with this panel once the target is there.
  void BindTarget();

 private:
  int64_t _value = 0;
  bool _willManuallyChanged = false;
  float _timeFromLastUpdate = 0;
  bool _waitForUpdate = false;
  bool _subscribed = false;
};

// A value panel with a picture on each side, a countdown, a status line and a disabled look.
class ValuePanelWithTimer : public ValuePanel {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leftImage);
  // The tint of both pictures while the panel is disabled (a colour stands for the material).
  engine::Color _grayscaleMaterial{0.55f, 0.55f, 0.58f, 1.0f};
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _rightImage);
  Vorl::Widgets::TimerBase* _timerComponent = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _additionalInfoContainer);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _additionalInfoText);
  engine::Color _normalTextColor = engine::Color::white();
  engine::Color _disabledTextColor{0.75f, 0.72f, 0.8f, 1.0f};
  int _frontSortingOrder = 100;
  Vorl::Utils::Event<> onPressed;

  void UpdateValue() override;

  Vorl::Utils::DateTime endTime() const { return _endTime; }
  void SetEndTime(Vorl::Utils::DateTime endTime);
  const std::string& additionalInfo() const { return _additionalInfo; }
  void SetAdditionalInfo(const std::string& text);
  void SetLeftImageUrl(const std::string& url);
  void SetDisabled(bool disabled);
  bool isDisabled() const { return _isDisabled; }
  void HideLeftImage(bool hidden);
  virtual void BringToFront();
  virtual void PullBack();
  bool isInFront() const { return _inFront; }
  // Bound to the panel's button.
  virtual void OnPressed();
  Vorl::Widgets::FlyingItemsTarget* flyingItemsTarget() const { return _flyeinFlyingItemsTarget; }

 protected:
  void OnCreated() override;
  void Start() override;
  void OnShown() override;
  void OnWillManuallyChanged() override;
  void OnValueUpdatedFromSource() override;

 private:
  void OnTimerEnded();
  void BindParts();
  // The timer as the template names it; the public field keeps it once found.
  VORL_NAMED_DECLARED_OPTIONAL_PART(Vorl::Widgets::TimerBase, _timerComponentPart, "_timerComponent");

  // The panel's button where the panel is no button itself.
  VORL_NAMED_OPTIONAL_PART(engine::Button, _buttonPart, "_button");
  Vorl::Utils::DateTime _endTime;
  std::string _additionalInfo;
  Vorl::Widgets::FlyingItemsTarget* _flyeinFlyingItemsTarget = nullptr;
  bool _isFirstUpdate = true;
  engine::RectTransform* _canvas = nullptr;
  float _sortingOrder = 0;
  bool _isDisabled = false;
  bool _inFront = false;
  bool _buttonBound = false;
};

}  // namespace Vorl::UI
