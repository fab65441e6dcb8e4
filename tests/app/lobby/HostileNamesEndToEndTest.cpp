// Players, a clan and chat lines named to attack the client's texts: the sandbox seats bots with
// such names. The lobby, the room screen and the name widgets show each as typed, apply none of
// its markup and load nothing it names.
#include <algorithm>

#include "app/room/TableTestSupport.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "ui/lobby/LobbyScreenView.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/lists/SimpleTextElement.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/widgets/player/SmallButtons.h"

namespace startup_test {
namespace {

class HostileNamesEndToEndTest : public TableStartupTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    hostile = sandbox::RoomTable::HostileNames(server.baseUrl());
    // The own player is named like the worst of them and sits in a clan named like another.
    world.player.profile["firstName"] = hostile[0];
    world.player.profile["clan_id"] = 5;
    world.player.profile["clan_icon_id"] = 1;
    world.player.profile["clan_name"] = hostile[2];
    world.player.profile["city"] = hostile[1];
    world.player.profile["country"] = hostile[3];
    options.ownName = hostile[0];
  }
  Vorl::UI::LobbyScreenView* Lobby() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::UI::LobbyScreenView*>(screen->view()) : nullptr;
  }
  Vorl::Room::RoomScreen* Room() const { return dynamic_cast<Vorl::Room::RoomScreen*>(uiManager->currentScreen()); }
  bool AtLobby() const { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }

  static std::vector<engine::Text*> AllTexts() {
    std::vector<engine::Text*> out;
    for (auto* root : engine::Scene::roots()) root->FindComponentsInChildren<engine::Text>(out, true);
    return out;
  }
  // No text anywhere shows what a name's markup would have made of it, and nothing a name
  // points at was asked for.
  void ExpectNoNameApplied(const std::string& where) {
    for (auto* text : AllTexts()) {
      if (!text->showsMarkup()) continue;
      std::string shown = text->renderedText();
      std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::tolower(c); });
      for (const char* applied : {"<img", "font-size:77", "color:#13579b", "<b>bold", "<i>slant", "href=\"steal\""})
        EXPECT_EQ(shown.find(applied), std::string::npos) << where << ": " << text->sceneObject()->name() << " shows " << shown;
    }
    for (const auto& request : server.Requests())
      EXPECT_EQ(request.path.find("hostile"), std::string::npos) << where << ": the client asked for " << request.path;
    EXPECT_EQ(engine::Ui::qmlNetworkRequestCount(), qmlRequestsBefore) << where << ": a text fetched something";
  }
  // Some text shows `name` as plain text, exactly as typed.
  static bool ShownAsTyped(const std::string& name) {
    for (auto* text : AllTexts())
      if (!text->showsMarkup() && text->text().find(name) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> hostile;
  int qmlRequestsBefore = 0;
};

TEST_F(HostileNamesEndToEndTest, NamesShowAsTypedInTheLobbyTheRoomAndTheWidgets) {
  StartApp();
  qmlRequestsBefore = engine::Ui::qmlNetworkRequestCount();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return Lobby()->nameText() && Lobby()->nameText()->text().rfind("<url=", 0) == 0; }, 600))
      << "the player's name never arrived";
  EXPECT_FALSE(Lobby()->nameText()->showsMarkup());
  EXPECT_EQ(hostile[0].rfind(Lobby()->nameText()->text(), 0), 0u) << "the name, at most cut: " << Lobby()->nameText()->text();
  Step(30);
  ExpectNoNameApplied("lobby");

  // The table: every other bot carries a hostile name, and they chat with them.
  Lobby()->playButtonsPanel()->vorlRoomButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Room() && Room()->isEntered() && !LoadingVisible(); }, 1500)) << CurrentScreen();
  std::vector<std::string> seatedHostile;
  for (const auto& seat : table->seats())
    if (seat && seat->isBot && std::find(hostile.begin(), hostile.end(), seat->firstName) != hostile.end()) {
      seatedHostile.push_back(seat->firstName);
      table->ChatLine(seat->userId, seat->firstName);
    }
  ASSERT_GE(seatedHostile.size(), 3u) << "the table seats bots with hostile names";
  Step(60);
  for (const auto& name : seatedHostile) EXPECT_TRUE(ShownAsTyped(name)) << "the room's list shows " << name;
  ExpectNoNameApplied("room");

  // The name widgets, fed with the table's players as the room's views feed them.
  auto* room = engine::Scene::FindFirstOfType<Vorl::RoomState>(true);
  ASSERT_TRUE(room);
  auto* names = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerNames", engine::Ui::canvas());
  auto* buttons = engine::Prefabs::Instantiate("Widgets/hdpi/SmallButtons", engine::Ui::canvas());
  auto* chat = engine::Prefabs::Instantiate("Widgets/hdpi/ChatScroller", engine::Ui::canvas());
  auto* withIcons = names->FindChild("_nameWithIcons")->FindComponent<Vorl::Widgets::NameWithIcons>();
  auto* nameAge = names->FindChild("_nameAge")->FindComponent<Vorl::Widgets::NameAge>();
  auto* clan = buttons->FindComponentInChildren<Vorl::Widgets::ButtonWithEventChangeableImageAndText>(true);
  auto* lines = chat->FindChild("_list")->FindComponent<Vorl::Widgets::VerticalScrollerOsaAdapter>();
  auto* place = engine::SceneObject::Create("place", engine::Ui::canvas())->MakeComponent<Vorl::Widgets::CityCountry>();
  ASSERT_TRUE(withIcons && nameAge && clan && lines && place);
  std::vector<Vorl::Widgets::VerticalScrollerOsaAdapter::Data> said;
  for (const auto& player : room->players) {
    if (!player || !player->profile) continue;
    const auto data = player->profile->GetNameWithIconsAndClanEmblemData(Vorl::IconSize::Small, 0);
    withIcons->SetNameWithIcons(&data, true);
    nameAge->SetName(player->profile->firstName);
    nameAge->SetAge(25, false, false);
    clan->Initialize("", player->profile->firstName);
    place->Setup(player->profile->firstName, player->profile->firstName, false, false);
    said.push_back(std::make_shared<Vorl::Widgets::SimpleTextElementData>("line", player->profile->firstName, player->profile->firstName));
    Step(2);
    ExpectNoNameApplied("widgets for " + player->profile->firstName);
  }
  lines->InsertItemsAtEnd(said);
  Step(60);
  ExpectNoNameApplied("chat lines");
}

