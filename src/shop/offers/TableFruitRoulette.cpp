/*
 * Puts the fruit roulette's panel on another table's screen and connects it with the roulette's
 * controller. Prepare makes or reuses the panel and hands it its callbacks, Open shows it and asks
 * for the state, and Clear closes it. No panel pointer is kept: each call searches the screen
 * again, so Open without an earlier successful Prepare finds nothing and returns false.
 */
#include "shop/offers/TableFruitRoulette.h"

#include <exception>
#include <vector>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/FruitRoulettePanel.h"

namespace Vorl::UI {

namespace {
// The panel made on the screen earlier, if any: the first of its kind under it.
FruitRoulettePanel* PanelOn(const engine::SceneObject* screen) {
  if (!screen) return nullptr;
  std::vector<FruitRoulettePanel*> panels;
  // The search has to reach inactive objects too: Prepare leaves a new panel inactive, and missing
  // it would make a second one.
  screen->FindComponentsInChildren(panels, true);
  return panels.empty() ? nullptr : panels.front();
}
}  // namespace

bool TableFruitRoulette::isEnabled() const { return _controller && _controller->isEnabled(); }

void TableFruitRoulette::Prepare(engine::SceneObject* screen, std::function<void(const std::string&)> onBalancePressed) {
  if (!screen || !isEnabled()) return;
  FruitRoulettePanel* panel = PanelOn(screen);
  if (!panel) {
    engine::SceneObject* made = nullptr;
    // A prefab that cannot be built is logged and ends here, so the exception does not reach the
    // table.
    try {
      made = engine::Prefabs::Instantiate(FruitRoulettePanel::kPrefab, screen);
    } catch (const std::exception& e) {
      Logg::LogError(std::string("[TableFruitRoulette] The fruit roulette cannot show: ") + e.what());
      return;
    }
    panel = made ? made->FindComponent<FruitRoulettePanel>() : nullptr;
    if (!panel) return;
    // Only a newly made panel is switched off, so preparing again does not hide one that is open.
    made->SetActive(false);
  }
  // The callbacks capture this copy, not the service, so they depend on the controller's lifetime
  // alone.
  FruitRouletteController* roulette = _controller;
  FruitRoulettePanelInitParameters parameters;
  parameters.config = roulette->config();
  parameters.fruitRouletteController = roulette;
  parameters.onBalancePressed = std::move(onBalancePressed);
  parameters.onTopPressed = [roulette] { roulette->ShowWinnersTopDialog(); };
  parameters.onInfoPressed = [roulette] { roulette->ShowFaqDialog(); };
  parameters.onBetHistoryPressed = [roulette] { roulette->ShowBetHistoryDialog(); };
  panel->Initialize(std::move(parameters));
}

bool TableFruitRoulette::Open(engine::SceneObject* screen, const std::string& val, const std::string& fromPlace) {
  FruitRoulettePanel* panel = PanelOn(screen);
  if (!panel || !_controller) return false;
  // Sent after the checks, so a click that opens nothing is not counted.
  Statistic::Send("fruit_roulette_screen_click", val, fromPlace);
  FruitRouletteController* roulette = _controller;
  // Connected again while it shows (after a resume): the panel stays as it is until the state comes.
  const bool showing = panel->isShowed;
  // The panel may be gone (the screen unloaded) by the time the roulette answers.
  engine::Weak<FruitRoulettePanel> shown = panel->weak<FruitRoulettePanel>();
  roulette->ConnectFruitRoulette([roulette, shown] {
    FruitRoulettePanel* target = shown.get();
    // The state can still be absent when the answer comes; the panel then keeps what it shows.
    if (target && roulette->fruitRouletteStateData()) target->SetData(*roulette->fruitRouletteStateData());
  });
  if (!showing) panel->Show();
  // True means that the panel is up, not that its state has arrived.
  return true;
}

bool TableFruitRoulette::isShowed(const engine::SceneObject* screen) const {
  const FruitRoulettePanel* panel = PanelOn(screen);
  return panel && panel->isShowed;
}

void TableFruitRoulette::Clear(engine::SceneObject* screen) {
  FruitRoulettePanel* panel = PanelOn(screen);
  if (!panel) return;
  // Closed as well, so that its back key handler goes with it.
  if (panel->isShowed) panel->Hide();
  panel->Clear();
}

// The caller must keep the returned token: both callbacks are removed when its last copy goes, at
// once if the result is ignored.
std::shared_ptr<void> TableFruitRoulette::WatchWins(std::function<void(const FruitRouletteJackpotWin&)> onJackpotWin,
                                                    WinNotify onWinNotify) {
  if (!_controller) return nullptr;
  FruitRouletteController* roulette = _controller;
  // 0 marks a callback that was not given. It is passed to RemoveRegistration all the same, so it
  // must never be a real registration.
  const uint64_t jackpot = onJackpotWin ? roulette->onJackpotWin.Add(std::move(onJackpotWin)) : 0;
  const uint64_t win = onWinNotify ? roulette->onWinNotify.Add(std::move(onWinNotify)) : 0;
  // The token holds a null pointer and exists for its deleter, which shared_ptr runs even for
  // null. Testing the token therefore gives false even while the watch is active.
  return std::shared_ptr<void>(nullptr, [roulette, jackpot, win, life = _appLife](void*) {
    if (life.expired()) return;
    roulette->onJackpotWin.RemoveRegistration(jackpot);
    roulette->onWinNotify.RemoveRegistration(win);
  });
}

void TableFruitRoulette::ShowJackpotWinDialog(const FruitRouletteJackpotWin& data,
                                              std::function<void(const std::string&)> onPlayButtonPressed, bool isShowPlayButton) {
  if (_controller) _controller->ShowJackpotWinDialog(data, std::move(onPlayButtonPressed), isShowPlayButton);
}

}  // namespace Vorl::UI
