/*
 * Ties the carrom stake pager to the lobby. Init stores the lobby's callbacks, hands the stakes to
 * the list adapter and scrolls it to the current one. From then on the adapter's two scroll events
 * drive both the stake reported to the lobby and the arrows, which stay off while a move runs. The
 * bottom panel works apart from this and forwards its buttons to the callbacks given to
 * Initialize.
 */
#include "games/minigames/CarromBetsLobbySlider.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/WidgetParts.h"
#include "games/minigames/CarromBetsOsaListAdapter.h"

namespace Vorl::MiniGames {

void BetsLobbyBottomPanel::OnCreated() { Bind(); }

// The buttons may be made after the panel woke: binding runs again until they are there.
void BetsLobbyBottomPanel::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void BetsLobbyBottomPanel::Initialize(std::function<void()> onLeftButton, std::function<void()> onMiddleButton,
                                      std::function<void()> onRightButton) {
  Bind();
  _onLeftButton = std::move(onLeftButton);
  _onMiddleButton = std::move(onMiddleButton);
  _onRightButton = std::move(onRightButton);
}

void BetsLobbyBottomPanel::OnLeftButton() {
  if (_onLeftButton) _onLeftButton();
}

void BetsLobbyBottomPanel::OnMiddleButton() {
  if (_onMiddleButton) _onMiddleButton();
}

void BetsLobbyBottomPanel::OnRightButton() {
  if (_onRightButton) _onRightButton();
}

void CarromBetsLobbySlider::OnCreated() { Bind(); }

// The pager and the arrows may be made after the slider woke: binding runs again until they are.
void CarromBetsLobbySlider::Bind() {
  engine::SceneObject* root = sceneObject();
  if (!_osaList) _osaList = root->FindComponentInChildren<Widgets::CarromBetsOsaListAdapter>(true);
  BindDeclaredParts(engine::TemplateParts(root));
}

void CarromBetsLobbySlider::Init(const BetsLobbyScreenViewParams& viewParams) {
  Bind();
  // Both callbacks are stored before InitScroll, because its ScrollToIdx raises OnBeginScroll at
  // once and that already reports the starting stake.
  _onBetSelected = viewParams.onBetSelected;
  _onBetPressed = viewParams.onPlayButton;
  InitScroll(viewParams.betsList);
  // The pager may already be moving to the current stake: the arrows wait for it.
  SetArrowButtonsInteractable(!_osaList || !_osaList->isScrolling());
}

void CarromBetsLobbySlider::InitScroll(const std::vector<std::shared_ptr<BetModel>>& bets) {
  if (!_osaList) return;
  // The list keeps these handlers, so they hold the slider weakly and do nothing once it is gone.
  auto self = weak<CarromBetsLobbySlider>();
  _osaList->Initialization([self](const std::shared_ptr<BetModel>& bet) {
    if (auto* s = self.get()) s->OnBetPressed(bet);
  });
  _osaList->OnBeginScroll = [self] {
    if (auto* s = self.get()) s->OnBeginScroll();
  };
  _osaList->OnScrollFinished = [self] {
    if (auto* s = self.get()) s->OnScrollFinished();
  };
  _subscribed = _osaList->weak<Widgets::CarromBetsOsaListAdapter>();
  _osaList->SetData(bets);
  auto current = std::find_if(bets.begin(), bets.end(), [](const auto& bet) { return bet && bet->isCurrent; });
  // Comes after SetData, as the index is checked against the new items. With no stake marked
  // current the first is taken; with an empty list index 0 is out of range and no event is raised.
  _osaList->ScrollToIdx(current == bets.end() ? 0 : static_cast<int>(current - bets.begin()));
}

void CarromBetsLobbySlider::OnBetPressed(const std::shared_ptr<BetModel>&) {
  if (_onBetPressed) _onBetPressed();
}

void CarromBetsLobbySlider::OnLeftButtonPressed() {
  // On the first stake this asks for -1, which ScrollToIdx ignores, so no range check is needed
  // here.
  if (_osaList) _osaList->ScrollToIdx(_osaList->CurrentIndex() - 1);
}

void CarromBetsLobbySlider::OnRightButtonPressed() {
  if (_osaList) _osaList->ScrollToIdx(_osaList->CurrentIndex() + 1);
}

void CarromBetsLobbySlider::OnBeginScroll() {
  if (_leftButton) _leftButton->SetInteractable(false);
  if (_rightButton) _rightButton->SetInteractable(false);
  // The stake the pager heads for is the one played from now on, also before the move ends.
  if (_onBetSelected && _osaList) _onBetSelected(_osaList->CurrentElement());
}

void CarromBetsLobbySlider::OnScrollFinished() {
  if (_onBetSelected && _osaList) _onBetSelected(_osaList->CurrentElement());
  // The adapter still reports isScrolling() while it raises this event, so the arrows are switched
  // on with a plain true.
  SetArrowButtonsInteractable(true);
}

void CarromBetsLobbySlider::SetArrowButtonsInteractable(bool interactable) {
  const int index = _osaList ? _osaList->CurrentIndex() : 0;
  // With three stakes, index 0 leaves only the right arrow on and index 2 only the left. Without a
  // list, last is -1 and both stay off.
  const int last = _osaList ? _osaList->count() - 1 : -1;
  if (_leftButton) _leftButton->SetInteractable(interactable && index > 0);
  if (_rightButton) _rightButton->SetInteractable(interactable && index < last);
}

void CarromBetsLobbySlider::OnDestroying() {
  // The weak handle is asked and not _osaList, a raw pointer that would dangle if the list went
  // first.
  auto* list = _subscribed.get();
  if (!list) return;
  list->OnBeginScroll = nullptr;
  list->OnScrollFinished = nullptr;
}

}  // namespace Vorl::MiniGames

namespace {
[[maybe_unused]] const bool kCarromBetsLobbySliderRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromBetsLobbySlider>("CarromBetsLobbySlider");
  engine::ComponentRegistry::Register<Vorl::MiniGames::BetsLobbyBottomPanel>("BetsLobbyBottomPanel");
  return true;
}();
}  // namespace
