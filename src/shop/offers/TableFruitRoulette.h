#pragma once
// The fruit roulette over another table: the panel lives on the table's screen, found there again
// at each call, and is driven by the roulette's controller.

#include "ui/framework/TableFruitRoulette.h"

namespace Vorl {
class FruitRouletteController;
}

namespace Vorl::UI {

class TableFruitRoulette final : public ITableFruitRoulette {
 public:
  explicit TableFruitRoulette(FruitRouletteController* controller) : _controller(controller) {}
  bool isEnabled() const override;
  void Prepare(engine::SceneObject* screen, std::function<void(const std::string&)> onBalancePressed) override;
  bool Open(engine::SceneObject* screen, const std::string& val, const std::string& fromPlace) override;
  bool isShowed(const engine::SceneObject* screen) const override;
  void Clear(engine::SceneObject* screen) override;

 private:
  FruitRouletteController* _controller;
};

}  // namespace Vorl::UI
