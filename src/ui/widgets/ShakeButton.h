#pragma once
// The nudge button of a conversation: whether a nudge is possible now, the waiting time counted
// down in a hint when pressed too early, and a hint when the other side is offline. The mediator
// binds one button to one player and to the nudge service.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
class SceneObject;
}  // namespace engine

namespace Vorl {

class ShortProfile;
namespace Widgets {
class PopupWithText;
}
namespace UI {
class IShakes;
}

class ShakeButton : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_icon" (coloured by the state), "_timerIcon", "_popupWithText" (optional);
  // the root's Button.
  engine::Color activeColor{1, 1, 1, 1};
  engine::Color inactiveColor{1, 1, 1, 0.4f};
  int hintDuration = 2;

  void Init(uint64_t unlockTs, bool isUserOnline, std::function<void()> onButtonPressed);
  void SetState(bool isActive, bool isTimerActive);
  void ShowSimpleTextHint(const std::string& text);
  void ShowTextHintWithTimer(const std::string& textWithTimer, int seconds);
  void Press();

  bool isActiveLook() const { return _isActive; }
  bool isTimerShown() const;
  // The bubble's text now; empty while no hint shows.
  std::string hintText() const;
  // "H:MM" from an hour on, else "M:SS".
  static std::string ShortTimeLeft(int seconds);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void OpenBubble(const std::string& text);
  engine::Routine SimpleHint();
  engine::Routine TimerHint(std::string textWithTimer, int seconds);
  bool _bound = false;
  bool _isActive = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _icon);
  VORL_OPTIONAL_PART(engine::SceneObject, _timerIcon);
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _popup, "_popupWithText");
  engine::Button* _button = nullptr;
  uint64_t _unlockTs = 0;
  std::function<void()> _onButtonPressed;
  engine::RoutineHandle _hintRoutine;
  std::string _hintText;
};

class ShakeButtonMediator {
 public:
  ShakeButtonMediator();
  ~ShakeButtonMediator();
  ShakeButtonMediator(const ShakeButtonMediator&) = delete;
  ShakeButtonMediator& operator=(const ShakeButtonMediator&) = delete;

  void Initialize(UI::IShakes* shakeService, ShakeButton* shakeButton, std::shared_ptr<const ShortProfile> baseProfile,
                  std::string place);
  void Clear();
  void SendShake();
  void InitShakeButton(bool isEnabled, uint64_t unlockTs);
  void ShowShakeHintWithTimer(const std::string& text, int seconds);
  void SetShakeButtonActive(bool isActive, bool isTimerActive);
  void ShowShakeHintPopup(const std::string& text);

  uint64_t shakeUnlockTs() const { return _shakeUnlockTs; }
  // Seconds until the nudge is possible again (negative once it is).
  int64_t secondsLeft() const;

 private:
  void SetUnlockTs(uint64_t value);
  void OnShakeDelivered(const uint64_t& userId, const uint64_t& unlockTs);
  engine::Routine UnlockRoutine(uint64_t unlockTs);
  uint64_t UserId() const;
  bool IsOnline() const;

  UI::IShakes* _shakeService = nullptr;
  engine::Weak<ShakeButton> _shakeButton;
  std::shared_ptr<const ShortProfile> _profile;
  std::string _place;
  uint64_t _shakeUnlockTs = 0;
  uint64_t _deliveredToken = 0;
  std::weak_ptr<char> _serviceLife;
  engine::RoutineHandle _unlockRoutine;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
