// The user-info tutorial and the profile lookups against the sandbox: the steps the server still
// asks for, one dialog each, the own record reloaded after each change, the caller told once at
// the end (also when no photo is asked, or a dialog is closed unchanged), and the delayed reload
// of the own record after an options load on the stepped clock.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/Profile.h"
#include "dialogs/social/SocialDialogs.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "sandbox/Sandbox.h"
#include "shop/payments/StoreTestSupport.h"
#include "social/profile/UpdateProfileController.h"
#include "social/profile/UpdateProfileService.h"
#include "social/profile/UserInfoTutorialController.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest {
namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;

// A test drives these with Step, StepUntil and NextDialog, changes what the server serves through
// player, and reads the outcome from the request counts, stats and finished.
class ProfileUpkeepTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    profiles = sandbox::ProfileWorld::Generate("http://127.0.0.1:1/");
    player = sandbox::PlayerWorld::Generate();
    sandbox::InstallPlayerRoutes(server, player);
    sandbox::InstallProfileRoutes(server, profiles, player);
    ASSERT_TRUE(server.Start());
    // Takes the address of stats, so it has to run before the lines below, which hand that pointer
    // on.
    backend = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server.baseUrl(), 2, &stats);
    tutorial.SetupDependencies(backend, stats, nullptr);
    updateController.SetupDependencies(backend, stats);
    updateService.SetupDependencies(&updateController);
  }
  void TearDown() override {
    tutorial.Clear();
    updateService.Clear();
    // Needs stores its record through a static call, outside the fixture, so it is reset here; the
    // next test could otherwise start with this one's missing steps.
    configtest::ResetModules();
    server.Stop();
    VorlUITest::TearDown();
  }
  void Needs(bool name, bool age, bool photo) {
    auto record = std::make_shared<Config::UserProfileConfig>();
    // The braces fill the fields by position, with photo before age, unlike the parameters. All
    // are bools, so a swap would compile and open the wrong dialog: Needs(false, true, false) has
    // to give {false, false, true}.
    record->tutorialData = std::make_shared<Config::UserInfoTutorialData>(Config::UserInfoTutorialData{name, photo, age});
    configtest::SetModule(record);
  }
  // The next dialog released; the test answers for it through its parameter, as its buttons
  // would, and the answer closes it.
  std::string NextDialog() {
    Step(2);
    if (seen >= released.size()) return "";
    CloseDialogs(false);
    // seen moves past the returned entry, so the matching parameter is at seen - 1: after the
    // first call seen is 1 and the parameter is at 0.
    return released[seen++];
  }
  int Reloads() const { return server.RequestCount("api/me/get"); }

  sandbox::Sandbox server;
  sandbox::ProfileWorld profiles;
  sandbox::PlayerWorld player;
  Network::BackendConnection* backend = nullptr;
  PlayerStats* stats = nullptr;
  UserInfoTutorialController tutorial;
  UpdateProfileController updateController;
  UpdateProfileService updateService;
  size_t seen = 0;
  int finished = 0;
};

