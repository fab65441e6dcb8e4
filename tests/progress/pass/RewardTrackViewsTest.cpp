// The reward-track views: a ladder reopened without new levels stands at the stored level, a new
// level reached walks there once, a showing the player must sit through rests, scrolls to the
// bottom and then walks; a row collects once and marks only a granted prize; a prize shows its
// effect, its product, its products or its pet box; the sticker ladder puts the last level on
// top and locks the levels past the current one; the info strip names how to get points.
#include <gtest/gtest.h>

#include "net/records/RewardRecords.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "progress/pass/RewardTrackViews.h"
#include "ui/widgets/ProductViews.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using Vorl::RewardTrackLevel;
using Status = Vorl::Config::RewardTrackRewardStatus;

// Runs the reward-track ladder, its rows, the prize view, the sticker ladder and the info strip on
// models filled by hand. Track builds the levels, Made loads a prefab and finds the view in it,
// and Initialize binds the two. The ladder's animation is timed, so its tests advance by Frames
// and check the state between the phases. The level the character has walked to is kept in the
// preferences under a key from the model, which outlives a single showing; the walking tests
// delete that key before they begin.
class RewardTrackViewsTest : public EngineTest {
 protected:
  // A track of `count` levels of which the first `full` are reached and the first `received` taken.
  std::unique_ptr<Vorl::RewardTrackModel> Track(Vorl::RewardTrackEventType type, int count, int full, int received) {
    Vorl::Config::RewardTrackEventConfig config;
    auto model = std::make_unique<Vorl::RewardTrackModel>(config, type);
    model->finishTimestamp = 0;
    // For 8 levels with 3 full and 1 received, level 1 is received, 2 and 3 are available, and 4
    // to 8 are locked, with 4 as the current one.
    for (int i = 0; i < count; ++i) {
      RewardTrackLevel level;
      level.level = i + 1;
      level.points = 10;
      level.currentPoints = i < full ? 10 : 0;
      level.progress = i < full ? 1.0f : 0.0f;
      // Received is tested first because taken levels are also reached ones. Keep received no
      // larger than full, or a level would count as taken without its points.
      level.status = i < received ? Status::received : i < full ? Status::available : Status::locked;
      level.isFirstLevel = i == 0;
      level.isLastLevel = i == count - 1;
      // The index equal to full is the first level not yet reached. When every level is reached,
      // none is current.
      level.isCurrentLevel = i == full;
      level.prizes = std::make_shared<Vorl::PrizesBasic>();
      level.prizes->products.push_back({static_cast<uint64_t>(10 * (i + 1)), Vorl::ProductType::Coins});
      model->levels.push_back(level);
    }
    return model;
  }
  // A missing prefab or component gives null, so callers assert on the result before using it.
  template <class T>
  T* Made(const char* prefab) {
    engine::SceneObject* root = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
    Step();
    return root ? root->FindComponentInChildren<T>(true) : nullptr;
  }
  // Sixty steps make one second, and a fraction of a step is dropped: 0.9 s is 54 steps.
  static int Frames(float seconds) { return static_cast<int>(seconds * 60); }
};

TEST_F(RewardTrackViewsTest, TheCharacterWalksOnceToANewLevelAndStandsThereOnReopening) {
  auto model = Track(Vorl::RewardTrackEventType::Ocean, 8, 3, 1);
  // A level left by an earlier run would make the character stand there at once instead of
  // walking.
  engine::Preferences::DeleteKey(model->GetPlayerPrefsLevelKey());
  auto* view = Made<Vorl::RewardTrackView>("Widgets/hdpi/RewardTrackView");
  ASSERT_NE(view, nullptr);
  view->Initialize(model.get(), nullptr, nullptr, false);
  ASSERT_EQ(view->rows().size(), 8u);
  EXPECT_EQ(view->rows()[0]->levelId(), 1) << "the first level is the lowest row";
  auto* character = view->character();
  ASSERT_NE(character, nullptr);
  Step(Frames(0.3f));
  EXPECT_EQ(view->LoadLevelFromPlayerPrefs(), 0) << "the walk waits half a second";
  // Now 0.7 s have passed. The level is already stored although the walk gets two more seconds
  // before the height is measured.
  Step(Frames(0.4f));
  EXPECT_EQ(view->LoadLevelFromPlayerPrefs(), 3);
  Step(Frames(2.0f));
  const float at = character->height();
  // Level 3 lies two level heights above the first, hence the factor 2.
  EXPECT_NEAR(at, 2 * Vorl::RewardTrackAnimationCharacter::ONE_LEVEL_HEIGHT + Vorl::RewardTrackAnimationCharacter::OFFSET, 1.0f);

  // Reopened with nothing new: the character stands at the stored level and does not walk.
  character->SetPosition(0);
  // The character was just put at zero, so the right height below must come from this call and not
  // from the first walk.
  view->Initialize(model.get(), nullptr, nullptr, false);
  // Two steps are far shorter than the half-second wait before a walk, so the character must have
  // been placed directly.
  Step(2);
  EXPECT_NEAR(character->height(), at, 1.0f);
  // Time enough for a walk to show itself, had one been started by mistake.
  Step(Frames(2.0f));
  EXPECT_NEAR(character->height(), at, 1.0f);
}

