/*
 * Pins the wire form of the room, chat, gift, tutorial, music and sale requests and the reading of
 * their answers, ending with a whole room snapshot. Requests pass through Send into a table that
 * CheckRequests compares; answers pass through Read and are probed by the lambdas that
 * CheckResponses runs. The snapshot test goes step by step instead, because it looks at the
 * players both before and after OnDeserialized. The request table captures each request as it
 * stands when the table is built, so the image given to the chat request afterwards only affects
 * the form checks that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordTableSupport.h"
#include "net/records/RoomMusicSalesRecords.h"
#include "net/records/RoomRequestsRecords.h"

using namespace Vorl::Network;
using namespace recordtest;

namespace {

TEST(RoomRequestsRecords, RequestsTravelWithTheirPathsMethodsAndKeys) {
  GetNewbieFreeGiftsRequest newbie;
  newbie.receiverId = 42;
  JoinFriendRequest join;
  // fromPlace stays unset here, and the row wants it as an empty string under from; a missing key
  // would fail as well as a null.
  join.friendId = 7;
  RoomGetRequest get;
  // In a query a flag is the word true or false, not 1 or 0, while a flag in a POST body is a JSON
  // boolean, as magicbox shows in the table.
  get.isVoice = true;
  get.roomPlayType = 2;
  UserOnlineCheckRequest online;
  online.isOnline = true;
  online.roomId = 15;
  SendChatMessageRequest chat;
  chat.message = "hi @ann";
  chat.receivers = {5, 6};
  chat.replyId = "m1";
  SendGiftsRequest gifts;
  // One default receiver is added and given only its id, so its gift list travels as an empty
  // array and must not be dropped.
  gifts.receivers.push_back({});
  gifts.receivers[0].receiverId = 3;
  TutorialSetStateRequest tutorial;
  tutorial.state = 700;
  RoomMusicAddInQueueRequest queue;
  queue.roomId = 3;
  queue.videoId = "v";
  queue.place = "room";
  RoomMusicGetCollectionRequest collection;
  collection.offset = 40;
  collection.categoryId = 2;
  SaveTheGirlBuyPhotoRequest photo;
  photo.photoId = "p1";
  photo.place = 2;
  SessionIndexRequest index;
  index.socialId = "s";
  CheckSalesRequest sales;
  sales.magicbox = true;

  // A body may hide both request properties, one or neither, and the rows spell out which for the
  // records where it is pinned. Where they travel, httpMethod is the number 1 for POST and
  // requestName repeats the path. Nothing and No both go out as 1, so the wire does not keep them
  // apart; only Yes is 2.
  const std::vector<RequestCase> cases = {
      {"yes answers 2", Send(RoomAnswerRequest(Vorl::PlayerAnswer::Yes)), "api/room/answer", HTTPMethod::Get,
       {{"answer", "2"}}, {}},
      {"no answers 1", Send(RoomAnswerRequest(Vorl::PlayerAnswer::No)), "api/room/answer", HTTPMethod::Get,
       {{"answer", "1"}}, {}},
      {"no answer at all also 1", Send(RoomAnswerRequest(Vorl::PlayerAnswer::Nothing)), "api/room/answer",
       HTTPMethod::Get, {{"answer", "1"}}, {}},
      {"newbie gifts hide the method", Send(newbie), "api/gift/getNewbieFreeGifts", HTTPMethod::Post,
       {{"receiver_id", 42}, {"requestName", "api/gift/getNewbieFreeGifts"}}, {"httpMethod", "receiverId"}},
      {"join a friend: place is an empty text, never null", Send(join), "api/room/sit_down_to_friend",
       HTTPMethod::Post, {{"friend_id", 7}, {"from", ""}, {"httpMethod", 1}, {"requestName", "api/room/sit_down_to_friend"}},
       {"friendId", "fromPlace"}},
      {"kick", Send(KickKickRequest{}), "api/kick/kick", HTTPMethod::Get, {{"receiverId", "0"}}, {}},
      {"kick save", Send(KickSaveRequest{}), "api/kick/save", HTTPMethod::Get, {}, {}},
      {"queue leave", Send(RemoveFromQueueRequest{}), "api/room/remove_from_queue", HTTPMethod::Get, {}, {}},
      {"room snapshot: flags as true and false", Send(get), "api/room/get", HTTPMethod::Get,
       {{"isVoice", "true"}, {"roomPlayType", "2"}}, {}},
      {"room search", Send(RoomSearchRequest{}), "api/room/search", HTTPMethod::Get, {{"isVoice", "false"}}, {}},
      {"chance increase", Send(RoomIncrementChanceRequest{}), "api/room/incrementChance", HTTPMethod::Get, {}, {}},
      {"chat history", Send(RoomChatListRequest{}), "api/chat/list", HTTPMethod::Get, {{"roomId", "0"}}, {}},
      {"chat line without an image carries its receivers", Send(chat), "api/chat/send", HTTPMethod::Post,
       {{"message", "hi @ann"}, {"receivers", {5, 6}}, {"replyId", "m1"}, {"stickerId", 0}},
       {"requestName", "httpMethod"}},
      {"gifts with their receivers", Send(gifts), "api/gift/send", HTTPMethod::Post,
       {{"receivers", Json::array({{{"receiverId", 3}, {"gifts", Json::array()}}})}, {"isFreeGiftAnswer", false}}, {}},
      {"tutorial get", Send(TutorialGetRequest{}), "api/tutorial/get", HTTPMethod::Get, {}, {}},
      {"tutorial state hides neither", Send(tutorial), "api/tutorial/set_state", HTTPMethod::Post,
       {{"state", 700}, {"httpMethod", 1}}, {}},
      {"step statistics", Send(TutorialSendStepStatisticsRequest{}), "api/tutorial/sendStepStatistics",
       HTTPMethod::Post, {{"stepId", 0}, {"requestName", "api/tutorial/sendStepStatistics"}}, {}},
      {"presence", Send(online), "api/room/onlineCheck", HTTPMethod::Get,
       {{"isOnline", "true"}, {"isForce", "false"}, {"roomId", "15"}}, {}},
      {"session index", Send(index), "api/session/index", HTTPMethod::Get, {{"socialId", "s"}, {"accessToken", ""}}, {}},
      {"nudge received", Send(ShakeReceivedRequest{}), "api/shake/receive", HTTPMethod::Post, {{"senderId", 0}},
       {"requestName", "httpMethod"}},
      {"nudge sent", Send(ShakeSendRequest{}), "api/shake/send", HTTPMethod::Post, {{"receiverId", 0}}, {"requestName"}},
      {"music queue", Send(queue), "api/roomMusic/addInQueue", HTTPMethod::Post,
       {{"roomId", 3}, {"videoId", "v"}, {"place", "room"}}, {"requestName", "httpMethod"}},
      {"music collection page", Send(collection), "api/roomMusic/getCollection", HTTPMethod::Get,
       {{"offset", "40"}, {"categoryId", "2"}}, {}},
      {"music queue get", Send(RoomMusicGetQueueRequest{}), "api/roomMusic/getQueue", HTTPMethod::Get, {}, {}},
      {"music search", Send(RoomMusicSearchVideosRequest{}), "api/roomMusic/search", HTTPMethod::Post,
       {{"queryText", ""}}, {"httpMethod"}},
      {"sales check", Send(sales), "api/sale/check_sales", HTTPMethod::Post, {{"magicbox", true}}, {"requestName"}},
      {"sale slides", Send(SaleSlidesGetRequest{}), "api/sale/get_sale_slides", HTTPMethod::Get, {}, {}},
      {"photo purchase hides the method", Send(photo), "api/saveTheGirl/buyPhoto", HTTPMethod::Post,
       {{"photoId", "p1"}, {"place", 2}, {"requestName", "api/saveTheGirl/buyPhoto"}}, {"httpMethod"}},
      {"photos viewed", Send(SaveTheGirlSetPhotosAsViewedRequest{}), "api/saveTheGirl/photosViewed", HTTPMethod::Post,
       {{"photoIds", Json::array()}}, {"httpMethod"}},
  };
  CheckRequests(cases);

  // With an image the line goes as a multipart form: the image is the file part "image" and the
  // receivers list is left out of the form fields.
  chat.image = FileVorl("photo.jpg", {9, 9});
  const auto form = Vorl::Records::ToFormFields(chat);
  auto has = [&](const char* key) {
    return std::any_of(form.begin(), form.end(), [&](auto& f) { return f.first == key; });
  };
  EXPECT_TRUE(has("message"));
  // repliedUserId was never assigned, so this shows that a field at its default still gets into
  // the form.
  EXPECT_TRUE(has("repliedUserId"));
  EXPECT_FALSE(has("receivers"));
  EXPECT_FALSE(has("image"));
  // Without this check the missing image field above could also mean that the record holds no file
  // at all.
  EXPECT_TRUE(chat.image.hasData());
}

TEST(RoomRequestsRecords, AnswersReadTheirKeysAndDefaults) {
  // The answer has no goldenKickCount, so -1 stays and can be told from a count of 0 sent by the
  // server.
  const auto kickDefault = Read<KickKickRequestResponse>(R"({"success":true})");
  const auto kick = Read<KickKickRequestResponse>(R"({"success":true,"goldenKickCount":2,"canGoldenKick":true})");
  // The answer carries both list, with two entries, and messages, with one. The row expects a size
  // of 2, which only list can give.
  const auto chat = Read<RoomChatListResponse>(R"({"list":[{"type":"ChatMessage","text":"a"},{"text":"b"}],
      "topic":{"message":"Music night","characterImageId":"c1"},"messages":[{}]})");
  const auto noList = Read<RoomChatListResponse>(R"({"topic":null})");
  const auto newbie = Read<GetNewbieFreeGiftsResponse>(R"({"result":{"gifts":[1,2],"is_friend":true}})");
  const auto join = Read<JoinFriendResponse>(R"({"result":false,"queue":true,"error":"full"})");
  const auto send = Read<SendChatMessageResponse>(R"({"result":true})");
  // A null player keeps its place in the list: the row expects two entries, the second empty, so
  // code that walks the players has to test each one. State 620 must read as Step_6_NGift.
  const auto tutorial = Read<TutorialGetResponse>(R"({"result":{"players":[{"userId":1},null],"state":620,
      "gift_id_female":11,"gift_id_male":12,"coins_count":50,"isNeedPhoto":true}})");
  // The id is the largest unsigned 64-bit value, so reading it through a double or a signed 64-bit
  // integer would change it. The key sid fills sessionId.
  const auto index = Read<SessionIndexResponse>(R"({"userId":18446744073709551615,"sid":"abc"})");
  const auto queued = Read<RoomMusicAddInQueueResponse>(R"({"success":true,"remainingVideosTodayCount":4,
      "queuedVideo":{"title":"t","videoId":"v","categoryIds":[1],"createTime":1700000000.5,"user":{"userId":3}}})");
  const auto queue = Read<RoomMusicGetQueueResponse>(R"({"success":true,"isPlaying":true,"queue":[{"videoId":"a"},{"videoId":"b"}]})");
  const auto search = Read<RoomMusicSearchVideosResponse>(R"({"success":true,"list":[{"videoId":"x","thumbnail":"th"}]})");
  // template is a C++ keyword, so the member is template_ while the key keeps its name. The braces
  // are ordinary text here and must come back unfilled.
  const auto slides = Read<SaleSlidesGetResponse>(R"({"template":"{type}-{resolution}","sales":[{"type":"vip","title":"VIP"}]})");
  const auto boxes = Read<CheckSalesResponse>(R"({"magicBoxPacks":[{"id":1,"value":25}]})");
  const auto photo = Read<SaveTheGirlBuyPhotoResponse>(R"({"success":true,"photo":{"photoId":"p","state":2,
      "cost":{"id":51,"count":30},"isNew":true}})");

  const std::vector<ResponseCase> cases = {
      {"golden kicks -1 until the answer says", [&] { return kickDefault.goldenKickCount == -1; }},
      {"golden kicks read", [&] { return kick.goldenKickCount == 2 && kick.canGoldenKick; }},
      {"chat lines under list", [&] { return chat.messages.size() == 2 && chat.topic && !chat.topic->json.empty(); }},
      {"no list leaves an empty list", [&] { return noList.messages.empty() && !noList.topic; }},
      {"newbie gifts", [&] { return newbie.result->isFriend && newbie.result->gifts == std::vector<uint32_t>{1, 2}; }},
      {"join answer", [&] { return !join.result && join.queue && join.error == "full"; }},
      {"chat send answer", [&] { return send.result && send.error.empty(); }},
      {"tutorial data",
       [&] {
         // Bound inside the lambda, so result is dereferenced when CheckResponses runs the row and
         // not while the table is being built. The missing experiments key must leave that member
         // empty.
         const auto& t = *tutorial.result;
         return t.players.size() == 2 && t.players[0] && !t.players[1] && t.state == Vorl::TutorialStep::Step_6_NGift &&
                t.giftIdFemale == 11u && t.coinsCount == 50 && t.isNeedPhoto && !t.experiments;
       }},
      {"session index", [&] { return index.userId == 18446744073709551615ull && index.sessionId == "abc"; }},
      {"queued video with who queued it",
       [&] {
         return queued.remainingVideosTodayCount == 4 && queued.queuedVideo->user->userId == 3u &&
                queued.queuedVideo->createTime == 1700000000.5 && queued.queuedVideo->categoryIds.size() == 1;
       }},
      {"queue", [&] { return queue.isPlaying && queue.queue.size() == 2 && queue.queue[1].videoId == "b"; }},
      {"search", [&] { return search.list.at(0).thumbnail == "th"; }},
      {"sale slides", [&] { return slides.template_ == "{type}-{resolution}" && slides.sales.at(0).title == "VIP"; }},
      {"magic boxes", [&] { return boxes.magicBoxPacks.at(0).discountPercent == 25; }},
      {"bought photo",
       [&] {
         // State 2 in the answer must read as Paid and cost id 51 as EnergyDiamonds.
         return photo.photo->state == Vorl::Config::StgPhotoState::Paid &&
                photo.photo->cost->id == Vorl::ProductType::EnergyDiamonds && photo.photo->isNew;
       }},
  };
  CheckResponses(cases);
}

// Read does not run the players' post-read step, so OnDeserialized has to be called before product
// amounts can be asked for. The room-enter event differs: its amounts are there as soon as
// ReadEvent returns.
TEST(RoomRequestsRecords, RoomSnapshotReadsWholeAndRunsThePlayersPostReadStep) {
  // The second player is null, so the post-read step run later has to pass over empty entries. The
  // null ownerId must give no value instead of 0.
  auto room = Read<Vorl::RoomStartState>(R"({"roomId":12,"bottleId":3,"roomLabel":"R-12","ownerId":null,
      "additionalData":{"kickedUsers":[{"userId":5,"isKicked":true,"isKickedGold":false}]},
      "round":{"isStarted":true,"roundId":"r1"},
      "chatMessage":{"text":"hey","created":1700000000,"receivers":[5],"user":{"userId":5}},
      "gameSettings":{"timeoutChance":7,"timeoutSpinning":3,"timeoutAnswer":7,"timeoutAfterAnswer":3,"maxDuration":60},
      "players":[{"userId":5,"products":{"1":100,"57":3}},null],
      "playersPositions":{"5":0},
      "voiceCommunication":{"channelName":"ch","token":"t"},
      "adminMessages":{"isGiftEnabled":true,"stack":{"enabled":true,"lifetime":2.5,"resetThreshold":4}},
      "roomPlayType":1,"channelName":"tod-12","isMusicRoom":true,"decorInfo":{"backgroundId":9}})");
  EXPECT_EQ(room.roomId, 12);
  EXPECT_FALSE(room.ownerId.has_value());
  EXPECT_EQ(room.maxSlotAmount, 12);  // default when the key is missing
  EXPECT_TRUE(room.additionalData->kickedUsers.at(0).isKicked);
  EXPECT_EQ(room.gameSettings->timeoutSpinning, 3);
  EXPECT_EQ(room.chatMessage->user->userId, 5u);
  // JSON object keys are text, so "5" has to be turned into the number 5, which matches the
  // player's userId. The 0 is a real position: at would throw if the entry were missing.
  EXPECT_EQ(room.playersPositions.at(5), 0);
  EXPECT_EQ(room.voiceCommunication->channelName, "ch");
  EXPECT_FLOAT_EQ(room.adminMessages->stack->lifetime, 2.5f);
  EXPECT_EQ(room.decorInfo->backgroundId, 9);
  ASSERT_EQ(room.players.size(), 2u);
  // Still empty at this point, although the answer sent two products for this player.
  EXPECT_TRUE(room.players[0]->products.empty());
  room.OnDeserialized();  // the backend client calls it before the caller sees the record
  // Key 57 of the products object is Food, so its 3 becomes the amount once the step above has
  // run.
  EXPECT_EQ(room.players[0]->GetProductsAmount(Vorl::ProductType::Food), 3u);
  EXPECT_EQ(Read<Vorl::RoomStartState>(R"({"ownerId":4})").ownerId, 4u);
}

}  // namespace
