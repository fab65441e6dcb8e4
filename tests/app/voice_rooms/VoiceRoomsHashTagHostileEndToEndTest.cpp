// A configured hashtag whose name is a megabyte of text with markup: the lobby's filter and the
// room list's filter draw its tags as styling (the options' own text, never tags as letters), and
// its pill stays within its bounds.
#include <gtest/gtest.h>

#include <string>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

namespace HashTagApp = Vorl;

// The name is 14 characters of markup and text followed by 1 << 20 = 1,048,576 letters, 1,048,590
// bytes in all. It holds both a tag pair and a bare ampersand.
const std::string kHugeHashTag = "<b>loud</b> & " + std::string(1 << 20, 'h');

class VoiceRoomsHashTagHostileTest : public VoiceGameStartupTest {
 protected:
  // Runs inside ApplyOptions, which SetUp calls before a test starts the app, so the first options
  // the app gets already hold the huge name.
  void EditOptions(nlohmann::ordered_json& options) override {
    // The contains check comes before the indexing because operator[] on a mutable JSON object
    // would add a missing "parameters" key. A tag with no id reads as 0 and so is left alone.
    for (auto& module : options["modules"])
      if (module.value("type", std::string()) == "speakers_room" && module.contains("parameters"))
        for (auto& tag : module["parameters"]["hashTags"])
          if (tag.value("id", 0) == 2) tag["title"] = kHugeHashTag;
  }
  // The text holds the name as written, its tags styling it, and neither it nor its pill is wider
  // than a pill.
  static void ExpectStyledAndBounded(engine::SceneObject* pill) {
    // A null pill means that the caller's search found no tag with id 2. A failed ASSERT here
    // leaves only this helper, so a caller with more to do has to check HasFatalFailure itself.
    ASSERT_TRUE(pill);
    auto* text = engine::TemplateParts(pill).Find<engine::Text>("_hashTagText");
    ASSERT_TRUE(text);
    // Compared inside EXPECT_TRUE, a mismatch prints just the expression; EXPECT_EQ would print
    // the megabyte strings.
    EXPECT_TRUE(text->text() == kHugeHashTag) << "as written";
    EXPECT_TRUE(text->showsMarkup());
    // An opening tag escaped into visible letters would start with "&lt;b" in the rendered text.
    EXPECT_EQ(text->renderedText().find("&lt;b"), std::string::npos) << "no tag drawn as letters";
    EXPECT_LE(engine::RectTransform::Of(text->sceneObject())->width(), 240.0f);
    EXPECT_LE(engine::RectTransform::Of(pill)->width(), 280.0f);
  }
};

TEST_F(VoiceRoomsHashTagHostileTest, AMegabyteHashTagIsStyledByItsTagsWithinItsPill) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  HashTagApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen",
                                                       std::any(HashTagApp::VoiceGameLobbyParameter{HashTagApp::VoiceGameLobbyTab::Explore}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* lobby = dynamic_cast<HashTagApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby && lobby->hashTagPanel());
  Step(10);
  engine::SceneObject* lobbyPill = nullptr;
  for (auto* toggle : lobby->hashTagPanel()->items())
    if (toggle->id() == 2) lobbyPill = toggle->sceneObject();
  ExpectStyledAndBounded(lobbyPill);
  // Without this return, a failed assertion in the helper would still let the test go on to the
  // second screen.
  if (HasFatalFailure()) return;

  HashTagApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomSelectionScreen", std::any(std::string("test")));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomSelectionScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* list = dynamic_cast<HashTagApp::SpeakersRoomSelectionScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(list && list->hashTags());
  Step(10);
  engine::SceneObject* listPill = nullptr;
  for (auto* view : list->hashTags()->hashTagsInGroupList())
    if (view->id() == 2) listPill = view->sceneObject();
  ExpectStyledAndBounded(listPill);
}

// The lobby's room cells show a room's first hashtag when the configuration knows it; a room
// whose first tag is unknown, or that has none, shows no hashtag at all.
TEST_F(VoiceRoomsHashTagHostileTest, ARoomCellShowsItsFirstKnownHashTagAndNoneForAnUnknownOne) {
  // The unknown 99 stands before the known 1, so a cell that skipped ahead to the first tag it
  // knows would show a pill and fail. Both rooms are changed before StartApp, ahead of any list
  // the app loads.
  speakers.Find(1)->hashTags = {99, 1};
  speakers.Find(2)->hashTags = {};
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  HashTagApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen",
                                                       std::any(HashTagApp::VoiceGameLobbyParameter{HashTagApp::VoiceGameLobbyTab::Explore}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* lobby = dynamic_cast<HashTagApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby);
  using List = HashTagApp::VoiceGameController::RoomList;
  // The screen can be current before its Hot list has arrived, so the list is awaited on its own
  // before its cells are collected.
  ASSERT_TRUE(StepUntil([&] { return lobby->isLoaded(List::Hot); }, 600));
  Step(10);
  std::vector<HashTagApp::VoiceGameRoomItemView*> cells;
  lobby->GridOf(List::Hot)->sceneObject()->FindComponentsInChildren<HashTagApp::VoiceGameRoomItemView>(cells, false);
  int checked = 0;
  for (auto* cell : cells) {
    engine::TemplateParts parts(cell->sceneObject());
    const std::string title = parts.Find<engine::Text>("_title")->text();
    auto* pill = parts.FindObject("_hashTagItemView");
    // The pill must exist even in a cell without a hashtag: it is hidden by being inactive, not by
    // being absent.
    ASSERT_TRUE(pill);
    if (title == "Room 1" || title == "Room 2") {
      EXPECT_FALSE(pill->isActive()) << title;
      ++checked;
    } else if (title == "Room 3") {
      // Room 3 keeps its default tags and is the positive case; without it, a lobby that never
      // showed a hashtag would pass.
      EXPECT_TRUE(pill->isActive());
      EXPECT_EQ(parts.Find<engine::Text>("_hashTagText")->text(), "Music");
      ++checked;
    }
  }
  // Guards against an empty pass: with no cells the loop checks nothing, and if Room 3 were
  // missing the count would stop at 2.
  EXPECT_EQ(checked, 3) << "the first rooms are in sight";
}

}  // namespace
}  // namespace startup_test
