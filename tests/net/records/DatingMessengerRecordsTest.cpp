/*
 * Pins the wire form of the dating-route, messenger and emoticon records with request and response
 * tables of exact text. Two further tests cover what the tables cannot show: which members of a
 * message count as files, and how OnDeserialized orders the conversation list. The fixture stores
 * the bundle id once for the suite, and the row lambdas build their requests after that.
 */
#include "net/records/DatingMessengerRecords.h"

#include "net/records/CatalogueTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network;
using namespace catalogue_test;

namespace {

using DatingMessengerRecords = CatalogueTest;

TEST_F(DatingMessengerRecords, RequestsTravelWithTheirPathMethodKeysAndHiddenProperties) {
  RunRequestTable({
      Request<DatingRoutesBuyPhoto>(
          "capital B kept in the path", [] { DatingRoutesBuyPhoto r; r.photoId = "p1"; return r; },
          R"(POST api/datingRoutes/BuyPhoto {"bundle_id":"test.bundle","photoId":"p1","requestName":"api/datingRoutes/BuyPhoto"})"),
      Request<DatingRoutesDialogLineComplete>(
          "built from the line's parameters",
          [] {
            // The constructor takes the config parameters and must carry all six into the body;
            // flirtPoints is negative here, so a loss of its sign would show.
            Config::DatingRoutesLineParameters p;
            p.line = "l";
            p.dialog = "d";
            p.answer = "a";
            p.girl = "g";
            p.location = "loc";
            p.flirtPoints = -3;
            return DatingRoutesDialogLineComplete(p);
          },
          R"(POST api/datingRoutes/dialogLineComplete {"bundle_id":"test.bundle","line":"l","dialog":"d","answer":"a","girl":"g","location":"loc","flirtPoints":-3,"requestName":"api/datingRoutes/dialogLineComplete"})"),
      Request<DatingRoutesOnboardingSelectPartnerRequest>(
          "partner choice query",
          [] {
            DatingRoutesOnboardingSelectPartnerRequest r;
            r.userId = 42;
            r.fromPlace = "room";
            return r;
          },
          "GET api/gameOnboarding/selectUserForQuest?bundle_id=test.bundle&userId=42&fromPlace=room"),
      Request<DatingRoutesOnboardingSelectPartnerQuestRequest>(
          "quest kind as a number",
          [] {
            DatingRoutesOnboardingSelectPartnerQuestRequest r;
            r.type = static_cast<int32_t>(Config::OnboardingPartnerTaskType::Subscribe);
            r.userId = 3;
            return r;
          },
          R"(POST api/gameOnboarding/selectQuest {"bundle_id":"test.bundle","type":4,"userId":3,"requestName":"api/gameOnboarding/selectQuest","httpMethod":1})"),
      Request<CanCreateDialogRequest>("hides both", [] { CanCreateDialogRequest r; r.userId = 9; return r; },
                                      R"(POST api/messenger/canCreateDialog {"bundle_id":"test.bundle","userId":9})"),
      Request<DialogClearStoryRequest>(
          "interlocutor key", [] { DialogClearStoryRequest r; r.id = 5; return r; },
          R"(POST api/messenger/clear_chat {"bundle_id":"test.bundle","interlocutor_id":5,"requestName":"api/messenger/clear_chat"})"),
      Request<DialogSendMessageRequest>(
          "a text message goes as JSON without either property",
          [] {
            // Goes through ToRequest, so the row covers the renaming too: userId becomes
            // receiver_id, msg becomes text, and place turns into the number 2. Members left unset
            // still travel with their defaults, such as a voiceDuration of 0.0 and an image with
            // empty fileName and data.
            PrivateMessageData data;
            data.userId = 77;
            data.msg = "hi";
            data.stickerId = 2;
            data.place = Config::MessengerSource::RoomPanelExpanded;
            return data.ToRequest();
          },
          R"(POST api/messenger/send_message {"bundle_id":"test.bundle","receiver_id":77,"text":"hi","stickerId":2,"canAskGiftedVorlPass":false,"place":2,"voiceGuid":"","voiceDuration":0.0,"image":{"fileName":"","data":""},"voiceFile":{"fileName":"","data":""}})"),
      Request<PersonalDialogListRequest>(
          "message page",
          [] {
            PersonalDialogListRequest r;
            r.userId = 6;
            r.offset = 40;
            r.place = 1;
            return r;
          },
          R"(POST api/messenger/read_messages {"bundle_id":"test.bundle","interlocutor_id":6,"offset":40,"place":1})"),
      Request<GetEmoticonsRequest>("explicit get", "GET api/emoticons/get?bundle_id=test.bundle"),
      Request<SaveEquippedEmoticonsRequest>(
          "list in the body", [] { SaveEquippedEmoticonsRequest r; r.emoticonIds = {3, 1}; return r; },
          R"(POST api/emoticons/saveSlots {"bundle_id":"test.bundle","emoticonIds":[3,1],"requestName":"api/emoticons/saveSlots"})"),
  });
}

TEST_F(DatingMessengerRecords, ResponsesReadTheirKeysAndWriteThemBack) {
  // The row with its own expected text is a record without members: the unknown key must not fail
  // the read, and nothing of it is written back, which leaves an empty object. The other rows must
  // give back each key they were fed.
  RunResponseTable({
      Response<DatingRoutesBuyDialogResponse>("success flag without a base", Base::None, R"({"success":false})"),
      Response<DatingRoutesBuyPhotoResponse>("result", Base::None, R"({"result":true})"),
      Response<DatingRoutesDialogLineCompleteResponse>("no members", Base::None, R"({"anything":1})", "{}"),
      Response<DatingRoutesOnboardingSelectPartnerResponse>(
          "partner tasks", Base::Success, R"({"success":true,"tasks":[{"type":5,"isCompleted":true,"title":"t"}]})"),
      Response<CanCreateDialogResponse>(
          "lock quests with their base members", Base::Success,
          R"({"success":true,"canJoinToUser":false,"inSameRoom":true,"quests":[{"currentProgress":1,"totalProgress":3,"transitionType":4,"title":"like"}],"multiQuests":[{"currentProgress":0,"totalProgress":2,"goals":[{"transitionType":1,"title":"g","description":"d"}]}]})"),
      Response<GetEmoticonsResponse>("emoticons", Base::Success,
                                     R"({"success":true,"list":[{"id":1,"slotId":2,"isAvailable":true}]})"),
      Response<SendEmoticonResponse>("success base", Base::Success, R"({"success":true})"),
      Response<TripleOfferGetRewardResponse>("triple offer", Base::None, R"({"success":true})"),
  });
}

TEST_F(DatingMessengerRecords, FileMessagesCarryTheirPartsAndAPageWithoutResultIsEmpty) {
  DialogSendMessageRequest voice;
  voice.text = "voice";
  voice.voiceGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
  voice.voiceDuration = 2.5f;
  voice.image = FileVorl("img.jpg", {1, 2});
  voice.voiceFile = FileVorl("v.ogg", {3});
  // Both file members are marked as file parts, in declaration order, so the image is the first.
  std::vector<std::string> fileKeys;
  // VisitFields hands over each member with its wire key and a set of flag bits; the mask picks
  // out those carrying kBinaryData.
  Records::VisitFields(voice, [&](const char* key, const auto& member, unsigned flags) {
    if (flags & Records::kBinaryData) fileKeys.push_back(key);
  });
  EXPECT_EQ(fileKeys, (std::vector<std::string>{"image", "voiceFile"}));
  // The form fields never carry the files.
  for (const auto& [key, value] : Records::ToFormFields(voice)) {
    // Both keys do appear in the JSON body of the send_message row, so leaving them out is the
    // work of ToFormFields and not of the record.
    EXPECT_NE(key, "image");
    EXPECT_NE(key, "voiceFile");
  }

  // A page without a result key reads as an empty list of messages, not as a failed read.
  auto page = ReadAnswer<PersonalDialogListResponse>(R"({"offset":3})");
  EXPECT_TRUE(page.messages.empty());
  auto sent = ReadAnswer<DialogSendMessageResponse>(R"({"result":{"time":5,"text":"hi","direction":false},"error":""})");
  // message holds the object under the result key and can be empty, so it is tested before its
  // text, which arrives in msg, is read.
  ASSERT_TRUE(sent.message);
  EXPECT_EQ(sent.message->msg, "hi");
}

TEST_F(DatingMessengerRecords, ConversationListHookPutsTheNewestFirst) {
  struct Case {
    const char* name;
    const char* json;
    std::vector<uint64_t> expectedIds;
  };
  // In the second case the times 10, 30 and 20 for users 1, 2 and 3 give the order 2, 3, 1. In the
  // third only user 2 has a time; users 1 and 3, one with the key absent and one with null, follow
  // in the order they arrived, so equal entries must not be swapped.
  const std::vector<Case> cases = {
      {"no result key", R"({"offset":0})", {}},
      {"sorted by last message time, largest first",
       R"({"result":[{"interlocutor":{"userId":1},"last_message":{"time":10}},
                     {"interlocutor":{"userId":2},"last_message":{"time":30}},
                     {"interlocutor":{"userId":3},"last_message":{"time":20}}],"offset":3})",
       {2, 3, 1}},
      {"a conversation without a last message does not break the sort and goes last",
       R"({"result":[{"interlocutor":{"userId":1}},{"interlocutor":{"userId":2},"last_message":{"time":4}},
                     {"interlocutor":{"userId":3},"last_message":null}]})",
       {2, 1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = ReadAnswer<DialogListResponse>(c.json);
    // Sorting is the hook's work, so the ids must be collected only after this call.
    list.OnDeserialized();
    std::vector<uint64_t> ids;
    // A conversation without an interlocutor yields 0, which turns up as a mismatch in the
    // comparison instead of a null dereference.
    for (const auto& d : list.dialogs) ids.push_back(d.userInfo ? d.userInfo->userId : 0);
    EXPECT_EQ(ids, c.expectedIds);
  }
}

}  // namespace
