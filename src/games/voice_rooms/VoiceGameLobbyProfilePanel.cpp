#include "games/voice_rooms/VoiceGameLobbyProfilePanel.h"

#include <type_traits>

#include "engine/ui/Prefab.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void VoiceGameLobbyProfilePanel::BindPieces() {
  auto find = [this](auto*& field, const char* name) {
    if (field) return;
    engine::SceneObject* part = nullptr;
    Widgets::BindPart(part, sceneObject(), name);
    if (part) field = part->FindComponent<std::remove_reference_t<decltype(*field)>>();
  };
  find(_profileInfo, "_profileInfo");
  find(_widgetsPanel, "_widgetsPanel");
  find(_buttonsPanel, "_buttonsPanel");
}

void VoiceGameLobbyProfilePanel::Initialize(VoiceGameLobbyProfileInfoPanel::InitParameters infoPanelParameters,
                                            VoiceGameLobbyProfileWidgetsPanel::InitParameters widgetsPanelParameters,
                                            VoiceGameProfileButtonsPanel::InitParameters buttonsPanelParameters) {
  BindPieces();
  if (_profileInfo) _profileInfo->Initialize(std::move(infoPanelParameters));
  if (_widgetsPanel) _widgetsPanel->Initialize(std::move(widgetsPanelParameters));
  if (_buttonsPanel) _buttonsPanel->Initialize(std::move(buttonsPanelParameters));
}

void VoiceGameLobbyProfilePanel::Initialize(InitParameters parameters) {
  _parameters = std::move(parameters);
  Refresh();
}

void VoiceGameLobbyProfilePanel::Refresh() {
  // Each piece drops what it subscribed to before it subscribes again.
  const InitParameters& p = _parameters;
  Initialize(VoiceGameLobbyProfileInfoPanel::InitParameters{p.onProfilePressed, p.onSettingsPressed, p.ownSubscriptionInfo},
             VoiceGameLobbyProfileWidgetsPanel::InitParameters{p.onGuestButtonPressed, p.onVorlPassPressed, p.onVipSystemPressed, p.vipSystem},
             VoiceGameProfileButtonsPanel::InitParameters{p.onPetsButtonPressed, p.onInventoryButtonPressed, p.onSuperVipButtonPressed,
                                                          p.onClubButtonPressed, p.onAlbumButtonPressed, p.onWheelButtonPressed,
                                                          p.watchClanLeaves,
                                                          VoiceGameProfileButtonAlbum::AlbumsSource{p.areAlbumsEnabled, p.collectedAlbums, p.watchAlbums},
                                                          p.arePetsEnabled, p.isSuperVipSaleActive});
}

void VoiceGameLobbyProfilePanel::Clear() {
  _parameters = {};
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
