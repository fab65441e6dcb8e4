/*
 * Pairs each server call's path and HTTP method with the fields it sends, and declares the answers
 * that are read back. A caller fills the members of a request, which sit on top of
 * ServerRequestBase, and the record line under the class ties them to their wire keys. Answers
 * come in two shapes: those with nothing of their own derive from ServerResponseBase, while those
 * that bring data are plain records without that base. The pet, location and rating types inside
 * them come from the Config records, so a change there also changes these messages.
 */
#pragma once
// Requests and answers of the collection pets and of the ratings tops.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/PetRecords.h"
#include "net/records/PetTopRecords.h"
#include "net/records/RatingRecords.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// ---- Pets

// Buys pet food.
class PetBuyFeedRequest : public ServerRequestBase {
 public:
  // Path, method, then a mode: the Get requests here use None and the Post ones use Both.
  VORL_REQUEST("api/collectionPets/buyFeed", Post, Both)
  // The food offer to buy.
  int type = 0;
};
// The value is a coin pack's PetOfferInfo::id; the sku of a store pack has no field here.
VORL_RECORD_DERIVED(PetBuyFeedRequest, ServerRequestBase, VORL_FIELD(type))

struct PetBuyFeedResponse : ServerResponseBase {};
// Adds no field, so the new amount of food cannot be read from a member of this type.
VORL_RECORD_DERIVED(PetBuyFeedResponse, ServerResponseBase)

// Developer commands; their answers are read into the request's own record and only logged.
class PetAddPetsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/addPets", Get, None)
};
VORL_RECORD_DERIVED(PetAddPetsRequest, ServerRequestBase)

class PetAddFoodRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/addFood", Get, None)
};
VORL_RECORD_DERIVED(PetAddFoodRequest, ServerRequestBase)

class PetActivateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/activate", Get, None)
};
VORL_RECORD_DERIVED(PetActivateRequest, ServerRequestBase)

class PetsCompleteTutorialRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/tutorial/petsCompleteTutorial", Post, Both)
};
// Carries no step number; PetSetTutorialStepRequest is the one that does.
VORL_RECORD_DERIVED(PetsCompleteTutorialRequest, ServerRequestBase)

class PetFeedRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/feed", Post, Both)
  std::string petId;
  std::string currentLocationId;
};
// The base is named first, then only the fields this class adds; a member left out of the list is
// not mapped.
VORL_RECORD_DERIVED(PetFeedRequest, ServerRequestBase, VORL_FIELD(petId), VORL_FIELD(currentLocationId))

struct PetFeedResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(PetFeedResponse, ServerResponseBase)

// Collects the coin reward of a pets popup.
class PetGetCoinsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/giveMoney", Post, Both)
  Config::PetPopupTypes popupType = Config::PetPopupTypes::none;
};
// Holds none until the caller sets the kind of popup whose reward is collected.
VORL_RECORD_DERIVED(PetGetCoinsRequest, ServerRequestBase, VORL_FIELD(popupType))

struct PetGetCoinsResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(PetGetCoinsResponse, ServerResponseBase)

class PetGetListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/list", Get, None)
};
VORL_RECORD_DERIVED(PetGetListRequest, ServerRequestBase)

struct PetGetListResponse {
  std::vector<Config::Pet> pets;
};
// The skip flag is set on the lists of pets and of top users, but not on locations or topsByType.
VORL_RECORD(PetGetListResponse, VORL_FIELD_FLAGS(pets, "pets", Records::kSkipsUnreadable))

class PetGetStorageRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/getStorage", Post, Both)
};
VORL_RECORD_DERIVED(PetGetStorageRequest, ServerRequestBase)

struct PetGetStorageResponse {
  // Null until an answer fills it. PetsConfig::UpdatePetStorage stores whatever pointer it is
  // given, null included, so test this one before handing it on.
  std::shared_ptr<Config::PetStorage> petStorage;
};
VORL_RECORD(PetGetStorageResponse, VORL_FIELD(petStorage))

// The pets rating.
class PetGetTopRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/top", Post, Both)
};
VORL_RECORD_DERIVED(PetGetTopRequest, ServerRequestBase)

