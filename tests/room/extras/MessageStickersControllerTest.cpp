// The message sticker catalogue against the sandbox: lookups and addresses from the "sticker"
// module, rewards pushed by the server and accepted with it, prizes that unlock stickers, and the
// recent emoji of sent room chat lines.
#include "app/shell/PlayerPrefsKeys.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/device/Preferences.h"
#include "room/extras/MessageStickersController.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/RoomExtrasRoutes.h"

namespace room_test {
namespace {

using namespace Vorl;

// Stickers 1 and 2 owned in pack 1; 11, 12 and 13 in pack 2 still to be won.
const char* kStickerModule = R"({
  "packUrl": "https://content.example/packs/{resolution}/{id}.png",
  "baseUrl": "https://content.example/stickers/{id}_{resolution}.png",
  "previewUrl": "",
  "packs": [{"id": 1, "name": "Cats"}, {"id": 2, "name": "Dogs", "minLeagueLevel": 3}],
  "stickers": [{"id": 12, "packId": 2}, {"id": 1, "packId": 1, "isAvailable": true},
               {"id": 11, "packId": 2}, {"id": 2, "packId": 1, "isAvailable": true}, {"id": 13, "packId": 2}],
  "emoji": {"enabled": true, "recentEmoji": [], "recentMax": 3}
})";

// The sandbox world plays the server's part: it holds the rewards it is ready to confirm, while
// the controller holds the ones it has been offered, and the tests set these two sides
// independently.
class MessageStickersControllerTest : public RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    // The new-sticker marker is kept in the preferences, so they are emptied before and after each
    // test to keep one test's marker out of the next.
    engine::Preferences::DeleteAll();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    sandbox::InstallRoomExtrasRoutes(server, socket, world);
    // Fills the {resolution} part of the addresses, so the expected strings do not depend on the
    // machine.
    GameConfig::SetResolutionForTests("xhdpi");
    stickers.SetupDependencies(backend, nullptr);
    stickers.onRewardsAdded.Add([this](const std::vector<int32_t>& ids) { unlocked.push_back(ids); });
  }
  void TearDown() override {
    stickers.Clear();
    GameConfig::SetResolutionForTests("");
    Config::ModulesConfig::instance().DisableModules({"sticker"});
    engine::Preferences::DeleteAll();
    RoomSandboxTest::TearDown();
  }
  // Initialize comes last because it takes the catalogue from the module just updated. A test may
  // call Load again to start from a fresh catalogue.
  void Load(bool enabled, const std::string& json = kStickerModule) {
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().UpdateModules({{"sticker", enabled, {json}}});
    stickers.Initialize();
  }
  // False both for a sticker that is still locked and for an id that the catalogue lacks.
  bool Owned(int32_t id) const {
    const auto* sticker = stickers.GetStickerByStickerId(id);
    return sticker && sticker->isAvailable;
  }
  std::vector<int32_t> Order() const {
    std::vector<int32_t> ids;
    for (const auto& s : stickers.config()->stickers) ids.push_back(s.id);
    return ids;
  }
  int Marker() const { return engine::Preferences::GetInt(PlayerPrefsKeys::messageStickersNewShownActive, 0); }
  // Accepts with the sandbox; true when it completed, false when it failed.
  std::optional<bool> Accept() {
    // Stays empty when neither callback comes within the wait, so a comparison with false fails on
    // a timeout rather than taking it for a refusal.
    std::optional<bool> outcome;
    stickers.GetReward([&] { outcome = true; }, [&](const std::string&) { outcome = false; });
    Until([&] { return outcome.has_value(); });
    return outcome;
  }

  GameConfig* config = nullptr;
  sandbox::RoomExtrasWorld world;
  MessageStickersController stickers;
  std::vector<std::vector<int32_t>> unlocked;
};

