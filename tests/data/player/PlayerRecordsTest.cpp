/*
 * Feeds JSON literals to the player record types and checks the fields they fill, the values their
 * methods compute and the JSON they write back. Each literal goes through one template helper,
 * which turns a failed parse into a test failure and still returns the record. Profile tests call
 * OnDeserialized() after the read and before they look at the products list. The later tests cover
 * merging and copying of prizes, then small computations on nested records.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <stdexcept>

#include "net/records/GiftPackRecords.h"
#include "net/records/PlayerListRecords.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

using namespace Vorl;

namespace {

template <class T>
T PlayerRecordsRead(const std::string& json) {
  // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal asserts need a function returning
  // void. After a failed read the caller goes on with whatever the record holds by then.
  T out;
  std::string error;
  EXPECT_TRUE(Records::ReadJson(json, out, error)) << error;
  return out;
}

TEST(PlayerRecords, ProfileReadsCardAndFullKeysAndBuildsProducts) {
  // Several keys differ from the member they fill: "sex" goes to gender, "fake" to
  // isDatingRoutesTutorial, "clan_self_points" to clanPoints and "clan_scores" to clanPointsTotal.
  Profile p = PlayerRecordsRead<Profile>(R"({"userId":42,"firstName":"Ann","sex":1,"online":true,"clan_id":7,"vip":true,
    "fake":true,"super_vip":true,"need_confirm":true,"badgeType":15,
    "photo":{"100":"a","orig":"o"},"active_goods":[{"id":"3","type":"animatedBackground"}],
    "active_effects":[{"effectId":5,"effectType":"move_to_center_effect","version":2}],
    "achievementMedals":[{"version":4,"medalType":1001,"stageName":"gold"}],
    "todActivities":[{"type":1,"imageId":"x","finishTime":9}],
    "datingGoalsProgress":{"level":2,"currentPoints":3,"maxPoints":10},
    "voiceMessageSettings":{"isAvailableVoiceMessaging":true,"maxDuration":30.5},
    "developer":true,"league_level":12,"super_league_cups":[{"level":3,"count":2}],
    "clan_self_points":1.5,"clan_scores":99,"contest_points":11,"tourPoints":12,
    "following":0,"userSubscriptionInfo":{"following":4},"relationship":{"weddingState":2},
    "products":{"1":500,"63":7}})");
  p.OnDeserialized();
  EXPECT_EQ(p.userId, 42u);
  EXPECT_EQ(p.gender, Gender::Male);
  EXPECT_TRUE(p.isOnline && p.isVip && p.isSuperVip && p.isDatingRoutesTutorial && p.needConfirm && p.isInClan());
  EXPECT_EQ(p.badgeType, BadgeType::league15);
  // Fatal here because the next line dereferences the photo; the other ASSERT lines before a
  // dereference serve the same end.
  ASSERT_TRUE(p.photo);
  EXPECT_EQ(p.photo->original, "o");
  ASSERT_NE(p.GetActiveBackground(), nullptr);
  EXPECT_EQ(p.GetActiveBackground()->finishTime, -1);  // no expiry when the key is missing
  // The level key is missing from this good as well and defaults to 1, not 0.
  EXPECT_EQ(p.GetActiveBackground()->level, 1u);
  ASSERT_NE(p.GetActiveEffect(EffectType::MoveToCenter), nullptr);
  EXPECT_EQ(p.GetActiveEffect(EffectType::MoveToCenter)->version, EffectVersion::Rich);
  EXPECT_EQ(p.achievementMedals.at(0).medalType, MedalTypes::ring);
  EXPECT_EQ(p.achievementMedals.at(0).currentStageName, "gold");
  EXPECT_TRUE(p.CheckActivityAvailable(ActivityTypeEnum::UglyItem));
  ASSERT_TRUE(p.datingGoalsProgress);
  EXPECT_EQ(p.datingGoalsProgress->maxPoints, 10);
  EXPECT_TRUE(p.IsVoiceMessagingAvailable());
  EXPECT_TRUE(p.isDeveloper);
  EXPECT_EQ(p.leagueLevel, 12u);
  // The argument is the cup level, not an index: the entry with level 3 has count 2.
  EXPECT_EQ(p.GetSuperLeagueCupsCount(3), 2u);
  EXPECT_FLOAT_EQ(p.clanPoints, 1.5f);
  EXPECT_EQ(p.clanPointsTotal, 99u);
  EXPECT_EQ(p.contestPoints.value(), 11u);
  EXPECT_EQ(p.tourPoints.value(), 12u);
  ASSERT_TRUE(p.userSubscriptionInfo);
  // "following" occurs twice in the literal, 0 at the top and 4 inside userSubscriptionInfo. The
  // nested one must land in subscribes.
  EXPECT_EQ(p.userSubscriptionInfo->subscribes, 4u);
  ASSERT_TRUE(p.relationship);
  EXPECT_EQ(p.relationship->weddingState, 2);
  ASSERT_EQ(p.products.size(), 2u);
  EXPECT_EQ(p.GetProductsAmount(ProductType::Coins), 500u);
  EXPECT_EQ(p.GetProductsAmount(ProductType::EventCurrency), 7u);
  // A product that is not in the list reads as 0, so callers need no separate presence check.
  EXPECT_EQ(p.GetProductsAmount(ProductType::Food), 0u);

  // Written back under the same keys, enumerations that travel by name as their wire texts.
  auto json = Records::ToJson(p);
  EXPECT_EQ(json["sex"], 1);
  EXPECT_EQ(json["active_goods"][0]["type"], "animatedBackground");
  EXPECT_EQ(json["active_effects"][0]["effectType"], "move_to_center_effect");
  // Products are a list in memory but go out as an object keyed by the product number, the form
  // they came in.
  EXPECT_EQ(json["products"]["63"], 7);
  EXPECT_FALSE(json.contains("isMuted"));
  // OnDeserialized() is not called on this second record, so the comparison rests on fields that
  // the read alone fills.
  Profile again = PlayerRecordsRead<Profile>(json.dump());
  EXPECT_EQ(again.activeGoods, p.activeGoods);
  EXPECT_EQ(again.clanPointsTotal, 99u);
}

TEST(PlayerRecords, ProfileWithoutProductsHasNoneAndBadProductKeysAreSkipped) {
  Profile empty = PlayerRecordsRead<Profile>(R"({"userId":1})");
  empty.OnDeserialized();
  EXPECT_TRUE(empty.products.empty());
  EXPECT_EQ(empty.GetProductsAmount(ProductType::Coins), 0u);

  // The last key is 2^32 + 1. Cut down to 32 bits it would become 1, the key of Coins, so the
  // conversion has to notice the overflow instead of truncating.
  for (const char* key : {"coins", "", "12x", " 1", "-", "4294967297"}) {
    // A new capture per key, so that a message logged for an earlier key cannot satisfy the check
    // below.
    vorltest::LogCapture log;
    Profile bad = PlayerRecordsRead<Profile>(std::string(R"({"products":{"1":500,")") + key + R"(":5,"63":7}})");
    EXPECT_NO_THROW(bad.OnDeserialized()) << key;
    ASSERT_EQ(bad.products.size(), 2u) << key;
    EXPECT_EQ(bad.GetProductsAmount(ProductType::Coins), 500u) << key;
    // Index 1 holds the entry for key 63: the skipped key leaves no gap or placeholder in the
    // list.
    EXPECT_EQ(bad.products[1].count, 7u) << key;
    EXPECT_TRUE(log.Contains(std::string("[Profile] products: key \"") + key + "\" is not a number, entry skipped")) << key;
  }
}

TEST(PlayerRecords, PrizesMergeEmptinessAndBundleCopies) {
  Basic::Prizes onlyEffects = PlayerRecordsRead<Basic::Prizes>(
      R"({"effects":{"room_exit_effect":[{"effectId":1}]},"petBox":{"type":1,"count":1},"benefitId":7})");
  // Effects, a pet box and a benefit do not count towards isEmpty(); a prize with nothing else is
  // still empty.
  EXPECT_TRUE(onlyEffects.isEmpty());
  EXPECT_EQ(onlyEffects.benefitId, BenefitType::badge);

  Basic::Prizes a = PlayerRecordsRead<Basic::Prizes>(R"({"place":3,"goods":[{"id":"g1","type":"hats","estimate":60}]})");
  Basic::Prizes b = PlayerRecordsRead<Basic::Prizes>(R"({"place":5,"goods":[{"id":"g2","type":"frames"}],"new_gifts":[4],
    "products":[{"productId":16,"count":2}]})");
  // Merging prefers the first prize's place (3 over 5) and joins the goods with the first prize's
  // in front. Products that just the second prize has are carried over.
  Basic::Prizes merged(&a, &b);
  EXPECT_EQ(merged.place, 3);
  ASSERT_EQ(merged.goods.size(), 2u);
  EXPECT_EQ(merged.goods[0].id, "g1");
  EXPECT_EQ(merged.goods[1].estimate, -1);
  EXPECT_EQ(merged.products.at(0).productId, ProductType::LeaguePoints);
  // Either side may be null: the place then comes from the other one, and two nulls give an empty
  // prize.
  EXPECT_EQ(Basic::Prizes(nullptr, &b).place, 5);
  EXPECT_TRUE(Basic::Prizes(nullptr, nullptr).isEmpty());

  PrizesBasic bundle = PlayerRecordsRead<PrizesBasic>(R"({"products":[{"id":1,"count":5}],"stickers":[3],"emoticon":9,
    "effects":{"template":"t","player_choose_effect":[{"effectId":2}]},"petBox":{"type":2,"count":1},
    "pieceItems":[{"type":2,"amount":4}],"pets":[{"id":"p"}]})");
  PrizesBasic copy(bundle);
  // The copy has its own product list, so this push leaves the bundle at one product. The pet box
  // is reached through a pointer, so the next line writes to both.
  copy.products.push_back(ProductBasic{1, ProductType::Food});
  copy.petBox->count = 8;
  EXPECT_EQ(bundle.products.size(), 1u);
  EXPECT_EQ(bundle.petBox->count, 8);  // the pet box is shared
  EXPECT_EQ(copy.emoticon, 9);
  EXPECT_TRUE(copy.effects.template_.empty());
  // The JSON entry gives just an effectId; the type follows from the name of the list that holds
  // it.
  EXPECT_EQ(copy.effects.playerChooseEffects.at(0).type, EffectType::PlayerChoose);
  EXPECT_EQ(bundle.pieceItems.at(0).type, EventBoxType::Second);
  EXPECT_FALSE(PrizesBasic().emoticon.has_value());
  // An unset emoticon still has its key in the output, since at() would throw on a missing one,
  // but the value is not a number.
  EXPECT_FALSE(Records::ToJson(PrizesBasic()).at("emoticon").is_number());
}

TEST(PlayerRecords, SubRecordComputations) {
  UserPhoto photo = PlayerRecordsRead<UserPhoto>(R"({"200":"p200","1000":"p1000","orig":"o","originalGif":"g"})");
  // A request gets the next larger size: 150 gives the 200 picture and 999 the 1000 one. Asking
  // for exactly 1000 finds nothing larger and falls back to the original.
  EXPECT_EQ(photo.GetPhoto(150, false), "p200");
  EXPECT_EQ(photo.GetPhoto(999, false), "p1000");
  EXPECT_EQ(photo.GetPhoto(1000, false), "o");
  EXPECT_EQ(photo.GetPhoto(100, true), "g");
  UserPhoto one("u");
  // A photo built from a single address answers with it for a size it was never given.
  EXPECT_EQ(one.GetPhoto(550, false), "u");

  ColorGradient topLeft{"#fff", "", "#000", ""};
  EXPECT_TRUE(topLeft.IsEmpty());

  InventoryItem item = PlayerRecordsRead<InventoryItem>(R"({"id":"1","type":"icons","inverse":true})");
  EXPECT_TRUE(item.isAnimated());
  // The languages key is missing, which means English, not an empty list.
  EXPECT_EQ(item.languages, std::vector<std::string>{"en"});

  ExpiredGood g1 = PlayerRecordsRead<ExpiredGood>(R"({"id":"5","type":"hats","level":1})");
  ExpiredGood g2 = PlayerRecordsRead<ExpiredGood>(R"({"id":"5","type":"hats","level":2})");
  // Level is part of equality: same id and type, but 1 against 2.
  EXPECT_FALSE(g1 == g2);
  EXPECT_EQ(GetTypeString(static_cast<EffectType>(7)), std::string("room_enter_effect"));

  EffectsList list = PlayerRecordsRead<EffectsList>(R"({"room_enter_effect":[{"effectId":1}],"room_exit_effect":[{"effectId":2}],
    "move_to_center_effect":[{"effectId":3}],"player_choose_effect":[{"effectId":4}]})");
  auto all = list.allEffects();
  ASSERT_EQ(all.size(), 4u);
  // allEffects() has its own order, not that of the JSON: room enter, move to center, room exit,
  // player choose. So index 1 is effect 3, though effect 2 comes second in the literal.
  EXPECT_EQ(all[1].effectId, 3);
  EXPECT_EQ(all[2].type, EffectType::RoomExit);

  ProductsRange range = PlayerRecordsRead<ProductsRange>(R"({"productId":1,"range":[5,10]})");
  EXPECT_EQ(range.min(), 5);
  EXPECT_EQ(range.max(), 10);
  Task task = PlayerRecordsRead<Task>(R"({"taskId":36,"subtasks":[{"giftIds":[]},{"giftIds":[3]}]})");
  EXPECT_TRUE(task.isLeagueTask());
  // One subtask with gift ids is enough; the first one here has an empty list.
  EXPECT_TRUE(task.isNeedHelp());

  Guest guest = PlayerRecordsRead<Guest>(R"({"user":{"userId":3,"sex":4},"count":2})");
  ASSERT_TRUE(guest.user);
  EXPECT_EQ(guest.user->gender, Gender::Bot);
  GiftReceiver receiver = PlayerRecordsRead<GiftReceiver>(R"({"receiverId":8,"gifts":[{"giftId":2,"count":3,"goods":{"id":"h"}}]})");
  ASSERT_TRUE(receiver.gifts.at(0).goods);
  EXPECT_EQ(receiver.gifts[0].goods->id, "h");
}

}  // namespace
