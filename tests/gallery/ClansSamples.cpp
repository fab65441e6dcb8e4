// Gallery samples of the clan screens and the contest: the player's own clan with members whose
// names a hostile player could pick, and a running contest with its subgroups.
#include <string>

#include "core/mapping/RecordReader.h"
#include "data/player/ContestStats.h"
#include "data/player/PlayerStats.h"
#include "data/player/Profile.h"
#include "engine/loop/Scene.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/ClanScreen.h"
#include "progress/leagues/ClanSearchScreen.h"
#include "progress/leagues/ContestScreen.h"
#include "progress/leagues/RatingsScreen.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

constexpr const char* kClan = R"({"id": 11, "name": "Night <i>Owls</i>", "description": "We play every night. {0} no bots :coins:",
 "icon": 3, "users_count": 4, "points": 152.5, "is_closed": false, "owner_id": 4242,
 "users": [{"userId": 4242, "firstName": "Mira", "clan_self_points": 40},
           {"userId": 1102, "firstName": "<b>Bold</b>", "clan_self_points": 55},
           {"userId": 1103, "firstName": "{0}{1}", "clan_self_points": 12},
           {"userId": 1104, "firstName": "Ada", "clan_self_points": 30}]})";

PlayerStats* Player(int32_t clanId) {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<PlayerStats>();
  player->profile().userId = 4242;
  player->profile().firstName = "Mira";
  player->profile().clanId = clanId;
  return player;
}

std::any OwnClan() {
  PlayerStats* player = Player(11);
  auto clan = std::make_shared<ClanData>();
  std::string error;
  Records::ReadJson(kClan, *clan, error);
  player->clan = clan;
  return std::any();
}

std::any Contest() {
  PlayerStats* player = Player(0);
  player->contestStats().UpdateFromJson(R"({"contest": {"id": "c1", "name": "Spring cup", "limit": 100, "finish_time": 4102444800,
    "rewards": [{"place": 1, "products": [{"productId": 1, "count": 500}]}, {"place": 2, "products": [{"productId": 1, "count": 300}]}]},
    "users": [{"user": {"userId": 1, "firstName": "<b>Bold</b>", "contest_points": 500}, "place": 1},
              {"user": {"userId": 2, "firstName": "Lia", "contest_points": 300}, "place": 2},
              {"user": {"userId": 4242, "firstName": "Mira", "contest_points": 90}, "place": 3},
              {"user": {"userId": 3, "firstName": "{0}", "contest_points": 50}, "place": 4}]})");
  return std::any();
}

}  // namespace

VORL_GALLERY_SAMPLE(ClanScreen, "own_clan", [] { return OwnClan(); })
VORL_GALLERY_SAMPLE(ClanSearchScreen, "default", [] { Player(0); return std::any(); })
VORL_GALLERY_SAMPLE(RatingsScreen, "default", [] { Player(0); return std::any(); })
VORL_GALLERY_SAMPLE(ContestScreen, "running", [] { return Contest(); })

}  // namespace Vorl::UI::GallerySamples
