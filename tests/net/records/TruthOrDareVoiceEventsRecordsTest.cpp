// Push events of chat translation, truth-or-dare, followers, VIP, the voice game and widgets; the
// voice-room requests and answers; the channel snapshots.
#include <gtest/gtest.h>

#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/PushEventTestSupport.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/VoiceRoomRequestsRecords.h"

using namespace Vorl;
using namespace Vorl::Network;
using namespace Vorl::Network::Events;
using eventtest::ReadEvent;
using eventtest::Row;

namespace {

// Checks records by sending JSON text through them. The push events are read from text and written
// back, round events and the channel snapshot are compared through the base type they share, and
// the snapshots and answers are checked member by member once read. Voice-room requests go the
// other way: a request is built in code, and its path, method, body and form fields are inspected.
// The tests share no state, so each can run alone or in a different order.
TEST(TruthOrDareVoiceEventsRecords, ReadAndWriteBackUnderTheirWireKeys) {
  // Each row holds a label, the text to read and the text expected after writing back. Three rows
  // expect something other than their input. The round start drops `toUserId` 7 and keeps `player`
  // 42, since the chosen player is written under the latter key. The two competition rows gain a
  // `leaderFemale` or `female` key with null, because an absent leader is written out as null and
  // not left away.
  eventtest::RunRows({
      Row<MessageAutoTranslate>("translation", R"({"messageId":"m1","text":"hola"})",
                                R"({"messageId":"m1","text":"hola"})"),
      Row<ToDRoundStarted>(
          "the chosen player travels as player; lists keep null entries",
          R"({"targetGender":1,"player":42,"toUserId":7,"roundId":"r","roomId":3,"stageId":1,"choice":0,
              "nextStageDuration":15,"isCompetition":true,"usersAtStart":[1,null,3],"usersCanVote":[]})",
          R"({"targetGender":1,"player":42,"roundId":"r","roomId":3,"stageId":1,"choice":0,"nextStageDuration":15,
              "isCompetition":true,"usersAtStart":[1,null,3],"usersCanVote":[]})"),
      Row<ToDRoundChoiced>("context kept as an object",
                           R"({"todContextType":2,"todContext":{"text":"sing","n":[1,2]},"activity":{"id":5,"type":2}})",
                           R"({"todContextType":2,"todContext":{"text":"sing","n":[1,2]},"activity":{"id":5,"type":2}})"),
      Row<ToDRoundDoing>("context kept as an array", R"({"todContextType":8,"todContext":[1,"a",null]})",
                         R"({"todContextType":8,"todContext":[1,"a",null]})"),
      Row<ToDRoundDoing>("context kept as a number", R"({"todContextType":4,"todContext":12.5})",
                         R"({"todContextType":4,"todContext":12.5})"),
      Row<ToDRoundDoing>("context kept as text", R"({"todContextType":2,"todContext":"dance"})",
                         R"({"todContextType":2,"todContext":"dance"})"),
      Row<ToDTutorialRoundDoing>("tutorial round", R"({"usersCanVote":[5,null],"tutorialRoundId":"t1","player":5})",
                                 R"({"usersCanVote":[5,null],"tutorialRoundId":"t1","player":5})"),
      Row<ToDVoteUpdated>("votes by number", R"({"roundId":"r","voteId":4,"incVoteId":101})",
                          R"({"roundId":"r","voteId":4,"incVoteId":101})"),
      Row<ToDShowInfo>("how the rating is shown", R"({"viewType":2,"infoId":3})", R"({"viewType":2,"infoId":3})"),
      Row<ToDMatchStarted>("match", R"({"userId":4,"counters":{"countOfMatching":2,"countOfUnwatchedMatching":1}})",
                           R"({"userId":4,"counters":{"countOfMatching":2,"countOfUnwatchedMatching":1}})"),
      Row<ToDCompetitionStatus>(
          "competition members",
          R"({"id":"c","leaderMale":{"userId":1},"currentRound":2,"totalRounds":5,"usersAnswered":[null,9],
              "type":"weekly"})",
          R"({"id":"c","leaderMale":{"userId":1},"leaderFemale":null,"currentRound":2,"totalRounds":5,
              "usersAnswered":[null,9],"type":"weekly"})"),
      Row<ToDCompetitionFinish>("leaders", R"({"id":"c","male":{"points":30,"place":1},"myResult":{"place":7}})",
                                R"({"id":"c","male":{"points":30,"place":1},"female":null,"myResult":{"place":7}})"),
      Row<VoiceGameGlobalGiftNotificationEvent>(
          "gift notices", R"({"notifies":[{"giftId":3,"userName":"Ann","giftCount":2,"roomId":9,"delay":0.5}]})",
          R"({"notifies":[{"giftId":3,"userName":"Ann","giftCount":2,"roomId":9,"delay":0.5}]})"),
      Row<ChangeWidget>("widget", R"({"widgetType":"supervip"})", R"({"widgetType":"supervip"})"),
  });
}

