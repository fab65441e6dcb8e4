#pragma once
// The fruit roulette over a table other than the bottle one: its panel is made on the table's
// screen once the roulette is on, opens from the table's button, connects to the roulette and
// gets the round's state once connected; the table hears of other players' jackpots and big wins.
// The roulette registers the service; a table asks for it through its collaborators.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/records/FruitRouletteRecords.h"

namespace engine {
class SceneObject;
}

namespace Vorl {

class ShortProfile;

// A jackpot won at the table: the winner, the jackpot and the coins.
struct FruitRouletteJackpotWin {
  uint64_t userId = 0;
  uint64_t amount = 0;
  std::shared_ptr<ShortProfile> user;
  Config::FruitRouletteJackpotType type = Config::FruitRouletteJackpotType::Unknown;
};

}  // namespace Vorl

namespace Vorl::UI {

class ITableFruitRoulette {
 public:
  // The roulette is on for the player.
  virtual bool isEnabled() const = 0;
  // Makes the panel on `screen` when there is none and sets it up; its balance opens the bank
  // through `onBalancePressed` with a place. Nothing while the roulette is off.
  virtual void Prepare(engine::SceneObject* screen, std::function<void(const std::string&)> onBalancePressed) = 0;
  // Counts the opening (`val`: from where on the table, `fromPlace`: the table), connects the
  // roulette and shows the panel; false when it has no panel to show.
  virtual bool Open(engine::SceneObject* screen, const std::string& val, const std::string& fromPlace) = 0;
  virtual bool isShowed(const engine::SceneObject* screen) const = 0;
  // The table hides: the panel closes and its round's pictures are cleared.
  virtual void Clear(engine::SceneObject* screen) = 0;
  // While the returned token lives: another player's jackpot (`onJackpotWin`) and a player's win
  // worth telling the table (`onWinNotify`: the winner and the coins), each as far as the
  // roulette's configuration shows them. None without a roulette.
  using WinNotify = std::function<void(const std::shared_ptr<ShortProfile>&, uint64_t)>;
  virtual std::shared_ptr<void> WatchWins(std::function<void(const FruitRouletteJackpotWin&)> onJackpotWin, WinNotify onWinNotify) = 0;
  // The news of another player's jackpot; its play button, shown where `isShowPlayButton`, calls
  // `onPlayButtonPressed` with its place.
  virtual void ShowJackpotWinDialog(const FruitRouletteJackpotWin& data, std::function<void(const std::string&)> onPlayButtonPressed,
                                    bool isShowPlayButton) = 0;

 protected:
  ~ITableFruitRoulette() = default;
};

}  // namespace Vorl::UI
