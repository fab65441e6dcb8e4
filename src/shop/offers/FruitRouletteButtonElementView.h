/*
 * Ties the fruit roulette button to its controller: the data object reports the button type and
 * whether it is active, and the view accepts that data.
 */
#pragma once
#include "ui/widgets/effects/AButtonElementView.h"

namespace Vorl {

class FruitRouletteController;

class FruitRouletteButtonElementData : public Widgets::ButtonPanelElementData {
 public:
  explicit FruitRouletteButtonElementData(const FruitRouletteController* controller) : _controller(controller) {}
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::fruitRoulette; }
  bool isButtonActive() const override;

 private:
  // Not owned, so it must outlive this object.
  const FruitRouletteController* _controller;
};

class FruitRouletteButtonElementView : public Widgets::AButtonElementView {
 public:
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::fruitRoulette; }
  void Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) override {
    // Data of another type is ignored and the former data stays.
    if (std::dynamic_pointer_cast<FruitRouletteButtonElementData>(data)) _baseData = std::move(data);
  }
};

}  // namespace Vorl
