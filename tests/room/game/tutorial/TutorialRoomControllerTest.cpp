// The tutorial room run headless: a scripted room view whose step routines end at once and do
// what the player would (answer, raise the chance, send gifts), the reports going to the sandbox.
#include "room/game/RoomSandboxSupport.h"
#include "room/game/tutorial/TutorialRoomController.h"

namespace room_test {
namespace {

// One object stands in for the room view, its step adapter and the profile view, so the
// controller's calls all arrive here. Each step logs its name and ends at once, and some first
// call back into the controller to answer, raise the chance or send gifts. The tests pick a saved
// state, let the controller run through its steps, and compare the reports that reached the
// sandbox.
struct ScriptedView : ITutorialRoomView, ITutorialRoomAdapter, ITutorialProfileView {
  // Must be set before a run starts: several steps use it without a null check.
  TutorialRoomController* tutorial = nullptr;
  std::vector<std::string> steps;
  bool tutorialMark = false;
  int reloads = 0;

  void SetTutorial(bool on) override { tutorialMark = on; }
  ITutorialRoomAdapter& tutorialRoomAdapter() override { return *this; }
  void ProcessLoadUser() override { ++reloads; }

  // The name is taken by value because a coroutine may run after its caller's temporaries are
  // gone; a reference could dangle.
  engine::Routine Plain(std::string name) {
    steps.push_back(std::move(name));
    co_return;
  }
  engine::Routine ProcessTutorial1Step() override { return Plain("1"); }
  // Not a coroutine itself: the answer is given while the controller is still making the call,
  // before it has a routine to wait on. The gift steps below work the same way.
  engine::Routine ProcessTutorial2Step() override {
    tutorial->AnswerMePlayer(answer);
    return Plain("2");
  }
  engine::Routine ProcessTutorial3Step() override { return Plain("3"); }
  engine::Routine ProcessTutorial4_1Step() override {
    // Started as a routine of its own and not awaited, so the step can end while the chance is
    // still being raised.
    Merovint::Utils::CoroutinesHost::StartCoroutine(tutorial->IncrementChance(std::make_shared<Merovint::Utils::ProgressState>()));
    return Plain("4_1");
  }
  engine::Routine ProcessTutorial4_2Step() override { return Plain("4_2"); }
  engine::Routine ProcessTutorial4_3Step() override { return Plain("4_3"); }
  engine::Routine ProcessTutorial5Step() override {
    tutorial->profileView = this;
    return Plain("5");
  }
  engine::Routine ProcessTutorialStep5() override { return Plain("profile"); }
  engine::Routine ProcessTutorial6_1Step(uint64_t, bool) override { return Plain("6_1"); }
  engine::Routine ProcessTutorial6_2Step(uint64_t, bool) override {
    tutorial->OnGiftsSent(0, {GiftPack{1, 5, false}});
    return Plain("6_2");
  }
  engine::Routine ProcessTutorial6_3Step(uint64_t, std::vector<GiftPack>, bool) override { return Plain("6_3"); }
  engine::Routine ProcessTutorialNGift_1Step(uint64_t, Gender, bool) override { return Plain("n1"); }
  engine::Routine ProcessTutorialNGift_2Step(uint64_t, Gender, std::function<void()> click, std::function<void()> longTap,
                                             bool) override {
    click();
    longTap();
    tutorial->OnGiftsSent(0, {GiftPack{10, 2, false}});
    return Plain("n2");
  }
  engine::Routine ProcessTutorialNGift_3Step(uint64_t, Gender, bool) override { return Plain("n3"); }
  engine::Routine ProcessTutorialMultiGiftPanel_1Step() override { return Plain("m1"); }
  engine::Routine ProcessTutorialMultiGiftPanel_2Step() override {
    tutorial->OnGiftsSent(0, {GiftPack{1, 1, false}});
    return Plain("m2");
  }
  engine::Routine ProcessTutorialMultiGiftPanel_3Step() override { return Plain("m3"); }
  engine::Routine ProcessTutorialMultiGiftPanel_4Step() override { return Plain("m4"); }
  engine::Routine ProcessTutorial7Step(int, bool, bool) override { return Plain("7"); }

