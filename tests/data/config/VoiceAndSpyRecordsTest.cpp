// Voice rooms and the spy game.
#include <gtest/gtest.h>

#include "core/utils/common/Resolution.h"
#include "net/records/SpyGameRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "engine/device/DeviceInfo.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(VoiceAndSpyRecords, RecordsReadAndWriteEveryKey) {
  // The sample holds a nested list of hash tags as well as plain numbers, and the four delays have
  // different values, so that mixing two of them up changes the result.
  ExpectRoundTrip<SpeakersRoomConfig>(R"({"hashTags":[{"id":1,"title":"#fun","colorActive":"#fff","colorInactive":"#000"}],
      "roomCreateCost":100,"giftMessageDelay":5,"adminMessageDelay":6,"chatMessageDelay":7,"giftDelay":8,
      "personalRoomId":9,"shopGifts":[1,2]})", "speakers room");
  ExpectRoundTrip<VoiceCommunicationConfig>(R"({"isVoiceInterfaceEnable":true,"voiceInterfaceType":2})", "voice communication");
  ExpectRoundTrip<VoiceGameConfig>(R"({"myRoomInfo":{"id":3,"ownerId":4,"title":"t","description":"d","hashTags":[1],
      "iconUrl":"i","userCount":5,"points":6,"isFavorite":true},"tasks_data":[{"id":1,"reward_collected":true,
      "total_stages":3,"completed_stages":1,"description":"d","target_ui":"u","prize":null,"title":"t","enabled":true}],
      "tasks_end_time":4102444800})", "voice game");
  ExpectRoundTrip<VoiceGameSliderConfig>(R"({"sliders":[{"id":2,"title":"t","salePercent":"50%","gradient":null}],
      "template":"s/{id}"})", "sliders");
  ExpectRoundTrip<VoiceRecordConfig>(R"({"isEnabled":true,"maxDuration":60,"recordLifeTime":86400})", "voice record");
  ExpectRoundTrip<SpyGameConfig>(R"({"faq":{"category":[{"title":"t","description":"d","buttonText":"b","imgName":"i"}],
      "imgUrlTemplate":"u"},"settings":{"roundEndPopupDuration":3,"roundEndPopupDelay":4,"gameEndPopupDuration":5},
      "unbanTime":9})", "spy game");

  // The config is a temporary that is gone after this line. The copied list holds shared pointers,
  // which keep its tasks alive for the check below.
  const auto task = Read<VoiceGameConfig>(R"({"tasks_data":[{"id":1,"type":9}]})").tasksData();
  EXPECT_EQ(std::dynamic_pointer_cast<IDailyTaskShortData>(task->at(0))->GetType(), DailyTaskType::VoiceGame);
  // The settings object is present but empty. Each of the three durations then falls back to 2, so
  // a text may leave out single keys.
  const auto settings = Read<SpyGameConfig>(R"({"settings":{}})").settings;
  EXPECT_EQ(settings->roundEndPopupDuration, 2);
  EXPECT_EQ(settings->roundEndPopupDelay, 2);
  EXPECT_EQ(settings->gameEndPopupDuration, 2);
}

TEST(VoiceAndSpyRecords, VoiceForNovices) {
  // Types 0 and 1 give false even with the interface enabled, type 2 follows the flag, and type 3
  // gives true either way. So the flag decides for type 2 alone, and a change to the rule has to
  // keep these three groups apart.
  const struct {
    int type;
    bool enabled;
    bool expected;
  } rows[] = {{0, true, false}, {1, true, false}, {2, false, false}, {2, true, true}, {3, false, true}, {3, true, true}};
  for (const auto& row : rows) {
    VoiceCommunicationConfig config;
    config.voiceInterfaceType = static_cast<VoiceCommunicationInterfaceType>(row.type);
    config.isVoiceInterfaceEnable = row.enabled;
    // The type and the flag are printed because the loop would not otherwise tell which row
    // failed.
    EXPECT_EQ(config.isVoiceForNoviceEnabled(), row.expected) << row.type << " " << row.enabled;
  }
}

TEST(VoiceAndSpyRecords, ImageAddressesAndSeats) {
  // Image addresses contain the name of the current resolution. The test fixes the display size
  // before any address is built, and asks for the name instead of writing it out, so the
  // expectations follow the resolution table if its names change.
  engine::DeviceInfo::SetDisplaySizeForTests(540, 960);
  const std::string density = Vorl::Utils::Resolution::currentName();
  VoiceGameSliderConfig sliders;
  // The member ends in an underscore because template is a C++ keyword; the JSON key is plain
  // "template".
  sliders.template_ = "v/{resolution}/{id}";
  // Id 2 has a name of its own and becomes Sale in the address, while 7 has none here and is
  // written as the number.
  EXPECT_EQ(sliders.GetSlideImageUrl(2), "v/" + density + "/Sale");
  EXPECT_EQ(sliders.GetSlideImageUrl(7), "v/" + density + "/7");

  const auto spy = Read<SpyGameConfig>(R"({"faq":{"imgUrlTemplate":"f/{game_type}/{resolution}/{image_name}.png",
      "category":[{"title":"a","imgName":"one"},{"title":"b"}]}})");
  // Fills three placeholders: the game type from the argument, the resolution, and the image name
  // of each page. The second page has no image name, so its placeholder becomes nothing and the
  // address ends in "/.png"; the page itself is kept.
  const auto pages = spy.GetSpyFaqDataFromConfig("spyfall");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].imgName, "f/spyfall/" + density + "/one.png");
  EXPECT_EQ(pages[1].imgName, "f/spyfall/" + density + "/.png");
  // A second game can be asked of the same record because the first call filled in copies. Had it
  // written into the stored pages, "spyfall" would still be in the address.
  EXPECT_EQ(spy.GetSpyFaqDataFromConfig("among")[0].imgName, "f/among/" + density + "/one.png");
  EXPECT_EQ(spy.faq->category[0].imgName, "one") << "the module keeps its raw names";
  // The size set above is global state, so it is put back for the tests that follow.
  engine::DeviceInfo::ResetForTests();

  // The second argument, 42, is the user id that IsMe compares with.
  const SpySlotInfo seat(1, 42, nullptr, SpyUserOnlineStatus::Ready, SpyUserGameStatus::Standard, SpyPlayerRole::Spy);
  EXPECT_FALSE(seat.IsMe(0)) << "no signed-in player";
  EXPECT_FALSE(seat.IsMe(41));
  EXPECT_TRUE(seat.IsMe(42));

  SpeakersRoomShort room;
  room.SetUserCount(3);
  room.SetPoint(4);
  room.SetFavorite(true);
  // The sum 3 + 4 = 7 covers both number setters in one check.
  EXPECT_EQ(room.userCount + room.points, 7);
  VoiceSlot slot;
  slot.SetLock(true);
  slot.SetMute(true);
  EXPECT_TRUE(slot.isBlocked && slot.isMuted);
}

}  // namespace
