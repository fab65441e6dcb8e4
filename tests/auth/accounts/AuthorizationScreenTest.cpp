// The sign-in screen loaded from its prefab: which provider buttons show, the auto-login and the
// login a button starts.
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "app/Game.h"
#include "auth/accounts/AuthorizationController.h"
#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "data/config/GameConfig.h"
#include "engine/device/Culture.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "platform/SocialSdk.h"
#include "support/TestSupport.h"
#include "ui/facade/AccountDialogsOpener.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"

namespace {

using Vorl::Auth::AuthExpButtonsPanel;
using Vorl::SocnetType;

// The start-up the login controller connects through: it records the provider of each connection.
struct ProviderRecordingStartup : Vorl::Auth::IGameInitializer {
  std::vector<SocnetType> connected;
  engine::Routine TryConnect(Merovint::Utils::ProgressStatePtr state, SocnetType provider) override {
    connected.push_back(provider);
    state->Complete();
    co_return;
  }
  void OnSocialNetworkWasSelected() override {}
};

class AuthorizationScreenTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The account services open their dialogs through the facade, as the app installs them.
    Vorl::Auth::AccountDialogs::Set(std::make_shared<Vorl::UI::Dialogs::AccountDialogsOpener>());
    // The screen signs in through the record's login controller, which connects through start-up.
    game = std::make_unique<Vorl::Game>();
    game->authorizationController = std::make_unique<Vorl::Auth::AuthorizationController>();
    game->authorizationController->SetupDependencies(&startup, nullptr, nullptr);
  }
  void TearDown() override {
    engine::Culture::SetForTests("");
    Vorl::Auth::AccountDialogs::Set(nullptr);
    EngineTest::TearDown();
    game.reset();
  }
  // The buttons shown for the inputs, in the panel's order of SetupButton.
  std::vector<bool> Shown(AuthExpButtonsPanel::Inputs inputs) {
    auto* root = engine::Prefabs::Instantiate("Scenes/hdpi/AuthorizationScreen");
    EXPECT_TRUE(root);
    engine::TemplateParts parts(root);
    auto* panel = root->MakeComponent<AuthExpButtonsPanel>();
    panel->Bind(parts);
    panel->Apply(inputs);
    std::vector<bool> shown;
    const std::initializer_list<engine::SceneObject*> buttons = {
        panel->_btnGgLong,  panel->_btnVkLong,  panel->_btnOkLong,  panel->_btnAiLong,   panel->_btnMdLong,
        panel->_btnVkShort, panel->_btnGgShort, panel->_btnOkShort, panel->_btnAiShort,
        panel->_btnAuthLong, panel->_btnAuthShort, panel->_restoreButton};
    for (engine::SceneObject* button : buttons)
      shown.push_back(button->isActive());
    engine::SceneObject::Destroy(root);
    return shown;
  }
  ProviderRecordingStartup startup;
  std::unique_ptr<Vorl::Game> game;
  // The providers the screen's presses connected with.
  const std::vector<SocnetType>& logins() const { return startup.connected; }
};

TEST_F(AuthorizationScreenTest, TheButtonsFollowRegionPlatformAndBuild) {
  struct Case {
    const char* name;
    AuthExpButtonsPanel::Inputs inputs;
    std::vector<bool> shown;  // gg vk ok ai md | vk gg ok ai | auth auth-small | restore
  };
  const Case cases[] = {
      {"Russian-speaking Android", {true, false, true, false, false, false},
       {false, true, true, false, true, false, true, false, false, false, true, true}},
      {"iOS elsewhere", {false, true, false, false, false, false},
       {false, false, false, true, true, true, true, true, false, true, false, false}},
      {"alternative store hides Google", {false, false, true, false, false, true},
       {false, false, false, false, true, true, false, true, false, true, false, true}},
      {"custom splash with the Russian buttons", {true, false, false, true, true, false},
       {true, false, false, false, true, true, false, false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(c.inputs), c.shown);
  }
}

// A release build has no social sign-in SDKs: their buttons say so on the screen instead of signing
// in as a stand-in's test account; the device and own-account ways go on. Tests and debug builds
// keep the scripted answers.
TEST_F(AuthorizationScreenTest, WithoutScriptedSdksTheirButtonsSayTheSignInIsUnavailable) {
  using namespace Vorl::UI;
  engine::Culture::SetForTests("ru_RU");  // a Russian-speaking device: the regional buttons
  auto* manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
  manager->SetupDependencies(game.get());
  engine::SceneObject::Create("VorlUI")->MakeComponent<VorlUI>()->SetupDependencies(game.get());
  Step();
  auto task = manager->ShowScreen<Vorl::Auth::AuthorizationScreen>();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() && manager->currentScreen()->view(); }, 600));
  Step(5);
  engine::TemplateParts parts(manager->currentScreen()->view()->sceneObject());
  const auto press = [&](const char* name) {
    auto* object = parts.FindObject(name);
    ASSERT_TRUE(object && object->isActiveInTree()) << name;
    object->FindComponent<engine::Button>()->Click();
    Step(2);
  };
  const auto shownMessage = [&]() -> std::string {
    for (auto* dialog : manager->visibleDialogs())
      if (UiTypes::Of<Dialogs::MessageInfoDialog>().IsExactTypeOf(dialog)) {
        auto* text = engine::TemplateParts(dialog->view()->sceneObject()).Find<engine::Text>("_description");
        return text ? text->text() : "<no text>";
      }
    return "";
  };

  platform::SocialSdks::UseScriptedAnswers(false);
  for (const char* button : {"_btnVkLong", "_btnOkLong", "_btnGgShort"}) {
    SCOPED_TRACE(button);
    press(button);
    EXPECT_EQ(shownMessage(), "This way of signing in is not available on this device. Please choose another one.");
    EXPECT_TRUE(logins().empty()) << "no sign-in started";
    for (auto* dialog : manager->visibleDialogs()) manager->HideDialog(dialog, false);
    Step(30);
  }
  press("_btnMdLong");
  EXPECT_EQ(logins(), std::vector<SocnetType>{SocnetType::MobileDevice});

  // Google signing in with the accounts the backend knows for the device needs no SDK: the press
  // asks the backend for them (this test has none, so nothing opens) instead of refusing.
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  config->adAuth = {"Google"};
  game->authorizationController->SetupDependencies(&startup, nullptr, config);
  press("_btnGgShort");
  EXPECT_EQ(shownMessage(), "");
  press("_btnVkLong");
  EXPECT_EQ(shownMessage(), "This way of signing in is not available on this device. Please choose another one.");
  for (auto* dialog : manager->visibleDialogs()) manager->HideDialog(dialog, false);
  Step(30);

  platform::SocialSdks::UseScriptedAnswers(true);
  startup.connected.clear();
  press("_btnVkLong");
  EXPECT_EQ(logins(), std::vector<SocnetType>{SocnetType::VKontakte});
  EXPECT_EQ(shownMessage(), "");
}

}  // namespace
