#pragma once
#include <vector>

namespace Vorl {
struct AchievementMedalShort;
}

namespace Vorl::Widgets {

// The row of a player's medals after the name (answered by progress/mentors'
// AchievementMedalsPanel, found among the name line's children).
class IMedalsRow {
 public:
  virtual ~IMedalsRow() = default;
  // Fills the row only while medals are switched on and configured and there are medals.
  virtual void Initialize(const std::vector<Vorl::AchievementMedalShort>& medalsData) = 0;
  virtual void Clear() = 0;
};

}  // namespace Vorl::Widgets
