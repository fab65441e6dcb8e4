// The room music panel on the stepped engine clock: its tabs and the empty-queue bubble, the
// limits' notices, the search's wait and fallbacks, the category pages and queuing a video.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "room/extras/RoomMusicModel.h"
#include "room/extras/RoomMusicPages.h"
#include "room/extras/RoomMusicPanel.h"
#include "support/TestSupport.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace {

using namespace Vorl;

// The local player's id: Make hands it to the model as its own user, so entries queued under 7 are
// the ones the per-player limit counts.
constexpr uint64_t kMe = 7;

// With the defaults no limit is reached on an empty queue: none of two own videos is queued and
// five uploads are left today. A test that wants a limit lowers the matching argument.
Config::RoomMusicConfig MusicConfig(int perUser = 2, int perDay = 5, int inQueue = 10, int remaining = 5) {
  Config::RoomMusicConfig config;
  config.videoPathTemplate = "https://music.example/room/{roomId}";
  config.maxVideosInQueuePerUser = perUser;
  config.maxVideosPerDay = perDay;
  config.maxVideosInQueue = inQueue;
  config.remainingVideosTodayCount = remaining;
  config.isMusicEnabled = true;
  config.categories = {{1, "Pop"}, {2, "Rock"}};
  return config;
}

RoomMusicVideo Video(const std::string& id) {
  auto video = std::make_shared<Config::RoomMusicVideoInfoShort>();
  video->videoId = id;
  video->title = "Song " + id;
  return video;
}

// The time given here decides the place in the queue: the model sorts by createTime, so an entry
// at 5 lands ahead of one at 10, whichever was added first.
RoomMusicQueueEntry Entry(const std::string& id, uint64_t user, double time) {
  auto entry = std::make_shared<Config::RoomMusicVideoQueueInfo>();
  entry->videoId = id;
  entry->title = id;
  entry->createTime = time;
  entry->user = std::make_shared<ShortProfile>();
  entry->user->userId = user;
  entry->user->firstName = "P" + std::to_string(user);
  return entry;
}

// The fixture stands in for the panel's surroundings. Open passes callbacks that record what the
// panel asks for, and a test answers by changing the model and calling the panel's On... methods
// itself, then reads the result back from the pages. No server takes part, so what the panel shows
// comes from the model, these calls and the stepped frames.
class RoomMusicPanelTest : public vorltest::EngineTest {
 protected:
  // The base sets up the engine first, since the panel's prefab is placed on the UI canvas. A
  // failed assertion here keeps the test body from running with a null panel.
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    panel = engine::Prefabs::Instantiate("Widgets/hdpi/RoomMusicPanel", engine::Ui::canvas())->FindComponent<RoomMusicPanel>();
    ASSERT_NE(panel, nullptr);
    Make(MusicConfig());
  }
  // A new model replaces the old one, but the panel sees it only at the next Open. Category 1 gets
  // three videos and category 2 stays empty, which is why a switch to the latter shows nothing but
  // the loader row.
  void Make(const Config::RoomMusicConfig& config) {
    model = std::make_shared<RoomMusicModel>(config, [] { return int64_t{5}; }, [] { return kMe; });
    model->GetCategoryById(1)->videos.AddRange({Video("a"), Video("b"), Video("c")});
  }
  // Each callback leaves a trace to compare: an added video is stored as its id plus "/search" or
  // "/genre", depending on the list it was chosen from.
  void Open(RoomMusicTabType tab = RoomMusicTabType::Selection) {
    panel->ShowPanel(
        model, [this](const std::string& id, bool search) { added.push_back(id + (search ? "/search" : "/genre")); },
        [this] { ++hidden; }, [this](int id) { bottoms.push_back(id); }, [this](int id) { categoryChanges.push_back(id); },
        [this](const std::string& text, RoomMusicPanel::SearchResult result) {
          searches.push_back(text);
          // The search's answer is held back until the test calls pending, so its arrival can be
          // placed before or after other input. A later search overwrites it; a test that needs
          // the earlier one must copy it first.
          pending = std::move(result);
        },
        tab);
    engine::Engine::Step(2);
  }
  // The cast drops a fraction of a frame, so one frame is added to make sure the whole time has
  // passed: 0.5 seconds gives 30 + 1 = 31 frames.
  static void Seconds(float s) { engine::Engine::Step(static_cast<int>(s * 60) + 1, 1.0f / 60); }
  void Type(const std::string& text) { panel->searchWidget()->inputField()->SetText(text); }

  RoomMusicPanel* panel = nullptr;
  std::shared_ptr<RoomMusicModel> model;
  std::vector<std::string> added, searches;
  std::vector<int> bottoms, categoryChanges;
  RoomMusicPanel::SearchResult pending;
  int hidden = 0;
};

