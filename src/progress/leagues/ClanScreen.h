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
#include "progress/leagues/ClanChatView.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"

#include "engine/ui/Geometry.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class AnimatorPageIndexView;
class HorizontalPager;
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

// Shown with a clan id (a boxed 32-bit integer); a show without one shows the player's own clan.
class ClanScreen : public UI::AScreenWith<int32_t, ClanScreenView, UI::AScreenViewModelWithStat<ClanScreenView>> {
 public:
  VORL_UI_MODEL(ClanScreen)
  bool canGoBack() const override { return true; }
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  // Each ends with `done` or `failed` once.
  void JoinToClan(std::function<void()> done, std::function<void(const std::string&)> failed);
  void InviteFriend(std::function<void()> done, std::function<void(const std::string&)> failed);
  void ShowLeaveClanDialog();
  void OnUpdateClanData();
  void ShowMemberProfile(const std::shared_ptr<ShortProfile>& profile);
  void ShowMemberRemoveDialog(const Profile& profile);
  // The owner's answer to the removal question: true removes the member.
  void OnKickDialogButton(uint64_t userId, bool isKick);
  // The friends to invite arrived: a list with anyone in it opens the invitation dialog.
  void OnInviteRequestCompleted(const std::vector<InvitePlayerProfile>& friends);
  void OnHideInviteDialog();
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
  // The member list's presses: a profile, a removal, a name that addresses the member in the chat.
  void SubscribeToEvents();
  void ClickOnPlayersName(const Profile& profile);
  const std::shared_ptr<ClanData>& clanData() const { return _clanData; }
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
  // Whether the player may swipe between the chat and the clan, and the page the pager is on.
  bool pagingAllowed() const { return _pagingAllowed; }
  int pagerPage() const;
  void PressJoin();
  void PressLeave() { OnMenuPressed(0); }

 protected:
  void OnInitialized() override;
  void OnHidden() override;

 private:
  void CheckChatTutorial();
  // Members page through the chat and the clan; anyone else sees the clan page only. The switch
  // made here is immediate.
  void SetPaging(bool isMember);
  void OnPageChanged(int page);
  engine::Routine RestorePagerLerp();
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->OnGoBackHandle());
  VORL_BUTTON(_chatTabButton, SetPage(0));
  VORL_BUTTON(_clanTabButton, SetPage(1));
  VORL_PART(engine::Text, _clanNameLabel);
  VORL_PART(engine::SceneObject, _lockerMark);
  VORL_PART(engine::SceneObject, _chatPage);
  VORL_PART(engine::SceneObject, _clanPage);
  // Page 0 the chat, page 1 the clan; the tab row is its page indicator, the chat tab first.
  VORL_DECLARED_PART(Widgets::HorizontalPager, _horizontalPager);
  VORL_DECLARED_PART(Widgets::AnimatorPageIndexView, _animatorPageIndexView);
  VORL_PART(engine::SceneObject, _membersList);
  VORL_PART(engine::Text, _hintText);
  VORL_PART(engine::SceneObject, _hint);

  VORL_NAMED_DECLARED_OPTIONAL_PART(ClanChatView, _chatView, "_chatPanel");
  VORL_NAMED_DECLARED_OPTIONAL_PART(Clans::SimplePlayersListView, _playersListView, "_membersPanel");
  std::shared_ptr<Profile> _playerProfile;
  std::shared_ptr<ClanData> _clanData;
  VORL_DECLARED_OPTIONAL_PART(ClanDescriptionView, _clanDescriptionView);
  VORL_DECLARED_OPTIONAL_PART(ClanOptionMenuView, _clanOptionMenuView);
  std::string _noText;
  int _page = 1;
  bool _isMember = false;
  uint64_t _pageToken = 0;
  bool _pagingAllowed = false;
  float _pagerLerp = 7.5f;
  engine::RoutineHandle _lerpRestore;
};

}  // namespace Vorl
