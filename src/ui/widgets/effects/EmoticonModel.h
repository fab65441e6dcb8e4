#pragma once
// One emoticon of the player's catalogue as the emoticon views show it.

#include <string>

namespace Vorl {

struct EmoticonModel {
  int id = 0;
  // The picture's address.
  std::string url;
  // The quick-pick slot it is equipped in; 0 when not equipped.
  int slotId = 0;
  // False for a locked emoticon.
  bool isAvailable = false;
};

}  // namespace Vorl
