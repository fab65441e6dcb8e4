/*
 * Signs in with a social network and links it to the device account's player, or lets the player
 * choose when that network already has one. A button press runs a SocialLinkFlow: sign out, sign
 * in with the provider, then send a merge request under the identity now signed in. A "merged" or
 * "switched" answer stores the linked flag and restarts the session through the startup
 * connection. A "conflict" goes to the flow's callback, which LinkSocnetDialog uses to open
 * MergeConflictDialog. There the player either repeats the request with "social" or signs back in
 * with the device account.
 */
#include "ui/dialogs/account/LinkDialogs.h"

#include <algorithm>

#include "data/player/IRoomPresence.h"
#include "engine/loop/Scene.h"
#include "core/utils/log/Logg.h"
#include "auth/providers/SocialNetwork.h"
#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/StartupLinks.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "core/reactive/AppWideTasks.h"
#include "ui/framework/LoadingScreen.h"

namespace Vorl::UI::Dialogs {

using Merovint::Utils::ProgressStatePtr;

namespace {
constexpr const char* kLastUsedNetwork = "lastUsedNetwork";


// The task supplies the progress state, so callers need none of their own. Nothing is returned:
// the routine has to act on its own outcome.
void StartTask(std::function<engine::Routine(ProgressStatePtr)> routine) {
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithParameters<>>(std::move(routine));
  task->Start();
}

// There is no default label, so a compiler that warns about unhandled enumerators can point here
// when a type is added. Disconnected and values outside the enum reach the final return.
std::string SocnetName(SocnetType type) {
  switch (type) {
    case SocnetType::VKontakte: return "VKontakte";
    case SocnetType::Odnoklassninki: return "Odnoklassninki";
    case SocnetType::Facebook: return "Facebook";
    case SocnetType::Google: return "Google";
    case SocnetType::MobileDevice: return "MobileDevice";
    case SocnetType::Apple: return "Apple";
    case SocnetType::Auth: return "Auth";
    case SocnetType::Disconnected: break;
  }
  return "Disconnected";
}

// Dereferences the instance without a check, so one must exist. CurrentLinkIdentity and
// CurrentSocnet ask hasInstance() before they call it.
Merovint::Socnet::SocialNetwork& LoginProviders() { return *Merovint::Socnet::SocialNetwork::instance(); }

}  // namespace

// Null links fall back to those held by Openers. When neither gives a startup connection, the call
// returns without doing anything or telling the caller. `type` goes on to LogoutAndSignIn: the
// link flows pass the provider just linked, the dialogs' Logout methods pass nullopt.
void LogoutUnderLoadingScreen(AppLinks* links, std::optional<SocnetType> type) {
  if (!links && Openers::hasInstance()) links = Openers::instance()->links();
  IStartupConnection* startup = links ? links->startup() : nullptr;
  if (!startup) return;
  // The lambda holds the raw startup pointer, so that object has to outlive the task.
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [startup, type](ProgressStatePtr state) { return startup->LogoutAndSignIn(std::move(state), type); });
  // The logout ends the session it runs in: it must go on after that to reach the sign-in screen.
  Merovint::Utils::KeepAppWide(task);
  // With a loading screen the task is handed to it and not started here; the direct start is only
  // for when there is no screen.
  if (auto* screen = LoadingScreen::hasInstance() ? LoadingScreen::instance() : nullptr) screen->Show(task, true, false);
  else task->Start();
}

// Reads whoever is signed in at the moment of the call, so the provider's sign-in must have
// finished first. No facade and no signed-in user both give the same empty identity.
LinkIdentity CurrentLinkIdentity() {
  if (!Merovint::Socnet::SocialNetwork::hasInstance()) return {};
  auto& provider = LoginProviders();
  const auto me = provider.meUser();
  if (!me) return {};
  return LinkIdentity{me->socialId, me->tokenId, provider.currentPlatformId()};
}

// Without a provider facade the answer is Disconnected, so comparisons with MobileDevice come out
// false.
SocnetType CurrentSocnet() {
  return Merovint::Socnet::SocialNetwork::hasInstance() ? LoginProviders().currentSocnet() : SocnetType::Disconnected;
}

