#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(SpeakersRoomSelectionScreen, "SpeakersRoomSelectionScreen", SpeakersRoomSelectionScreenView)
VORL_GALLERY_SAMPLE(SpeakersRoomSelectionScreen, "default", [] { return std::any(); })

}  // namespace Vorl
