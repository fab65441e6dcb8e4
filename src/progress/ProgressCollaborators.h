#pragma once
// What the clan, league, rating and pass screens use of the app's controllers and services, handed
// by the composition root through the links (UI::AppLinks::collaborators) and asked for anew at
// each use.

#include <memory>

#include "core/reactive/Event.h"
#include "ui/framework/AppLinks.h"

namespace Vorl {
class AchievementMedalsController;
class AlbumsController;
class ClansController;
class ClansService;
class DailyTaskController;
class DatingRoutesController;
class FreeMentorsController;
class HallOfFameController;
class InventoryPromoController;
class LeaguesService;
class MagicBoxesController;
class MastersController;
class MentorsService;
class ModerationController;
class PetOffersController;
class PetsController;
class PlayerStats;
class IStartupPopups;
class IAdverts;
class IStorePurchase;
struct TimedSale;
class RatingsController;
class VorlPassController;
}
namespace Vorl::Network {
class BackendConnection;
}
namespace Vorl::UI {
class IMessageTranslation;
class UIManager;
}

namespace Vorl {

struct ProgressCollaborators {
  // The record the links answer; none without links.
  static const ProgressCollaborators* Of(const UI::AppLinks* links) {
    return links ? links->collaborators<ProgressCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  AchievementMedalsController* achievementMedalsController = nullptr;
  IAdverts* advertising = nullptr;
  AlbumsController* albumsController = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  ClansController* clans = nullptr;
  ClansService* clansService = nullptr;
  DailyTaskController* dailyTaskController = nullptr;
  DatingRoutesController* datingRoutesController = nullptr;
  // Raised when the next video starts or stops paying twice, or the ad points change.
  Utils::Event<>* doubleRewardChange = nullptr;
  FreeMentorsController* freeMentorsController = nullptr;
  HallOfFameController* hallOfFameController = nullptr;
  InventoryPromoController* inventoryPromoController = nullptr;
  LeaguesService* leaguesService = nullptr;
  MagicBoxesController* magicBoxesController = nullptr;
  MastersController* mastersController = nullptr;
  MentorsService* mentorsService = nullptr;
  ModerationController* moderationController = nullptr;
  PetOffersController* petOffersController = nullptr;
  PetsController* petsController = nullptr;
  PlayerStats* playerStats = nullptr;
  IStartupPopups* popupsController = nullptr;
  RatingsController* ratingsController = nullptr;
  // The double league points sale.
  TimedSale* leagueSale = nullptr;
  IStorePurchase* storePurchase = nullptr;
  UI::IMessageTranslation* translationService = nullptr;
  UI::UIManager* uiManager = nullptr;
  VorlPassController* vorlPassController = nullptr;
};

}  // namespace Vorl
