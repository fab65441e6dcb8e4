/*
 * Runs the clan screen as a model, ClanScreen, and a view, ClanScreenView. The model sends
 * requests to the clans service and redraws the view from the answers and from the service's
 * events, while the view's lists, menu and chat call back into the model. The clan record itself
 * arrives through the onClanInfoReceived event, so OnShowing has to subscribe before it requests
 * the clan. SetClanData then works out whether the player is a member, and that decides whether
 * the chat page, its tab and the paging are available.
 */
#include "progress/leagues/ClanScreen.h"
#include "ui/framework/dialog_keys/ClanDialogKeys.h"

#include <algorithm>
#include "ui/framework/DeclaredPartsBinding.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "progress/ProgressCollaborators.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskRequestsRecords.h"
#include "data/player/IgnoredAnswer.h"
#include "progress/leagues/ClansService.h"
#include "progress/leagues/ClanDialogWidgets.h"
#include "data/player/InvitePlayerProfile.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/SimplePlayersListView.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/paging/PageIndexViews.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/MessageTranslation.h"
#include "data/player/ModerationController.h"

namespace Vorl {

using LeaguesCommon::Localized;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

namespace {
UI::Openers* ClanFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Falls back to 20 when there is no config, no clans section or a capacity of zero or less, so
// callers get a positive limit.
int32_t MemberLimit() {
  const GameConfig* config = TheConfig();
  return config && config->clans && config->clans->maxCapacity > 0 ? config->clans->maxCapacity : 20;
}

}  // namespace

// ---- Model

int32_t ClanScreen::OwnClanId() const {
  // 0 stands for no clan as well as for no player state. InitChatMessages and SetClanData
  // therefore test for 0 apart from comparing ids.
  PlayerStats* stats = PlayerStats::Current();
  return stats ? stats->profile().clanId : 0;
}

engine::Routine ClanScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Drops the handlers of an earlier show first. If a second show came without a hide between,
  // each event would otherwise be handled twice.
  Unsubscribe();
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  // The handlers keep only a weak copy of the token, which does not prolong the screen's life.
  // Once it has expired they return without touching `this`.
  std::weak_ptr<char> life = _life;
  if (service) {
    const uint64_t message = service->onClanChatNewMessageReceived.Add([this, life](const MessageBody& m) {
      if (!life.expired()) OnClanChatNewMessageReceived(m);
    });
    const uint64_t info = service->onClanInfoReceived.Add([this, life](const std::shared_ptr<ClanData>& c) {
      if (!life.expired()) OnClanInfoReceived(c);
    });
    const uint64_t incorrect = service->onIncorrectMessageInClanChat.Add([this, life](const MessageBody& m) {
      if (!life.expired()) MarkIncorrectMessageInClanChat(m);
    });
    const uint64_t join = service->onUserJoinReceived.Add([this, life](const std::shared_ptr<ShortProfile>& p) {
      if (!life.expired()) OnUserJoinToClanReceived(p);
    });
    const uint64_t left = service->onUserLeftClan.Add([this, life](const uint64_t& userId, const bool& kicked) {
      if (!life.expired()) OnUserLeftClan(userId, kicked);
    });
    // The undo keeps the five registration ids by value, so it removes just these handlers and
    // leaves other listeners of the same events in place.
    _unsubscribe.push_back([service, message, info, incorrect, join, left] {
      service->onClanChatNewMessageReceived.RemoveRegistration(message);
      service->onClanInfoReceived.RemoveRegistration(info);
      service->onIncorrectMessageInClanChat.RemoveRegistration(incorrect);
      service->onUserJoinReceived.RemoveRegistration(join);
      service->onUserLeftClan.RemoveRegistration(left);
    });
  }
  if (PlayerStats* stats = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->playerStats : nullptr) {
    const uint64_t score = stats->clanLeague().score.onChanged.Add([this, life](const float& points) {
      if (!life.expired()) UpdateClanPoints(points);
    });
    // The player's stats are held weakly here, because they may be gone by the time the undo runs;
    // then there is no registration left to remove.
    _unsubscribe.push_back([weakStats = stats->weak<PlayerStats>(), score] {
      if (auto* s = weakStats.get()) s->clanLeague().score.onChanged.RemoveRegistration(score);
    });
  }
  // The member list's handlers have to be set again on each show, because the view clears them in
  // OnHidden.
  if (auto* view = _view()) view->SubscribeToEvents();
  // A show without a clan id shows the player's own clan, never the one of an earlier show.
  _parameter = 0;
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  // Zero means that no clan was asked for. With _parameter 0 and an own clan 57 the screen loads
  // 57; with _parameter 12 it loads 12. The read waits for the base OnShowing, which is handed the
  // show's parameter.
  InitClanData(_parameter != 0 ? _parameter : OwnClanId());
}

