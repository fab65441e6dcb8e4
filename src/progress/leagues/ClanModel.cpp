/*
 * Builds the clan cards that invitations and the clan change dialog show, and answers whether a
 * player owns or belongs to a clan. Both ways of building a ClanInfoModelView meet in the
 * four-value From, which takes the addresses and the league name from the game config.
 */
#include "progress/leagues/ClanModel.h"

#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/Profile.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/MessagesRecords.h"

namespace Vorl {

ClanShortInfo ClanShortInfo::From(const InviteClanData& data) {
  return {data.clanId, data.name, data.clanIconId, data.clanLeagueId, data.membersAmount, data.isOwner};
}

ClanModel::ClanModel(std::shared_ptr<Profile> player, std::shared_ptr<ClanData> clan)
    : _player(std::move(player)), _clan(std::move(clan)) {}

bool ClanModel::IsOwner() const { return _player && _clan && _clan->ownerId == _player->userId; }

// Membership is read from the player's profile, not from the clan's member list; a missing player
// or clan gives false.
bool ClanModel::IsPlayerInClan() const { return _player && _clan && _player->clanId == _clan->id; }

ClanInfoModelView ClanInfoModelView::From(int32_t clanId, std::string name, int32_t iconId, uint32_t leagueId) {
  ClanInfoModelView card;
  card.id = clanId;
  card.name = std::move(name);
  card.iconId = iconId;
  card.leagueId = leagueId;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Without a config the card still carries its ids and name; the addresses and the league name
  // stay empty.
  if (!config) return card;
  if (config->clans) card.clanIconUrl = config->clans->GetClanEmblemUrl(iconId);
  card.clanLeagueIconUrl = config->GetClanLeagueCupImageUrl(static_cast<int>(leagueId));
  if (config->clanLeagueConfig) card.leagueName = config->clanLeagueConfig->GetLeagueNameById(leagueId);
  return card;
}

ClanInfoModelView ClanInfoModelView::From(const ClanShortInfo& info) {
  return From(info.clanId, info.clanName, info.iconId, info.leagueId);
}

}  // namespace Vorl