  PlayerAnswer answer = PlayerAnswer::Yes;
};

class TutorialTest : public RoomSandboxTest {
 protected:
  // The view needs its controller pointer before it is attached, and the fixed seed makes the
  // controller's random choices the same in every run.
  void SetUp() override {
    RoomSandboxTest::SetUp();
    tutorial.SetupDependencies(room, backend);
    tutorial.random.seed(3);
    view.tutorial = &tutorial;
    tutorial.SetRoomView(&view);
  }
  // The view is declared after the controller and so is destroyed first; detaching it here keeps
  // the controller from holding a dead pointer.
  void TearDown() override {
    tutorial.SetRoomView(nullptr);
    RoomSandboxTest::TearDown();
  }
  // Twelve bots, alternating sexes, the own player (male) not among them.
  static std::shared_ptr<TutorialData> Data(TutorialStep state, std::vector<std::string> experiments = {}, int players = 12) {
    auto data = std::make_shared<TutorialData>();
    data->state = state;
    data->giftIdFemale = 11;
    data->giftIdMale = 12;
    data->coinsCount = 50;
    // An empty list leaves the field at its default instead of storing an empty vector.
    if (!experiments.empty()) data->experiments = experiments;
    // Ids run from 500; even indexes are female, so twelve players give 500 female, 501 male and
    // so on, six of each.
    for (int i = 0; i < players; ++i) data->players.push_back(MakeProfile(500 + static_cast<uint64_t>(i), i % 2 ? Gender::Male : Gender::Female));
    return data;
  }
  // One showing of the room screen with this data, run until the routine ends.
  void Show(std::shared_ptr<TutorialData> data) {
    tutorial.Initialize(std::move(data));
    tutorial.SetRoomView(&view);
    Run([this](auto s) { return tutorial.InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); });
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on to its own
    // checks.
    ASSERT_TRUE(Until([&] { return !tutorial.isTutorial(); }, 3000)) << "the tutorial run never ended";
    Step(20);  // let the fire-and-forget reports arrive
  }
  // The reports go without callbacks: waits until the sandbox has them all, and a while for extras.
  void Reported(size_t states, size_t statistics) {
    // The result is ignored on purpose of the callers' checks: after a timeout they compare the
    // lists and show which reports are absent.
    Until([&] { return table->savedTutorialStates.size() >= states && table->tutorialStepStatistics.size() >= statistics; }, 600);
    engine::Engine::StepUntil([] { return false; }, 30);
  }
  // Arrival order is not part of the checks, but duplicates are, since sorting keeps them.
  static std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  TutorialRoomController tutorial;
  ScriptedView view;
};

TEST_F(TutorialTest, EachSavedStepReplaysTheStagesAboveIt) {
  playerStats->profile().gender = Gender::Male;
  struct Case {
    TutorialStep saved;
    // A later saved step drops the earlier reports: from Step_3 only 500 and 600 remain of the six
    // that StepInit gives, from Step_7 only 900, and from StepLast nothing.
    std::vector<int> states;
    std::vector<int> statistics;
  } cases[] = {
      {TutorialStep::StepInit, {100, 200, 300, 400, 500, 600}, {}},
      {TutorialStep::Step_3, {500, 600}, {}},
      {TutorialStep::Step_5_5_Change_age, {700, 900}, {601, 602, 603}},
      {TutorialStep::Step_6, {700, 900}, {601, 602, 603}},
      {TutorialStep::Step_7, {900}, {}},
      {TutorialStep::StepLast, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.saved));
    // The controller's own progress would otherwise lift the next case's saved step: after the
    // StepInit run, Step_3 would not start where the table says.
    tutorial.ClearForLogout();
    table->savedTutorialStates.clear();
    table->tutorialStepStatistics.clear();
    Show(Data(c.saved));
    // For StepLast both counts are 0, so the wait is over at once and only the extra steps
    // afterwards can reveal an unwanted report.
    Reported(c.states.size(), c.statistics.size());
    EXPECT_EQ(Sorted(table->savedTutorialStates), c.states);
    EXPECT_EQ(Sorted(table->tutorialStepStatistics), c.statistics);
  }
  EXPECT_FALSE(room->isTutorial);
  EXPECT_FALSE(view.tutorialMark);
}

