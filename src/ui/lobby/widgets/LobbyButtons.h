#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Image;
}  // namespace engine

namespace Vorl {
class ShortProfile;
namespace Config {
enum class WeddingState;
}
namespace Widgets {
class Counter;
class DisableButtonComponent;
class PlayerAvatar;
class PopupWithText;
class TimerBase;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::UI {

// A lobby button with its count badge, countdown and sticker.
class LobbyButton : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  Vorl::Widgets::Counter* _counter = nullptr;
  Vorl::Widgets::TimerBase* _timer = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _sticker);
  Vorl::Widgets::DisableButtonComponent* _disableButtonComponent = nullptr;

  void SetCount(int count) { UpdateCount(count); }
  void UpdateCount(int count);
  int count() const { return _count; }
  void SetEndTime(Vorl::Utils::DateTime endTime) { UpdateTimer(endTime); }
  void UpdateTimer(Vorl::Utils::DateTime endTime);
  void SetShowTimer(bool value) { TimerVisible(value); }
  void TimerVisible(bool value);
  void SetShowSticker(bool value) { StickerVisible(value); }
  void StickerVisible(bool value);
  // The icon's rectangle on the full-screen canvas, where hints point.
  engine::Rect hintRect() const;
  Vorl::Widgets::TimerBase* GetTimer() const { return _timer; }
  void SetDisabled(bool isDisabled);

 protected:
  void OnCreated() override { BindParts(); }
  void Start() override { BindParts(); }
  virtual void BindParts();

 private:
  int _count = 0;
};

// The contacts button: the matching picture while the truth-or-dare matching list is on.
class ContactsLobbyButton : public LobbyButton {
 public:
  std::string _defaultSprite;
  std::string _matchingSprite;

 protected:
  void OnShown() override;
};

// The inventory button: the retro store's icon while that store is on.
class InventoryLobbyButton : public LobbyButton {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _retroStoreIcon);

 protected:
  void BindParts() override;
  void OnShown() override;
};

// The VIP button: the subscription's icon while subscriptions are on, the sticker during the
// super-VIP sale.
class VipLobbyButton : public LobbyButton {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _vipSubscriptionIcon);

  // The super-VIP sale is on, the player is not super-VIP and the server time lies inside it.
  static bool IsActiveSale();

 protected:
  void BindParts() override;
  void OnShown() override;
};

// The wedding button: a heart for a received proposal, an hourglass while waiting for an answer,
// and a one-time hint when weddings first appear.
class WeddingLobbyButton : public LobbyButton {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _heartIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _waitingIcon);
  Vorl::Widgets::PopupWithText* _hint = nullptr;
  static constexpr const char* kHintShownKey = "weddingLobbyButtonHintShown";

  void SetupWeddingState(Config::WeddingState state);

 protected:
  void BindParts() override;
};

// The hall-of-fame button with the leader's photo.
class HallOfFameLobbyButton : public LobbyButton {
 public:
  Vorl::Widgets::PlayerAvatar* _playerAvatar = nullptr;

  void Initialize(const std::shared_ptr<const ShortProfile>& profile);
  void LoadUser(const std::shared_ptr<const ShortProfile>& shortProfile);

 protected:
  void BindParts() override;
};

// The buttons above the lobby's cards: ratings and the hall of fame, or, with relations, the
// relations button beside short forms of the other two.
class LobbyTopPanelButtonsPanel : public Vorl::Utils::ValidateComponent {
 public:
  enum class ButtonType { Rating = 0, HallOfFame = 1, Relations = 2 };

  LobbyButton* _ratingButton = nullptr;
  HallOfFameLobbyButton* _hallOfFameButton = nullptr;
  HallOfFameLobbyButton* _hallOfFameShortButton = nullptr;
  LobbyButton* _ratingsShortButton = nullptr;
  LobbyButton* _relationsButton = nullptr;

  void Initialize(const std::shared_ptr<const ShortProfile>& topPlayerProfile, std::function<void(ButtonType)> onButtonPressed,
                  bool isRelationsEnabled);
  void InitHallOfFame(const std::shared_ptr<const ShortProfile>& profile, bool isShortVersion);
  void OnRatingPressed() { Raise(ButtonType::Rating); }
  void OnHallOfFamePressed() { Raise(ButtonType::HallOfFame); }
  void OnRelationsPressed() { Raise(ButtonType::Relations); }

 protected:
  void OnCreated() override;
  void Start() override { BindParts(); }

 private:
  void BindParts();
  void Raise(ButtonType type) {
    if (_onButtonPressed) _onButtonPressed(type);
  }
  std::function<void(ButtonType)> _onButtonPressed;
  bool _buttonsBound = false;
};

}  // namespace Vorl::UI
