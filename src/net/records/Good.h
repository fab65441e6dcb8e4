#pragma once
// A good among a sticker album's prizes: a frame, a hat, or (any other type) a name icon.
#include <cstdint>
#include <string>

#include "data/player/GoodsRecords.h"

namespace Vorl::Albums {

struct Good {
  std::string type;
  // The artifact's id.
  std::string itemId;
  int32_t level = 0;

  Artifact::Type artifactType() const {
    if (type == "frame") return Artifact::Type::Frames;
    if (type == "hat") return Artifact::Type::Hats;
    return Artifact::Type::Icons;
  }
};

}  // namespace Vorl::Albums
