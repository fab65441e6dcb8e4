#pragma once
// The clan screen: one clan's name, lock mark, emblem, points, members and description, a join
// or invite button, the members best first, and for the clan's own members the clan chat page
// and a menu with Leave and, for the owner, Options. Without a parameter it shows the player's
// own clan.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/LeaguesClansRecords.h"
#include "room/chat/ChatMessageDataBase.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/ChatScrollerOSA.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class PlayerAvatar;
class PopupWithText;
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets

namespace Vorl::Clans {
class SimplePlayersListView;
}

namespace Vorl {

class ClanScreenView;
class Profile;

// One line of the clan chat as the list shows it.
class ClanChatMessageData : public Chat::ChatMessageDataBase {
 public:
  explicit ClanChatMessageData(MessageBody message, bool mine) : body(std::move(message)), _mine(mine) {}
  std::string type() const override { return _mine ? "ClanChatMeMessage" : "ClanChatMessage"; }
  MessageBody body;

 private:
  bool _mine;
};

// Another member's line: avatar, name and the text as typed.
class ClanChatMessageView : public Widgets::ChatMessageWidgetBase {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  engine::Text* messageText() const { return _messageTxt; }

 protected:
  void OnCreated() override;

 private:
  engine::Text* _messageTxt = nullptr;
  engine::Text* _nameTxt = nullptr;
  Widgets::PlayerAvatar* _avatar = nullptr;
};

// The player's own line, red with a mark when its send failed.
class ClanChatMeMessageView : public Widgets::ChatMessageWidgetBase {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;

 protected:
  void OnCreated() override;

 private:
  engine::Text* _messageTxt = nullptr;
  engine::SceneObject* _errorMark = nullptr;
};

// The chat page: the history, the input and the send button.
class ClanChatView : public engine::Component {
 public:
  using ProfileAction = std::function<void(const std::shared_ptr<ShortProfile>&)>;
  void Initialize(const std::vector<MessageBody>& messages, ProfileAction onElementPressed,
                  std::function<void(const std::string&)> onMessageSendClicked);
  void AddNewChatMessages(const MessageBody& message);
  void MarkIncorrectMessage(const MessageBody& message);
  void AddReceiverToMessage(const Profile& profile);
  void MessageSendClicked();
  // The texts of the list's lines in order (tests read them).
  std::vector<std::string> texts() const;
  engine::InputField* input() const { return _input; }
  bool placeholderShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  engine::InputField* _input = nullptr;
  engine::Button* _sendButton = nullptr;
  engine::SceneObject* _placeholder = nullptr;
  Widgets::VerticalScrollerOsaAdapter* _scroller = nullptr;
  std::unique_ptr<Widgets::ChatScrollerOSA> _list;
  ProfileAction _onElementClicked;
  std::function<void(const std::string&)> _onMessageSendClicked;
};

// Shown with a clan id (a boxed 32-bit integer); a show without one shows the player's own clan.
class ClanScreen : public UI::AScreenWith<int32_t, ClanScreenView, UI::AScreenViewModelWithStat<ClanScreenView>> {
 public:
  VORL_UI_MODEL(ClanScreen)
  bool canGoBack() const override { return true; }
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void JoinToClan();
  void InviteFriend();
  void ShowLeaveClanDialog();
  void OnUpdateClanData();
  void ShowMemberProfile(const std::shared_ptr<ShortProfile>& profile);
  void ShowMemberRemoveDialog(const Profile& profile);
  void ClanChatMessageSent(const std::string& text);
  const std::shared_ptr<ClanData>& currentClanData() const { return _currentClanData; }

 private:
  void InitClanData(int32_t clanId);
  void InitChatMessages(int32_t clanId);
  void OnClanInfoReceived(const std::shared_ptr<ClanData>& clanData);
  void OnUserLeftClan(uint64_t userId, bool isKicked);
  void OnClanLeaveAccepted(const std::shared_ptr<Profile>& newOwnerProfile);
  void OnUpdateClan(int32_t emblemId, const std::string& description, bool isPrivate);
  void Unsubscribe();
  int32_t OwnClanId() const;

  std::shared_ptr<ClanData> _currentClanData;
  std::vector<std::function<void()>> _unsubscribe;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class ClanScreenView : public UI::SpinnerLoadingScreen<ClanScreen> {
 public:
  void SetClanData(const ClanData& clanData, int32_t maxMembersAmount);
  void InitChatMessages(const std::vector<MessageBody>& messages);
  void DisableChat();
  void SetPage(int page);
  void ShowHint(const std::string& text);

  ClanChatView* chat() const { return _chatView; }
  Clans::SimplePlayersListView* members() const { return _playersListView; }
  engine::Text* nameLabel() const { return _clanNameLabel; }
  engine::Text* descriptionLabel() const { return _descriptionLabel; }
  engine::Text* participantsLabel() const { return _participantsLabel; }
  bool joinShown() const { return _joinButton->sceneObject()->isActive(); }
  bool inviteShown() const { return _inviteButton->sceneObject()->isActive(); }
  const std::string& joinLockText() const { return _joinLockText; }
  bool chatTabShown() const { return _chatTabButton->sceneObject()->isActive(); }
  bool leaveShown() const { return _leaveButton->sceneObject()->isActive(); }
  bool optionsShown() const { return _optionsButton->sceneObject()->isActive(); }
  int page() const { return _page; }
  void PressJoin();
  void PressLeave() { if (auto* m = _viewModel()) m->ShowLeaveClanDialog(); }

 protected:
  void OnInitialized() override;

 private:
  void OnInvitePressed();
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->OnGoBackHandle());
  VORL_BUTTON(_chatTabButton, SetPage(0));
  VORL_BUTTON(_clanTabButton, SetPage(1));
  VORL_BUTTON(_joinButton, PressJoin());
  VORL_BUTTON(_inviteButton, OnInvitePressed());
  VORL_BUTTON(_leaveButton, PressLeave());
  VORL_BUTTON(_optionsButton, if (auto* m = _viewModel()) m->OnUpdateClanData());
  VORL_BUTTON(_pointsButton, ShowHint(Localized("clan_points_description", "The number of points of the club league that the clan scored in the current round")));
  VORL_PART(engine::Text, _clanNameLabel);
  VORL_PART(engine::SceneObject, _lockerMark);
  VORL_PART(engine::Text, _pointsLabel);
  VORL_PART(engine::Text, _participantsLabel);
  VORL_PART(engine::Text, _descriptionLabel);
  VORL_OPTIONAL_PART(RemoteRawImage, _emblem);
  VORL_PART(engine::SceneObject, _chatPage);
  VORL_PART(engine::SceneObject, _clanPage);
  VORL_PART(engine::SceneObject, _membersList);
  VORL_PART(engine::Text, _hintText);
  VORL_PART(engine::SceneObject, _hint);
  static std::string Localized(const std::string& key, const std::string& fallback);

  ClanChatView* _chatView = nullptr;
  Clans::SimplePlayersListView* _playersListView = nullptr;
  std::string _joinLockText;
  std::string _inviteLockText;
  int _page = 1;
  bool _isMember = false;
};

}  // namespace Vorl
