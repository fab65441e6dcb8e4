// The debug tools' operations: each sends one developer request and logs its success. Release
// builds have none of them, so no shipped client can grant itself resources.
#ifndef NDEBUG

#include "core/utils/log/Logg.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/FollowersOffersRecords.h"
#include "net/records/PetRequestsRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::UI {

namespace {
// Carries every operation below: finds the backend, sends the request, waits for the status and
// logs. Both parameters are taken by value on purpose. A coroutine keeps its by-value parameters
// in its own frame, whereas references would dangle, since the callers pass temporaries and locals
// that are gone once they return the routine.
template <class TRequest>
engine::Routine VorlUIDebugSendDebug(std::string name, TRequest request) {
  auto* backend = Dialogs::Backend();
  // Without a backend the routine ends with a warning and the request is dropped, not queued.
  if (!backend) {
    Logg::LogWarning("[" + name + "] no backend connection");
    co_return;
  }
  // The state is created before the wait and shared with the send, which leaves the outcome in it
  // for the check after the wait.
  auto state = std::make_shared<Network::ResponseState<Network::AStatusResponse>>();
  co_await backend->SendServerRequestAsync<TRequest, Network::AStatusResponse>(state, std::move(request));
  // An unsuccessful status logs nothing here, so a missing success line is the only sign from this
  // helper.
  if (state->isSuccess()) Logg::Log("[" + name + "] success");
}
// Sets only the type and the count; any other field of the request keeps its default. For spins
// that is SlotSpins with 10.
Network::AddResourcesRequest VorlUIDebugResources(ProductType type, int32_t count) {
  Network::AddResourcesRequest r;
  r.type = type;
  r.count = count;
  return r;
}
}  // namespace

// This and the operations below are plain functions, not coroutines: they build a request and pass
// on the helper's routine. They are compiled only without NDEBUG, so code that calls them needs
// the same guard.
engine::Routine VorlUI::TestAddEnergy() { return VorlUIDebugSendDebug("TestAddEnergy", VorlUIDebugResources(ProductType::EnergyDiamonds, 30)); }
engine::Routine VorlUI::TestAddSpins() { return VorlUIDebugSendDebug("TestAddSpins", VorlUIDebugResources(ProductType::SlotSpins, 10)); }
engine::Routine VorlUI::TestAddPointsVorlPass() {
  Network::VorlPassAddPoints r;
  r.points = 5555;
  // The request type is deduced from r, which is copied into the helper, so the local may go out
  // of scope.
  return VorlUIDebugSendDebug("TestAddPointsVorlPass", r);
}
engine::Routine VorlUI::TestAddPremiumVorlPass() { return VorlUIDebugSendDebug("TestAddPremiumVorlPass", Network::VorlPassSetPremium()); }
engine::Routine VorlUI::TestResetProgressVorlPass() { return VorlUIDebugSendDebug("TestResetProgressVorlPass", Network::VorlPassResetProgress()); }
engine::Routine VorlUI::TestDatingRoutesCompleteCurrentQuest() {
  return VorlUIDebugSendDebug("TestDatingRoutesCompleteCurrentQuest", Network::DatingRoutesCompleteCurrentQuestRequest());
}
engine::Routine VorlUI::TestDatingRoutesResetProgress() {
  return VorlUIDebugSendDebug("TestDatingRoutesResetProgress", Network::DatingRoutesResetProgressRequest());
}
engine::Routine VorlUI::TestDeleteValueOffers() { return VorlUIDebugSendDebug("TestDeleteValueOffers", Network::DeleteValueOffersRequest()); }
engine::Routine VorlUI::TestDeletePlayerOffers() { return VorlUIDebugSendDebug("TestDeletePlayerOffers", Network::DeletePlayerOffersRequest()); }
engine::Routine VorlUI::TestActivateValueOffers() { return VorlUIDebugSendDebug("TestActivateValueOffers", Network::ActivateValueOffersRequest()); }
engine::Routine VorlUI::TestValueOffersPurchased() { return VorlUIDebugSendDebug("TestValueOffersPurchased", Network::ValueOffersPurchased()); }
engine::Routine VorlUI::PetAddPetsRequest() { return VorlUIDebugSendDebug("PetAddPetsRequest", Network::PetAddPetsRequest()); }
engine::Routine VorlUI::PetAddFoodRequest() { return VorlUIDebugSendDebug("PetAddFoodRequest", Network::PetAddFoodRequest()); }
engine::Routine VorlUI::PetActivateRequest() { return VorlUIDebugSendDebug("PetActivateRequest", Network::PetActivateRequest()); }
engine::Routine VorlUI::PetsCompleteTutorialRequest() {
  return VorlUIDebugSendDebug("PetsCompleteTutorialRequest", Network::PetsCompleteTutorialRequest());
}

}  // namespace Vorl::UI

#endif
