/*
 * Runs the button that sends a shake to another user, with its cooldown and hint bubbles.
 * ShakeButton only draws a state and passes presses on; ShakeButtonMediator decides what a press
 * means, using the profile, the service and the unlock time. Initialize reads the cooldown, sets
 * up the button and subscribes to deliveries; after a send or a delivery the new unlock time is
 * stored and UnlockRoutine waits to enable the button again. Clear must run before the mediator
 * goes away, because the service holds a plain pointer to it.
 */
#include "ui/widgets/ShakeButton.h"

#include <algorithm>
#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "net/records/PathTemplateRecords.h"
#include "net/records/ShortProfile.h"
#include "engine/loop/Time.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "ui/framework/Shakes.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Graphic);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

namespace {
[[maybe_unused]] const bool kShakeButtonRegistered = [] {
  engine::ComponentRegistry::Register<ShakeButton>("ShakeButton");
  return true;
}();

std::string ShakeText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// The nudge service's clock: its locks are the server's times.
uint64_t ShakeClockNow() { return Network::ServerTime::time(); }

// Gives "05" for 5 and "12" for 12; it expects no negative value, which ShortTimeLeft ensures by
// clamping first.
std::string Pad(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }
}  // namespace

// ---- Button

void ShakeButton::OnCreated() {
  _button = sceneObject()->FindComponent<engine::Button>();
  // The listener is added once and reads the stored action at press time, so Init can replace the
  // action without adding a second listener.
  if (_button) _button->onClick.AddListener([this] { Press(); });
}

// The parts' own components come after this one's creation: they are looked up at first use.
void ShakeButton::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The active state is not checked here: a press on a greyed button still reaches the mediator,
// which answers with a hint saying why.
void ShakeButton::Press() {
  if (_onButtonPressed) _onButtonPressed();
}

void ShakeButton::Init(uint64_t unlockTs, bool isUserOnline, std::function<void()> onButtonPressed) {
  Bind();
  _unlockTs = unlockTs;
  _onButtonPressed = std::move(onButtonPressed);
  // An unlock time of 0 counts as unlocked. An unlocked button for an offline user is grey without
  // the timer icon; a locked one is grey with it.
  const bool unlocked = ShakeClockNow() >= unlockTs;
  SetState(unlocked && isUserOnline, !unlocked);
}

void ShakeButton::SetState(bool isActive, bool isTimerActive) {
  Bind();
  _isActive = isActive;
  if (_icon) _icon->SetColor(isActive ? activeColor : inactiveColor);
  if (_timerIcon) _timerIcon->SetActive(isTimerActive);
}

bool ShakeButton::isTimerShown() const { return _timerIcon && _timerIcon->isActive(); }

std::string ShakeButton::hintText() const { return _hintText; }

// From one hour up it shows hours and minutes, below that minutes and seconds: 3725 gives "1:02"
// and 125 gives "2:05". Negative input shows as "0:00".
std::string ShakeButton::ShortTimeLeft(int seconds) {
  seconds = std::max(0, seconds);
  if (seconds >= 3600) return std::to_string(seconds / 3600) + ":" + Pad(seconds % 3600 / 60);
  return std::to_string(seconds / 60) + ":" + Pad(seconds % 60);
}

// Uses _popup without a check, so callers must have bound the parts and found it present.
void ShakeButton::OpenBubble(const std::string& text) {
  _hintText = text;
  const engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  _popup->Show(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, engine::Markup::Plain(text), false, false, nullptr);
}

void ShakeButton::ShowSimpleTextHint(const std::string& text) {
  Bind();
  if (!_popup) return;
  // An earlier hint is stopped first; left running, it would hide the new bubble when its own time
  // ended.
  StopRoutine(_hintRoutine);
  OpenBubble(text);
  _hintRoutine = StartRoutine(SimpleHint());
}

engine::Routine ShakeButton::SimpleHint() {
  co_await engine::WaitSeconds(static_cast<float>(hintDuration));
  _hintText.clear();
  if (_popup) _popup->Hide();
}

