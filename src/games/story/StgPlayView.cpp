/*
 * Turns a step's list of paywalls into choice buttons and shows the coin balance while a paid
 * choice is offered. CreateChooseButtons makes the buttons from the template. A press goes from
 * the engine button through StgButton to the play view, which calls the owner's callback and then
 * starts the delay that hides the coins panel. A choice is known throughout by its place in the
 * list, from 0. Init must run before CreateChooseButtons, since it binds the parts and stores the
 * callbacks.
 */
#include "games/story/StgPlayView.h"

#include <algorithm>

#include "app/shell/LocalizationData.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/StgSceneProgressBar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(StgSceneProgressBar);

// ---- StgButton

void StgButton::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _button = sceneObject()->FindComponent<engine::Button>();
  // Without an engine button the choice is still drawn but takes no press, and SetButtonsEnabled
  // passes over it.
  if (_button)
    _button->onClick.AddListener([self = weak<StgButton>()] {
      if (auto* b = self.get()) b->OnButtonPressed();
    });
}

void StgButton::Init(int idx, std::shared_ptr<Config::PaywallData> paywall, StgChoicePressed onButtonPressed, bool hotIconEnabled) {
  _idx = idx;
  _paywall = std::move(paywall);
  _onButtonPressed = std::move(onButtonPressed);
  // The choices are told apart by their place; what each leads to is the scene's to show.
  if (_label) {
    std::string text = Shell::LocalizationData::instance().GetString("stg_choice", "Choice {n}");
    // Places count from 0 but are shown from 1, so idx 0 reads "Choice 1". The 3 is the length of
    // "{n}".
    if (const size_t at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, std::to_string(idx + 1));
    _label->SetText(text);
  }
  // A paywall without a cost counts as free, the same test CreateChooseButtons uses for the coins
  // panel.
  const bool paid = _paywall && _paywall->cost;
  _paywallGo->SetActive(paid);
  if (!paid) return;
  _costText->SetText(std::to_string(_paywall->cost->count));
  _hotIcon->SetActive(hotIconEnabled);
  _photoIcon->SetActive(_paywall->isPhotoIncluded);
}

void StgButton::OnButtonPressed() {
  // The paywall is null for a choice that has none, so the receiver must allow for that.
  if (_onButtonPressed) _onButtonPressed(_idx, _paywall);
}

// ---- StgPlayView

void StgPlayView::OnCreated() { _buttonPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_buttonPrefab"); }

void StgPlayView::Init(StgChoicePressed stgButtonPressed, std::function<uint64_t()> coins, std::function<bool()> hotIconEnabled) {
  // The stage bar's component sits on a child made after this one: the parts are taken here.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _coinsPanel->SetActive(false);
  _stgButtonPressed = std::move(stgButtonPressed);
  _coins = std::move(coins);
  _hotIconEnabled = std::move(hotIconEnabled);
}

void StgPlayView::CreateChooseButtons(const std::vector<std::shared_ptr<Config::PaywallData>>& paywalls) {
  // Destroys the previous step's buttons, so pointers taken earlier from button() or buttons()
  // must not be kept across this call.
  ClearButtons();
  // Asked once, so all the choices of a step agree on the mark.
  const bool hot = _hotIconEnabled && _hotIconEnabled();
  auto self = weak<StgPlayView>();
  bool anyPaid = false;
  for (size_t i = 0; i < paywalls.size(); ++i) {
    engine::SceneObject* made = _buttonPrefab ? engine::Instantiate(_buttonPrefab, _buttonsRt) : nullptr;
    StgButton* button = made ? made->FindComponent<StgButton>() : nullptr;
    if (!button) continue;
    made->SetActive(true);
    button->Init(static_cast<int>(i), paywalls[i], [self](int idx, const std::shared_ptr<Config::PaywallData>& paywall) {
      if (auto* v = self.get()) v->OnStgButtonPressed(idx, paywall);
    }, hot);
    _buttons.push_back(button);
    anyPaid = anyPaid || (paywalls[i] && paywalls[i]->cost);
  }
  if (anyPaid && _coinsText) _coinsText->SetText(std::to_string(_coins ? _coins() : 0));
  // A delay left from the last step's press would otherwise hide this step's panel: pressed at 0 s
  // with new choices at 1 s, it would vanish at 3 s.
  StopRoutine(_coinsPanelRoutine);
  _coinsPanel->SetActive(anyPaid);
}

void StgPlayView::ClearButtons() {
  for (StgButton* button : _buttons) engine::SceneObject::Destroy(button->sceneObject());
  _buttons.clear();
}

void StgPlayView::OnStgButtonPressed(int idx, const std::shared_ptr<Config::PaywallData>& paywall) {
  if (_stgButtonPressed) _stgButtonPressed(idx, paywall);
  // Each press starts the delay anew: a second press 2 s after the first hides the panel 5 s after
  // the first.
  StopRoutine(_coinsPanelRoutine);
  _coinsPanelRoutine = StartRoutine(HideCoinsPanelLater());
}

engine::Routine StgPlayView::HideCoinsPanelLater() {
  co_await engine::WaitSeconds{COINS_PANEL_DISABLE_DELAY};
  _coinsPanel->SetActive(false);
}

void StgPlayView::DrawStages(int reached, int pieces) {
  // The count is capped at the total, so 6 reached of 5 reads "5/5".
  if (_stageText) _stageText->SetText(std::to_string(std::min(reached, pieces)) + "/" + std::to_string(pieces));
}

engine::Button* StgPlayView::button(int idx) const {
  // Matches the stored place, not the position in _buttons: an entry that got no button leaves a
  // gap between the two.
  for (StgButton* b : _buttons)
    if (b->idx() == idx) return b->button();
  return nullptr;
}

void StgPlayView::SetButtonsEnabled(bool on) {
  // Touches the buttons that exist now; those of a later step do not take over the setting.
  for (StgButton* b : _buttons)
    if (engine::Button* control = b->button()) control->SetInteractable(on);
}

bool StgPlayView::coinsPanelShown() const { return _coinsPanel->isActive(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStgPlayViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StgButton>("StgButton");
  engine::ComponentRegistry::Register<Vorl::StgPlayView>("StgPlayView");
  return true;
}();
}  // namespace
