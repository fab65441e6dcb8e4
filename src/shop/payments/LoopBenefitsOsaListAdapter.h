#pragma once
// An endless list of VIP benefits that scrolls by itself: its items repeat without end, and a
// set velocity moves it each frame.
#include <functional>
#include <vector>

#include "engine/ui/Geometry.h"
#include "shop/payments/LoopBenefitData.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl::Widgets {

class LoopBenefitsOsaListAdapter : public SimpleBaseOsaListAdapterWithFitter<LoopBenefitData> {
 public:
  // How many times the items repeat: enough that no scroll reaches either end for long.
  static constexpr int kLoopRepeats = 1000;

  // Scrolls at `speed` layout units a second, towards the end when `direction` is true.
  void LoopStart(float speed, bool direction);
  void LoopStop();
  engine::Vector2 velocity() const { return _velocity; }
  // A row cannot go in between repeating items; refused with a log line.
  bool InsertItem(int index, const LoopBenefitData& item);
  // The item a row of the list shows.
  const LoopBenefitData* ItemAt(int row) const;

 protected:
  int ListCount() const override { return _data.empty() ? 0 : count() * kLoopRepeats; }
  void BindRow(engine::SceneObject* row, int index) override;
  void Update() override;

 private:
  engine::Vector2 _velocity;
  int _shownCount = 0;
};

}  // namespace Vorl::Widgets
