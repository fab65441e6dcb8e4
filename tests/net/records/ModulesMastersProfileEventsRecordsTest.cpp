// Push events of modules, gifts, inventory, the season pass, leagues, magic boxes, masters, mini
// games, offers, pets, server-driven popups and the profile.
#include <gtest/gtest.h>

#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/PushEventTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network::Events;
using eventtest::ReadEvent;
using eventtest::Row;

namespace {

// Each row reads the first text as one event and compares what is written back with the second.
// The pairs differ where a rule is at work: FreeLeagueGiftDeactivated takes senderId 5 and ignores
// sender_id 1, and writes roomId as 0 when it was not given, whereas FreeGiftDeactivated does use
// sender_id.
TEST(ModulesMastersProfileEventsRecords, ReadAndWriteBackUnderTheirWireKeys) {
  // Good kinds are matched without regard to case but written in their declared spelling: FRAMES
  // comes back as frames, while messageColors keeps its capital. The FRAMES row expects only type,
  // although the row before it writes user_id too, so an expected text lists the keys of interest
  // and not necessarily the whole record.
  eventtest::RunRows({
      Row<UpdateModule>("module keys and delay", R"({"types":["vip_system","pets"],"delay":30})",
                        R"({"types":["vip_system","pets"],"delay":30})"),
      Row<FreeGiftDeactivated>("newbie gift: renamed keys", R"({"sender_id":1,"receiver_id":2,"roomId":3})",
                               R"({"sender_id":1,"receiver_id":2,"roomId":3})"),
      Row<FreeLeagueGiftDeactivated>("league gift: member names", R"({"sender_id":1,"senderId":5,"receiverId":6})",
                                     R"({"senderId":5,"receiverId":6,"roomId":0})"),
      Row<InventoryActivated>("worn good", R"({"user_id":9,"goods":{"id":"7","type":"hats","finish_time":100}})",
                              R"({"user_id":9,"goods":{"id":"7","type":"hats","finish_time":100}})"),
      Row<InventoryDeactivated>("good kind by name", R"({"user_id":9,"type":"messageColors"})",
                                R"({"user_id":9,"type":"messageColors"})"),
      Row<InventoryDeactivated>("good kind by name, any case", R"({"user_id":9,"type":"FRAMES"})",
                                R"({"type":"frames"})"),
      Row<InventoryReceived>("nested item", R"({"item":{"id":"a1","type":"frame"}})",
                             R"({"item":{"id":"a1","type":"frame"}})"),
      Row<VorlPassPointsUpdated>("pass points", R"({"seasonId":4,"levelId":12,"score":-3})",
                                 R"({"seasonId":4,"levelId":12,"score":-3})"),
      Row<LeagueUpdate>("renamed league data", R"({"league_data":{"leagueId":3,"lastPlace":2}})",
                        R"({"league_data":{"leagueId":3,"lastPlace":2}})"),
      Row<MagicVorlSaleStart>(
          "sale with renamed members",
          R"({"time_disable":1700000000,"title":"Sale","body_text":"More coins","image":"sale/{resolution}",
              "packs":[{"sku":"c1","count":100,"packId":1,"freeCoins":50}]})",
          R"({"time_disable":1700000000,"title":"Sale","body_text":"More coins","image":"sale/{resolution}",
              "packs":[{"sku":"c1","count":100,"packId":1,"freeCoins":50}]})"),
      Row<MastersDailyTaskProgressEvent>("task progress members", R"({"taskId":5,"completedStages":2})",
                                         R"({"taskId":5,"completedStages":2})"),
      Row<CarromToBottleShowPopup>("popup texts", R"({"profile":{"userId":3},"text":"t","title":"T","buttonText":"b"})",
                                   R"({"profile":{"userId":3},"text":"t","title":"T","buttonText":"b"})"),
      Row<GetMiniGameResults>("results kept whole", R"({"playerResults":[{"playerId":"g","isWin":true}]})",
                              R"({"playerResults":[{"playerId":"g","isWin":true}]})"),
      Row<NiceOffersAdded>("offers by name", R"({"offers":[{"type":"superStyle","finish_time":99}]})",
                           R"({"offers":[{"type":"superStyle","finish_time":99}]})"),
      Row<PaymentPrivacyComplete>("payment result", R"({"sku":"vip_1","success":true})",
                                  R"({"sku":"vip_1","success":true})"),
      Row<PopupSimpleShow>(
          "popup keys; the enumerations stay off the wire",
          R"({"type":2,"action":3,"header_image_template":"h","body_image_template":"b","header_text":"H",
              "body_text":"B","button_text":"OK"})",
          R"({"header_image_template":"h","body_image_template":"b","header_text":"H","body_text":"B",
              "button_text":"OK","type":2,"action":3})"),
      Row<AboutModerationResult>("moderation verdict",
                                 R"({"text":"me","moderationResult":false,"moderationCode":4,"moderationText":"no"})",
                                 R"({"text":"me","moderationResult":false,"moderationCode":4,"moderationText":"no"})"),
      Row<ModerationPhoto>("photo refused", R"({"error":"nudity","url":"u","limitCount":3})",
                           R"({"error":"nudity","url":"u","limitCount":3})"),
      Row<ProfileCompletionUpdate>(
          "completion state with buttons",
          R"({"newState":{"percentage":40,"color":"#fff","buttons":[{"type":20,"text":"Add photo"}]}})",
          R"({"newState":{"percentage":40,"color":"#fff","buttons":[{"type":20,"text":"Add photo"}]}})"),
      Row<AboutUpdateProfile>("reward", R"({"reward":{"id":1,"count":10}})", R"({"reward":{"id":1,"count":10}})"),
  });
}

