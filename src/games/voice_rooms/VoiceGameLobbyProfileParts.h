/*
 * Three panels each take one InitParameters struct of callbacks: actions to run on a press, plus
 * getters and watch functions that stand between the pieces and the owners of the data. The
 * widgets and buttons panels declare smaller pieces, each with its own Initialize for its share of
 * those callbacks, so the declarations here name no screen to open. VoiceProfilePiece gives the
 * panels and buttons part lookup by name, while the two timer widgets build on
 * VoiceGameTimerWidget. Subscriptions are kept as VoiceGameEventHook members or as
 * shared_ptr<void> tokens, and each class that keeps one declares a Clear.
 */
#pragma once
// The pieces of the voice-game lobby's Profile tab: the player's card (photo, name line, follower
// counts), the widgets row (guests, season pass, VIP level) and the six buttons to the player's
// other features. Each piece binds its template parts when first initialised (the tab starts
// hidden, so a piece may not have woken yet), stores its press actions and shows live values;
// what it subscribes to at initialisation it removes again at `Clear`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "games/voice_rooms/VoiceGameLobbyProfileStates.h"
#include "games/voice_rooms/VoiceGameLobbyWidgets.h"
#include "games/voice_rooms/VoiceGameTopPanel.h"
#include "net/records/ProductType.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class Counter;
class NameWithAdditionInfo;
class PlayerIcon;
class TimerBase;
}  // namespace Vorl::Widgets

namespace Vorl::Room {
class VipSystemBadgePanelExtendedUi;
}

namespace Vorl {

// An incomplete type is enough here, because the header only names it inside a shared_ptr that a
// callback returns.
struct UserSubscriptionInfo;

// The lazy part lookups the pieces share, all within the piece's own object.
class VoiceProfilePiece : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 protected:
  engine::Text* TextPart(const char* name);
  void SetTextPart(const char* name, const std::string& text);
  void ShowPart(const char* name, bool shown);
  // Takes the part's name as a string, so a renamed template part is noticed at run time and not
  // by the compiler.
  bool IsPartShown(const char* name);
  // Calls `press` (looked up at the press) when the part's button is clicked; once per part.
  void ListenToButton(const char* name, std::function<void()> press);
};

// DeclaredParts is named again although VoiceProfilePiece already brings it in; virtual
// inheritance on both paths keeps it a single shared base.
class VoiceGameLobbyProfileInfoPanel : public VoiceProfilePiece, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The lobby's view fills this in UpdateProfilePanel. The two actions are set there in any case,
  // but userSubscriptionsController stays empty when the lobby has no collaborators, and calling
  // an empty std::function throws std::bad_function_call.
  struct InitParameters {
    std::function<void()> onProfilePressed;
    std::function<void()> onSettingsPressed;
    // The own follower counts while the followers are on (none hides them).
    std::function<std::shared_ptr<UserSubscriptionInfo>()> userSubscriptionsController;
  };
  void Initialize(InitParameters parameters);
  void OnProfileButtonPressed();
  void OnSettingsButtonPressed();
  bool areFollowerCountsShown() const { return _followersShown; }
  // The parts are declared optional, so a getter like this one can return null and callers have to
  // test the result.
  Widgets::PlayerIcon* playerIcon() const { return _playerIcon; }
  Widgets::NameWithAdditionInfo* nameLine() const { return _nameWith; }

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameWith);
  VORL_OPTIONAL_PART(engine::SceneObject, _subscriptionInfo);
  VORL_OPTIONAL_BUTTON(_profileButton, OnProfileButtonPressed());
  VORL_OPTIONAL_BUTTON(_settingsButton, OnSettingsButtonPressed());
  std::function<void()> _onProfilePressed;
  std::function<void()> _onSettingsPressed;
  bool _followersShown = false;
};

class VoiceGameLobbyVorlPassWidget : public VoiceGameTimerWidget {
 public:
  // Hides itself with a log line when the pass or its season or ending periods are missing.
  void Initialize(std::function<void()> openVorlPassScreen);
  VpWidgetState currentState() const { return _currentState; }
  void SetCurrentState(VpWidgetState state);
  bool IsLastLevel() const;
  void ResetAllElements();
  void SetBlink();
  bool isShown() const { return _shown; }
  const std::string& seasonIconUrl() const { return _seasonIconUrl; }
  int blinks() const { return _blinks; }
  Widgets::TimerBase* countdown() const { return _timer; }

