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

#include "engine/ui/Geometry.h"

namespace engine {
class Button;
class Image;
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
class ClanDescriptionView;
class ClanOptionMenuView;
class Profile;
struct InvitePlayerProfile;

// One line of the clan chat as the list shows it, with what its presses open.
class ClanChatMessageData : public Chat::ChatMessageDataBase {
 public:
  using Press = std::function<void(engine::Rect, const std::shared_ptr<ClanChatMessageData>&)>;
  explicit ClanChatMessageData(MessageBody message, bool mine) : body(std::move(message)), _mine(mine) {}
  std::string type() const override { return _mine ? "ClanChatMeMessage" : "ClanChatMessage"; }
  MessageBody body;
  // The translation menu of another member's line, and the error menu of a refused own line.
  Press onMsgPressed;
  Press onErrorPressed;

 private:
  bool _mine;
};

// Another member's line: avatar, name and the text as typed; a press on a line in another
// language asks for its translation.
class ClanChatMessageView : public Widgets::ChatMessageWidgetBase {
 public:
  std::string _colorMsg = "#1c1c1c";
  std::string _colorOrigin = "#D9D9D9";
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  void OnMessagePressed();
  engine::Text* messageText() const { return _messageTxt; }
  engine::Text* translatedText() const { return _translatedTxt; }
  const std::shared_ptr<ClanChatMessageData>& data() const { return _data; }
  bool isSelected() const { return _data && _data->body.isSelected; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _pressListened = false;
  engine::Text* _messageTxt = nullptr;
  engine::Text* _translatedTxt = nullptr;
  engine::Text* _nameTxt = nullptr;
  engine::Button* _messageButton = nullptr;
  engine::SceneObject* _background = nullptr;
  engine::SceneObject* _selectedMark = nullptr;
  Widgets::PlayerAvatar* _avatar = nullptr;
  std::shared_ptr<ClanChatMessageData> _data;
};

// The player's own line, red with a mark when its send failed; the failed line opens its menu.
class ClanChatMeMessageView : public Widgets::ChatMessageWidgetBase {
 public:
  // The tint over the bubble: none for a delivered line (the bubble's own colour shows), red
  // for a refused one.
  engine::Color _greenColor{0, 0, 0, 0};
  engine::Color _redColor{0.91f, 0.26f, 0.33f, 0.45f};
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  void OnErrorPressed();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::Text* _messageTxt = nullptr;
  engine::SceneObject* _errorMark = nullptr;
  engine::Button* _backgroundButton = nullptr;
  engine::Image* _background = nullptr;
  std::shared_ptr<ClanChatMessageData> _data;
};

// The chat page: the history, the input and the send button, and the menus of a pressed line
// (translate or cancel; repeat or delete for a refused one of the player's own).
class ClanChatView : public engine::Component {
 public:
  using ProfileAction = std::function<void(const std::shared_ptr<ShortProfile>&)>;
  using ForeignAction = std::function<void(const std::string& text, const std::string& lang, const std::string& place)>;
  using Line = std::shared_ptr<ClanChatMessageData>;
  static constexpr float DROPDOWN_SHIFT = 10;
  static constexpr float TUTORIAL_DELTA = 160;
  static constexpr const char* STATISTIC_PLACE = "clan";
  float _scrollToLastMessageTime = 0.15f;

