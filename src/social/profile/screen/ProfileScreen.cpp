/*
 * Shows one player's profile at a time and lets the user step from profile to profile and back.
 * Every load goes through ReloadProfile, which takes a ready profile, a history entry or a user to
 * fetch, stores the result in _profile and hands it to the view. Subscribe then keeps the shown
 * profile and view current until OnHiding undoes it. _loadGeneration settles which of several
 * overlapping loads may write _profile, and the _life token tells resumed coroutines and late
 * callbacks whether the screen still exists.
 */
#include "social/profile/screen/ProfileScreen.h"

#include "games/dating/DatingRoutesController.h"
#include "dialogs/progress/AdmirersTopDialog.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "net/records/RelationsEventsRecords.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "social/SocialCollaborators.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/StoryEventContestRecords.h"
#include "ui/framework/TutorialRoomViews.h"
#include "social/profile/screen/ProfileScreenView.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::FunctionalTask;
using Network::BackendConnection;

// Reads the user id out of either kind of show parameter. The pointer form of any_cast yields null
// on another type instead of throwing, so an unknown or empty parameter ends as no id.
std::optional<uint64_t> ProfileScreen::UserIdOf(const std::any& parameter) {
  if (auto* params = std::any_cast<ShowParameters>(&parameter)) {
    if (params->user) return params->user->userId;
    return std::nullopt;
  }
  if (auto* profile = std::any_cast<std::shared_ptr<Profile>>(&parameter); profile && *profile) return (*profile)->userId;
  return std::nullopt;
}

PlayerStats* ProfileScreen::playerStats() const {
  // Once the app's record exists its pointer is used even if null; the scene is searched only
  // without that record.
  if (SocialCollaborators::Of(_links)) return SocialCollaborators::Of(_links)->playerStats;
  // A screen shown without the app's record (the gallery) reads the scene's player state.
  return engine::Scene::FindFirstOfType<PlayerStats>(true);
}

bool ProfileScreen::IsMe(uint64_t userId) const {
  PlayerStats* stats = playerStats();
  // An own id of 0 counts as not known yet. Without that test a profile with id 0 would pass for
  // the player's own before the own record is loaded.
  return stats && stats->profile().userId != 0 && stats->profile().userId == userId;
}

bool ProfileScreen::hasContactsList() const { return playerStats() != nullptr; }

bool ProfileScreen::IsInContacts(uint64_t userId) const {
  PlayerStats* stats = playerStats();
  return stats && stats->contacts().ContainsContactById(userId);
}

// ---- Showing

engine::Routine ProfileScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  std::weak_ptr<char> life = _life;
  // The handler is kept outside the screen and may be called after it is gone, hence the life
  // token. Back steps through the visited profiles before it leaves the screen.
  if (auto* ui = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->openers : nullptr)
    ui->SetBackButtonHandler([this, life] {
      if (!life.expired()) CheckPreviousScreen();
    });
  // The history covers one showing only; a new show must not lead back to profiles from an earlier
  // one.
  _profilesHistory.clear();
  // A show without a parameter (a step back to the screen) shows the last one again.
  ProfileScreenParameter given;
  if (UI::ReadShowParameter(parameter, given)) _parameter = std::move(given);
  // The variant is unpacked so that the any holds the alternative itself. ReloadProfile casts to
  // exact types, and an any holding the whole variant would match none of its branches.
  co_await ReloadProfile(state, std::visit([](const auto& kind) { return std::any(kind); }, _parameter));
  if (life.expired()) co_return;
  // Listening starts after the load, so handlers compare events with the profile of this showing.
  // They still test _profile for null, since the load may have failed.
  Subscribe();
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine ProfileScreen::ReloadProfile(UI::ProgressStatePtr state, std::any parameter) {
  std::weak_ptr<char> life = _life;
  // Each load takes the next number. If load 5 is waiting for its answer when load 6 starts, 5
  // finds on waking that the current number is 6 and leaves the view alone.
  const uint64_t generation = ++_loadGeneration;
  // A shop request belongs to one load; left set, it would open the shop again on the next
  // profile.
  _pendingGiftShop.reset();
  std::optional<uint64_t> fetch;
  if (auto* profile = std::any_cast<std::shared_ptr<Profile>>(&parameter); profile && *profile) {
    _profile = *profile;
  } else if (auto* history = std::any_cast<ProfileHistory>(&parameter); history && history->user) {
    // A step back reuses the saved profile object without a request, including the relation state
    // and tour points written to it while it was shown.
    _profile = history->user;
    // The dialog reopens with the list kept from the last GetAdmirersTop, and not at all when that
    // list is empty.
    if (history->openParams && history->openParams->showTopAdmirersDialog && !_topAdmirers.empty()) ShowAdmirersTop();
  } else if (auto* params = std::any_cast<ShowParameters>(&parameter); params && params->user) {
    fetch = params->user->userId;
    if (params->openGiftShop) _pendingGiftShop = params->shopCategory;
  }
  if (fetch) {
    co_await LoadProfile(state->SubProgress(0.5f), *fetch);
    if (life.expired()) co_return;
    // A newer load began while this one waited: its profile is the one asked for last.
    if (generation != _loadGeneration) {
      state->Complete();
      co_return;
    }
  }
  state->Complete();
  // A failed fetch leaves no profile. The progress has been completed by then, so the showing goes
  // on, but the view is not set up.
  if (!_profile) co_return;
  AddGuest(_profile->userId);
  CheckProfileGifts(*_profile);
  // Stays empty when there is no player state or no league data; the view is set up all the same.
  std::vector<LeagueSubgroup> leagueGroup;
  if (PlayerStats* stats = playerStats())
    if (const auto& leagues = stats->leaguesStats().value()) leagueGroup = leagues->leagueGroups;
  if (auto* view = _view()) {
    view->SetupProfile(_profile, std::move(leagueGroup));
    // The shop opens after SetupProfile, so the view already has the profile it is opened for.
    if (_pendingGiftShop) view->OpenGiftShopOnShow(*_pendingGiftShop);
  }
  CheckDatingRoutesQuestHint();
  Logg::DebugLog("[ProfileScreen] userId=" + std::to_string(_profile->userId));
}

