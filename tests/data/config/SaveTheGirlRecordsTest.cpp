/*
 * Exercises the story, photo and energy records of the save-the-girl config. One full JSON sample
 * goes through ExpectRoundTrip, then smaller samples are read and changed through the records' own
 * methods. The scene and task checks share one config, while photos, energy and the animation step
 * each use a record of their own.
 */
#include <gtest/gtest.h>

#include "net/records/SaveTheGirlRecords.h"
#include "net/records/EnergyRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(SaveTheGirlRecords, RecordsReadAndWriteEveryKey) {
  // A key missing from this sample is not covered by the test, so a key added to the records
  // belongs here too.
  ExpectRoundTrip<SaveTheGirlConfig>(R"({"isLoadFullPack":true,"startBundleGroupName":"g","padSceneName":"p",
      "scenes":[{"id":"s1","title":"t","state":3,"animationSteps":[{"id":"a","nextIds":["b"],"type":1,"autoComplete":true,
        "paywall":{"isPhotoIncluded":true,"cost":{"count":5,"id":52}}}],"startAnimationStepId":"a",
        "idleLobbyAnimationStepId":"i","stagesCount":3,"energyCost":2,"questId":7,"photoId":"ph"}],
      "energy":{"isEnabled":true,"currentEnergy":3,"nextTickTimestamp":10,"maxEnergyTimestamp":20,"maxEnergy":5,
        "autoGenerationPeriod":600,"autoGenerationTick":1},
      "showSaveTheGirlLobby":true,"currentScene":"s1","tasks_data":null,"tasks_data_hidden":null,
      "galleryPhotos":[{"photoId":"ph","state":1,"cost":null,"isNew":true}],"isLockCompleteTaskDialog":true,
      "roomHardExit":true,"disableAllNotification":true,"sceneBgPathTemplate":"bg","photoPathTemplate":"pp",
      "autoPlayFirstLevel":true,"stageRespawnEnabled":true,"improvedRoomButtonEnabled":true,"paidHotIconEnabled":true,
      "energyPacks":[{"sku":"stg_energy_10","count":10}]})",
                                     "save the girl");
}

TEST(SaveTheGirlRecords, StoryOperations) {
  auto config = Read<SaveTheGirlConfig>(R"({"scenes":[{"id":"a","state":3},{"id":"b","state":2}]})");
  EXPECT_FALSE(config.tasksData().has_value()) << "absent, not empty";
  // The first AddTasks on a config without a list has to create the list, which is why the
  // optional is tested again before its size is read.
  config.AddTasks({std::make_shared<SaveTheGirlDailyTaskData>()});
  ASSERT_TRUE(config.tasksData().has_value());
  EXPECT_EQ(config.tasksData()->size(), 1u);

  auto& locked = config.scenes[0];
  locked.Complete();
  EXPECT_EQ(locked.state, SceneStgState::Unavailable) << "an unavailable scene cannot complete";
  locked.Unlock();
  EXPECT_EQ(locked.state, SceneStgState::Available);
  auto& done = config.scenes[1];
  // Unlock must not pull a finished scene back to Available. The scene read with state 2 is still
  // Complete afterwards, while the one read with state 3 moved from Unavailable to Available
  // above.
  done.Unlock();
  EXPECT_EQ(done.state, SceneStgState::Complete);

  const auto hidden = Read<SaveTheGirlConfig>(R"({"tasks_data_hidden":[{"id":4,"type":1,"paidInfo":{"price":{"count":3}}}]})");
  auto view = std::dynamic_pointer_cast<IDailyTaskShortData>(hidden.tasksHiddenData()->at(0));
  EXPECT_EQ(view->GetType(), DailyTaskType::SaveTheGirlHidden);

  StgPhotoData photo = Read<StgPhotoData>(R"({"photoId":"a","cost":{"count":5,"id":51}})");
  // Copies the pointer and not the cost, so heldCost stands for a holder that took the cost
  // earlier. SetData has to write into that same object: the count seen through heldCost goes from
  // 5 to 9. With a replaced pointer the holder would stay at 5.
  const auto heldCost = photo.cost;
  photo.SetData(Read<StgPhotoData>(R"({"photoId":"b","state":2,"isNew":true,"cost":{"count":9,"id":52}})"));
  EXPECT_EQ(photo.cost, heldCost) << "the cost record keeps its identity";
  EXPECT_EQ(heldCost->count, 9u);
  EXPECT_EQ(photo.state, StgPhotoState::Paid);
  photo.SetData(Read<StgPhotoData>(R"({"photoId":"c"})"));
  EXPECT_EQ(photo.cost, heldCost) << "a photo without a cost keeps the stored one";
  photo.SetViewed();
  EXPECT_FALSE(photo.isNew);

  EnergyConfig energy;
  Vorl::Network::EnergyState state;
  state.currentEnergy = 4;
  state.nextTickTimestamp = 7;
  energy.UpdateEnergyData(state);
  // The increase is added to what the update stored, 4 + 10 = 14, and leaves the tick timestamp at
  // 7.
  energy.IncreaseCurrentEnergy(10);
  EXPECT_EQ(energy.currentEnergy, 14);
  EXPECT_EQ(energy.nextTickTimestamp, 7u);

  AnimationStep step = Read<AnimationStep>(R"({"paywall":{"isPhotoIncluded":true}})");
  step.ClearPaywall();
  EXPECT_FALSE(step.paywall);
}

}  // namespace