TEST_F(ProfileUpkeepTest, EachMissingStepOpensItsDialogInTurnAndTheCallerIsToldOnceAtTheEnd) {
  struct Case {
    const char* name;
    bool needName, needAge, needPhoto;
    std::vector<std::string> dialogs;
    bool reloadRefused = false;
  };
  // All rows share one fixture, so seen runs on from row to row. The length of dialogs is also the
  // number of own-record reloads expected: three for "all three", none for the first row.
  const std::vector<Case> cases = {
      {"nothing missing", false, false, false, {}},
      {"age only", false, true, false, {"ChangeAgeDialog"}},
      {"photo only", false, false, true, {"ChangePhotoDialog"}},
      {"all three", true, true, true, {"ChangeNameDialog", "ChangeAgeDialog", "ChangePhotoDialog"}},
      {"photo, the reload fails", false, false, true, {"ChangePhotoDialog"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last row: the player routes' own record is not needed after it.
    if (c.reloadRefused) server.SetAnswer("api/me/get", sandbox::Answer::InvalidJson());
    Needs(c.needName, c.needAge, c.needPhoto);
    finished = 0;
    const int reloadsBefore = Reloads();
    tutorial.CheckTutorial("LobbyScreen", [this] { ++finished; });
    for (const std::string& expected : c.dialogs) {
      ASSERT_EQ(NextDialog(), expected);
      if (expected == "ChangePhotoDialog") {
        const auto* p = ParameterAt<ChangePhotoDialogParameters>(seen - 1);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isFromTutorial && p->isShowLinkSocNet);
        p->onDone(false);
      } else if (expected == "ChangeNameDialog") {
        const auto* p = ParameterAt<ChangeNameDialogParameters>(seen - 1);
        ASSERT_TRUE(p);
        // These dialogs are answered in two calls, the update first and then the tutorial's
        // Continue; together they account for one reload.
        p->updateUserInfo();
        p->tutorialCb->Continue();
      } else {
        const auto* p = ParameterAt<ChangeAgeDialogParameters>(seen - 1);
        ASSERT_TRUE(p);
        p->updateUserInfo();
        p->tutorialCb->Continue();
      }
    }
    EXPECT_EQ(NextDialog(), "");
    // Holds in the last row too: a reload answered with broken JSON is still a counted request,
    // and the caller must be told all the same.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return Reloads() - reloadsBefore == static_cast<int>(c.dialogs.size()); }, 600));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return finished > 0 || c.dialogs.empty(); }, 600));
    Step(10);
    EXPECT_EQ(finished, c.dialogs.empty() ? 0 : 1) << "told once, after the steps; nothing started, nothing told";
    EXPECT_FALSE(tutorial.tutorialData()->isActive()) << "every step done is cleared in the client's copy";
    EXPECT_FALSE(tutorial.isRunning());
  }
}

TEST_F(ProfileUpkeepTest, AClosedDialogEndsTheTutorialAndANewCheckStartsOver) {
  Needs(true, false, true);
  tutorial.CheckTutorial("SpyRoomScreen", [this] { ++finished; });
  ASSERT_EQ(NextDialog(), "ChangeNameDialog");
  // Asked again while the name dialog waits: the first run is dropped, its callback with it.
  int secondRunTold = 0;
  tutorial.CheckTutorial("LobbyScreen", [&] { ++secondRunTold; });
  ASSERT_EQ(NextDialog(), "ChangeNameDialog");
  // Index 1 is the second run's name dialog; index 0 belongs to the dropped run. Only onClosed is
  // called, without updateUserInfo or Continue.
  ParameterAt<ChangeNameDialogParameters>(1)->onClosed();
  Step(5);
  EXPECT_EQ(NextDialog(), "") << "no photo step after a closed dialog";
  EXPECT_EQ(secondRunTold, 1) << "the caller goes on instead of waiting for ever";
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(tutorial.tutorialData()->isNameNeed) << "the name is still missing";
  EXPECT_FALSE(tutorial.isRunning());
}

TEST_F(ProfileUpkeepTest, TheOwnRecordIsReloadedOnceTheConfiguredTimeAfterTheLastOptionsLoad) {
  for (std::optional<int32_t> none : {std::optional<int32_t>(), std::optional<int32_t>(0), std::optional<int32_t>(-5)}) {
    updateService.Initialize(none);
    EXPECT_FALSE(updateService.isReloadPending());
  }
  // Changed on the server side only, so the new name in stats shows that a reload was received and
  // applied, not just sent.
  player.profile["firstName"] = "Renamed";
  updateService.Initialize(30);
  // Sixty steps make one unit of the delay. The second load comes at 10, so the check after 29
  // more stands at 39, past the first load's 30 but short of the second's 40; two more reach 41.
  Step(60 * 10);
  updateService.Initialize(30);
  Step(60 * 29);
  EXPECT_EQ(Reloads(), 0) << "the second load's wait starts from zero";
  Step(60 * 2);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return stats->profile().firstName == "Renamed"; }, 600));
  EXPECT_EQ(Reloads(), 1);
  // Longer than the whole delay, so a repeating timer would have sent a second request by now.
  Step(60 * 40);
  EXPECT_EQ(Reloads(), 1) << "one reload per options load";

  // Lookups: each sends its own request, a silent one says so, an empty callback still sends.
  std::vector<uint64_t> got;
  const uint64_t other = profiles.players.begin()->first;
  updateService.GetProfileById(other, true, [&](std::shared_ptr<Profile> p) { got.push_back(p ? p->userId : 0); });
  updateService.GetProfileById(other, false, [&](std::shared_ptr<Profile> p) { got.push_back(p ? p->userId : 0); });
  updateService.GetProfileById(other, false, nullptr);
  updateService.GetProfileById(999999, false, [&](std::shared_ptr<Profile>) { got.push_back(1); });
  // Four requests but two answers: the null callback and the unknown player add none.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/profile/get") == 4 && got.size() == 2; }, 600));
  Step(30);
  EXPECT_EQ(got, (std::vector<uint64_t>{other, other})) << "an unknown player calls nothing";
  const auto requests = server.RequestsTo("api/profile/get");
  // got holds the same id twice, so only the requests, in the order sent, tell the silent lookup
  // from the plain one.
  EXPECT_EQ(requests[0].Query("isSilent").value_or(""), "true");
  EXPECT_EQ(requests[1].Query("isSilent").value_or(""), "false");
}

}  // namespace
}  // namespace vorltest
