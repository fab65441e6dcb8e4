#pragma once
// Carrom's free rewards: each one with what it gives and, while it is locked, the time until it
// unlocks; a ready one is claimed with the server once a press, and locks again for its period.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/RequestControls.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class MiniGamesPeriodicalRewardsController;
}

namespace Vorl::MiniGames {

class PeriodicalRewardModel;
class PeriodicalRewardsModel;

// One reward of the dialog.
class MiniGamePeriodicalRewardView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Claims the reward `id`; `done(true)` once the server gave it, `done(false)` after a refusal.
  // False when nothing could be sent (the reward is locked or unknown).
  using Claim = std::function<bool(int64_t id, std::function<void(bool)> done)>;
  void Initialize(std::shared_ptr<PeriodicalRewardModel> reward, std::shared_ptr<PeriodicalRewardsModel> rewards, Claim onPressed);
  void CheckState();
  void SetCooldownState();
  void SetReadyState();
  void OnPressed();
  bool isReady() const { return _ready; }
  std::string shownAmount() const;
  std::string shownTimer() const;
  engine::Button* button() const { return _button; }

 protected:
  void Update() override;

 private:
  void ShowTimer(int64_t now);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedSubstrate);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardGradient);
  VORL_OPTIONAL_PART(engine::Text, _amount);
  VORL_OPTIONAL_PART(engine::Text, _timer);
  VORL_OPTIONAL_BUTTON(_button, OnPressed());
  std::shared_ptr<PeriodicalRewardModel> _reward;
  std::shared_ptr<PeriodicalRewardsModel> _rewards;
  Claim _onPressed;
  UI::RequestControls _presses;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
  bool _ready = false;
  int64_t _shownSecond = -1;
};

struct CarromPeriodicalRewardsDialogParameters {
  std::string placeFrom;
  // Runs once, as the dialog hides (the opener counts the ready rewards again).
  std::function<void()> onHide;
};

class CarromPeriodicalRewardsDialogView;
class CarromPeriodicalRewardsDialog
    : public UI::ADialogWith<CarromPeriodicalRewardsDialogParameters, CarromPeriodicalRewardsDialogView> {
 public:
  VORL_UI_MODEL(CarromPeriodicalRewardsDialog)
  using ShowParameters = CarromPeriodicalRewardsDialogParameters;
  // The back key leaves it open; its close button closes it.
  CarromPeriodicalRewardsDialog() { _canClose = false; }
  const UI::AppLinks* appLinks() const { return _links; }
  std::shared_ptr<PeriodicalRewardsModel> rewards() const;
  bool GetReward(int64_t rewardId, std::function<void(bool)> onProcessFinished);
  void OnHide() override;

 protected:
  // The opener's place is the place of the dialog's statistics.
  void OnParameter(const CarromPeriodicalRewardsDialogParameters& parameters) override {
    _parameters = parameters;
    _customStatPlc = parameters.placeFrom;
  }

 private:
  MiniGamesPeriodicalRewardsController* Controller() const;
  CarromPeriodicalRewardsDialogParameters _parameters;
};

class CarromPeriodicalRewardsDialogView : public UI::AnimatedAppearDialogView<CarromPeriodicalRewardsDialog> {
 public:
  void Fill(const CarromPeriodicalRewardsDialogParameters& parameters);
  const std::vector<MiniGamePeriodicalRewardView*>& items() const { return _items; }

 private:
  VORL_PART(engine::SceneObject, _content);
  VORL_BUTTON(_closeButton, HideClick());
  std::vector<MiniGamePeriodicalRewardView*> _items;
};

}  // namespace Vorl::MiniGames