 private:
  void BindPassParts();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _seasonIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _statusText);
  VORL_OPTIONAL_PART(engine::SceneObject, _statusImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);
  engine::Animator* _blinkAnimator = nullptr;
  VpWidgetState _currentState = VpWidgetState::standard;
  // Unsigned like the times in VoiceLobbyPassStateFor, so compare it with the current time before
  // subtracting: an end in the past would wrap round to a huge remaining time.
  uint64_t _seasonEnd = 0;
  std::string _seasonIconUrl;
  bool _shown = false;
  int _blinks = 0;
};

class VoiceGameLobbyVipSystemWidget : public VoiceGameTimerWidget {
 public:
  // Getters instead of values, so a reader gets the figures of the moment it asks.
  // UpdateProfilePanel fills them by position, which makes the member order part of the contract:
  // numeric and bool results convert into each other, so a swapped pair would still compile.
  // Without collaborators the getters stay empty.
  struct VipSystem {
    std::function<bool()> isEnabled;
    std::function<int()> level;
    std::function<uint64_t()> endDate;  // Unix seconds
  };
  void Initialize(const VipSystem& vipSystemController, std::function<void()> openVipSystemScreen);
  Room::VipSystemBadgePanelExtendedUi* badgePanel() const { return _vipSystemBadgePanel; }

 private:
  VORL_DECLARED_OPTIONAL_PART(Room::VipSystemBadgePanelExtendedUi, _vipSystemBadgePanel);
};

class VoiceGameLobbyProfileWidgetsPanel : public VoiceProfilePiece {
 public:
  struct InitParameters {
    // The lobby's action picks the target itself, the guests screen for a super VIP and the VIP
    // screen for others, so no VIP check is needed on this side.
    std::function<void()> onGuestButtonPressed;
    std::function<void()> onVorlPassPressed;
    std::function<void()> onVipSystemPressed;
    VoiceGameLobbyVipSystemWidget::VipSystem vipSystemController;
  };
  void Initialize(InitParameters parameters);
  void Clear();
  void UpdateGuestButton(uint64_t count);
  VoiceGameLobbyVorlPassWidget* vorlPassWidget() const { return _vorlPassWidget; }
  VoiceGameLobbyVipSystemWidget* vipSystemWidget() const { return _vipSystemWidget; }

 private:
  // Forwards the event's count, so a live change and a direct UpdateGuestButton call take the same
  // path.
  void OnGuestCountChanged(uint64_t count) { UpdateGuestButton(count); }
  void OnGuestButtonPressed();
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyVorlPassWidget, _vorlPassWidget);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyVipSystemWidget, _vipSystemWidget);
  VORL_OPTIONAL_BUTTON(_guestButton, OnGuestButtonPressed());
  std::function<void()> _onGuestButtonPressed;
  VoiceGameEventHook<uint64_t> _guestCountHook;
};

// A profile button: its press goes to the action given at initialisation.
class VoiceGameProfileButton : public VoiceProfilePiece {
 public:
  virtual void Initialize(std::function<void()> onPressed);
  // Drops the action and nothing more: _listening keeps its value. The pets button does not
  // override this, so its _petsController also stays until the next Initialize.
  virtual void Clear() { _onPressed = nullptr; }
  void OnButtonPressed();

 private:
  std::function<void()> _onPressed;
  bool _listening = false;
};

class VoiceGameProfileButtonPets : public VoiceGameProfileButton {
 public:
  using VoiceGameProfileButton::Initialize;
  // An overload, not an override. Without the using line above, this declaration would hide the
  // base's one-argument Initialize.
  void Initialize(std::function<void()> onPressed, std::function<bool()> petsController);
  void Check();

 private:
  std::function<bool()> _petsController;
};

class VoiceGameProfileButtonInventory : public VoiceGameProfileButton, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // A true override with the base's signature, so a call through a VoiceGameProfileButton pointer
  // lands here; the two-argument versions of other buttons cannot be reached that way.
  void Initialize(std::function<void()> onPressed) override;
  void Clear() override;
  void UpdateCounts();
  void UpdateNewCounter();
  int newItemsShown() const { return _newItemsShown; }

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _kickAmount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _chanceAmount);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Counter, _newCounter);
  // The template arguments are those of the event: a product type and a 64-bit number here,
  // nothing for the hook below.
  VoiceGameEventHook<ProductType, uint64_t> _productHook;
  VoiceGameEventHook<> _newItemHook;
  int _newItemsShown = 0;
};

class VoiceGameProfileButtonSuperVip : public VoiceGameProfileButton, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using VoiceGameProfileButton::Initialize;
  void Initialize(std::function<void()> onPressed, std::function<bool()> isSaleActive);
  void Clear() override;
  void UpdateVipState();
  const VoiceLobbySuperVipLook& look() const { return _look; }
  Widgets::TimerBase* countdown() const { return _timer; }

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerBase, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);
  VORL_OPTIONAL_PART(engine::SceneObject, _getVipDescription);
  std::function<bool()> _isSaleActive;
  VoiceGameEventHook<> _vipHook;
  // VoiceLobbySuperVipLookFor sets exactly one of the three flags, so a look with none set is
  // still the default one.
  VoiceLobbySuperVipLook _look;
};

