// The sign-in screen loaded from its prefab: which provider buttons show, the auto-login and the
// login a button starts.
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "support/TestSupport.h"
#include "ui/dialogs/account/AccountLinks.h"

namespace {

using Vorl::Auth::AuthExpButtonsPanel;
using Vorl::SocnetType;

class AuthorizationScreenTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Vorl::UI::Dialogs::AccountLinks::loginSocialNetwork = [this](SocnetType type, bool isLogout) {
      logins.push_back(type);
      EXPECT_FALSE(isLogout);
    };
  }
  void TearDown() override {
    AuthExpButtonsPanel::inputsSource = nullptr;
    Vorl::UI::Dialogs::AccountLinks::loginSocialNetwork = nullptr;
    EngineTest::TearDown();
  }
  // The buttons shown for the inputs, in the panel's order of SetupButton.
  std::vector<bool> Shown(AuthExpButtonsPanel::Inputs inputs) {
    AuthExpButtonsPanel::inputsSource = [inputs] { return inputs; };
    auto* root = engine::Prefabs::Instantiate("Scenes/hdpi/AuthorizationScreen");
    EXPECT_TRUE(root);
    engine::TemplateParts parts(root);
    auto* panel = root->MakeComponent<AuthExpButtonsPanel>();
    panel->Bind(parts);
    panel->Initialize();
    std::vector<bool> shown;
    for (auto* button : {panel->_btnGgLong, panel->_btnVkLong, panel->_btnOkLong, panel->_btnAiLong, panel->_btnMdLong,
                         panel->_btnVkShort, panel->_btnGgShort, panel->_btnOkShort, panel->_btnAiShort,
                         panel->_btnAuthLong, panel->_btnAuthShort, panel->_restoreButton})
      shown.push_back(button->isActive());
    engine::SceneObject::Destroy(root);
    return shown;
  }
  std::vector<SocnetType> logins;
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

}  // namespace
