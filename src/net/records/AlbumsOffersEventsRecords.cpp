#include "net/records/AlbumsOffersEventsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(AlbumCollectionCompleted, AlbumStickerReceived, ChangeWithPhotoUpdate, ClanPointsUpdated,
                 MagicVorlSaleFinish, ContestPoints, ProductsUpdate, SpecialOfferShow, UpdateMedalData,
                 AdPointsChanged, AdPointsUpdate, RewardedVideoDisabled, RewardedVideoRewardReceived,
                 RewardedVideoSliderViewed)

}  // namespace Vorl::Network::Events
