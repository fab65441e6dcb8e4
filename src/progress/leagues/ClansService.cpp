/*
 * Carries out the player's clan actions: it checks local conditions, starts a ClansController
 * routine as a task and, depending on the action, updates PlayerStats, raises its own events or
 * just calls the caller back. Pushes come in through the controller's events, subscribed in
 * SetupDependencies, and feed the same player data and events. Tasks and dialogs can finish after
 * the service is destroyed, so callbacks hold a weak copy of _life and stop once it has expired.
 * SetupDependencies has to run before any request, and Dispose drops the subscriptions.
 */
#include "progress/leagues/ClansService.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "ui/framework/ModerationToast.h"
#include "progress/leagues/ClanModel.h"
#include "progress/leagues/ClansController.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ClanDialogKeys.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::FunctionalTaskWithResult;
using Merovint::Utils::ProgressStatePtr;

namespace {
// Null while there is no Openers instance, so each dialog or screen below is simply skipped in
// that case.
UI::Openers* ClansFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

void ShowNoVacancy() {
  if (auto* ui = ClansFacade()) ui->ShowDialogImmediately<UI::ClanNoVacancyDialogKey>();
}

// Runs `routine` as a task: `onDone` after a success, `onFailed` with the code (0 without one).
void ClansServiceRun(std::function<engine::Routine(ProgressStatePtr)> routine, std::function<void()> onDone,
         std::function<void(int32_t, const std::string&)> onFailed) {
  auto task = std::make_shared<FunctionalTask>(std::move(routine));
  // Each callback is wrapped because callers pass nullptr for those they don't need, and calling
  // an empty std::function throws. The two failure forms, with and without a code, meet in the one
  // onFailed.
  task->Start([onDone] { if (onDone) onDone(); },
              [onFailed](const std::string& error) { if (onFailed) onFailed(0, error); },
              [onFailed](const int32_t& code, const std::string& error) { if (onFailed) onFailed(code, error); });
}

// Adapts a text-only failure callback to the coded form that ClansServiceRun takes, dropping the
// code; an empty callback is accepted.
std::function<void(int32_t, const std::string&)> TextOnly(ClansService::Failed onFailed) {
  return [onFailed](int32_t, const std::string& error) { if (onFailed) onFailed(error); };
}
}  // namespace

ClansService::ClansService() = default;
// The undo steps call into the controller through a bare pointer, so the controller must still
// exist when the service is destroyed or disposed.
ClansService::~ClansService() { Dispose(); }

void ClansService::SetupDependencies(ClansController* clans, PlayerStats* playerStats,
                                     IModerationToast* inGameNotificationController) {
  // Drops the subscriptions of an earlier setup first; otherwise a second call would handle every
  // push twice.
  Dispose();
  _clansController = clans;
  _playerStats = playerStats;
  _inGameNotificationController = inGameNotificationController;
  // Without a controller the other two dependencies are still stored, but nothing is subscribed
  // and the requests below send nothing.
  if (!clans) return;
  std::weak_ptr<char> life = _life;
  // Add returns a registration number. It is kept because a lambda can't be compared, so the
  // number is the only way to remove exactly this subscription.
  const uint64_t join = clans->onUserJoinReceived.Add([this, life](const std::shared_ptr<ShortProfile>& p) {
    if (!life.expired()) OnUserJoin(p);
  });
  const uint64_t exit = clans->onClanUserExitReceived.Add([this, life](const std::shared_ptr<Profile>& p, const bool& kicked) {
    if (!life.expired()) OnUserExit(p, kicked);
  });
  const uint64_t chat = clans->onClanChatNewMessageReceived.Add([this, life](const Network::Events::ClanChatNewMessageReceived& m) {
    if (!life.expired()) OnChatMessage(m);
  });
  const uint64_t invite = clans->onClanInviteUpdated.Add([this, life](const int32_t& clanId, const InviteState& state) {
    if (!life.expired()) OnClanInviteUpdated(clanId, state);
  });
  // Captures the controller itself instead of reading _clansController later, so the numbers are
  // given back to the controller that issued them.
  _unsubscribe.push_back([clans, join, exit, chat, invite] {
    clans->onUserJoinReceived.RemoveRegistration(join);
    clans->onClanUserExitReceived.RemoveRegistration(exit);
    clans->onClanChatNewMessageReceived.RemoveRegistration(chat);
    clans->onClanInviteUpdated.RemoveRegistration(invite);
  });
}