engine::Routine ClanScreen::OnHiding(UI::ProgressStatePtr state) {
  // The handlers go before the awaited hide, so an event that arrives while the screen is closing
  // no longer redraws it.
  Unsubscribe();
  co_await UI::AScreenViewModelWithStat<ClanScreenView>::OnHiding(std::move(state));
}

// Runs the stored undos and empties the list, so a second call in a row does nothing. Both
// OnShowing and OnHiding rely on that.
void ClanScreen::Unsubscribe() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

// Goes back to the clan search only if that was the previous screen, and to the lobby from
// anywhere else. The result is true on each path, even when there are no openers and nothing
// opens.
bool ClanScreen::OnGoBackHandle() {
  auto* ui = ClanFacade();
  if (!ui) return true;
  auto* manager = ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->uiManager ? ProgressCollaborators::Of(_links)->uiManager : nullptr;
  if (manager && manager->previousScreenType() && manager->previousScreenType()->name() == "ClanSearchScreen")
    ui->ShowPreviousScreen();
  else ui->OpenLobbyScreen();
  return true;
}

void ClanScreen::InitClanData(int32_t clanId) {
  auto* view = _view();
  // The player's own clan shows at once from what the player state holds, while it loads.
  PlayerStats* stats = PlayerStats::Current();
  // The held record is used only if it is the requested clan and already lists members. With an
  // empty member list the screen waits for the loaded record instead of drawing a clan without
  // players.
  if (view && stats && stats->clan && clanId != 0 && stats->clan->id == clanId && !stats->clan->users.empty()) {
    _currentClanData = stats->clan;
    view->SetClanData(*stats->clan, MemberLimit());
  }
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  if (!service) return;
  // The spinner comes after the held record is drawn. The request has no success callback, so the
  // spinner ends in OnClanInfoReceived, or in the error callback below.
  if (view) view->ShowLoading();
  std::weak_ptr<char> life = _life;
  // A failed record request ends the spinner: the screen keeps what it showed.
  service->GetClanInfo(clanId, nullptr, [this, life](const std::string& error) {
    if (life.expired()) return;
    Logg::LogError("[ClanScreen] Clan request failed: " + error);
    if (auto* v = _view()) v->HideLoading();
  });
  // The chat is requested without waiting for the clan record. For a clan that is not the player's
  // own, this call switches the chat off instead.
  InitChatMessages(clanId);
}

void ClanScreen::InitChatMessages(int32_t clanId) {
  auto* view = _view();
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  if (!view || !service) return;
  // Only the own clan's chat is loaded. Id 0 needs its own test: a player without a clan has own
  // id 0, so 0 compared with 0 would count as a match and request a chat.
  if (clanId != OwnClanId() || clanId == 0) {
    view->DisableChat();
    return;
  }
  std::weak_ptr<char> life = _life;
  service->GetClanChat([this, life](const std::vector<MessageBody>& messages) {
    if (life.expired()) return;
    if (auto* v = _view()) v->InitChatMessages(messages);
  }, nullptr);
}

// Finishes what InitClanData began, and also redraws the screen after a settings change or a join
// that leads to a new record. A null record is stored and ends the spinner, but leaves the drawn
// clan as it was; JoinToClan then refuses, since it needs a record.
void ClanScreen::OnClanInfoReceived(const std::shared_ptr<ClanData>& clanData) {
  _currentClanData = clanData;
  auto* view = _view();
  if (view && clanData) view->SetClanData(*clanData, MemberLimit());
  if (view) view->HideLoading();
  const GameConfig* config = TheConfig();
  // The trigger is sent for each record received, not once per show. It has no callbacks, so its
  // outcome does not affect the screen.
  if (config && config->dailyTaskEnabled() && ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->backendConnection) {
    Network::DailyTaskTriggerRequest request;
    request.trigger = "clan.main";
    ProgressCollaborators::Of(_links)->backendConnection->SendServerRequestAsync<Network::DailyTaskTriggerRequest, IgnoredAnswer>(request, nullptr, nullptr);
  }
}

