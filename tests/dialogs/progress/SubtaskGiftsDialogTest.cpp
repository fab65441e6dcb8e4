// The gifts that count for a subtask: the ids split three to a row in order, a short list as high
// as its rows, a long one three and a half rows high under its fade, the slots past the last id
// hidden, and no rows for a subtask without gifts.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/progress/SubtaskGiftsDialog.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::SubtaskGiftsDialog;
using Vorl::FeatureDialogs::SubtaskGiftsDialogView;

struct SubtaskGiftsCase {
  size_t ids;
  std::vector<size_t> rowSizes;
  float height;
  bool fade;
};

class SubtaskGiftsDialogTest : public DialogTest {};

TEST_F(SubtaskGiftsDialogTest, TheIdsGoThreeToARowAndALongListScrollsUnderItsFade) {
  const SubtaskGiftsCase cases[] = {
      {0, {}, 0.0f, false},
      {1, {1}, 125.0f, false},
      {3, {3}, 125.0f, false},
      {4, {3, 1}, 250.0f, false},
      {9, {3, 3, 3}, 375.0f, false},
      {10, {3, 3, 3, 1}, 437.5f, true},
      {14, {3, 3, 3, 3, 2}, 437.5f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ids);
    Vorl::Subtask subtask;
    for (uint32_t id = 1; id <= c.ids; ++id) subtask.giftIds.push_back(100 + id);
    auto* dialog = Show<SubtaskGiftsDialog>(std::any(subtask));
    ASSERT_TRUE(dialog);
    auto* view = dynamic_cast<SubtaskGiftsDialogView*>(dialog->view());
    ASSERT_TRUE(view);
    std::vector<size_t> sizes;
    std::vector<uint32_t> ids;
    for (const auto& row : view->rowsData()) {
      sizes.push_back(row->giftIds.size());
      ids.insert(ids.end(), row->giftIds.begin(), row->giftIds.end());
    }
    EXPECT_EQ(sizes, c.rowSizes);
    EXPECT_EQ(ids, subtask.giftIds) << "every id once, in order";
    EXPECT_FLOAT_EQ(view->listHeight(), c.height);
    EXPECT_EQ(view->isGradientShown(), c.fade);
    dialog->view()->Hide();
    Step(30);
  }
}

TEST_F(SubtaskGiftsDialogTest, ARowHidesTheSlotsPastItsLastGift) {
  Vorl::Subtask subtask;
  subtask.giftIds = {7, 8, 9, 10};
  auto* dialog = Show<SubtaskGiftsDialog>(std::any(subtask));
  ASSERT_TRUE(dialog);
  Step(10);
  auto* list = Part(dialog, "_scrollRect");
  ASSERT_TRUE(list);
  auto* scroller = list->FindComponent<Vorl::Widgets::VerticalScrollerOsaAdapter>();
  ASSERT_TRUE(scroller);
  std::vector<std::vector<uint32_t>> shown;
  for (auto* widget : scroller->visibleWidgets())
    if (auto* row = dynamic_cast<Vorl::FeatureDialogs::GiftItemsRow*>(widget)) {
      shown.push_back(row->shownIds());
      engine::TemplateParts parts(row->sceneObject());
      for (size_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(parts.FindObject("_slot" + std::to_string(slot))->isActive(), slot < row->shownIds().size());
    }
  EXPECT_EQ(shown, (std::vector<std::vector<uint32_t>>{{7, 8, 9}, {10}}));
  EXPECT_FALSE(dialog->queued()) << "it opens over whatever shows";
}

// The list hands a row new ids as it scrolls: the row's old pictures go first, so a gift the
// catalogue has no picture for shows an empty slot, never the gift the row showed before.
TEST_F(SubtaskGiftsDialogTest, AReusedRowForgetsThePicturesOfItsLastIds) {
  StartBackend();
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  config->giftUrlTemplate = server->baseUrl() + "content/image/gift{giftId}.png?w=16&h=16";
  Vorl::Subtask subtask;
  subtask.giftIds = {7, 8};
  auto* dialog = Show<SubtaskGiftsDialog>(std::any(subtask));
  ASSERT_TRUE(dialog);
  auto* scroller = Part(dialog, "_scrollRect")->FindComponent<Vorl::Widgets::VerticalScrollerOsaAdapter>();
  ASSERT_TRUE(scroller);
  Vorl::FeatureDialogs::GiftItemsRow* row = nullptr;
  for (auto* widget : scroller->visibleWidgets())
    if (auto* found = dynamic_cast<Vorl::FeatureDialogs::GiftItemsRow*>(widget)) row = found;
  ASSERT_TRUE(row);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return row->slotImage(0)->isLoaded() && row->slotImage(1)->isLoaded(); }, 600));

  struct Case {
    const char* name;
    bool catalogue;
    std::vector<uint32_t> ids;
    std::vector<bool> loaded;
  };
  const Case cases[] = {
      {"no catalogue", false, {9}, {false, false, false}},
      {"the catalogue again", true, {10, 11, 12}, {true, true, true}},
      {"one id", true, {13}, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config->giftUrlTemplate = c.catalogue ? server->baseUrl() + "content/image/gift{giftId}.png?w=16&h=16" : "";
    row->SetupData(std::make_shared<Vorl::FeatureDialogs::GiftItemsRowData>(c.ids));
    Step(60);
    Settle();
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(row->slotImage(slot)->isLoaded(), c.loaded[slot]) << slot;
    EXPECT_EQ(row->shownIds(), c.ids);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
