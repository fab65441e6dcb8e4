#pragma once
// The play view of a story scene: the stage bar, the choice buttons of a step that offers
// choices (made for the step from their template, one per next step, each showing its price when
// it is paid), and the coin balance while a paid choice is offered.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class StgSceneProgressBar;
namespace Config {
struct PaywallData;
}

using StgChoicePressed = std::function<void(int idx, const std::shared_ptr<Config::PaywallData>& paywall)>;

class StgButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(int idx, std::shared_ptr<Config::PaywallData> paywall, StgChoicePressed onButtonPressed, bool hotIconEnabled);
  void OnButtonPressed();
  int idx() const { return _idx; }
  engine::Button* button() const { return _button; }

 protected:
  void OnCreated() override;

 private:
  VORL_PART(engine::SceneObject, _paywallGo);
  VORL_PART(engine::Text, _costText);
  VORL_PART(engine::SceneObject, _hotIcon);
  VORL_PART(engine::SceneObject, _photoIcon);
  VORL_OPTIONAL_PART(engine::Text, _label);
  engine::Button* _button = nullptr;
  StgChoicePressed _onButtonPressed;
  int _idx = 0;
  std::shared_ptr<Config::PaywallData> _paywall;
};

class StgPlayView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float COINS_PANEL_DISABLE_DELAY = 3.0f;

  // `coins` tells the player's coins as the server last said them, shown while a choice is paid;
  // `hotIconEnabled` whether paid choices wear the hot mark.
  void Init(StgChoicePressed stgButtonPressed, std::function<uint64_t()> coins, std::function<bool()> hotIconEnabled);
  void CreateChooseButtons(const std::vector<std::shared_ptr<Config::PaywallData>>& paywalls);
  void ClearButtons();
  void OnStgButtonPressed(int idx, const std::shared_ptr<Config::PaywallData>& paywall);
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  StgSceneProgressBar* progressBar() const { return _progressBar; }
  // The stages reached out of the scene's, beside the bar.
  void DrawStages(int reached, int pieces);
  const std::vector<StgButton*>& buttons() const { return _buttons; }
  // The button of the idx-th choice (null when the step offers no such choice).
  engine::Button* button(int idx) const;
  // Every choice on or off: while one choice is on its way the others take no press.
  void SetButtonsEnabled(bool on);
  bool coinsPanelShown() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override { ClearButtons(); }

 private:
  engine::Routine HideCoinsPanelLater();

  VORL_DECLARED_PART(StgSceneProgressBar, _progressBar);
  VORL_OPTIONAL_PART(engine::Text, _stageText);
  VORL_PART(engine::SceneObject, _buttonsRt);
  VORL_PART(engine::SceneObject, _coinsPanel);
  VORL_OPTIONAL_PART(engine::Text, _coinsText);
  engine::SceneObject* _buttonPrefab = nullptr;
  StgChoicePressed _stgButtonPressed;
  std::function<uint64_t()> _coins;
  std::function<bool()> _hotIconEnabled;
  std::vector<StgButton*> _buttons;
  engine::RoutineHandle _coinsPanelRoutine;
};

}  // namespace Vorl
