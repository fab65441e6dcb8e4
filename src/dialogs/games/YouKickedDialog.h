#pragma once
// Tells the player that another player kicked them out of their seat, with both players' faces,
// and offers for the kick delay to stay by paying the save (a kick product, else coins). A golden
// kick cannot be saved: the dialog only tells. The countdown closes the dialog when it is spent.

#include <functional>
#include <memory>

#include "engine/loop/Routine.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class Profile;
}

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl::FeatureDialogs {

struct YouKickedDialogParameters {
  // The kicker; none when the kicker's seat holds nobody.
  std::shared_ptr<const Profile> sender;
  bool isGoldenKick = false;
  // The paid save from the kick with the player's own id: the kick product first, else coins
  // (the not-enough-money dialog when they are short); the payment is given back when it fails.
  std::function<void()> saveFromKick;
};

class YouKickedDialogView;
class YouKickedDialog : public UI::ADialogWith<YouKickedDialogParameters, YouKickedDialogView> {
 public:
  VORL_UI_MODEL(YouKickedDialog)
  using ShowParameters = YouKickedDialogParameters;

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const YouKickedDialogParameters* given) override;
  void SaveFromKick();

  // Shows the dialog through the manager; a kick while one is on display replaces it, so the
  // later kick (a golden one after a plain one) is what the player sees.
  static void ShowFor(UI::UIManager& manager, YouKickedDialogParameters parameters);
};

class YouKickedDialogView : public UI::AnimatedAppearDialogView<YouKickedDialog> {
 public:
  static constexpr float kTick = 0.2f;

  void Fill(const YouKickedDialogParameters& parameters);
  void SetKicked(const std::shared_ptr<const Profile>& sender, bool isGoldenKick);
  void OnSavePressed();
  void OnHide() override;

  // What the player sees, for tests.
  std::string text() const;
  std::string timerText() const;
  bool isSaveShown() const;
  bool isCountingDown() const { return !_timerCoroutine.empty() && _timerCoroutine.IsRunning(); }

 private:
  engine::Routine Countdown(int seconds);
  void StopCountdown();

  VORL_PART(engine::Text, _text);
  VORL_PART(engine::Text, _timer);
  VORL_PART(engine::Text, _saveCostText);
  VORL_BUTTON(_kickSaveButton, OnSavePressed());
  VORL_PART(engine::SceneObject, _goldenKickText);
  VORL_DECLARED_PART(Widgets::PlayerAvatar, _senderAvatar);
  VORL_PART(engine::Text, _senderName);
  VORL_DECLARED_PART(Widgets::PlayerAvatar, _receiverAvatar);
  VORL_PART(engine::Text, _receiverName);
  engine::RoutineHandle _timerCoroutine;
};

}  // namespace Vorl::FeatureDialogs
