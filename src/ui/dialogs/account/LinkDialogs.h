#pragma once
// Linking a social network to the device account, and the choice when that network already has
// a player of its own.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialogs/account/AccountLinks.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// The sign-in to a provider and the merge request that links it to the device account. It runs
// as tasks that outlive the dialog that started it.
class SocialLinkFlow : public std::enable_shared_from_this<SocialLinkFlow> {
 public:
  int32_t connectRetryCount = 5;
  std::vector<int32_t> connectRetryDelay{1, 2, 5, 10, 15, 20};
  // What "conflict" does (the state completes and the dialog hides after it).
  std::function<void()> onConflict;
  // Hides the dialog that started the flow (when it still exists).
  std::function<void()> hideDialog;
  // A failed or refused link (and a conflict) signs back in with the device account before it
  // ends, so no later start signs in elsewhere; a failed or refused one then calls onLinkFailed
  // and leaves the dialog open.
  bool restoreOnFailedLink = false;
  std::function<void()> onLinkFailed;
  // Retry i waits connectRetryDelay[i] (the last entry for the retries past it) instead of the
  // first entry every time.
  bool delayPerRetry = false;

  void Start(SocnetType type);
  engine::Routine ConnectSocialNetworkAsync(SocnetType type, Merovint::Utils::ProgressStatePtr state);
  engine::Routine RequestLink(Merovint::Utils::ProgressStatePtr state, SocnetType type);
  engine::Routine RestoreMD(Merovint::Utils::ProgressStatePtr state);
  // RestoreMD without hiding the dialog.
  engine::Routine RestoreDeviceAccount(Merovint::Utils::ProgressStatePtr state);
  // Runs RestoreMD as a task of its own.
  void StartRestoreMD();

 private:
  // The remembered provider before the link's sign-in: a failed merge gives it back.
  std::string _lastUsedNetwork;
};

// The provider buttons of a sign-up view: one flow at a time, each press through the view's
// request helper.
struct ProviderButtons {
  engine::Button* vk = nullptr;
  engine::Button* ok = nullptr;
  engine::Button* gg = nullptr;
  engine::Button* ai = nullptr;
};
bool PressProviderButton(IDialogView& view, const ProviderButtons& buttons, SocnetType type,
                         std::function<engine::Routine(Merovint::Utils::ProgressStatePtr, SocnetType)> link);
// The terms and the privacy policy, from a sign-up view's links.
void OpenTermsPage();
void OpenPolicyPage();

// The merge request with the identity of the provider signed in last; `selected` is empty for a
// plain link. Fails the state when the request fails.
engine::Routine SendMergeRequest(Merovint::Utils::ProgressStatePtr state, std::string selected, std::string* result);
// Whether a merge answer's `result` made the link ("merged", "switched").
bool IsLinkedMergeResult(const std::string& result);

// ---- LinkSocnetDialog

class LinkSocnetDialogView;
class LinkSocnetDialog : public ADialogWith<UI::NoParameter, LinkSocnetDialogView> {
 public:
  VORL_UI_MODEL(LinkSocnetDialog)
  engine::Routine OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) override;
  void Close();
  // A press of the provider's button (one flow per press; the button is off while it runs).
  void vkLogin() { PressProvider(SocnetType::VKontakte); }
  void okLogin() { PressProvider(SocnetType::Odnoklassninki); }
  void ggLogin() { PressProvider(SocnetType::Google); }
  void AiLogin() { PressProvider(SocnetType::Apple); }
  // The sign-in and link flow of one press; the dialog hides when it ends with the link made,
  // a conflict or the device account restored.
  engine::Routine LinkSocialNetwork(ProgressStatePtr state, SocnetType type);
  void OnHide() override;

 private:
  void PressProvider(SocnetType type);
  // Lives while the dialog is shown: the back handler it sets holds only that long.
  std::shared_ptr<char> _shown;
};

class LinkSocnetDialogView : public AnimatedAppearDialogView<LinkSocnetDialog> {
 public:
  void OnShow() override;
  void PressProvider(SocnetType type);
  int32_t connectRetryCount = 5;
  std::vector<int32_t> connectRetryDelay{1, 2, 5, 10, 15, 20};

 private:
  VORL_BUTTON(_vkBtn, PressProvider(SocnetType::VKontakte));
  VORL_BUTTON(_okBtn, PressProvider(SocnetType::Odnoklassninki));
  VORL_BUTTON(_ggBtn, PressProvider(SocnetType::Google));
  VORL_BUTTON(_aiButton, PressProvider(SocnetType::Apple));
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
  // The two pages open without the view, so their presses capture nothing.
  UI::DeclaredButton _termsButton{this, "_termsButton", false, [] { OpenTermsPage(); }};
  UI::DeclaredButton _policyButton{this, "_policyButton", false, [] { OpenPolicyPage(); }};
  void OnClosePressed();
};

// ---- MergeConflictDialog

class MergeConflictDialogView;
class MergeConflictDialog : public ADialogWithStatistics<MergeConflictDialogView> {
 public:
  VORL_UI_MODEL(MergeConflictDialog)
  void ShowMergeConfirmDialog();
  void SendMergeAnswer(const std::string& answer);
  // Stays with the device account: restores its sign-in, then hides.
  engine::Routine CancelMerge(ProgressStatePtr state);
  static engine::Routine SendMergeAnswerProcess(Merovint::Utils::ProgressStatePtr state, std::string answer);
  // The answer's task, which outlives the dialog.
  static void SendMergeAnswerStatic(const std::string& answer);
};

class MergeConflictDialogView : public AnimatedAppearDialogView<MergeConflictDialog> {
 public:
  void ShowMergeConfirmDialog();
  void CancelMerging();

 private:
  VORL_OPTIONAL_BUTTON(_switchButton, ShowMergeConfirmDialog());
  VORL_OPTIONAL_BUTTON(_stayButton, CancelMerging());
};

}  // namespace Vorl::UI::Dialogs