void ClanScreen::OnUserLeftClan(uint64_t userId, bool isKicked) {
  (void)isKicked;
  // When the player is the one who left, the whole screen gives way to the clan search. For
  // another member only that row is taken out, without loading the clan again.
  if (userId == OwnUserId()) {
    if (auto* ui = ClanFacade()) ui->TryOpenClanSearchScreen("");
    return;
  }
  if (auto* view = _view(); view && view->members()) view->members()->RemoveMember(userId);
}

// Joins the clan on display. `done` and `failed` belong to whoever started the join and run before
// the life check, so the caller learns the outcome even when this screen has gone. Without a
// service or a record, `failed` is called at once and no spinner appears.
void ClanScreen::JoinToClan(std::function<void()> done, std::function<void(const std::string&)> failed) {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  if (!service || !_currentClanData) {
    failed("No clan to join");
    return;
  }
  auto* view = _view();
  if (view) view->ShowLoading();
  std::weak_ptr<char> life = _life;
  service->JoinClan(
      _currentClanData->id,
      [this, life, service, done] {
        done();
        if (life.expired()) return;
        if (auto* v = _view()) v->HideLoading();
        Statistic::Send("clan_joined");
        // InitChatMessages loaded no chat while the player was an outsider, so the messages are
        // fetched now. The chat tab itself appears only when SetClanData next finds the player to
        // be a member.
        service->GetClanChat([this, life](const std::vector<MessageBody>& messages) {
          if (life.expired()) return;
          if (auto* v = _view()) v->InitChatMessages(messages);
        }, nullptr);
      },
      [this, life, failed](int32_t code, const std::string& error) {
        failed(error);
        if (life.expired()) return;
        // A refusal with the server's code (a full club) is the player's to read in its dialog,
        // not a fault of the app.
        if (code > 0) Logg::LogWarning("[ClanScreen] Join refused, code " + std::to_string(code) + ": " + error);
        else Logg::LogError("[ClanScreen] Join failed: " + error);
        if (auto* v = _view()) {
          v->HideLoading();
          // Drawing the held record again works out membership afresh and runs the description
          // part's Init once more with new join and invite callbacks.
          if (_currentClanData) v->SetClanData(*_currentClanData, MemberLimit());
        }
      });
}

// Loads the friends who can be invited and opens the invite dialog with them. The spinner ends on
// each answer while the screen lives: here for an empty list or an error, and in
// OnInviteRequestCompleted when there are friends to show.
void ClanScreen::InviteFriend(std::function<void()> done, std::function<void(const std::string&)> failed) {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  if (!service) {
    failed("No clans service");
    return;
  }
  if (auto* v = _view()) v->ShowLoading();
  std::weak_ptr<char> life = _life;
  service->GetFriendsForInvite(
      [this, life, done, failed](const std::vector<InvitePlayerProfile>& friends) {
        // With nobody to invite no list opens, and the button takes presses again.
        if (life.expired() || friends.empty()) {
          if (!life.expired())
            if (auto* v = _view()) v->HideLoading();
          failed("Nobody to invite");
          return;
        }
        done();
        OnInviteRequestCompleted(friends);
      },
      [this, life, failed](const std::string& error) {
        failed(error);
        if (life.expired()) return;
        Logg::LogError("[ClanScreen] Invite request failed: " + error);
        if (auto* v = _view()) v->HideLoading();
      });
}

void ClanScreen::OnInviteRequestCompleted(const std::vector<InvitePlayerProfile>& friends) {
  if (auto* v = _view()) v->HideLoading();
  Logg::Log("[ClanScreen] OnInviteProfilesReceived, profiles amount: " + std::to_string(friends.size()));
  if (friends.empty()) return;
  std::weak_ptr<char> life = _life;
  UI::ClanInviteFriendDialogParameters parameters;
  parameters.players = friends;
  parameters.onInvitePressed = [this, life](const InvitePlayerProfile& invite) {
    if (!life.expired()) SendInviteToPlayer(invite);
  };
  // Once the list is open, closing it is what enables the invite button again, by way of
  // OnHideInviteDialog.
  parameters.onHidePressed = [this, life] {
    if (!life.expired()) OnHideInviteDialog();
  };
  if (auto* ui = ClanFacade()) ui->ShowDialogImmediately<UI::ClanInviteFriendDialogKey>(std::any(parameters));
}

void ClanScreen::OnHideInviteDialog() {
  if (auto* view = _view()) view->SetInviteInteractable(true);
}