TEST_F(MessageStickersControllerTest, LookupsAndAddressesComeFromTheModule) {
  Load(true);
  ASSERT_TRUE(stickers.messageStickersEnabled());
  EXPECT_EQ(stickers.GetPackIdByStickerId(11), 2);
  // Zero stands for no pack; a switched-off module gives the same answer further down for sticker
  // 11, which is in pack 2 here.
  EXPECT_EQ(stickers.GetPackIdByStickerId(99), 0);
  EXPECT_EQ(stickers.GetStickerByStickerId(99), nullptr);
  EXPECT_EQ(stickers.GetCategoryImageUrl(2), "https://content.example/packs/xhdpi/2.png");
  EXPECT_EQ(stickers.GetStickerImageUrl(11), "https://content.example/stickers/11_xhdpi.png");
  EXPECT_EQ(MessageStickersController::GetStickerImageUrl(std::string("11")), stickers.GetStickerImageUrl(11))
      << "the room chat's lines find the same picture";
  EXPECT_EQ(stickers.GetStickerPreviewImageUrl(11), "") << "no template, no address";
  EXPECT_FALSE(stickers.CheckShowNewToolTip());

  // Switched off: nothing is answered for a pack and prizes unlock nothing.
  Load(false);
  EXPECT_FALSE(stickers.messageStickersEnabled());
  EXPECT_EQ(stickers.GetPackIdByStickerId(11), 0);
  stickers.AddStickers({11});
  EXPECT_FALSE(Owned(11));
  EXPECT_TRUE(unlocked.empty());
  socket.Push("sticker.got", R"({"rewards":[12]})");
  // Nothing is expected to happen, so there is no condition to wait for; a fixed number of steps
  // gives the push time to arrive.
  Step(30);
  EXPECT_TRUE(stickers.config()->rewards.empty()) << "no push is heard while stickers are off";
}

TEST_F(MessageStickersControllerTest, PushedRewardsAreUnlockedOnlyWhenTheServerConfirmsThem) {
  Load(true);
  // The server offers 11 and an id the catalogue does not know.
  socket.Push("sticker.got", R"({"rewards":[11,99]})");
  ASSERT_TRUE(Until([&] { return stickers.config()->rewards.size() == 2; }));

  // Nothing is pending on the server's side: "result" false is a failure and unlocks nothing.
  EXPECT_EQ(Accept(), std::optional<bool>(false));
  EXPECT_FALSE(Owned(11));
  EXPECT_EQ(stickers.config()->rewards, (std::vector<int32_t>{11, 99})) << "the rewards stay pending for another try";
  EXPECT_EQ(Marker(), 0);

  // The sandbox confirms only what is pending on its side, and setting it lets the same request
  // succeed that failed above.
  world.pendingStickerRewards = {11, 99};
  EXPECT_EQ(Accept(), std::optional<bool>(true));
  EXPECT_TRUE(Owned(11));
  EXPECT_FALSE(Owned(12));
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0], (std::vector<int32_t>{11, 99})) << "listeners keep the list though the pending one empties";
  EXPECT_TRUE(stickers.config()->rewards.empty());
  // The module lists them as 12, 1, 11, 2, 13, so the order is made by the controller. Here it
  // equals plain id order; the next test, with 13 ahead of 11, is what tells the two rules apart.
  EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2, 11, 12, 13})) << "owned first, then by id";
  EXPECT_EQ(Marker(), 1);
  EXPECT_TRUE(stickers.CheckShowNewToolTip());
  ASSERT_EQ(world.acceptedStickerRewards.size(), 1u);
}

TEST_F(MessageStickersControllerTest, PrizesUnlockTheirStickersAndAnUnknownIdStillRaisesTheMarker) {
  Load(true);
  stickers.AddStickers({13, 77});
  EXPECT_TRUE(Owned(13));
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0], (std::vector<int32_t>{13, 77}));
  EXPECT_EQ(Marker(), 1);
  EXPECT_EQ(Order().front(), 1);
  EXPECT_EQ(Order()[2], 13) << "the new one joins the owned ones";

  // Cleared so that only the second AddStickers can raise it, this time with nothing but an id the
  // catalogue lacks.
  engine::Preferences::SetInt(PlayerPrefsKeys::messageStickersNewShownActive, 0);
  stickers.AddStickers({77});
  EXPECT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(Marker(), 1);
  stickers.RevokeStickers({13});
  EXPECT_FALSE(Owned(13));
}

