/*
 * Checks the requests and answers around the player's own profile, mentor data and modules against
 * their exact wire text. Requests and answers go through the shared table runners, one row per
 * record, with the expected text written out in full. Two further tests look at results that a
 * plain key comparison can't show: the links that MeEditPhoto picks from a photo, and the product
 * amounts a Profile offers after its hook has run.
 */
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/RoomStateRecords.h"

#include "net/records/CatalogueTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network;
using namespace catalogue_test;

namespace {

using OwnProfileModulesRecords = CatalogueTest;

// Builds the settings used by both save rows. The gender and the push list are the parts that
// vary, since an unknown gender and a missing list each have a wire form of their own: sex=1 and
// pushSettings=null.
ProfileSettingsData Settings(Gender gender, bool withPush) {
  ProfileSettingsData s;
  s.firstName = "Ann Lee";
  s.gender = gender;
  // A time before 1970, which must reach the query with its sign as birthday=-86400.
  s.birthday = -86400;
  s.isAgeHidden = true;
  s.isCityHidden = false;
  // Without this the list is unset, which is sent as null and is not the same as an empty list.
  if (withPush) s.pushSettings = std::vector<PushSetting>{{"gifts", "push", true}};
  s.privacyReceiveMessages = PrivacyReceiveMsgType::contactsOnly;
  return s;
}

// Each expected text is the method, the path and then the fields, as a query for GET and as a JSON
// body for POST. Of the POST rows, those that send requestName or httpMethod show them, so a text
// without one means the field is hidden. Values appear unescaped, as in firstName=Ann Lee. The
// avatar options are given as hair, eyes but come out sorted, and as a JSON string inside the JSON
// body.
TEST_F(OwnProfileModulesRecords, RequestsTravelWithTheirPathMethodKeysAndHiddenProperties) {
  RunRequestTable({
      Request<AgeUpdateRequest>(
          "keeps the method but not the name",
          [] {
            // isAgeHidden is left alone here and still travels as false, so defaults are sent and
            // not skipped.
            AgeUpdateRequest r;
            r.birthday = 946684800;
            r.age = 26;
            return r;
          },
          R"(POST api/me/confirm_birthday {"bundle_id":"test.bundle","birthday":946684800,"age":26,"isAgeHidden":false,"httpMethod":1})"),
      Request<ChooseGameRequest>(
          "game kind", [] { ChooseGameRequest r; r.game = static_cast<int32_t>(RoomPlayTypeEnum::todRoom); return r; },
          "GET api/me/chooseGame?bundle_id=test.bundle&game=1"),
      Request<MeGetVipInfoRequest>("path without the api prefix", "GET me/getVipInfo?bundle_id=test.bundle"),
      Request<MeSaveRequest>(
          "settings travel as query values",
          [] { return MeSaveRequest(Settings(Gender::Female, true)); },
          R"(GET api/me/save?bundle_id=test.bundle&firstName=Ann Lee&birthday=-86400&sex=0&isAgeHidden=true&isCityHidden=false&pushSettings=[{"name":"gifts","type":"push","value":true}]&privacyReceiveMessages=2)"),
      Request<MeSaveRequest>(
          "an unknown gender sends 1 and a missing push list sends null",
          [] { return MeSaveRequest(Settings(Gender::Unknown, false)); },
          "GET api/me/save?bundle_id=test.bundle&firstName=Ann Lee&birthday=-86400&sex=1&isAgeHidden=true&isCityHidden=false&pushSettings=null&privacyReceiveMessages=2"),
      Request<ProfileGetRequest>("profile lookup", [] { ProfileGetRequest r; r.userId = 3; r.isSilent = true; return r; },
                                 "GET api/profile/get?bundle_id=test.bundle&userId=3&isSilent=true"),
      Request<ProfileUpdateRequest>(
          "copied from the personal data",
          [] { return ProfileUpdateRequest(PersonalData{"Bo", 123, 31, 1}); },
          "GET api/me/confirm_profile?bundle_id=test.bundle&name=Bo&birthday=123&sex=1&age=31"),
      Request<SetGeneratedPhotoRequest>(
          "avatar options as JSON text, both hidden",
          [] { return SetGeneratedPhotoRequest({{"hair", "short"}, {"eyes", "blue"}}); },
          R"(POST api/me/setGeneratedPhoto {"bundle_id":"test.bundle","avatar_options":"{\"eyes\":\"blue\",\"hair\":\"short\"}"})"),
      Request<MentorGetStatsRequest>(
          "ward ids", [] { MentorGetStatsRequest r; r.userIds = {1, 18446744073709551615ull}; return r; },
          R"(POST api/mentor/getStatistics {"bundle_id":"test.bundle","userIds":[1,18446744073709551615]})"),
      Request<ModulesUpdateRequest>(
          "module keys by POST", [] { ModulesUpdateRequest r; r.types = {"vorl_pass", "pets"}; return r; },
          R"(POST api/modules {"bundle_id":"test.bundle","types":["vorl_pass","pets"],"requestName":"api/modules","httpMethod":1})"),
      Request<ModuleUpdateRequest>("one module key by GET on the same path",
                                   [] { ModuleUpdateRequest r; r.types = "daily_quests"; return r; },
                                   "GET api/modules?bundle_id=test.bundle&types=daily_quests"),
      Request<OptionsGetRequest>(
          "options request starts with an empty switch",
          R"(POST api/SmartOptions/get {"bundle_id":"test.bundle","msgpack":"","requestName":"api/SmartOptions/get","httpMethod":1})"),
      Request<CollectMiniGamesPeriodicalRewardRequest>(
          "64-bit reward id", [] { CollectMiniGamesPeriodicalRewardRequest r; r.rewardId = -2; return r; },
          R"(POST api/games_home/periodicalReward {"bundle_id":"test.bundle","rewardId":-2,"requestName":"api/games_home/periodicalReward","httpMethod":1})"),
  });
}

// A row has a single JSON text, which serves as both the input and the expected output.
// Base::Error goes with the answer that has success and error, Base::Success with the one that has
// success alone. The others use Base::None, even where a record has an error key of its own, as
// MeSaveResponse does.
TEST_F(OwnProfileModulesRecords, ResponsesReadTheirKeysAndWriteThemBack) {
  RunResponseTable({
      Response<AgeUpdateResponse>("error base", Base::Error, R"({"success":true,"error":""})"),
      Response<MeGetVipInfoResponse>("vip keys", Base::None, R"({"vip":true,"vip_remaining_time":3600})"),
      Response<MeSaveResponse>("save result", Base::None, R"({"result":false,"error":"moderation_name_error"})"),
      Response<PhotoUpdateResponse>("photo upload", Base::None, R"({"error":"","url":"https://u","postData":"p"})"),
      Response<SexUpdateResponse>("full-options flag under its wire key", Base::None, R"({"isDatingSim":true})"),
      Response<MentorGetStatsResponse>(
          "ward tags", Base::Success,
          R"({"success":true,"activeWardsCount":1,"totalWardsCount":2,"countOfCoinsReceived":3,"wardList":[{"isNew":true,"profile":null,"description":"d","wardTags":[{"type":30,"text":"t"}],"completedConditions":2,"leagueLevel":14,"rewardAmount":50}]})"),
      Response<MessageStickersGetRewardResponse>("sticker reward", Base::None, R"({"result":true})"),
      Response<ModulesUpdateResponse>(
          "modules", Base::None, R"({"modules":[{"type":"pets","enabled":true,"parameters":{"a":[1,2]}}]})"),
  });
}

// The expected links follow one rule: take the first link in list order that is larger than the
// wanted size, or the last link if none is larger.
TEST_F(OwnProfileModulesRecords, PhotoLinksComeFromTheProvidersSizeLookup) {
  struct Case {
    const char* name;
    std::vector<PhotodData> links;
    std::string small, medium, p300, p1000;
  };
  // Traced for the second row: for 300 the links 100 and 200 are too small, so 604 wins, and for
  // 1000 nothing is larger, so the last link, again 604, is used. In the third row 807 comes first
  // and wins for 300, but for 1000 the fallback is the last link, the 75 one, although it is the
  // smaller.
  const std::vector<Case> cases = {
      {"no links", {}, "", "", "", ""},
      {"a link of exactly the size is passed over",
       {{100, "a100"}, {200, "a200"}, {604, "a604"}},
       "a200", "a604", "a604", "a604"},
      {"service order, not sorted", {{807, "big"}, {75, "tiny"}}, "big", "big", "big", "tiny"},
  };
  for (const auto& c : cases) {
    // Puts the row name into each failure message, as the checks below don't print it.
    SCOPED_TRACE(c.name);
    Photo photo{"p", c.links};
    MeEditPhoto edit(photo);
    EXPECT_EQ(edit.smallUrl, c.small);
    EXPECT_EQ(edit.mediumUrl, c.medium);
    EXPECT_EQ(edit.photo300, c.p300);
    EXPECT_EQ(edit.photo1000, c.p1000);
    // The original link has no lookup of its own here and equals the largest size in each row,
    // also when there are no links and both are empty.
    EXPECT_EQ(edit.originalUrl, edit.photo1000);
  }
}

TEST_F(OwnProfileModulesRecords, ProfileAnswerIsTheFullProfileWithItsHook) {
  auto profile = ReadAnswer<Profile>(R"({"userId":5,"products":{"16":40},"league_level":3})");
  // The hook is called by hand, before the amount is asked for. Product keys are numbers written
  // as text, so "16" is looked up as LeaguePoints and gives 40.
  profile.OnDeserialized();
  EXPECT_EQ(profile.GetProductsAmount(ProductType::LeaguePoints), 40u);
  EXPECT_EQ(profile.leagueLevel, 3u);

  auto module = ReadAnswer<GetModuleByTypeResponse>(R"({"module":{"type":"dating_routes","enabled":false}})");
  // Fatal, because the next line goes through the pointer-like member.
  ASSERT_TRUE(module.module);
  EXPECT_EQ(module.module->type, "dating_routes");
}

}  // namespace