// Fetches the profile and stores it in _profile. It reads the generation without raising it:
// ReloadProfile has already taken the number for this load.
engine::Routine ProfileScreen::LoadProfile(UI::ProgressStatePtr state, uint64_t userId) {
  auto answer = state->SubProgressWithResult<std::shared_ptr<Profile>>(0.9f);
  BackendConnection* backend = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->backendConnection : nullptr;
  if (!backend) {
    answer->OnFailed("no backend connection");
    co_return;
  }
  std::weak_ptr<char> life = _life;
  const uint64_t generation = _loadGeneration;
  Network::ProfileGetRequest request;
  request.userId = userId;
  co_await backend->SendServerRequestAsync<Network::ProfileGetRequest, Profile>(answer, request);
  if (life.expired()) co_return;
  // Only the newest load may write here. On failure it writes null, so that the previous player's
  // profile is not presented as the one asked for.
  if (generation == _loadGeneration) _profile = answer->isSuccess() ? answer->result() : nullptr;
  if (answer->isSuccess()) answer->Complete();
}

// Tells the server of the visit, except during the tutorial or on the own profile. The empty
// callbacks mean that nothing waits for the answer and a failure goes unnoticed.
void ProfileScreen::AddGuest(uint64_t userId) {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->tutorialRoomController && SocialCollaborators::Of(_links)->tutorialRoomController->isTutorial()) return;
  if (IsMe(userId)) return;
  BackendConnection* backend = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->backendConnection : nullptr;
  if (!backend) return;
  Network::GuestAddRequest request;
  request.id = userId;
  backend->SendServerRequestAsync<Network::GuestAddRequest, Network::GuestAddResponse>(request, {}, {});
}

void ProfileScreen::CheckProfileGifts(const Profile& profile) {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->tutorialRoomController && SocialCollaborators::Of(_links)->tutorialRoomController->isTutorial()) return;
  if (IsMe(profile.userId)) return;
  // The gift dialog of watched profiles belongs to the gifts feature, which reads the visit here.
}

