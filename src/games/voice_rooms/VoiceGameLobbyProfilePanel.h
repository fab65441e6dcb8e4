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

class VoiceGameLobbyProfilePanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Initialises the card, the widgets row and the buttons, in this order.
  void Initialize(VoiceGameLobbyProfileInfoPanel::InitParameters infoPanelParameters,
                  VoiceGameLobbyProfileWidgetsPanel::InitParameters widgetsPanelParameters,
                  VoiceGameProfileButtonsPanel::InitParameters buttonsPanelParameters);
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
  VoiceGameLobbyProfileInfoPanel::InitParameters _infoParameters;
  VoiceGameLobbyProfileWidgetsPanel::InitParameters _widgetsParameters;
  VoiceGameProfileButtonsPanel::InitParameters _buttonsParameters;
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyProfileInfoPanel, _profileInfo);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyProfileWidgetsPanel, _widgetsPanel);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameProfileButtonsPanel, _buttonsPanel);
};

}  // namespace Vorl
