#pragma once
// The ward list of the mentor statistics.
#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "progress/mentors/WardsOsaListAdapter.h"

namespace Vorl {

class WardsStatScrollPanel : public engine::Component {
 public:
  Widgets::WardsOsaListAdapter* _osaList = nullptr;

  void Initialization(Widgets::WardsOsaListAdapter::Pressed onElementPressed, std::function<void()> onBottomReached,
                      Widgets::WardsOsaListAdapter::Shown onNewWardShown);
  void InsertAtEnd(const std::vector<Widgets::WardItem>& items);
  // Replaces the rows with `items` (an empty list clears them); with `scroll`, glides to the row
  // that was last before, where the new page begins.
  void ShowWards(const std::vector<Widgets::WardItem>& items, bool scroll);
  int count() const;
  void ScrollTo(int index);

 protected:
  void OnCreated() override;
  // A hidden list forgets the new wards it still meant to report.
  void OnHidden() override;
};

}  // namespace Vorl