void ProfileScreen::Subscribe() {
  // Makes a repeated show start from no registrations, so no event is handled twice.
  Unsubscribe();
  _subscribed = true;
  BackendConnection::AddEventsListener<Network::Events::RoomUpdateLeaguePoints>({this, &ProfileScreen::OnTourPointsChanged});
  // A relation change with the shown player moves its heart.
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->relationsService && SocialCollaborators::Of(_links)->relationsService->IsAvailable() && SocialCollaborators::Of(_links)->relationsController) {
    RelationsController* relations = SocialCollaborators::Of(_links)->relationsController;
    std::weak_ptr<char> alive = _life;
    // The registration number is kept because the handler can only be removed by it later. The
    // handler ignores changes that concern anyone but the shown player.
    const uint64_t progress = relations->onRelationProgressChanged.Add([this, alive](const Network::Events::RelationProgressChanged& change) {
      if (alive.expired() || !_profile || change.userId != _profile->userId) return;
      // The profile keeps the new state, so a return to it shows the relation as it now stands.
      if (change.toState) _profile->datingGoalsProgress = std::make_shared<Network::Events::RelationProgressState>(*change.toState);
      if (auto* view = _view()) view->UpdateRelationProgress(change);
    });
    const uint64_t added = relations->onNewRelationAdded.Add([this, alive](const Network::Events::NewRelationAdded& change) {
      if (alive.expired() || !_profile || change.userId != _profile->userId) return;
      if (auto* view = _view()) view->AddRelationProgress();
    });
    // The undo step holds a plain pointer to the relations controller, so it first checks the
    // lifetime token of the record it came from. With that gone there is nothing left to
    // unregister from.
    _unsubscribe.push_back([relations, progress, added, gameLife = std::weak_ptr<char>(SocialCollaborators::Of(_links)->lifetime)] {
      if (gameLife.expired()) return;
      relations->onRelationProgressChanged.RemoveRegistration(progress);
      relations->onNewRelationAdded.RemoveRegistration(added);
    });
  }
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->tutorialRoomController) SocialCollaborators::Of(_links)->tutorialRoomController->SetProfileView(_view());
  PlayerStats* stats = playerStats();
  // The registrations made so far stay in place; only the player state's events are left out.
  if (!stats) return;
  std::weak_ptr<char> life = _life;
  const uint64_t gallery = stats->onPhotoGalleryUpdated.Add([this, life] {
    if (life.expired()) return;
    if (auto* view = _view()) view->UpdatePhotoGallery();
  });
  const uint64_t completion =
      stats->onProfileCompletionUpdate.Add([this, life](const Network::Events::ProfileCompletionState& completionState) {
        if (life.expired()) return;
        if (auto* view = _view()) view->UpdateProfileCompletionState(completionState);
      });
  const uint64_t changed = stats->onProfileChanged.Add([this, life](ProfileReadOnly* const& own) {
    if (life.expired()) return;
    if (auto* view = _view()) view->UpdateProfile(own);
  });
  // The player state is held weakly, since it may be destroyed before the screen is hidden; the
  // undo step then does nothing.
  _unsubscribe.push_back([held = stats->weak<PlayerStats>(), gallery, completion, changed] {
    if (auto* alive = held.get()) {
      alive->onPhotoGalleryUpdated.RemoveRegistration(gallery);
      alive->onProfileCompletionUpdate.RemoveRegistration(completion);
      alive->onProfileChanged.RemoveRegistration(changed);
    }
  });
}

// Can be called repeatedly: the flag guards the league listener, and the undo list is emptied once
// it has run.
void ProfileScreen::Unsubscribe() {
  if (_subscribed)
    BackendConnection::RemoveListener<Network::Events::RoomUpdateLeaguePoints>({this, &ProfileScreen::OnTourPointsChanged});
  _subscribed = false;
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

engine::Routine ProfileScreen::OnHiding(UI::ProgressStatePtr state) {
  if (auto* ui = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->openers : nullptr) {
    if (ui->giftShop()) ui->HideGiftAndCollectionsShop();
  }
  Unsubscribe();
  // Takes back the view pointer given out in Subscribe, before the base class hides the screen.
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->tutorialRoomController) SocialCollaborators::Of(_links)->tutorialRoomController->SetProfileView(nullptr);
  if (_profile) CheckProfileGifts(*_profile);
  co_await AScreenWith::OnHiding(std::move(state));
}

engine::Routine ProfileScreen::OnPostShowing(UI::ProgressStatePtr state) {
  co_await AScreenWith::OnPostShowing(std::move(state));
  // Adverts between profile visits are the adverts feature's; a visit of another player's
  // profile is what it would count.
}

void ProfileScreen::OnTourPointsChanged(const Network::Events::RoomUpdateLeaguePoints& event) {
  // The event may concern any player, so only the shown one's points are taken. They are stored in
  // the profile and the view is not called here.
  if (!_profile || event.userId != _profile->userId) return;
  _profile->tourPoints.SetRemote(event.tourPoints);
}