void ClanScreen::ShowLeaveClanDialog() {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  PlayerStats* stats = PlayerStats::Current();
  auto* ui = ClanFacade();
  if (!service || !stats || !ui) return;
  const uint64_t own = stats->profile().userId;
  // Ownership is judged by the clan on display, while the member count and the candidates below
  // come from the clan held in the player's state.
  const bool isOwner = _currentClanData && _currentClanData->ownerId == own;
  UI::ClanChangeOwnerDialogParameters parameters;
  if (isOwner) {
    // The count includes the owner. With 1 member the text for the last one is used and there are
    // no candidates; with 3 members the text speaks of a new owner and the other two become
    // candidates. If the player's state holds no clan, the count is 0 and the last-member text is
    // used too.
    const size_t members = stats->clan ? stats->clan->users.size() : 0;
    parameters.description = members < 2 ? Localized("clan_leave_description_new_owner_last", "Are you sure?")
                                         : Localized("clan_leave_description_new_owner", "Are you sure?");
    parameters.buttonText = Localized("confirm", "Confirm");
    if (stats->clan)
      for (const auto& member : stats->clan->users)
        if (member && member->userId != own) parameters.candidates.push_back(member);
  } else {
    parameters.description = Localized("clan_leave_description", "Are you sure?");
    parameters.buttonText = Localized("leave", "Leave");
  }
  std::weak_ptr<char> life = _life;
  // The dialog hands back the chosen new owner. A null profile means none was chosen, and
  // OnClanLeaveAccepted then leaves straight away.
  parameters.onButtonPressed = [this, life](const std::shared_ptr<Profile>& newOwner) {
    if (!life.expired()) OnClanLeaveAccepted(newOwner);
  };
  ui->ShowDialogImmediately<UI::ClanChangeOwnerDialogKey>(std::move(parameters));
}

// Leaves the clan, handing it over first if a new owner was chosen. The order matters: leaving
// starts only from the success callback of the handover, so when the handover fails the player
// stays in the clan and only the spinner ends.
void ClanScreen::OnClanLeaveAccepted(const std::shared_ptr<Profile>& newOwnerProfile) {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  if (!service) return;
  std::weak_ptr<char> life = _life;
  // Shared by both paths, directly or as the success callback of the owner change. It checks the
  // life token itself because in the second case it runs later, when the screen may have closed.
  auto leave = [this, life, service] {
    if (life.expired()) return;
    if (auto* v = _view()) v->ShowLoading();
    service->LeaveClan(OwnUserId(), [this, life] {
      if (life.expired()) return;
      // Success only ends the spinner and records the event. Moving on to the clan search is the
      // work of OnUserLeftClan, when the service reports the player's own id.
      if (auto* v = _view()) v->HideLoading();
      Statistic::Send("clan_leaved");
    }, [this, life](const std::string& error) {
      if (life.expired()) return;
      Logg::LogError("[ClanScreen] Leave clan failed: " + error);
      if (auto* v = _view()) v->HideLoading();
    });
  };
  if (!newOwnerProfile) {
    leave();
    return;
  }
  if (auto* v = _view()) v->ShowLoading();
  service->ChangeClanOwner(newOwnerProfile, leave, [this, life](const std::string& error) {
    if (life.expired()) return;
    Logg::LogError("[ClanScreen] Change owner failed: " + error);
    if (auto* v = _view()) v->HideLoading();
  });
}

void ClanScreen::OnUpdateClanData() {
  auto* ui = ClanFacade();
  if (!ui) return;
  std::weak_ptr<char> life = _life;
  UI::ClanCreatingSettingsDialogParameters parameters;
  parameters.onSaveSettingButtonPressed = [this, life](int32_t emblemId, const std::string& description, bool isPrivate) {
    if (!life.expired()) OnUpdateClan(emblemId, description, isPrivate);
  };
  ui->ShowDialogImmediately<UI::ClanCreatingSettingsDialogKey>(std::move(parameters));
}

void ClanScreen::OnUpdateClan(int32_t emblemId, const std::string& description, bool isPrivate) {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  if (!service) return;
  std::weak_ptr<char> life = _life;
  // A saved change is not drawn from the values just entered. The clan is requested again without
  // callbacks, and the fresh record reaches the view through OnClanInfoReceived.
  service->UpdateClanInfo(isPrivate, description, emblemId, [this, life, service] {
    if (life.expired()) return;
    PlayerStats* stats = PlayerStats::Current();
    // The clan held in the player's state comes first; the clan id in the profile serves when no
    // clan is held there.
    const int32_t own = stats && stats->clan ? stats->clan->id : OwnClanId();
    service->GetClanInfo(own, nullptr, nullptr);
  }, [life](const std::string& error) {
    if (life.expired()) return;
    Logg::LogError("[ClanScreen] Update clan failed: " + error);
    // Only a description turned down by moderation is shown to the player; other failures end in
    // the log.
    if (error == "moderation_description_error")
      if (auto* ui = ClanFacade()) ui->ShowAccordingError(static_cast<int32_t>(UI::SettingsErrorType::moderationDescription));
  });
}

