#pragma once
// A story task the player just finished: its title and, for an energy-mode task, its reward,
// collected here once; a hidden quest only says it is done. With the story's hard room exit set,
// closing it leaves the room.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/Framework.h"

namespace engine {
class Text;
}

namespace Vorl {

class SaveTheGirlController;

struct SaveTheGirlCompleteTaskDialogParameters {
  SaveTheGirlController* stg = nullptr;
  uint32_t taskId = 0;
  // A hidden quest: no reward of its own.
  bool hidden = false;
};

class SaveTheGirlCompleteTaskDialogView;
class SaveTheGirlCompleteTaskDialog
    : public UI::ADialogWith<SaveTheGirlCompleteTaskDialogParameters, SaveTheGirlCompleteTaskDialogView> {
 public:
  VORL_UI_MODEL(SaveTheGirlCompleteTaskDialog)
  const SaveTheGirlCompleteTaskDialogParameters& parameters() const { return _parameters; }
  // The task's title, and its reward's energy (0: nothing to collect here).
  std::string title() const;
  uint64_t rewardEnergy() const;
  void CollectReward(std::function<void()> onComplete, std::function<void(const std::string&)> onFailed);
  // Leaves the room when the story asks for it.
  void ExitRoomIfHard();

 protected:
  void OnParameter(const SaveTheGirlCompleteTaskDialogParameters& parameters) override { _parameters = parameters; }

 private:
  SaveTheGirlCompleteTaskDialogParameters _parameters;
};

class SaveTheGirlCompleteTaskDialogView : public UI::AnimatedAppearDialogView<SaveTheGirlCompleteTaskDialog> {
 public:
  void Fill(const SaveTheGirlCompleteTaskDialogParameters& parameters);
  void OnRewardPressed();
  void OnClosePressed();

 private:
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _rewardText);
  VORL_BUTTON(_rewardButton, OnRewardPressed());
  VORL_PART(engine::Text, _rewardButtonText);
  VORL_BUTTON(_closeButton, OnClosePressed());
  bool _collect = false;
};

}  // namespace Vorl
