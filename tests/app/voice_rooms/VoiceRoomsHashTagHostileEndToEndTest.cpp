// A configured hashtag whose name is a megabyte of text with markup: the lobby's filter and the
// room list's filter show it as typed, as plain text, and its pill stays within its bounds.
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

const std::string kHugeHashTag = "<b>loud</b> & " + std::string(1 << 20, 'h');

class VoiceRoomsHashTagHostileTest : public VoiceGameStartupTest {
 protected:
  void EditOptions(nlohmann::ordered_json& options) override {
    for (auto& module : options["modules"])
      if (module.value("type", std::string()) == "speakers_room" && module.contains("parameters"))
        for (auto& tag : module["parameters"]["hashTags"])
          if (tag.value("id", 0) == 2) tag["title"] = kHugeHashTag;
  }
  // The text shows the name as typed, plain, and neither it nor its pill is wider than a pill.
  static void ExpectPlainAndBounded(engine::SceneObject* pill) {
    ASSERT_TRUE(pill);
    auto* text = engine::TemplateParts(pill).Find<engine::Text>("_hashTagText");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text() == kHugeHashTag) << "as typed";
    EXPECT_FALSE(text->showsMarkup());
    EXPECT_LE(engine::RectTransform::Of(text->sceneObject())->width(), 240.0f);
    EXPECT_LE(engine::RectTransform::Of(pill)->width(), 280.0f);
  }
};

TEST_F(VoiceRoomsHashTagHostileTest, AMegabyteHashTagShowsAsTypedWithinItsPill) {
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
  ExpectPlainAndBounded(lobbyPill);
  if (HasFatalFailure()) return;

  HashTagApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomSelectionScreen", std::any(std::string("test")));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomSelectionScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* list = dynamic_cast<HashTagApp::SpeakersRoomSelectionScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(list && list->hashTags());
  Step(10);
  engine::SceneObject* listPill = nullptr;
  for (auto* view : list->hashTags()->hashTagsInGroupList())
    if (view->id() == 2) listPill = view->sceneObject();
  ExpectPlainAndBounded(listPill);
}

}  // namespace
}  // namespace startup_test
