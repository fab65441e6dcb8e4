/*
 * Checks the follower, offer, poll, wheel and win streak records against their paths, methods,
 * keys and defaults. Requests are filled or left at their defaults, passed through Send and handed
 * to CheckRequests; answers are parsed with Read into locals, and the rows given to CheckResponses
 * hold predicates over them. A last test feeds VoiceFile three spellings of one guid and expects a
 * single text form.
 */
#include <gtest/gtest.h>

#include "RecordTableSupport.h"
#include "net/records/FollowersOffersRecords.h"
#include "net/records/WheelWinStreakRecords.h"

using namespace Vorl::Network;
using namespace recordtest;

namespace {

TEST(FollowersWheelRecords, RequestsTravelWithTheirPathsMethodsAndKeys) {
  // Only requests that need particular values are filled here; the rows that pass a default-built
  // record pin the defaults instead, such as an offset or id of 0.
  UserProfileAccountDeleteRequest drop;
  drop.adId = "ad";
  drop.appsFlyerUserId = "af";
  AdditionalFollowersListByIdRequest followers;
  followers.userId = 5;
  followers.offset = 30;
  SubscribeOnUserRequest follow;
  follow.userId = 5;
  follow.place = "profile";
  VoteAnswerRequest vote;
  // The poll is set by enumerator but travels as a number: FirstPurchase is expected as 1 under
  // voteId.
  vote.voteId = Vorl::Config::VoteTypeEnum::FirstPurchase;
  vote.answerId = "a2";

  // A row holds its name, the sent request, the path, the method, the keys with their values, and
  // last the properties that must stay hidden. The account deletion row, for one, carries
  // requestName but hides httpMethod.
  const std::vector<recordtest::RequestCase> cases = {
      {"account deletion hides the method", Send(drop), "api/user/dropAccount", HTTPMethod::Post,
       {{"adId", "ad"}, {"appsFlyerUserId", "af"}, {"requestName", "api/user/dropAccount"}}, {"httpMethod"}},
      {"following page", Send(AdditionalSubscribesListRequest{}), "api/followers/get_following", HTTPMethod::Post,
       {{"offset", 0}}, {"requestName", "httpMethod"}},
      {"followers page", Send(followers), "api/followers/get_followers", HTTPMethod::Post,
       {{"userId", 5}, {"offset", 30}}, {"requestName"}},
      {"follow", Send(follow), "api/followers/add_follow", HTTPMethod::Post, {{"userId", 5}, {"place", "profile"}}, {}},
      {"unfollow", Send(SubscriptionDeleteRequest{}), "api/followers/remove_follow", HTTPMethod::Post, {{"userId", 0}},
       {}},
      {"payer offer activation", Send(ActivateValueOffersRequest{}), "api/offers/developer_activate_payer_offer",
       HTTPMethod::Post, {{"requestName", "api/offers/developer_activate_payer_offer"}}, {"httpMethod"}},
      {"payer offer deletion", Send(DeletePlayerOffersRequest{}), "api/offers/developer_delete_payer_offer",
       HTTPMethod::Post, {}, {"httpMethod"}},
      {"value offer deletion", Send(DeleteValueOffersRequest{}), "api/offers/developer_delete_value_offer",
       HTTPMethod::Post, {}, {"httpMethod"}},
      {"value offer bought", Send(ValueOffersPurchased{}), "api/offers/developer_set_value_offer_purchased",
       HTTPMethod::Post, {}, {"httpMethod"}},
      {"value offer shown", Send(ValueOffersShownRequest{}), "api/offers/value_offer_shown", HTTPMethod::Post, {},
       {"httpMethod"}},
      {"voice-room task reward", Send(VoiceGameGetTaskRewardRequest{}), "api/VoiceGame/GetQuestReward",
       HTTPMethod::Post, {{"id", 0}}, {"httpMethod"}},
      {"poll answer as the poll's number", Send(vote), "api/vote/answer", HTTPMethod::Post,
       {{"voteId", 1}, {"answerId", "a2"}, {"text", ""}}, {"requestName", "httpMethod"}},
      {"free spin", Send(GetFreeWheelSpinRequest{}), "api/wheel/getFreeWheelSpin", HTTPMethod::Get, {}, {}},
      {"spin", Send(RotateWheelRequest{}), "api/wheel/wheelOfFortune", HTTPMethod::Get, {}, {}},
      {"win streak drop", Send(WinStreakDropRequest{}), "api/winstreak/drop", HTTPMethod::Get, {}, {}},
      {"win streak get", Send(WinStreakGetRequest{}), "api/winstreak/get", HTTPMethod::Get, {}, {}},
      {"win streak rewards", Send(WinStreakGetRewardsRequest{}), "api/winstreak/getReward", HTTPMethod::Get, {}, {}},
      {"win streak start", Send(WinStreakStartRequest{}), "api/winstreak/start", HTTPMethod::Get, {}, {}},
  };
  CheckRequests(cases);
}

TEST(FollowersWheelRecords, AnswersReadTheirKeysAndDefaults) {
  const auto following = Read<AdditionalSubscribesListResponse>(R"({"success":true})");
  const auto followers = Read<AdditionalFollowersListByIdResponse>(R"({"success":false,
      "followers":[{"userId":3,"products":{"1":5}},{"userId":4}]})");
  // Both spellings of the code are present with different values, and the row below expects 7, so
  // the member reads result_code and ignores resultCode with its 9.
  const auto free = Read<GetFreeWheelSpinResponse>(R"({"result":1,"result_code":7,"resultCode":9,"spinCount":2,
      "leftTimeForFreeSpin":86400})");
  const auto spin = Read<RotateWheelResponse>(R"({"result":true,"wheelGiftId":3,"not_enough_product":14})");
  const auto streak = Read<WinStreakGetResponse>(R"({"success":true,"playersCount":4,"playersMaxCount":10,"stage":2,
      "maxStage":5,"status":4,"players":[{"userId":1},{"userId":2}],"mainRewards":[{"id":1,"count":300}]})");
  // Leaves out status to show that it falls back to none instead of failing the read.
  const auto noStatus = Read<WinStreakGetResponse>(R"({"success":true})");

  // The predicates capture the parsed answers by reference, so those locals must stay alive until
  // CheckResponses has run.
  const std::vector<recordtest::ResponseCase> cases = {
      {"no following list is an empty list", [&] { return following.following.empty() && following.success; }},
      {"followers with their own success flag",
       [&] { return !followers.success && followers.followers.size() == 2 && followers.followers[1].userId == 4u; }},
      {"free spin code from result_code",
       [&] { return free.result == 1 && free.resultCode == 7 && free.spinCount == 2u && free.leftTimeForFreeSpin == 86400u; }},
      {"missing product count from not_enough_product",
       [&] { return spin.result && spin.wheelGiftId == 3 && spin.notEnoughProduct == 14; }},
      {"win streak in its reward state",
       [&] {
         // Status 4 on the wire is reward. mainRewards is read with a checked at, which throws on
         // an empty list where plain indexing would be undefined.
         return streak.status == Vorl::Config::WinStreakStatus::reward && streak.players.size() == 2 &&
                streak.mainRewards.at(0).count == 300u && streak.maxStage == 5;
       }},
      {"a missing status is none", [&] { return noStatus.status == Vorl::Config::WinStreakStatus::none; }},
  };
  CheckResponses(cases);
  // Stops the build if this answer gains the common success base, since it carries a success
  // member of its own.
  static_assert(!std::is_base_of_v<ServerResponseBase, AdditionalFollowersListByIdResponse>);
}

TEST(FollowersWheelRecords, VoiceFileNamesItsFileByTheGuidText) {
  struct Case {
    const char* given;
    const char* text;
  };
  // Upper case, braces and missing dashes must all come out as the same lower-case dashed text.
  for (const auto& c : std::vector<Case>{{"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "3f2504e0-4f89-11d3-9a0c-0305e82c3301"},
                                         {"{3f2504e0-4f89-11d3-9a0c-0305e82c3301}", "3f2504e0-4f89-11d3-9a0c-0305e82c3301"},
                                         {"3f2504e04f8911d39a0c0305e82c3301", "3f2504e0-4f89-11d3-9a0c-0305e82c3301"}}) {
    const VoiceFile file(c.given, {1, 2, 3}, 4.5f);
    EXPECT_EQ(file.guid, c.text) << c.given;
    // The normalised text also names the attached file, so both strings must agree whatever
    // spelling was given.
    EXPECT_EQ(file.fileVorl.fileName, c.text) << c.given;
    EXPECT_EQ(file.fileVorl.data.data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FLOAT_EQ(file.duration, 4.5f);
  }
}

}  // namespace
