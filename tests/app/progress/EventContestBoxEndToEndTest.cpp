// The box event's dialog as the app opens it against the sandbox: the top asked for before it
// fills, the event's texts, currency, boxes and collectors in their slots, the tabs (the first
// selection counted as no press), a box the currency does not cover telling why, a box opened
// once however often it is pressed, the currency following the server's pushes, the odds, the
// collector's effect preview, the daily tasks and their once-a-day hint, and the event's end.
#include <algorithm>

#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "core/utils/text/DateUtils.h"
#include "dialogs/progress/EventContestDialog.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventBoxItemView.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestTopChallengersPanel.h"
#include "progress/events/EventPrizeViews.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "ui/widgets/popups/TextPopups.h"

namespace startup_test {
namespace {

using namespace Vorl;
using FeatureDialogs::EventContestDialog;
using FeatureDialogs::EventContestDialogView;

class EventContestBoxEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    event = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Box, world.options.serverTime + eventSeconds);
    event.module["isDailyQuestActive"] = true;
    event.module["x2EndTime"] = world.options.serverTime + 3600;
    sandbox::InstallEventContestRoutes(server, socket, event);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutEventContestIntoOptions(snapshot, event);
    sandbox::SetOptionsSnapshot(server, std::move(snapshot));
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  // The app in the lobby with the box event on.
  EventContestController* Start() {
    StartApp();
    if (!StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) return nullptr;
    EventContestController* events = initializer->game().eventContestController.get();
    if (!StepUntil([&] { return events->kind() == EventContestKind::Box; }, 900)) return nullptr;
    return events;
  }
  // The box dialog opened from `place`, filled.
  EventContestDialogView* Open(EventContestController* events, const std::string& place) {
    events->ShowEventContestDialog(place);
    EventContestDialogView* view = nullptr;
    StepUntil(
        [&] {
          auto* dialog = Dialog<EventContestDialog>();
          view = dialog ? dialog->view() ? dynamic_cast<EventContestDialogView*>(dialog->view()) : nullptr : nullptr;
          return view && view->currentCurrency() && !view->currentCurrency()->text().empty();
        },
        900);
    Step(30);
    return view;
  }
  int Count(const std::string& key, const std::string& plc, const std::string& reff) const {
    return static_cast<int>(std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
      return e.key == key && e.value == "EventContestDialog" && e.plc == plc && e.reff == reff;
    }));
  }
  int Clicks(const std::string& button, const std::string& reff) const { return Count("popup_button_click", button, reff); }
  static std::string TextIn(engine::Component* slot, const char* part) {
    engine::SceneObject* object = slot->sceneObject()->FindChild(part);
    auto* text = object ? object->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }

  uint64_t eventSeconds = 7 * 24 * 3600;
  sandbox::EventContestWorld event;
};

