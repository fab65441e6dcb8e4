/*
 * Adds tracking of new wards and of the list's bottom to the base list adapter. Inserted items are
 * offered to the tracker before they become rows, and each change of scroll position seen in
 * Update is passed to it. The tracker is made anew for each call over this adapter's fields, so
 * what must last between calls lives in the adapter.
 */
#include "progress/mentors/WardsOsaListAdapter.h"

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"

namespace Vorl::Widgets {

namespace {
// A ward without a profile has no key: the result is false and `key` is left untouched.
bool WardsOsaListAdapterKeyOf(const WardItem& item, uint64_t& key) {
  if (!item || !item->profile) return false;
  key = item->profile->userId;
  return true;
}
bool WardsOsaListAdapterIsNew(const WardItem& item) { return item && item->isNew; }
}  // namespace

NewEntriesSeen<WardItem> WardsOsaListAdapter::Seen() {
  return {_bottomThreshold,    _onBottomReached,  _onNewWardShown, _newWardsShown, _newWardsCache,
          _bottomReachedFired, _lastIndexChecked, &WardsOsaListAdapterKeyOf};
}

void WardsOsaListAdapter::Initialization(Pressed onElementPressed, std::function<void()> onBottomReached,
                                         Shown onNewWardShown) {
  _onBottomReached = std::move(onBottomReached);
  _onNewWardShown = std::move(onNewWardShown);
  SimpleBaseOsaWithActionAdapter::Initialization(std::move(onElementPressed));
}

void WardsOsaListAdapter::InsertAtEnd(const std::vector<WardItem>& items) {
  Seen().Cache(items, &WardsOsaListAdapterIsNew);
  SimpleBaseOsaWithActionAdapter::InsertAtEnd(items);
}

// Forgets only the tracked new wards; the rows stay.
void WardsOsaListAdapter::Clear() {
  _newWardsShown.clear();
  _newWardsCache.clear();
}

void WardsOsaListAdapter::UpdateItemView(int, const WardItem&) {}

void WardsOsaListAdapter::ScrollTo(int index) {
  // With 5 rows the valid indexes are 0 to 4; others are ignored, as is a call before the list is
  // ready.
  if (Ready() && index >= 0 && index < count()) _list->SmoothScrollTo(index, 0.1f, 0, 0);
}

void WardsOsaListAdapter::OnScrollPositionChanged(float normalizedPosition) {
  Seen().OnPositionChanged(normalizedPosition, _list, _data);
}

// An empty list has no scroll position to speak of: it reports neither rows nor its bottom.
void WardsOsaListAdapter::Update() {
  if (count() > 0 && _watch.Changed(_list)) OnScrollPositionChanged(_watch.position());
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kWardsOsaListAdapterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::WardsOsaListAdapter>("WardsOsaListAdapter");
  return true;
}();
}  // namespace
