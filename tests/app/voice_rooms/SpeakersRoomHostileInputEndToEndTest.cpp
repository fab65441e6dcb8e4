// What a damaged or hostile room does in the running app: the room opens whatever its record
// holds; its icon is fetched only from an https address on the content hosts (never another
// host, scheme or a plain address outside the machine); its title is shown as typed, markup and
// a megabyte of text included; players on slots the room does not have sit nowhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "app/startup/StartupTestSupport.h"
#include "engine/ui/Prefab.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomPanels.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/RemoteRawImage.h"

namespace startup_test {
namespace {

namespace HostileApp = Vorl;

struct HostileRoomCase {
  const char* name;
  // "{content}" stands for the sandbox's content address.
  std::string iconUrl;
  bool fetched;
  std::string title;
};

void PrintTo(const HostileRoomCase& c, std::ostream* out) { *out << c.name; }

// The app against the sandbox's rooms, signed in, opening room 1.
class SpeakersRoomHostileBase : public StartupTest {
 protected:
  void OpenRoomOne() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
    HostileApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(HostileApp::SpeakersRoomIdData{1, "test"}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    screen = dynamic_cast<HostileApp::SpeakersRoomScreen*>(uiManager->currentScreen());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->activeRoom() != nullptr; }, 900));
  }
  HostileApp::SpeakersRoomScreen* screen = nullptr;
};

class SpeakersRoomHostileInputTest : public SpeakersRoomHostileBase, public ::testing::WithParamInterface<HostileRoomCase> {
 protected:
  void TearDown() override {
    unsetenv("VORL_CONTENT_HOSTS");
    StartupTest::TearDown();
  }
};

TEST_P(SpeakersRoomHostileInputTest, TheRoomOpensItsIconComesOnlyFromTheContentHostsAndItsTitleIsAsTyped) {
  const HostileRoomCase c = GetParam();
  const std::string base = server.baseUrl();  // "http://127.0.0.1:PORT/"
  const std::string hostPort = base.substr(7, base.size() - 8);
  setenv("VORL_CONTENT_HOSTS", hostPort.c_str(), 1);
  std::string icon = c.iconUrl;
  if (auto at = icon.find("{content}"); at != std::string::npos) icon.replace(at, 9, base + "content/");
  sandbox::InstallLobbyRoutes(server);
  auto speakers = sandbox::SpeakersRoomWorld::Default();
  speakers.ownUserId = world.player.userId;
  auto* room = speakers.Find(1);
  room->iconUrl = icon;
  room->title = c.title;
  // Players on slots the room does not have.
  room->players.push_back({7301, "Far <i>away</i>", 99, 0});
  room->players.push_back({7302, "Below", -3, 0});
  sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
  OpenRoomOne();
  if (HasFatalFailure()) return;
  auto* view = dynamic_cast<HostileApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(view && view->topPanel());
  Step(10);
  EXPECT_EQ(view->topPanel()->title(), c.title) << c.name;
  auto* image = engine::TemplateParts(view->topPanel()->sceneObject()).Find<RemoteRawImage>("_roomIcon");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->url(), c.fetched ? icon : std::string()) << c.name;
  EXPECT_EQ(CurrentScreen(), "SpeakersRoomScreen");
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, SpeakersRoomHostileInputTest,
    ::testing::Values(HostileRoomCase{"content host", "{content}image/speakers-1.png", true, "Room 1"},
                      HostileRoomCase{"another host", "https://pictures.example.org/1.png", false, "<b>Bold</b> & <a href='x'>link</a>"},
                      HostileRoomCase{"plain http elsewhere", "http://pictures.example.org/1.png", false, "Room 1"},
                      HostileRoomCase{"another scheme", "file:///etc/passwd", false, "Room 1"},
                      HostileRoomCase{"script", "javascript:alert(1)", false, "Room 1"},
                      HostileRoomCase{"user in the address", "https://me@127.0.0.1/1.png", false, "Room 1"},
                      HostileRoomCase{"huge title", "", false, std::string(1 << 20, 'w')}),
    [](const ::testing::TestParamInfo<HostileRoomCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// A room of a hundred thousand listeners opens and holds them all.
class SpeakersRoomCrowdTest : public SpeakersRoomHostileBase {};

TEST_F(SpeakersRoomCrowdTest, ARoomOfAHundredThousandListenersOpensWithEveryListener) {
  sandbox::InstallLobbyRoutes(server);
  auto speakers = sandbox::SpeakersRoomWorld::Default();
  speakers.ownUserId = world.player.userId;
  auto* room = speakers.Find(1);
  ASSERT_TRUE(room);
  const size_t seated = room->players.size();
  for (uint64_t i = 0; i < 100'000; ++i) room->players.push_back({900'000 + i, "Listener " + std::to_string(i), 0, 0});
  sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
  OpenRoomOne();
  if (HasFatalFailure()) return;
  auto* state = screen->controller()->roomState();
  Step(10);
  EXPECT_GE(state->activeRoom()->players.size(), seated + 100'000) << "every listener, with the player who came in";
  EXPECT_NE(state->GetPlayerByUserId(900'000 + 99'999), nullptr);
  EXPECT_EQ(CurrentScreen(), "SpeakersRoomScreen");
}

}  // namespace
}  // namespace startup_test