// ---- The link flow

engine::Routine SendMergeRequest(ProgressStatePtr state, std::string selected, std::string* result) {
  // On this failure and on a failed request `*result` stays untouched, so callers have to test the
  // state before they read the string.
  auto* backend = Backend();
  if (!backend) {
    state->OnFailed("no backend connection");
    co_return;
  }
  const LinkIdentity identity = CurrentLinkIdentity();
  // The server takes the token in the query of this GET; the request's log lines mask it.
  Network::AccountMergeRequest request(identity.socialId, identity.tokenId, identity.platformId, std::move(selected));
  auto answer = state->SubProgressWithResult<std::shared_ptr<Network::AccountMergeResponse>>(1);
  co_await backend->SendServerRequestAsync<Network::AccountMergeRequest, Network::AccountMergeResponse>(answer, request);
  if (answer->isFailed()) {
    state->OnFailed(answer->error());
    co_return;
  }
  // A successful request without a response object reads as "error", which IsLinkedMergeResult
  // refuses.
  if (result) *result = answer->result() ? answer->result()->result : std::string("error");
}

bool IsLinkedMergeResult(const std::string& result) {
  // Only these two answers mean the social account now holds the player: anything else (an
  // unknown state, an absent result) keeps the session the device account's.
  return result == "merged" || result == "switched";
}

// The task's lambda owns the flow through `self`, so the caller may drop its own pointer at once.
// The flow must already be held by a shared_ptr, or shared_from_this() throws.
void SocialLinkFlow::Start(SocnetType type) {
  auto self = shared_from_this();
  StartTask([self, type](ProgressStatePtr state) { return self->ConnectSocialNetworkAsync(type, state); });
}

engine::Routine SocialLinkFlow::ConnectSocialNetworkAsync(SocnetType type, ProgressStatePtr state) {
  // A member coroutine's frame holds only a raw `this`. This local keeps the flow alive across the
  // waits below, whatever happens to the dialog that started it.
  auto keep = shared_from_this();
  // Must be read before the sign-in below, which replaces the remembered provider. RequestLink
  // writes this value back when the link fails.
  _lastUsedNetwork = engine::Preferences::GetString(kLastUsedNetwork);
  auto login = state->SeparateSubProgress(1);
  Logg::Log("Choosing network: " + SocnetName(type));
  co_await LoginProviders().LogoutAsync(login);
  co_await LoginProviders().LoginAsync(type, login);
  // A cancelled first sign-in skips the retries and goes straight back to the device account.
  if (login->isCanceled()) {
    Logg::LogError("Cancel connecting social network! " + login->error());
    co_await RestoreMD(state);
    co_return;
  }
  int retries = 0;
  // The first sign-in is not counted: with connectRetryCount at 5 there are at most six attempts.
  // The loop ends early as soon as one does not fail.
  while (login->isFailed() && retries < connectRetryCount) {
    ++retries;
    Logg::LogError("Failed to login social network, retrying...");
    // With delayPerRetry off the index stays 0 and each retry waits the first entry. With it on
    // and the default list {1, 2, 5, 10, 15, 20}, retry 3 takes index 2 and waits 5 seconds; if
    // the count were raised to 8, retry 8 would be capped at index 5 and wait 20. An empty list is
    // not indexed at all: the wait is then 1 second.
    const size_t at = delayPerRetry ? std::min(static_cast<size_t>(retries - 1), connectRetryDelay.empty() ? 0 : connectRetryDelay.size() - 1) : 0;
    co_await engine::WaitSeconds(static_cast<float>(connectRetryDelay.empty() ? 1 : connectRetryDelay[at]));
    // The old state still holds the previous failure, which the loop condition reads, so each
    // retry reports into a fresh one.
    login = std::make_shared<Merovint::Utils::ProgressState>();
    co_await LoginProviders().LoginAsync(type, login);
  }
  if (login->isFailed()) {
    Logg::LogError("Failed to connect social network! " + login->error());
    co_await RestoreMD(state);
    co_return;
  }
  // The merge request takes its identity from the provider, so this step depends on the sign-in
  // above having succeeded.
  co_await RequestLink(state, type);
}

