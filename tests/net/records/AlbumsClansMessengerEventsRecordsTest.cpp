// Push events of albums, offers, adverts, clans, dating routes, conversations, emoticons, the
// story game, the event contest and the fruit roulette.
#include <gtest/gtest.h>

#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/PushEventTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network::Events;
using eventtest::ReadEvent;
using eventtest::Row;

namespace {

// The first JSON of a row is read into the event and the second is what must be written back. Most
// rows use the same text twice, and the others show a conversion. Keys that match no member are
// skipped without an error: in the second row userId and collectionId are unknown, so both ids
// stay 0. An id sent as "42" is written as the number 42, and nulls come back as the default 0.
TEST(AlbumsClansMessengerEventsRecords, ReadAndWriteBackUnderTheirWireKeys) {
  // The contest points use the largest unsigned 64-bit value, so they must never pass through a
  // narrower or floating type. Module parameters have no fixed shape and have to come back with
  // their nested lists intact.
  eventtest::RunRows({
      Row<AlbumCollectionCompleted>("renamed keys", R"({"user_id":12,"collection_id":3})",
                                    R"({"user_id":12,"collection_id":3})"),
      Row<AlbumCollectionCompleted>("member names are not the wire keys", R"({"userId":12,"collectionId":3})",
                                    R"({"user_id":0,"collection_id":0})"),
      Row<ContestPoints>("64-bit points and an id as text", R"({"contest_points":18446744073709551615,"userId":"42"})",
                         R"({"contest_points":18446744073709551615,"userId":42})"),
      Row<SpecialOfferShow>("offer values", R"({"coins":100,"points":7,"coeff":1.5})",
                            R"({"coins":100,"points":7,"coeff":1.5})"),
      Row<ProductsUpdate>("product list", R"({"products":[{"id":1,"count":50},{"id":63,"count":2}]})",
                          R"({"products":[{"count":50,"id":1},{"count":2,"id":63}]})"),
      Row<AdPointsUpdate>("renamed list", R"({"ad_points_available":["lobby","room"]})",
                          R"({"ad_points_available":["lobby","room"]})"),
      Row<AdPointsChanged>("advert points", R"({"adPoints":[{"point":"lobby","product":1,"count":20}]})",
                           R"({"adPoints":[{"point":"lobby","product":1,"count":20}]})"),
      Row<RewardedVideoSliderViewed>("the template key", R"({"template":"img/{resolution}.png","sales":[]})",
                                     R"({"template":"img/{resolution}.png","sales":[]})"),
      Row<ClanChatNewMessageReceived>("a line without a language", R"({"text":"hi","time":5,"user":{"userId":9}})",
                                      R"({"text":"hi","time":5,"user":{"userId":9},"lang":null})"),
      Row<ClanInviteStateUpdate>("enumeration by number", R"({"senderId":1,"clanId":2,"state":30})",
                                 R"({"senderId":1,"clanId":2,"state":30})"),
      Row<DatingRoutesOnboardingResetProgress>("reset reason", R"({"selectedUserId":7,"reason":3})",
                                               R"({"selectedUserId":7,"reason":3})"),
      Row<DatingRoutesQuestCompleted>("flags", R"({"photoId":"p1","isClientQuest":true,"isSilence":true})",
                                      R"({"photoId":"p1","isClientQuest":true,"isSilence":true})"),
      Row<ActivateVoiceMessaging>("nulls keep the defaults", R"({"interlocutorId":null,"maxDuration":null})",
                                  R"({"interlocutorId":0,"maxDuration":0})"),
      Row<UnlockDialog>("unknown keys are ignored", R"({"userId":3,"extra":{"deep":[1,2]}})", R"({"userId":3})"),
      Row<EnergyUpdate>("energy state",
                        R"({"state":{"currentEnergy":3,"nextTickTimestamp":100,"maxEnergyTimestamp":200}})",
                        R"({"state":{"currentEnergy":3,"nextTickTimestamp":100,"maxEnergyTimestamp":200}})"),
      Row<EventContestAddEventItem>("event box kind", R"({"type":2})", R"({"type":2})"),
      Row<ForcingOffersUpdate>("module parameters kept whole",
                               R"({"module":{"type":"forcing_offers","enabled":true,"parameters":{"a":[1,2]}}})",
                               R"({"module":{"type":"forcing_offers","enabled":true,"parameters":{"a":[1,2]}}})"),
      Row<FruitRouletteRoundBet>("round number as text and jackpots",
                                 R"({"roundNumber":"12","jackpots":[{"type":2,"animationEndValue":9}]})",
                                 R"({"roundNumber":12,"jackpots":[{"type":2,"animationEndValue":9}]})"),
      Row<FruitRouletteJackpotWin>("jackpot win", R"({"user":{"userId":5},"type":1,"winAmount":1000})",
                                   R"({"user":{"userId":5},"type":1,"winAmount":1000})"),
      Row<DialogsReceiveMessage>(
          "message data keys",
          R"({"message":{"message":{"time":10,"text":"hey"},"sender":{"userId":4},"unreaded_count":2,"is_ward":true,
              "wardData":{"dialogCount":1},"isRoomHintEnabled":true}})",
          R"({"message":{"message":{"time":10,"text":"hey"},"sender":{"userId":4},"unreaded_count":2,"is_ward":true,
              "wardData":{"dialogCount":1},"isRoomHintEnabled":true}})"),
  });
}

