#pragma once
// The voice-game lobby's Profile tab: the player's name line and guests, the season-pass and VIP
// widgets, and the buttons to pets, inventory, super VIP, club, albums and the wheel. Every press
// goes to an action of the lobby; the panel shows the counters and states and hides the buttons
// of features that are off.

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "games/voice_rooms/VoiceGameLobbyProfileStates.h"
#include "games/voice_rooms/VoiceGameTopPanel.h"
#include "net/records/ProductType.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

struct UserSubscriptionInfo;

class VoiceGameLobbyProfilePanel : public engine::Component {
 public:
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
  };

  // Stores the actions and shows the player's and the config's current values; a change of the
  // guests, the super VIP or the player's products shows again.
  void Initialize(InitParameters parameters);
  // Forgets the actions and leaves the player's events (the lobby hides).
  void Clear();
  void SetActive(bool value);
  // Re-reads the player, the pass and the switches.
  void Refresh();

  // The inventory's new items, as its badge shows them.
  int newItemsShown() const { return _newItemsShown; }
  bool areFollowerCountsShown() const { return _followersShown; }
  bool isPassWidgetShown() const { return _passShown; }
  VpWidgetState passState() const { return _passState; }
  const VoiceLobbySuperVipLook& superVipLook() const { return _superVipLook; }

 private:
  void BindParts();
  void ShowPass();
  engine::Text* TextPart(const char* name);
  void SetTextPart(const char* name, const std::string& text);
  void ShowPart(const char* name, bool shown);
  void SetCounterPart(const char* name, int count);

  InitParameters _parameters;
  VoiceGameEventHook<uint64_t> _guestHook;
  VoiceGameEventHook<> _vipHook;
  VoiceGameEventHook<ProductType, uint64_t> _productHook;
  bool _bound = false;
  bool _passShown = false;
  int _newItemsShown = 0;
  bool _followersShown = false;
  VpWidgetState _passState = VpWidgetState::standard;
  VoiceLobbySuperVipLook _superVipLook;
};

}  // namespace Vorl