// Clearing the list makes a second call do nothing. The controller pointer stays, so requests
// still work after this; only the pushes stop.
void ClansService::Dispose() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

// Also false without player data, so actions that need a clan are then refused as "User not in
// clan".
bool ClansService::isInClan() const { return _playerStats && _playerStats->profile().isInClan(); }

void ClansService::ShowNotice(const std::string& text) const {
  if (_inGameNotificationController) _inGameNotificationController->CreateModerationErrorToast(text);
}

void ClansService::CheckAndCreateClan(const std::string& name, const std::string& description, bool isPrivate,
                                      int32_t emblemId, Failed onFailed) {
  if (!_clansController) return;
  ClansController* clans = _clansController;
  std::weak_ptr<char> life = _life;
  // Two requests in a row: the name check, and the creation only from its success callback. A
  // taken name ends in onFailed with "duplicate_clan_name_error" and no creation is sent.
  ClansServiceRun([clans, name](ProgressStatePtr state) { return clans->CheckClanName(state, name); },
      [this, life, clans, name, description, isPrivate, emblemId, onFailed] {
        // Tested again at each stage, since the service can disappear during either request.
        if (life.expired()) return;
        using Result = std::shared_ptr<Network::CreateClanResponse>;
        auto task = std::make_shared<FunctionalTaskWithResult<Result>>(
            [clans, name, description, isPrivate, emblemId](std::shared_ptr<Merovint::Utils::ProgressWithResultState<Result>> s) {
              return clans->CreateClan(s, isPrivate, name, description, emblemId);
            });
        task->Start(
            [this, life, name, emblemId, onFailed](const Result& answer) {
              if (life.expired()) return;
              // A finished request is not yet a created clan: the controller passes the answer on
              // unread, so a missing one and one with an error text are sorted out here.
              if (!answer) {
                if (onFailed) onFailed("Empty result");
              } else if (!answer->error.empty()) {
                if (onFailed) onFailed(answer->error);
              } else {
                // Player data is told before the event is raised, so a listener that reads it
                // comes after the update. Success is announced only through this event; there is
                // no completion callback.
                if (_playerStats) _playerStats->OnUserCreatedClan(answer->id, emblemId, name);
                onUserCreatedClan.Invoke(answer->id, emblemId, name);
              }
            },
            [onFailed](const std::string& error) { if (onFailed) onFailed(error); });
      },
      TextOnly(onFailed));
}

void ClansService::JoinClan(int32_t clanId, Done onCompleted, CodedFailed onFailed) {
  // Refused locally with code 0 and without a request; codes above 0 come from the server.
  if (isInClan()) {
    if (onFailed) onFailed(0, "User already in clan");
    return;
  }
  if (!_clansController) return;
  ClansController* clans = _clansController;
  std::weak_ptr<char> life = _life;
  ClansServiceRun([clans, clanId](ProgressStatePtr state) { return clans->Join(state, clanId); },
      [this, life, clanId, onCompleted, onFailed] {
        if (life.expired()) return;
        // The id is stored before the record is asked for, because GetClanInfo compares the
        // arriving clan with the id in the profile. onCompleted is handed on and runs only once
        // that record is in.
        if (_playerStats) _playerStats->TryUpdateClanId(clanId);
        // The join stands on the server; a failed record request still ends the caller's wait.
        GetClanInfo(clanId, onCompleted, [onFailed](const std::string& error) {
          if (onFailed) onFailed(0, error);
        });
      },
      [onFailed](int32_t code, const std::string& error) {
        // A full clan opens the dialog in addition to the caller's onFailed, not in place of it.
        if (code == static_cast<int32_t>(Network::ClanErrorCodes::MaxCapacity)) ShowNoVacancy();
        if (onFailed) onFailed(code, error);
      });
}

