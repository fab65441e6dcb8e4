// The event's two notices: the start announcement names the event and its time, records the
// event's type once shown, leads into the event once and hides when the event ends; the effect a
// collector gave says how many days it lasts while its rays turn to and fro on the stepped clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/shell/PlayerPrefsKeys.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/ModulesController.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/EventContestEffectReceivedDialog.h"
#include "dialogs/progress/EventContestStartedDialog.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/EventContestController.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/SessionSocket.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/AppLinks.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::EventContestEffectReceivedDialog;
using Vorl::FeatureDialogs::EventContestEffectReceivedDialogView;
using Vorl::FeatureDialogs::EventContestStartedDialog;

// Each test shows a notice against one sandbox contest and steps the engine by hand, so nothing
// moves between two checks unless Step is called. SetUp feeds the same world to both sides: the
// routes answer from it, and its module JSON becomes the client's config record. The controller
// starts only after the server time, the routes and that record are in place, and TearDown resets
// it before they go. The dialogs reach the controller through NoticeLinks, whose record points
// back into the fixture.
constexpr uint64_t kNoticeEventNow = 1'700'000'000;

struct NoticeLinks : Vorl::UI::AppLinks {
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  // The result is an untyped pointer, so the type check is what keeps a caller from reading the
  // record as some other struct. A request for a type other than DialogsCollaborators gets null.
  const void* FindCollaborators(const std::type_info& type) const override {
    return type == typeid(Vorl::DialogsCollaborators) ? &record : nullptr;
  }
  Vorl::DialogsCollaborators record;
  // Handed out as a weak pointer, so it expires together with the links and a holder can tell that
  // they are gone.
  std::shared_ptr<const void> life = std::make_shared<int>(0);
};

class EventContestNoticeDialogsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    Vorl::Network::ServerTime::Initialize(kNoticeEventNow);
    // The event ends 3600 seconds after the fixed server time, so it is still running in every
    // test.
    world = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Box, kNoticeEventNow + 3600);
    sandbox::InstallEventContestRoutes(*server, socket, world);
    contest.SetupDependencies(playerStats, &modules, backend);
    links.playerStats = playerStats;
    links.backendConnection = backend;
    links.uiManager = manager;
    links.record.eventContestController = &contest;
    manager->SetupDependencies(nullptr, &links);
    // Preferences outlive a single test. A type left by an earlier show would let the "recorded
    // once shown" check pass without a write.
    engine::Preferences::DeleteKey(Vorl::PlayerPrefsKeys::eventContestStartedDialogShown);
    configtest::SetModule(std::make_shared<Vorl::Config::EventContestConfig>(
        configtest::Read<Vorl::Config::EventContestConfig>(world.module.dump())));
    contest.Initialize();
  }
  void TearDown() override {
    contest.Reset();
    configtest::ResetModules();
    DialogTest::TearDown();
  }

  sandbox::SessionSocket socket;
  sandbox::EventContestWorld world;
  Vorl::Config::ModulesController modules;
  // Declared after the modules and before the links: members are destroyed in reverse, so the
  // links that point at the controller go first and the modules it was given go last.
  Vorl::EventContestController contest;
  NoticeLinks links;
};

TEST_F(EventContestNoticeDialogsTest, TheStartAnnouncementLeadsIntoTheEventOnceAndEndsWithIt) {
  const int type = world.module.value("type", 0);
  auto* dialog = Show<EventContestStartedDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_title"), "Winter contest");
  EXPECT_EQ(engine::Preferences::GetInt(Vorl::PlayerPrefsKeys::eventContestStartedDialogShown, 0), type) << "recorded once shown";
  EXPECT_FALSE(manager->TryHideDialog()) << "the back key leaves it up";
  Step(30);
  EXPECT_EQ(Visible<EventContestStartedDialog>(), dialog);
  // Drops whatever was asked for before the presses, so the list below holds only what they cause.
  contest.dialogsAsked.clear();
  Click(dialog, "_openButton");
  // The second press comes before any step, while the dialog has had no frame in which to hide.
  // One statistic and one request must still result.
  Click(dialog, "_openButton");
  Step(60);
  EXPECT_EQ(CountStatistic("popup_button_click|EventContestStartedDialog|open_event_dialog|"), 1);
  EXPECT_EQ(contest.dialogsAsked, std::vector<std::string>{"EventContestDialog"}) << "the box event's own dialog, once";
  EXPECT_EQ(Visible<EventContestStartedDialog>(), nullptr);

  // Shown again, it hides as the event ends.
  dialog = Show<EventContestStartedDialog>();
  ASSERT_NE(dialog, nullptr);
  // The end is signalled directly instead of moving the clock past the hour, so only the dialog's
  // reaction to the signal is tested.
  contest.onCompleted.Invoke();
  Step(60);
  EXPECT_EQ(Visible<EventContestStartedDialog>(), nullptr);
}

TEST_F(EventContestNoticeDialogsTest, TheEffectSaysItsDaysWhileItsRaysTurnToAndFro) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // Part days are cut off, not rounded: 86400 * 5 / 2 is 216000 seconds, or 2.5 days, and must
  // read as 2.
  for (const Case& c : {Case{7 * 86400, "7 days valid"}, Case{86400 * 5 / 2, "2 days valid"}}) {
    SCOPED_TRACE(c.text);
    Vorl::EffectItem effect;
    effect.effectId = 12;
    effect.duration = c.seconds;
    auto* dialog = Show<EventContestEffectReceivedDialog>(std::any(Vorl::UI::EventContestEffectReceivedParameters{effect}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->queued());
    EXPECT_EQ(TextOf(dialog, "_usingTimeText"), c.text);
    auto* view = dynamic_cast<EventContestEffectReceivedDialogView*>(dialog->view());
    ASSERT_NE(view, nullptr);
    // The template's rays: 25 degrees, 5 s a turn easing in and out, first against the direction
    // 1, then back.
    Step(75);
    // A turn of 5 s takes 300 steps, so 75 steps are a quarter. An even speed would already stand
    // at -6.25 degrees; staying above -5 proves the slow start.
    EXPECT_LT(view->raysAngle(), -2.0f) << "a quarter of the first turn, still slow";
    EXPECT_GT(view->raysAngle(), -5.0f);
    Step(75);
    // Step 150 is the midpoint, where an even ease has covered half of the 25 degrees, about
    // -12.5.
    EXPECT_LT(view->raysAngle(), -8.0f) << "half way through the first turn";
    EXPECT_GT(view->raysAngle(), -17.0f);
    Step(400);
    // Step 550 is 250 steps into the second turn. The positive angle shows that the direction has
    // changed.
    EXPECT_GT(view->raysAngle(), 10.0f) << "well into the turn back";
    Step(300);
    EXPECT_LT(view->raysAngle(), 20.0f) << "and on to a third, the other way";
    manager->HideDialog(dialog, false);
    Step(30);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
