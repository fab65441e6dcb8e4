/*
 * Pins how the relations, report, reward-track and retro-store requests look on the wire and how
 * their answers are read. Both tests are tables. Requests are turned into snapshots by Send and
 * compared by CheckRequests, a POST through its JSON body and a GET through its text fields, which
 * is why a number appears as 9 in one row and as "20" in another. Answers are first parsed by
 * Read, then probed by lambdas that capture the records by reference and run only inside
 * CheckResponses, so the records must outlive the table.
 */
#include <gtest/gtest.h>

#include "RecordTableSupport.h"
#include "net/records/RelationsRequestsRecords.h"
#include "net/records/ReportsStoreTrackRecords.h"

using namespace Vorl::Network;
using namespace recordtest;

namespace {

TEST(RelationsReportsRecords, RequestsTravelWithTheirPathsMethodsAndKeys) {
  GetAdvancedRelationsRequest relations;
  relations.offset = 20;
  // The enumerator travels as its number, so the row for this request expects the text "1" under
  // order, not a name.
  relations.order = Vorl::SortType::Level;
  SetRelationSettingRequest setting;
  setting.userId = 9;
  setting.type = RelationSettingType::PrivateBackground;
  setting.settingId = 3;
  RelationsViewedRequest viewed;
  viewed.userIds = {1, 2};
  RelationshipStartAdmireRequest admire;
  admire.userId = 4;
  admire.price = 50;
  ReportSendRequest report;
  // The members are spelled in camel case but travel in snake case. The row lists deviceInfo and
  // osInfo as absent, so a field written under its member name fails even when the right key is
  // there too.
  report.deviceInfo = "Pixel";
  report.deviceId = "d";
  report.osInfo = "Android 14";
  report.appVersion = "2.1";
  report.email = "a@b.c";
  RewardTrackReceiveReward receive;
  receive.eventType = 3;
  receive.levelId = 7;
  RobberStealRequest robber;
  robber.receiverId = 77;
  FakePositiveAnswerRequest fake;
  fake.otherUserId = 78;
  RetroStoreGetLootBoxContentRequest content;
  content.id = "box-1";

  // Send runs while this list is built, so each row holds the request as it stood here; the log
  // file added to the report later does not reach its row. An empty expected object still leaves
  // path and method checked. A POST row makes no claim about requestName and httpMethod unless it
  // lists them, as the invite row shows.
  const std::vector<recordtest::RequestCase> cases = {
      {"relations page: order as its number in the query", Send(relations), "api/datingGoals/getWithStage", HTTPMethod::Get,
       {{"offset", "20"}, {"order", "1"}}, {}},
      {"relation settings", Send(RelationsSettingsRequest{}), "api/datingGoals/getSettings", HTTPMethod::Get,
       {{"userId", "0"}}, {}},
      {"setting type as its number in a body", Send(setting), "api/datingGoals/setSetting", HTTPMethod::Post,
       {{"userId", 9}, {"type", 40}, {"settingId", 3}}, {"requestName", "httpMethod"}},
      {"viewed list", Send(viewed), "api/datingGoals/viewed", HTTPMethod::Post, {{"userIds", {1, 2}}}, {}},
      {"invite", Send(SendInviteRequest{}), "api/datingGoals/inviteMessageSent", HTTPMethod::Post, {{"relUserId", 0}},
       {}},
      {"admirers list", Send(RelationshipGetAdmirersRequest{}), "api/relationship/getAdmirers", HTTPMethod::Get, {}, {}},
      {"weddings top", Send(RelationshipGetWeddingsTopRequest{}), "api/relationship/getLoveHouseTop", HTTPMethod::Post,
       {}, {"requestName"}},
      {"start admiring", Send(admire), "api/relationship/startAdmire", HTTPMethod::Post, {{"userId", 4}, {"price", 50}},
       {}},
      {"report hides only the method", Send(report), "api/feedback/report", HTTPMethod::Post,
       {{"device_info", "Pixel"}, {"device_id", "d"}, {"os_info", "Android 14"}, {"app_version", "2.1"},
        {"email", "a@b.c"}, {"requestName", "api/feedback/report"}},
       {"httpMethod", "deviceInfo", "osInfo"}},
      {"loot box content", Send(content), "api/retroStore/lootBoxContent", HTTPMethod::Get, {{"id", "box-1"}}, {}},
      {"reward-track level", Send(receive), "api/rewardTrack/receiveReward", HTTPMethod::Get,
       {{"eventType", "3"}, {"levelId", "7"}}, {}},
      {"robber", Send(robber), "api/products/use_robber", HTTPMethod::Get, {{"receiverId", "77"}}, {}},
      {"missing answer shown as yes", Send(fake), "api/room/fake_positive_answer", HTTPMethod::Get,
       {{"otherUserId", "78"}}, {}},
  };
  // A missing expected key is a fatal failure inside CheckRequests: it leaves that helper, so the
  // later rows go unchecked, but this test body carries on with the form checks.
  CheckRequests(cases);

  // With a log file the report goes as a multipart form: the file is the part "logFile".
  report.logFile = Vorl::Network::FileVorl("logs.zip", {1, 2, 3});
  const auto form = Vorl::Records::ToFormFields(report);
  EXPECT_TRUE(std::none_of(form.begin(), form.end(), [](auto& f) { return f.first == "logFile"; }));
  // Starting from 0 makes a key that is never visited fail the bit test below, since 0 has no bit
  // set. The key is wrapped in std::string because comparing two const char pointers would compare
  // addresses.
  unsigned flags = 0;
  Vorl::Records::VisitFields(report, [&](const char* key, const auto&, unsigned f) {
    if (std::string(key) == "logFile") flags = f;
  });
  EXPECT_TRUE(flags & Vorl::Records::kBinaryData);
}

TEST(RelationsReportsRecords, AnswersReadTheirKeys) {
  const auto relations = Read<GetAdvancedRelationsResponse>(R"({"success":true,"totalAmount":2,
      "courtshipsProgress":[{"profile":{"userId":5},"isMarried":true,"ringId":3,
        "actionTagsData":{"lastActionTagTs":1700000000,"tags":[{"text":"wrote","type":20}]},
        "rewardInfo":[{"level":1,"min":0,"max":10,"rewardData":{"reward":{"id":1,"count":5},"isTaken":true,
          "rewardDescription":{"title":"t"},"rewardSubId":2}}]}],
      "rewardsReceived":[{"reward":{"id":16,"count":3},"rewardSubId":1}]})");
  const auto settings = Read<RelationsSettingsResponse>(R"({"settings":[{"settingType":30,"title":"Chance",
      "values":[{"isAvailable":true,"id":1,"unlockLevel":4}],"currentSettingId":1}]})");
  const auto admirers = Read<RelationshipGetAdmirersResponse>(R"({"admirers":[{"profile":{"userId":6},"place":1,"points":40}]})");
  const auto house = Read<RelationshipGetLoveHouseResponse>(R"({"success":true,"loveHouse":{"partners":[{"userId":1},
      {"userId":2}],"publicRing":4,"lovePoints":120,"equippedRings":[4,5],"coupleTime":-1,"currentLevel":3}})");
  // Only weekly is sent. The row expects total and monthly to stay empty, so an absent table can
  // be told from one that arrived with no places.
  const auto tops = Read<RelationshipGetWeddingsTopResponse>(R"({"success":true,"weekly":{"myPlace":3,"top":[
      {"place":1,"house":{"lovePoints":900}}]}})");
  const auto admire = Read<RelationshipStartAdmireResponse>(R"({"success":false,"isWeddingAdvice":true,
      "flirtation":{"canAdmire":true,"price":50,"admirer":{"userId":9}}})");
  const auto wedding = Read<RelationshipWeddingResponse>(R"({"success":true,"state":2,"partnerProfile":{"userId":3},
      "proposalCandidates":[{"userId":4},{"userId":5}],"isAdmireExpectedPartner":true})");
  const auto bought = Read<RetroStoreBuyLootBoxResponse>(R"({"success":true,"prizes":{"goods":[{"id":"f","type":"frames"}]}})");
  const auto content = Read<RetroStoreGetLootBoxContentResponse>(R"({"goods":[{"received":true,"item":{"id":"h","type":"hats","level":2}}]})");
  const auto track = Read<RewardTrackGetResponse>(R"({"success":true,"currentPoints":30,"currentLevel":2,
      "levelsConfig":[{"level":1,"points":10,"status":2,"prizes":{"products":[{"id":1,"count":5}]}}],
      "context":{"collectionId":7,"totalReward":{"id":1,"count":50}}})");
  // Together with the object above, an array context shows that the field is held as JSON text and
  // not bound to one shape. Neither context contains spaces, so the comparison does not tell
  // whether spacing survives.
  const auto arrayContext = Read<RewardTrackGetResponse>(R"({"context":[1,"two",null]})");
  // The three answers separate three states of the flag: true, absent (the key read is succes, so
  // success fills nothing) and false. Only the last counts as refused, which a plain bool
  // defaulting to false could not express.
  const auto robber = Read<RobberStealResponse>(R"({"succes":true})");
  const auto robberMisspelt = Read<RobberStealResponse>(R"({"success":true})");
  const auto robberRefused = Read<RobberStealResponse>(R"({"succes":false})");

  const std::vector<recordtest::ResponseCase> cases = {
      {"relation progress with tags and stages",
       [&] {
         // at(0) turns an empty list into an exception, which fails the test with a message, where
         // [0] would be undefined; [0] is used only after at(0) has passed in the same expression.
         // Tag type 20 must read as SendMessage and product id 16 as LeaguePoints.
         const auto& p = relations.courtshipsProgress.at(0);
         return relations.totalAmount == 2 && p.profile->userId == 5u && p.isMarried && p.ringId == 3 &&
                p.actionTagsData->tags.at(0).type == Vorl::ActionTagType::SendMessage &&
                p.rewardInfo.at(0).rewardData.reward.count == 5u && p.rewardInfo[0].rewardData.isTaken &&
                relations.rewardsReceived.at(0).reward->id == Vorl::ProductType::LeaguePoints;
       }},
      {"relation settings",
       [&] {
         const auto& s = settings.settings.at(0);
         return s.settingType == RelationSettingType::IncreaseChance && s.values.at(0).unlockLevel == 4;
       }},
      {"admirers", [&] { return admirers.admirers.at(0).profile->userId == 6u && admirers.admirers[0].points == 40; }},
      {"love house with its base members",
       [&] {
         return house.loveHouse->partners.size() == 2 && house.loveHouse->publicRing == 4 &&
                house.loveHouse->equippedRings == std::vector<int32_t>{4, 5} && house.loveHouse->coupleTime == -1;
       }},
      {"weddings tops", [&] { return !tops.total && tops.weekly->top.at(0).house->lovePoints == 900 && !tops.monthly; }},
      {"start admiring keeps its own success flag",
       [&] { return !admire.success && admire.isWeddingAdvice && admire.flirtation->admirer->userId == 9u && !admire.loveHouse; }},
      {"wedding", [&] { return wedding.partnerProfile->userId == 3u && wedding.proposalCandidates.size() == 2; }},
      {"loot box prizes", [&] { return bought.prizes->goods.at(0).type == Vorl::Artifact::Type::Frames; }},
      {"loot box content", [&] { return content.goods.at(0).received && content.goods[0].item->level == 2u; }},
      {"reward track levels",
       [&] {
         return track.levelsConfig.at(0).status == Vorl::Config::RewardTrackRewardStatus::received &&
                track.levelsConfig[0].prizes->products.at(0).count == 5u;
       }},
      {"context kept as sent, whatever its shape",
       [&] {
         return track.context.text == R"({"collectionId":7,"totalReward":{"id":1,"count":50}})" &&
                arrayContext.context.text == R"([1,"two",null])";
       }},
      {"robber flag from succes only", [&] { return robber.succes == true && !robberMisspelt.succes; }},
      {"robber refused by its own spelling",
       [&] { return robberRefused.refused() && !robber.refused() && !robberMisspelt.refused(); }},
  };
  // Each row yields a single bool, so a failure names the row and not the clause that was false; a
  // false row does not stop the ones after it.
  CheckResponses(cases);
}

}  // namespace
