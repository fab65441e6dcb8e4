/*
 * Checks the wire format of the speakers room, spy game, offer and statistics records in both
 * directions. Filled or default requests go through Send, and their path, method and body are
 * compared with table rows. Answers go the other way: literal JSON passes through Read into typed
 * members, which small predicates then test. A changed key, path or default value shows up as a
 * failing row.
 */
#include <gtest/gtest.h>

#include "RecordTableSupport.h"
#include "net/records/SpeakersRoomsRecords.h"
#include "net/records/SpyOffersStatsRecords.h"

using namespace Vorl::Network;
using namespace recordtest;

namespace {

TEST(SpeakersSpyRecords, RequestsTravelWithTheirPathsMethodsAndKeys) {
  SpeakersRoomAddIconRequest icon;
  icon.icon = FileVorl("icon.png", {1, 2, 3});
  SpeakersRoomEditRequest edit;
  edit.roomId = 4;
  edit.title = "Jazz";
  edit.hashTags = {1, 5};
  SpeakersRoomSetFavoriteRequest favorite;
  favorite.roomId = 4;
  favorite.favorite = true;
  SpeakersRoomSetSpeakerRequest speaker;
  speaker.userId = 9;
  speaker.slotId = 2;
  SpeakersRoomUpdateSlotRequest slot;
  // The slot is held by pointer, so it has to be created before its members can be set. isBlocked
  // is left alone, and the row expects it as false in the nested object: unset flags are still
  // written.
  slot.slot = std::make_shared<Vorl::Config::VoiceSlot>();
  slot.slot->slotId = 2;
  slot.slot->isMuted = true;
  JoinSpyFriendRequest joinSpy;
  joinSpy.userId = 3;
  SpyRoundAnswerRequest answer;
  answer.answer = "cat";
  answer.gameId = "g1";
  SpyRoundVoteRequest vote;
  vote.userId = 8;
  vote.gameId = "g1";
  SpyUserReadyRequest ready;
  ready.isReady = true;
  ready.gameId = "g1";

  // A row holds a label, the sent request, its path and method, the expected members, and last the
  // keys that must be absent. Expected values follow the transport: a POST keeps numbers and flags
  // as JSON types, while a GET turns them into text, so userId 8 in the vote becomes "8" and
  // isReady true becomes "true". Where httpMethod is not hidden it goes out as a number, 1 for
  // POST.
  const std::vector<RequestCase> cases = {
      {"icon never in the JSON body", Send(icon), "api/speakersRoom/addIcon", HTTPMethod::Post, {},
       {"icon", "requestName", "httpMethod"}},
      {"edit with hashtag ids", Send(edit), "api/speakersRoom/editRoom", HTTPMethod::Post,
       {{"roomId", 4}, {"title", "Jazz"}, {"hashTags", {1, 5}}, {"iconUrl", ""}}, {"requestName"}},
      {"exit", Send(SpeakersRoomExitRoomRequest{}), "api/speakersRoom/exitRoom", HTTPMethod::Post, {}, {"httpMethod"}},
      {"get", Send(SpeakersRoomGetRequest{}), "api/speakersRoom/room", HTTPMethod::Post, {{"roomId", 0}}, {}},
      {"invite", Send(SpeakersRoomInviteRequest{}), "api/speakersRoom/invite", HTTPMethod::Post, {{"userId", 0}}, {}},
      {"kick", Send(SpeakersRoomKickRequest{}), "api/speakersRoom/kickFromRoom", HTTPMethod::Post, {}, {}},
      {"kick and ban", Send(SpeakersRoomKickBanRequest{}), "api/speakersRoom/addBlackList", HTTPMethod::Post, {}, {}},
      {"admin message", Send(SpeakersRoomSetAdminMessageRequest{}), "api/speakersRoom/setAdminMessage",
       HTTPMethod::Post, {{"text", ""}}, {}},
      {"favorite", Send(favorite), "api/speakersRoom/setFavorite", HTTPMethod::Post,
       {{"roomId", 4}, {"favorite", true}}, {}},
      {"speaker slot", Send(speaker), "api/speakersRoom/setSpeaker", HTTPMethod::Post, {{"userId", 9}, {"slotId", 2}},
       {}},
      {"rooms list", Send(SpeakersRoomsListRequest{}), "api/speakersRoom/roomsList", HTTPMethod::Post, {}, {}},
      {"slot as a record", Send(slot), "api/speakersRoom/updateSlot", HTTPMethod::Post,
       {{"slot", {{"slotId", 2}, {"isMuted", true}, {"isBlocked", false}}}}, {}},
      {"king of the room", Send(KORRewardCollectRequest{}), "api/offers/king_of_room_reward", HTTPMethod::Get, {}, {}},
      {"special offer", Send(SpecialOfferBuy{}), "api/offers/waste_coins", HTTPMethod::Get, {}, {}},
      {"join a friend's spy game hides neither", Send(joinSpy), "api/spyGame/joinToFriend", HTTPMethod::Post,
       {{"userId", 3}, {"requestName", "api/spyGame/joinToFriend"}, {"httpMethod", 1}}, {}},
      {"round answer", Send(answer), "api/spyGame/roundAnswer", HTTPMethod::Post,
       {{"answer", "cat"}, {"gameId", "g1"}, {"httpMethod", 1}}, {}},
      {"round vote", Send(vote), "api/spyGame/roundVote", HTTPMethod::Get, {{"userId", "8"}, {"gameId", "g1"}}, {}},
      {"like", Send(SpyUserLikeRequest{}), "api/spyGame/userLike", HTTPMethod::Get, {{"userId", "0"}}, {}},
      {"ready", Send(ready), "api/spyGame/userReady", HTTPMethod::Get, {{"isReady", "true"}, {"gameId", "g1"}}, {}},
  };
  CheckRequests(cases);

  // The icon is the form's file part; it is never a text field of the form.
  unsigned flags = 0;
  // The visitor gets a key, a value and flag bits per field. flags starts at 0, so the check after
  // the visit fails both when the icon lacks the binary bit and when no field named icon is
  // visited.
  Vorl::Records::VisitFields(icon, [&](const char* key, const auto&, unsigned f) {
    if (std::string(key) == "icon") flags = f;
  });
  EXPECT_TRUE(flags & Vorl::Records::kBinaryData);
  const auto form = Vorl::Records::ToFormFields(icon);
  // Fatal because the next line indexes the first field. With exactly one field, and that one
  // being bundle_id, the icon cannot have slipped in as text.
  ASSERT_EQ(form.size(), 1u);
  EXPECT_EQ(form[0].first, "bundle_id");
}

// Compares the options object as a whole, so an additional or missing member fails as well as a
// wrong value. Null and the empty string are distinct: a detail the maker was not given goes out
// as null, while one set to "" stays "".
TEST(SpeakersSpyRecords, StatisticsMakersAlwaysCarryOptions) {
  struct Case {
    const char* name;
    SendStatisticksRequest request;
    Json options;
  };
  SendStatisticksRequest entry;  // the statistics entry fills both details itself
  entry.action = "tutor_step";
  entry.options = std::make_shared<SendStatisticksRequest::Options>();
  entry.options->giftId = "";
  entry.options->photo = "";
  const std::vector<Case> cases = {
      {"plain action", SendStatisticksRequest::Action("open"), {{"giftId", nullptr}, {"photo", nullptr}}},
      {"gift action", SendStatisticksRequest::GiftAction("gift", "42"), {{"giftId", "42"}, {"photo", nullptr}}},
      {"photo action", SendStatisticksRequest::ActionPhoto("photo", "p.jpg"), {{"giftId", nullptr}, {"photo", "p.jpg"}}},
      {"statistics entry", entry, {{"giftId", ""}, {"photo", ""}}},
  };
  for (const auto& c : cases) {
    const Sent sent = Send(c.request);
    EXPECT_EQ(sent.path, "api/statistics/send") << c.name;
    EXPECT_EQ(sent.body.at("options"), c.options) << c.name;
    EXPECT_FALSE(sent.body.contains("requestName")) << c.name;
  }
  // The table looks only at options, so the action is checked separately: the first argument of
  // GiftAction becomes action, the second giftId.
  EXPECT_EQ(Send(SendStatisticksRequest::GiftAction("gift", "42")).body.at("action"), "gift");
}

TEST(SpeakersSpyRecords, AnswersReadTheirKeys) {
  // success is false although a full room is present, so the test shows that a refusal does not
  // stop the rest from being decoded. admin_message holds a text and adminMessages a settings
  // object; the two keys must not be mixed up.
  const auto edit = Read<SpeakersRoomEditResponse>(R"({"success":false,"error":"moderation_name_error",
      "room":{"id":4,"ownerId":9,"title":"Jazz","hashTags":[1],"userCount":3,
        "players":[{"voicePoint":5,"voiceSlot":1,"profile":{"userId":9}}],"top":[],
        "slots":[{"slotId":1,"isBlocked":true}],"messages":[{"text":"hi"}],"admin_message":"Welcome",
        "voiceCommunication":{"channelName":"c","token":"t"},"adminMessages":{"isAllNotificationEnabled":true}}})");
  const auto icon = Read<SpeakersRoomAddIconResponse>(R"({"errorCode":"too_big","url":""})");
  const auto list = Read<SpeakersRoomsListResponse>(R"({"rooms":[{"id":1,"isFavorite":true},{"id":2}]})");
  const auto exit = Read<SpeakersRoomExitRoomResponse>(R"({"success":true})");
  const auto kor = Read<KORRewardCollectResponse>(R"({"success":true})");
  const auto offer = Read<SpecialOfferBuyResponse>(R"({"success":false})");
  const auto spy = Read<JoinSpyFriendResponse>(R"({"success":false,"error":"game_full"})");

