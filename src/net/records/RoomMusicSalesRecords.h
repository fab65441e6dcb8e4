#pragma once
// Requests and answers of the shared room music, of sales and sale slides, and of the
// save-the-girl photos.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/CompetitionRecords.h"
#include "net/records/RoomMusicRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// ---- Room music

// Queues a video in the room music.
class RoomMusicAddInQueueRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/roomMusic/addInQueue", Post, Both)
  int roomId = 0;
  std::string videoId;
  std::string place;
};
VORL_RECORD_DERIVED(RoomMusicAddInQueueRequest, ServerRequestBase, VORL_FIELD(roomId), VORL_FIELD(videoId),
                    VORL_FIELD(place))

struct RoomMusicAddInQueueResponse : ServerResponseBase {
  std::shared_ptr<Config::RoomMusicVideoQueueInfo> queuedVideo;
  int remainingVideosTodayCount = 0;
};
VORL_RECORD_DERIVED(RoomMusicAddInQueueResponse, ServerResponseBase, VORL_FIELD(queuedVideo),
                    VORL_FIELD(remainingVideosTodayCount))

class RoomMusicGetCollectionRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/roomMusic/getCollection", Get, None)
  // Paging offset.
  int offset = 0;
  int categoryId = 0;
};
VORL_RECORD_DERIVED(RoomMusicGetCollectionRequest, ServerRequestBase, VORL_FIELD(offset), VORL_FIELD(categoryId))

struct RoomMusicGetCollectionResponse : ServerResponseBase {
  std::vector<Config::RoomMusicVideoInfoShort> collection;
};
VORL_RECORD_DERIVED(RoomMusicGetCollectionResponse, ServerResponseBase, VORL_FIELD(collection))

class RoomMusicGetQueueRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/roomMusic/getQueue", Get, None)
  int roomId = 0;
};
VORL_RECORD_DERIVED(RoomMusicGetQueueRequest, ServerRequestBase, VORL_FIELD(roomId))

struct RoomMusicGetQueueResponse : ServerResponseBase {
  std::vector<Config::RoomMusicVideoQueueInfo> queue;
  bool isPlaying = false;
};
VORL_RECORD_DERIVED(RoomMusicGetQueueResponse, ServerResponseBase, VORL_FIELD(queue), VORL_FIELD(isPlaying))

class RoomMusicSearchVideosRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/roomMusic/search", Post, Both)
  std::string queryText;
};
VORL_RECORD_DERIVED(RoomMusicSearchVideosRequest, ServerRequestBase, VORL_FIELD(queryText))

struct RoomMusicSearchVideosResponse : ServerResponseBase {
  std::vector<Config::RoomMusicVideoInfoShort> list;
};
VORL_RECORD_DERIVED(RoomMusicSearchVideosResponse, ServerResponseBase, VORL_FIELD(list))

// ---- Sales

// Nothing sends it at present.
class CheckSalesRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/sale/check_sales", Post, Both)
  bool magicbox = false;
};
VORL_RECORD_DERIVED(CheckSalesRequest, ServerRequestBase, VORL_FIELD(magicbox))

struct CheckSalesResponse {
  std::vector<Config::MagicBox> magicBoxPacks;
};
VORL_RECORD(CheckSalesResponse, VORL_FIELD(magicBoxPacks))

// The lobby sale slides.
class SaleSlidesGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/sale/get_sale_slides", Get, None)
};
VORL_RECORD_DERIVED(SaleSlidesGetRequest, ServerRequestBase)

struct SaleSlidesGetResponse {
  // Image-address template of the slides.
  std::string template_;
  std::vector<Config::SaleSlide> sales;
};
VORL_RECORD(SaleSlidesGetResponse, VORL_FIELD_AS(template_, "template"), VORL_FIELD(sales))

// ---- Save-the-girl photos

class SaveTheGirlBuyPhotoRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/saveTheGirl/buyPhoto", Post, HttpMethod)
  std::string photoId;
  int place = 0;
};
VORL_RECORD_DERIVED(SaveTheGirlBuyPhotoRequest, ServerRequestBase, VORL_FIELD(photoId), VORL_FIELD(place))

struct SaveTheGirlBuyPhotoResponse : ServerResponseBase {
  std::shared_ptr<Config::StgPhotoData> photo;
};
VORL_RECORD_DERIVED(SaveTheGirlBuyPhotoResponse, ServerResponseBase, VORL_FIELD(photo))

class SaveTheGirlSetPhotosAsViewedRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/saveTheGirl/photosViewed", Post, HttpMethod)
  std::vector<std::string> photoIds;
};
VORL_RECORD_DERIVED(SaveTheGirlSetPhotosAsViewedRequest, ServerRequestBase, VORL_FIELD(photoIds))

struct SaveTheGirlSetPhotosAsViewedResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SaveTheGirlSetPhotosAsViewedResponse, ServerResponseBase)

}  // namespace Vorl::Network