TEST(TruthOrDareVoiceEventsRecords, RoundEventsAndSnapshotShareTheirRoundMembers) {
  // The same four values are read once as an event and once as a snapshot, so a key renamed in
  // just one of the two records makes the loop below fail.
  auto round = ReadEvent<ToDRoundSpinned>(R"({"player":42,"roundId":"r","stageId":3,"choice":2})");
  ASSERT_TRUE(round);
  ToDStateData snapshot;
  std::string error;
  ASSERT_TRUE(Records::ReadJson(R"({"player":42,"roundId":"r","stageId":3,"choice":2})", snapshot, error)) << error;
  // Both casts are spelled out because a braced list needs one element type, and the two records
  // meet only in this base. The pointers own nothing: `round` and `snapshot` stay alive in the
  // test body for the whole loop.
  for (const IToDRoundBase* r : {static_cast<const IToDRoundBase*>(round.get()), static_cast<const IToDRoundBase*>(&snapshot)}) {
    // The wire key is `player`, yet the member it fills is `toUserId`.
    EXPECT_EQ(r->toUserId, 42u);
    EXPECT_EQ(r->roundId, "r");
    EXPECT_EQ(r->stageId, ToDRoundStateEnum::Spinned);
    // `choice` is kept as a plain number, so the enum is cast for the comparison. Wire value 2 has
    // to mean Dare, just as stage 3 above means Spinned.
    EXPECT_EQ(r->choice, static_cast<int>(ToDTypeEnum::Dare));
  }
}

TEST(TruthOrDareVoiceEventsRecords, SnapshotsReadFromTheirContextText) {
  FruitRouletteStateData roulette;
  std::string error;
  // The text ends with the key `unlisted`, which the record has no member for. The read must still
  // succeed, so a server that adds keys does not break the snapshot.
  ASSERT_TRUE(Records::ReadJson(
      R"({"state":2,"timeLeft":12,"lastWins":[3,1],"todayWining":500,"roundNumber":77,"winner":3,
          "jackpots":[{"type":2,"animationBeginValue":1,"animationEndValue":9}],"unlisted":true})",
      roulette, error))
      << error;
  EXPECT_EQ(roulette.state, FruitRouletteRoundStateEnum::Spin);
  // The order of the list is part of the check: 3 then 1, as sent, not sorted.
  EXPECT_EQ(roulette.lastWins, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(roulette.todayWining, 500u);
  // An ASSERT and not an EXPECT, because the next line indexes element 0 and would read past the
  // end of an empty list.
  ASSERT_EQ(roulette.jackpots.size(), 1u);
  EXPECT_EQ(roulette.jackpots[0].type, Config::FruitRouletteJackpotType::Grand);

  ToDStateData tod;
  ASSERT_TRUE(Records::ReadJson(
      R"({"stageId":5,"usersAtStart":[1,null],"player":8,"activity":{"id":2},"activeVotingList":[
          {"todContextType":3,"todContext":{"mask":1}},{"todContextType":2,"todContext":"x"}],
          "competitionData":{"id":"c1","leaderFemale":{"userId":4},"usersAnswered":[null]},"isCompetition":true})",
      tod, error))
      << error;
  EXPECT_EQ(tod.stageId, ToDRoundStateEnum::Doing);
  // A null entry keeps its place: `[1,null]` gives two elements, the second without a value.
  // Dropping nulls would shift the positions of the users behind them.
  ASSERT_EQ(tod.usersAtStart.size(), 2u);
  EXPECT_FALSE(tod.usersAtStart[1].has_value());
  EXPECT_EQ(tod.toUserId, 8u);
  ASSERT_EQ(tod.activeVotingList.size(), 2u);
  // The context may be of any JSON kind, so the record keeps it as JSON text. An object comes back
  // as its own text, and a string keeps its quotes: `"x"` is three characters long, not one.
  EXPECT_EQ(tod.activeVotingList[0].todContext.text, R"({"mask":1})");
  EXPECT_EQ(tod.activeVotingList[1].todContext.text, R"("x")");
  // Both links are optional. The `&&` tests the outer one before following it to the leader, and
  // the ASSERT stops the test before the next line dereferences either.
  ASSERT_TRUE(tod.competitionData && tod.competitionData->leaderFemale);
  EXPECT_EQ(tod.competitionData->leaderFemale->userId, 4u);
  EXPECT_TRUE(tod.isCompetition);
}

