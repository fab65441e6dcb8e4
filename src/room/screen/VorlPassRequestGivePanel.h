#pragma once
// The season-pass choices of the player card: ask the other player for the pass or give it to
// them. `VorlPassRequestGivePanel` offers one or both from the two players' pass state and keeps
// the choice last used on top; `VorlPassHudButtons` is a collapsible pair of the same choices.
// Both only report the choice (true: give, false: request); the card acts on it.

#include <functional>
#include <memory>

#include "engine/loop/Scene.h"
#include "ui/widgets/player/ViewDataAssets.h"
#include "ui/widgets/player/VipLevelBadge.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine

namespace Vorl {
class ProfileReadOnly;
class VipSystemController;
}  // namespace Vorl
namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl::Room {

enum class VpRequestPanelState { none = 0, single = 1, doubleChoice = 2 };

class VorlPassRequestGivePanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // 1: the request button is on top; 0 or missing: the give button is.
  static constexpr const char* kModeKey = "vorlPassRequestModeInContextMenu";
  // Whether the target was already asked by the local player: its request buttons are dimmed and
  // a tap on one explains it instead of asking again.
  bool alreadyRequested() const { return _alreadyRequested; }

  void Setup(const ProfileReadOnly* targetPlayer, std::function<void(bool)> pressRequestGiveBtnHandler);
  void OnGiveButtonPressed();
  void OnRequestButtonPressed();
  void OnShowMoreButtonPressed(bool value);
  // A press on a request button, also one that is not interactable.
  void ClickRequestVpButtonTrigger(engine::Button* button);
  void SetActive(bool active);

  VpRequestPanelState panelState() const { return _panelState; }
  bool isGiveBtnOnTop() const { return _isGiveBtnOnTop; }
  // The buttons as they show: top and bottom give and request.
  engine::Button* requestVpBtnTop() const { return _requestVpBtnTop; }
  engine::Button* giveVpBtnTop() const { return _giveVpBtnTop; }
  engine::Button* requestVpBtnBottom() const { return _requestVpBtnBottom; }
  engine::Button* giveVpBtnBottom() const { return _giveVpBtnBottom; }
  engine::SceneObject* commonTopSubPanel() const { return _commonTopSubPanel; }
  engine::SceneObject* commonBottomSubPanel() const { return _commonBottomSubPanel; }

 protected:
  void OnCreated() override;
  virtual void SetPanelState(VpRequestPanelState state, bool ownPremium);
  virtual void SetupInteractability();

 private:
  void OrderButtons();
  void Swap();
  bool IsGiveLower() const;

  VORL_OPTIONAL_PART(engine::Button, _requestVpBtnTop);
  VORL_OPTIONAL_PART(engine::Button, _giveVpBtnTop);
  VORL_OPTIONAL_PART(engine::Button, _requestVpBtnBottom);
  VORL_OPTIONAL_PART(engine::Button, _giveVpBtnBottom);
  VORL_OPTIONAL_PART(engine::SceneObject, _commonTopSubPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _commonBottomSubPanel);
  VORL_OPTIONAL_PART(engine::Toggle, _showMoreToggle);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _requestVpHint);
  bool _alreadyRequested = false;
  std::function<void(bool)> _pressRequestGiveBtnHandler;
  bool _isGiveBtnOnTop = true;
  VpRequestPanelState _panelState = VpRequestPanelState::none;
  const ProfileReadOnly* _targetPlayer = nullptr;
};

class VorlPassHudButtons : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Init(const ProfileReadOnly* targetPlayer, std::function<void(bool)> onRequestVpPressed);
  void OnExpandButtonPressed();
  void OnCollapseButtonPressed();
  void OnGiveButtonPressed();
  void OnRequestButtonPressed();
  bool isExpanded() const;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _buttonsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _expandButton);
  // The expand button's object is also the part hidden while the pair is open.
  VORL_NAMED_OPTIONAL_BUTTON(_expandButtonPress, "_expandButton", OnExpandButtonPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _vpButtonsPanel);
  VORL_OPTIONAL_BUTTON(_collapseButton, OnCollapseButtonPressed());
  VORL_OPTIONAL_BUTTON(_giveButton, OnGiveButtonPressed());
  VORL_OPTIONAL_BUTTON(_requestButton, OnRequestButtonPressed());
  std::function<void(bool)> _onRequestVpPressed;
  const ProfileReadOnly* _targetPlayer = nullptr;
};

// The local player's VIP level badge.
class VipSystemBadgePanel : public engine::Component, public Widgets::IVipLevelBadge, public virtual ::Vorl::UI::DeclaredParts {
 public:
  Vorl::Widgets::VipSystemBadgeData _vipSystemBadgeData;
  void Initialize(const VipSystemController* vipSystemController, Vorl::Widgets::VipSystemBadgeSize badgeSize);
  void InitializeBadge(const IVipLevelSource* levelSource, Widgets::VipSystemBadgeSize badgeSize) override;

 protected:
  void OnCreated() override;

 private:
  VORL_PART_OR_OWN(engine::Image, _image);
  const IVipLevelSource* _vipSystemController = nullptr;
};

}  // namespace Vorl::Room
