/*
 * Fills the relations list and turns its scroll movement into two reports: new relations the
 * player has seen, and the bottom coming near. SetItems first lets the seen-entries helper cache
 * the new items, then hands them to the base adapter. Update asks the position watch for movement
 * and passes it to OnScrollPositionChanged, which leaves the decisions to the same helper.
 */
#include "social/relations/AdvancedRelationsAdapter.h"

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"

namespace Vorl::Widgets {

namespace {
// Returns false and leaves the key untouched for a null item or one without a profile.
bool KeyOf(const RelationItem& item, uint64_t& key) {
  if (!item) return false;
  const std::shared_ptr<ShortProfile> profile = item->GetProfile();
  if (!profile) return false;
  key = profile->userId;
  return true;
}
bool IsNew(const RelationItem& item) { return item && item->IsNew(); }
}  // namespace

NewEntriesSeen<RelationItem> AdvancedRelationsAdapter::Seen() {
  // The helper is built anew for each call; the caches and marks it is given belong to the
  // adapter.
  return {_bottomThreshold,  _onBottomReached,      _onNewRelationsShown, _newRelationsShown, _newRelationsCache,
          _bottomReachedFired, _lastIndexChecked, &KeyOf};
}

void AdvancedRelationsAdapter::Initialization(Pressed onElementPressed, std::function<void()> onBottomReached,
                                              Shown onNewRelationsShown) {
  _onBottomReached = std::move(onBottomReached);
  _onNewRelationsShown = std::move(onNewRelationsShown);
  ListAdapterWithFitterAndEnum::Initialization(std::move(onElementPressed));
}

void AdvancedRelationsAdapter::SetItems(const std::vector<RelationItem>& items) {
  Seen().Cache(items, &IsNew);
  SetData(items);
}

void AdvancedRelationsAdapter::Clear() {
  _newRelationsShown.clear();
  _newRelationsCache.clear();
}

void AdvancedRelationsAdapter::UpdateItemView(int index, const RelationItem& newData) {
  // With three rows only indexes 0 to 2 pass; a null item never replaces a row.
  if (index < 0 || index >= count() || !newData) return;
  _data[static_cast<size_t>(index)] = newData;
  // The row on display, if any, shows the item again; the others bind it when they come.
  if (_list) _list->RefreshItem(index);
}

void AdvancedRelationsAdapter::OnScrollPositionChanged(float normalizedPosition) {
  Seen().OnPositionChanged(normalizedPosition, _list, _data);
}

// An empty list has no scroll position to speak of: it reports neither rows nor its bottom.
void AdvancedRelationsAdapter::Update() {
  // The count is tested first, so the watch is not asked while the list is empty.
  if (count() > 0 && _watch.Changed(_list)) OnScrollPositionChanged(_watch.position());
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kAdvancedRelationsAdapterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::AdvancedRelationsAdapter>("AdvancedRelationsAdapter");
  return true;
}();
}  // namespace
