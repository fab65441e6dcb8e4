#include "games/voice_rooms/SpeakersRoomScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(SpeakersRoomScreen, "SpeakersRoomScreen", SpeakersRoomScreenView)
VORL_GALLERY_SAMPLE(SpeakersRoomScreen, "default", [] { return std::any(SpeakersRoomIdData{12, "fromInviteNotification"}); })

}  // namespace Vorl