TEST_F(TutorialTest, AllGiftExperimentsInOneRun) {
  Show(Data(TutorialStep::StepInit, {"tutor_improve_fb_target2_group", "tutor_improve_v2_target1_group"}));
  Reported(8, 8);
  // With both groups on, 630 stands where the plain run has 600, and the same run goes on to 700
  // and 900.
  EXPECT_EQ(Sorted(table->savedTutorialStates), (std::vector<int>{100, 200, 300, 400, 500, 630, 700, 900}));
  EXPECT_EQ(Sorted(table->tutorialStepStatistics), (std::vector<int>{621, 622, 623, 624, 625, 631, 632, 633}));
  EXPECT_EQ(tutorial.currentStep(), TutorialStep::StepLast);
  // The client's own progress raises a server state that lags behind.
  auto stale = Data(TutorialStep::Step_2);
  tutorial.Initialize(stale);
  // Initialize raises the state inside the object it was given, so the change is visible through
  // the test's own pointer.
  EXPECT_EQ(stale->state, TutorialStep::StepLast);
  // ... but only for the same account.
  playerStats->profile().userId = kMe + 1;
  auto other = Data(TutorialStep::Step_2);
  tutorial.Initialize(other);
  EXPECT_EQ(other->state, TutorialStep::Step_2);
}

TEST_F(TutorialTest, TooFewBotsNeverReadPastTheList) {
  for (int players : {0, 1, 2, 6}) {
    SCOPED_TRACE(players);
    tutorial.ClearForLogout();
    auto data = Data(TutorialStep::Step_6, {}, players);
    // Data alternates the sexes, so this overrides it for every list size, including the empty
    // one.
    for (auto& p : data->players) p->gender = Gender::Male;  // no bot of the other sex at all
    Show(data);
    EXPECT_FALSE(room->isTutorial);
  }
}

TEST_F(TutorialTest, LeavingTheRoomCancelsTheBotsDelayedAnswer) {
  playerStats->profile().gender = Gender::Male;
  // Parks the run inside step 4_3: hold is never cleared, so the routine can end only by being
  // stopped.
  struct Slow : ScriptedView {
    bool hold = true;
    engine::Routine ProcessTutorial4_3Step() override {
      auto released = [this] { return !hold; };
      co_await engine::WaitUntil(released);
    }
  } slow;
  slow.tutorial = &tutorial;
  tutorial.Initialize(Data(TutorialStep::Step_3));
  tutorial.SetRoomView(&slow);
  Run([this](auto s) { return tutorial.InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); });
  // Waits for "4_2" because the held 4_3 step logs no name; the 30 steps after it give the run
  // time to get there.
  ASSERT_TRUE(Until([&] { return std::find(slow.steps.begin(), slow.steps.end(), "4_2") != slow.steps.end(); }));
  Step(30);
  ASSERT_TRUE(room->isTutorial);
  // Also needed for lifetime: slow is a local and is gone before TearDown detaches the view.
  tutorial.SetRoomView(nullptr);  // the screen hides: the run stops
  EXPECT_FALSE(tutorial.isTutorial());
  // The room it leaves is no tutorial room: the next ordinary room lets the player leave by the
  // back key and shows its round where it stands.
  EXPECT_FALSE(room->isTutorial);
  // Four seconds for a delayed answer to turn up if it had survived the stop.
  Step(4 * 60);
  EXPECT_FALSE(log.Has("answered 1 Yes")) << "no answer after the run stopped";
  // rfind with position 0 returns 0 only when the line begins with "answered", so this covers
  // answers by any player, not just the one named above.
  for (const auto& line : log.lines) EXPECT_NE(line.rfind("answered", 0), 0u) << line;
}

}  // namespace
}  // namespace room_test
