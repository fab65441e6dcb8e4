// Damaged room pushes in the running app: a push with missing, mistyped or huge fields, an unknown
// kind or data that is not an object is left aside; the room stays open, nobody appears from it,
// and the next sound push is still applied.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/startup/StartupTestSupport.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "net/records/Profile.h"
#include "net/records/VoiceRoomRecords.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

namespace HostilePushApp = Vorl;

// One damaged push per case. The name and method are bare pointers, so they must point at text
// that outlives the tests, as string literals do; the data owns its text because the last case is
// joined together at run time.
struct HostilePushCase {
  const char* name;
  const char* method;
  // The push's data as sent (it need not be JSON).
  std::string data;
};

// GoogleTest finds this by argument type and prints the short name for a parameter, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const HostilePushCase& c, std::ostream* out) { *out << c.name; }

class SpeakersRoomHostilePushTest : public StartupTest, public ::testing::WithParamInterface<HostilePushCase> {};

// The damaged pushes that carry a usable or mistyped id use this same number, so the test can ask
// for this one player both after the damaged push and after the sound one.
constexpr uint64_t kHostilePushUser = 7401;

TEST_P(SpeakersRoomHostilePushTest, ADamagedPushIsLeftAsideAndTheNextSoundOneApplies) {
  const HostilePushCase c = GetParam();
  sandbox::InstallLobbyRoutes(server);
  auto speakers = sandbox::SpeakersRoomWorld::Default();
  speakers.ownUserId = world.player.userId;
  sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
  HostilePushApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(HostilePushApp::SpeakersRoomIdData{1, "test"}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* screen = dynamic_cast<HostilePushApp::SpeakersRoomScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen);
  auto* state = screen->controller()->roomState();
  // The screen can be current before its room has arrived, and until then activeRoom() is null.
  // Pushing earlier would not test an open room.
  ASSERT_TRUE(StepUntil([&] { return state->activeRoom() != nullptr; }, 600));
  // BotEnters below is given a user, a name and a slot but no room, so the sandbox's current room
  // is set first.
  speakers.currentRoomId = 1;

  socket.Push(c.method, c.data);
  // A push that is left aside changes nothing that could be waited for, so a fixed number of steps
  // gives the app time to handle it.
  Step(10);
  EXPECT_EQ(CurrentScreen(), "SpeakersRoomScreen") << c.name;
  // This stops the case if the room is gone, since a player missing from no room would prove
  // nothing in the next check.
  ASSERT_NE(state->activeRoom(), nullptr) << c.name;
  EXPECT_EQ(state->GetPlayerByUserId(kHostilePushUser), nullptr) << c.name << ": nobody comes in from a damaged push";

  // The same id now enters properly. The absence check has to come before this: had the damaged
  // push added the player, the wait below would pass at once.
  speakers.BotEnters(socket, kHostilePushUser, "After", 0);
  ASSERT_TRUE(StepUntil([&] { return state->GetPlayerByUserId(kHostilePushUser) != nullptr; }, 300)) << c.name << ": the next push applies";
}

// 1 << 20 is 1,048,576 letters. It is declared ahead of the suite because the last case puts it
// into its JSON.
const std::string kHostileHugeName(1 << 20, 'n');

// The numeric cases sit just past type limits: 1099511627776 is 2^40, too big for 32 bits;
// 2147483648 is 2^31, one above the largest signed 32-bit value; 18446744073709551616 is 2^64, one
// above the largest unsigned 64-bit value. No name generator is given, so GoogleTest numbers the
// tests from 0 in this order, and inserting a case shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(
    Pushes, SpeakersRoomHostilePushTest,
    ::testing::Values(
        HostilePushCase{"enter without a user", "speakersRoom.userEnter", "{}"},
        HostilePushCase{"enter with the user as text", "speakersRoom.userEnter", R"({"user":"7401"})"},
        HostilePushCase{"enter with the slot as text", "speakersRoom.userEnter",
                        R"({"user":{"voiceSlot":"six","voicePoint":1,"profile":{"userId":7401,"firstName":"Bad"}}})"},
        HostilePushCase{"enter with the id as a word", "speakersRoom.userEnter",
                        R"({"user":{"voiceSlot":0,"profile":{"userId":"seven","firstName":"Bad"}}})"},
        HostilePushCase{"enter as an array", "speakersRoom.userEnter", "[1,2,3]"},
        HostilePushCase{"enter that is not JSON", "speakersRoom.userEnter", "{\"user\": {"},
        HostilePushCase{"slot beyond any int", "speakersRoom.slotUse", R"({"userId":7401,"slotId":1099511627776})"},
        HostilePushCase{"slot use without fields", "speakersRoom.slotUse", "{}"},
        HostilePushCase{"exit of nobody", "speakersRoom.userExit", R"({"userId":"x","slotId":-1})"},
        HostilePushCase{"slot update with an unknown value", "speakersRoom.updateSlot", R"({"slot":{"slotId":3,"isMuted":7,"isBlocked":"maybe"}})"},
        HostilePushCase{"chat line as a number", "speakersRoom.chatNew", R"({"message":12})"},
        HostilePushCase{"points as text", "speakersRoom.updateRoomPoint", R"({"roomPoint":"many"})"},
        HostilePushCase{"unknown kind", "speakersRoom.noSuchPush", R"({"user":{"profile":{"userId":7401}}})"},
        HostilePushCase{"gift pack of two to the thirty-first", "room.newMultipleGifts",
                        R"({"senderId":7011,"sender":{"userId":7011,"firstName":"Rich"},"receivers":[{"receiverId":7012,"gifts":[{"giftId":1,"count":2147483648}]}]})"},
        HostilePushCase{"gift pack beyond any count", "room.newMultipleGifts",
                        R"({"senderId":7011,"receivers":[{"receiverId":7012,"gifts":[{"giftId":1,"count":18446744073709551616}]}]})"},
        HostilePushCase{"slot update of an unknown slot kind", "speakersRoom.updateSlot", R"({"slot":{"slotId":2,"slotType":99,"isMuted":false}})"},
        HostilePushCase{"huge name of nobody's entry", "speakersRoom.userEnter",
                        std::string(R"({"user":{"voiceSlot":"x","profile":{"userId":7401,"firstName":")") + kHostileHugeName + "\"}}}"}));

}  // namespace
}  // namespace startup_test
