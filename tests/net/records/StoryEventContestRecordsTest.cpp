/*
 * Drives tables that compare requests and answers with complete literal texts. Requests are
 * rendered as method, path and JSON body, or as a query string for GET; answers are parsed and
 * written back, and must reproduce the text they came from. Two further tests go beyond the
 * tables: one follows large author ids through the chat removal request, the other reads guest
 * lists and a prize box into typed members.
 */
#include "net/records/StoryEventContestRecords.h"

#include <limits>

#include "net/records/CatalogueTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network;
using namespace catalogue_test;

namespace {

using StoryEventContestRecords = CatalogueTest;

TEST_F(StoryEventContestRecords, RequestsTravelWithTheirPathMethodKeysAndHiddenProperties) {
  // Rows without a maker send a default-constructed request. The expected text is the whole
  // message, so it also shows which keys are left out: requestName is missing from the mentor
  // confirmation and the guest addition, and httpMethod appears only in the fruit roulette bet.
  // The bet value 5000000000 is above 4294967295, so it would not survive a 32-bit member.
  RunRequestTable({
      Request<ChooseStgPathRequest>(
          "story path",
          [] {
            ChooseStgPathRequest r;
            r.stepId = "a";
            r.chosenStepId = "b";
            r.sceneId = "c";
            return r;
          },
          R"(POST api/saveTheGirl/choosePath {"bundle_id":"test.bundle","stepId":"a","chosenStepId":"b","sceneId":"c","requestName":"api/saveTheGirl/choosePath"})"),
      Request<RemoveRoomChatMessageRequest>(
          "chat line removal with a 32-bit author", [] { return *RemoveRoomChatMessageRequest::Create("bad words", 2147483647); },
          R"(POST api/entertainer/removeChatMessage {"bundle_id":"test.bundle","text":"bad words","userId":2147483647,"requestName":"api/entertainer/removeChatMessage"})"),
      Request<EventContestGeoTopRequest>("get without members", "GET api/eventContest/getGeoTop?bundle_id=test.bundle"),
      Request<EventContestHelixTopRequest>(
          "points sent as 0",
          R"(POST api/eventContest/getHelixTop {"bundle_id":"test.bundle","points":0,"requestName":"api/eventContest/getHelixTop"})"),
      Request<EventContestOpenBoxRequest>(
          "box kind as a number", [] { EventContestOpenBoxRequest r; r.type = EventBoxType::Second; return r; },
          R"(POST api/eventContest/openChest {"bundle_id":"test.bundle","type":2,"requestName":"api/eventContest/openChest"})"),
      Request<RewardsGetRequest>(
          "rewards kind", [] { RewardsGetRequest r; r.rewardType = RewardsType::ratings; return r; },
          R"(POST api/rewards/get {"bundle_id":"test.bundle","rewardType":2,"requestName":"api/rewards/get"})"),
      Request<RewardsProgressGetRewardRequest>(
          "capital G kept in the path", [] { RewardsProgressGetRewardRequest r; r.id = 4; return r; },
          R"(POST api/eventContest/GetReward {"bundle_id":"test.bundle","id":4,"requestName":"api/eventContest/GetReward"})"),
      Request<FeedbackSendRequest>(
          "feedback without a log file goes as JSON",
          [] {
            // logFile is left unset, and the expected body then holds it as an object with empty
            // fileName and data instead of omitting it. Three members change spelling on the way
            // out: deviceInfo, osInfo and appVersion become device_info, os_info and app_version.
            FeedbackSendRequest r;
            r.subjectId = 3;
            r.name = "n";
            r.email = "e";
            r.comment = "c";
            r.deviceInfo = "d";
            r.osInfo = "o";
            r.appVersion = "v";
            return r;
          },
          R"(POST api/support/createTicket {"bundle_id":"test.bundle","subjectId":3,"name":"n","email":"e","comment":"c","device_info":"d","os_info":"o","app_version":"v","logFile":{"fileName":"","data":""},"requestName":"api/support/createTicket"})"),
      Request<FreeMentorsConfirmationRequest>(
          "a refusal sends an empty list, both hidden",
          R"(POST api/mentor/confirmation {"bundle_id":"test.bundle","confirm":false,"languageSelect":[]})"),
      Request<FruitRouletteSetBetRequest>(
          "bet", [] { FruitRouletteSetBetRequest r; r.slotId = 2; r.betValue = 5000000000ull; return r; },
          R"(POST api/fruitRoulette/bet {"bundle_id":"test.bundle","slotId":2,"betValue":5000000000,"requestName":"api/fruitRoulette/bet","httpMethod":1})"),
      Request<GuestAddRequest>("guest key", [] { GuestAddRequest r; r.id = 12; return r; },
                               R"(POST api/guest/add {"bundle_id":"test.bundle","user_id":12})"),
      Request<GuestsPeekRequest>("peek query", [] { GuestsPeekRequest r; r.userId = 13; return r; },
                                 "GET api/guest/peek?bundle_id=test.bundle&userId=13"),
  });
}

// Each text serves as input and as expected output, so a key that is read under one name and
// written under another fails its row. The Base argument states whether the type has the shared
// success base. A success key alone does not decide that: the path answer has one with Base::None,
// the skipped quest with Base::Success.
TEST_F(StoryEventContestRecords, ResponsesReadTheirKeysAndWriteThemBack) {
  RunResponseTable({
      Response<ChooseStgPathResponse>("path answer", Base::None, R"({"isWaitingOffer":true,"success":true})"),
      Response<PlayStgSceneResponse>(
          "energy with a failed start", Base::None,
          R"({"energy":{"currentEnergy":2,"nextTickTimestamp":100,"maxEnergyTimestamp":200},"success":false})"),
      Response<StgSkipQuestResponse>("success base", Base::Success, R"({"success":true})"),
      Response<RemoveRoomChatMessageResponse>("removal", Base::None, R"({"success":true})"),
      Response<EventContestHelixStartResponse>(
          "helix start", Base::Success, R"({"success":true,"errorCode":0,"maxPointPerTry":500,"key":"k","iv":"i"})"),
      Response<EventContestHelixFinishResponse>("finish place", Base::None, R"({"currentPlace":3})"),
      Response<EventContestHelixNextTryResponse>("next try", Base::Success, R"({"success":true,"nextTryFree":1})"),
      Response<EventContestGeoTopResponse>(
          "country groups", Base::None,
          R"({"geoGroups":[{"place":1,"points":900,"groupId":4,"countryCode":"DE","title":"Germany"}]})"),
      Response<FreeMentorsGetStatsResponse>(
          "mentor stats", Base::None,
          R"({"totalWardsCount":1,"newWardsCount":2,"activeWardsCount":3,"noConditionsPassed":4,"oneConditionPassed":5,"twoConditionsPassed":6,"threeConditionsPassed":7,"rewardCoinsAmount":8})"),
      Response<ComplainSendResponse>("complaint", Base::None, R"({"result":true})"),
      Response<GuestPrivacyResponse>("privacy", Base::Success, R"({"success":true})"),
  });
}

TEST_F(StoryEventContestRecords, ChatLineRemovalCarriesTheAuthorsWholeId) {
  struct Case {
    const char* name;
    uint64_t authorId;
    bool accepted;
  };
  // The values sit where a narrower type would lose something: 2147483648 is one more than a
  // signed 32-bit integer holds, and (1ull << 32) + 5 is 4294967301, whose low 32 bits alone read
  // 5 and would name a different author.
  const std::vector<Case> cases = {
      {"zero", 0, true},
      {"largest 32-bit id", 2147483647u, true},
      {"one past the 32-bit range", 2147483648u, true},
      {"a 64-bit id whose low bits look like a small id", (1ull << 32) + 5, true},
      {"largest 64-bit id", std::numeric_limits<uint64_t>::max(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto request = RemoveRoomChatMessageRequest::Create("line", c.authorId, &error);
    EXPECT_EQ(request.has_value(), c.accepted);
    if (c.accepted) {
      // The cast brings both sides to uint64_t, so the largest 64-bit id is not compared as a
      // signed number.
      EXPECT_EQ(static_cast<uint64_t>(request->userId), c.authorId);
      EXPECT_EQ(request->text, "line");
      EXPECT_TRUE(error.empty());
    } else {
      EXPECT_NE(error.find(std::to_string(c.authorId)), std::string::npos) << error;
    }
  }
  // The whole id goes on the wire, never its low bits.
  EXPECT_EQ(Records::ToJson(*RemoveRoomChatMessageRequest::Create("line", (1ull << 32) + 5))["userId"], (1ull << 32) + 5);
}

TEST_F(StoryEventContestRecords, GuestListsWithoutTheirKeysAreEmptyAndBoxesCarryBundles) {
  // A missing key is not an error for these lists. The second text does contain guests, but the
  // peek answer does not take its list from that key, so it stays empty too.
  EXPECT_TRUE(ReadAnswer<GuestsListResponse>(R"({})").guests.empty());
  EXPECT_TRUE(ReadAnswer<GuestsPeekResponse>(R"({"guests":[{"count":1}]})").list.empty());

  // The wire key is list, although the member it fills is called guests.
  auto guests = ReadAnswer<GuestsListResponse>(R"({"list":[{"user":{"userId":3},"time":9,"count":2,"isAnonymous":true}]})");
  // Fatal, since the lines below index the first guest; the later check on user guards its
  // dereference in the same way.
  ASSERT_EQ(guests.guests.size(), 1u);
  EXPECT_TRUE(guests.guests[0].isAnonymous);
  ASSERT_TRUE(guests.guests[0].user);
  EXPECT_EQ(guests.guests[0].user->userId, 3u);

  // Reading translates numbers and names: id 63 becomes ProductType::EventCurrency, and
  // room_enter_effect fills roomEnterEffects.
  auto box = ReadAnswer<EventContestOpenBoxResponse>(
      R"({"prize":{"products":[{"count":3,"id":63}],"effects":{"room_enter_effect":[{"effectId":4}]}}})");
  ASSERT_TRUE(box.prize);
  EXPECT_EQ(box.prize->products.at(0).id, ProductType::EventCurrency);
  EXPECT_EQ(box.prize->effects.roomEnterEffects.at(0).effectId, 4);
}

}  // namespace