struct PetGetTopResponse {
  std::vector<Config::PetTopUser> top;
};
VORL_RECORD(PetGetTopResponse, VORL_FIELD_FLAGS(top, "top", Records::kSkipsUnreadable))

// A player's pet location.
class PetGetUserLocationRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/getLocation", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(PetGetUserLocationRequest, ServerRequestBase, VORL_FIELD(userId))

struct PetGetUserLocationResponse {
  int type = 0;
  // A string like PetLocation::id, not an index into locations.
  std::string currentLocationId;
  std::vector<Config::PetLocation> locations;
};
// These three keys also appear in PetsConfig, so both describe a location set alike.
VORL_RECORD(PetGetUserLocationResponse, VORL_FIELD(type), VORL_FIELD(currentLocationId), VORL_FIELD(locations))

// Merges two pets into a new one.
class PetMergeRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/merge", Post, Both)
  std::string petId;
  std::string secondPetId;
};
// Nothing in this record checks that the two ids are filled or differ.
VORL_RECORD_DERIVED(PetMergeRequest, ServerRequestBase, VORL_FIELD(petId), VORL_FIELD(secondPetId))

struct PetMergeResponse {
  // The answer holds only the new pet, null until read; the ids of the merged pair have to be kept
  // from the request.
  std::shared_ptr<Config::Pet> newPet;
};
VORL_RECORD(PetMergeResponse, VORL_FIELD(newPet))

// The two pets the pets controller hands to its net service for a merge; not on the wire.
struct PetMergeParameter {
  // Same names and order as in PetMergeRequest; a field added to one is not carried over to the
  // other by itself.
  std::string petId;
  std::string secondPetId;
};

class PetOpenStorageRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/openStorage", Post, Both)
};
VORL_RECORD_DERIVED(PetOpenStorageRequest, ServerRequestBase)

struct PetOpenStorageResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(PetOpenStorageResponse, ServerResponseBase)

class PetRemoveFromSlotRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/removeFromSlot", Post, Both)
  std::string petId;
};
// The pet's id alone says which slot to clear; no slot id is sent.
VORL_RECORD_DERIVED(PetRemoveFromSlotRequest, ServerRequestBase, VORL_FIELD(petId))

struct PetRemoveFromSlotResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(PetRemoveFromSlotResponse, ServerResponseBase)

// Collects the pets the player was rewarded with.
class PetRewardedRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/rewarded", Post, Both)
};
VORL_RECORD_DERIVED(PetRewardedRequest, ServerRequestBase)

struct PetRewardedResponse {
  // The server sends the pets under "success".
  std::vector<Config::Pet> pets;
};
// The key differs from the member name: here "success" is a list of pets, not a flag. Renaming the
// member leaves the wire format alone, changing the string does not.
VORL_RECORD(PetRewardedResponse, VORL_FIELD_FLAGS(pets, "success", Records::kSkipsUnreadable))

class PetSetToSlotRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/collectionPets/setToSlot", Post, Both)
  std::string petId;
};
// Names the pet but no slot, and the answer adds no field that tells which slot it got.
VORL_RECORD_DERIVED(PetSetToSlotRequest, ServerRequestBase, VORL_FIELD(petId))

struct PetSetToSlotResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(PetSetToSlotResponse, ServerResponseBase)

// Its answer is read into the request's own record and ignored.
class PetSetTutorialStepRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/tutorial/petsTutorialStep", Post, Both)
  int stepId = 0;
};
// A plain int, so a TutorialState value needs an explicit cast: temporaryPetTutorial becomes 2.
VORL_RECORD_DERIVED(PetSetTutorialStepRequest, ServerRequestBase, VORL_FIELD(stepId))

// ---- Ratings

class RatingsGetTopRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/ratings/getTops", Post, Both)
};
// Sends no rating type of its own; the answer brings the tops grouped by type.
VORL_RECORD_DERIVED(RatingsGetTopRequest, ServerRequestBase)

struct RatingsGetTopResponse {
  std::vector<Config::RatingTopsByType> topsByType;
};
VORL_RECORD(RatingsGetTopResponse, VORL_FIELD(topsByType))

}  // namespace Vorl::Network