void ClansService::TryAcceptClanInvite(uint64_t senderId, uint32_t inviteId, const ClanShortInfo* fromClanInfo,
                                       const ClanShortInfo& toClanInfo) {
  // No current clan means nothing to give up, so the invitation is accepted at once, without a
  // question.
  if (!fromClanInfo) {
    AcceptClanInvite(senderId, inviteId, toClanInfo.clanId, nullptr, &ClansService::OnAcceptInviteFailed);
    return;
  }
  // An owner with 2 members must choose a successor, while an owner alone, with membersAmount 1,
  // has nobody to choose and goes on to the confirm dialog like an ordinary member. The successor
  // dialog needs the member list: if it is not loaded, GetClanInfo fetches the record first and
  // opens the dialog when it is there.
  if (fromClanInfo->isOwner && fromClanInfo->membersAmount > 1) {
    // The owner hands the clan over first; the invitation is accepted again afterwards.
    if (_playerStats && _playerStats->clan && !_playerStats->clan->users.empty()) ShowChangeClanOwnerDialog();
    else GetClanInfo(fromClanInfo->clanId, [this] { ShowChangeClanOwnerDialog(); }, nullptr);
    return;
  }
  // Copied out because toClanInfo is a reference, and the player may confirm long after this call
  // has returned.
  const int32_t clanId = toClanInfo.clanId;
  std::weak_ptr<char> life = _life;
  ClanChangeDialogParameters parameters;
  parameters.playerClan = ClanInfoModelView::From(*fromClanInfo);
  parameters.newClan = ClanInfoModelView::From(toClanInfo);
  parameters.onChangeConfirmed = [this, life, senderId, inviteId, clanId] {
    if (!life.expired()) AcceptClanInvite(senderId, inviteId, clanId, nullptr, nullptr);
  };
  if (auto* ui = ClansFacade()) ui->ShowDialogImmediately<UI::ClanChangeDialogKey>(std::move(parameters));
}

// Needs no object, as it is handed over as a plain function. Only the code for a full clan has an
// effect; other failures pass silently.
void ClansService::OnAcceptInviteFailed(int32_t errorCode, const std::string&) {
  if (errorCode == static_cast<int32_t>(Network::ClanErrorCodes::MaxCapacity)) ShowNoVacancy();
}

void ClansService::AcceptClanInvite(uint64_t senderId, uint32_t inviteId, int32_t clanId, Done onCompleted,
                                    CodedFailed onFailed) {
  if (!_clansController) return;
  ClansController* clans = _clansController;
  std::weak_ptr<char> life = _life;
  ClansServiceRun([clans, senderId, inviteId, clanId](ProgressStatePtr state) { return clans->AcceptInvite(state, senderId, inviteId, clanId); },
      [this, life, clanId, onCompleted] {
        if (life.expired()) return;
        // Only the id is stored: unlike JoinClan, no clan record is requested, so onCompleted can
        // run before the clan's details are known.
        if (_playerStats) _playerStats->TryUpdateClanId(clanId);
        if (onCompleted) onCompleted();
      },
      onFailed);
}

void ClansService::RejectClanInvite(uint64_t senderId, uint32_t messageId, int32_t clanId, Done onCompleted, Failed onFailed) {
  if (!_clansController) return;
  ClansController* clans = _clansController;
  // The callbacks go through without a _life check because they touch nothing of the service.
  ClansServiceRun([clans, senderId, messageId, clanId](ProgressStatePtr state) { return clans->RejectInvite(state, senderId, messageId, clanId); },
      onCompleted, TextOnly(onFailed));
}