TEST_F(RoomMusicPanelTest, TheQueueTabOpensOnlyOnceSomethingIsQueued) {
  Open();
  EXPECT_EQ(panel->currentTab(), RoomMusicTabType::Selection);
  // Three videos and a closing loader row: row indices 0 to 2 are videos and 3 is the loader.
  EXPECT_EQ(panel->selectionPage().kinds(), (std::vector<std::string>{"Selection", "Selection", "Selection", "Loader"}));
  EXPECT_EQ(categoryChanges, std::vector<int>{1}) << "the Selection tab opens on category 1";

  panel->PressQueueTab();
  EXPECT_EQ(panel->currentTab(), RoomMusicTabType::Selection);
  EXPECT_EQ(panel->bubbleText(), "Queue is empty");

  model->AddVideoInQueue(Entry("x", 9, 10));
  // The test tells the panel about the new count itself, after the model has changed; the counter
  // and the Queue tab are checked against that.
  panel->OnQueueCountChanged(model->queue.Count());
  EXPECT_EQ(panel->queueCounter(), 1);
  panel->PressQueueTab();
  ASSERT_EQ(panel->currentTab(), RoomMusicTabType::Queue);
  EXPECT_EQ(panel->titleText(), "Queue");
  ASSERT_EQ(panel->queuePage().items().size(), 1u);

  // The page follows the queue's changes while it shows.
  const auto y = Entry("y", 3, 5);
  model->AddVideoInQueue(y);
  // The index is taken after the model has sorted the entry in: y at time 5 goes before x at 10,
  // so the panel is told to insert at 0.
  panel->OnInQueueAdded(y, model->GetQueueIndex(*y));
  ASSERT_EQ(panel->queuePage().items().size(), 2u);
  EXPECT_EQ(panel->queuePage().items()[0]->entry()->videoId, "y") << "an earlier queuing time goes first";
  panel->OnRemovedFromQueue(1);
  // With the rows y and x, removing index 1 takes x away. Index 7 is past the end and must be
  // ignored, leaving y in place.
  panel->OnRemovedFromQueue(7);
  ASSERT_EQ(panel->queuePage().items().size(), 1u);
  EXPECT_EQ(panel->queuePage().items()[0]->entry()->videoId, "y");

  panel->HidePanel();
  EXPECT_FALSE(panel->isOpen());
  EXPECT_EQ(hidden, 0) << "onHide comes when the slide ends";
  Seconds(0.5f);
  EXPECT_EQ(hidden, 1);
  // Hiding empties the model's category lists, so a test that opens the panel again has to fill
  // them, as Make does.
  EXPECT_EQ(model->GetCategoryById(1)->videos.Count(), 0) << "each opening loads the pages again";
}

// In the first case the three limits are reached together, 1 of 1 own, 0 left today and 1 of 1
// queued, and the per-player notice wins. The next two cases each reach a single limit. The
// notices quote the configured maximum and not what is left: the day's text says 4 while the
// remaining count is 0.
TEST_F(RoomMusicPanelTest, TheFirstLimitReachedNamesItselfAndNothingIsSelected) {
  const struct {
    const char* name;
    Config::RoomMusicConfig config;
    int ownQueued;
    std::string notice;
  } cases[] = {
      {"per player first", MusicConfig(1, 5, 1, 0), 1, "You can queue up to 1 videos"},
      {"then the day", MusicConfig(3, 4, 10, 0), 0, "You can upload no more than 4 videos per day"},
      {"then the queue", MusicConfig(5, 5, 2, 5), 2, "Queue limit reached: 2 video"},
      {"none", MusicConfig(), 0, ""},
  };
  for (const auto& c : cases) {
    // A fresh model for each case, as the hide at the end of the last round emptied category 1 and
    // row 1 would no longer be video "b".
    Make(c.config);
    // The own videos are queued before the panel opens, so the limit already holds when it decides
    // whether to show the add button.
    for (int i = 0; i < c.ownQueued; ++i) model->AddVideoInQueue(Entry("own" + std::to_string(i), kMe, i));
    Open();
    EXPECT_EQ(panel->isAddVideoButtonShown(), c.notice.empty()) << c.name;
    panel->PressSelectionElement(1);
    EXPECT_EQ(panel->notificationShower()->isShowing(), !c.notice.empty()) << c.name;
    if (!c.notice.empty()) { EXPECT_EQ(panel->notificationShower()->text(), c.notice) << c.name; }
    EXPECT_EQ(panel->selectionPage().currentSelectedVideoId(), c.notice.empty() ? "b" : "") << c.name;
    EXPECT_EQ(panel->isAddVideoButtonInteractable(), c.notice.empty()) << c.name;
    panel->HidePanel();
    // The hide and the notice need time to finish. The last case expects no notice showing, so one
    // left from the round before would fail it.
    Seconds(2);
  }
}