void ClanScreen::ShowMemberProfile(const std::shared_ptr<ShortProfile>& profile) {
  if (!profile) return;
  Statistic::Send("profile_open", "", "fromClan");
  if (auto* ui = ClanFacade()) ui->OpenProfileScreen(std::any(profile), profile->userId);
}

void ClanScreen::ShowMemberRemoveDialog(const Profile& profile) {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  auto* ui = ClanFacade();
  if (!service || !ui) return;
  std::weak_ptr<char> life = _life;
  UI::ClanRemoveMemberData data;
  data.userId = profile.userId;
  data.userName = profile.firstName;
  data.onButtonPressed = [this, life](uint64_t userId, bool isKick) {
    if (!life.expired()) OnKickDialogButton(userId, isKick);
  };
  ui->ShowDialogImmediately<UI::RemoveClanMemberDialogKey>(std::move(data));
}

// The dialog reports the decision in `isKick`. With false nothing is sent and no spinner appears.
void ClanScreen::OnKickDialogButton(uint64_t userId, bool isKick) {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  if (!isKick || !service) return;
  std::weak_ptr<char> life = _life;
  if (auto* v = _view()) v->ShowLoading();
  service->RemoveClanMember(userId, [this, life](uint64_t removed) {
    if (life.expired()) return;
    if (auto* v = _view()) {
      v->HideLoading();
      // The row goes by the id that the service passes back, without loading the clan again.
      if (v->members()) v->members()->RemoveMember(removed);
    }
    Statistic::Send("clan_removed");
  }, [this, life](const std::string& error) {
    if (life.expired()) return;
    Logg::LogError("[ClanScreen] Remove member failed: " + error);
    if (auto* v = _view()) v->HideLoading();
  });
}

// A newcomer is not added as a single row: the whole clan is loaded again, which also refreshes
// the member count and requests the chat anew. A null profile is ignored.
void ClanScreen::OnUserJoinToClanReceived(const std::shared_ptr<ShortProfile>& profile) {
  if (profile) InitClanData(profile->clanId);
}

void ClanScreen::UpdateClanPoints(float points) {
  // Only the player's own clan scores in the player's clan league.
  if (!_currentClanData || _currentClanData->id != OwnClanId()) return;
  if (auto* view = _view()) view->UpdateClanPoints(points);
}

void ClanScreen::SendInviteToPlayer(const InvitePlayerProfile& inviteProfile) {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  if (!service || !inviteProfile.profile) return;
  // The id only: a whole profile has no place in the log.
  Logg::Log("[ClanScreen] SendInviteToPlayer, profile: " + std::to_string(inviteProfile.profile->userId));
  // Sent without callbacks, so neither success nor failure of an invitation shows on this screen.
  service->InviteToClan(inviteProfile.profile->userId, nullptr, nullptr);
}

void ClanScreen::OnClanChatNewMessageReceived(const MessageBody& message) {
  if (auto* view = _view(); view && view->chat()) view->chat()->AddNewChatMessages(message);
}

void ClanScreen::MarkIncorrectMessageInClanChat(const MessageBody& message) {
  if (auto* view = _view(); view && view->chat()) view->chat()->MarkIncorrectMessage(message);
}

// Uses no state of the screen, which lets ClanChatMessageSent pass it as a plain function that
// needs no life check.
void ClanScreen::OnClanChatMessageFailed(const std::string& error) { Logg::LogError("[ClanScreen] Send message failed: " + error); }

// Passes a chat message on for translation. Both answers return to the chat: a success sets the
// translated text, and a failure cancels through OnTranslationError.
void ClanScreen::SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place) {
  if (!ProgressCollaborators::Of(_links) || !ProgressCollaborators::Of(_links)->translationService) return;
  std::weak_ptr<char> life = _life;
  ProgressCollaborators::Of(_links)->translationService->SendMsgToTranslator(
      msg, lang, place,
      [this, life](const std::string& translation) {
        if (life.expired()) return;
        if (auto* view = _view(); view && view->chat()) view->chat()->SetTranslateText(translation);
      },
      [this, life] {
        if (life.expired()) return;
        if (auto* view = _view()) view->OnTranslationError();
      });
}

