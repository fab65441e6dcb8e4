/*
 * Gathers the services and controllers the lobby needs into one record of plain pointers, so lobby
 * code depends on this struct and not on how each object is reached. Users call Of with the links,
 * test the answer, then test the member they want. The record owns none of the objects it points
 * to.
 */
#pragma once
// What the lobby uses of the app's controllers and services, handed by the composition root
// through the links (UI::AppLinks::collaborators) and asked for anew at each use.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
// Declarations are enough for pointers; a source that calls one of these classes includes its
// header itself.
class AchievementMedalsController;
class Advertising;
class AlbumsController;
class ClansController;
class ClansService;
class EventContestController;
class FreeMentorsController;
class GameConfig;
class LandingPageController;
class MagicBoxesController;
class MastersController;
class MentorsService;
class MobilePayments;
class PayWallRestrictionController;
class PlayerStats;
class PopupsController;
class RelationsService;
class RelationshipController;
class SalesController;
class SalesSliderController;
class SpyController;
class ToDController;
class TripleOfferController;
class ValueOffersController;
class VipSystemController;
class VorlPassController;
class WinStreakService;
}
namespace Vorl::UI {
class IUserPresence;
}

namespace Vorl {

// Members start as null and stay so until someone fills them, so a partly filled record is valid.
struct LobbyCollaborators {
  // The record the links answer; none without links.
  static const LobbyCollaborators* Of(const UI::AppLinks* links) {
    // The links may themselves answer null, so a caller with valid links still has to test the
    // result, as LandingPagePanel::Initialize does.
    return links ? links->collaborators<LobbyCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  // From here on the pointers only observe: destroying the record destroys none of their targets,
  // and a pointer does not turn null when its target goes away.
  AchievementMedalsController* achievementMedalsController = nullptr;
  Advertising* advertising = nullptr;
  AlbumsController* albumsController = nullptr;
  ClansController* clans = nullptr;
  ClansService* clansService = nullptr;
  EventContestController* eventContestController = nullptr;
  FreeMentorsController* freeMentorsController = nullptr;
  GameConfig* gameConfig = nullptr;
  LandingPageController* landingPageController = nullptr;
  MagicBoxesController* magicBoxesController = nullptr;
  MastersController* mastersController = nullptr;
  MentorsService* mentorsService = nullptr;
  MobilePayments* mobilePayments = nullptr;
  PayWallRestrictionController* payWallRestrictionController = nullptr;
  PlayerStats* playerStats = nullptr;
  PopupsController* popupsController = nullptr;
  RelationsService* relationsService = nullptr;
  RelationshipController* relationshipController = nullptr;
  SalesController* salesController = nullptr;
  SalesSliderController* salesSliderController = nullptr;
  SpyController* spyController = nullptr;
  ToDController* toDController = nullptr;
  TripleOfferController* tripleOfferController = nullptr;
  // Held through an interface from the UI namespace, unlike the concrete classes around it.
  UI::IUserPresence* userPresenceController = nullptr;
  ValueOffersController* valueOffersController = nullptr;
  VipSystemController* vipSystemController = nullptr;
  VorlPassController* vorlPassController = nullptr;
  WinStreakService* winStreakService = nullptr;
};

}  // namespace Vorl