// A record sent as null and one left out altogether end the same way: user is null here and lang
// is absent, and both stay unset. Handlers must therefore test them before use.
TEST(AlbumsClansMessengerEventsRecords, MissingRecordsStayMissing) {
  auto chat = ReadEvent<ClanChatNewMessageReceived>(R"({"text":"hi","user":null})");
  ASSERT_TRUE(chat);
  EXPECT_FALSE(chat->user);
  EXPECT_FALSE(chat->lang.has_value());

  // The missing medal doesn't stop the rest of the event from being read, so isNew still gets its
  // value.
  auto medal = ReadEvent<UpdateMedalData>(R"({"isNew":true})");
  ASSERT_TRUE(medal);
  EXPECT_FALSE(medal->medal);
  EXPECT_TRUE(medal->isNew);
}

// The hook looks for a message with a sender in the raw data; every incomplete form is
// still delivered.
TEST(AlbumsClansMessengerEventsRecords, ReceivedMessageHookToleratesIncompleteData) {
  // Two levels share one key. The outer "message" is the event's member that carries the sender,
  // and the "message" inside it holds the time and the text. The two flags say whether the outer
  // record and its sender are expected after reading.
  struct Case {
    const char* name;
    const char* data;
    bool hasMessage;
    bool hasSender;
  };
  // An empty sender key and an empty message key are separate rows because each leaves a different
  // pointer unset: {"message":null} gives no record at all, while {"message":{"sender":null}}
  // gives a record without a sender.
  const Case cases[] = {
      {"no message key", R"({})", false, false},
      {"message without sender", R"({"message":{"unreaded_count":1}})", true, false},
      {"message given as null", R"({"message":null})", false, false},
      {"sender given as null", R"({"message":{"sender":null}})", true, false},
      {"message is not an object", R"({"message":{"message":7}})", false, false},
      {"complete", R"({"message":{"message":{"text":"x"},"sender":{"userId":4,"firstName":"Ann"}}})", true, true},
  };
  for (const auto& c : cases) {
    // Adds the row's name to every failure reported inside this pass of the loop.
    SCOPED_TRACE(c.name);
    std::string error;
    auto event = ReadEvent<DialogsReceiveMessage>(c.data, &error);
    // This row is recognised by its name, so the text here and in the table must stay equal. Its
    // two flags are not looked at, because the loop moves on before they are used. Wrapping the
    // name in std::string compares the characters, not the addresses.
    if (std::string(c.name) == "message is not an object") {
      // A wrong type is an error of the message, never a crash.
      EXPECT_FALSE(event);
      // The error holds the path to the wrong value, the outer key followed by the inner one,
      // since the number 7 stands where an object belongs.
      EXPECT_NE(error.find("message.message"), std::string::npos) << error;
      continue;
    }
    // Past this point the event is dereferenced, so a failed read ends the test here and prints
    // the reader's error.
    ASSERT_TRUE(event) << error;
    EXPECT_EQ(bool(event->message), c.hasMessage);
    // The left side of && keeps the sender from being looked up when there is no message record,
    // as in the first and third rows.
    EXPECT_EQ(event->message && event->message->sender, c.hasSender);
    // Only a row with a sender has a name to compare, so the flag guards the access through both
    // pointers. Any new row with hasSender set must use the name "Ann" too.
    if (c.hasSender) { EXPECT_EQ(event->message->sender->firstName, "Ann"); }
  }
}

// Text without digits for a number, an object for the sticker ids and a number that is too large
// each give no event. Compare this with the "42" accepted as an id above: text is fine only if it
// can be read as a number.
TEST(AlbumsClansMessengerEventsRecords, WrongTypesAreErrorsNamingTheKey) {
  // One string serves all three reads. A message left over from the first would not contain
  // "stickerIds", so the second check can't pass on old text.
  std::string error;
  EXPECT_FALSE(ReadEvent<AlbumCollectionCompleted>(R"({"user_id":"abc"})", &error));
  EXPECT_NE(error.find("user_id"), std::string::npos) << error;
  EXPECT_FALSE(ReadEvent<AlbumStickerReceived>(R"({"stickerIds":{"a":1}})", &error));
  EXPECT_NE(error.find("stickerIds"), std::string::npos) << error;
  // 4294967296 is 2^32 and doesn't fit into 32 bits. It is refused, not wrapped to 0, which would
  // look like a time that has run out.
  EXPECT_FALSE(ReadEvent<RewardedVideoDisabled>(R"({"timeLeft":4294967296})", &error));
}

}  // namespace