void ClanScreen::ClanChatMessageSent(const std::string& text) {
  ClansService* service = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clansService : nullptr;
  PlayerStats* stats = PlayerStats::Current();
  if (!service || !stats) return;
  // A player under a message ban is told so; nothing is sent.
  if (ProgressCollaborators::Of(_links)->moderationController && ProgressCollaborators::Of(_links)->moderationController->isMessageBanActive()) {
    if (auto* ui = ClanFacade()) ui->ShowAccordingError(static_cast<int32_t>(UI::SettingsErrorType::banMessage));
    return;
  }
  MessageBody message;
  message.text = text;
  message.time = static_cast<uint64_t>(engine::Time::realtimeSinceStartup());
  // The message gets its own copy of the sender's card, so setting the clan id on it leaves the
  // player's profile untouched.
  message.user = std::make_shared<ShortProfile>(ShortProfile::CopyCard(stats->profile()));
  message.user->clanId = stats->profile().clanId;
  const GameConfig* config = TheConfig();
  // Without a config the message carries an empty language.
  message.lang = config ? config->translatorLang : std::string();
  service->SendClanChatMessage(message, nullptr, &ClanScreen::OnClanChatMessageFailed);
}

// ---- View

void ClanScreenView::OnInitialized() {
  engine::TemplateParts parts(sceneObject());
  if (_clanDescriptionView)
    _clanDescriptionView->showHint = [self = weak<ClanScreenView>()](const std::string& text) {
      if (auto* view = self.get()) view->ShowHint(text);
    };
  Shown(_hint, false);
  if (_animatorPageIndexView) {
    // The tab row's animators, chat tab first.
    _animatorPageIndexView->animatorTabs.clear();
    // The order of the children has to match the page numbers, with the chat as page 0 and the
    // clan as page 1. A child without an animator is skipped, which moves the tabs after it one
    // place forward.
    for (engine::SceneObject* tab : _animatorPageIndexView->sceneObject()->children())
      if (auto* animator = tab->FindComponent<engine::Animator>()) _animatorPageIndexView->animatorTabs.push_back(animator);
  }
  if (_horizontalPager) {
    _horizontalPager->pageIndexView = _animatorPageIndexView;
    _horizontalPager->UpdatePagesLayout();
    // The handler holds the view weakly, and the token is kept so that OnHidden can remove the
    // registration.
    _pageToken = _horizontalPager->onPageChanged.Add([self = weak<ClanScreenView>()](int page) {
      if (auto* view = self.get()) view->OnPageChanged(page);
    });
  }
  // Until a clan arrives the screen shows the clan page, without the chat.
  SetPaging(false);
}

// Sends anyone who is not a member to page 1, the clan page, whatever was asked: SetPage(0) with
// _isMember false ends on 1. With a pager, _page follows through its onPageChanged event; without
// one, OnPageChanged is called directly so that _page and the tutorial check still keep up.
void ClanScreenView::SetPage(int page) {
  if (!_isMember) page = 1;
  if (_horizontalPager) _horizontalPager->SetCurrentPage(page);
  else OnPageChanged(page);
}

void ClanScreenView::OnPageChanged(int page) {
  _page = page;
  CheckChatTutorial();
}

int ClanScreenView::pagerPage() const { return _horizontalPager ? _horizontalPager->currentPage() : _page; }

// Switches the tab, the indicator, the dragging and the page together. A member stays on the page
// last shown, while others go to page 1. Callers set _isMember beforehand, because SetPage reads
// that field and not this argument: with the field still false, a member would land on the clan
// page.
void ClanScreenView::SetPaging(bool isMember) {
  _pagingAllowed = isMember;
  Shown(_chatTabButton->sceneObject(), isMember);
  if (_animatorPageIndexView) {
    _animatorPageIndexView->SetEnabled(isMember);
    // With the indicator off the clan tab, the only one left, stays lit.
    if (auto* clanTab = isMember ? nullptr : _clanTabButton->sceneObject()->FindComponent<engine::Animator>())
      clanTab->SetBool("active", true);
  }
  if (!_horizontalPager) {
    SetPage(isMember ? _page : 1);
    return;
  }
  if (auto* scroll = _horizontalPager->scrollRect()) scroll->SetAxes(isMember, false);
  // The page switch is immediate; the pager takes its own pace again once it has moved.
  if (_lerpRestore.IsRunning()) StopRoutine(_lerpRestore);
  else _pagerLerp = _horizontalPager->lerpCoefficient;
  _horizontalPager->lerpCoefficient = 100000.0f;
  SetPage(isMember ? _page : 1);
  _lerpRestore = StartRoutine(RestorePagerLerp());
}

