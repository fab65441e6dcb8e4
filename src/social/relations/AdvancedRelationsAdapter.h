#pragma once
// The relations list of the relations screen: reports new relations once the player has seen
// them, and the bottom of the list when it comes near.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "social/relations/ButtonType.h"
#include "social/relations/IRelationViewModel.h"
#include "ui/widgets/lists/NewEntriesSeen.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl::Widgets {

using RelationItem = std::shared_ptr<Relations::IRelationViewModel>;

class AdvancedRelationsAdapter : public ListAdapterWithFitterAndEnum<RelationItem, Relations::ButtonType> {
 public:
  using Pressed = std::function<void(const RelationItem&, Relations::ButtonType)>;
  using Shown = std::function<void(const std::vector<RelationItem>&)>;

  float _bottomThreshold = 0.2f;

  void Initialization(Pressed onElementPressed, std::function<void()> onBottomReached, Shown onNewRelationsShown);
  // Caches the new ones, then appends the items.
  void SetItems(const std::vector<RelationItem>& items);
  // Forgets the new entries; the rows, the checked index and the bottom mark stay.
  void Clear();
  void UpdateItemView(int index, const RelationItem& newData);

  const std::map<uint64_t, RelationItem>& newRelationsCache() const { return _newRelationsCache; }
  // The rules of a change of the list's position (1 at its start, 0 at its end).
  void OnScrollPositionChanged(float normalizedPosition);

 protected:
  void Update() override;

 private:
  NewEntriesSeen<RelationItem> Seen();
  std::function<void()> _onBottomReached;
  Shown _onNewRelationsShown;
  std::vector<RelationItem> _newRelationsShown;
  std::map<uint64_t, RelationItem> _newRelationsCache;
  bool _bottomReachedFired = false;
  int _lastIndexChecked = -1;
  ScrollPositionWatch _watch;
};

}  // namespace Vorl::Widgets