  void Initialize(const std::vector<MessageBody>& messages, ProfileAction onElementPressed,
                  std::function<void(const std::string&)> onMessageSendClicked, ForeignAction onForeignMsgClicked = nullptr);
  void AddNewChatMessages(const MessageBody& message);
  void MarkIncorrectMessage(const MessageBody& message);
  void AddReceiverToMessage(const Profile& profile);
  void MessageSendClicked();
  void OnForeignMsgPressed(engine::Rect rect, const Line& translatorData);
  void OnErrorPressed(engine::Rect rect, const Line& errorData);
  void OnTranslateButtonPressed();
  void SetTranslateText(const std::string& translate);
  void OnCancelButtonPressed();
  void OnRetryButtonPressed();
  void OnDeleteButtonPressed();
  void EnableScrolling() { _scrollingEnable = true; }
  void DisableScrolling() { _scrollingEnable = false; }
  bool scrollingEnabled() const { return _scrollingEnable; }
  // Where the menu goes from the pressed line: below it in the lower half of the list, else
  // above it by its own height.
  engine::Vector2 GetPopupShift(engine::Rect line, float popupMenuHeight);
  const Line& currentTranslatorData() const { return _currentTranslatorData; }
  // The widget that shows `line` now, if any.
  ClanChatMessageView* WidgetOf(const Line& line) const;
  // The list's line at `index`, or none.
  Line lineAt(size_t index) const;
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
  void ShowMenu(const Line& line, bool errorMenu, engine::Rect rect);
  void Refresh(const Line& line);
  Line Wrap(const MessageBody& message);
  void OnElementClicked(const Widgets::ChatScrollerOSA::Data& data);
  ProfileAction _onElementClicked;
  std::function<void(const std::string&)> _onMessageSendClicked;
  ForeignAction _onForeignMsgClicked;
  Line _currentTranslatorData;
  Line _currentErrorData;
  bool _scrollingEnable = true;
  bool _lowSide = false;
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
  void SendInviteToPlayer(const InvitePlayerProfile& inviteProfile);
  void ClanChatMessageSent(const std::string& text);
  void SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place);
  const std::shared_ptr<ClanData>& currentClanData() const { return _currentClanData; }

 private:
  void InitClanData(int32_t clanId);
  void InitChatMessages(int32_t clanId);
  void OnClanInfoReceived(const std::shared_ptr<ClanData>& clanData);
  void OnUserLeftClan(uint64_t userId, bool isKicked);
  void OnClanChatNewMessageReceived(const MessageBody& message);
  void OnUserJoinToClanReceived(const std::shared_ptr<ShortProfile>& profile);
  void UpdateClanPoints(float points);
  void MarkIncorrectMessageInClanChat(const MessageBody& message);
  static void OnClanChatMessageFailed(const std::string& error);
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
  void OnTranslationError();
  void SetPage(int page);
  void ShowHint(const std::string& text);
  void UpdateClanPoints(float points);
  void SetInviteInteractable(bool interactable);
  // Leave 0, Options 1 (ClanOptionMenuView::MenuType).
  void OnMenuPressed(int menuType);

  ClanChatView* chat() const { return _chatView; }
  Clans::SimplePlayersListView* members() const { return _playersListView; }
  ClanDescriptionView* description() const { return _clanDescriptionView; }
  ClanOptionMenuView* optionMenu() const { return _clanOptionMenuView; }
  engine::Text* nameLabel() const { return _clanNameLabel; }
  engine::Text* descriptionLabel() const;
  engine::Text* participantsLabel() const;
  bool joinShown() const;
  bool inviteShown() const;
  const std::string& joinLockText() const;
  bool chatTabShown() const { return _chatTabButton->sceneObject()->isActive(); }
  bool leaveShown() const;
  bool optionsShown() const;
  int page() const { return _page; }
  void PressJoin();
  void PressLeave() { OnMenuPressed(0); }

 protected:
  void OnInitialized() override;

 private:
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->OnGoBackHandle());
  VORL_BUTTON(_chatTabButton, SetPage(0));
  VORL_BUTTON(_clanTabButton, SetPage(1));
  VORL_PART(engine::Text, _clanNameLabel);
  VORL_PART(engine::SceneObject, _lockerMark);
  VORL_PART(engine::SceneObject, _chatPage);
  VORL_PART(engine::SceneObject, _clanPage);
  VORL_PART(engine::SceneObject, _membersList);
  VORL_PART(engine::Text, _hintText);
  VORL_PART(engine::SceneObject, _hint);

  ClanChatView* _chatView = nullptr;
  Clans::SimplePlayersListView* _playersListView = nullptr;
  ClanDescriptionView* _clanDescriptionView = nullptr;
  ClanOptionMenuView* _clanOptionMenuView = nullptr;
  std::string _noText;
  int _page = 1;
  bool _isMember = false;
};

}  // namespace Vorl
