#pragma once
// The home screen in its least form: the signed-in player's name, coins and level from the player
// state. The lobby's own issue fills it in place.

#include <string>

#include "ui/framework/Framework.h"

namespace engine {
class Text;
}

namespace Vorl::UI {

class LobbyScreenView;

class LobbyScreen : public AScreenViewModelWithStat<LobbyScreenView> {
 public:
  VORL_UI_MODEL(LobbyScreen)
  ~LobbyScreen() override;
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override;

  // What the view shows, read from the player state when the screen shows.
  struct Facts {
    std::string name;
    uint64_t coins = 0;
    uint32_t level = 0;
  };
  const Facts& facts() const { return _facts; }
  // The gallery's sample passes its facts; the app passes none and the player state is read.
  static Facts ReadPlayer();

 private:
  // The real user arrives after a new player's start: the screen follows the player state.
  void Follow();
  void Unfollow();
  void Refresh();
  Facts _facts;
  bool _sample = false;
  uint64_t _profileSubscription = 0;
  uint64_t _moneySubscription = 0;
};

class LobbyScreenView : public AScreenView<LobbyScreen> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void Fill();
  const engine::Text* nameText() const { return _nameText; }
  const engine::Text* coinsText() const { return _coinsText; }
  const engine::Text* levelText() const { return _levelText; }

 private:
  engine::Text* _nameText = nullptr;
  engine::Text* _coinsText = nullptr;
  engine::Text* _levelText = nullptr;
};

}  // namespace Vorl::UI
