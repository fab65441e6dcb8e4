#pragma once
#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"

namespace engine {
class Text;
}

namespace Vorl::Widgets {

// A countdown text: the time left until `endTime`, refreshed every second, on the Text of its
// object or of its first child that has one.
class TimerBase : public Vorl::Utils::ValidateComponent {
 public:
  // Shows the timer and restarts its refresh.
  void SetEndTime(Vorl::Utils::DateTime endTime);
  Vorl::Utils::DateTime endTime() const { return _endTime; }
  // What the text shows now ("01:59", "1:02:03").
  std::string FormattedTimeLeft() const;

 protected:
  void Update() override;

 private:
  void Refresh();
  Vorl::Utils::DateTime _endTime;
  engine::Text* _text = nullptr;
  double _nextRefresh = 0;
};

}  // namespace Vorl::Widgets
