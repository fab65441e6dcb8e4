/*
 * Drives the emoticons dialog through its real view: playing an emoticon, swapping one in the
 * editor and paging the editor's grid. Each test builds the list of emoticons, shows the dialog
 * and then presses slots, cells or buttons, with engine steps between them so that transitions can
 * finish. The dialog's list holds which slot each emoticon is in, and the view shows it, so the
 * swap test checks both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/games/EmoticonsDialog.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiLayout.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/effects/EmoticonEditorGridGroupView.h"
#include "ui/widgets/effects/EmoticonSlotView.h"

namespace {

using namespace Vorl::FeatureDialogs;
using Vorl::EmoticonModel;
using Vorl::Widgets::EmoticonDialogViewState;
using vorltest::dialogs::DialogTest;

class EmoticonsDialogTest : public DialogTest {
 protected:
  // Emoticons 1..n; the first `equipped` sit in slots 1.., `locked` ids are not available.
  EmoticonsDialog* Open(int n, int equipped, std::vector<int> locked = {}) {
    EmoticonsDialog::ShowParameters parameters;
    for (int id = 1; id <= n; ++id) {
      const bool isLocked = std::find(locked.begin(), locked.end(), id) != locked.end();
      // Slot 0 means not equipped. Open(7, 6, {2}) therefore gives six equipped emoticons, number
      // 2 among them but locked, and one free.
      parameters.emoticons.push_back({id, "", id <= equipped ? id : 0, !isLocked});
    }
    parameters.onEmoticonSelected = [this](int id) { selected.push_back(id); };
    // Show can give null, and the view is then null as well, so tests assert the dialog before
    // they touch the view.
    auto* dialog = Show<EmoticonsDialog>(parameters);
    view = dialog ? dialog->view()->sceneObject()->FindComponent<EmoticonsDialogView>() : nullptr;
    return dialog;
  }
  EmoticonsDialogView* view = nullptr;
  std::vector<int> selected;
};

TEST_F(EmoticonsDialogTest, ButtonsFollowWhatIsEquipped) {
  const struct {
    const char* name;
    int n, equipped;
    std::vector<int> locked;
    bool editor, vorlPass;
    // The editor needs all six slots filled and an available emoticon left over: 8 less 6 leaves
    // two, but a single locked one does not count. Owning fewer than six gives only as many slots.
    size_t slots;
  } cases[] = {
      {"six equipped and a free one", 8, 6, {}, true, false, 6},
      {"six equipped, the free one locked", 7, 6, {7}, false, false, 6},
      {"none equipped", 9, 0, {}, false, true, 6},
      {"three owned", 3, 3, {}, false, false, 3},
  };
  for (const auto& c : cases) {
    auto* dialog = Open(c.n, c.equipped, c.locked);
    ASSERT_NE(dialog, nullptr) << c.name;
    EXPECT_EQ(Shown(dialog, "_openEditorButton"), c.editor) << c.name;
    EXPECT_EQ(Shown(dialog, "_goToVorlPassButton"), c.vorlPass) << c.name;
    EXPECT_EQ(view->_slotsContainer->children().size(), c.slots) << c.name;
    // The dialog must be gone before the next case shows its own, and the steps give the hiding
    // time to finish.
    manager->HideDialog(dialog, false);
    Step(200);
  }
}

// Equipped slots with a gap: the unequipped ones fill the places around slot 5.
TEST_F(EmoticonsDialogTest, SlotsAroundAGapAreAllKeptAndReturnedWhenBuiltAgain) {
  EmoticonsDialog::ShowParameters parameters;
  parameters.emoticons.push_back({1, "", 5, true});
  // Eight emoticons for six slots: number 1 holds slot 5, five of the others fill the remaining
  // places and two are left out.
  for (int id = 2; id <= 8; ++id) parameters.emoticons.push_back({id, "", 0, true});
  auto* dialog = Show<EmoticonsDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  view = dialog->view()->sceneObject()->FindComponent<EmoticonsDialogView>();
  auto shownSlots = [this] {
    size_t n = 0;
    // Slots returned to the pool may stay in the container as inactive children, so only active
    // ones are counted.
    for (engine::SceneObject* child : view->_slotsContainer->children()) n += child->isActive() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shownSlots(), 6u);
  EXPECT_EQ(view->SlotView(5)->id(), 1) << "the equipped one keeps its slot id";
  // A second build without returning the first one's slots would leave more than six active.
  view->Initialize(8);
  EXPECT_EQ(shownSlots(), 6u) << "every slot of the first build went back to the pool";
}

TEST_F(EmoticonsDialogTest, PlayingSendsTheEmoticonAndALockedOneDoesNothing) {
  auto* dialog = Open(7, 6, {2});
  ASSERT_NE(dialog, nullptr);
  view->SlotView(2)->OnPressed();
  EXPECT_TRUE(selected.empty()) << "a locked emoticon only explains itself";
  EXPECT_NE(Visible<EmoticonsDialog>(), nullptr);
  // Playing an available emoticon reports its id and also closes the dialog, unlike the locked one
  // above.
  view->SlotView(3)->OnPressed();
  EXPECT_EQ(selected, std::vector<int>({3}));
  Step(200);
  EXPECT_EQ(Visible<EmoticonsDialog>(), nullptr);
}

TEST_F(EmoticonsDialogTest, EditorSwapsAnEmoticonIntoThePickedSlotAndTheCrossThrowsItAway) {
  auto* dialog = Open(16, 6);  // ten free: two editor pages
  ASSERT_NE(dialog, nullptr);
  Click(dialog, "_openEditorButton");
  Step(40);
  EXPECT_EQ(view->currentState(), EmoticonDialogViewState::Editor);
  EXPECT_FALSE(Shown(dialog, "_openEditorButton"));
  ASSERT_EQ(view->_emoticonEditorOsa->count(), 2);
  EXPECT_EQ(view->_emoticonEditorOsa->GetData()[0].emoticons.size(), 8u);
  EXPECT_EQ(view->_emoticonEditorOsa->GetData()[1].emoticons.size(), 2u);
  // A cell pressed with no slot picked does nothing.
  view->OnCellPressed(7, true, {});
  EXPECT_EQ(dialog->GetSlotEmoticons()[0].id, 1);
  // In the editor a press on a slot picks it for a swap instead of playing it.
  view->SlotView(2)->OnPressed();
  EXPECT_EQ(view->currentState(), EmoticonDialogViewState::EditSelection);
  EXPECT_TRUE(view->SlotView(2)->_rejectBadge->isActive());
  // Number 7 takes slot 2 and number 2 drops to slot 0. The list, the slot view and the grid cell
  // must all change together.
  view->OnCellPressed(7, true, {});
  EXPECT_EQ(view->currentState(), EmoticonDialogViewState::Editor) << "the swap closes the selection";
  EXPECT_EQ(view->SlotView(2)->id(), 7);
  EXPECT_EQ(dialog->Find(2)->slotId, 0);
  EXPECT_EQ(dialog->Find(7)->slotId, 2);
  // The free emoticons are 7 to 16, so the first cell of the first page held number 7 before the
  // swap.
  auto* page = Vorl::Widgets::FindOnRoot<Vorl::Widgets::EmoticonEditorGridGroupView>(view->_emoticonEditorOsa->list()->ViewForIndex(0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->cells()[0]->id(), 2) << "the pressed cell offers the emoticon that left the slot";
  // The same button that closes the dialog only leaves the editor here and restores the slots as
  // they were.
  Click(dialog, "_closeButton");
  Step(40);
  EXPECT_EQ(view->currentState(), EmoticonDialogViewState::Playable);
  EXPECT_EQ(dialog->Find(2)->slotId, 2) << "the cross in the editor throws the swap away";
  EXPECT_EQ(view->SlotView(2)->id(), 2);
  EXPECT_TRUE(Shown(dialog, "_openEditorButton"));
  EXPECT_NE(Visible<EmoticonsDialog>(), nullptr);
}

// The page marks: one per page of the editor's grid, shown only with more than one page, the
// first selected; they follow the page the grid settles on after a drag, which goes on to the
// nearer page; the editor's close stops them, and the next opening starts on the first page.
TEST_F(EmoticonsDialogTest, ThePageMarksFollowTheGridsPagesAndShowOnlyForMoreThanOne) {
  const struct {
    const char* name;
    int free;
    size_t marks;  // 0: hidden
  } cases[] = {{"ten free, two pages", 10, 2}, {"eight free, one page", 8, 0}, {"seventeen free, three pages", 17, 3}};
  for (const auto& c : cases) {
    // Six are always equipped, so the rest go to the grid, eight to a page: 17 make pages of 8, 8
    // and 1.
    auto* dialog = Open(6 + c.free, 6);
    ASSERT_NE(dialog, nullptr) << c.name;
    ASSERT_NE(view->_tabs, nullptr) << c.name;
    EXPECT_FALSE(view->_tabs->sceneObject()->isActive()) << c.name << ": no marks before the editor opens";
    Click(dialog, "_openEditorButton");
    Step(40);
    EXPECT_EQ(view->_tabs->sceneObject()->isActive(), c.marks > 0) << c.name;
    if (c.marks > 0) {
      ASSERT_EQ(view->_tabs->tabs().size(), c.marks) << c.name;
      EXPECT_EQ(view->_tabs->currentSelectedIndex(), 0) << c.name;
      engine::VirtualList* grid = view->_emoticonEditorOsa->list();
      ASSERT_NE(grid, nullptr);
      // A finger moving the grid a share of its width and letting go at rest.
      auto drag = [&](float share) {
        // The share is taken of a width of 470. Half a page is 235, so 0.4 moves 188 and falls
        // back, while 0.6 moves 282 and goes on.
        engine::PointerInput e;
        e.position = {-share * 470, 0};
        e.delta = e.position;
        grid->OnBeginDrag(e);
        // One frame passes before the release and 40 after it, so the grid has settled when the
        // marks are read.
        Step(1);
        grid->OnEndDrag(e);
        Step(40);
      };
      drag(0.4f);
      EXPECT_EQ(view->_tabs->currentSelectedIndex(), 0) << c.name << ": less than half a page comes back";
      EXPECT_EQ(grid->VisibleIndices(), std::vector<int>{0}) << c.name;
      drag(0.6f);
      EXPECT_EQ(view->_tabs->currentSelectedIndex(), 1) << c.name << ": more than half goes on to the next";
      EXPECT_EQ(grid->VisibleIndices(), std::vector<int>{1}) << c.name;
      EXPECT_FLOAT_EQ(view->_tabs->tabs()[1]->size().x, view->_tabs->tabs()[1]->tabSelectedWidth) << c.name;
    }
    Click(dialog, "_closeButton");
    Step(40);
    EXPECT_FALSE(view->_tabs->sceneObject()->isActive()) << c.name << ": the closed editor hides them";
    // The drags left the grid on its second page, so opening again shows that the position is
    // reset and not remembered.
    if (c.marks > 0) {
      Click(dialog, "_openEditorButton");
      Step(40);
      EXPECT_EQ(view->_tabs->currentSelectedIndex(), 0) << c.name << ": opened again on the first page";
      EXPECT_EQ(view->_emoticonEditorOsa->list()->VisibleIndices(), std::vector<int>{0}) << c.name;
    }
    manager->HideDialog(dialog, false);
    Step(200);
  }
}

}  // namespace
