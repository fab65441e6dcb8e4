#pragma once
// What the dialogs of this folder use of the app's controllers and services, handed by the
// composition root through the links (UI::AppLinks::collaborators) and asked for anew at each use.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class AboutService;
class Advertising;
class ClansController;
class ClansService;
class DoubleRewardedChangeController;
class EntertainersController;
class EventContestController;
class EventContestOffersController;
class FactsService;
class MagicBoxesController;
class MobilePayments;
class NiceOffersController;
class PayWallRestrictionController;
class PetOffersController;
class PlayerStats;
class RewardTrackService;
class RewardedVideoAvailabilityController;
class IRewardsClaim;
class RichEffectOffersController;
class SalesController;
class ValueOffersController;
class VipSystemController;
class VorlPassController;
class VoteService;
class WinStreakService;
}
namespace Vorl::Network {
class BackendConnection;
}
namespace Vorl::Offers {
class OffersController;
}

namespace Vorl {

struct DialogsCollaborators {
  // The record the links answer; none without links.
  static const DialogsCollaborators* Of(const UI::AppLinks* links) {
    return links ? links->collaborators<DialogsCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  AboutService* aboutService = nullptr;
  Advertising* advertising = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  ClansController* clans = nullptr;
  ClansService* clansService = nullptr;
  DoubleRewardedChangeController* doubleRewardedChangeController = nullptr;
  EntertainersController* entertainersController = nullptr;
  EventContestController* eventContestController = nullptr;
  EventContestOffersController* eventContestOffersController = nullptr;
  FactsService* factsService = nullptr;
  MagicBoxesController* magicBoxesController = nullptr;
  MobilePayments* mobilePayments = nullptr;
  NiceOffersController* niceOffersController = nullptr;
  Offers::OffersController* offersController = nullptr;
  PayWallRestrictionController* payWallRestrictionController = nullptr;
  PetOffersController* petOffersController = nullptr;
  PlayerStats* playerStats = nullptr;
  RewardTrackService* rewardTrackService = nullptr;
  RewardedVideoAvailabilityController* rewardedVideoAvailabilityController = nullptr;
  IRewardsClaim* rewardsController = nullptr;
  RichEffectOffersController* richEffectOffersController = nullptr;
  SalesController* salesController = nullptr;
  ValueOffersController* valueOffersController = nullptr;
  VipSystemController* vipSystemController = nullptr;
  VorlPassController* vorlPassController = nullptr;
  VoteService* voteService = nullptr;
  WinStreakService* winStreakService = nullptr;
};

}  // namespace Vorl