TEST_F(EventContestBoxEndToEndTest, TheBoxesOpenOnceTheCurrencyFollowsTheServerAndTheTabsCountOnlyPresses) {
  EventContestController* events = Start();
  ASSERT_NE(events, nullptr) << "no box event in the lobby";
  EventContestDialogView* view = Open(events, "test");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(server.RequestCount("api/eventContest/getTop"), 1) << "the top is asked for as the dialog opens";
  EXPECT_EQ(Count("popup_show", "test", ""), 1) << "the opening place is the statistics place";
  EXPECT_EQ(TextIn(view, "_title"), "Winter contest");
  EXPECT_EQ(TextIn(view, "_description"), "Play rounds and send gifts to collect snowflakes");
  EXPECT_EQ(view->currentCurrency()->text(), "100");
  EXPECT_TRUE(view->x2Icon()->isActiveInTree()) << "the double points run for another hour";

  // Two boxes in two slots; one collector, its second slot hidden.
  ASSERT_EQ(view->boxViews().size(), 2u);
  EXPECT_EQ(TextIn(view->boxViews()[0], "_priceText"), "Open for 50");
  EXPECT_EQ(TextIn(view->boxViews()[1], "_priceText"), "Open for 150");
  ASSERT_EQ(view->collectorViews().size(), 2u);
  EXPECT_TRUE(view->collectorViews()[0]->sceneObject()->isActive());
  EXPECT_FALSE(view->collectorViews()[1]->sceneObject()->isActive());
  EXPECT_EQ(view->collectorViews()[0]->progressText(), "3/10");

  // The tabs: the opening selection is no press; the top tab shows the top, the common one hides it.
  EXPECT_TRUE(view->tabs()->isActiveInTree());
  EXPECT_FALSE(view->topsPanel()->isActiveInTree());
  EXPECT_EQ(Clicks("tab_click", "common"), 0);
  view->OnTabChanged(1);
  EXPECT_TRUE(view->topsPanel()->isActiveInTree());
  auto* top = view->topsPanel()->FindComponent<EventContestTopChallengersPanel>();
  ASSERT_NE(top, nullptr);
  EXPECT_GT(top->list()->count(), 0) << "the top's rows, from the answer";
  view->OnTabChanged(0);
  EXPECT_FALSE(view->topsPanel()->isActiveInTree());
  EXPECT_EQ(Clicks("tab_click", "top"), 1);
  EXPECT_EQ(Clicks("tab_click", "common"), 1);

  // The second box costs more than the player holds: the event's hint, no request.
  view->boxViews()[1]->priceButton()->Click();
  Step(10);
  EXPECT_TRUE(view->hint()->isVisible());
  EXPECT_EQ(view->hint()->_description->text(), "Collect snowflakes");
  EXPECT_EQ(Clicks("get_reward_no_points_click", "Second"), 1);
  EXPECT_EQ(server.RequestCount("api/eventContest/openChest"), 0);

  // The first is opened once, every price off while it opens; the server's cost leaves the count.
  view->boxViews()[0]->priceButton()->Click();
  view->boxViews()[0]->priceButton()->Click();
  EXPECT_FALSE(view->boxViews()[1]->priceButton()->interactable()) << "one box at a time";
  // The prize's dialog waits for this one to close.
  ASSERT_TRUE(StepUntil([&] { return view->boxViews()[1]->priceButton()->interactable(); }, 900));
  Step(30);
  EXPECT_EQ(server.RequestCount("api/eventContest/openChest"), 1);
  EXPECT_EQ(Clicks("get_reward_click", "First"), 1);
  EXPECT_EQ(std::count(events->dialogsAsked.begin(), events->dialogsAsked.end(), "EventContestReceiveRewardDialog"), 1);
  EXPECT_EQ(event.currency(), 50u);
  EXPECT_EQ(view->currentCurrency()->text(), "50");
  EXPECT_TRUE(view->boxViews()[0]->priceButton()->interactable());
  EXPECT_TRUE(view->boxViews()[1]->priceButton()->interactable());
  EXPECT_EQ(view->collectorViews()[0]->progressText(), "4/10") << "the prize's piece moved the bar";

  // The server grants currency: the count follows it while the dialog shows.
  sandbox::EventContestPushes::AddResource(socket, 25);
  ASSERT_TRUE(StepUntil([&] { return view->currentCurrency()->text() == "75"; }, 600)) << view->currentCurrency()->text();

  // The odds and the collector's effect.
  view->boxViews()[0]->infoButton()->Click();
  EXPECT_EQ(Clicks("box_info", "First"), 1);
  ASSERT_NE(view->collectorViews()[0]->previewButton(), nullptr);
  view->collectorViews()[0]->previewButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("PreviewRichEffectDialog"); }, 600));
  EXPECT_EQ(Clicks("effect_preview_click", "7"), 1);
}

// A box's odds stand on the top layer, over the whole dialog, while they show, and go back into
// the dialog as it closes, so they leave with it. An effect among the top's prizes previews
// through the dialog, with no statistic of its own (the collector's preview sends one).
TEST_F(EventContestBoxEndToEndTest, TheOddsStandOnTheTopLayerUntilTheDialogGoesAndTheTopsEffectPreviewsWithoutAStatistic) {
  EventContestController* events = Start();
  ASSERT_NE(events, nullptr) << "no box event in the lobby";
  EventContestDialogView* view = Open(events, "lobby");
  ASSERT_NE(view, nullptr);
  EventBoxProbabilityHint* hint = view->probabilityHint();
  ASSERT_NE(hint, nullptr);
  engine::SceneObject* place = hint->sceneObject()->parent();
  engine::RectTransform* rect = engine::RectTransform::Of(hint->sceneObject());
  const int layer = rect->layer();
  ASSERT_NE(layer, engine::Ui::kTopUILayer);
  view->boxViews()[0]->infoButton()->Click();
  Step(5);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->rows(), 2u);
  EXPECT_EQ(rect->layer(), engine::Ui::kTopUILayer) << "the odds are lifted over the dialog";
  EXPECT_NE(hint->sceneObject()->parent(), place);

  view->OnTabChanged(1);
  auto* top = view->topsPanel()->FindComponent<EventContestTopChallengersPanel>();
  ASSERT_TRUE(top && top->list() && top->list()->count() > 0);
  ASSERT_TRUE(StepUntil([&] { return top->RowAt(0) != nullptr; }, 60));
  auto* first = dynamic_cast<EventContestTopPrizePlace*>(top->RowAt(0));
  ASSERT_TRUE(first && first->reward());
  auto* effect = first->reward()->prizePlaceholder()->FindComponentInChildren<PrizeHelixEffect>(true);
  ASSERT_NE(effect, nullptr) << "the first place's effect";
  const auto previewStats = [&] {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
      return e.plc == EventContestDialogView::EffectPreviewClick || e.key == "rich_effects_clicks";
    });
  };
  const auto before = previewStats();
  effect->sceneObject()->FindChild("_previewBtn")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("PreviewRichEffectDialog"); }, 600));
  EXPECT_EQ(previewStats(), before) << "the top's preview counts nothing";

  engine::Weak<engine::SceneObject> lifted = hint->sceneObject()->weak();
  uiManager->HideAllDialogs();
  Step(1);
  ASSERT_NE(lifted.get(), nullptr);
  EXPECT_EQ(lifted.get()->parent(), place) << "back in the dialog as it hides";
  EXPECT_EQ(rect->layer(), layer);
  ASSERT_TRUE(StepUntil([&] { return !Dialog<EventContestDialog>() && lifted.get() == nullptr; }, 600)) << "the odds go with the dialog";
}