// Absent and null lists must both read as empty ones, so code that walks the gift lines needs no
// null check on them.
TEST(ModulesMastersProfileEventsRecords, GiftAdditionalDataNeverLosesItsLists) {
  struct Case {
    const char* name;
    const char* data;
    // Expected number of entries in adminMessages; the speakers' list is empty in each case.
    size_t adminLines;
  };
  const Case cases[] = {
      {"lists absent", R"({"additional":{}})", 0},
      {"lists given as null", R"({"additional":{"adminMessages":null,"speakersRoomAdminMessages":null}})", 0},
      {"room lines kept whole", R"({"additional":{"adminMessages":[{"giftId":3,"receiver_name":"Bo"}]}})", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto event = ReadEvent<GiftsReceived>(c.data);
    // Two levels can be empty, the event when the read fails and additional inside it, and each is
    // dereferenced below, so both are asserted in turn.
    ASSERT_TRUE(event);
    ASSERT_TRUE(event->additional);
    EXPECT_EQ(event->additional->adminMessages.size(), c.adminLines);
    EXPECT_TRUE(event->additional->speakersRoomAdminMessages.empty());
  }
  // The loop only counts entries, so the filled case is read once more to compare the stored line
  // itself. It must equal the input object character for character, because the entry is kept as
  // JSON text.
  auto event = ReadEvent<GiftsReceived>(R"({"additional":{"adminMessages":[{"giftId":3,"receiver_name":"Bo"}]}})");
  ASSERT_TRUE(event);
  EXPECT_EQ(event->additional->adminMessages[0].json.text, R"({"giftId":3,"receiver_name":"Bo"})");
}

// The hook is not called by hand here, so the enumerations must be filled by the time ReadEvent
// returns. Numbers are copied without a range check: 9 and 40 have no declared name and still
// arrive unchanged, while absent and null both leave 0.
TEST(ModulesMastersProfileEventsRecords, SimplePopupHookCopiesTheWireNumbers) {
  struct Case {
    const char* name;
    const char* data;
    // Kept as a plain number because some cases, such as 9, have no enumerator to compare with.
    int type;
    PopupSimpleShow::Actions action;
  };
  const Case cases[] = {
      {"declared values", R"({"type":2,"action":3})", 2, PopupSimpleShow::Actions::purchasesVIP},
      {"absent: neither closed nor notClosed", R"({})", 0, PopupSimpleShow::Actions::nothing},
      {"null keeps zero", R"({"type":null,"action":null})", 0, PopupSimpleShow::Actions::nothing},
      {"undeclared numbers are kept", R"({"type":9,"action":40})", 9, static_cast<PopupSimpleShow::Actions>(40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto event = ReadEvent<PopupSimpleShow>(c.data);
    ASSERT_TRUE(event);
    EXPECT_EQ(static_cast<int>(event->type), c.type);
    EXPECT_EQ(event->action, c.action);
  }
}

// facts is optional, and the cases tell apart no list from an empty one: absent and null give no
// value, while an empty array gives a value holding nothing. IsErrorExists has to answer false for
// both.
TEST(ModulesMastersProfileEventsRecords, FactsModerationErrorNeedsANonEmptyErrorText) {
  struct Case {
    const char* name;
    const char* data;
    bool hasFacts;
    bool error;
  };
  // In the last case the first fact has no error text and the second says rude, so the check has
  // to look past the first entry; an empty text, as in the case before, does not count as an
  // error.
  const Case cases[] = {
      {"no facts", R"({})", false, false},
      {"facts given as null", R"({"facts":null})", false, false},
      {"empty list", R"({"facts":[]})", true, false},
      {"empty error text", R"({"facts":[{"slotId":1,"factId":2,"moderationError":""}]})", true, false},
      {"one error among many",
       R"({"facts":[{"slotId":1,"factId":2},{"slotId":2,"factId":5,"moderationError":"rude"}]})", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto event = ReadEvent<FactsModerationResult>(c.data);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->facts.has_value(), c.hasFacts);
    // Called even when facts has no value, so the method must test for the list before walking it.
    EXPECT_EQ(event->IsErrorExists(), c.error);
  }
}

// An unknown kind rejects the whole event, unlike the popup numbers above, which are kept when
// undeclared.
TEST(ModulesMastersProfileEventsRecords, UnknownGoodKindIsAnError) {
  std::string error;
  EXPECT_FALSE(ReadEvent<InventoryDeactivated>(R"({"type":"capes"})", &error));
  // The message must quote the offending name, so that a failed read can be traced to the value
  // that caused it.
  EXPECT_NE(error.find("capes"), std::string::npos) << error;
}

}  // namespace
