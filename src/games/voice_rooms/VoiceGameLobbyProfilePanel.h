#pragma once
// The voice-game lobby's Profile tab: the player's name line and guests, the season-pass and VIP
// widgets, and the buttons to pets, inventory, super VIP, club, albums and the wheel. Every press
// goes to an action of the lobby; the panel shows the counters and states and hides the buttons
// of features that are off.

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "games/voice_rooms/VoiceGameLobbyProfileParts.h"
#include "games/voice_rooms/VoiceGameLobbyProfileStates.h"

namespace Vorl {

struct UserSubscriptionInfo;

class VoiceGameLobbyProfilePanel : public engine::Component {
 public:
  // All the tab's actions and switches in one record; the lobby builds it at every showing.
  struct InitParameters {
    std::function<void()> onProfilePressed;
    std::function<void()> onSettingsPressed;
    std::function<void()> onGuestButtonPressed;
    std::function<void()> onVorlPassPressed;
    std::function<void()> onVipSystemPressed;
    std::function<void()> onPetsButtonPressed;
    std::function<void()> onInventoryButtonPressed;
    std::function<void()> onSuperVipButtonPressed;
    std::function<void()> onClubButtonPressed;
    std::function<void()> onAlbumButtonPressed;
    std::function<void()> onWheelButtonPressed;
    // Feature switches (unset reads as off).
    std::function<bool()> arePetsEnabled;
    std::function<bool()> areAlbumsEnabled;
    std::function<bool()> isSuperVipSaleActive;
    // The own follower counts (none hides them).
    std::function<std::shared_ptr<UserSubscriptionInfo>()> ownSubscriptionInfo;
    // The completed albums and the watch on their changes; the watch on clan leaves.
    std::function<int()> collectedAlbums;
    std::function<std::shared_ptr<void>(std::function<void()>)> watchAlbums;
    VoiceGameProfileButtonClub::WatchLeaves watchClanLeaves;
    VoiceGameLobbyVipSystemWidget::VipSystem vipSystem;
  };

  // Initialises the card, the widgets row and the buttons, in this order.
  void Initialize(VoiceGameLobbyProfileInfoPanel::InitParameters infoPanelParameters,
                  VoiceGameLobbyProfileWidgetsPanel::InitParameters widgetsPanelParameters,
                  VoiceGameProfileButtonsPanel::InitParameters buttonsPanelParameters);
  void Initialize(InitParameters parameters);
  // The widgets row and the buttons forget their actions and leave the events they heard (the
  // lobby hides).
  void Clear();
  void SetActive(bool value);
  // Builds the tab again with the actions it was given last.
  void Refresh();

  VoiceGameLobbyProfileInfoPanel* profileInfo() const { return _profileInfo; }
  VoiceGameLobbyProfileWidgetsPanel* widgetsPanel() const { return _widgetsPanel; }
  VoiceGameProfileButtonsPanel* buttonsPanel() const { return _buttonsPanel; }

  // The inventory's new items, as its badge shows them.
  int newItemsShown() const;
  bool areFollowerCountsShown() const { return _profileInfo && _profileInfo->areFollowerCountsShown(); }
  bool isPassWidgetShown() const;
  VpWidgetState passState() const;
  VoiceLobbySuperVipLook superVipLook() const;

 private:
  void BindPieces();
  InitParameters _parameters;
  VoiceGameLobbyProfileInfoPanel* _profileInfo = nullptr;
  VoiceGameLobbyProfileWidgetsPanel* _widgetsPanel = nullptr;
  VoiceGameProfileButtonsPanel* _buttonsPanel = nullptr;
};

}  // namespace Vorl
