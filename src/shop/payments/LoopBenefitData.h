#pragma once
// One VIP benefit line of the endless benefits list.
#include <cstdint>
#include <string>

namespace Vorl {

struct LoopBenefitData {
  // The benefit's type number.
  int32_t id = 0;
  std::string text;
};

}  // namespace Vorl
