// When a picture may be sent: the cooldown after each pick, restarted by the next one, and the
// list of partners already told that they may be sent photos.
#include <gtest/gtest.h>

#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "social/messages/ChatImageController.h"
#include "support/TestSupport.h"

namespace {

using Vorl::ChatImageController;

// Each test gets its own controller with preferences emptied beforehand, and counts button updates
// in a member that outlives the subscription's calls.
class ChatImageControllerTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The hint list is stored in preferences, so an entry left by another test would break the
    // check that the list starts empty.
    engine::Preferences::DeleteAll();
    images.verboseLogging = false;
    images.Initialize();
    images.onButtonStateUpdated.Add([this] { ++updates; });
  }
  // Time moves in frames of 0.1 s: Seconds(20) runs 200 of them.
  void Seconds(double s) { Step(static_cast<int>(s * 10), 0.1f); }
  ChatImageController images;
  int updates = 0;
};

TEST_F(ChatImageControllerTest, APickStartsTheCooldownAndASecondPickRestartsIt) {
  EXPECT_TRUE(images.GetImageButtonInteractable(false, false));
  EXPECT_EQ(images.GetImageButtonHintText(), "");
  images.StartCooldown();
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(images.GetImageButtonInteractable(false, false));
  EXPECT_FALSE(images.GetImageButtonInteractable(true, true)) << "a partner who may get pictures still waits";
  EXPECT_EQ(images.GetImageButtonHintText(), "Please wait 30s before resubmitting");
  Seconds(20);
  images.StartCooldown();
  // This is 40 s after the first pick, past its 30 s, but 20 s after the second, so a cooldown
  // that was not restarted would have ended.
  Seconds(20);
  EXPECT_TRUE(images.isCooldown()) << "the second pick counts from itself";
  // 31 s after the second pick; the spare second absorbs rounding in the summed 0.1 s frames.
  Seconds(11);
  EXPECT_FALSE(images.isCooldown());
  EXPECT_TRUE(images.GetImageButtonInteractable(false, false));
  EXPECT_EQ(updates, 3) << "start, restart, end";
}

TEST_F(ChatImageControllerTest, EachPartnerIsHintedOnceAndABrokenListCountsAsEmpty) {
  EXPECT_TRUE(images.GetUserHintShownPrefsList().empty());
  images.AddUserToHintShownPrefsList(7);
  images.AddUserToHintShownPrefsList(9);
  // Adding 7 again neither repeats it nor moves it behind 9.
  images.AddUserToHintShownPrefsList(7);
  EXPECT_EQ(images.GetUserHintShownPrefsList(), (std::vector<uint64_t>{7, 9}));
  engine::Preferences::SetString(ChatImageController::kHintShownPrefsKey, "{not a list");
  EXPECT_TRUE(images.GetUserHintShownPrefsList().empty());
  // Adding after unreadable text writes a valid list again, holding just the new id.
  images.AddUserToHintShownPrefsList(5);
  EXPECT_EQ(images.GetUserHintShownPrefsList(), (std::vector<uint64_t>{5}));
}

}  // namespace