TEST_F(RewardTrackViewsTest, ARequiredShowingRestsScrollsToTheBottomAndThenWalks) {
  auto model = Track(Vorl::RewardTrackEventType::Space, 8, 5, 0);
  engine::Preferences::DeleteKey(model->GetPlayerPrefsLevelKey());
  auto* view = Made<Vorl::RewardTrackView>("Widgets/hdpi/RewardTrackView");
  ASSERT_NE(view, nullptr);
  view->Initialize(model.get(), nullptr, nullptr, true);
  ASSERT_NE(view->scroll(), nullptr);
  // The list is put at its top, 1, so that both the rest and the scroll down to 0 can be seen.
  view->scroll()->SetVerticalNormalizedPosition(1);
  Step(Frames(0.9f));
  EXPECT_FLOAT_EQ(view->scroll()->verticalNormalizedPosition(), 1) << "a second of rest first";
  // This is 5.2 s from the start: one second of rest and four of scrolling are over, but the
  // half-second wait before the walk is not.
  Step(Frames(4.3f));
  EXPECT_NEAR(view->scroll()->verticalNormalizedPosition(), 0, 0.02f) << "then four seconds down to the first level";
  EXPECT_EQ(view->LoadLevelFromPlayerPrefs(), 0);
  // At 5.8 s the wait that began after the scroll has passed, and the level is stored.
  Step(Frames(0.6f));
  EXPECT_EQ(view->LoadLevelFromPlayerPrefs(), 5) << "then the walk to the level reached";

  // Nothing reached: no walk at all.
  auto none = Track(Vorl::RewardTrackEventType::Ocean, 8, 0, 0);
  // Another test walks an Ocean track too, so its stored level must not leak into this one.
  engine::Preferences::DeleteKey(none->GetPlayerPrefsLevelKey());
  view->Initialize(none.get(), nullptr, nullptr, false);
  Step(Frames(3));
  EXPECT_EQ(view->LoadLevelFromPlayerPrefs(), 0);
  // A missing key also loads as 0, so only this check shows that nothing was written.
  EXPECT_FALSE(engine::Preferences::HasKey(none->GetPlayerPrefsLevelKey()));
}

TEST_F(RewardTrackViewsTest, ARowCollectsOnceAndMarksOnlyAGrantedPrize) {
  auto model = Track(Vorl::RewardTrackEventType::Ocean, 8, 3, 1);
  auto* view = Made<Vorl::RewardTrackView>("Widgets/hdpi/RewardTrackView");
  ASSERT_NE(view, nullptr);
  std::vector<std::function<void(bool)>> asked;
  // The answers are kept in asked, which lets the test decide when each request ends and whether
  // it was granted.
  view->Initialize(model.get(), [&](const RewardTrackLevel&, std::function<void(bool)> done) { asked.push_back(std::move(done)); }, nullptr, false);
  auto* taken = view->TyrGetLevelViewById(1);
  auto* ready = view->TyrGetLevelViewById(2);
  auto* locked = view->TyrGetLevelViewById(6);
  ASSERT_TRUE(taken && ready && locked);
  EXPECT_TRUE(taken->receivedShown());
  EXPECT_FALSE(taken->collectShown());
  EXPECT_TRUE(ready->collectShown());
  EXPECT_TRUE(ready->prizeView()->isMove()) << "a prize waiting for collection bobs";
  EXPECT_FALSE(taken->prizeView()->isMove());
  EXPECT_FALSE(locked->collectShown());
  EXPECT_EQ(view->TyrGetLevelViewById(8)->background(), view->TyrGetLevelViewById(8)->_topBackground);

  ready->OnReceivePressed();
  // The first request has no answer yet, so this press must be ignored.
  ready->OnReceivePressed();
  ASSERT_EQ(asked.size(), 1u) << "one request while one is on its way";
  // A refusal ends the request without marking the row, which is what lets the next press ask
  // again.
  asked[0](false);
  EXPECT_FALSE(ready->receivedShown()) << "a refused prize is not marked";
  ready->OnReceivePressed();
  ASSERT_EQ(asked.size(), 2u) << "and may be asked again";
  asked[1](true);
  EXPECT_TRUE(ready->receivedShown());
}

