#pragma once
// The gifts that count for one subtask of a task, three to a row: opened from a task's help or
// info button with the `Subtask`. More than three rows scroll, with half a row peeking out over a
// fade at the bottom.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/records/ProfileSubRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/paging/ScrollUtilities.h"

class RemoteRawImage;

namespace engine {
class LayoutElement;
class SceneObject;
}  // namespace engine

namespace Vorl::Widgets {
class VerticalScrollerOsaAdapter;
}

namespace Vorl::FeatureDialogs {

// One row of the list: up to three gift ids, in order.
class GiftItemsRowData : public Widgets::AScrollElementData {
 public:
  static constexpr size_t maxItemsCount = 3;
  explicit GiftItemsRowData(std::vector<uint32_t> ids) : giftIds(std::move(ids)) {}
  std::string type() const override { return "GiftItemsRow"; }
  std::vector<uint32_t> giftIds;
};

// A row's picture slots ("_slot0" to "_slot2", each with a remote picture "_image"): the catalogue
// picture of each id, the slots past the last id hidden. The list reuses rows as it scrolls, so a
// row forgets its pictures before it takes new ids: none shows a gift of the row it was before.
class GiftItemsRow : public Widgets::AScrollElementWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  void Setup();
  void ClearCurrentImages();
  const std::vector<uint32_t>& shownIds() const { return _shownIds; }
  RemoteRawImage* slotImage(size_t slot) const { return slot < _giftImages.size() ? _giftImages[slot] : nullptr; }

 private:
  void FindSlots();
  std::shared_ptr<GiftItemsRowData> _data;
  std::vector<uint32_t> _shownIds;
  bool _slotsFound = false;
  std::array<engine::SceneObject*, GiftItemsRowData::maxItemsCount> _slots{};
  std::array<RemoteRawImage*, GiftItemsRowData::maxItemsCount> _giftImages{};
};

class SubtaskGiftsDialogView;
class SubtaskGiftsDialog : public UI::ADialogWith<Subtask, SubtaskGiftsDialogView> {
 public:
  VORL_UI_MODEL(SubtaskGiftsDialog)
  bool queued() const override { return false; }
  // The ids in order, three to a row; the last row holds what is left; no ids, no rows.
  static std::vector<std::shared_ptr<GiftItemsRowData>> GenerateRowsData(const std::vector<uint32_t>& giftIds);
};

class SubtaskGiftsDialogView : public UI::AnimatedAppearDialogView<SubtaskGiftsDialog> {
 public:
  static constexpr float _oneRowHeight = 125.0f;
  void Fill(const Subtask& subtask);
  void SetRowsData(std::vector<std::shared_ptr<GiftItemsRowData>> rows);
  void Setup();
  // As many rows high as there are, the fade hidden.
  void SetupShortStyle();
  // Three and a half rows high, the fade shown: the list scrolls.
  void SetupLongStyle();

  const std::vector<std::shared_ptr<GiftItemsRowData>>& rowsData() const { return _rowsData; }
  float listHeight() const { return _listHeight; }
  bool isGradientShown() const;

 private:
  void SetListHeight(float height);
  VORL_PART(engine::SceneObject, _scrollRect);
  VORL_OPTIONAL_PART(engine::SceneObject, _gradientImage);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  Widgets::VerticalScrollerOsaAdapter* _verticalScroller = nullptr;
  engine::LayoutElement* _scrollRectLayoutElement = nullptr;
  std::vector<std::shared_ptr<GiftItemsRowData>> _rowsData;
  float _listHeight = 0.0f;
};

}  // namespace Vorl::FeatureDialogs