void ClansService::GetClanInfo(int32_t clanId, Done onCompleted, Failed onFailed) {
  if (!_clansController) return;
  ClansController* clans = _clansController;
  std::weak_ptr<char> life = _life;
  using Result = std::shared_ptr<ClanData>;
  // Counts the point pushes at the moment of asking, for comparison on arrival. Asked at 4 and
  // answered at 5, the record takes the pushed score; asked and answered at 4, it keeps its own
  // points. A clan other than the player's own is left as it came.
  const uint64_t pushesAtAsk = _playerStats ? _playerStats->clanPointsPushes() : 0;
  auto task = std::make_shared<FunctionalTaskWithResult<Result>>(
      [clans, clanId](std::shared_ptr<Merovint::Utils::ProgressWithResultState<Result>> s) { return clans->GetClanInfo(s, clanId); });
  task->Start(
      [this, life, onCompleted, onFailed, pushesAtAsk](const Result& clan) {
        if (life.expired()) return;
        if (!clan) {
          if (onFailed) onFailed("Empty result");
          return;
        }
        // Points pushed for the own clan while its record was on its way are newer than the
        // record's: the record shows and keeps the pushed points.
        if (_playerStats && clan->id == _playerStats->profile().clanId && _playerStats->clanPointsPushes() != pushesAtAsk)
          clan->points = _playerStats->clanLeague().score.value();
        if (_playerStats) _playerStats->TryUpdateClanData(clan->id, clan, clan->icon, clan->name, clan->points);
        // Raised for whichever clan was asked for, so listeners must look at its id. The order
        // matters: player data first, then the event, then onCompleted, since TryAcceptClanInvite
        // opens a dialog from onCompleted that reads the stored clan.
        onClanInfoReceived.Invoke(clan);
        if (onCompleted) onCompleted();
      },
      [onFailed](const std::string& error) {
        Logg::LogError("[ClansService] GetClanInfo failed: " + error);
        if (onFailed) onFailed(error);
      });
}

void ClansService::ChangeClanOwner(const std::shared_ptr<Profile>& newOwner, Done onCompleted, Failed onFailed) {
  if (!newOwner) {
    if (onFailed) onFailed("New owner is null");
    return;
  }
  if (!isInClan()) {
    if (onFailed) onFailed("User not in clan");
    return;
  }
  if (!_clansController) return;
  ClansController* clans = _clansController;
  // Only the id is taken along, so the task does not keep the profile alive.
  const uint64_t userId = newOwner->userId;
  ClansServiceRun([clans, userId](ProgressStatePtr state) { return clans->ChangeOwner(state, userId); }, onCompleted, TextOnly(onFailed));
}

void ClansService::LeaveClan(uint64_t userId, Done onCompleted, Failed onFailed) {
  (void)userId;
  if (!isInClan()) {
    if (onFailed) onFailed("User not in clan");
    return;
  }
  if (!_clansController) return;
  ClansController* clans = _clansController;
  // The request names no user, which is why userId goes unused. Player data is not touched here
  // either; in this service that happens in OnUserExit, when a push reports the exit.
  ClansServiceRun([clans](ProgressStatePtr state) { return clans->Leave(state); }, onCompleted, TextOnly(onFailed));
}

void ClansService::RemoveClanMember(uint64_t userId, std::function<void(uint64_t)> onCompleted, Failed onFailed) {
  if (!isInClan()) {
    if (onFailed) onFailed("User not in clan");
    return;
  }
  if (!_clansController) return;
  ClansController* clans = _clansController;
  // The id is handed back on success, so one callback can serve several removals.
  ClansServiceRun([clans, userId](ProgressStatePtr state) { return clans->RemoveUser(state, userId); },
      [onCompleted, userId] { if (onCompleted) onCompleted(userId); }, TextOnly(onFailed));
}

