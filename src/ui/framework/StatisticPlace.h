#pragma once
// A part whose presses send their statistics with the place of the screen it stands on (a
// header shared by several screens): the screen tells it the place once it shows.
#include <string>

namespace Vorl::UI {

class IStatisticPlaceTaker {
 public:
  virtual ~IStatisticPlaceTaker() = default;
  virtual void SetupStatisticPlace(const std::string& place) = 0;
};

}  // namespace Vorl::UI