TEST(TruthOrDareVoiceEventsRecords, VoiceRoomRequestsKeepNameAndMethodOutOfTheirBody) {
  // One table serves requests of different types: `make` builds the request behind its base
  // pointer, and `body` knows the concrete type again. The type is lost in between, so both must
  // be given for the same class in a row.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<ServerRequestBase>()> make;
    std::function<Records::Json(const ServerRequestBase&)> body;
    const char* path;
    const char* expected;
  };
  // The type cannot be deduced from an argument, as there is none, so every row names it through
  // `operator()`. The result is an ordinary lambda that fits the `body` member.
  auto as = []<class T>() {
    // The cast is not checked at run time. A row whose `body` names another class than `make`
    // creates would have undefined behaviour, not a failed expectation.
    return [](const ServerRequestBase& r) { return RequestBodyJson(static_cast<const T&>(r)); };
  };
  const Case cases[] = {
      {"chat line",
       [] {
         // Only two members are set. The expected body also lists `repliedUserId` 0, `stickerId` 0
         // and an empty `replyId`, so untouched members must be sent with their defaults and not
         // left out.
         auto r = std::make_unique<SpeakersRoomChatSendRequest>();
         r->message = "hi";
         r->receivers = {4, 5};
         return r;
       },
       as.template operator()<SpeakersRoomChatSendRequest>(), "api/speakersRoom/chatSend",
       R"({"repliedUserId":0,"message":"hi","stickerId":0,"replyId":"","receivers":[4,5]})"},
      {"delete line",
       [] {
         auto r = std::make_unique<SpeakersRoomDeleteMessageRequest>();
         r->text = "bad";
         r->authorId = 3;
         return r;
       },
       as.template operator()<SpeakersRoomDeleteMessageRequest>(), "api/speakersRoom/DeleteMessage",
       R"({"text":"bad","authorId":3})"},
      {"search", [] { return std::make_unique<SpeakersRoomSearchRequest>(); },
       as.template operator()<SpeakersRoomSearchRequest>(), "api/speakersRoom/search", R"({})"},
      {"first page of hot rooms",
       [] {
         // The parameter object does not travel itself; its offset and tags are copied into the
         // request by hand. Offset 0 is the first page and must still appear in the body.
         VoiceGameGetHotRoomsParameters p(0, {2, 9});
         auto r = std::make_unique<VoiceGameGetHotRoomsRequest>();
         r->offset = p.offset;
         r->hashTags = p.hashTags;
         return r;
       },
       as.template operator()<VoiceGameGetHotRoomsRequest>(), "api/VoiceGame/GetHotRooms",
       R"({"offset":0,"hashTags":[2,9]})"},
      {"next page of followed rooms",
       [] {
         // A set offset has to reach the body as 20. The popular, recent and recommended rows
         // leave theirs untouched and expect 0.
         auto r = std::make_unique<VoiceGameGetFollowingRoomsRequest>();
         r->offset = 20;
         return r;
       },
       as.template operator()<VoiceGameGetFollowingRoomsRequest>(), "api/VoiceGame/GetFollowing", R"({"offset":20})"},
      {"popular rooms", [] { return std::make_unique<VoiceGameGetPopularRoomsRequest>(); },
       as.template operator()<VoiceGameGetPopularRoomsRequest>(), "api/VoiceGame/GetPopular", R"({"offset":0})"},
      {"recent rooms", [] { return std::make_unique<VoiceGameGetRecentRoomsRequest>(); },
       as.template operator()<VoiceGameGetRecentRoomsRequest>(), "api/VoiceGame/GetRecent", R"({"offset":0})"},
      {"recommended rooms", [] { return std::make_unique<VoiceGameGetRecommendedRoomsRequest>(); },
       as.template operator()<VoiceGameGetRecommendedRoomsRequest>(), "api/VoiceGame/GetRecommended",
       R"({"offset":0})"},
      {"top room", [] { return std::make_unique<VoiceGameGetTopRoomRequest>(); },
       as.template operator()<VoiceGameGetTopRoomRequest>(), "api/VoiceGame/GetTopRoom", R"({})"},
  };
  for (const auto& c : cases) {
    // The loop runs every row through the same checks, so the trace is what tells which row a
    // failure belongs to.
    SCOPED_TRACE(c.name);
    auto request = c.make();
    EXPECT_EQ(request->requestName(), c.path);
    EXPECT_EQ(request->httpMethod(), HTTPMethod::Post);
    // Dumping and parsing again turns the body into a plain `nlohmann::json`, the same type as the
    // parsed expectation it is compared with.
    const auto body = nlohmann::json::parse(c.body(*request).dump());
    EXPECT_FALSE(body.contains("requestName"));
    EXPECT_FALSE(body.contains("httpMethod"));
    // No row lists `bundle_id`, though each body must carry it. This is why the next check asks
    // whether the expected fields are contained in the body, not whether the two are equal.
    EXPECT_TRUE(body.contains("bundle_id"));
    EXPECT_TRUE(eventtest::JsonContains(body, nlohmann::json::parse(c.expected)));
  }
}

