#pragma once
// The sliding panel of the room screen that holds the player's private conversations: the
// conversation list or one partner's messenger, expanded to almost the screen's height or
// collapsed to its lower part, following the keyboard, with a badge when the room chat
// mentions the player and a ward hint the first times a ward conversation opens.

#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "engine/ui/Tween.h"
#include "ui/framework/TableConversations.h"
#include "ui/widgets/lists/ScrollbarAndPanels.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Vorl::UI {
class IRoomChatMentions;
}

namespace Vorl {

struct SocialCollaborators;
class MessagesController;
class RoomDialogsListModel;
class RoomDialogsListView;
class RoomPersonalMessengerModel;
class RoomPersonalMessengerView;
class ShortProfile;
class Profile;

class RoomPersonalDialogsPanel : public Widgets::SlidingMenuPanelBaseInvert, public UI::ITableConversations, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr float DELTA_EXPANDED = 28.0f;
  static constexpr float DELTA_COLLAPSED = 620.0f;
  static constexpr float MENTION_POSITION_SHOWN = -50.0f;
  static constexpr float MENTION_POSITION_HIDDEN = -111.0f;
  static constexpr float MENTION_DURATION = 0.4f;
  static constexpr float FIXES_SIZE_WHEN_KEYBOARD_IS_SHOWN = 286.0f;
  static constexpr int WARDS_PANEL_MAX_SHOWN_AMOUNT = 3;
  static constexpr const char* kWardPanelShownKey = "ward_panel_shown";
  static constexpr const char* kStatisticKey = "room_personal_dialog_panel_click";

  RoomPersonalDialogsPanel();
  ~RoomPersonalDialogsPanel() override;

  Vorl::Utils::Event<> onShow;
  Vorl::Utils::Event<> onHide;

  // Called by the room screen's view each time that screen shows.
  void Init(const SocialCollaborators* game, UI::IRoomChatMentions* chat, int relationServiceType);
  void Show(const std::string& source, const std::shared_ptr<ShortProfile>& profile);
  // Another table's hand-over: the app's record from its links, the relations' service type from
  // the relations service.
  void SetupTable(const UI::AppLinks* links, UI::IRoomChatMentions* chat) override;
  void ShowConversations(const std::string& source) override { Show(source, nullptr); }
  bool conversationsShown() const override { return isShown(); }
  void HidePanel();
  void ShowMessenger(const std::shared_ptr<ShortProfile>& profile, bool isWard);
  void ShowDialogs();
  bool isExpanded() const { return _isExpanded; }
  void SetExpanded(bool value);
  bool isShown() const { return !isHidden(); }

  void OnHidePressed();
  void OnExpandPressed();
  void OnMentionPressed();
  void OnMentioned(const std::string& mentionId);
  void OnMessageNotificationPressed(const std::shared_ptr<ShortProfile>& profile);
  // The room screen hides: message-notice taps stop coming here until the next Init.
  void ReleaseNotificationReceiver();
  void MoveMessengerByKeyboard(float height);
  float GetHeight() const;
  void SetActualSize();

  RoomPersonalMessengerView* messengerView() const { return _messengerView; }
  RoomDialogsListView* dialogsView() const { return _dialogsView; }
  RoomPersonalMessengerModel* messenger() const { return _messenger.get(); }
  const std::string& mentionId() const { return _mentionId; }
  bool wardPanelShown() const;
  bool mentionShown() const;
  bool messengerShown() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  void UnsubscribeAll();
  void SetWardPanelShown(bool shown);
  void MoveMention(bool shown);

  VORL_DECLARED_OPTIONAL_PART(RoomDialogsListView, _dialogsView);
  VORL_DECLARED_OPTIONAL_PART(RoomPersonalMessengerView, _messengerView);
  VORL_OPTIONAL_PART(engine::SceneObject, _expandBtn);
  VORL_OPTIONAL_PART(engine::SceneObject, _collapseBtn);
  VORL_OPTIONAL_PART(engine::SceneObject, _mentionAnimation);
  engine::RectTransform* _mentionRect = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _wardPanel);
  // The ward panel's own close button.
  struct WardPanelParts : UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::Button, _wardPanelCloseButton);
  } _wardPanelParts;
  VORL_OPTIONAL_BUTTON(_hideButton, OnHidePressed());
  // Where a tap beside the open panel closes it (the sliding panel's own field).
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _closeFieldPart, "_closeField");
  engine::RectTransform* _panelRect = nullptr;
  bool _bound = false;

  const SocialCollaborators* _game = nullptr;
  // The game may go first when the app shuts down: nothing of it is touched after.
  std::weak_ptr<char> _gameAlive;
  const SocialCollaborators* app() const { return _gameAlive.expired() ? nullptr : _game; }
  UI::IRoomChatMentions* _chat = nullptr;
  std::weak_ptr<void> _chatAlive;
  uint64_t _mentionRegistration = 0;
  std::unique_ptr<RoomDialogsListModel> _dialogs;
  std::unique_ptr<RoomPersonalMessengerModel> _messenger;
  MessagesController* _messagesController = nullptr;
  bool _isExpanded = false;
  std::string _mentionId;
  int _wardPanelShownAmount = 0;
  engine::Tween _sizeTween;
  engine::Tween _mentionTween;
};

}  // namespace Vorl
