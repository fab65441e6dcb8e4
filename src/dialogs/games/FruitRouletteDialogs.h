#pragma once
// The fruit roulette's dialogs. The round's result shows the winning fruit and what the round
// meant for the player, and closes itself when its time is up; the jackpot dialogs tell the
// player's own jackpot, or another player's with a button that opens the roulette. The rules,
// today's winners and the bet history have their own files.

#include <functional>
#include <string>
#include <vector>

#include "shop/offers/FruitRouletteController.h"
#include "ui/framework/Framework.h"

namespace engine {
class Image;
class Markup;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class BetWinnerView;
class FruitRouletteJackpotAnimatedPanel;
}

namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
class SecondsCountdownTimer;
}

namespace Vorl::FeatureDialogs {

// The round's result line: the localised line of `state`, a win with its coins in short form.
std::string FruitRouletteResultDescription(BetResultState state, uint64_t rewardCount, const std::string& hexCode);

class FruitRouletteBetResultsDialogView;
class FruitRouletteBetResultsDialog : public UI::ADialogWith<FruitRouletteBetResultsParameters, FruitRouletteBetResultsDialogView> {
 public:
  VORL_UI_MODEL(FruitRouletteBetResultsDialog)
  using ShowParameters = FruitRouletteBetResultsParameters;
  bool queued() const override { return false; }
};

class FruitRouletteBetResultsDialogView : public UI::AnimatedAppearDialogView<FruitRouletteBetResultsDialog> {
 public:
  // The colour the result's numbers are written in.
  static constexpr const char* kTextColour = "#DEC851";
  void Fill(const FruitRouletteBetResultsParameters& parameters);
  std::string description() const;
  std::string roundInfo() const;
  std::string fruitSprite() const;
  // The round's winners in the order shown, and whether their row is shown at all.
  std::vector<BetWinnerView*> winnerRows() const;
  bool winnersShown() const;

 private:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void ShowWinners(const std::vector<Config::FruitRouletteTopWinner>& winners);
  std::string _betWinnerPrefab = "Widgets/hdpi/FruitRoulette/FruitRouletteBetWinner";
  // What only a round with winners shows (the row's title, the row), named by the template.
  std::vector<engine::SceneObject*> _winnersDependVisibleObjects;
  VORL_PART(engine::SceneObject, _winnersPlaceholder);
  VORL_PART(engine::Image, _fruit);
  VORL_PART(engine::Text, _betDescription);
  VORL_PART(engine::Text, _roundInfo);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_DECLARED_OPTIONAL_PART(Widgets::SecondsCountdownTimer, _timer);
};

// The jackpot dialogs' common look: the coins won, counted down to their close.
class FruitRouletteJackpotWinViewParts : public virtual UI::DeclaredParts {
 public:
  void Bind(const engine::TemplateParts& parts, std::function<void()> onTimeEnd);
  // The timer and the jackpot's panel; the value line is the dialog's own.
  void Show(const FruitRouletteJackpotWinParameters& parameters);
  void SetValue(const engine::Markup& value);
  std::string valueText() const;
  // The skin the jackpot's panel took ("minor", "grand"); empty without a panel.
  std::string panelSkin() const;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::SecondsCountdownTimer, _timer);
  VORL_DECLARED_OPTIONAL_PART(FruitRouletteJackpotAnimatedPanel, _jackpotAnimatedPanel);
};

class FruitRouletteJackpotWinSelfDialogView;
class FruitRouletteJackpotWinSelfDialog
    : public UI::ADialogWith<FruitRouletteJackpotWinParameters, FruitRouletteJackpotWinSelfDialogView> {
 public:
  VORL_UI_MODEL(FruitRouletteJackpotWinSelfDialog)
  using ShowParameters = FruitRouletteJackpotWinParameters;
  bool queued() const override { return false; }
};

class FruitRouletteJackpotWinSelfDialogView : public UI::AnimatedAppearDialogView<FruitRouletteJackpotWinSelfDialog> {
 public:
  void Fill(const FruitRouletteJackpotWinParameters& parameters);
  std::string valueText() const { return _parts.valueText(); }
  std::string panelSkin() const { return _parts.panelSkin(); }

 private:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  FruitRouletteJackpotWinViewParts _parts;
};

class FruitRouletteJackpotWinDialogView;
class FruitRouletteJackpotWinDialog : public UI::ADialogWith<FruitRouletteJackpotWinParameters, FruitRouletteJackpotWinDialogView> {
 public:
  VORL_UI_MODEL(FruitRouletteJackpotWinDialog)
  using ShowParameters = FruitRouletteJackpotWinParameters;
  bool queued() const override { return false; }
  bool blurBackground() const override { return false; }
};

class FruitRouletteJackpotWinDialogView : public UI::AnimatedAppearDialogView<FruitRouletteJackpotWinDialog> {
 public:
  void Fill(const FruitRouletteJackpotWinParameters& parameters);
  // Opens the roulette through the caller's action, then closes.
  void OnPlayPressed();
  std::string valueText() const { return _parts.valueText(); }
  std::string panelSkin() const { return _parts.panelSkin(); }
  std::string winnerName() const;
  bool isPlayShown() const;
  // The news stays a moment before a tap beside it may close it.
  float _lockCloseTime = 2.0f;

 protected:
  void OnHide() override;

 private:
  engine::Routine UnlockClose();
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  engine::RoutineHandle _unlockClose;
  VORL_BUTTON(_playButton, OnPlayPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  FruitRouletteJackpotWinViewParts _parts;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameWithAdditionInfo);
  std::function<void(const std::string&)> _playButtonPressed;
};


}  // namespace Vorl::FeatureDialogs
