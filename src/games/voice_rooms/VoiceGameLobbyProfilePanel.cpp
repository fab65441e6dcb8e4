/*
 * Holds the lobby's Profile tab together by passing three sets of parameters to its card, widgets
 * row and buttons. Initialize stores the sets and leaves the work to Refresh, which can therefore
 * rebuild the tab later without the lobby supplying them again. Clear empties the stored sets and
 * then clears the widgets row and the buttons. The query methods read from the bound pieces and
 * fall back to a neutral answer when a piece is absent.
 */
#include "games/voice_rooms/VoiceGameLobbyProfilePanel.h"

#include "engine/ui/Prefab.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::VoiceGameLobbyProfileInfoPanel);
VORL_PART_BINDING(Vorl::VoiceGameLobbyProfileWidgetsPanel);
VORL_PART_BINDING(Vorl::VoiceGameProfileButtonsPanel);

namespace Vorl {

void VoiceGameLobbyProfilePanel::BindPieces() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void VoiceGameLobbyProfilePanel::Initialize(VoiceGameLobbyProfileInfoPanel::InitParameters infoPanelParameters,
                                            VoiceGameLobbyProfileWidgetsPanel::InitParameters widgetsPanelParameters,
                                            VoiceGameProfileButtonsPanel::InitParameters buttonsPanelParameters) {
  _infoParameters = std::move(infoPanelParameters);
  _widgetsParameters = std::move(widgetsPanelParameters);
  _buttonsParameters = std::move(buttonsPanelParameters);
  Refresh();
}

void VoiceGameLobbyProfilePanel::Refresh() {
  // Each piece keeps a copy and drops what it subscribed to before it subscribes again.
  BindPieces();
  // The stored sets are passed as copies, not moved, because the next Refresh needs them again.
  if (_profileInfo) _profileInfo->Initialize(_infoParameters);
  if (_widgetsPanel) _widgetsPanel->Initialize(_widgetsParameters);
  if (_buttonsPanel) _buttonsPanel->Initialize(_buttonsParameters);
}

void VoiceGameLobbyProfilePanel::Clear() {
  // Emptied first, so a Refresh after Clear hands out empty actions and not those of the hidden
  // lobby.
  _infoParameters = {};
  _widgetsParameters = {};
  _buttonsParameters = {};
  BindPieces();
  if (_widgetsPanel) _widgetsPanel->Clear();
  if (_buttonsPanel) _buttonsPanel->Clear();
}

void VoiceGameLobbyProfilePanel::SetActive(bool value) { sceneObject()->SetActive(value); }

int VoiceGameLobbyProfilePanel::newItemsShown() const {
  auto* buttons = _buttonsPanel ? _buttonsPanel->inventoryButton() : nullptr;
  return buttons ? buttons->newItemsShown() : 0;
}

bool VoiceGameLobbyProfilePanel::isPassWidgetShown() const {
  auto* pass = _widgetsPanel ? _widgetsPanel->vorlPassWidget() : nullptr;
  return pass && pass->isShown();
}

VpWidgetState VoiceGameLobbyProfilePanel::passState() const {
  auto* pass = _widgetsPanel ? _widgetsPanel->vorlPassWidget() : nullptr;
  // Without a pass widget the answer is the standard state, so callers that must tell the two
  // apart should ask isPassWidgetShown() first.
  return pass ? pass->currentState() : VpWidgetState::standard;
}

VoiceLobbySuperVipLook VoiceGameLobbyProfilePanel::superVipLook() const {
  auto* button = _buttonsPanel ? _buttonsPanel->superVipButton() : nullptr;
  return button ? button->look() : VoiceLobbySuperVipLook{};
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kVoiceGameLobbyProfilePanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyProfilePanel>("VoiceGameLobbyProfilePanel");
  return true;
}();
}  // namespace
