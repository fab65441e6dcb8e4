#include "progress/mentors/FreeMentorsScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(FreeMentorsScreen, "FreeMentorsScreen", FreeMentorsScreenView)
VORL_GALLERY_SAMPLE(FreeMentorsScreen, "default", [] { return std::any(); })

}  // namespace Vorl
