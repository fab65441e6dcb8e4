#pragma once
// What the lobbies' views offer, for the features that find a lobby on display (the tasks' gift
// shop starts its flights from the lobby's player icon), and the parameters of the screens the
// lobby opens by name, which those screens read.

#include <cstdint>
#include <memory>
#include <string>

namespace Vorl {
class Profile;
}  // namespace Vorl

namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::UI {

using Widgets::PlayerIcon;

// The wedding state of the relationship module's marriage info.
using WeddingState = int32_t;

// What every lobby view offers its model.
class IScreenLobbyView {
 public:
  virtual ~IScreenLobbyView() = default;
  virtual PlayerIcon* playerIcon() const = 0;
  virtual void UpdateClanButton() = 0;
  virtual void UpdateVorlPassWidget() = 0;
  virtual void UpdateAlbumsButtonCounter() = 0;
  virtual void UpdateContactsButtonCounter() = 0;
  virtual void UpdateVipSystemBadgePanel() = 0;
  virtual void UpdateAchievementMedalsPanel() = 0;
  virtual void ChangeBottomWidget(const std::string& type) = 0;
  virtual void UpdateMessengerButton() = 0;
  virtual void UpdateAlbumsButton(bool isActive, bool showSticker) = 0;
  virtual void UpdateWeddingButton(WeddingState state) = 0;
  virtual void UpdateProfilePanel() = 0;
  virtual void UpdateMastersButton(int count) = 0;
  virtual void UpdateWardsButton(int count) = 0;
  virtual void UpdateRelationsCount(int count) = 0;
  virtual void UpdateRelationsButtonState(bool isDisabled) = 0;
};

// The parameters of the screens the lobby opens by name.
struct UserSubscriptionsScreenParameters {
  bool isSubscribesActive = true;
  uint64_t userId = 0;
  std::string placeFrom;
  // Open on the truth-or-dare matches page whenever its list is on (from a room).
  bool isForceMatchTabOpen = false;
};
struct WeddingScreenParameters {
  std::string fromPlace;
  // The player a proposal is meant for, when one is opened from a profile.
  std::shared_ptr<Vorl::Profile> expectedPartner;
};
struct LeaguesScreenParameters {
  int leagueScreenPage = 0;
};

}  // namespace Vorl::UI
