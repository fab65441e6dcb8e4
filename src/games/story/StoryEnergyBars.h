#pragma once
// The story's side of its energy panel in the dialogs outside it: the panel follows this
// controller's energy.

#include "ui/framework/StoryEnergyBars.h"

namespace Vorl {

class SaveTheGirlController;

class StoryEnergyBars final : public UI::IStoryEnergyBars {
 public:
  explicit StoryEnergyBars(SaveTheGirlController* controller) : _controller(controller) {}
  void Init(engine::SceneObject* bar) override;
  void Clear(engine::SceneObject* bar) override;

 private:
  SaveTheGirlController* _controller;
};

}  // namespace Vorl