engine::Routine SocialLinkFlow::RequestLink(ProgressStatePtr state, SocnetType type) {
  auto keep = shared_from_this();
  co_await engine::WaitSeconds(0.1f);
  std::string result;
  auto merge = state->SeparateSubProgress(1);
  // The empty choice asks for a plain link. A conflict comes back as an ordinary answer, not as a
  // failed request, so both `merge` and `result` have to be looked at.
  co_await SendMergeRequest(merge, "", &result);
  if (!merge->isFailed() && result == "conflict") {
    // By default the social provider stays signed in here, and the conflict dialog relies on that:
    // its later answer is sent under the identity signed in at that time. With the flag set, the
    // device account is back before onConflict runs.
    if (restoreOnFailedLink) co_await RestoreDeviceAccount(state);
    if (onConflict) onConflict();
    state->Complete();
    if (hideDialog) hideDialog();
    co_return;
  }
  if (merge->isFailed() || !IsLinkedMergeResult(result)) {
    // Only unexpected values are logged here; a failed request and the plain "error" answer pass
    // without this line.
    if (!merge->isFailed() && result != "error") Logg::LogError("[SocialLinkFlow] Unknown merge answer: " + result);
    // The provider facade already remembers the new provider while the session still belongs to
    // the device account; the next start would strand the player, so the old one comes back.
    engine::Preferences::SetString(kLastUsedNetwork, _lastUsedNetwork);
    if (restoreOnFailedLink) {
      co_await RestoreDeviceAccount(state);
      if (onLinkFailed) onLinkFailed();
    }
    co_return;
  }
  engine::Preferences::SetInt("mobileDeviceLinked", 1);
  // The flow knows no dialog links, so it passes null and lets the helper take those of Openers.
  // `type` carries the provider just linked into the new sign-in.
  LogoutUnderLoadingScreen(nullptr, type);
  state->Complete();
  if (hideDialog) hideDialog();
}

// The dialog hides only after the device sign-in has ended. hideDialog may be empty, as it is for
// the flow that the confirmation's "No" button creates.
engine::Routine SocialLinkFlow::RestoreMD(ProgressStatePtr state) {
  auto keep = shared_from_this();
  co_await RestoreDeviceAccount(state);
  if (hideDialog) hideDialog();
}

engine::Routine SocialLinkFlow::RestoreDeviceAccount(ProgressStatePtr state) {
  auto keep = shared_from_this();
  auto restore = state->SeparateSubProgress(1);
  Logg::Log("Restore MD starting...");
  co_await LoginProviders().LogoutAsync(restore);
  co_await LoginProviders().LoginAsync(SocnetType::MobileDevice, restore);
  Logg::Log("Restore MD complete...");
}

// The captured `self` is what keeps the flow alive, so this can be called on a flow that is
// otherwise held only by a local variable.
void SocialLinkFlow::StartRestoreMD() {
  auto self = shared_from_this();
  StartTask([self](ProgressStatePtr state) { return self->RestoreMD(state); });
}

// ---- LinkSocnetDialog

