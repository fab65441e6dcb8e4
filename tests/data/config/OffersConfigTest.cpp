/*
 * Checks the records behind the shop and offer screens, together with the retro store, robber,
 * rewarded video, room music and room settings. One test passes sample JSON through the shared
 * round-trip helper, type by type. The other calls the small operations on these records: clearing
 * offers, building an image path, moving an offer step along and updating a room change setting.
 * The image path depends on the global display size, so that is set before the path is built and
 * restored afterwards.
 */
#include <gtest/gtest.h>

#include "core/utils/common/Resolution.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/RoomMusicRecords.h"
#include "engine/device/DeviceInfo.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(OffersConfig, RecordsReadAndWriteEveryKey) {
  // The finish time 4102444800 is above 2147483647, so it would not survive in a signed 32-bit
  // field. The null effects value has to come through as well.
  ExpectRoundTrip<RichEffectsConfig>(R"({"delayTime":1.5,"offersConfig":{"title":"t","description":"d","widgetTitle":"w",
      "widgetDescription":"wd","offersData":[{"sku":"s","effects":null,"priceStickerText":"-50%"}],"offerType":1,
      "finishTime":4102444800}})", "rich effects");
  ExpectRoundTrip<TripleOfferConfig>(R"({"urlTemplate":"u","secondsLeft":60,"bannerName":"b","offers":[{"sku":"s",
      "products":[{"count":1,"id":1,"title":"t"}],"set":[],"isFree":true,"isLocked":true,"isReceived":false,
      "photoPieceId":"p"}]})", "triple offer");
  // This record mixes key styles, such as active_offer next to isShowAfterBankClosing, so the
  // names must be mapped one by one and not by a common rule.
  ExpectRoundTrip<ValueOffersConfig>(R"({"active_offer":{"id":32,"finishTime":5,"close_action":"c","purchase_action":"p",
        "title":"t","content":[{"value":"v","value_as_number":2.5,"label_n":"n","label":"l","sku":"s","products":[],
        "set":[],"special_products":["league"]}],"isNovice":true},"isShowAfterBankClosing":true,
      "special_products_params":{"reward_increase":{"league_percent":10,"clan_percent":20,"event_percent":30,
        "tours_count":2},"points_well":{"league_points":100,"days":3}}})", "value offers");
  ExpectRoundTrip<RetroStoreConfig>(R"({"lootBoxes":[{"id":"a","price":{"count":5,"id":1},"type":1,"name":"n",
      "description":"d","probabilities":[{"groupName":"g","percent":"10%"}],"isHaveLootBoxContent":true}],
      "seasonLootBoxes":[],"finishTimestamp":7,"seasonTitle":"s"})", "retro store");
  ExpectRoundTrip<RewardedVideoConfig>(R"({"timeLeft":30})", "rewarded video");
  ExpectRoundTrip<RobberConfig>(R"({"price":10,"add_points":2,"stolen_points":3,"min_league_level":4})", "robber");
  ExpectRoundTrip<RoomMusicConfig>(R"({"videoPathTemplate":"v","maxVideosInQueuePerUser":2,"maxVideosPerDay":10,
      "maxVideosInQueue":20,"remainingVideosTodayCount":8,"isMusicEnabled":true,"isVideoPlayerHintEnabled":true,
      "categories":[{"id":1,"title":"Pop"}],"adminMessageDisplayInterval":600})", "room music");
  // The count of -1 needs a signed field to come back unchanged.
  ExpectRoundTrip<RoomSettingsConfig>(R"({"roomChange":{"withPhoto":{"isEnabled":true,"count":-1,"timeLeft":60}}})",
                                      "room settings");
  // Ties the number 32 in the JSON to its enum value, which a round trip alone would not show.
  EXPECT_EQ(Read<ValueOffersConfig>(R"({"active_offer":{"id":32}})").activeOffer->id, ValueOfferType::X4Promo);
}

TEST(OffersConfig, Operations) {
  auto rich = Read<RichEffectsConfig>(R"({"offersConfig":{"title":"t"}})");
  EXPECT_TRUE(rich.offersConfig->offersData.empty());
  // With no offers in the list there is nothing to go through; the call just has to cope with
  // that.
  rich.offersConfig->CheckOffersDataTypes();
  rich.ClearOffers();
  // Clearing removes the whole offersConfig, title included, and not just its list. Code that
  // reads it afterwards has to check for it first.
  EXPECT_FALSE(rich.offersConfig);

  engine::DeviceInfo::SetDisplaySizeForTests(540, 960);
  // Taken from the same function that names the density for the display size set above, so the
  // test does not fix a bucket name of its own.
  const std::string density = Vorl::Utils::Resolution::currentName();
  EXPECT_EQ(Read<TripleOfferConfig>("{}").GetImageUrl("x"), "");
  EXPECT_EQ(Read<TripleOfferConfig>(R"({"urlTemplate":"t/{resolution}/{name}"})").GetImageUrl("girl"),
            "t/" + density + "/girl");
  // The size is global and would otherwise carry over into later tests.
  engine::DeviceInfo::ResetForTests();

  TripleOfferItem step;
  step.isLocked = true;
  // Unlocking and receiving are two separate flags: the first call clears isLocked, the second
  // sets isReceived.
  step.Unlock();
  step.SetReceived();
  EXPECT_FALSE(step.isLocked);
  EXPECT_TRUE(step.isReceived);

  RoomChangeWithPhotoConfig photo;
  // The existing object is filled from the one just read, so holders of it see the new flag, count
  // and time without being given another record.
  photo.UpdateData(Read<RoomChangeWithPhotoConfig>(R"({"isEnabled":true,"count":3,"timeLeft":9})"));
  EXPECT_TRUE(photo.isEnabled);
  EXPECT_EQ(photo.count, 3);
  EXPECT_EQ(photo.timeLeft, 9u);
}

}  // namespace
