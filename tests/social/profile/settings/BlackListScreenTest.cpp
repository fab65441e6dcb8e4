#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "social/profile/settings/BlackListScreen.h"
#include "support/TestSupport.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/framework/UIManager.h"

namespace vorltest::social {
namespace {

using Merovint::Utils::AsyncTask;
using Vorl::UI::UIManager;

class BlackListScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    Step();
  }
  template <class T = Vorl::BlackListScreen>
  T* Show(std::any parameter = {}) {
    auto task = manager->ShowScreen<T>(std::move(parameter));
    engine::Engine::StepUntil(
        [&] { return task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed; }, 120);
    EXPECT_EQ(task->state(), AsyncTask::State::Processed);
    return dynamic_cast<T*>(manager->currentScreen());
  }
  static Vorl::BlackListUsers Users(std::vector<uint64_t> ids) {
    Vorl::BlackListUsers given;
    for (uint64_t id : ids) {
      Vorl::ShortProfile user;
      user.userId = id;
      user.firstName = "Blocked " + std::to_string(id);
      given.users.push_back(std::move(user));
    }
    return given;
  }
  static std::vector<uint64_t> ShownIds(Vorl::BlackListScreen* screen) {
    std::vector<uint64_t> ids;
    auto* view = dynamic_cast<Vorl::BlackListScreenView*>(screen->view());
    for (const auto& user : view->users()) ids.push_back(user.userId);
    return ids;
  }
  UIManager* manager = nullptr;
};

TEST_F(BlackListScreenTest, AGivenListIsShownAsItStandsAndALaterPlainShowForgetsIt) {
  Vorl::BlackListScreen* screen = Show(Users({41, 42, 43}));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ShownIds(screen), (std::vector<uint64_t>{41, 42, 43}));
  EXPECT_EQ(screen->parameter().users.size(), 3u);

  // Back later without a list: it asks the server (none here), and the earlier list is not taken for its answer.
  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->parameter().users.empty());
}

}  // namespace
}  // namespace vorltest::social
