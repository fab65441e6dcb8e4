#include "net/records/RoomMusicSalesRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(RoomMusicAddInQueueRequest, RoomMusicAddInQueueResponse, RoomMusicGetCollectionRequest,
                 RoomMusicGetCollectionResponse, RoomMusicGetQueueRequest, RoomMusicGetQueueResponse,
                 RoomMusicSearchVideosRequest, RoomMusicSearchVideosResponse, CheckSalesRequest, CheckSalesResponse,
                 SaleSlidesGetRequest, SaleSlidesGetResponse, SaveTheGirlBuyPhotoRequest,
                 SaveTheGirlBuyPhotoResponse, SaveTheGirlSetPhotosAsViewedRequest,
                 SaveTheGirlSetPhotosAsViewedResponse)

}  // namespace Vorl::Network