// The daily button leads to the event's tasks and closes the dialog; its hint shows once a day
// (more than 86400 s after the last), the gift picture stands in without daily tasks, and without
// the top challenge there is neither tab bar nor top request.
TEST_F(EventContestBoxEndToEndTest, TheDailyTasksTheirOnceADayHintAndAnEventWithoutATop) {
  EventContestController* events = Start();
  ASSERT_NE(events, nullptr) << "no box event in the lobby";
  struct Row {
    const char* name;
    bool daily;
    bool topChallenge;
    int64_t hintShownAgo;  // -1: never shown
    bool hint;
  } rows[] = {
      {"never shown", true, true, -1, true},
      {"a day and a second ago", true, true, 86401, true},
      {"a second short of a day", true, true, 86399, false},
      {"no daily tasks, no top", false, false, -1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
    if (row.hintShownAgo < 0) engine::Preferences::DeleteKey(EventContestDialogView::kDailyHintShownKey);
    else engine::Preferences::SetInt(EventContestDialogView::kDailyHintShownKey, static_cast<int>(now - row.hintShownAgo));
    events->config()->isDailyQuestActive = row.daily;
    events->config()->isTopChallengeActive = row.topChallenge;
    const int tops = server.RequestCount("api/eventContest/getTop");
    EventContestDialogView* view = Open(events, "lobby");
    std::string shown;
    for (auto* m : uiManager->visibleDialogs()) shown += std::string(typeid(*m).name()) + " ";
    ASSERT_NE(view, nullptr) << shown;
    EXPECT_EQ(view->dailyButton()->isActiveInTree(), row.daily);
    EXPECT_EQ(view->vorlGiftImage()->isActiveInTree(), !row.daily);
    EXPECT_EQ(view->hintDaily()->isVisible(), row.hint);
    if (row.hint) { EXPECT_NEAR(engine::Preferences::GetInt(EventContestDialogView::kDailyHintShownKey, 0), now, 2); }
    EXPECT_EQ(view->tabs()->isActiveInTree(), row.topChallenge);
    EXPECT_EQ(server.RequestCount("api/eventContest/getTop"), tops + (row.topChallenge ? 1 : 0));
    if (!row.daily) {
      uiManager->HideAllDialogs();
      Step(60);
      continue;
    }
    const size_t sent = statistics->sent.size();
    view->dailyButton()->FindComponent<engine::Button>()->Click();
    ASSERT_TRUE(StepUntil([&] { return !Dialog<EventContestDialog>() && DialogShown("DailyTasksListDialog"); }, 900))
        << "the dialog closes for the tasks";
    EXPECT_TRUE(std::any_of(statistics->sent.begin() + static_cast<std::ptrdiff_t>(sent), statistics->sent.end(),
                            [](const StatisticsLog::Entry& e) { return e.key == "tasks_popup_click" && e.plc == "event_contest_dlg"; }))
        << "the task list asked for from this dialog";
    uiManager->HideAllDialogs();
    ASSERT_TRUE(StepUntil([&] { return !DialogShown("DailyTasksListDialog"); }, 600));
    Step(60);
  }
}

// An event with two minutes left.
class EventContestBoxEndingTest : public EventContestBoxEndToEndTest {
 public:
  EventContestBoxEndingTest() { eventSeconds = 120; }
};

// The event ends while the dialog shows: it hides.
TEST_F(EventContestBoxEndingTest, TheDialogHidesWhenTheEventEnds) {
  EventContestController* events = Start();
  ASSERT_NE(events, nullptr) << "no box event in the lobby";
  ASSERT_NE(Open(events, "lobby"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return !Dialog<EventContestDialog>(); }, 200, 1.0f)) << "still open after the event's end";
}

}  // namespace
}  // namespace startup_test
