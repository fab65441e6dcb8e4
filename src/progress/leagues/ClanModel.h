#pragma once
// The two roles a player can have in a clan, the clan card of an invitation and the clan cards
// of the clan change dialog.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vorl {

class Profile;
struct ClanData;
struct InviteClanData;

// A clan card of an invitation.
struct ClanShortInfo {
  int32_t clanId = 0;
  std::string clanName;
  int32_t iconId = 0;
  uint32_t leagueId = 0;
  int32_t membersAmount = 0;
  bool isOwner = false;
  static ClanShortInfo From(const InviteClanData& data);
};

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

// The clan change dialog's record: the player's clan, the clan that invites, and the change once
// the player confirms it.
struct ClanChangeDialogParameters {
  ClanInfoModelView playerClan;
  ClanInfoModelView newClan;
  std::function<void()> onChangeConfirmed;
};

}  // namespace Vorl