// The table as a player's window draws it: through OpenGL, every frame, with the bots' names of
// colour emoji and joiners, a right-to-left override, markup words and long text in the seats,
// the pair and the chat. A seat's styled name drawn with colour emoji once corrupted the heap
// there and aborted the client.
TEST_F(HostileNamesEndToEndTest, TheTableWithHostileNamesDrawsThroughOpenGL) {
  EnterTable();
  ASSERT_TRUE(engine::Ui::isWindowShown());
  bool emojiSeated = false;
  for (const auto& seat : table->seats())
    if (seat && seat->isBot && std::find(hostile.begin(), hostile.end(), seat->firstName) != hostile.end()) {
      emojiSeated = emojiSeated || seat->firstName == hostile.back();
      table->ChatLine(seat->userId, seat->firstName);
    }
  ASSERT_TRUE(emojiSeated) << "the table seats the bot named with colour emoji";
  // Rounds go on meanwhile: pairs move to the centre with their names.
  Step(600);
  ASSERT_TRUE(engine::Ui::SaveScreenshot(vorltest::TestDataRoot() + "/hostile-table.png"));
  EXPECT_EQ(engine::Ui::renderPath(), "opengl") << "drawn as a player's window draws, on the test display";
  EXPECT_TRUE(ShownAsTyped(hostile.back()));
}

}  // namespace
}  // namespace startup_test
