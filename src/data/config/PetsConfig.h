#pragma once

namespace Vorl {

// The pets module's configuration record.
struct PetsConfig {
  // The pets collection's variant number; it picks the food picture.
  int type = 0;
};

}  // namespace Vorl