void ClansService::UpdateClanInfo(bool isClosed, const std::string& description, int32_t icon, Done onCompleted,
                                  Failed onFailed) {
  if (!isInClan()) {
    if (onFailed) onFailed("User not in clan");
    return;
  }
  if (!_clansController) return;
  ClansController* clans = _clansController;
  // Nothing is written to the player data here, even on success; a caller that wants the new
  // values there has to ask for the record with GetClanInfo.
  ClansServiceRun([clans, isClosed, description, icon](ProgressStatePtr state) { return clans->UpdateClan(state, isClosed, description, icon); },
      onCompleted, TextOnly(onFailed));
}

void ClansService::GetClanChat(std::function<void(const std::vector<MessageBody>&)> onCompleted, Failed onFailed) {
  if (!_clansController) return;
  ClansController* clans = _clansController;
  using Result = std::shared_ptr<std::vector<MessageBody>>;
  auto task = std::make_shared<FunctionalTaskWithResult<Result>>(
      [clans](std::shared_ptr<Merovint::Utils::ProgressWithResultState<Result>> s) { return clans->GetClanChat(s); });
  task->Start([onCompleted](const Result& messages) {
    // A missing list is delivered as an empty one, so the caller handles a single case.
    if (onCompleted) onCompleted(messages ? *messages : std::vector<MessageBody>{});
  }, [onFailed](const std::string& error) { if (onFailed) onFailed(error); });
}

void ClansService::SendClanChatMessage(const MessageBody& message, Done onCompleted, Failed onFailed) {
  if (!isInClan()) {
    if (onFailed) onFailed("User isn't in clan");
    return;
  }
  if (!_clansController) return;
  ClansController* clans = _clansController;
  std::weak_ptr<char> life = _life;
  ClansServiceRun([clans, message](ProgressStatePtr state) { return clans->SendMessageToChat(state, message); },
      [this, life, message, onCompleted] {
        if (life.expired()) return;
        // The counterpart of the filter in OnChatMessage, which drops the player's own pushes.
        // Change one without the other and the player's lines show twice or not at all.
        onClanChatNewMessageReceived.Invoke(message);
        if (onCompleted) onCompleted();
      },
      [this, life, message, onFailed](int32_t, const std::string& error) {
        // This failure callback uses the service for the notice and the event, so it needs the
        // check; once the service is gone, onFailed is not called either.
        if (life.expired()) return;
        ShowNotice(LocalizationData::instance().GetString("text_popup_chat_error", "Message could not be sent"));
        // Hands back the message that was not sent, so a listener can tell which line failed.
        onIncorrectMessageInClanChat.Invoke(message);
        if (onFailed) onFailed(error);
      });
}

void ClansService::GetFriendsForInvite(std::function<void(const std::vector<InvitePlayerProfile>&)> onCompleted,
                                       Failed onFailed) {
  if (!_clansController) return;
  ClansController* clans = _clansController;
  using Result = std::shared_ptr<Network::GetFriendsForInviteResponse>;
  auto task = std::make_shared<FunctionalTaskWithResult<Result>>(
      [clans](std::shared_ptr<Merovint::Utils::ProgressWithResultState<Result>> s) { return clans->GetFriendsForInvite(s); });
  task->Start([onCompleted](const Result& answer) {
    // Copies each friend's profile and invited flag into the service's own type, so callers don't
    // depend on the wire record. Without an answer the list stays empty.
    std::vector<InvitePlayerProfile> friends;
    if (answer)
      for (const auto& info : answer->friends) friends.push_back({info.profile, info.isInvited});
    if (onCompleted) onCompleted(friends);
  }, [onFailed](const std::string& error) { if (onFailed) onFailed(error); });
}

