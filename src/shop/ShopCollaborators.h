#pragma once
// What the shop's screens, panels and controllers use of the app's controllers and services, handed
// by the composition root through the links (UI::AppLinks::collaborators) and asked for anew at
// each use.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class AdsRemarketingController;
class Advertising;
class AlbumsController;
class DatingRoutesController;
class EventContestController;
struct FacebookAppLinkState;
class InGameNotificationController;
class MagicBoxesController;
class MobilePayments;
class NiceOffersController;
class PetOffersController;
class PetsController;
class PlayerStats;
class RewardedVideoAvailabilityController;
class SalesController;
class TripleOfferController;
class ValueOffersController;
class VipController;
class VipSystemController;
class VorlPassController;
class WinStreakService;
}
namespace Vorl::Network {
class BackendConnection;
}
namespace Vorl::Offers {
class OffersController;
}

namespace Vorl {

struct ShopCollaborators {
  // The record the links answer; none without links.
  static const ShopCollaborators* Of(const UI::AppLinks* links) {
    return links ? links->collaborators<ShopCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  AdsRemarketingController* adsRemarketingController = nullptr;
  Advertising* advertising = nullptr;
  AlbumsController* albumsController = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  DatingRoutesController* datingRoutesController = nullptr;
  EventContestController* eventContestController = nullptr;
  FacebookAppLinkState* facebookDeeplinks = nullptr;
  InGameNotificationController* inGameNotificationController = nullptr;
  MagicBoxesController* magicBoxesController = nullptr;
  MobilePayments* mobilePayments = nullptr;
  NiceOffersController* niceOffersController = nullptr;
  Offers::OffersController* offersController = nullptr;
  PetOffersController* petOffersController = nullptr;
  PetsController* petsController = nullptr;
  PlayerStats* playerStats = nullptr;
  RewardedVideoAvailabilityController* rewardedVideoAvailabilityController = nullptr;
  SalesController* salesController = nullptr;
  TripleOfferController* tripleOfferController = nullptr;
  ValueOffersController* valueOffersController = nullptr;
  VipController* vipController = nullptr;
  VipSystemController* vipSystemController = nullptr;
  VorlPassController* vorlPassController = nullptr;
  WinStreakService* winStreakService = nullptr;
};

}  // namespace Vorl
