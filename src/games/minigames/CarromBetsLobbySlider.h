#pragma once
// The stake pager of the carrom bets lobby with its two arrows: the stake that lands in the
// middle becomes the current bet, a press on a stake starts the game.
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "games/minigames/MiniGameModels.h"

namespace engine {
class Button;
}

namespace Vorl::Widgets {
class CarromBetsOsaListAdapter;
}

namespace Vorl::MiniGames {

// What the bets lobby hands its slider.
struct BetsLobbyScreenViewParams {
  std::vector<std::shared_ptr<BetModel>> betsList;
  std::function<void()> onPlayButton;
  std::function<void(const std::shared_ptr<BetModel>&)> onBetSelected;
};

class CarromBetsLobbySlider : public engine::Component {
 public:
  Widgets::CarromBetsOsaListAdapter* _osaList = nullptr;
  engine::Button* _leftButton = nullptr;
  engine::Button* _rightButton = nullptr;

  void Init(const BetsLobbyScreenViewParams& viewParams);
  void OnBetPressed(const std::shared_ptr<BetModel>& bet);
  void OnLeftButtonPressed();
  void OnRightButtonPressed();
  void OnBeginScroll();
  void OnScrollFinished();
  // Each arrow is on only when `interactable` and there is a stake on its side.
  void SetArrowButtonsInteractable(bool interactable);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  void InitScroll(const std::vector<std::shared_ptr<BetModel>>& bets);
  std::function<void(const std::shared_ptr<BetModel>&)> _onBetSelected;
  std::function<void()> _onBetPressed;
  // The pager whose two events this slider holds, to let go of them when it goes first.
  engine::Weak<Widgets::CarromBetsOsaListAdapter> _subscribed;
};

}  // namespace Vorl::MiniGames