TEST_F(RoomMusicPanelTest, AddingSendsTheChosenVideoOnce) {
  Open();
  panel->PressSelectionElement(0);
  panel->AddVideoInQueue();
  // The second call must send nothing: the first one used up the choice, which the single recorded
  // id shows.
  panel->AddVideoInQueue();
  EXPECT_EQ(added, std::vector<std::string>{"a/genre"});
  EXPECT_FALSE(panel->isAddVideoButtonInteractable());
  // Adding clears the row's mark but keeps it as the selected item, so currentSelectedVideoId
  // still answers "a" below. An id there does not mean that a row is marked.
  EXPECT_FALSE(panel->selectionPage().selectedItem()->isSelected) << "the row is unmarked";
  panel->PressSelectionElement(3);
  EXPECT_EQ(panel->selectionPage().currentSelectedVideoId(), "a") << "the loader row is no video";

  // A page of the category arrives: above the loader; a used day's last slot hides the button.
  panel->OnSelectionItemAdded(Video("d"), 3);
  // Index 99 is far past the end, yet the video goes right above the loader, which has to remain
  // the last row.
  panel->OnSelectionItemAdded(Video("e"), 99);
  EXPECT_EQ(panel->selectionPage().videoIds(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(panel->selectionPage().kinds().back(), "Loader");
  // The day's remaining count reaches the panel through this call while it is open, and at 0 the
  // add button disappears without a reopening.
  panel->OnRemainingVideoCountChanged(0);
  EXPECT_FALSE(panel->isAddVideoButtonShown());
}

// The wait lies between about 1.5 and 2.1 seconds after the last change. By the second empty check
// roughly 2.5 seconds have passed since "abc" but only 1.5 since "abcd", so a timer that did not
// restart would have searched for the shorter text or too early.
TEST_F(RoomMusicPanelTest, TheSearchWaitsForThreeCharactersAndFallsBackToTheFirstCategory) {
  Open();
  Type("ab");
  Seconds(3);
  EXPECT_TRUE(searches.empty()) << "two characters start no search";
  Type("abc");
  Seconds(1);
  Type("abcd");
  Seconds(1.5f);
  EXPECT_TRUE(searches.empty()) << "each change starts the wait again";
  Seconds(0.6f);
  ASSERT_EQ(searches, std::vector<std::string>{"abcd"});
  // The category's videos leave the list as soon as the search is sent, so none can be picked
  // while its answer is awaited.
  EXPECT_EQ(panel->selectionPage().kinds(), std::vector<std::string>{"Loader"});
  EXPECT_TRUE(panel->selectionPage().loader()->isNeedToShow);

  // Reaching the bottom while searching asks for no page.
  panel->selectionPage().scroller()->onBottomReached.Invoke();
  EXPECT_TRUE(bottoms.empty());

  std::vector<Config::RoomMusicVideoInfoShort> found(2);
  found[0].videoId = "s1";
  found[1].videoId = "s2";
  // The panel takes the results through a pointer to the test's vector, and rows are checked right
  // after the call, without a frame stepped.
  pending(true, &found);
  EXPECT_EQ(panel->selectionPage().videoIds(), (std::vector<std::string>{"s1", "s2"}));
  EXPECT_EQ(panel->titleText(), "Search results");
  EXPECT_FALSE(panel->selectionPage().loader()->isNeedToShow);
  panel->PressSelectionElement(1);
  panel->AddVideoInQueue();
  EXPECT_EQ(added, std::vector<std::string>{"s2/search"});

  // No results: category 1's videos under the not-found row.
  Type("zzz");
  Seconds(2.1f);
  std::vector<Config::RoomMusicVideoInfoShort> none;
  // A successful answer with an empty list counts as not found. The fallback needs category 1's
  // videos still in the model, as they are while the panel stays open.
  pending(true, &none);
  EXPECT_EQ(panel->selectionPage().kinds(), (std::vector<std::string>{"NotFoundStub", "Selection", "Selection", "Selection", "Loader"}));

  // An answer that comes after the field was emptied is dropped.
  Type("late");
  Seconds(2.1f);
  // This copy keeps the callback of the search now running, so it can be called after the field
  // has been emptied.
  auto late = pending;
  // Emptying the field brings the category back at once, with no wait, and also makes the running
  // search's answer void. Without the second effect the late call would replace a, b and c by s1
  // and s2.
  Type("");
  EXPECT_EQ(panel->selectionPage().videoIds(), (std::vector<std::string>{"a", "b", "c"}));
  late(true, &found);
  EXPECT_EQ(panel->selectionPage().videoIds(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoomMusicPanelTest, CategoriesPageAtTheBottomAndTheSameOneChangesNothing) {
  Open();
  auto* widget = panel->categoryWidget();
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->dropdown(), nullptr);
  ASSERT_EQ(widget->dropdown()->views().size(), 2u);
  EXPECT_EQ(widget->title(), "Pop");
  EXPECT_TRUE(widget->dropdown()->views()[0]->isSelectedLook());

  widget->ToggleDropdown();
  EXPECT_TRUE(widget->isDropdownOpen());
  // Pressing the category already shown just closes the list. A callback here would load the same
  // page once more, so categoryChanges has to stay at the single 1 from the opening.
  widget->dropdown()->views()[0]->Press();
  EXPECT_EQ(categoryChanges, std::vector<int>{1}) << "the selected category again sends nothing";
  EXPECT_FALSE(widget->isDropdownOpen());

  widget->dropdown()->views()[1]->Press();
  EXPECT_EQ(categoryChanges, (std::vector<int>{1, 2}));
  EXPECT_EQ(widget->title(), "Rock");
  // Category 2 has no videos in the model, so the loader row stands alone until a page arrives.
  EXPECT_EQ(panel->selectionPage().kinds(), std::vector<std::string>{"Loader"});
  panel->selectionPage().scroller()->onBottomReached.Invoke();
  // Reaching the bottom asks for the next page of the category now selected, 2, and not of the one
  // the panel opened on.
  EXPECT_EQ(bottoms, std::vector<int>{2});
  panel->ShowLoader();
  EXPECT_TRUE(panel->selectionPage().loader()->isNeedToShow);
  panel->HideLoader();
  EXPECT_FALSE(panel->selectionPage().loader()->isNeedToShow);
}

// The hint is wanted when both arguments are true and the dismissal has not been stored. The
// stored mark lives in the preferences and not in the hint object, so the test deletes it at the
// start and again at the end to keep other tests unaffected.
TEST_F(RoomMusicPanelTest, TheHintShowsUntilDismissedForGood) {
  engine::Preferences::DeleteKey(RoomMusicButtonHint::kShownPreference);
  EXPECT_TRUE(RoomMusicButtonHint::IsHintWanted(true, true));
  EXPECT_FALSE(RoomMusicButtonHint::IsHintWanted(false, true));
  EXPECT_FALSE(RoomMusicButtonHint::IsHintWanted(true, false));
  auto* hint = engine::Prefabs::Instantiate("Widgets/hdpi/RoomMusicButtonHint", engine::Ui::canvas())->FindComponent<RoomMusicButtonHint>();
  ASSERT_NE(hint, nullptr);
  hint->Show();
  EXPECT_TRUE(hint->sceneObject()->isActive());
  hint->HideHintCompletely();
  // The dismissal is animated: the object turns inactive when that ends, so 25 frames are stepped
  // before looking.
  Seconds(0.4f);
  EXPECT_FALSE(hint->sceneObject()->isActive());
  EXPECT_FALSE(RoomMusicButtonHint::IsHintWanted(true, true));
  engine::Preferences::DeleteKey(RoomMusicButtonHint::kShownPreference);
}

}  // namespace
