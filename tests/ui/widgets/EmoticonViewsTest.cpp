/*
 * Drives the emoticon editor's widgets the way a dialog would and reads back what they show: lock
 * and badge visibility, alpha, positions and the taps they report. Before each fixture test the
 * editor prefab is instantiated on the canvas and its slot, grid and animator are looked up. Grid
 * tests fill rows through one helper that hands back live cell pointers, and taps on those cells
 * collect in a list shared within the test. Motions are checked by stepping time forward at 60
 * steps a second, so step counts are chosen against the lengths of the animations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/effects/EmoticonModel.h"
#include "ui/widgets/effects/EmoticonsAnimationComponent.h"
#include "support/TestSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"
#include "ui/widgets/effects/EmoticonEditorCellView.h"
#include "ui/widgets/effects/EmoticonEditorGridGroupView.h"
#include "ui/widgets/effects/EmoticonPreview.h"
#include "ui/widgets/effects/EmoticonSlotView.h"
#include "ui/widgets/effects/EmoticonsDialogAnimator.h"
#include "ui/widgets/effects/EmoticonsOsaListAdapter.h"

namespace {

using namespace Vorl::Widgets;
using Vorl::EmoticonModel;

// The order of the pairs matters, because the first one supplies the asset's length and name. An
// empty list still sets skeletonData, which makes it a different case from a default-constructed
// asset.
std::shared_ptr<EmoticonDataAsset> Asset(std::vector<std::pair<std::string, float>> animations) {
  auto asset = std::make_shared<EmoticonDataAsset>();
  asset->skeletonData = engine::SkeletonDataAsset::WithAnimations("e", animations);
  return asset;
}

// A null object counts as not shown, so a false result also covers an object that is missing; a
// true result proves that it exists and is active.
bool Shown(engine::SceneObject* o) { return o && o->isActive(); }

class EmoticonViewsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // root comes first, since the three lookups start from it. The prefab has to contain children
    // named _slot1 and _emoticonEditorOsa, because the results of FindChild are dereferenced
    // directly.
    root = engine::Prefabs::Instantiate("Widgets/hdpi/Emoticons/EmoticonsEditor", engine::Ui::canvas());
    slot = root->FindChild("_slot1")->FindComponent<EmoticonSlotView>();
    grid = root->FindChild("_emoticonEditorOsa")->FindComponent<EmoticonsOsaListAdapter>();
    animator = root->FindComponent<EmoticonsDialogAnimator>();
  }
  float SlotAlpha() const { return slot->_canvasGroup->alpha(); }
  // The first row's cells once the grid holds `rows` rows of `perRow` emoticons (ids from 1).
  std::vector<EmoticonEditorCellView*> FillGrid(int rows, int perRow, EmoticonAnimations animations = {}) {
    grid->Initialization(nullptr);
    std::vector<EmoticonOsaGridData> data;
    int id = 1;
    for (int r = 0; r < rows; ++r) {
      EmoticonOsaGridData row;
      // The id runs on across rows: with 3 rows of 8, row 0 holds 1 to 8 and row 1 starts at 9.
      // Ids divisible by 3 are locked, so in row 0 the cells at index 2 and 5 (ids 3 and 6) start
      // unavailable, which later tests rely on.
      for (int i = 0; i < perRow; ++i, ++id) row.emoticons.push_back({id, "", 0, id % 3 != 0});
      // Rows share one tap log. The lambda captures the fixture, so it may run only while the test
      // object is alive.
      row.onCellPressed = [this](int pressedId, bool available, engine::Rect) { presses.push_back({pressedId, available}); };
      row.emoticonAnimations = animations;
      data.push_back(row);
    }
    grid->SetData(data);
    // Gives the list a frame to bind its rows before the view of row 0 is asked for.
    Step(1);
    auto* group = FindOnRoot<EmoticonEditorGridGroupView>(grid->list()->ViewForIndex(0));
    // Returned by value: the caller's list of pointers stays as it was even when the group is
    // later given other cells. An empty result means row 0 has no group view, so callers assert on
    // it before indexing.
    return group ? group->cells() : std::vector<EmoticonEditorCellView*>{};
  }

  engine::SceneObject* root = nullptr;
  EmoticonSlotView* slot = nullptr;
  EmoticonsOsaListAdapter* grid = nullptr;
  EmoticonsDialogAnimator* animator = nullptr;
  std::vector<std::pair<int, bool>> presses;
};

TEST(EmoticonDataAssetTest, FirstAnimationGivesLengthAndName) {
  // In the last case the first animation is neither the longest nor the first by alphabet, so
  // picking by either of those would fail. Missing data and missing animations both read as length
  // 0 with an empty name.
  const struct {
    const char* name;
    std::shared_ptr<EmoticonDataAsset> asset;
    float duration;
    std::string animation;
  } cases[] = {
      {"no data", std::make_shared<EmoticonDataAsset>(), 0, ""},
      {"no animation", Asset({}), 0, ""},
      {"the first of two", Asset({{"wink", 1.25f}, {"idle", 3}}), 1.25f, "wink"},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(c.asset->duration(), c.duration) << c.name;
    EXPECT_EQ(c.asset->animationName(), c.animation) << c.name;
  }
}

TEST_F(EmoticonViewsTest, SlotLooksFollowTheDialogState) {
  ASSERT_NE(slot, nullptr);
  enum State { Playable, Editor, EditSelection };
  // Being locked outranks the state: the three unavailable cases show the lock at half alpha and
  // no badge. An available slot in edit selection compares the selected slot with its own slot id,
  // 4: a match gives the reject badge, while 2 dims the slot to 0.5.
  const struct {
    const char* name;
    bool available;
    State state;
    int selected;
    bool lock, edit, reject, back;
    float alpha;
  } cases[] = {
      {"playable", true, Playable, 0, false, false, false, false, 1},
      {"playable locked", false, Playable, 0, true, false, false, false, 0.5f},
      {"editor", true, Editor, 0, false, true, false, true, 1},
      {"editor locked", false, Editor, 0, true, false, false, false, 0.5f},
      {"picked slot", true, EditSelection, 4, false, false, true, true, 1},
      {"another slot picked", true, EditSelection, 2, false, false, false, false, 0.5f},
      {"locked slot picked", false, EditSelection, 4, true, false, false, false, 0.5f},
  };
  for (const auto& c : cases) {
    // One slot goes through all the cases with no reset between them, so each case also checks
    // that the one before is cleared. For example, "editor locked" must lose the edit badge that
    // "editor" has just shown.
    slot->Setup({7, "", 4, c.available}, nullptr);
    if (c.state == Playable) slot->SetToPlayableState();
    else if (c.state == Editor) slot->SetToEditorState();
    else slot->SetToEditSelectionState(c.selected);
    EXPECT_EQ(Shown(slot->_lockIcon), c.lock) << c.name;
    EXPECT_EQ(Shown(slot->_editBadge), c.edit) << c.name;
    EXPECT_EQ(Shown(slot->_rejectBadge), c.reject) << c.name;
    EXPECT_EQ(Shown(slot->_editorBack), c.back) << c.name;
    EXPECT_FLOAT_EQ(SlotAlpha(), c.alpha) << c.name;
  }
  // A state change starts from the plain look: nothing is left over from the state before.
  slot->ResetState();
  // The last case left the lock visible and the alpha at 0.5, so both checks depend on ResetState
  // having an effect.
  EXPECT_FALSE(Shown(slot->_lockIcon));
  EXPECT_FLOAT_EQ(SlotAlpha(), 1);
}

TEST_F(EmoticonViewsTest, SlotTapReportsEmoticonAndSlot) {
  int gotId = 0, gotSlot = 0;
  // The emoticon id 7 and the slot id 4 differ, so arguments passed in the wrong order would show
  // up. The lambda refers to locals, which is fine here because the click happens inside this
  // scope.
  slot->Setup({7, "", 4, false}, [&](int id, int slotId, engine::Rect) {
    gotId = id;
    gotSlot = slotId;
  });
  slot->sceneObject()->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(gotId, 7);
  EXPECT_EQ(gotSlot, 4) << "a locked slot reports its tap too (the dialog shows the hint)";
}

TEST_F(EmoticonViewsTest, CellTapPlaysPreviewOnlyWhenAvailableAndKnown) {
  const auto anim = Asset({{"wink", 0.5f}});
  // Each refused case lacks a single condition. Id 3 has an animation but is locked, cell 1 is
  // available but the map is empty, and the last case is the playing cell 0 again with edit
  // selection as the one difference.
  const struct {
    const char* name;
    bool preview;
    int cell;  // cells 0, 1 are available; 2 (id 3) is locked
    bool withAnimation;
    bool plays;
  } cases[] = {
      {"available and known", true, 0, true, true},
      {"locked", true, 2, true, false},
      {"no animation data", true, 1, false, false},
      {"edit selection", false, 0, true, false},
  };
  for (const auto& c : cases) {
    // The log is shared by the loop's rounds; without clearing it, the check for exactly one tap
    // would fail from the second round on.
    presses.clear();
    EmoticonAnimations animations;
    if (c.withAnimation) animations = {{1, anim}, {3, anim}};
    auto cells = FillGrid(1, 4, animations);
    ASSERT_EQ(cells.size(), 4u) << c.name;
    EmoticonEditorCellView* cell = cells[static_cast<size_t>(c.cell)];
    if (c.preview) cell->SetToPreviewState();
    else cell->SetToEditSelectionState();
    cell->sceneObject()->FindComponent<engine::Button>()->Click();
    ASSERT_EQ(presses.size(), 1u) << c.name << ": the tap is reported in any state";
    EXPECT_EQ(presses[0].first, cell->id()) << c.name;
    EXPECT_EQ(presses[0].second, cell->isAvailable()) << c.name;
    EXPECT_EQ(cell->_animation->isPlaying(), c.plays) << c.name;
    Step(40);  // pooled cells come back in the next row: let this one finish
  }
}

TEST_F(EmoticonViewsTest, PreviewHidesThePictureAndFadesItBackAfterTheAnimation) {
  auto cells = FillGrid(1, 2, {{1, Asset({{"wink", 0.5f}})}});
  ASSERT_FALSE(cells.empty());
  EmoticonEditorCellView* cell = cells[0];
  cell->SetToPreviewState();
  auto* picture = cell->_emoticonImage->sceneObject()->FindComponent<engine::Graphic>();
  // Fixes the starting alpha, so the 0 read after the press is known to come from the preview. No
  // step is made in between: the picture is hidden during the press itself.
  picture->SetAlpha(1);
  cell->OnItemPressed();
  auto* skeleton = cell->_animation->_skeletonGraphic;
  EXPECT_FLOAT_EQ(picture->alpha(), 0);
  EXPECT_TRUE(skeleton->sceneObject()->isActive());
  EXPECT_EQ(skeleton->currentAnimation(), "wink");
  // 33 steps are 0.55 s, just enough for the 0.5 s animation to end.
  Step(33);  // past 0.5 s
  EXPECT_FALSE(skeleton->sceneObject()->isActive());
  // 53 steps in all are about 0.88 s, beyond the 0.5 s animation plus the 0.3 s fade.
  Step(20);  // past the 0.3 s fade
  EXPECT_FLOAT_EQ(picture->alpha(), 1);
  // A cell given back to the pool mid-preview ends the preview with it.
  cell->OnItemPressed();
  ASSERT_TRUE(skeleton->sceneObject()->isActive());
  cell->Dispose();
  EXPECT_FALSE(cell->_animation->isPlaying());
  EXPECT_FALSE(skeleton->sceneObject()->isActive());
  cell->Setup({1, "", 0, true}, nullptr, {{1, Asset({{"wink", 0.5f}})}});
  // 0.25 is a marker: a preview still running would leave the alpha at 0 or 1. The 60 steps cover
  // the full 0.8 s that the ended preview would have needed.
  picture->SetAlpha(0.25f);
  Step(60);
  EXPECT_FLOAT_EQ(picture->alpha(), 0.25f) << "the ended preview does not fade the reused cell's picture";
  picture->SetAlpha(1);
  // A cell without an animation player keeps its picture rather than hiding it for good.
  cell->_animation = nullptr;
  cell->OnItemPressed();
  EXPECT_FLOAT_EQ(picture->alpha(), 1);
}

TEST_F(EmoticonViewsTest, AnotherEmoticonReplacesTheOnePlaying) {
  auto cells = FillGrid(1, 1);
  ASSERT_FALSE(cells.empty());
  Vorl::EmoticonsAnimationComponent* player = cells[0]->_animation;
  int first = 0, second = 0;
  // The asset is a temporary that this test does not keep, so the player has to take what it needs
  // from it during the call.
  player->PlayAnimation(*Asset({{"long", 1.0f}}), [&] { ++first; });
  Step(10);
  player->PlayAnimation(*Asset({{"short", 0.5f}}), [&] { ++second; });
  EXPECT_EQ(player->_skeletonGraphic->currentAnimation(), "short");
  // With the 10 steps before, 80 steps or about 1.33 s have passed since the first animation
  // began. Its 1 s would be over by now, so a callback that was merely delayed would have been
  // counted.
  Step(70);
  EXPECT_EQ(first, 0) << "the replaced one never completes";
  EXPECT_EQ(second, 1);
  int empty = 0;
  player->PlayAnimation(*Asset({}), [&] { ++empty; });
  Step(1);
  EXPECT_EQ(empty, 1) << "no animation: length 0, done at the first step";
  EXPECT_FALSE(player->_skeletonGraphic->sceneObject()->isActive());
}

TEST_F(EmoticonViewsTest, GridGroupReusesCellsAndUpdatesByIdentity) {
  auto cells = FillGrid(1, 5);
  ASSERT_EQ(cells.size(), 5u);
  auto* group = FindOnRoot<EmoticonEditorGridGroupView>(grid->list()->ViewForIndex(0));
  EmoticonOsaGridData two;
  two.emoticons = {{40, "", 0, true}, {41, "", 0, false}};
  // Rebinds a group of five cells to two emoticons directly, without going through the grid.
  group->Initialize(two);
  ASSERT_EQ(group->cells().size(), 2u);
  EXPECT_EQ(group->cells()[0]->id(), 40);
  EXPECT_EQ(group->_container->children().size(), 2u) << "the other cells went back to the pool";
  // The old pointers can still be read because surplus cells are pooled and not destroyed. Which
  // of the five are kept is left open, so the two in use are skipped by address.
  for (EmoticonEditorCellView* old : cells)
    if (old != group->cells()[0] && old != group->cells()[1]) { EXPECT_EQ(old->id(), -1) << "disposed before pooling"; }
  group->SetCellsToEditSelectionState();
  EXPECT_TRUE(Shown(group->cells()[0]->_editBack));
  EXPECT_TRUE(Shown(group->cells()[1]->_lockedIcon));
  // The cell is found by emoticon id, not by position, and is updated in place.
  group->UpdateCellData(41, {41, "", 0, true});
  EXPECT_TRUE(group->cells()[1]->isAvailable());
  group->UpdateCellData(99, {99, "", 0, true});  // not shown: nothing changes
  EXPECT_EQ(group->cells()[1]->id(), 41);
}

TEST_F(EmoticonViewsTest, GridStateReachesRowsInSightAndRowsBoundLater) {
  grid->ActualizeViewState(EmoticonDialogViewState::Editor);
  EXPECT_EQ(grid->currentState(), EmoticonDialogViewState::Playable) << "an empty grid keeps its state";
  auto cells = FillGrid(3, 8);
  ASSERT_EQ(cells.size(), 8u);
  // There is no step between the state change and the checks: cells already in sight switch during
  // the call, and the same pointers show it.
  grid->ActualizeViewState(EmoticonDialogViewState::EditSelection);
  EXPECT_TRUE(Shown(cells[0]->_editBack));
  EXPECT_FALSE(cells[0]->canPlayPreview());
  grid->ActualizeViewState(EmoticonDialogViewState::Editor);
  EXPECT_TRUE(cells[0]->canPlayPreview());
  EXPECT_FALSE(Shown(cells[0]->_editBack));
  // A row bound now follows the stored state.
  grid->list()->ScrollToIndex(2, 0, 0);
  Step(2);
  // Looked up after the steps, since the view for row 2 is bound only once the scroll has taken
  // effect.
  auto* last = FindOnRoot<EmoticonEditorGridGroupView>(grid->list()->ViewForIndex(2));
  ASSERT_NE(last, nullptr);
  ASSERT_FALSE(last->cells().empty());
  EXPECT_TRUE(last->cells()[0]->canPlayPreview());
  // A swap changes the row's model, and the cell too while its row is in sight.
  grid->UpdateCellData(3, {3, "", 0, true});
  // Id 3 sits at index 2 of row 0 and started locked, so a true value here can only come from the
  // update.
  EXPECT_TRUE(grid->GetData()[0].emoticons[2].isAvailable) << "a row out of sight keeps it for its binding";
  grid->list()->ScrollToIndex(0, 0, 0);
  Step(2);
  auto* first = FindOnRoot<EmoticonEditorGridGroupView>(grid->list()->ViewForIndex(0));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->cells()[2]->isAvailable()) << "the row kept out of sight shows the swap when it is back";
  // Id 6 started locked as well, but its row is now in sight: the cell and the stored row both
  // change at once, without a step.
  grid->UpdateCellData(6, {6, "", 0, true});
  EXPECT_TRUE(first->cells()[5]->isAvailable());
  EXPECT_TRUE(grid->GetData()[0].emoticons[5].isAvailable);
}

TEST_F(EmoticonViewsTest, PreviewShowsLockAndReportsTaps) {
  auto* preview = root->FindChild("_preview")->FindComponent<EmoticonPreview>();
  ASSERT_NE(preview, nullptr);
  // Both values start as the opposite of what is expected, so the checks hold only if the callback
  // ran.
  int got = 0;
  bool gotAvailable = true;
  preview->Init(5, "", false, [&](int id, bool available) {
    got = id;
    gotAvailable = available;
  });
  EXPECT_TRUE(Shown(preview->_lockedIcon));
  preview->OnButtonPressed();
  EXPECT_EQ(got, 5);
  EXPECT_FALSE(gotAvailable);
  // A second Init on the same preview has to hide the lock left by the first and replace the old
  // callback with none.
  preview->Init(6, "", true, nullptr);
  EXPECT_FALSE(Shown(preview->_lockedIcon));
  preview->OnButtonPressed();  // no callback: nothing happens
}

TEST_F(EmoticonViewsTest, AnimatorOpensTheEditorAndCompletesARunningMotionFirst) {
  ASSERT_NE(animator, nullptr);
  Step(1);  // the animator records the start places
  auto* editor = animator->_editorRt.get();
  auto* dialog = animator->_dialogRt.get();
  // Read before any motion starts, because the final close is compared with these places.
  const float restEditor = editor->anchoredPosition().y;
  const float restDialog = dialog->anchoredPosition().y;
  EXPECT_FLOAT_EQ(animator->_editorCaption->alpha(), 0);
  EXPECT_FLOAT_EQ(animator->_editorCaption->rectTransform()->sizeDelta().y, 0);
  // The heights are measured at rest, since the open positions are derived from them. A mask of
  // 900 with an offset of 100 would put the editor at y -800, and a panel of 600 would put the
  // dialog at y 300.
  const float mask = animator->_editorMaskRt->rect().height;
  const float panel = editor->rect().height;
  animator->PlayEditorModeOpen();
  // About 0.17 s: far enough to have begun, and the next check confirms the motion has not ended.
  Step(10);
  EXPECT_TRUE(animator->isPlaying());
  // Selecting a slot half-way: the open motion lands at once, then the selection plays.
  animator->PlayEditSelectionModeOpen();
  // Checked with no step after the call, so these end values come from completing the open motion
  // and not from playing it out.
  EXPECT_FLOAT_EQ(editor->anchoredPosition().y, -(mask - EmoticonsDialogAnimator::EDITOR_VERTICAL_MOVE_OFFSET));
  EXPECT_FLOAT_EQ(dialog->anchoredPosition().y, panel / 2);
  EXPECT_FLOAT_EQ(animator->_editorBack->alpha(), 1);
  EXPECT_TRUE(animator->_editorTitle->sceneObject()->isActive());
  // 40 steps are about 0.67 s, long enough for each of the motions below to finish.
  Step(40);
  EXPECT_FLOAT_EQ(animator->_editorTitle->alpha(), 1);
  EXPECT_FLOAT_EQ(animator->_editorCaption->alpha(), 0);
  EXPECT_FLOAT_EQ(animator->_editorCaption->rectTransform()->sizeDelta().y, 0);
  animator->PlayEditSelectionModeClose();
  Step(40);
  // The caption appears only here, once the selection is closed. Because the selection interrupted
  // the opening, the caption was still hidden and collapsed to height 0 until now.
  EXPECT_FLOAT_EQ(animator->_editorCaption->alpha(), 1);
  EXPECT_GT(animator->_editorCaption->rectTransform()->sizeDelta().y, 0);
  int closed = 0;
  animator->PlayEditorModeClose([&] { ++closed; });
  Step(40);
  EXPECT_EQ(closed, 1);
  EXPECT_FLOAT_EQ(editor->anchoredPosition().y, restEditor);
  EXPECT_FLOAT_EQ(dialog->anchoredPosition().y, restDialog);
  EXPECT_FLOAT_EQ(animator->_editorBack->alpha(), 0);
}

}  // namespace
