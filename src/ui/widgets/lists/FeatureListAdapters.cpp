/*
 * Connects list data to the views that show it and picks the row to scroll to in a looping list.
 * Rows can be filled before their inner parts were found, so the Initialize methods retry the
 * lookup of missing parts before using them. They can also be filled again with other data, which
 * replaces the earlier picture or press handler.
 */
#include "ui/widgets/lists/FeatureListAdapters.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "net/records/ClansContactsRecords.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/GoodViews.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Widgets {

int GeneratedAvatarsAdapter::selectedViewHolderIndex() const {
  // This is a position among the visible rows, not an index into the data: with five rows in sight
  // it is 2. A list that is not ready gives 0.
  return Ready() ? static_cast<int>(_list->VisibleIndices().size()) / 2 : 0;
}

void GeneratedAvatarsAdapter::SelectElement(const std::string& elem) {
  auto it = std::find(_data.begin(), _data.end(), elem);
  if (it == _data.end()) {
    Vorl::Logg::LogError("[GeneratedAvatarsAdapter] Requested select of non-present item '" + elem + "'");
    return;
  }
  if (!Ready() || _data.empty()) return;
  // The nearest repeat of the item to the rows in sight.
  const int n = count();
  const int item = static_cast<int>(it - _data.begin());
  const std::vector<int> visible = _list->VisibleIndices();
  const int around = visible.empty() ? (kLoopRepeats / 2) * n : visible[visible.size() / 2];
  // Start with the item's row in the repeat that holds the middle row, then shift by one repeat if
  // that is more than half a round away. With n = 10, item 1 and middle row 58, row 51 is 7 away,
  // so row 61 is taken, 3 away.
  int row = (around / n) * n + item;
  if (row - around > n / 2) row -= n;
  else if (around - row > n / 2) row += n;
  _list->SmoothScrollTo(std::clamp(row, 0, ListCount() - 1), 0.1f, 0.5f, 0.5f);
}

void RemoteImageListItem::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void RemoteImageListItem::Initialize(const std::string& url, std::function<void(const std::string&)> onImagePressed) {
  if (!_image) OnCreated();
  _url = url;
  if (_image) {
    // Avatar pictures are the content server's, of any size: the photo limits hold.
    _image->decodeAsPhoto = true;
    // An empty address clears the picture, so a refilled row does not keep its previous one.
    if (url.empty()) _image->Reset();
    else _image->Load(url, 0.3f, nullptr, nullptr, 1.0f);
  }
  _onImagePressed = std::move(onImagePressed);
}

void RemoteImageListItem::OnImagePressed() {
  if (_onImagePressed) _onImagePressed(_url);
}

void MatchedProfileView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_avatar) _avatar = sceneObject()->FindComponentInChildren<PlayerAvatar>(true);
}

void MatchedProfileView::Initialize(const MatchedProfile& data, std::function<void(const MatchedProfile&)> itemPressed) {
  if (!_button || !_avatar) OnCreated();
  if (_button) {
    // Refilling the view would otherwise stack listeners, and one press would report earlier
    // profiles too.
    _button->onClick.RemoveAllListeners();
    // The listener keeps its own shared pointer, so the profile stays alive as long as the
    // listener does.
    if (itemPressed) _button->onClick.AddListener([itemPressed, data] { itemPressed(data); });
  }
  if (_avatar && data && data->profile) _avatar->LoadAvatar(data->profile->photo, false);
}

void LootBoxPreviewGridElement::OnCreated() {
  if (!_goodView) _goodView = sceneObject()->FindComponentInChildren<GoodView>(true);
}

void LootBoxPreviewGridElement::Initialize(const LootBoxPreview& data, std::function<void(const LootBoxPreview&)>) {
  // A list row's inner parts may arrive after the row woke.
  if (!_goodView) OnCreated();
  if (_goodView && data) _goodView->Initialize(data->good, data->isSelectable);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kFeatureListAdaptersRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::GeneratedAvatarsAdapter>("GeneratedAvatarsAdapter");
  engine::ComponentRegistry::Register<Vorl::Widgets::RemoteImageListItem>("RemoteImageListItem");
  engine::ComponentRegistry::Register<Vorl::Widgets::MatchedProfileView>("MatchedProfileView");
  engine::ComponentRegistry::Register<Vorl::Widgets::LootBoxPreviewGridElement>("LootBoxPreviewGridElement");
  engine::ComponentRegistry::Register<Vorl::Widgets::LootBoxPreviewOsaGridAdapter>("LootBoxPreviewOsaGridAdapter");
  return true;
}();
}  // namespace
