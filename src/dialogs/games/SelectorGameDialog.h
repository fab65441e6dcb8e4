#pragma once
// The one-time choice of game at start-up, when the login answer asks for it: the bottle room or
// the truth-or-dare room. The choice goes to the server once a press ("api/me/chooseGame");
// start-up waits on the opener's wait and goes on once the server has taken the choice.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "ui/framework/Framework.h"

namespace Merovint::Utils {
class WaitCallback;
}

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Vorl::FeatureDialogs {

// The games offered, by the numbers the server knows them by.
enum class SelectorGameType : int32_t { bottleRoom = 0, todRoom = 1 };
const char* SelectorGameTypeName(SelectorGameType type);

class SelectorGameDialogView;
// The parameter is start-up's wait, released once the server has answered the choice.
class SelectorGameDialog : public UI::ADialogWith<std::shared_ptr<Merovint::Utils::WaitCallback>, SelectorGameDialogView> {
 public:
  VORL_UI_MODEL(SelectorGameDialog)
  bool queued() const override { return false; }
  bool canClose() const override { return false; }
  // The choice's statistic, then the request. Once the server has taken it start-up goes on and the
  // dialog hides; a failed request fails `state` and leaves the dialog up for another press.
  engine::Routine SendChoose(SelectorGameType game, Merovint::Utils::ProgressStatePtr state);

 protected:
  void OnParameter(const std::shared_ptr<Merovint::Utils::WaitCallback>& parameter) override { _tutorialCb = parameter; }

 private:
  // Start-up's wait, released once the choice is taken.
  std::shared_ptr<Merovint::Utils::WaitCallback> _tutorialCb;
  static engine::Routine SendChooseFor(std::weak_ptr<UI::IDialogViewModel> dialog, SelectorGameType game,
                                       Merovint::Utils::ProgressStatePtr state);
};

class SelectorGameDialogView : public UI::AnimatedAppearDialogView<SelectorGameDialog> {
 public:
  // Either game comes first with even chance.
  void Fill(const std::shared_ptr<Merovint::Utils::WaitCallback>&);
  void OnBottleButtonPressed();
  void OnTodButtonPressed();
  // The choice was not taken: both buttons take presses again.
  void OnChoiceFailed();
  // Whether the truth-or-dare button stands first (for the tests and the gallery).
  bool todFirst() const;
  // The gallery's pictures stay the same: the order is fixed from here on (none: by chance again).
  static void FixOrderForGallery(std::optional<bool> todFirst);

 private:
  void Choose(engine::Button* button, SelectorGameType game);
  VORL_PART(engine::SceneObject, _todBtn);
  VORL_BUTTON(_bottleButton, OnBottleButtonPressed());
  VORL_BUTTON(_todButton, OnTodButtonPressed());
};

}  // namespace Vorl::FeatureDialogs