class VoiceGameProfileButtonClub : public VoiceGameProfileButton, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using WatchLeaves = std::function<std::shared_ptr<void>(std::function<void(uint64_t)>)>;
  using VoiceGameProfileButton::Initialize;
  // `clansService` is a function: given a handler that takes a user id, it returns an opaque token
  // for the watch. The lobby leaves it empty when it has no collaborators.
  void Initialize(std::function<void()> onPressed, WatchLeaves clansService);
  void Clear() override;
  // `left`: the player has just left (the player state may not know yet).
  void UpdateState(bool left = false);
  // Asks by the part's name and not through the _searchClubIcon member, so the string has to
  // change together with the declared part. It cannot be const because IsPartShown is not.
  bool isSearchShown() { return IsPartShown("_searchClubIcon"); }
  const std::string& emblemUrl() const { return _emblemUrl; }

 private:
  void OnUserExitFromClan(uint64_t userId);
  VORL_OPTIONAL_PART(engine::SceneObject, _searchClubIcon);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _clubIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _clanText);
  std::shared_ptr<void> _clansService;  // the watch on leaves; none without a clans service
  std::string _emblemUrl;
};

class VoiceGameProfileButtonAlbum : public VoiceGameProfileButton {
 public:
  // Filled by position in UpdateProfilePanel, so the order matters here as it does for VipSystem:
  // exchanging isEnabled and collected would compile and mix up a flag with a count.
  struct AlbumsSource {
    std::function<bool()> isEnabled;
    std::function<int()> collected;
    std::function<std::shared_ptr<void>(std::function<void()>)> watch;
  };
  using VoiceGameProfileButton::Initialize;
  void Initialize(std::function<void()> onPressed, AlbumsSource albumsController);
  void Clear() override;
  void UpdateAlbumsButtonCounter();
  void CheckAlbumsBtn();
  int counterShown() const { return _counterShown; }

 private:
  AlbumsSource _albumsController;
  VORL_DECLARED_OPTIONAL_PART(Widgets::Counter, _counter);
  // A shared_ptr<void> remembers how to destroy what it was made from, so the token can be
  // released here without knowing its type. Losing the last reference ends it.
  std::shared_ptr<void> _watch;
  int _counterShown = 0;
};

class VoiceGameProfileButtonWheel : public VoiceGameProfileButton, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::function<void()> onPressed) override;
  void Clear() override;
  void UpdateText();

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _spinsAndAmountText);
  VoiceGameEventHook<ProductType, uint64_t> _productHook;
};

class VoiceGameProfileButtonsPanel : public VoiceProfilePiece {
 public:
  // One action per button, followed by the data sources for the club, album, pets and super-VIP
  // buttons. The inventory and wheel buttons take an action alone.
  struct InitParameters {
    std::function<void()> onPetsButtonPressed;
    std::function<void()> onInventoryButtonPressed;
    std::function<void()> onSuperVipButtonPressed;
    std::function<void()> onClubButtonPressed;
    std::function<void()> onAlbumButtonPressed;
    std::function<void()> onWheelButtonPressed;
    VoiceGameProfileButtonClub::WatchLeaves clansService;
    VoiceGameProfileButtonAlbum::AlbumsSource albumsController;
    std::function<bool()> petsController;
    std::function<bool()> isSuperVipSaleActive;
  };
  void Initialize(InitParameters parameters);
  void Clear();

  VoiceGameProfileButtonPets* petButton() const { return _petButton; }
  VoiceGameProfileButtonInventory* inventoryButton() const { return _inventoryButton; }
  VoiceGameProfileButtonSuperVip* superVipButton() const { return _superVipButton; }
  VoiceGameProfileButtonClub* clubButton() const { return _clubButton; }
  VoiceGameProfileButtonAlbum* albumButton() const { return _albumButton; }
  VoiceGameProfileButtonWheel* wheelButton() const { return _wheelOfFortuneButton; }

 private:
  void BindButtons();
  VORL_DECLARED_OPTIONAL_PART(VoiceGameProfileButtonPets, _petButton);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameProfileButtonInventory, _inventoryButton);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameProfileButtonSuperVip, _superVipButton);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameProfileButtonClub, _clubButton);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameProfileButtonAlbum, _albumButton);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameProfileButtonWheel, _wheelOfFortuneButton);
};

}  // namespace Vorl