engine::Routine LinkSocnetDialog::OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) {
  // The back handler holds the dialog weakly, so registering it does not prolong the dialog's
  // life.
  std::weak_ptr<IDialogViewModel> weak = weak_from_this();
  // The dialog also closes by itself (a link made, a conflict, the device account restored): its
  // handler goes with it, so the next back press acts on what lies beneath.
  _shown = std::make_shared<char>();
  if (Openers::hasInstance())
    Openers::instance()->SetBackButtonHandlerWhile(_shown, [weak] {
      if (auto self = std::static_pointer_cast<LinkSocnetDialog>(weak.lock())) self->Close();
    });
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void LinkSocnetDialog::OnHide() {
  // Dropping the token ends the back handler before the base class does its part of the hide.
  _shown.reset();
  ADialogWith::OnHide();
}

// Reached from the close button and the back press. The link flow hides through HideWhileVisible
// instead, so a finished link does not send this statistic.
void LinkSocnetDialog::Close() {
  Statistic::Send("md_auth_close");
  if (auto* view = _view()) view->Hide();
}

void LinkSocnetDialog::PressProvider(SocnetType type) {
  if (auto* view = _view()) view->PressProvider(type);
}

engine::Routine LinkSocnetDialog::LinkSocialNetwork(ProgressStatePtr state, SocnetType type) {
  IProviderSignIn* signIn = _links ? _links->providerSignIn() : nullptr;
  // When CheckAdAuth accepts the type, LoginSocialNetwork takes over and no link flow is made. The
  // state is completed here because nothing later would do it.
  if (signIn && signIn->CheckAdAuth(type)) {
    signIn->LoginSocialNetwork(type, true);
    if (auto* view = _view()) view->Hide();
    state->Complete();
    co_return;
  }
  auto flow = std::make_shared<SocialLinkFlow>();
  // The view carries the retry settings; without a view the flow keeps its own defaults, which are
  // the same values.
  if (auto* view = _view()) {
    flow->connectRetryCount = view->connectRetryCount;
    flow->connectRetryDelay = view->connectRetryDelay;
  }
  // Captures nothing, so it works even if this dialog is gone by then. RequestLink calls it before
  // hideDialog, so the conflict dialog is requested before this one hides.
  flow->onConflict = [] { Openers::ShowDirect(&UiTypes::Of<MergeConflictDialog>()); };
  flow->hideDialog = HideWhileVisible(this);
  co_await flow->ConnectSocialNetworkAsync(type, state);
}

// Returns whether a request was started. False means that one of the four buttons is busy, that
// StartRequest declined, or that the type has no button here, as with Facebook.
bool PressProviderButton(IDialogView& view, const ProviderButtons& buttons, SocnetType type,
                         std::function<engine::Routine(ProgressStatePtr, SocnetType)> link) {
  struct Provider {
    SocnetType type;
    engine::Button* button;
    const char* value;
  };
  const Provider providers[] = {{SocnetType::VKontakte, buttons.vk, "vk"},
                                {SocnetType::Odnoklassninki, buttons.ok, "ok"},
                                {SocnetType::Google, buttons.gg, "gg"},
                                {SocnetType::Apple, buttons.ai, "ai"}};
  // Every provider button starts the same flow: while one runs, none takes a press.
  for (const Provider& other : providers)
    if (view.IsRequestRunning(other.button)) return false;
  for (const Provider& provider : providers) {
    if (provider.type != type) continue;
    return view.StartRequest(provider.button, [link, type, value = std::string(provider.value)](ProgressStatePtr state) {
      // Sent from inside the request, so a press dropped by the busy check above is not counted.
      Statistic::Send("md_auth_login_click", value, "");
      return link(state, type);
    });
  }
  return false;
}

void OpenTermsPage() {
  if (Openers::hasInstance()) Openers::instance()->OpenTermsAndConditions();
}

void OpenPolicyPage() {
  if (Openers::hasInstance()) Openers::instance()->OpenConfidentialityPolicy();
}

void LinkSocnetDialogView::PressProvider(SocnetType type) {
  if (auto* model = _model())
    PressProviderButton(*this, {_vkBtn, _okBtn, _ggBtn, _aiButton}, type,
                        [model](ProgressStatePtr state, SocnetType chosen) { return model->LinkSocialNetwork(state, chosen); });
}

void LinkSocnetDialogView::OnClosePressed() {
  if (auto* model = _model()) model->Close();
}

void LinkSocnetDialogView::OnShow() {
  // Without a build config the two Russian networks are hidden and Google is shown. Odnoklassninki
  // also needs useCustomSplash to be off: a build with both flags set shows VKontakte alone of the
  // two. Apple is hidden whatever the config says.
  const BuildConfig* build = GameConfig::hasInstance() ? GameConfig::instance()->buildConfig.get() : nullptr;
  const bool ru = build && build->showRuSocnetButtons;
  SetShown(_aiButton, false);
  SetShown(_vkBtn, ru);
  SetShown(_okBtn, ru && !(build && build->useCustomSplash));
  SetShown(_ggBtn, !(build && build->isUdpEnabled));
  AnimatedAppearDialogView<LinkSocnetDialog>::OnShow();
}

// ---- MergeConflictDialog

void MergeConflictDialog::ShowMergeConfirmDialog() {
  MessageConfirmationDialogData data;
  data.title = Loc("ostrel_autoreg_confirm_choose_account", "Do you really want to switch?");
  data.description = Loc("ostrel_autoreg_choose",
                         "Please confirm the registration through the social network and the fact of deleting of "
                         "your temporary account.");
  data.buttonTextYes = Loc("ostrel_autoreg_authorization", "Authorization");
  data.buttonTextNo = Loc("ostrel_cancel", "Cancel");
  // The answers run after this dialog is gone: they keep nothing of it.
  data.onButtonYesPressed = [] { MergeConflictDialog::SendMergeAnswerStatic("social"); };
  // The social provider is still signed in from the link attempt, so declining has to sign back in
  // with the device account. The new flow gets no callbacks: it only restores.
  data.onButtonNoPressed = [] {
    if (auto* manager = UIManager::instance()) manager->HideDialog<MessageConfirmationDialog>();
    auto flow = std::make_shared<SocialLinkFlow>();
    flow->StartRestoreMD();
  };
  Openers::ShowDirect(&UiTypes::Of<MessageConfirmationDialog>(), data);
  if (auto* view = _view()) view->Hide();
}

void MergeConflictDialog::SendMergeAnswer(const std::string& answer) { SendMergeAnswerStatic(answer); }

// The task's lambda owns a copy of the answer and nothing of the dialog, which has usually been
// hidden by the time the player confirms.
void MergeConflictDialog::SendMergeAnswerStatic(const std::string& answer) {
  StartTask([answer](ProgressStatePtr state) { return SendMergeAnswerProcess(state, answer); });
}

// `answer` is taken by value because the coroutine's frame must own it across the waits; a
// reference could outlive its string.
engine::Routine MergeConflictDialog::SendMergeAnswerProcess(ProgressStatePtr state, std::string answer) {
  std::string result;
  auto merge = state->SeparateSubProgress(1);
  co_await SendMergeRequest(merge, answer, &result);
  if (merge->isFailed() || !IsLinkedMergeResult(result)) co_return;
  engine::Preferences::SetInt("mobileDeviceLinked", 1);
  // The provider stayed signed in since the conflict, so CurrentSocnet() names the network the new
  // session should use.
  LogoutUnderLoadingScreen(nullptr, CurrentSocnet());
  if (auto* room = engine::Scene::FindFirstOfType<IRoomPresence>(true)) room->UpdateUserProfile();
  state->Complete();
}

// Runs as the stay button's request, so that button stays busy until the device sign-in has ended
// and the dialog is hidden. The confirmation's "No" starts the same restore as a separate task.
engine::Routine MergeConflictDialog::CancelMerge(ProgressStatePtr state) {
  auto flow = std::make_shared<SocialLinkFlow>();
  flow->hideDialog = HideWhileVisible(this);
  co_await flow->RestoreMD(state);
}

void MergeConflictDialogView::ShowMergeConfirmDialog() {
  // While staying runs (the device account signs in again over some frames) switching takes no press.
  if (IsRequestRunning(_stayButton)) return;
  if (auto* model = _model()) RunOnce(_switchButton, [model] { model->ShowMergeConfirmDialog(); });
}

void MergeConflictDialogView::CancelMerging() {
  // Staying and switching both end the choice: while one runs, the other takes no press.
  if (IsRequestRunning(_switchButton)) return;
  if (auto* model = _model()) StartRequest(_stayButton, [model](ProgressStatePtr state) { return model->CancelMerge(state); });
}

VORL_DIALOG_RESOURCE(LinkSocnetDialog, "LinkSocnetDlg", LinkSocnetDialogView)
VORL_DIALOG_RESOURCE(MergeConflictDialog, "MergeConflictDlg", MergeConflictDialogView)

VORL_GALLERY_SAMPLE(LinkSocnetDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(MergeConflictDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI::Dialogs