void ShakeButton::ShowTextHintWithTimer(const std::string& textWithTimer, int seconds) {
  Bind();
  if (!_popup) return;
  StopRoutine(_hintRoutine);
  OpenBubble(Config::ReplaceAll(textWithTimer, "{amount}", ShortTimeLeft(seconds)));
  _hintRoutine = StartRoutine(TimerHint(textWithTimer, seconds));
}

engine::Routine ShakeButton::TimerHint(std::string textWithTimer, int seconds) {
  // The shown value runs down with the clock over the hint's time, never below zero.
  const float duration = static_cast<float>(std::max(hintDuration, 0));
  // With 90 seconds left and a hintDuration of 3 the value runs from 90 to 87; halfway it is 88.5,
  // which rounds to 89 and shows "1:29". A duration of 0 skips the loop, so nothing is divided by
  // it.
  const int last = std::max(0, seconds - hintDuration);
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    const float t = std::min(elapsed / duration, 1.0f);
    const int value = static_cast<int>(std::lround(seconds + (last - seconds) * t));
    const std::string text = Config::ReplaceAll(textWithTimer, "{amount}", ShortTimeLeft(value));
    // The popup is touched only when the visible text changes, not on every frame.
    if (text != _hintText && _popup) {
      _hintText = text;
      _popup->UpdateText(engine::Markup::Plain(text));
    }
  }
  _hintText.clear();
  if (_popup) _popup->Hide();
}

// ---- Mediator

ShakeButtonMediator::ShakeButtonMediator() = default;
ShakeButtonMediator::~ShakeButtonMediator() { Clear(); }

uint64_t ShakeButtonMediator::UserId() const { return _profile ? _profile->userId : 0; }
bool ShakeButtonMediator::IsOnline() const { return _profile && _profile->isOnline; }
// Both times are made signed before the subtraction, so a lock already past gives a negative
// number instead of wrapping to a huge one.
int64_t ShakeButtonMediator::secondsLeft() const { return static_cast<int64_t>(_shakeUnlockTs) - static_cast<int64_t>(ShakeClockNow()); }

void ShakeButtonMediator::Initialize(UI::IShakes* shakeService, ShakeButton* shakeButton, std::shared_ptr<const ShortProfile> baseProfile,
                                     std::string place) {
  // Drops the earlier subscription and wait, so one mediator can be set up again for another
  // profile or button without hearing deliveries twice.
  Clear();
  _shakeService = shakeService;
  _serviceLife = shakeService ? shakeService->lifetime() : std::weak_ptr<char>();
  _shakeButton = shakeButton ? shakeButton->weak<ShakeButton>() : engine::Weak<ShakeButton>();
  _profile = std::move(baseProfile);
  _place = std::move(place);
  if (!shakeButton) return;
  if (!_profile || !_shakeService) {
    shakeButton->sceneObject()->SetActive(false);
    return;
  }
  // Comes before InitShakeButton, which is given the unlock time stored here.
  SetUnlockTs(_shakeService->GetShakeCooldownByUserId(UserId()));
  InitShakeButton(_shakeService->IsServiceAvailable(), _shakeUnlockTs);
  _deliveredToken = _shakeService->shakeDelivered().Add({this, &ShakeButtonMediator::OnShakeDelivered});
}

void ShakeButtonMediator::Clear() {
  // A conversation screen can outlive the game's services at exit.
  if (_shakeService && _deliveredToken && !_serviceLife.expired())
    _shakeService->shakeDelivered().RemoveRegistration(_deliveredToken);
  // Zero means no subscription, so a second Clear, such as the destructor's, removes nothing
  // again.
  _deliveredToken = 0;
  CoroutinesHost::StopCoroutine(_unlockRoutine);
}

