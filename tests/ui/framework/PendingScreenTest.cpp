// The least forms of the dialogs that navigation opens by name before their own features exist:
// each is registered under its template name, shows its prefab, and its close control takes the
// player back.
#include <gtest/gtest.h>

#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/games/WhyLeaveRoomInfoDialog.h"
#include "room/game/UserPresenceController.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/progress/StickersBoostersDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/social/SocialDialogs.h"
#include "engine/loop/SceneLoader.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "support/TestSupport.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/framework/UIManager.h"

namespace vorltest::framework {
namespace {

using Merovint::Utils::AsyncTask;

// Failure counts as an end too, so waiting on a failed task stops at once and does not use up the
// step limit.
bool Ended(const AsyncTaskPtr& t) { return t->state() == AsyncTask::State::Processed || t->state() == AsyncTask::State::Failed; }

class PendingScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    // Gives the new manager one frame to run before a test asks it for anything.
    Step();
  }
  bool Run(const AsyncTaskPtr& task) {
    // Gives up at the limit, so the result is false both for a task that failed and for one still
    // running.
    engine::Engine::StepUntil([&] { return Ended(task); }, 300);
    return task->state() == AsyncTask::State::Processed;
  }
  std::string Current() const { return manager->currentScreen() ? manager->currentScreen()->name() : "none"; }
  UIManager* manager = nullptr;
};

TEST_F(PendingScreenTest, EachDialogShowsAndItsButtonClosesIt) {
  // An empty any stands for a dialog shown without a parameter. The text is wrapped in std::string
  // because an any made from a bare literal would hold a const char pointer.
  const std::vector<std::pair<const UiType*, std::any>> dialogs = {
      {&Vorl::FeatureDialogs::FreeMentorsInviteDialog::StaticUiType(), {}},
      {&Vorl::FeatureDialogs::VipSalePointGuestDialog::StaticUiType(), {}},
      {&Vorl::FeatureDialogs::StickersBoostersDialog::StaticUiType(), std::string("fromMetaBanner")},
      {&Vorl::FeatureDialogs::WhyLeaveRoomInfoDialog::StaticUiType(), Vorl::RoomInfoParameters{}},
  };
  for (const auto& [type, parameter] : dialogs) {
    SCOPED_TRACE(type->name());
    // Compares addresses: the lookup by name has to return the very same type object, not an equal
    // one.
    EXPECT_EQ(UiTypes::FindByName(type->name()), type);
    ASSERT_TRUE(Run(manager->ShowDialog(type, parameter)));
    // The ASSERT checks guard the dereferences that follow; a failing one leaves the whole test,
    // so the remaining dialogs are not tried.
    ASSERT_TRUE(manager->IsDialogVisible(type));
    IDialogViewModel* model = manager->FindCachedDialog(type);
    ASSERT_TRUE(model && model->view());
    auto* close = engine::TemplateParts(model->view()->sceneObject()).Find<engine::Button>("_closeButton");
    ASSERT_TRUE(close);
    close->Click();
    // Leaves about a second and a half at 60 frames a second for the hide to finish before
    // visibility is checked.
    Step(90);
    EXPECT_FALSE(manager->IsDialogVisible(type));
  }
}

}  // namespace
}  // namespace vorltest::framework
