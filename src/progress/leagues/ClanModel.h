#pragma once
// The two roles a player can have in a clan, and the clan card of the clan change dialog.

#include <cstdint>
#include <memory>
#include <string>

namespace Vorl {

class Profile;
struct ClanData;
struct ClanShortInfo;

// A player and a clan: whether the player owns it, whether the player belongs to it.
class ClanModel {
 public:
  ClanModel(std::shared_ptr<Profile> player, std::shared_ptr<ClanData> clan);
  bool IsOwner() const;
  bool IsPlayerInClan() const;

 private:
  std::shared_ptr<Profile> _player;
  std::shared_ptr<ClanData> _clan;
};

// A clan as a card: emblem, name and its clan league's cup and name. The addresses are empty
// where the options name no template.
struct ClanInfoModelView {
  int32_t id = 0;
  std::string name;
  int32_t iconId = 0;
  std::string clanIconUrl;
  uint32_t leagueId = 0;
  std::string leagueName;
  std::string clanLeagueIconUrl;

  static ClanInfoModelView From(int32_t clanId, std::string name, int32_t iconId, uint32_t leagueId);
  static ClanInfoModelView From(const ClanShortInfo& info);
};

}  // namespace Vorl