  // The predicates capture the decoded answers by reference, so they must run while those locals
  // are alive, as they do in the CheckResponses call below.
  const std::vector<ResponseCase> cases = {
      {"an edit answer with a false flag is decoded whole",
       [&] {
         const auto& room = *edit.room;
         return !edit.success && edit.error == "moderation_name_error" && room.roomId == 4 && room.ownerId == 9u &&
                room.players.at(0).profile->userId == 9u && room.slots.at(0).isBlocked &&
                room.messages.size() == 1 && room.adminMessage == "Welcome" &&
                room.adminMessages->isAllNotificationEnabled && room.voiceCommunication->token == "t";
       }},
      {"icon answer", [&] { return icon.errorCode == "too_big" && icon.url.empty(); }},
      {"rooms list by id", [&] { return list.rooms.size() == 2 && list.rooms[0].isFavorite && list.rooms[1].roomId == 2; }},
      {"exit", [&] { return exit.success; }},
      {"status answers carry their flag", [&] { return kor.success; }},
      {"special offer keeps a false flag", [&] { return !offer.success; }},
      {"spy join error", [&] { return spy.error == "game_full"; }},
  };
  CheckResponses(cases);
  // Checked at compile time: changing the base of one of these answers breaks the build, not a
  // run. The edit and offer answers have a success member without deriving from
  // ServerResponseBase.
  static_assert(!std::is_base_of_v<ServerResponseBase, SpeakersRoomEditResponse>);
  static_assert(!std::is_base_of_v<ServerResponseBase, SpecialOfferBuyResponse>);
  static_assert(std::is_base_of_v<AStatusResponse, KORRewardCollectResponse>);
}

}  // namespace
