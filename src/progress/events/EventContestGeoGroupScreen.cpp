#include "progress/events/EventContestGeoGroupScreen.h"

#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(EventContestGeoGroupScreen, "EventContestGeoGroupScreen", EventContestGeoGroupScreenView)
VORL_GALLERY_SAMPLE(EventContestGeoGroupScreen, "default", [] { return std::any(EventContestGeoGroupScreenParameter{7}); })

}  // namespace Vorl