// Waits two frames so that the pager can make its jump at the high pace before the saved one
// returns. The pager is tested again after the wait, as it may have gone in the meantime.
engine::Routine ClanScreenView::RestorePagerLerp() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (_horizontalPager) _horizontalPager->lerpCoefficient = _pagerLerp;
}

// Called both on a page change and after the messages are set, since either may come last. The
// tutorial is checked only while a member is on the chat page.
void ClanScreenView::CheckChatTutorial() {
  // Over the whole screen, so the dimming covers the tabs and the menu stays above it.
  if (_page == 0 && _isMember && _chatView) _chatView->CheckTutorial(sceneObject());
}

void ClanScreenView::ShowHint(const std::string& text) {
  _hintText->SetText(text);
  Shown(_hint, true);
}

void ClanScreenView::SetClanData(const ClanData& clan, int32_t limit) {
  PlayerStats* stats = PlayerStats::Current();
  const Profile* player = stats ? &stats->profile() : nullptr;
  const int32_t ownClan = player ? player->clanId : 0;
  // The view keeps its own copy of the record, so what it holds does not change along with the
  // record the model has.
  _clanData = std::make_shared<ClanData>(clan);
  // The test for 0 keeps a player without a clan, whose own id is 0, from counting as a member of
  // an empty record. Clan 57 with own clan 57 gives true; clan 57 with own clan 12 gives false.
  _isMember = clan.id != 0 && clan.id == ownClan;
  const bool isOwner = player && clan.ownerId == player->userId;
  _clanNameLabel->SetText(clan.name);
  Shown(_lockerMark, clan.isClosed);
  // The description part and the menu keep the callbacks below for later presses. The token tells
  // them whether the view still exists; if not, a join or an invitation is answered with `failed`,
  // so its caller is not left without a reply.
  std::weak_ptr<void> life = lifeToken();
  if (_clanDescriptionView)
    _clanDescriptionView->Init(
        clan, player, limit,
        [this, life](std::function<void()> done, std::function<void(const std::string&)> failed) {
          if (auto* m = life.expired() ? nullptr : _viewModel()) m->InviteFriend(std::move(done), std::move(failed));
          else failed("The screen is gone");
        },
        [this, life](std::function<void()> done, std::function<void(const std::string&)> failed) {
          if (auto* m = life.expired() ? nullptr : _viewModel()) m->JoinToClan(std::move(done), std::move(failed));
          else failed("The screen is gone");
        });
  if (_clanOptionMenuView)
    _clanOptionMenuView->Initialize(
        [this, life](ClanOptionMenuView::MenuType type) {
          if (!life.expired()) OnMenuPressed(static_cast<int>(type));
        },
        _isMember, isOwner && _isMember);
  // Has to come after _isMember is set above, since the page chosen here depends on it.
  SetPaging(_isMember);
  if (_playersListView) {
    Clans::SimplePlayersListView::Members members(clan.users.begin(), clan.users.end());
    _playersListView->Initialize(members, clan.ownerId, isOwner);
  }
}

void ClanScreenView::SubscribeToEvents() {
  PlayerStats* stats = PlayerStats::Current();
  // A copy of the profile as it is at this show; later changes to the player do not reach it.
  _playerProfile = stats ? std::make_shared<Profile>(stats->profile()) : nullptr;
  if (!_playersListView) return;
  auto self = weak<ClanScreenView>();
  _playersListView->onShowMemberProfile = [self](const Profile& p) {
    // The list lends only a reference, so the profile is copied into shared ownership before it is
    // passed on to the profile screen.
    if (auto* m = self ? self->_viewModel() : nullptr) m->ShowMemberProfile(std::make_shared<Profile>(p));
  };
  _playersListView->onDeleteMember = [self](const Profile& p) {
    if (auto* m = self ? self->_viewModel() : nullptr) m->ShowMemberRemoveDialog(p);
  };
  _playersListView->onClickOnName = [self](const Profile& p) {
    if (auto* view = self.get()) view->ClickOnPlayersName(p);
  };
}