TEST_F(RewardTrackViewsTest, APrizeShowsTheFirstPartThatApplies) {
  auto* prize = Made<Vorl::RewardTrackPrizeView>("Widgets/hdpi/StickerRushLevelView");
  ASSERT_NE(prize, nullptr);
  using Shown = Vorl::RewardTrackPrizeView::Shown;
  struct Case {
    const char* what;
    int products;
    bool effect, petBox;
    Shown shown;
  };
  // Cases carry lower-ranking parts as well, so they test the order: the first has two products
  // and a pet box beside its effect, and the second a pet box beside its one product.
  const std::vector<Case> cases = {{"an effect first", 2, true, true, Shown::effect},
                                   {"one product", 1, false, true, Shown::product},
                                   {"two products", 2, false, false, Shown::products},
                                   {"only a pet box", 0, false, true, Shown::petBox},
                                   {"nothing", 0, false, false, Shown::none}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto prizes = std::make_shared<Vorl::PrizesBasic>();
    for (int i = 0; i < c.products; ++i) prizes->products.push_back({5, Vorl::ProductType::Coins});
    if (c.effect) prizes->effects.roomEnterEffects.emplace_back();
    // A pet box with a count of zero is treated as no pet box.
    prizes->petBox->count = c.petBox ? 1 : 0;
    prize->InitPrize(prizes, nullptr);
    EXPECT_EQ(prize->shown(), c.shown);
    ASSERT_NE(prize->productsPanel(), nullptr);
    // The same view serves all cases, so the count of two also shows that no product view from an
    // earlier case is still active.
    if (c.shown == Shown::products) {
      const auto& views = prize->productsPanel()->activeViews();
      ASSERT_EQ(views.size(), 2u) << "one view a product, from the panel's pool";
      EXPECT_EQ(views[1]->countText()->text(), "5");
    }
  }
  // The case before ended on none, so none is the look that stays.
  prize->InitPrize(nullptr, nullptr);
  EXPECT_EQ(prize->shown(), Shown::none) << "no prizes: the last look stays";
}

TEST_F(RewardTrackViewsTest, TheStickerLadderPutsTheLastLevelOnTopAndLocksThoseAhead) {
  auto model = Track(Vorl::RewardTrackEventType::StickerRush, 5, 2, 1);
  auto* view = Made<Vorl::StickerRushView>("Widgets/hdpi/StickerRushView");
  ASSERT_NE(view, nullptr);
  std::vector<int> pressed;
  view->Initialize(model.get(), nullptr, [&](const RewardTrackLevel& l) { pressed.push_back(l.level); }, false);
  ASSERT_EQ(view->rows().size(), 5u);
  // Rows are held in level order, so the last is level 5, while the child order is reversed to
  // draw it first.
  auto* top = view->rows().back();
  EXPECT_EQ(top->sceneObject()->GetSiblingIndex(), 0) << "the last level shows at the top";
  struct Row {
    int id;
    bool collect, locked, progressBack;
  };
  // Level 3 has the locked status in the model, yet as the current level it carries no lock; level
  // 4 is the first that does.
  for (const Row& r : std::vector<Row>{{1, false, false, false}, {2, true, false, true}, {3, false, false, true}, {4, false, true, true}}) {
    SCOPED_TRACE(r.id);
    auto* row = view->TyrGetLevelViewById(r.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->collectShown(), r.collect);
    EXPECT_EQ(row->lockedShown(), r.locked) << "the current level is not marked locked";
    EXPECT_EQ(row->progressBackShown(), r.progressBack);
  }
  EXPECT_EQ(view->TyrGetLevelViewById(3)->background(), view->TyrGetLevelViewById(3)->_currentBackground);
  // A locked row still reports its press, with its own level.
  view->TyrGetLevelViewById(4)->OnItemPressed();
  EXPECT_EQ(pressed, std::vector<int>{4});
  // Shown again: the same rows come back from the pool.
  auto* first = view->rows().front();
  view->Initialize(model.get(), nullptr, nullptr, false);
  EXPECT_EQ(view->rows().size(), 5u);
  // Comparing pointers shows that the row was reused and not built anew with equal content.
  EXPECT_EQ(view->rows().front(), first);
}

TEST_F(RewardTrackViewsTest, TheInfoStripNamesTheWayToMorePoints) {
  auto model = Track(Vorl::RewardTrackEventType::Space, 3, 1, 0);
  // The strip's totals are set apart from the levels, whose own points would add up to 10 of 30,
  // so "7/30" must come from these two fields.
  model->currentPoints = 7;
  model->maxPoints = 30;
  auto* info = Made<Vorl::RewardTrackDialogInfoView>("Widgets/hdpi/RewardTrackDialogInfoView");
  ASSERT_NE(info, nullptr);
  int pressed = 0;
  auto text = [&](const char* part) {
    auto* t = info->sceneObject()->FindChild(part)->FindComponent<engine::Text>();
    return t ? t->text() : std::string("<none>");
  };
  info->Initialize(*model, true, [&] { ++pressed; });
  EXPECT_EQ(text("_buttonText"), "Go to tasks");
  EXPECT_EQ(text("_countText"), "7/30");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text("_descriptionText").rfind("Complete tasks to collect", 0), 0u);
  // Without a picture the options may show, each product stands in the sentence as its icon.
  EXPECT_EQ(text("_descriptionText"), "Complete tasks to collect :spacePoint:");
  model->targetProductId = Vorl::ProductType::RewardTrackSpacePoint;
  // The flag switches the button from the tasks to the room. The strip is initialized again so
  // that its texts follow the changed model.
  info->Initialize(*model, false, [&] { ++pressed; });
  EXPECT_EQ(text("_buttonText"), "Go to room");
  EXPECT_EQ(text("_descriptionText"), "Get :spacePoint: to collect crystals");
  info->OnButtonPressed();
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace vorltest::progress
