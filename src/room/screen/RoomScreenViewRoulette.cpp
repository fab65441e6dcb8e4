// The fruit roulette over the table: its panel is made once the roulette is on, opens from the
// chat bar, the chat's line or a jackpot's play button, and gets the round's state once connected.
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "engine/ui/Prefab.h"
#include "room/chat/RoomChatView.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/FruitRoulettePanel.h"

namespace Vorl::Room {

// ---- The model

void RoomScreen::ConnectFruitRoulette(const std::string& val) {
  Statistic::Send("fruit_roulette_screen_click", val, STAT_FROM_ROOM);
  const RoomCollaborators* g = app();
  FruitRouletteController* roulette = g ? g->fruitRouletteController : nullptr;
  if (!roulette) return;
  std::weak_ptr<char> life = _life;
  roulette->ConnectFruitRoulette([this, life, roulette] {
    if (life.expired()) return;
    RoomScreenView* view = _view();
    FruitRoulettePanel* panel = view ? view->fruitRoulettePanel() : nullptr;
    if (panel && roulette->fruitRouletteStateData()) panel->SetData(*roulette->fruitRouletteStateData());
  });
}

void RoomScreen::FruitRouletteOnJackpotWin(const FruitRouletteJackpotWin& data) {
  const RoomCollaborators* g = app();
  if (!g || !g->fruitRouletteController) return;
  std::weak_ptr<char> life = _life;
  g->fruitRouletteController->ShowJackpotWinDialog(
      data,
      [this, life](const std::string& val) {
        if (life.expired()) return;
        if (RoomScreenView* view = _view()) view->OpenFruitRoulette(val);
      },
      !isFruitRouletteIsShowed());
}

void RoomScreen::FruitRouletteOnWinNotify(const std::shared_ptr<ShortProfile>& winner, uint64_t amount) {
  if (RoomScreenView* view = _view()) view->OnFruitRouletteWin(winner, amount);
}

void RoomScreen::OnFruitRouletteMsgClicked() {
  if (RoomScreenView* view = _view()) view->OpenFruitRoulette("fromChat");
}

bool RoomScreen::isFruitRouletteIsShowed() const {
  RoomScreenView* view = _view();
  return view && view->isFruitRouletteIsShowed();
}

// ---- The view

void RoomScreenView::CheckFruitRoulettePanel() {
  const RoomCollaborators* g = app();
  FruitRouletteController* roulette = g ? g->fruitRouletteController : nullptr;
  if (!roulette || !roulette->isEnabled()) return;
  if (!_fruitRoulettePanel) {
    engine::SceneObject* made = nullptr;
    try {
      made = engine::Prefabs::Instantiate(FruitRoulettePanel::kPrefab, _fruitRouletteLayer ? _fruitRouletteLayer.get() : sceneObject());
    } catch (const std::exception& e) {
      Logg::LogError(std::string("[RoomScreenView] The fruit roulette cannot show: ") + e.what());
      return;
    }
    _fruitRoulettePanel = made ? made->FindComponent<FruitRoulettePanel>() : nullptr;
    if (!_fruitRoulettePanel) return;
    made->SetActive(false);
  }
  FruitRoulettePanelInitParameters parameters;
  parameters.config = roulette->config();
  parameters.fruitRouletteController = roulette;
  parameters.onBalancePressed = [this](const std::string& place) {
    if (RoomScreen* model = _viewModel()) model->GoToCoinsShop(place);
  };
  parameters.onTopPressed = [roulette] { roulette->ShowWinnersTopDialog(); };
  parameters.onInfoPressed = [roulette] { roulette->ShowFaqDialog(); };
  parameters.onBetHistoryPressed = [roulette] { roulette->ShowBetHistoryDialog(); };
  _fruitRoulettePanel->Initialize(std::move(parameters));
}

void RoomScreenView::OpenFruitRoulette(const std::string& val) {
  RoomScreen* model = _viewModel();
  if (!model) return;
  // A jackpot's play button may come before the panel was made.
  if (!_fruitRoulettePanel) CheckFruitRoulettePanel();
  if (!_fruitRoulettePanel) return;
  model->ConnectFruitRoulette(val);
  _fruitRoulettePanel->Show();
  if (Chat::RoomChatView* chat = chatView()) chat->TryCollapse();
}

void RoomScreenView::OnFruitRouletteButtonPressed() { OpenFruitRoulette(""); }

bool RoomScreenView::isFruitRouletteIsShowed() const { return _fruitRoulettePanel && _fruitRoulettePanel->isShowed; }

}  // namespace Vorl::Room