void ClanScreenView::OnHidden() {
  // The token is set to 0 afterwards, so hiding again does not remove the same registration twice.
  if (_horizontalPager && _pageToken) _horizontalPager->onPageChanged.RemoveRegistration(_pageToken);
  _pageToken = 0;
  if (_playersListView) {
    _playersListView->onShowMemberProfile = nullptr;
    _playersListView->onDeleteMember = nullptr;
    _playersListView->onClickOnName = nullptr;
  }
  UI::SpinnerLoadingScreen<ClanScreen>::OnHidden();
}

void ClanScreenView::ClickOnPlayersName(const Profile& profile) {
  // Addressing a member is for the own clan's chat only.
  if (!_isMember) return;
  // The chat page is brought up before the name is added, so the player sees the message being
  // addressed.
  SetPage(0);
  if (_chatView) _chatView->AddReceiverToMessage(profile);
}

// Anything other than Options leads to the leave dialog, so a new menu type needs its own branch
// here.
void ClanScreenView::OnMenuPressed(int menuType) {
  auto* m = _viewModel();
  if (!m) return;
  if (menuType == static_cast<int>(ClanOptionMenuView::MenuType::Options)) m->OnUpdateClanData();
  else m->ShowLeaveClanDialog();
}

void ClanScreenView::UpdateClanPoints(float points) {
  if (_clanDescriptionView) _clanDescriptionView->UpdateClanPoints(points);
}

void ClanScreenView::SetInviteInteractable(bool interactable) {
  if (_clanDescriptionView) _clanDescriptionView->SetInviteInteractable(interactable);
}

void ClanScreenView::PressJoin() {
  if (_clanDescriptionView) _clanDescriptionView->OnJoinPressed();
}

engine::Text* ClanScreenView::descriptionLabel() const { return _clanDescriptionView ? _clanDescriptionView->descriptionLabel() : nullptr; }
engine::Text* ClanScreenView::participantsLabel() const { return _clanDescriptionView ? _clanDescriptionView->participantsLabel() : nullptr; }
bool ClanScreenView::joinShown() const { return _clanDescriptionView && _clanDescriptionView->joinShown(); }
bool ClanScreenView::inviteShown() const { return _clanDescriptionView && _clanDescriptionView->inviteShown(); }
// The function returns a reference, so the case without a description part needs _noText, which
// outlives the call; a temporary string would leave the caller with a dangling reference.
const std::string& ClanScreenView::joinLockText() const { return _clanDescriptionView ? _clanDescriptionView->joinDescriptionText() : _noText; }
bool ClanScreenView::leaveShown() const { return _clanOptionMenuView && _clanOptionMenuView->isLeaveVisible(); }
bool ClanScreenView::optionsShown() const { return _clanOptionMenuView && _clanOptionMenuView->isOptionVisible(); }

// Gives the chat its messages and its three ways back to the model: opening a profile, sending a
// text and asking for a translation. The model is looked up at each use, and the request is
// dropped if there is none.
void ClanScreenView::InitChatMessages(const std::vector<MessageBody>& messages) {
  if (!_chatView) return;
  _chatView->Initialize(
      messages,
      [this](const std::shared_ptr<ShortProfile>& profile) {
        if (auto* m = _viewModel()) m->ShowMemberProfile(profile);
      },
      [this](const std::string& text) {
        if (auto* m = _viewModel()) m->ClanChatMessageSent(text);
      },
      [this](const std::string& text, const std::string& lang, const std::string& place) {
        if (auto* m = _viewModel()) m->SendMsgToTranslator(text, lang, place);
      });
  CheckChatTutorial();
}

// A failed translation takes the same path as the chat's cancel button.
void ClanScreenView::OnTranslationError() {
  if (_chatView) _chatView->OnCancelButtonPressed();
}

// Clearing _isMember also stops ClickOnPlayersName from leading to the chat and keeps SetPage on
// the clan page. This lasts until SetClanData works out the membership again.
void ClanScreenView::DisableChat() {
  _isMember = false;
  SetPaging(false);
}

VORL_PART_BINDING(Widgets::HorizontalPager);
VORL_PART_BINDING(Widgets::AnimatorPageIndexView);
VORL_PART_BINDING(ClanChatView);
VORL_PART_BINDING(Clans::SimplePlayersListView);
VORL_PART_BINDING(ClanDescriptionView);
VORL_PART_BINDING(ClanOptionMenuView);
VORL_SCREEN_RESOURCE(ClanScreen, "ClanScreen", ClanScreenView)

}  // namespace Vorl

