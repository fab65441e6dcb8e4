/*
 * Shows a subtask's gift ids as a list of picture rows. Fill cuts the ids into row data,
 * SetRowsData keeps them, and Setup sizes the list before handing the rows to the scroller. A row
 * widget receives one piece of that data through SetupData, then resets its pictures, hides spare
 * slots and loads the rest by url. Row count alone decides between the short style and the
 * scrolling one with a fade.
 */
#include "dialogs/progress/SubtaskGiftsDialog.h"

#include <algorithm>

#include "data/config/Gifts.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace Vorl::FeatureDialogs {

void GiftItemsRow::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  // Data of another type casts to null, which Setup treats as a row without ids: all slots hidden.
  _data = std::dynamic_pointer_cast<GiftItemsRowData>(data);
  Setup();
}

void GiftItemsRow::FindSlots() {
  // The flag is set before the search, so the lookup happens once even when parts are absent;
  // those stay null and are skipped later.
  if (_slotsFound) return;
  _slotsFound = true;
  engine::TemplateParts parts(sceneObject());
  for (size_t i = 0; i < GiftItemsRowData::maxItemsCount; ++i) {
    _slots[i] = parts.FindObject("_slot" + std::to_string(i));
    // The picture under a slot named by its index.
    _giftImages[i] = _slots[i] ? engine::TemplateParts(_slots[i]).Find<RemoteRawImage>("_image") : nullptr;
  }
}

void GiftItemsRow::ClearCurrentImages() {
  FindSlots();
  for (RemoteRawImage* image : _giftImages)
    if (image) image->Reset();
}

void GiftItemsRow::Setup() {
  // This must come first: it also fills the slot arrays that the loop below reads.
  ClearCurrentImages();
  _shownIds = _data ? _data->giftIds : std::vector<uint32_t>{};
  for (size_t i = 0; i < GiftItemsRowData::maxItemsCount; ++i) {
    const bool shown = i < _shownIds.size();
    if (_slots[i]) _slots[i]->SetActive(shown);
    if (!shown || !_giftImages[i]) continue;
    const std::string url = Config::Gifts::GetGiftImageUrl(std::to_string(_shownIds[i]));
    // An id without a url keeps its slot active, but with the picture already reset.
    if (!url.empty()) _giftImages[i]->Load(url, 0.3f);
  }
}

std::vector<std::shared_ptr<GiftItemsRowData>> SubtaskGiftsDialog::GenerateRowsData(const std::vector<uint32_t>& giftIds) {
  std::vector<std::shared_ptr<GiftItemsRowData>> rows;
  // Five ids give the ranges 0 to 3 and 3 to 5, so the last row holds two; `end` is capped at the
  // list's size.
  for (size_t start = 0; start < giftIds.size(); start += GiftItemsRowData::maxItemsCount) {
    const size_t end = std::min(giftIds.size(), start + GiftItemsRowData::maxItemsCount);
    rows.push_back(std::make_shared<GiftItemsRowData>(std::vector<uint32_t>(giftIds.begin() + static_cast<std::ptrdiff_t>(start),
                                                                            giftIds.begin() + static_cast<std::ptrdiff_t>(end))));
  }
  return rows;
}

void SubtaskGiftsDialogView::Fill(const Subtask& subtask) { SetRowsData(SubtaskGiftsDialog::GenerateRowsData(subtask.giftIds)); }

void SubtaskGiftsDialogView::SetRowsData(std::vector<std::shared_ptr<GiftItemsRowData>> rows) {
  _rowsData = std::move(rows);
  Setup();
}

void SubtaskGiftsDialogView::Setup() {
  engine::SceneObject* list = _scrollRect;
  if (list && !_verticalScroller) _verticalScroller = list->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  if (list && !_scrollRectLayoutElement) _scrollRectLayoutElement = list->FindComponent<engine::LayoutElement>();
  // The height first, so the list lays its rows out in the height it shows them in.
  if (_rowsData.size() > 3) SetupLongStyle();
  else SetupShortStyle();
  if (_verticalScroller) {
    // The vector is copied as base pointers, so the list and `_rowsData` share the same row
    // objects.
    _verticalScroller->SetData(std::vector<Widgets::VerticalScrollerOsaAdapter::Data>(_rowsData.begin(), _rowsData.end()));
    _verticalScroller->ScheduleForceRebuildLayout();
  }
}

void SubtaskGiftsDialogView::SetupShortStyle() {
  // Three rows, the most this style gets from Setup, make 375 units; no rows make 0.
  SetListHeight(static_cast<float>(_rowsData.size()) * _oneRowHeight);
  if (engine::SceneObject* fade = _gradientImage) fade->SetActive(false);
}

void SubtaskGiftsDialogView::SetupLongStyle() {
  // 3.5 times 125 is 437.5 units, whether there are four rows or forty.
  SetListHeight(3.5f * _oneRowHeight);
  if (engine::SceneObject* fade = _gradientImage) fade->SetActive(true);
}

void SubtaskGiftsDialogView::SetListHeight(float height) {
  // Recorded even when the list has neither a layout element nor a rect to resize.
  _listHeight = height;
  if (_scrollRectLayoutElement) _scrollRectLayoutElement->SetPreferredHeight(height);
  if (auto* rect = engine::RectTransform::Of(_scrollRect)) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

bool SubtaskGiftsDialogView::isGradientShown() const {
  const engine::SceneObject* fade = _gradientImage;
  return fade && fade->isActive();
}

VORL_DIALOG_RESOURCE(SubtaskGiftsDialog, "SubtaskGiftsDialog", SubtaskGiftsDialogView)
VORL_GALLERY_SAMPLE(SubtaskGiftsDialog, "two_rows", [] {
  Subtask subtask;
  subtask.description = "Send 3 gifts";
  subtask.total = 3;
  subtask.giftIds = {1, 2, 3, 4, 5};
  return std::any(subtask);
})
VORL_GALLERY_SAMPLE(SubtaskGiftsDialog, "long", [] {
  Subtask subtask;
  subtask.total = 5;
  // Fourteen ids make five rows, the last with two, which selects the long style.
  for (uint32_t id = 1; id <= 14; ++id) subtask.giftIds.push_back(id);
  return std::any(subtask);
})

}  // namespace Vorl::FeatureDialogs

namespace {
// Runs during static initialization; the registered name equals what GiftItemsRowData::type()
// returns, so the two must change together.
[[maybe_unused]] const bool kSubtaskGiftsRowRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::GiftItemsRow>("GiftItemsRow");
  return true;
}();
}  // namespace