// A disabled service hides the button and leaves its state and action as they were.
void ShakeButtonMediator::InitShakeButton(bool isEnabled, uint64_t unlockTs) {
  ShakeButton* button = _shakeButton.get();
  if (!button) return;
  button->sceneObject()->SetActive(isEnabled);
  if (isEnabled) button->Init(unlockTs, IsOnline(), [this] { SendShake(); });
}

void ShakeButtonMediator::ShowShakeHintWithTimer(const std::string& text, int seconds) {
  if (ShakeButton* button = _shakeButton.get()) button->ShowTextHintWithTimer(text, seconds);
}

void ShakeButtonMediator::SetShakeButtonActive(bool isActive, bool isTimerActive) {
  if (ShakeButton* button = _shakeButton.get()) button->SetState(isActive, isTimerActive);
}

void ShakeButtonMediator::ShowShakeHintPopup(const std::string& text) {
  if (ShakeButton* button = _shakeButton.get()) button->ShowSimpleTextHint(text);
}

void ShakeButtonMediator::SetUnlockTs(uint64_t value) {
  _shakeUnlockTs = value;
  // At most one wait runs: a new unlock time ends the old wait, and a time that is 0 or already
  // past starts none.
  CoroutinesHost::StopCoroutine(_unlockRoutine);
  if (value != 0 && value > ShakeClockNow()) _unlockRoutine = CoroutinesHost::StartCoroutine(UnlockRoutine(value));
}

engine::Routine ShakeButtonMediator::UnlockRoutine(uint64_t unlockTs) {
  // Taken before the wait and tested first after it, because the mediator may be gone by then. The
  // condition captures only the time, so it never reads the mediator.
  std::weak_ptr<char> life = _life;
  auto unlocked = [unlockTs] { return ShakeClockNow() >= unlockTs; };
  co_await engine::WaitUntil(unlocked);
  if (life.expired() || !_shakeService) co_return;
  // Passing 0 makes Init see the button as unlocked; the online state is read afresh, so for an
  // offline user it stays grey but loses the timer icon.
  InitShakeButton(_shakeService->IsServiceAvailable(), 0);
}

void ShakeButtonMediator::SendShake() {
  if (!_shakeService || !_shakeService->IsServiceAvailable()) return;
  const std::string userId = std::to_string(UserId());
  // The lock is tested before the online state, so an offline user who is also on cooldown gets
  // the timer hint. Either refusal also redraws the button, since the state it shows may be out of
  // date.
  if (ShakeClockNow() < _shakeUnlockTs) {
    ShowShakeHintWithTimer(ShakeText("ostrel_shake_hint_timer_text", "Wait for {amount}"), static_cast<int>(secondsLeft()));
    SetShakeButtonActive(false, true);
    Statistic::Send("shake_send", _place, userId, "ostrel_shake_hint_timer_text");
    return;
  }
  if (!IsOnline()) {
    ShowShakeHintPopup(ShakeText("ostrel_shake_hint_popup_text", "User is offline"));
    SetShakeButtonActive(false, false);
    Statistic::Send("shake_send", _place, userId, "ostrel_shake_hint_popup_text");
    return;
  }
  // Recorded before the request is made, so it counts attempts and not successful sends.
  Statistic::Send("shake_send", _place, userId, "send");
  std::weak_ptr<char> life = _life;
  const uint64_t id = UserId();
  _shakeService->TrySendShake(id, [this, life, id] {
    // The life token is tested before any member is read, as the answer may come after the
    // mediator is destroyed.
    if (life.expired() || !_shakeService) return;
    SetUnlockTs(_shakeService->GetShakeCooldownByUserId(id));
    SetShakeButtonActive(false, true);
  });
}

void ShakeButtonMediator::OnShakeDelivered(const uint64_t& userId, const uint64_t& unlockTs) {
  // Deliveries for other users are ignored; one for this profile locks the button even when the
  // shake was not sent from it.
  if (userId != UserId()) return;
  SetUnlockTs(unlockTs);
  SetShakeButtonActive(false, true);
}

}  // namespace Vorl
