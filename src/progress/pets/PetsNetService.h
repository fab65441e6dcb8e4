#pragma once
// The pets requests, one routine each: it sends the request on the caller's state and turns the
// answer into what the pets controller needs. It changes nothing locally.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "net/records/PetRecords.h"
#include "engine/loop/Routine.h"
#include "net/records/PetRequestsRecords.h"

namespace Vorl {
namespace Network {
class BackendConnection;
}

class PetsNetService {
 public:
  explicit PetsNetService(Network::BackendConnection* backendConnection) : _backend(backendConnection) {}

  using StatePtr = Merovint::Utils::ProgressStatePtr;
  template <class T>
  using ResultPtr = std::shared_ptr<Merovint::Utils::ProgressWithResultState<T>>;

  // Mapped answers: the result is set only when the request succeeded and carried it.
  engine::Routine GetPetList(ResultPtr<std::vector<std::shared_ptr<Config::Pet>>> state);
  engine::Routine SetPetToSlot(ResultPtr<bool> state, std::string id);
  engine::Routine RemovePetFromSlot(ResultPtr<bool> state, std::string id);
  engine::Routine FeedPet(ResultPtr<bool> state, std::string id);
  engine::Routine MergePet(ResultPtr<std::shared_ptr<Config::Pet>> state, Network::PetMergeParameter petMergeParameter);
  engine::Routine SendTutorialState(ResultPtr<bool> state, int32_t id);
  engine::Routine GetUserLocation(ResultPtr<std::shared_ptr<Config::PetLocation>> state, uint64_t userId);
  // Direct answers: the answer record is the state's result.
  engine::Routine GetDialogCoinsReward(ResultPtr<std::shared_ptr<Network::PetGetCoinsResponse>> state, Config::PetPopupTypes type);
  engine::Routine GetRewardedPets(ResultPtr<std::shared_ptr<Network::PetRewardedResponse>> state);
  engine::Routine BuyFood(ResultPtr<std::shared_ptr<Network::PetBuyFeedResponse>> state, int32_t offerId);
  engine::Routine GetTop(ResultPtr<std::shared_ptr<Network::PetGetTopResponse>> state);
  engine::Routine OpenStorage(ResultPtr<std::shared_ptr<Network::PetOpenStorageResponse>> state);
  engine::Routine GetStorage(ResultPtr<std::shared_ptr<Network::PetGetStorageResponse>> state);

 private:
  Network::BackendConnection* _backend = nullptr;
};

}  // namespace Vorl
