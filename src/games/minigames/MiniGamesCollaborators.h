#pragma once
// What the mini-game screens use of the app's controllers, handed by the composition root through
// the links (UI::AppLinks::collaborators) and asked for anew at each use.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class IStorePurchase;
class MiniGamesController;
class MiniGamesPeriodicalRewardsController;
class PlayerStats;
class SpyStatusChecker;
}  // namespace Vorl
namespace Vorl::Network {
class BackendConnection;
}
namespace Vorl::UI {
class ISoundPlayer;
}

namespace Vorl::MiniGames {

struct MiniGamesCollaborators {
  // The record the links answer; none without links.
  static const MiniGamesCollaborators* Of(const UI::AppLinks* links) {
    return links ? links->collaborators<MiniGamesCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  Network::BackendConnection* backendConnection = nullptr;
  MiniGamesController* miniGames = nullptr;
  MiniGamesPeriodicalRewardsController* periodicalRewards = nullptr;
  PlayerStats* playerStats = nullptr;
  // Whether the player is barred from the spy game.
  SpyStatusChecker* spyStatusChecker = nullptr;
  // The app's purchase facade: the token shop buys through it.
  IStorePurchase* storePurchase = nullptr;
  // The app's sounds, as handed to the mini-games controller; none leaves the screens silent.
  UI::ISoundPlayer* sounds = nullptr;

  // The mini-games controller while the composition root stands; none otherwise.
  static MiniGamesController* MiniGamesOf(const UI::AppLinks* links) {
    const MiniGamesCollaborators* app = Of(links);
    return app && !app->lifetime.expired() ? app->miniGames : nullptr;
  }

  static UI::ISoundPlayer* SoundsOf(const UI::AppLinks* links) {
    const MiniGamesCollaborators* app = Of(links);
    return app && !app->lifetime.expired() ? app->sounds : nullptr;
  }
};

}  // namespace Vorl::MiniGames