void ProfileScreen::CheckDatingRoutesQuestHint() {
  DatingRoutesController* routes = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->datingRoutesController : nullptr;
  if (routes && routes->IsHintInQuest("addUserToContactsProfile"))
    if (auto* view = _view()) view->ShowDatingRoutesQuestHint();
}

// ---- History

void ProfileScreen::ReloadUnderLoadingScreen(std::any parameter) {
  std::weak_ptr<char> life = _life;
  UI::Dialogs::RunUnderLoadingScreen(
      [this, life, parameter](UI::ProgressStatePtr state) -> engine::Routine {
        // With the screen gone, the state is still completed so that the loading screen does not
        // wait for a load that will never run.
        if (life.expired()) {
          state->Complete();
          return engine::Routine{};
        }
        return ReloadProfile(state, parameter);
      },
      true, false);
}

void ProfileScreen::ShowAnotherProfile(std::shared_ptr<const ShortProfile> player,
                                       std::optional<ProfileHistoryOpenParams> params) {
  if (!player) return;
  // The current profile is saved before the reload replaces _profile. Going from A to B to C
  // leaves A and B in the history; Back then shows B, then A, and a third Back leaves the screen.
  _profilesHistory.push_back(ProfileHistory{_profile, params});
  ReloadUnderLoadingScreen(ShowParameters{std::move(player), false, ""});
}

void ProfileScreen::ShowAdmirersTop() {
  if (!UI::Openers::hasInstance()) return;
  // The dialog can outlive the screen, so its callback holds a weak reference and does nothing
  // once that no longer locks.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  FeatureDialogs::AdmirersTopDialog::ShowParameters parameters;
  parameters.admirers = _topAdmirers;
  parameters.onAdmirerPressed = [self](const ShortProfileReadOnly* admirer) {
    auto screen = std::static_pointer_cast<ProfileScreen>(self.lock());
    if (!screen || !admirer) return;
    // The id is the part that matters, because ReloadProfile fetches the full profile by it.
    auto card = std::make_shared<ShortProfile>();
    card->userId = admirer->userId();
    card->firstName = admirer->firstName();
    screen->ShowAnotherProfileWithAdmirersTopAfterReturn(std::move(card));
  };
  UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::AdmirersTopDialog>(std::move(parameters), false, false);
}

void ProfileScreen::GetAdmirersTop() {
  RelationshipController* relationship = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->relationshipController : nullptr;
  if (!relationship) return;
  using Answer = std::shared_ptr<Network::RelationshipGetAdmirersResponse>;
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResult<Answer>>(
      [relationship](std::shared_ptr<Merovint::Utils::ProgressWithResultState<Answer>> state) {
        return relationship->GetAdmirers(std::move(state));
      });
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  task->onCompletedResult.Add([self](const Answer& answer) {
    auto screen = std::static_pointer_cast<ProfileScreen>(self.lock());
    if (!screen || !answer) return;
    // The list is kept beyond the dialog so that a step back from an admirer's profile can open it
    // again without another request.
    screen->_topAdmirers = answer->admirers;
    screen->ShowAdmirersTop();
  });
  task->onFailed.Add([](const std::string& error) { Logg::LogError("GetAdmirers is failed: " + error); });
  // With openers present the task is handed to the spinner instead of being started here.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowLoadingSpinner(task);
  else task->Start();
}

void ProfileScreen::ShowAnotherProfileWithAdmirersTopAfterReturn(std::shared_ptr<const ShortProfile> newUser) {
  // The flag is saved with the profile being left, not with the new one, so the admirers dialog
  // reopens only on return to it.
  ShowAnotherProfile(std::move(newUser), ProfileHistoryOpenParams{true});
}

void ProfileScreen::CheckPreviousScreen() {
  if (_profilesHistory.empty()) {
    ShowPreviousScreen();
    return;
  }
  // The entry is taken off before its reload, so the next Back reaches the one before it. Going
  // back adds no entry, which lets the history run empty.
  ProfileHistory entry = std::move(_profilesHistory.back());
  _profilesHistory.pop_back();
  ReloadUnderLoadingScreen(std::move(entry));
}

void ProfileScreen::ShowPreviousScreen() {
  auto* manager = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->uiManager : nullptr;
  if (!manager) return;
  // The lambda captures the manager and not the screen, which is being left. The first flag is
  // true only when the previous screen is not cached.
  UI::Dialogs::RunUnderLoadingScreen([manager](UI::ProgressStatePtr state) { return manager->ShowPreviousScreen(state, 1); },
                                     !manager->IsPreviousScreenCached(1), false);
}

}  // namespace Vorl
