// The other player's profile with the relationship feature on: the courtship block, the defenders
// and the love house show. And the leagues pager on each of its pages, with the configured
// leagues the league page fills with empty cups and a clan league.
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryLeagues.h"
#include "gallery/GalleryRecords.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/profile/screen/ProfileScreenView.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {

namespace {
std::shared_ptr<Game> ProfileRecord() { return std::make_shared<Game>(); }

std::any OnLeaguesPage(bool own, int page) {
  std::any profile = ProfileScreenView::GallerySample(own, page);
  auto* config = vorlgallery::ConfigureLeagues(engine::Scene::FindFirstOfType<PlayerStats>(true), 2);
  config->clanLeagueConfig = std::make_shared<ClanLeagueConfig>();
  config->clanLeagueConfig->leagues.emplace_back();
  config->clanLeagueConfig->leagues.back().leagueId = 1;
  config->clanLeagueConfig->leagues.back().name = "Iron";
  return profile;
}
}  // namespace

VORL_GALLERY_RECORD(ProfileScreen, "other", ProfileRecord)
VORL_GALLERY_SAMPLE(ProfileScreen, "own_leagues", [] { return OnLeaguesPage(true, 0); })
VORL_GALLERY_SAMPLE(ProfileScreen, "other_clan_league", [] { return OnLeaguesPage(false, 1); })
VORL_GALLERY_SAMPLE(ProfileScreen, "other_super_leagues", [] { return OnLeaguesPage(false, 2); })

}  // namespace Vorl::UI::GallerySamples
