#include "social/relations/RelationshipTopScreen.h"

#include <cstdint>

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(RelationshipTopScreen, "RelationshipTopScreen", RelationshipTopScreenView)
VORL_GALLERY_SAMPLE(RelationshipTopScreen, "default", [] { return std::any(uint64_t{4343}); })

}  // namespace Vorl
