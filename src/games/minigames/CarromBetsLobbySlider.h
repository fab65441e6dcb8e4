#pragma once
// The stake pager of the carrom bets lobby with its two arrows: the stake that lands in the
// middle becomes the current bet, a press on a stake starts the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "games/minigames/MiniGameModels.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
}

namespace Vorl::Widgets {
class CarromBetsOsaListAdapter;
}

namespace Vorl::MiniGames {

// What the bets lobby hands its view: the balance, the stakes in order, and what each control does.
struct BetsLobbyScreenViewParams {
  int64_t currentTokens = 0;
  std::vector<std::shared_ptr<BetModel>> betsList;
  std::function<void()> onPlayButton;
  std::function<void()> onRatingsButton;
  std::function<void()> onExitButton;
  std::function<void()> onShopButton;
  std::function<void()> onDailyTaskButton;
  int32_t dailyTasksCompleteCount = 0;
  // Takes what runs as the rewards' dialog hides.
  std::function<void(std::function<void()>)> onDailyRewardButton;
  std::function<void(const std::shared_ptr<BetModel>&)> onBetSelected;
};

// The lobby's row of three: back on the left, play in the middle, the ratings on the right.
class BetsLobbyBottomPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(std::function<void()> onLeftButton, std::function<void()> onMiddleButton,
                  std::function<void()> onRightButton);
  void OnLeftButton();
  void OnMiddleButton();
  void OnRightButton();
  engine::Button* middleButton() const { return _playButton; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_BUTTON(_backButton, OnLeftButton());
  VORL_OPTIONAL_BUTTON(_playButton, OnMiddleButton());
  VORL_OPTIONAL_BUTTON(_ratingsButton, OnRightButton());
  // The hint by the ratings button, as the template places it.
  VORL_OPTIONAL_PART(engine::SceneObject, _ratingsHint);
  std::function<void()> _onLeftButton;
  std::function<void()> _onMiddleButton;
  std::function<void()> _onRightButton;
};

class CarromBetsLobbySlider : public engine::Component, public virtual UI::DeclaredParts {
 public:
  Widgets::CarromBetsOsaListAdapter* _osaList = nullptr;
  VORL_OPTIONAL_BUTTON(_leftButton, OnLeftButtonPressed());
  VORL_OPTIONAL_BUTTON(_rightButton, OnRightButtonPressed());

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
