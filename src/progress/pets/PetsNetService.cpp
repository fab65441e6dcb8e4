/*
 * Two template helpers carry the requests. SendMapped sends on a child progress and parks the
 * answer in a shared holder, while SendDirect lets the request fill the caller's own state. The
 * mapped routines read the holder after the wait, stop if the state has failed, and only then set
 * a result. The direct ones build the request and return the helper's routine. What they share is
 * the backend pointer, which both helpers check before use.
 */
#include "progress/pets/PetsNetService.h"

#include "net/backend/BackendConnection.h"

namespace Vorl {

using namespace Network;

namespace {

// Sends on a child worth the whole of `state` and hands back the answer, null after a failure
// (the child's error is already on `state`). An answer that says "success": false fails `state`.
template <class Request, class Response>
engine::Routine SendMapped(BackendConnection* backend, Merovint::Utils::ProgressStatePtr state, Request request,
                           std::shared_ptr<std::shared_ptr<Response>> answer) {
  // A null backend becomes a failed state, so callers have the same check for it as for a failed
  // request.
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  // The caller's state has a result type of its own, such as a bool or a list of pets, so the
  // server's record needs a child typed for it.
  auto child = state->SubProgressWithResult<std::shared_ptr<Response>>(1);
  co_await backend->SendServerRequestAsync<Request, Response>(child, std::move(request));
  // On failure the holder stays null and the child's result is not read.
  if (state->isFailed() || child->isFailed()) co_return;
  *answer = child->result();
}

// Works for any record with a `success` field. A null answer counts as a refusal, so callers may
// pass the holder's content unchecked.
template <class Response>
bool SaysSuccess(const std::shared_ptr<Response>& answer) {
  return answer && answer->success;
}

}  // namespace

// An empty list from the server is still set as a result; with a null answer the result stays
// unset.
engine::Routine PetsNetService::GetPetList(ResultPtr<std::vector<std::shared_ptr<Config::Pet>>> state) {
  // The outer pointer is shared with the helper's routine, so there is always a place to write to;
  // the inner one is the record, null until the answer arrives.
  auto answer = std::make_shared<std::shared_ptr<PetGetListResponse>>();
  co_await state->SafeContinue(SendMapped<PetGetListRequest, PetGetListResponse>(_backend, state, {}, answer));
  if (state->isFailed() || !*answer) co_return;
  std::vector<std::shared_ptr<Config::Pet>> pets;
  pets.reserve((*answer)->pets.size());
  // Each pet is moved out of the answer, so the answer's list must not be read after this loop.
  for (auto& pet : (*answer)->pets) pets.push_back(std::make_shared<Config::Pet>(std::move(pet)));
  state->SetResult(pets);
}

// `id` comes by value because the routine outlives the call that started it; a reference could
// dangle across the wait.
engine::Routine PetsNetService::SetPetToSlot(ResultPtr<bool> state, std::string id) {
  PetSetToSlotRequest request;
  request.petId = std::move(id);
  auto answer = std::make_shared<std::shared_ptr<PetSetToSlotResponse>>();
  co_await state->SafeContinue(SendMapped<PetSetToSlotRequest, PetSetToSlotResponse>(_backend, state, request, answer));
  // A failed state already carries its error. Leaving here keeps the check below from reporting
  // "success == false" over it.
  if (state->isFailed()) co_return;
  if (!SaysSuccess(*answer)) {
    state->OnFailed("success == false");
    co_return;
  }
  state->SetResult(true);
}

// Takes the same steps as SetPetToSlot: a failure of the request keeps its own error, and a
// refusal or a null answer fails the state here.
engine::Routine PetsNetService::RemovePetFromSlot(ResultPtr<bool> state, std::string id) {
  PetRemoveFromSlotRequest request;
  request.petId = std::move(id);
  auto answer = std::make_shared<std::shared_ptr<PetRemoveFromSlotResponse>>();
  co_await state->SafeContinue(
      SendMapped<PetRemoveFromSlotRequest, PetRemoveFromSlotResponse>(_backend, state, request, answer));
  if (state->isFailed()) co_return;
  if (!SaysSuccess(*answer)) {
    state->OnFailed("success == false");
    co_return;
  }
  state->SetResult(true);
}

// The result tells only that the feeding was accepted. It carries no amounts, so the caller must
// take those from its own pet record.
engine::Routine PetsNetService::FeedPet(ResultPtr<bool> state, std::string id) {
  PetFeedRequest request;
  request.petId = std::move(id);
  auto answer = std::make_shared<std::shared_ptr<PetFeedResponse>>();
  co_await state->SafeContinue(SendMapped<PetFeedRequest, PetFeedResponse>(_backend, state, request, answer));
  if (state->isFailed()) co_return;
  if (!SaysSuccess(*answer)) {
    state->OnFailed("success == false");
    co_return;
  }
  state->SetResult(true);
}

// An answer without `newPet` sets neither a result nor an error here, so the caller has to test
// the result for null as well as the state for failure.
engine::Routine PetsNetService::MergePet(ResultPtr<std::shared_ptr<Config::Pet>> state, PetMergeParameter petMergeParameter) {
  PetMergeRequest request;
  request.petId = petMergeParameter.petId;
  request.secondPetId = petMergeParameter.secondPetId;
  auto answer = std::make_shared<std::shared_ptr<PetMergeResponse>>();
  co_await state->SafeContinue(SendMapped<PetMergeRequest, PetMergeResponse>(_backend, state, request, answer));
  if (state->isFailed() || !*answer || !(*answer)->newPet) co_return;
  state->SetResult((*answer)->newPet);
}

// The request's record type serves as the answer's type too, and its content is not read: the
// result is true whenever the state has not failed.
engine::Routine PetsNetService::SendTutorialState(ResultPtr<bool> state, int32_t id) {
  PetSetTutorialStepRequest request;
  request.stepId = id;
  auto answer = std::make_shared<std::shared_ptr<PetSetTutorialStepRequest>>();
  co_await state->SafeContinue(
      SendMapped<PetSetTutorialStepRequest, PetSetTutorialStepRequest>(_backend, state, request, answer));
  if (state->isFailed()) co_return;
  state->SetResult(true);
}

// Picks the location whose id equals the answer's `currentLocationId`: with "home" and "garden"
// listed and "garden" current, the second one is the result. If none matches, the result stays
// unset without an error.
engine::Routine PetsNetService::GetUserLocation(ResultPtr<std::shared_ptr<Config::PetLocation>> state, uint64_t userId) {
  PetGetUserLocationRequest request;
  request.userId = userId;
  auto answer = std::make_shared<std::shared_ptr<PetGetUserLocationResponse>>();
  co_await state->SafeContinue(
      SendMapped<PetGetUserLocationRequest, PetGetUserLocationResponse>(_backend, state, request, answer));
  if (state->isFailed() || !*answer) co_return;
  for (auto& location : (*answer)->locations)
    if (location.id == (*answer)->currentLocationId) {
      // The location is moved out of the answer, and the routine ends at once so the loop does not
      // go on over it.
      state->SetResult(std::make_shared<Config::PetLocation>(std::move(location)));
      co_return;
    }
}

namespace {
// No child is made here: the state's result type must be the response itself. The request is taken
// by value, so it lives in this routine's frame for as long as the sending lasts.
template <class Request, class Response>
engine::Routine SendDirect(BackendConnection* backend, std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Response>>> state,
                           Request request) {
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  co_await state->SafeContinue(backend->SendServerRequestAsync<Request, Response>(state, std::move(request)));
}
}  // namespace

// This is a plain function, not a coroutine: its local request is gone when it returns, which is
// fine because the helper holds a copy.
engine::Routine PetsNetService::GetDialogCoinsReward(ResultPtr<std::shared_ptr<PetGetCoinsResponse>> state, Config::PetPopupTypes type) {
  PetGetCoinsRequest request;
  request.popupType = type;
  return SendDirect<PetGetCoinsRequest, PetGetCoinsResponse>(_backend, state, request);
}
engine::Routine PetsNetService::GetRewardedPets(ResultPtr<std::shared_ptr<PetRewardedResponse>> state) {
  return SendDirect<PetRewardedRequest, PetRewardedResponse>(_backend, state, {});
}
// The offer's id travels in the request field named `type`.
engine::Routine PetsNetService::BuyFood(ResultPtr<std::shared_ptr<PetBuyFeedResponse>> state, int32_t offerId) {
  PetBuyFeedRequest request;
  request.type = offerId;
  return SendDirect<PetBuyFeedRequest, PetBuyFeedResponse>(_backend, state, request);
}
engine::Routine PetsNetService::GetTop(ResultPtr<std::shared_ptr<PetGetTopResponse>> state) {
  return SendDirect<PetGetTopRequest, PetGetTopResponse>(_backend, state, {});
}
engine::Routine PetsNetService::OpenStorage(ResultPtr<std::shared_ptr<PetOpenStorageResponse>> state) {
  return SendDirect<PetOpenStorageRequest, PetOpenStorageResponse>(_backend, state, {});
}
engine::Routine PetsNetService::GetStorage(ResultPtr<std::shared_ptr<PetGetStorageResponse>> state) {
  return SendDirect<PetGetStorageRequest, PetGetStorageResponse>(_backend, state, {});
}

}  // namespace Vorl
