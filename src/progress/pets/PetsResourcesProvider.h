#pragma once
// Where the pets' art comes from: the content server's picture addresses of the pets' items.

#include <cstdint>
#include <string>

namespace Vorl {

enum class PetBoxIconSize { small = 0, big = 1 };

class PetsResourcesProvider {
 public:
  // The picture of a pet box of that type in the configured pets' art; empty (and an error in the
  // log) without the pets record.
  static std::string GetPetBoxIconUrl(int32_t petBoxType, PetBoxIconSize size);
};

}  // namespace Vorl
