#pragma once
// The clans' dialogs that the clan screens open, by key (see ui/framework/DialogKeys.h), with the
// records they are opened with. The dialogs state the keys they answer in their sources.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/InvitePlayerProfile.h"
#include "ui/framework/DialogKeys.h"

namespace Vorl {
class Profile;
}

namespace Vorl::UI {

// The member to remove and the owner's choice.
struct ClanRemoveMemberData {
  uint64_t userId = 0;
  std::string userName;
  // The member's id and whether the owner chose to remove the member.
  std::function<void(uint64_t userId, bool isKick)> onButtonPressed;
};

struct ClanChangeOwnerDialogParameters {
  // The chosen candidate, or none when there were none to choose.
  std::function<void(const std::shared_ptr<Profile>&)> onButtonPressed;
  std::string description;
  std::string buttonText;
  std::vector<std::shared_ptr<Profile>> candidates;
};

struct ClanCreatingSettingsDialogParameters {
  std::function<void(int32_t emblemId, const std::string& description, bool isPrivate)> onSaveSettingButtonPressed;
};

// The players to invite and what the dialog's buttons do.
struct ClanInviteFriendDialogParameters {
  std::vector<InvitePlayerProfile> players;
  std::function<void(const InvitePlayerProfile&)> onInvitePressed;
  std::function<void()> onHidePressed;
};

VORL_DIALOG_KEY(ClanNoVacancyDialogKey)
VORL_DIALOG_KEY(ClanInviteFriendDialogKey)          // a ClanInviteFriendDialogParameters
VORL_DIALOG_KEY(RemoveClanMemberDialogKey)          // a ClanRemoveMemberData
VORL_DIALOG_KEY(ClanChangeOwnerDialogKey)           // a ClanChangeOwnerDialogParameters
VORL_DIALOG_KEY(ClanCreatingSettingsDialogKey)      // a ClanCreatingSettingsDialogParameters
// A ClanChangeDialogParameters (the record is the clans' own, progress/leagues/ClanModel.h).
VORL_DIALOG_KEY(ClanChangeDialogKey)

}  // namespace Vorl::UI
