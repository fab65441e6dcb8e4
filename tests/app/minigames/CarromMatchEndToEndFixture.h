#pragma once
// The carrom end-to-end fixture, shared by the two halves of those tests (each half compiles on
// its own, since together they needed most of a compile's 1.5 GB): the app against the sandbox's
// mini-games routes and game servers, with the helpers that reach the lobbies, a match and the
// tutorial, and that slide, pull and read what the screens show.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Game.h"
#include "app/shell/GameAudio.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/loop/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/CarromMatchPanels.h"
#include "games/minigames/CarromResultScreens.h"
#include "games/minigames/CarromScreen.h"
#include "games/minigames/CarromTutorialScreen.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "sandbox/GameServerRoutes.h"
#include "sandbox/MiniGamesRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/facade/VorlUI.h"

// Inside the product's namespace, so that its names read unqualified without a using-directive;
// one fixture class for both halves (outside an unnamed namespace), so that their tests form one
// suite.
namespace Vorl::CarromEndToEnd {

class CarromMatchEndToEndTest : public startup_test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    games.ownUserId = world.player.userId;
    sandbox::InstallMiniGamesRoutes(server, socket, games);
    sandbox::InstallGameServerRoutes(server, gameServers);
    // The options carry the carrom game: the start-up routes are made again with it.
    world.options.miniGames = games.ModuleParameters();
    sandbox::InstallStartupRoutes(server, socket, world);
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  Game& game() const { return initializer->game(); }
  std::shared_ptr<MiniGames::BetsModel> Bets() const { return game().miniGamesController->GetBetsModel("carrom"); }
  engine::SceneObject* Part(const std::string& name) const {
    auto* screen = uiManager->currentScreen();
    return screen && screen->view() ? screen->view()->sceneObject()->FindChild(name) : nullptr;
  }
  void Press(const std::string& name) {
    auto* part = Part(name);
    ASSERT_TRUE(part) << name;
    auto* button = part->FindComponent<engine::Button>();
    ASSERT_TRUE(button) << name;
    button->Click();
  }
  std::string TextOf(const std::string& name) const {
    auto* part = Part(name);
    auto* text = part ? part->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  // A text inside one named part of the screen.
  std::string TextIn(const std::string& part, const std::string& name) const {
    auto* inside = Part(part);
    auto* object = inside ? inside->FindChild(name, true) : nullptr;
    auto* text = object ? object->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  // The start-up routes made again with the carrom world as it stands, then the bets lobby.
  void ToBetsLobby() {
    world.options.miniGames = games.ModuleParameters();
    sandbox::InstallStartupRoutes(server, socket, world);
    ToLobby();
    UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", {});
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  }
  // The result screen's caption on display.
  std::string Outcome() const {
    auto* part = Part("_resultInfo");
    auto* panel = part ? part->FindComponent<MiniGames::MiniGamesResultTextInfoPanel>() : nullptr;
    return panel ? panel->shownText() : std::string();
  }
  // The bets lobby's ratings, once their day's top shows its `rows` players; none otherwise.
  MiniGames::CarromRatingsScreenView* ToRatings(size_t rows) {
    Press("_ratingsButton");
    if (!StepUntil([&] { return ScreenUp("CarromRatingsScreen"); }, 900)) return nullptr;
    auto* ratings = dynamic_cast<MiniGames::CarromRatingsScreenView*>(uiManager->currentScreen()->view());
    if (!ratings || !StepUntil([&] { return ratings->shown().size() == rows; }, 600)) return nullptr;
    return ratings;
  }
  bool ScreenUp(const std::string& name) const { return CurrentScreen() == name && !LoadingVisible(); }
  // The player logs out from the personal data dialog; true once the sign-in screen is up.
  bool LogOutMidway() {
    uiManager->ShowDialog<UI::Dialogs::PersonalDataDialog>(UI::Dialogs::PersonalDataDialogParameters{});
    UI::Dialogs::PersonalDataDialog* dialog = nullptr;
    if (!StepUntil([&] {
          for (auto* shown : uiManager->visibleDialogs())
            if ((dialog = dynamic_cast<UI::Dialogs::PersonalDataDialog*>(shown))) return true;
          return false;
        }, 300))
      return false;
    Step(30);
    dialog->Logout();
    return StepUntil([&] { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }, 1800);
  }
  void ToLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return game().miniGamesController->enabled() && !LoadingVisible(); }, 900)) << "no carrom";
  }
  int Sent(const std::string& statistic) const {
    int count = 0;
    for (const auto& entry : statistics->sent)
      if (entry.key == statistic) ++count;
    return count;
  }

  // A drag by the engine's pointer from one canvas point to another, in a few moves.
  static void Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::PointerEvents::SendPointerDown(from);
    engine::Engine::Step(1);
    for (int i = 1; i <= 10; ++i) {
      const float k = static_cast<float>(i) / 10.0f;
      engine::PointerEvents::SendPointerMove({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
      engine::Engine::Step(1);
    }
    engine::PointerEvents::SendPointerUp(to);
    engine::Engine::Step(1);
  }
  engine::Vector2 CentreOf(const std::string& name) const {
    auto* rect = engine::RectTransform::Of(Part(name));
    if (!rect) return {};
    const auto corners = rect->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // The bets lobby's play into a match, once the match is connected; none otherwise.
  MiniGames::CarromScreen* ToMatch() {
    ToBetsLobby();
    Press("_playButton");
    if (!StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 15)) return nullptr;
    auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
    if (!screen || !StepUntil([&] { return screen->readyCount() >= 1 && screen->gameContainer(); }, 60 * 15)) return nullptr;
    return screen;
  }
  // The striker's slider moved as a finger moves it: down on the track, a small move up that
  // starts the drag and moves nothing along it, then the way along the track to `value` (0 its
  // left end, 1 its right).
  bool SlideStrikerTo(MiniGames::CarromStrikerPositionerView* slider, float value) {
    const engine::Vector2 at = CentreOf("_strikerPositionerView");
    const auto onSlider = [&] {
      for (auto* o = engine::PointerEvents::RaycastObject(at); o; o = o->parent())
        if (o->name() == "_strikerPositionerView") return true;
      return false;
    };
    if (!slider || !StepUntil(onSlider, 60 * 10)) return false;
    const float half = engine::RectTransform::Of(slider->sceneObject())->width() / 2;
    engine::PointerEvents::SendPointerDown(at);
    engine::Engine::Step(1);
    engine::PointerEvents::SendPointerMove({at.x, at.y + 12.0f});
    engine::Engine::Step(1);
    const float x = at.x + (value * 2.0f - 1.0f - slider->currentStrikerPos()) * half;
    engine::PointerEvents::SendPointerMove({x, at.y + 12.0f});
    engine::Engine::Step(1);
    engine::PointerEvents::SendPointerUp({x, at.y + 12.0f});
    engine::Engine::Step(1);
    return true;
  }
  // The finger down at `from` once the board takes it there (no message lies over it).
  bool FingerDownOnTheBoard(engine::Vector2 from) {
    const auto onBoard = [&] {
      for (auto* o = engine::PointerEvents::RaycastObject(from); o; o = o->parent())
        if (o->name() == "_board") return true;
      return false;
    };
    if (!StepUntil(onBoard, 60 * 10)) return false;
    engine::PointerEvents::SendPointerDown(from);
    return true;
  }
  // A pull back from the striker as a finger does it, once no message lies over the board;
  // `aimShown`: whether the aim showed while the finger pulled.
  bool PullStrikerBack(bool* aimShown) {
    const engine::Vector2 from = CentreOf("_striker");
    if (!FingerDownOnTheBoard(from)) return false;
    engine::Engine::Step(1);
    *aimShown = false;
    for (int i = 1; i <= 10; ++i) {
      engine::PointerEvents::SendPointerMove({from.x, from.y - 16.0f * static_cast<float>(i)});
      engine::Engine::Step(1);
      *aimShown |= Part("_aimLine")->isActiveInTree();
    }
    engine::PointerEvents::SendPointerUp({from.x, from.y - 160.0f});
    engine::Engine::Step(1);
    return true;
  }
  // A pull from the striker's centre by (dx, dy) layout units (right, up) as a journey's drag makes
  // it: eleven moves on the way, then the release at the end; once no message lies over the board.
  bool PullStrikerBy(float dx, float dy) {
    const engine::Vector2 from = CentreOf("_striker");
    if (!FingerDownOnTheBoard(from)) return false;
    engine::Engine::Step(1);
    for (int i = 1; i < 12; ++i) {
      const float part = static_cast<float>(i) / 12.0f;
      engine::PointerEvents::SendPointerMove({from.x + dx * part, from.y + dy * part});
      engine::Engine::Step(1);
    }
    engine::PointerEvents::SendPointerUp({from.x + dx, from.y + dy});
    engine::Engine::Step(1);
    return true;
  }
  // How often the app's sound player started a sound of `type`.
  static int Played(Audio::GameAudio::SoundTypes type) {
    if (!Audio::GameAudio::hasInstance()) return -1;
    for (const auto& row : Audio::GameAudio::instance()->sounds())
      if (row.type == type && row.audioSource.get()) return row.audioSource->playCount();
    return -1;
  }
  using Sound = Audio::GameAudio::SoundTypes;
  int StepsSent(int step) const {
    int count = 0;
    for (const auto& body : games.steps)
      if (body.value("stepId", 0) == step) ++count;
    return count;
  }
  MiniGames::CarromBaseTutorialScreenView* ToTutorial() {
    ToLobby();
    UI::VorlUI::instance()->ShowScreenNamed("MiniGamesLobbyScreen", {});
    if (!StepUntil([&] { return ScreenUp("MiniGamesLobbyScreen"); }, 600)) return nullptr;
    Press("_playButton");
    if (!StepUntil([&] { return ScreenUp("CarromBaseTutorialScreen"); }, 600)) return nullptr;
    auto* view = dynamic_cast<MiniGames::CarromBaseTutorialScreenView*>(uiManager->currentScreen()->view());
    if (!view || !StepUntil([&] { return view->stage() == MiniGames::CarromBaseTutorialScreenView::Stage::PlaceStriker; }, 120))
      return nullptr;
    return view;
  }

  sandbox::MiniGamesWorld games;
  std::shared_ptr<sandbox::GameServerWorld> gameServers = std::make_shared<sandbox::GameServerWorld>();
};

}  // namespace Vorl::CarromEndToEnd
