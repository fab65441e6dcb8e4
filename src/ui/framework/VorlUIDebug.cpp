// The debug tools' operations: each sends one developer request and logs its success. Release
// builds have none of them, so no shipped client can grant itself resources.
#ifndef NDEBUG

#include "analytics/Logg.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/FollowersOffersRecords.h"
#include "net/records/PetRequestsRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/VorlUI.h"

namespace Vorl::UI {

namespace {
// The name and the request are taken by value so that they live in the coroutine's own frame.
// Callers pass temporaries, and references to them would dangle once the routine is suspended.
template <class TRequest>
engine::Routine SendDebug(std::string name, TRequest request) {
  auto* backend = Dialogs::Backend();
  if (!backend) {
    Logg::LogWarning("[" + name + "] no backend connection");
    co_return;
  }
  // The awaited send reports its outcome through this shared state, so it is read only after the
  // co_await.
  auto state = std::make_shared<Network::ResponseState<Network::AStatusResponse>>();
  co_await backend->SendServerRequestAsync<TRequest, Network::AStatusResponse>(state, std::move(request));
  // A request that did not succeed leaves no line from here.
  if (state->isSuccess()) Logg::Log("[" + name + "] success");
}
// Builds the grant that the energy and spins operations share; they differ only in type and count.
Network::AddResourcesRequest Resources(ProductType type, int32_t count) {
  Network::AddResourcesRequest r;
  r.type = type;
  r.count = count;
  return r;
}
}  // namespace

// Not a coroutine itself: it builds the request, here 30 of EnergyDiamonds, and hands back
// SendDebug's routine for the caller to run.
engine::Routine VorlUI::TestAddEnergy() { return SendDebug("TestAddEnergy", Resources(ProductType::EnergyDiamonds, 30)); }
engine::Routine VorlUI::TestAddSpins() { return SendDebug("TestAddSpins", Resources(ProductType::SlotSpins, 10)); }
engine::Routine VorlUI::TestAddPointsVorlPass() {
  Network::VorlPassAddPoints r;
  r.points = 5555;
  // The request is copied into the routine, so the local may go out of scope on return.
  return SendDebug("TestAddPointsVorlPass", r);
}
engine::Routine VorlUI::TestAddPremiumVorlPass() { return SendDebug("TestAddPremiumVorlPass", Network::VorlPassSetPremium()); }
engine::Routine VorlUI::TestResetProgressVorlPass() { return SendDebug("TestResetProgressVorlPass", Network::VorlPassResetProgress()); }
// The request goes out default-constructed, with no field set here, and so do those of the
// operations below.
engine::Routine VorlUI::TestDatingRoutesCompleteCurrentQuest() {
  return SendDebug("TestDatingRoutesCompleteCurrentQuest", Network::DatingRoutesCompleteCurrentQuestRequest());
}
engine::Routine VorlUI::TestDatingRoutesResetProgress() {
  return SendDebug("TestDatingRoutesResetProgress", Network::DatingRoutesResetProgressRequest());
}
engine::Routine VorlUI::TestDeleteValueOffers() { return SendDebug("TestDeleteValueOffers", Network::DeleteValueOffersRequest()); }
engine::Routine VorlUI::TestDeletePlayerOffers() { return SendDebug("TestDeletePlayerOffers", Network::DeletePlayerOffersRequest()); }
engine::Routine VorlUI::TestActivateValueOffers() { return SendDebug("TestActivateValueOffers", Network::ActivateValueOffersRequest()); }
engine::Routine VorlUI::TestValueOffersPurchased() { return SendDebug("TestValueOffersPurchased", Network::ValueOffersPurchased()); }
// The method shares its name with the request type. Inside the method the bare name would find the
// method, so the Network:: prefix is required here and in the pet operations below.
engine::Routine VorlUI::PetAddPetsRequest() { return SendDebug("PetAddPetsRequest", Network::PetAddPetsRequest()); }
engine::Routine VorlUI::PetAddFoodRequest() { return SendDebug("PetAddFoodRequest", Network::PetAddFoodRequest()); }
engine::Routine VorlUI::PetActivateRequest() { return SendDebug("PetActivateRequest", Network::PetActivateRequest()); }
engine::Routine VorlUI::PetsCompleteTutorialRequest() {
  return SendDebug("PetsCompleteTutorialRequest", Network::PetsCompleteTutorialRequest());
}

}  // namespace Vorl::UI

#endif