TEST_F(MessageStickersControllerTest, SentEmojiMoveToTheFrontOfTheRecentOnes) {
  const struct {
    const char* name;
    std::vector<std::string> before;
    int max;
    std::string text;
    std::vector<std::string> after;
    // The values passed to the event, in order: 1 where an empty list gets its first line, 0 where
    // the list changes without starting a line, and none where no event is expected.
    std::vector<int> events;
  } cases[] = {
      {"a new one pushes the oldest out", {"🍎", "🍌", "🍒"}, 3, "try 🍇", {"🍇", "🍎", "🍌"}, {}},
      {"a known one only moves", {"🍎", "🍌", "🍒"}, 3, "🍌!", {"🍌", "🍎", "🍒"}, {0}},
      {"repeated in one line counts once", {"🍎"}, 9, "🍇🍇 and 🍇", {"🍇", "🍎"}, {0}},
      {"the last collected ends first", {}, 9, "👍 then ❤️", {"❤️", "👍"}, {1}},
      {"no emoji, no event", {"🍎"}, 9, "plain words 123 #", {"🍎"}, {}},
      {"sequences are one emoji", {}, 9, "👨‍👩‍👧 🇫🇷 1️⃣ 👍🏽", {"👍🏽", "1️⃣", "🇫🇷", "👨‍👩‍👧"}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json module = nlohmann::json::parse(kStickerModule);
    module["emoji"]["recentEmoji"] = c.before;
    module["emoji"]["recentMax"] = c.max;
    Load(true, module.dump());
    std::vector<int> events;
    const uint64_t token = stickers.onRecentEmojiChanged.Add([&](const int& lines) { events.push_back(lines); });
    stickers.CheckRecentEmojis(c.text);
    EXPECT_EQ(stickers.config()->emoji->recentEmoji, c.after);
    EXPECT_EQ(events, c.events);
    // The listener holds a reference to events, which ends with this pass of the loop, so it must
    // be removed before then.
    stickers.onRecentEmojiChanged.RemoveRegistration(token);
  }
}

TEST_F(MessageStickersControllerTest, NewRecentEmojiCountTheLinesTheyStartInTheView) {
  // Ten recent emoji fill one line and one place of the second: three more fit there, nine more
  // need a third line.
  std::vector<std::string> ten;
  // The last UTF-8 byte runs from 0x80 to 0x89, giving U+1F400 to U+1F409. The other series starts
  // at U+1F340, so none of its emoji is already in the list.
  for (int i = 0; i < 10; ++i) ten.push_back(std::string("\xF0\x9F\x90") + static_cast<char>(0x80 + i));
  std::string three, nine;
  // The first three go to three and the other six to nine; the next line puts the three in front,
  // making nine in all.
  for (int i = 0; i < 9; ++i) (i < 3 ? three : nine) += std::string("\xF0\x9F\x8D") + static_cast<char>(0x80 + i);
  nine = three + nine;
  // With nine to a line, 10 emoji take 2 lines; 13 still take 2, so the event says 0, and 19 take
  // 3, so it says 1.
  for (const auto& [text, lines] : {std::pair{three, 0}, std::pair{nine, 1}}) {
    nlohmann::json module = nlohmann::json::parse(kStickerModule);
    module["emoji"]["recentEmoji"] = ten;
    // Above the 19 that the longer text leads to, so nothing is pushed out and the line count is
    // not cut short.
    module["emoji"]["recentMax"] = 40;
    Load(true, module.dump());
    std::vector<int> events;
    const uint64_t token = stickers.onRecentEmojiChanged.Add([&](const int& n) { events.push_back(n); });
    stickers.CheckRecentEmojis(text);
    EXPECT_EQ(events, std::vector<int>{lines}) << text;
    stickers.onRecentEmojiChanged.RemoveRegistration(token);
  }
}

}  // namespace
}  // namespace room_test
