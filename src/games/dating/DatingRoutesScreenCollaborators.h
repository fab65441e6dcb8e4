#pragma once
// What the dating routes' screen uses of the app besides the routes' controller, handed by the
// composition root through the links (UI::AppLinks::collaborators) and asked for anew at each use.

#include <functional>
#include <memory>
#include <string>

#include "ui/widgets/DatingRoutesTripleOfferBanner.h"

#include "ui/framework/AppLinks.h"

namespace Vorl {

class DatingRoutesOnboardingService;
class IAdverts;

struct DatingRoutesScreenCollaborators {
  static const DatingRoutesScreenCollaborators* Of(const UI::AppLinks* links) {
    const DatingRoutesScreenCollaborators* record = links ? links->collaborators<DatingRoutesScreenCollaborators>() : nullptr;
    return record && !record->lifetime.expired() ? record : nullptr;
  }

  // Expires with the composition root.
  std::weak_ptr<char> lifetime;
  // The partner onboarding of the "tasks_with_user" quests.
  DatingRoutesOnboardingService* datingRoutesOnboardingService = nullptr;
  // The triple offer, for the banner: its state, its end and its dialog.
  DatingRoutesTripleOfferBanner::Offer tripleOffer;
  // Searches a voice room from the given place and opens it; none where the app has no voice rooms.
  std::function<void(const std::string& placeFrom)> searchSpeakersRoom;
  // The adverts: the bow's interstitial and the dialogs' rewarded answers.
  IAdverts* advertising = nullptr;
  // The offer's start; none where the app has no triple offer.
  Utils::Event<>* tripleOfferStarted = nullptr;
};

}  // namespace Vorl
