#pragma once
// The fruit roulette over another table: the panel lives on the table's screen, found there again
// at each call, and is driven by the roulette's controller.

#include <memory>

#include "ui/framework/TableFruitRoulette.h"

namespace Vorl {
class FruitRouletteController;
}

namespace Vorl::UI {

class TableFruitRoulette final : public ITableFruitRoulette {
 public:
  // `appLife` ends with the app that owns the controller: a watch outliving it removes nothing.
  TableFruitRoulette(FruitRouletteController* controller, std::weak_ptr<const void> appLife)
      : _controller(controller), _appLife(std::move(appLife)) {}
  bool isEnabled() const override;
  void Prepare(engine::SceneObject* screen, std::function<void(const std::string&)> onBalancePressed) override;
  bool Open(engine::SceneObject* screen, const std::string& val, const std::string& fromPlace) override;
  bool isShowed(const engine::SceneObject* screen) const override;
  void Clear(engine::SceneObject* screen) override;
  std::shared_ptr<void> WatchWins(std::function<void(const FruitRouletteJackpotWin&)> onJackpotWin, WinNotify onWinNotify) override;
  void ShowJackpotWinDialog(const FruitRouletteJackpotWin& data, std::function<void(const std::string&)> onPlayButtonPressed,
                            bool isShowPlayButton) override;

 private:
  FruitRouletteController* _controller;
  std::weak_ptr<const void> _appLife;
};

}  // namespace Vorl::UI
