/*
 * Declares a model and view pair for the invitation and another for the running tour. Both dialogs
 * open with the same WinStreakParameters: the model keeps the place for its statistics, while the
 * view's Fill reads the tour itself. Button presses go from the view to the model, which reaches
 * the win streak service.
 */
#pragma once
// The win streak's tour before and while it runs: the invitation to join (the players in so far
// and the main prize; the back key leaves it up) and the running tour's progress (its stages, its
// players and the time left).

#include <optional>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace engine {
class Text;
}
namespace Vorl {
class ShortProfile;
class WinStreakGameField;
class WinStreakHeader;
class WinStreakService;
class WinStreakUserAvatar;
// An opaque declaration is enough here, because the header names the type only inside a vector
// passed by reference; code that builds or reads such a vector needs the full definition.
enum class WinStreakStageStatus;
namespace Widgets {
class TimerEx;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class WinStreakStartDialogView;
class WinStreakStartDialog : public UI::ADialogWith<UI::WinStreakParameters, WinStreakStartDialogView> {
 public:
  VORL_UI_MODEL(WinStreakStartDialog)
  using ShowParameters = UI::WinStreakParameters;
  // The view declares no close button either, so the start button is the way out: StartWinStreak
  // hides the dialog.
  bool canClose() const override { return false; }
  void StartWinStreak();

 protected:
  // The opener's place replaces the statistics place at each show, so presses are counted under
  // where this show came from.
  void OnParameter(const UI::WinStreakParameters& parameters) override { _customStatPlc = parameters.plc; }
};

class WinStreakStartDialogView : public UI::AnimatedAppearDialogView<WinStreakStartDialog> {
 public:
  void Fill(const UI::WinStreakParameters& parameters);
  void Initialize(const std::vector<ShortProfile>& usersProfiles, const std::optional<ProductBasic>& product);
  void SetCountText(int32_t count, int32_t maxCount);
  static std::string GetTitleText();
  static std::string GetDescriptionText();
  void InitUsersList(const std::vector<ShortProfile>& shortProfiles);
  void OnStartPressed();
  const std::vector<WinStreakUserAvatar*>& usersList() const { return _usersList; }

 protected:
  // Extends the base binding with the numbered avatar slots, which the part macros below don't
  // cover.
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  VORL_DECLARED_OPTIONAL_PART(WinStreakHeader, _header);
  VORL_OPTIONAL_PART(engine::Text, _countText);
  VORL_BUTTON(_startButton, OnStartPressed());
  // Pointers to avatars that live in the template's objects; the view doesn't own them. Each
  // binding clears the list and collects it anew.
  std::vector<WinStreakUserAvatar*> _usersList;
};

class WinStreakDialogView;
class WinStreakDialog : public UI::ADialogWith<UI::WinStreakParameters, WinStreakDialogView> {
 public:
  VORL_UI_MODEL(WinStreakDialog)
  using ShowParameters = UI::WinStreakParameters;
  WinStreakService* service() const;

 protected:
  void OnParameter(const UI::WinStreakParameters& parameters) override { _customStatPlc = parameters.plc; }
};

class WinStreakDialogView : public UI::AnimatedAppearDialogView<WinStreakDialog> {
 public:
  void Fill(const UI::WinStreakParameters& parameters);
  void Initialize(const std::vector<ShortProfile>& usersProfiles, const std::optional<ProductBasic>& product,
                  const std::vector<WinStreakStageStatus>& stagesStatus);
  // Takes the end of the tour, not the time left; zero or less hides the timer.
  void SetupTimer(int64_t endTime);
  // Expects the number of stages already passed, not the current stage's number.
  void SetupStagesCountText(int32_t count, int32_t maxCount);
  void SetupPlayersCountText(int32_t count, int32_t maxCount);
  static std::string GetTitleText();
  static std::string GetDescriptionText();
  WinStreakGameField* gameField() const { return _gameField; }
  engine::Text* stagesCountText() const { return _stagesCountText; }
  engine::Text* playersCountText() const { return _playersCountText; }

 private:
  // Optional parts can be null when the template lacks them, so the code tests each before use.
  VORL_DECLARED_OPTIONAL_PART(WinStreakHeader, _header);
  VORL_DECLARED_OPTIONAL_PART(WinStreakGameField, _gameField);
  VORL_OPTIONAL_PART(engine::Text, _playersCountText);
  VORL_OPTIONAL_PART(engine::Text, _stagesCountText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