// The image travels as the form's file part, never among the text fields.
TEST(TruthOrDareVoiceEventsRecords, ChatImageIsTheFilePart) {
  SpeakersRoomChatSendRequest request;
  request.message = "look";
  request.image = FileVorl("a.png", {1, 2, 3});
  // Starts without flags, so the check below also fails if the visit never meets a field called
  // `image`.
  unsigned imageFlags = 0;
  Records::VisitFields(request, [&](const char* key, const auto&, unsigned flags) {
    // The key arrives as a C string. Wrapping it in `std::string` compares the characters; a bare
    // `==` would compare addresses.
    if (std::string(key) == "image") imageFlags = flags;
  });
  EXPECT_TRUE(imageFlags & Records::kBinaryData);
  for (const auto& [key, text] : Records::ToFormFields(request)) EXPECT_NE(key, "image");
}

TEST(TruthOrDareVoiceEventsRecords, VoiceRoomAnswers) {
  ServerResponseData<VoiceGameGetOffsetRoomsResponse> page;
  std::string error;
  // Answers come wrapped in a `response` object, so the page is read through `ServerResponseData`
  // and its members are reached through `page.response`.
  ASSERT_TRUE(Records::ReadJson(
      R"({"response":{"offset":40,"rooms":[{"id":3,"title":"Rock","userCount":9}]}})", page, error))
      << error;
  EXPECT_EQ(page.response.offset, 40);
  ASSERT_EQ(page.response.rooms.size(), 1u);
  // The room's number travels as `id` but is stored in `roomId`.
  EXPECT_EQ(page.response.rooms[0].roomId, 3);

  ServerResponseData<SpeakersRoomSearchResponse> search;
  ASSERT_TRUE(Records::ReadJson(R"({"response":{"success":true,"roomId":12}})", search, error)) << error;
  EXPECT_TRUE(search.response.success);
  EXPECT_EQ(search.response.roomId, 12);

  ServerResponseData<SpeakersRoomChatSendResponse> sent;
  // A refusal is still a readable answer. `ReadJson` succeeds and the server's reason lands in
  // `sent.response.error`, while the local `error` is only for text that cannot be read.
  ASSERT_TRUE(Records::ReadJson(R"({"response":{"success":false,"error":"muted"}})", sent, error)) << error;
  EXPECT_EQ(sent.response.error, "muted");
}

}  // namespace
