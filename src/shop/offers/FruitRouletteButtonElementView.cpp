/*
 * Answers whether the fruit roulette button is active by asking the controller on each call, with
 * a null controller counting as off, and registers the view component by name.
 */
#include "shop/offers/FruitRouletteButtonElementView.h"

#include "engine/ui/Prefab.h"
#include "shop/offers/FruitRouletteController.h"

namespace Vorl {

bool FruitRouletteButtonElementData::isButtonActive() const { return _controller && _controller->isEnabled(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kFruitRouletteButtonElementViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FruitRouletteButtonElementView>("FruitRouletteButtonElementView");
  return true;
}();
}  // namespace
