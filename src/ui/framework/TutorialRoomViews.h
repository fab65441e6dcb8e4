#pragma once
// What the tutorial room asks of the room screen: its view with the tutorial adapter's step
// routines, and the profile screen's tutorial step. The room screen implements them; tests drive
// them by hand.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/GiftPackRecords.h"
#include "net/backend/RoomStatus.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"
#include "net/records/RoomStateRecords.h"

namespace Vorl {

// The step routines of the room screen's tutorial side; each ends when the player has done what
// its step asks.
class ITutorialRoomAdapter {
 public:
  virtual ~ITutorialRoomAdapter() = default;
  virtual engine::Routine ProcessTutorial1Step() = 0;
  virtual engine::Routine ProcessTutorial2Step() = 0;
  virtual engine::Routine ProcessTutorial3Step() = 0;
  virtual engine::Routine ProcessTutorial4_1Step() = 0;
  virtual engine::Routine ProcessTutorial4_2Step() = 0;
  virtual engine::Routine ProcessTutorial4_3Step() = 0;
  virtual engine::Routine ProcessTutorial5Step() = 0;
  virtual engine::Routine ProcessTutorial6_1Step(uint64_t userId, bool inExperiment) = 0;
  virtual engine::Routine ProcessTutorial6_2Step(uint64_t userId, bool inExperiment) = 0;
  virtual engine::Routine ProcessTutorial6_3Step(uint64_t userId, std::vector<GiftPack> sentGifts, bool inExperiment) = 0;
  virtual engine::Routine ProcessTutorialNGift_1Step(uint64_t userId, Gender userGender, bool inExperiment) = 0;
  virtual engine::Routine ProcessTutorialNGift_2Step(uint64_t userId, Gender userGender, std::function<void()> statisticClickOnUser,
                                                     std::function<void()> statisticLongTapAction, bool showGiftArrow) = 0;
  virtual engine::Routine ProcessTutorialNGift_3Step(uint64_t userId, Gender userGender, bool inExperiment) = 0;
  virtual engine::Routine ProcessTutorialMultiGiftPanel_1Step() = 0;
  virtual engine::Routine ProcessTutorialMultiGiftPanel_2Step() = 0;
  virtual engine::Routine ProcessTutorialMultiGiftPanel_3Step() = 0;
  virtual engine::Routine ProcessTutorialMultiGiftPanel_4Step() = 0;
  virtual engine::Routine ProcessTutorial7Step(int reward, bool isTargetGg, bool isShowLink) = 0;
};

// What the tutorial hands the name and age dialogs.
struct ChangeNameDialogParameters {
  // Released by the dialog when it is done.
  std::shared_ptr<Merovint::Utils::WaitCallback> tutorialCb;
  std::function<void()> updateUserInfo;
  // Called when the dialog closes without a saved name.
  std::function<void()> onClosed;
};
struct ChangeAgeDialogParameters {
  std::shared_ptr<Merovint::Utils::WaitCallback> tutorialCb;
  // The dialog reports its steps 541, 542 and 543 through it.
  std::function<void(TutorialStep)> sendStepStatistic;
  std::function<void()> updateUserInfo;
  // Called when the dialog closes without a saved age.
  std::function<void()> onClosed;
};

class ITutorialRoomView {
 public:
  virtual ~ITutorialRoomView() = default;
  virtual void SetTutorial(bool isTutorial) = 0;
  virtual ITutorialRoomAdapter& tutorialRoomAdapter() = 0;
  // Reloads the user record and seats the own profile again.
  virtual void ProcessLoadUser() = 0;
};

class ITutorialProfileView {
 public:
  virtual ~ITutorialProfileView() = default;
  // Ends with the hint to press back.
  virtual engine::Routine ProcessTutorialStep5() = 0;
};

class ITutorialSettingsView {
 public:
  virtual ~ITutorialSettingsView() = default;
  virtual void ShowTutorialHint() = 0;
};

// What the profile screens ask of the tutorial room: whether it is running, and their views while
// they are shown (none once hidden). The tutorial room controller answers it.
class ITutorialProfileSteps {
 public:
  virtual bool isTutorial() const = 0;
  virtual void SetSettingsView(ITutorialSettingsView* view) = 0;
  virtual void SetProfileView(ITutorialProfileView* view) = 0;

 protected:
  ~ITutorialProfileSteps() = default;
};

}  // namespace Vorl
