#include "progress/mentors/MentorsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(MentorsScreen, "MentorsScreen", MentorsScreenView)
VORL_GALLERY_SAMPLE(MentorsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
