#pragma once
// The relation rewards as cards: one at a time, in arrival order, each sliding from an anchor out
// of sight to a visible one, up for 30 s at most, leaving by itself, by a swipe up, by its close
// button or after its action button, whose action depends on the rewarded product.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/records/ProductType.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/ScreenContracts.h"
#include "ui/framework/DeclaredParts.h"
#include "engine/ui/Input.h"
#include "net/records/RelationsEventsRecords.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class RewardNotificationsController;
namespace UI {
class IRelationPoints;
}
namespace Utils {
class DragEventsHandler;
}
namespace Widgets {
class PlayerAvatar;
class RelationPointsBar;
}

using Network::Events::NewRewardNotification;

// A card's template by product type.
struct RewardNotificationSetting {
  ProductType productType = ProductType::Unknown;
  std::string view;  // the card's prefab
};
struct RewardsNotificationsSettings {
  std::vector<RewardNotificationSetting> _notificationSettings;
  // The first template of the type; none (and an error line) without one.
  const RewardNotificationSetting* GetNotificationByType(ProductType type) const;
};
struct ButtonSetting {
  ProductType productType = ProductType::Unknown;
  std::string buttonIcon;
};
struct RewardButtonSettings {
  std::vector<ButtonSetting> _buttonSettings;
  const ButtonSetting* GetButtonIconByType(ProductType type) const;
};

// What the manager asks of a card.
class IRewardNotificationView {
 public:
  using OnButtonPressedAction = std::function<void(const NewRewardNotification&)>;
  using OnHideCompleteAction = std::function<void(engine::SceneObject*, bool isAutohide)>;
  virtual ~IRewardNotificationView() = default;
  virtual void Init(const NewRewardNotification& notificationData, OnButtonPressedAction onButtonPressed,
                    OnHideCompleteAction onHideComplete) = 0;
  virtual void AnimateShow(engine::Vector3 position, std::function<void()> onShowComplete) = 0;
};

// A card: slides in, waits, slides out, and reports its button and its end.
class ARewardNotificationView : public engine::Component, public IRewardNotificationView, public virtual UI::DeclaredParts {
 public:

  float _showAnimationDuration = 0.5f;
  float _showDuration = 30;
  bool IsHiding = false;

  void Init(const NewRewardNotification& notificationData, OnButtonPressedAction onButtonPressed,
            OnHideCompleteAction onHideComplete) override;
  void AnimateShow(engine::Vector3 position, std::function<void()> onShowComplete) override;
  void AnimateHide(bool isAutohide);
  virtual void OnButtonPressed();
  void OnCloseButton();
  void OnBeginDrag(const engine::PointerInput& data);
  void OnEndDrag(const engine::PointerInput& data);

 protected:
  void OnCreated() override;
  // Binds the card's parts and its kind's: again at Init, since the parts' components are made
  // after the card's.
  virtual void BindParts();
  virtual void InitComponents(const NewRewardNotification& notice) = 0;
  // Presses the button whatever the card's own press does first.
  void PressBase();

  NewRewardNotification _notificationData;
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _actionButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _closeButton);
  // The card's drag events: a flick up hides it.
  Utils::DragEventsHandler* _dragHandler = nullptr;

 private:
  engine::Routine MoveTo(engine::Vector3 target, bool showing, bool isAutohide, std::function<void()> done);
  engine::Routine AutoHide();
  OnButtonPressedAction _onButtonPressed;
  std::function<void()> _onShowComplete;
  OnHideCompleteAction _onHideComplete;
  engine::RoutineHandle _autoHideSequence;
  engine::RoutineHandle _move;
  engine::Vector3 _initialPosition;
  engine::Vector2 _dragStartPosition;
};

class RewardItemNotification : public ARewardNotificationView {
 public:
  static constexpr int DEFAULT_ITEMS_AMOUNT = 10;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rewardIcon);
  void OnButtonPressed() override;

 protected:
  void InitComponents(const NewRewardNotification& notice) override;
};

class RewardWithProfileNotification : public ARewardNotificationView {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _relationsLevelText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _buttonIcon);
  RewardButtonSettings _buttonSettings;

 protected:
  void BindParts() override;
  void InitComponents(const NewRewardNotification& notice) override;
};

class RewardNotificationsManager {
 public:
  static constexpr const char* FROM_PLACE = "RewardNotificationsManager";
  // The layer with the two anchors the cards move between.
  static constexpr const char* kLayerPrefab = "Widgets/hdpi/RewardNotices";

  RewardNotificationsManager();
  ~RewardNotificationsManager();
  // At every options load; a repeated Init keeps one subscription.
  void Init(RewardNotificationsController* controller, UI::IRelationPoints* relationsService);
  void Clear() { initialized = false; }
  // The account's session ended: its waiting cards are dropped and the shown one slides away.
  void ClearForLogout();

  // How often Init ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // 0 Default, 10 VorlAnimation, 20 MoveCenterAnimation, 30 IncreaseChance, 40 PrivateBackground.
  static int GetRelationSettingByProductType(ProductType type);
  void OnAdded(const NewRewardNotification& notice);
  void OnButtonPressed(const NewRewardNotification& notice);

  // Plays the relation points bar from the old to the new value, on a screen that allows it.
  void OnRelationPointsUpdated(const int& from, const int& to, const int& max);
  // False without a screen; true when the screen's type is one of _allowedScreens.
  bool IsAllowedOnScreen(const UI::IScreenViewModel* screen) const;
  // The screens on which the relation points bar may show (a layout setting): the room, where
  // the relation points change, and the relations screen, whose header shows them.
  std::vector<UI::ScreenTypeReference> _allowedScreens{UI::ScreenTypeReference("RoomScreen"),
                                                       UI::ScreenTypeReference("AdvancedRelationsScreen")};
  // The bar on the notices' layer; none until the layer is made.
  Widgets::RelationPointsBar* relationPointsAnimation();

  bool isShowing() const { return _isShowing; }
  size_t queued() const { return _notificationsQueue.size(); }
  static constexpr size_t kMaxQueuedCards = 20;
  ARewardNotificationView* shownCard() const;
  RewardsNotificationsSettings _settings;

 private:
  void TriggerNotificationShow();
  void OnHideCompleted(engine::SceneObject* card, bool isAutohide);
  engine::SceneObject* Layer();
  engine::SceneObject* TakeCard(const std::string& prefab);

  std::deque<NewRewardNotification> _notificationsQueue;
  RewardNotificationsController* _controller = nullptr;
  std::weak_ptr<void> _controllerLife;
  UI::IRelationPoints* _relationsService = nullptr;
  bool _isShowing = false;
  // Counts the logouts: a card's press belongs to the session it was shown in.
  uint64_t _session = 0;
  uint64_t _registration = 0;
  uint64_t _pointsRegistration = 0;
  engine::Weak<Widgets::RelationPointsBar> _relationPointsAnimation;
  engine::Weak<engine::SceneObject> _layer;
  engine::Weak<engine::SceneObject> _shown;
  std::map<std::string, std::vector<engine::Weak<engine::SceneObject>>> _pools;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
