#pragma once
// The wards list of the mentor screen: reports new wards once the player has seen them, and the
// bottom of the list when it comes near.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "progress/mentors/WardModel.h"
#include "ui/widgets/lists/NewEntriesSeen.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl::Widgets {

using WardItem = std::shared_ptr<WardModel>;

class WardsOsaListAdapter : public SimpleBaseOsaWithActionAdapter<WardItem, WardItemButtonType> {
 public:
  using Pressed = std::function<void(const WardItem&, WardItemButtonType)>;
  using Shown = std::function<void(const std::vector<WardItem>&)>;

  float _bottomThreshold = 0.2f;

  void Initialization(Pressed onElementPressed, std::function<void()> onBottomReached, Shown onNewWardShown);
  // Caches the new ones, then appends the items.
  void InsertAtEnd(const std::vector<WardItem>& items);
  void Clear();
  void UpdateItemView(int index, const WardItem& newData);
  // Brings a row to the top over 0.1 s.
  void ScrollTo(int index);
  const std::vector<WardItem>& Data() const { return _data; }

  const std::map<uint64_t, WardItem>& newWardsCache() const { return _newWardsCache; }
  void OnScrollPositionChanged(float normalizedPosition);

 protected:
  void Update() override;

 private:
  NewEntriesSeen<WardItem> Seen();
  std::function<void()> _onBottomReached;
  Shown _onNewWardShown;
  std::vector<WardItem> _newWardsShown;
  std::map<uint64_t, WardItem> _newWardsCache;
  bool _bottomReachedFired = false;
  int _lastIndexChecked = -1;
  ScrollPositionWatch _watch;
};

}  // namespace Vorl::Widgets
