/*
 * Checks how one options answer turns into an OptionsGetResponse and how the request cache fills
 * in the parts a server leaves out. One sample answer feeds the tests: ReadSample parses it, and
 * the tests then look at single members or compare whole records through Records::ToJson. The same
 * sample is also packed as MessagePack to show that both forms end in equal records. Further tests
 * pin the wire keys, the empty state and the cache group table, whose counts must move together
 * with the record. The last test runs two cache objects in turn, where the second relies on what
 * the first has finished writing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "net/backend/BackendRequestsCache.h"
#include "net/records/OptionsRecords.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "support/TestSupport.h"

using Vorl::Network::OptionsGetResponse;
namespace Records = Vorl::Records;

namespace {

// An answer that touches every cache group, renamed keys, nested configuration records, maps
// with number keys, enumerations by name and the raw module parameters.
const char* kSample = R"({
  "giftUrlTemplate": "https://cdn/gifts/{giftId}.png",
  "bottleUrlPaths": {"2x": "b2", "3x": "b3", "mdpi": "bm", "hdpi": "bh"},
  "bottleId": 7, "isPaymentEnabled": true, "kickDelay": 30, "kickPrice": 15, "kickSavePrice": 20,
  "framesBundlesTemplate": "", "incrementChancesData": [10, 20, 40],
  "change_room_countdown": 5, "is_available_foreign_room": true, "ban_photo_url": "ban.png",
  "leagueCupUrlTemplates": {"xhdpi": "cup-{leagueId}"},
  "leagueConfig": [{"leagueId": 1, "name": "Paper", "name_gCase": "in Paper"}],
  "clan_league": {"leagues": [{"league_id": 2, "name": "Iron", "limit": 100}], "template": "t"},
  "wheelConfig": {"1": {"id": 1, "type": 1, "count": 50}, "2": {"id": 2, "type": 14, "count": 1, "showInRoomChat": true}},
  "wheelProduct": {"code": "wheel", "packs": [{"count": 1, "cost": 100}]},
  "ticketSubjects": [{"subjectId": 3, "title": "Payments", "isNeedSendLogFile": true}],
  "giftSelfSendingFactor": 0.5,
  "products": {"coins": {"type": 1, "is_free": false, "packs": [{"price": 1.99, "count": 100, "sku": "coins_100",
               "sale_bonus": {"percent": 10, "products": [{"count": 2, "productId": 16}]}}]},
               "vips": [{"sku": "vip", "price": 4.99, "count": 7.5}], "restriction": {"packs": [{"sku": "r", "type": 2}]}},
  "is_vip_purchase_enabled": true, "sku": ["coins_100", "vip"],
  "ad_points": [{"point": "room_chat", "product": 1, "count": 5}],
  "ad_points_probability": [{"point": "room_chat", "probability": 25}],
  "clan": {"cost": 500, "icons": [1, 2, 3], "icon_template": "emblem-{id}"},
  "adult_age": 18, "max_name_length": 24,
  "commissions": {"google_play": 30, "regions": [{"id": "DE", "percent": 19}]},

  "giftsList": [{"giftId": 42, "cost": 5, "group": "hats", "self_points": 2}, {"giftId": 43}],
  "giftConfigByGroupAndSex": [{"sex": 1, "groups": [{"group": "love", "name": "Love", "giftIds": [42, 43]}]}],
  "giftCollections": [[{"group_id": 1, "name": "Spring", "collections": [{"collection_id": 9, "require_ids": [8],
                        "gifts": [{"gift_id": 42, "count": 3}]}]}], []],
  "newbieGifts": [[[1], [2]], [[3], [4]]],
  "effects": {"room_enter_effect": [{"effectId": 11, "effectName": "Sparks", "version": 2}], "template": "fx"},
  "effectsEnabled": true,
  "interactions_top_config": {"cooldown_request": 60, "count": 10},
  "super_vip_enabled": true,
  "super_vip_config": {"experiment_type": "svip", "rewards": {"products": [{"id": 1, "count": 100}]}, "show_trial": true},
  "multi_gift_menu_enabled": true,

  "inventory": [{"type": "hats", "template": "hat-{id}", "items": [{"id": "h1", "type": "hats", "split_sex": true}]}],
  "contest_config": {"contests": [{"id": "c1", "name": "Spring"}], "contest_image_url_template": "c-{id}"},
  "translator_enabled": true, "rarity": [{"id": 1, "rarity": "common"}], "translator_lang": "en",

  "sales": {"self_gift_sending_coefficient": 0.5, "x2_league_finish_time": 1700000000,
            "coin_sale": {"finish_time": 1700000500, "percent": 30, "type": "blackfriday"},
            "magic_vorl_sale": {"time_disable": 1700000900, "body_text": "Hurry", "packs": [{"sku": "mv", "packId": 2}]},
            "league_points_bonus": {"remain_time": 3600, "percent": 15}},
  "userTasks": [{"taskId": 36, "title": "League", "subtasks": [{"paramId": "p", "total": 3, "giftIds": [42]}],
                 "prizes": [{"type": 16, "count": 10}]}],
  "userHasTasks": 1,
  "magicBoxPacks": [{"id": 5, "value": 40, "end_date": 1700001000, "image": "box", "league_pass": {"level": 16},
                     "set": [{"id": "f1", "type": "frames", "finish_time": 1700002000}],
                     "products": [{"count": 3, "productId": 1}]}],
  "ad_points_available": ["room_chat"],
  "albums": {"name": "Summer", "collections": []},
  "coins_bonus_sale": {"promo": {"products": {"products": {"1": 100}, "frames": [{"id": 4}], "new_gifts": [42]},
                       "background_offset": {"x": 1.5, "y": -2}}, "bank_bonuses_icons": "icons"},
  "stickerBooster": {"coins": 50, "timeout": 1700003000},
  "experiments": {"new_bank": {"in_experiment": true, "exp_data": {"variant": "b"}}},
  "nice_offers_config": {"nice_offers_active": [{"type": "roomMaster", "finish_time": 1700004000}],
                         "nice_offers": [{"type": "superStyle", "items": [{"sku": "n1", "price_coef": 1.5,
                           "products": [{"icon": "i", "prev_count": 1, "count": 2, "product_id": 16}]}]}]},
  "nice_offers_enabled": true,

  "leagueData": {"leagueId": 4, "expire": 3600.5, "lastPlace": 12, "status": 1},
  "leftTimeForFreeSpin": 120, "wheelPeriodHours": 24, "popups": ["rate_us"],
  "server_time": 1700000000,
  "clan_league_state": {"league_id": 2, "time_left": 600, "status": 1, "score": 10.5},
  "clan_league_rewards": [{"level": {"place": 1}}],
  "sit_down_to_friends": {"enabled": true, "is_queue": {"userId": 77}},
  "need_show_dialogs_icon": true,
  "user": {"created": 1600000000, "exceptVkAlbumIds": [-5]},
  "free_novice_products_enabled": true,
  "free_novice_products_config": {"need_to_show": true, "push_time": 1700005000,
    "offer_data": {"title_key": "k", "prizes": [{"day": 1, "rewards": [{"product_type": 1, "quantity": 10}]}]}},
  "dont_box_after_close_shop": true, "leagueMinForSuperLeague": 13,
  "modules": [{"type": "pets", "enabled": true, "parameters": {"type": 3, "tickDuration": 60}},
              {"type": "vote", "enabled": false}]
})";

// Returns the record even when the read fails, because the fatal ASSERT macros of GoogleTest can't
// be used in a function that returns a value. The failure is still recorded with the reader's
// error text, and the caller goes on with whatever was filled in.
OptionsGetResponse ReadSample(const std::string& json) {
  OptionsGetResponse options;
  std::string error;
  EXPECT_TRUE(Records::ReadJson(json, options, error)) << error;
  return options;
}

TEST(OptionsRecords, JsonAndMessagePackGiveTheSameSnapshot) {
  const OptionsGetResponse fromJson = ReadSample(kSample);
  // ordered_json keeps the keys in the order of the sample text, where the plain json type would
  // sort them, so the packed answer has the same layout as the JSON one.
  const std::vector<uint8_t> packed = nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(kSample));
  OptionsGetResponse fromMsgPack;
  std::string error;
  // Fatal on purpose in effect: the comparison below means nothing if this read has failed.
  ASSERT_TRUE(Records::ReadMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size(), fromMsgPack, error))
      << error;
  EXPECT_EQ(Records::ToJson(fromJson), Records::ToJson(fromMsgPack));
  // Two records left at their defaults would also be equal, so this line shows that the sample
  // really filled something.
  EXPECT_NE(Records::ToJson(fromJson), Records::ToJson(OptionsGetResponse{}));

  // The template shipped with the app is this record's own JSON form, so writing and reading
  // again keeps every member.
  EXPECT_EQ(Records::ToJson(ReadSample(Records::WriteJson(fromJson))), Records::ToJson(fromJson));

  // A damaged MessagePack answer fails instead of giving half a snapshot; the JSON form of the
  // same answer is the fallback.
  OptionsGetResponse broken;
  // A MessagePack map states its entry count up front, so half of the bytes leave the outer map
  // short of the entries it promised. Only the false result is checked, and the contents of the
  // record after a failed read are not relied on.
  EXPECT_FALSE(Records::ReadMsgPack(reinterpret_cast<const char*>(packed.data()), packed.size() / 2, broken, error));
}

// Runs a table of predicates over one parsed sample. Adding a member to the record calls for its
// key in the sample and a row here that compares against a value other than the default, since a
// default would pass even when the key is ignored.
TEST(OptionsRecords, MembersReadUnderTheirWireKeys) {
  const OptionsGetResponse o = ReadSample(kSample);
  // The name is what a failing row prints, as a predicate alone would only report false.
  struct Case {
    const char* name;
    std::function<bool(const OptionsGetResponse&)> holds;
  };
  const std::vector<Case> cases = {
      {"leagueConfig fills leaguesConfig", [](auto& r) { return r.leaguesConfig.size() == 1; }},
      {"2x and 3x image keys", [](auto& r) { return r.bottleUrlPaths->x2 == "b2" && r.bottleUrlPaths->x3 == "b3"; }},
      {"snake-case switches",
       [](auto& r) { return r.changeRoomCountdown == 5 && r.isAvailableForeignRoom && r.banPhotoUrl == "ban.png"; }},
      {"wheel sectors keyed by number",
       [](auto& r) { return r.wheelConfig.size() == 2 && r.wheelConfig.at(2).showInRoomChat && r.wheelConfig.at(1).count == 50; }},
      {"store packs with their sale bonus",
       [](auto& r) {
         // The path follows the wire keys products, coins, packs and sale_bonus. Numbers become
         // enumerators here: productId 16 reads as LeaguePoints and restriction type 2 as
         // Messages. The count of 7.5 in the vip pack lands in vipTime with its fraction, and it
         // has an exact binary form, so == is fine.
         const auto& pack = r.products->coinsPacks->packs->at(0);
         return pack.sku == "coins_100" && pack.saleBonus->products.at(0).productId == Vorl::ProductType::LeaguePoints &&
                r.products->vipPacks.at(0).vipTime == 7.5 &&
                r.products->restrictionProduct->packs.at(0).type == Vorl::Config::RestrictionSkuType::Messages;
       }},
      {"clan under clan",
       [](auto& r) { return r.clans->createCost == 500 && r.clans->iconsTemplate == "emblem-{id}"; }},
      {"commission regions by id", [](auto& r) { return r.commissions->regions.at(0).countryId == "DE"; }},
      {"gift defaults where the key is missing",
       [](auto& r) {
         // The second gift in the sample is just {"giftId": 43}, so each value checked on it is a
         // default, and a missing cost reads as 1 and not 0. The first gift has the group "hats",
         // which makes isHat() true, while the default group "common" does not.
         const auto& g = r.giftsList.at(1);
         return g.cost == 1 && g.points == 1 && g.selfPoints == 1 && g.clanPoints == 1 && g.groupId == 1 &&
                g.group == "common" && r.giftsList.at(0).isHat() && !g.isHat();
       }},
      {"gift groups by sex",
       [](auto& r) { return r.giftConfigByGroupAndSex.at(0).gender == Vorl::Gender::Male; }},
      {"collection defaults",
       [](auto& r) {
         // The sample gives this collection no enable flag or top level, and its gift has a count
         // but no cost or points, so true, 15, 10 and 10 are defaults. The outer list has two
         // entries and the second is an empty list, which must stay as an entry and not be
         // dropped.
         const auto& c = r.giftCollections.at(0).at(0).collections.at(0);
         return c.enable && c.maxLevel == 15 && c.gifts.at(0).cost == 10 && c.gifts.at(0).points == 10 &&
                c.requiredCollectionsIds == std::vector<int32_t>{8} && r.giftCollections.at(1).empty();
       }},
      {"newbieGifts fills newbieGiftsData", [](auto& r) { return r.newbieGiftsData.at(1).at(0).at(0) == 3u; }},
      {"inventory kinds by name", [](auto& r) { return r.inventory.at(0).type == Vorl::Artifact::Type::Hats; }},
      {"contest_config fills contest", [](auto& r) { return r.contest->contests.at(0).id == "c1"; }},
      {"sales blocks",
       [](auto& r) {
         // Several keys differ from their members: body_text fills description, and the 15 percent
         // under league_points_bonus ends up in speakersRoomPercentSale. The sample has no block
         // for stickers or coinsXNSale, so both must stay absent.
         return r.sales->coinsSale->_finishTime == 1700000500 && r.sales->magicVorl->description == "Hurry" &&
                r.sales->speakersRoomPercentSale->percent == 15u && !r.sales->stickers && !r.sales->coinsXNSale;
       }},
      {"magic box keys",
       [](auto& r) {
         // The key called value holds the discount, so 40 becomes discountPercent, and image
         // becomes widgetImageTemplate.
         const auto& box = r.magicBoxPacks.at(0);
         return box.discountPercent == 40 && box.endDate == 1700001000u && box.widgetImageTemplate == "box" &&
                box.leaguePass->level == 16u && box.set.at(0).finishTime == 1700002000;
       }},
      {"stickerBooster fills stickersBoosters",
       [](auto& r) { return r.stickersBoosters && r.stickersBoosters->coins == 50 && r.stickersBoosters->_timeout == 1700003000; }},
      {"special offers by name",
       [](auto& r) {
         // The offer type arrives as text, "roomMaster", and is matched by enumerator name, while
         // product_id arrives as the number 16.
         return r.niceOffersConfig->niceOffersActive.at(0).type == Vorl::Config::NiceOfferType::roomMaster &&
                r.niceOffersConfig->niceOffers.at(0).niceOfferItems.at(0).products.at(0).productId ==
                    Vorl::ProductType::LeaguePoints;
       }},
      {"server_time fills serverTime", [](auto& r) { return r.serverTime == 1700000000u; }},
      {"sit_down_to_friends fills joinFriendOptions",
       [](auto& r) { return r.joinFriendOptions->enabled && r.joinFriendOptions->inQueue; }},
      {"free novice keys",
       [](auto& r) {
         // Each level is renamed on the way down: offer_data, prizes and rewards fill
         // freeNoviceBonusOffersData, freeNoviceBonuses and itemsData, ending at the quantity of
         // 10.
         return r.freeNoviceBonusEnabled &&
                r.freeNoviceBonusConfig->freeNoviceBonusOffersData->freeNoviceBonuses.at(0).itemsData.at(0).quantity == 10;
       }},
      {"dont_box_after_close_shop fills dontShowMagicBoxDialog", [](auto& r) { return r.dontShowMagicBoxDialog; }},
      {"modules keep their parameters whole",
       [](auto& r) {
         // The parameters stay as JSON text in compact form: the spaces of the sample are gone,
         // but type still stands before tickDuration, so the keys are not sorted. A module without
         // parameters gives an empty value, not the text null.
         return r.modules.size() == 2 && r.modules[0].parameters.text == R"({"type":3,"tickDuration":60})" &&
                r.modules[1].parameters.empty() && !r.modules[1].enabled;
       }},
      {"league state", [](auto& r) { return r.leagueData->leagueId == 4u && r.leagueData->isLeagueActive(); }},
  };
  // EXPECT lets the loop go on after a row that returns false, so one run lists several broken
  // keys.
  for (const auto& c : cases) EXPECT_TRUE(c.holds(o)) << c.name;

  // A key under the member's name instead of its wire key is not the member's.
  const OptionsGetResponse renamed = ReadSample(
      R"({"leaguesConfig":[{"leagueId":1}],"serverTime":5,"joinFriendOptions":{"enabled":true},"stickersBoosters":{}})");
  // In the input this list has one entry under the member's name, so an empty result means the key
  // was ignored.
  EXPECT_TRUE(renamed.leaguesConfig.empty());
  EXPECT_EQ(renamed.serverTime, 0u);
  EXPECT_FALSE(renamed.joinFriendOptions);
  // The input holds an empty object here, which would still make the record present if the key
  // were accepted.
  EXPECT_FALSE(renamed.stickersBoosters);
}

// Absence must leave a member at its default. The test undoes the one member that was sent and
// then compares the whole record with a fresh one, which covers the others without naming them.
TEST(OptionsRecords, AnAnswerWithOnlyTheServerTimeLeavesEverythingElseEmpty) {
  OptionsGetResponse o = ReadSample(R"({"server_time":1700000000})");
  EXPECT_EQ(o.serverTime, 1700000000u);
  // Without this reset the comparison would differ by the server time alone.
  o.serverTime = 0;
  EXPECT_EQ(Records::ToJson(o), Records::ToJson(OptionsGetResponse{}));

  // Default members are written too, so the key count of an empty record equals the number of its
  // fields, 85.
  const Records::Json empty = Records::ToJson(OptionsGetResponse{});
  size_t records = 0;
  for (const auto& [key, value] : empty.items()) {
    // The forms of empty are tested one by one because the library's empty() is true for null and
    // for arrays or objects without elements, but false for a string, even "", and for numbers and
    // booleans.
    EXPECT_TRUE(value.is_null() || value == 0 || value == false || value == "" || value.empty()) << key;
    if (value.is_null()) ++records;
  }
  EXPECT_EQ(empty.size(), 85u);
  EXPECT_GT(records, 20u);  // nested records start absent, not as empty records
}

// Guards the table that ties members to cache groups. A member added to or moved between groups
// has to change the counts here, and the table must keep the field order of the record.
TEST(OptionsRecords, CacheGroupsMarkSeventyMembers) {
  // Checked while compiling, so a change to either constant stops the build before any test runs.
  static_assert(OptionsGetResponse::kMsgPack);
  static_assert(OptionsGetResponse::kSupportsSmartTag == 4);
  const auto& members = OptionsGetResponse::SmartTagMembers();
  ASSERT_EQ(members.size(), 70u);
  // Counts start at zero because operator[] creates a missing entry with 0.
  std::map<int, int> perGroup;
  std::set<std::string> names, keys;
  for (const auto& m : members) {
    ++perGroup[m.group];
    // insert() reports false in second for a name already seen, so a member or key listed twice
    // fails here.
    EXPECT_TRUE(names.insert(m.member).second) << m.member;
    EXPECT_TRUE(keys.insert(m.key).second) << m.key;
  }
  // The four groups add up to the total: 40 + 14 + 5 + 11 = 70. With 85 fields in the record, 15
  // are left without a group.
  EXPECT_EQ(perGroup, (std::map<int, int>{{0, 40}, {1, 14}, {2, 5}, {3, 11}}));

  // Every tagged key is a key of the record, in the record's order; the 15 others have no group.
  std::vector<std::string> declared;
  Records::ForEachFieldDescriptor<OptionsGetResponse>([&](auto& field) { declared.emplace_back(field.key); });
  ASSERT_EQ(declared.size(), 85u);
  // Walks both lists with one index that only moves forward. For fields a, b, c and tags a, c it
  // stops at 0 and then at 2. For tags c, a it stops at 2 and then runs off the end, because a
  // lies behind it. A repeated key would match again in place, which is why uniqueness is checked
  // separately above.
  size_t next = 0;
  for (const auto& m : members) {
    while (next < declared.size() && declared[next] != m.key) ++next;
    // Fatal because an index at the end would make each later tag fail as well and hide the first
    // culprit.
    ASSERT_LT(next, declared.size()) << m.key << " is not a key of the record, or out of order";
  }
  for (const char* untagged : {"server_time", "modules", "leagueData", "sit_down_to_friends", "user", "popups"})
    EXPECT_EQ(keys.count(untagged), 0u) << untagged;
  // key is the wire spelling and member the C++ one, so the two sets hold different spellings of
  // the same field.
  EXPECT_EQ(keys.count("leagueConfig"), 1u);
  EXPECT_EQ(names.count("leaguesConfig"), 1u);

  // The pairs hold the wire key first and the group second. Position 20 is the 21st entry, so this
  // check fails if a member is inserted before leagueConfig without updating it.
  const auto& pairs = OptionsGetResponse::SmartTagGroups();
  ASSERT_EQ(pairs.size(), members.size());
  EXPECT_STREQ(pairs[20].first, "leagueConfig");
  EXPECT_EQ(pairs.back().second, 3);
}

// Adds nothing to EngineTest but a suite name. Only the cache test needs it, and the record tests
// run without a fixture.
class OptionsCacheTest : public vorltest::EngineTest {};

TEST_F(OptionsCacheTest, UnchangedGroupsComeFromStoredDataButUngroupedMembersNever) {
  // Both calls pass the same url, so the second one can find what the first one stored.
  const std::string url = "http://server/api/SmartOptions/get";
  Vorl::Network::BackendRequestsCache::Hooks hooks;
  // One fixed version serves both cache objects, so the app version can't be what makes stored
  // data differ between the two runs.
  hooks.appVersion = [] { return std::string("1.0"); };
  {
    // This object goes away at the end of the block. The second one starts fresh, so what it adds
    // to an answer has to come from stored data.
    Vorl::Network::BackendRequestsCache cache(hooks);
    OptionsGetResponse first = ReadSample(kSample);
    cache.CheckServerRequestCache(url, "g0|g1|g2|g3", true, first);
    // The write has to be complete before the next cache object reads, or the result would depend
    // on timing.
    cache.WaitForWrites();
  }
  Vorl::Network::BackendRequestsCache cache(hooks);
  // The server leaves out the groups whose tags did not change.
  OptionsGetResponse second = ReadSample(R"({"server_time":1800000000,"modules":[{"type":"vote","enabled":true}],
    "translator_lang":"de","popups":[]})");
  // Only the third tag differs from the first call, g2b against g2, so group 2 counts as changed
  // and groups 0, 1 and 3 as unchanged.
  cache.CheckServerRequestCache(url, "g0|g1|g2b|g3", true, second);
  cache.WaitForWrites();

  const OptionsGetResponse full = ReadSample(kSample);
  EXPECT_EQ(second.giftUrlTemplate, full.giftUrlTemplate);                 // group 0 from disk
  EXPECT_EQ(second.leaguesConfig.size(), 1u);
  EXPECT_EQ(second.giftsList.size(), 2u);                                  // group 1 from disk
  EXPECT_EQ(second.sales->coinsSale->percent, 30);                         // group 3 from disk
  EXPECT_EQ(second.translatorLang, "de");                                  // group 2 changed: the answer's
  // The first answer had this switch on. A changed group takes nothing from stored data, so a key
  // missing from the new answer falls back to false and not to the old true.
  EXPECT_FALSE(second.translatorEnabled);
  EXPECT_EQ(second.serverTime, 1800000000u);                               // never from stored data
  // The sample had two modules, so a size of 1 shows that the old list was neither restored nor
  // merged.
  ASSERT_EQ(second.modules.size(), 1u);
  EXPECT_TRUE(second.popups.empty());
  // League data was in the first answer and is missing from the second. It has no group, so it
  // stays absent although the cache saw it before.
  EXPECT_FALSE(second.leagueData);
}

}  // namespace
