/*
 * Sizes the progress summary to the groups it shows and keeps selection changes in the setting
 * list's data as well as on its visible rows. A summary goes through Initialize, which sets the
 * layout height, before its single item is handed over. The adapters are registered by name at the
 * end.
 */
#include "social/relations/RelationListAdapters.h"

#include <algorithm>

#include "dialogs/social/SettingsItemView.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiLayout.h"
#include "social/relations/RelationProgressScrollItemView.h"
#include "ui/widgets/lists/ContentHeight.h"

namespace Vorl::Widgets {

void RelationProgressListAdapter::OnCreated() {
  SimpleBaseOsaListAdapterWithFitter::OnCreated();
  if (!_layoutElement) _layoutElement = sceneObject()->FindComponent<engine::LayoutElement>();
}

// Adds the template's block heights for the non-empty groups to _minHeight and caps the sum at
// _maxHeight. With the default limits, blocks of 200 and 150 give 294 + 200 + 150 = 644; a third
// of 200 would make 844 and is cut to 768. Without a template the result is _minHeight.
float RelationProgressListAdapter::ContentHeight(const Relations::RelationsProgressListItemModel& progressData) {
  // Looked up on first need and kept; a failed lookup is tried again at the next call.
  if (!_itemTemplate)
    if (engine::SceneObject* t = ListItemTemplate(sceneObject(), "_itemTemplate"))
      _itemTemplate = t->FindComponent<Relations::RelationProgressScrollItemView>();
  float h = _minHeight;
  if (_itemTemplate) {
    if (!progressData.newRelations.empty()) h += _itemTemplate->newRtSize().y;
    if (!progressData.increasedRelations.empty()) h += _itemTemplate->incRtSize().y;
    if (!progressData.decreasedRelations.empty()) h += _itemTemplate->decRtSize().y;
  }
  return std::max(_minHeight, std::min(h, _maxHeight));
}

void RelationProgressListAdapter::Initialize(
    const Relations::RelationsProgressListItemModel& progressData,
    std::function<void(const Relations::RelationsProgressListItemModel&)> onElementPressed) {
  const float h = ContentHeight(progressData);
  if (_layoutElement) _layoutElement->SetMinHeight(h);
  Initialization(std::move(onElementPressed));
}

void RelationProgressListAdapter::ShowSummary(const Relations::RelationsProgressListItemModel& progressData) {
  Initialize(progressData, nullptr);
  SetData({progressData});
}

// Matches on the setting value's id alone and changes the first match; an unknown id changes
// nothing.
void RelationSettingsItemsAdapter::UpdateItemView(const SettingItemViewModel& newData) {
  auto it = std::find_if(_data.begin(), _data.end(), [&](const SettingItemViewModel& item) {
    return item.settingValue.id == newData.settingValue.id;
  });
  if (it == _data.end()) return;
  // The row keeps the new state when it is bound again after scrolling away.
  it->isSelected = newData.isSelected;
  // The data above is already updated, so a list that is not ready loses nothing by leaving here.
  if (!Ready()) return;
  const int index = static_cast<int>(it - _data.begin());
  if (auto* view = FindOnRoot<SettingsItemView>(_list->ViewForIndex(index))) view->SetSelectedState(newData.isSelected);
}

}  // namespace Vorl::Widgets

namespace {
// The initializer runs for its side effect, the registration; nothing reads the constant itself.
[[maybe_unused]] const bool kRelationListAdaptersRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::RelationProgressListAdapter>("RelationProgressListAdapter");
  engine::ComponentRegistry::Register<Vorl::Widgets::RelationsListAdapter>("RelationsListAdapter");
  engine::ComponentRegistry::Register<Vorl::Widgets::RelationSettingsItemsAdapter>("RelationSettingsItemsAdapter");
  return true;
}();
}  // namespace