void ClansService::InviteToClan(uint64_t userId, Done onCompleted, Failed onFailed) {
  if (!_clansController) return;
  ClansController* clans = _clansController;
  ClansServiceRun([clans, userId](ProgressStatePtr state) { return clans->InviteToClan(state, userId); }, onCompleted, TextOnly(onFailed));
}

void ClansService::ShowChangeClanOwnerDialog() {
  if (!_playerStats || !_playerStats->clan) return;
  UI::ClanChangeOwnerDialogParameters parameters;
  // Skips empty entries and the player, who can't be the successor. Members 10, 20 and an empty
  // entry with the player as 10 leave only 20.
  for (const auto& member : _playerStats->clan->users)
    if (member && member->userId != _playerStats->profile().userId) parameters.candidates.push_back(member);
  auto& texts = LocalizationData::instance();
  parameters.description = texts.GetString("clan_leave_description_new_owner", "Are you sure?");
  parameters.buttonText = texts.GetString("confirm", "Confirm");
  std::weak_ptr<char> life = _life;
  // Choosing a candidate only changes the owner. The invitation that led here is not remembered,
  // and a press without a candidate does nothing.
  parameters.onButtonPressed = [this, life](const std::shared_ptr<Profile>& candidate) {
    if (!life.expired() && candidate) ChangeClanOwner(candidate, nullptr, nullptr);
  };
  if (auto* ui = ClansFacade()) ui->ShowDialogImmediately<UI::ClanChangeOwnerDialogKey>(std::move(parameters));
}

void ClansService::OnUserJoin(const std::shared_ptr<ShortProfile>& profile) {
  // Has to come before the next line, which dereferences the profile.
  if (!profile) return;
  if (_playerStats) _playerStats->TryUpdateClubLeague(*profile);
  onUserJoinReceived.Invoke(profile);
}

void ClansService::OnUserExit(const std::shared_ptr<Profile>& profile, const bool& kicked) {
  if (!profile) return;
  // Worked out before OnUserLeftClan, so the comparison uses the player data as it was when the
  // push came.
  const bool isPlayer = _playerStats && profile->userId == _playerStats->profile().userId;
  // Raised before the player data is updated, so listeners still see the clan as it was. A
  // listener that needs the new state must not read it here.
  onUserLeftClan.Invoke(profile->userId, kicked);
  if (_playerStats) _playerStats->OnUserLeftClan(profile->userId, kicked);
  // Only the expelled player gets the notice: leaving by choice or another member's expulsion
  // shows nothing.
  if (kicked && isPlayer)
    ShowNotice(LocalizationData::instance().GetString("ostrel_clan_kick", "You were expelled from the club"));
}

void ClansService::OnChatMessage(const Network::Events::ClanChatNewMessageReceived& push) {
  // Rebuilt as a MessageBody so that pushed lines and the player's own sent lines reach listeners
  // as one type. A missing language becomes an empty text, and a push without a user can't be
  // matched to the player, so it is passed on.
  MessageBody message;
  message.text = push.text;
  message.time = push.time;
  message.user = push.user;
  message.lang = push.lang.value_or("");
  // The player's own line shows when the send request succeeds.
  if (_playerStats && push.user && push.user->userId == _playerStats->profile().userId) return;
  onClanChatNewMessageReceived.Invoke(message);
}

void ClansService::OnClanInviteUpdated(const int32_t& clanId, const InviteState& state) {
  if (state != InviteState::Accepted) return;
  if (_playerStats) {
    // A stand-by record with only the id set, replacing whatever clan was there. Its member list
    // is empty, which is the case TryAcceptClanInvite answers by fetching the full record first.
    auto clan = std::make_shared<ClanData>();
    clan->id = clanId;
    _playerStats->clan = clan;
  }
  // The id travels in the std::any as an int32_t; the screen has to cast to exactly that type, as
  // any_cast does no number conversion.
  if (auto* ui = ClansFacade()) ui->ShowScreenNamed("ClanScreen", std::any(clanId));
}

}  // namespace Vorl
