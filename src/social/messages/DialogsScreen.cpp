/*
 * Runs the conversation list screen between the shared player state and its view. OnShowing drops
 * old subscriptions and makes new ones, OnPostShowing loads the list, and OnHiding undoes the
 * subscriptions, so live updates reach the view only in between. Search, sorting and a ward's
 * removal rebuild the rows from the player state's dialogsInfo and replace what the view shows,
 * while further pages come through the list controller. Handlers that may fire late hold a weak
 * token, _life, and do nothing once the screen is gone. Without a list controller, as in the
 * gallery, the rows come straight from the player state.
 */
#include "social/messages/DialogsScreen.h"

#include <algorithm>
#include <cctype>

#include "analytics/Statistic.h"
#include "core/utils/common/AppUtils.h"
#include "data/config/EditionVoiceChat.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "social/SocialCollaborators.h"
#include "net/records/ExperimentRecords.h"
#include "data/config/ModulesConfig.h"
#include "progress/mentors/FreeMentorsController.h"
#include "data/player/PlayerStats.h"
#include "net/records/RelationsEventsRecords.h"
#include "social/messages/DialogsScreenView.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/messages/PushDisabledView.h"
#include "ui/framework/Gallery.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "data/config/GameConfig.h"
#include "engine/ui/RectTransform.h"
#include "net/records/PollRecords.h"
#include "ui/procedural/ProceduralDefinition.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl {

// The "default" sample opens with an empty parameter. The other two first fill the player state
// and then pass a string, which OnShowing compares with "gallery-wards" to pick the page.
VORL_SCREEN_RESOURCE(DialogsScreen, "DialogsScreen", DialogsScreenView)
VORL_GALLERY_SAMPLE(DialogsScreen, "default", [] { return std::any(); }, ::Vorl::UI::kSpinnerSettleFrames)
VORL_GALLERY_SAMPLE(DialogsScreen, "conversations", [] { return DialogsScreen::GallerySample(); }, ::Vorl::UI::kSpinnerSettleFrames)
VORL_GALLERY_SAMPLE(DialogsScreen, "wards", [] { return DialogsScreen::GalleryWardsSample(); }, ::Vorl::UI::kSpinnerSettleFrames)

namespace {
// Lowers byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which plain char can give for bytes of UTF-8 text.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
// An empty string counts as blank too, since all_of holds for an empty range; Search relies on
// this to bring the full list back when the field is emptied.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

// Null when the links carry no social collaborators or these have no list controller, so callers
// test the result before using it.
DialogsController* DialogsScreen::controller() const { return SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->dialogsController : nullptr; }

bool DialogsScreen::showWardPage() const {
  // Without the list's controller (the gallery) the module alone tells a free mentor.
  return controller() ? controller()->showWardPage() : FreeMentorsController::isFreeMentor();
}

// Reads 0 without a player state, which the view shows as a hidden counter.
int32_t DialogsScreen::totalUnread() const {
  return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->playerStats ? SocialCollaborators::Of(_links)->playerStats->totalUnreadMessageCount() : 0;
}
int32_t DialogsScreen::totalUnreadWard() const {
  return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->playerStats ? SocialCollaborators::Of(_links)->playerStats->totalUnreadMessageCountWard() : 0;
}

// Prepares the view, then subscribes, then hands over to the base. The base call comes last
// because it moves the parameter away, and sample points into that parameter.
engine::Routine DialogsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // A second showing without a hiding in between would otherwise register the handlers twice and
  // apply each update twice.
  Unsubscribe();
  // The pointer form of any_cast gives null for an empty parameter or one of another type, so an
  // ordinary opening leaves _galleryWards false instead of throwing.
  const auto* sample = std::any_cast<std::string>(&parameter);
  _galleryWards = sample && *sample == "gallery-wards";
  if (auto* view = _view()) {
    view->HideSearchStub();
    view->DisableWardsTab(!showWardPage());
  }
  _shown = true;
  InitPushDisabledNotification();
  std::weak_ptr<char> life = _life;
  if (DialogsController* c = controller())
    _unsubscribe.push_back(c->SubscribeList(
        [this, life](const std::vector<DialogItem>& items, bool botReached) {
          if (!life.expired()) SetDialogs(items, botReached);
        },
        [this, life](const DialogItem& item, bool isNew) {
          if (life.expired()) return;
          if (auto* view = _view()) view->UpdateDialog(item, isNew);
        },
        [this, life] {
          if (!life.expired()) OnWardDialogDeleted();
        },
        SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->playerStats : nullptr,
        [this, life] {
          if (life.expired()) return;
          if (auto* view = _view()) view->UpdateUnreadCounter();
        }));
  if (DialogsController* c = controller()) {
    const uint64_t progress = c->onUserRelationProgress.Add(
        [this, life](const Network::Events::RelationProgressChanged& change, const int& serviceType) {
          if (life.expired()) return;
          if (auto* view = _view()) view->UpdateRelationProgress(change, serviceType);
        });
    const uint64_t added = c->onUserRelationAdded.Add([this, life](const Network::Events::NewRelationAdded& data, const int& serviceType) {
      if (life.expired()) return;
      if (auto* view = _view()) view->OnNewRelationAdded(data, serviceType);
    });
    // The relation events are registered directly on the controller, so their undo must check the
    // controller's lifetime itself: the raw pointer c may be dangling by the time the screen
    // hides.
    _unsubscribe.push_back([c, progress, added, alive = c->lifetime()] {
      if (alive.expired()) return;
      c->onUserRelationProgress.RemoveRegistration(progress);
      c->onUserRelationAdded.RemoveRegistration(added);
    });
  }
  co_await UI::AScreenViewModelWithStat<DialogsScreenView>::OnShowing(std::move(state), std::move(parameter));
}

// Replaces the player state's conversations with four fixed ones, creating the player state if the
// scene has none. The rows cover an age of 0, markup in a name and text, non-Latin text, an own
// message and a badge.
std::any DialogsScreen::GallerySample() {
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  stats->dialogsInfo.clear();
  const uint64_t day = 1767052800;  // a fixed day, so that the picture stays the same
  struct Row {
    const char* name;
    int age;
    bool online;
    const char* text;
    bool incoming;
    int unread;
    const char* badge;
  };
  const Row rows[] = {{"Mia", 24, true, "Who spins next? 😊", true, 2, ""},
                      {"Leo", 27, false, "See you at the table at 8", false, 0, ""},
                      {"<b>Zed</b>", 0, true, "<i>hi</i> there", true, 5, "VIP"},
                      {"Аня", 21, false, "Спасибо за розу 🌹", true, 0, ""}};
  int i = 0;
  for (const Row& r : rows) {
    Dialog d;
    d.userInfo = std::make_shared<ShortProfile>();
    d.userInfo->userId = 9200 + static_cast<uint64_t>(i);
    d.userInfo->firstName = r.name;
    d.userInfo->age = r.age;
    d.userInfo->isOnline = r.online;
    // Each row is 5400 seconds, an hour and a half, older than the one before: row 0 carries
    // 1767052800 and row 1 carries 1767047400, so the list is already newest first.
    d.lastMessage = std::make_shared<Message>(day - static_cast<uint64_t>(i) * 5400, r.text, r.incoming, "en", 0, nullptr, "",
                                              nullptr);
    d.unreadedCount = r.unread;
    if (*r.badge) {
      d.dialogCustomization = std::make_shared<DialogCustomization>();
      d.dialogCustomization->badgeText = r.badge;
    }
    stats->dialogsInfo.push_back(std::move(d));
    ++i;
  }
  return std::any(std::string("gallery"));
}

// Adds three wards after the four ordinary conversations, so both pages have rows. The free_mentor
// module is set up here because showWardPage asks it when there is no controller, and its maximums
// become the targets of the ward bars.
std::any DialogsScreen::GalleryWardsSample() {
  GallerySample();
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  registry.UpdateModules({{"free_mentor", true,
                           {R"({"isFreeMentor":true,"dailyVisitCountMaxValue":3,"dialogCountMaxValue":5,"leagueLevelReachedMaxValue":4})"}}});
  struct Ward {
    const char* name;
    int visits, dialogs, league;
    bool reward;
  };
  const Ward wards[] = {{"Nika", 1, 3, 2, false}, {"Tom", 3, 5, 4, true}, {"Ola", 2, 0, 1, false}};
  uint64_t id = 9300;
  for (const Ward& w : wards) {
    Dialog d;
    d.userInfo = std::make_shared<ShortProfile>();
    d.userInfo->userId = id++;
    d.userInfo->firstName = w.name;
    d.userInfo->age = 20;
    d.isWard = true;
    // id was already raised when the user id was taken, so Nika has id 9300 but a time of
    // 1767052800 - 9301 * 60 = 1766494740. Each later ward is one minute older.
    d.lastMessage = std::make_shared<Message>(1767052800 - id * 60, "Thanks for the tips, mentor!", true, "en", 0, nullptr, "", nullptr);
    d.wardData = std::make_shared<Config::WardData>();
    d.wardData->dailyVisitCount = w.visits;
    d.wardData->dialogCount = w.dialogs;
    d.wardData->leagueLevelReached = w.league;
    d.wardData->isRewardAllowed = w.reward;
    stats->dialogsInfo.push_back(std::move(d));
  }
  return std::any(std::string("gallery-wards"));
}

// GetDialogs returns no rows here; they arrive through the handlers that OnShowing subscribed,
// which is why the subscription has to exist first. The state is passed by copy because it is
// completed at the end, after the counters are refreshed.
engine::Routine DialogsScreen::OnPostShowing(UI::ProgressStatePtr state) {
  if (DialogsController* c = controller()) {
    co_await c->GetDialogs(state);
  } else if (auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true)) {
    // No controller (the gallery): the list as the player state holds it.
    SetDialogs(GetOsaElements(stats->dialogsInfo), false);
    if (auto* view = _view(); view && _galleryWards) view->SelectPage(1);
  }
  if (auto* view = _view()) view->UpdateUnreadCounter();
  state->Complete();
}

const VoiceRoomsCollaborators* DialogsScreen::voiceRooms() const {
  return _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
}

// True only if the voice game exists and is enabled and the app's bundle belongs to the voice-chat
// edition; the view asks this before it touches the voice footer.
bool DialogsScreen::IsVoiceChatEdition() const {
  const VoiceRoomsCollaborators* voice = voiceRooms();
  return voice && voice->voiceGameController && voice->voiceGameController->isEnabled() &&
         Config::IsEditionBundle(Config::kVoiceChatEdition, Utils::AppUtils::bundleName());
}

void DialogsScreen::GoToVoiceLobbyScreen(VoiceGameFooterPanelTab selectedTab) {
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowScreenNamed("VoiceGameLobbyScreen", std::any(VoiceGameLobbyParameter{selectedTab}));
}

void DialogsScreen::BuildBottomBar(engine::SceneObject* footer) {
  const SocialCollaborators* app = SocialCollaborators::Of(_links);
  if (!footer || !app || !app->proceduralUIController) return;
  app->proceduralUIController->BuildBlock(Procedural::ProceduralBlockName::BOTTOM_NAV_PANEL, engine::RectTransform::Of(footer));
}

// Subscriptions go before the base hides the view, so no update reaches it during the hiding.
// Clearing _shown also stops OnAppForeground from bringing the banner up to date for a hidden
// screen.
engine::Routine DialogsScreen::OnHiding(UI::ProgressStatePtr state) {
  Unsubscribe();
  if (auto* view = _view()) view->ClearVoiceFooter();
  _shown = false;
  const SocialCollaborators* app = SocialCollaborators::Of(_links);
  if (app && app->proceduralUIController && GameConfig::ModuleEnabled<Config::RedesignConfig>())
    app->proceduralUIController->Reset();
  co_await UI::AScreenViewModelWithStat<DialogsScreenView>::OnHiding(std::move(state));
}

// Clearing the list after running it makes a second call do nothing, so both OnShowing and
// OnHiding may call this freely.
void DialogsScreen::Unsubscribe() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

void DialogsScreen::SetDialogs(const std::vector<DialogItem>& items, bool botReached) {
  if (auto* view = _view()) view->SetDialogs(items, botReached);
}

// Rebuilds both pages from the player state, replacing the rows rather than appending, so the
// collected ward's row disappears with the entry.
void DialogsScreen::OnWardDialogDeleted() {
  if (!SocialCollaborators::Of(_links) || !SocialCollaborators::Of(_links)->playerStats || !controller()) return;
  SetDialogs(GetOsaElements(SocialCollaborators::Of(_links)->playerStats->dialogsInfo), false);
}

std::vector<DialogItem> DialogsScreen::GetOsaElements(const std::vector<Dialog>& dialogs) const {
  if (DialogsController* c = controller()) return c->GetElements(dialogs);
  std::vector<DialogItem> items;
  // The null handler makes an empty rewardRequest, and the ward row checks for that before it
  // starts a request.
  for (const Dialog& d : dialogs) items.push_back(std::make_shared<DialogWardElementData>(d, nullptr));
  return items;
}

void DialogsScreen::GoToMentorsScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenMentorStatsScreen();
}

void DialogsScreen::ShowPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

// Matches the text anywhere in the first name, ignoring case as Lower does: "le" finds "Leo". It
// looks through the conversations held in the player state, so ones on pages not loaded yet are
// not found, and entries without a profile are skipped.
void DialogsScreen::Search(const std::string& searchStr) {
  if (!SocialCollaborators::Of(_links) || !SocialCollaborators::Of(_links)->playerStats || !controller()) return;
  auto* view = _view();
  const auto& all = SocialCollaborators::Of(_links)->playerStats->dialogsInfo;
  if (Blank(searchStr)) {
    // The stub is hidden before the rows are replaced, because SetDialogs decides on the
    // empty-list stub and holds it back while the search stub shows.
    if (view) view->HideSearchStub();
    SetDialogs(GetOsaElements(all), false);
    return;
  }
  const std::string needle = Lower(searchStr);
  std::vector<Dialog> found;
  for (const Dialog& d : all)
    if (d.userInfo && Lower(d.userInfo->firstName).find(needle) != std::string::npos) found.push_back(d);
  SetDialogs(GetOsaElements(found), false);
  // Comes after SetDialogs, which may just have raised the empty-list stub for an empty result;
  // showing the search stub takes that one down again.
  if (view) view->ShowSearchStub(found.empty());
}

// Orders the wards newest first or by progress, highest first, and leaves the player state's own
// order alone by sorting copies. Ties keep their former order because the sort is stable.
void DialogsScreen::SortWardDialogs(WardSortType sortType) {
  if (!SocialCollaborators::Of(_links) || !SocialCollaborators::Of(_links)->playerStats || !controller()) return;
  std::vector<Dialog> wards;
  std::vector<Dialog> others;
  for (const Dialog& d : SocialCollaborators::Of(_links)->playerStats->dialogsInfo) (d.isWard ? wards : others).push_back(d);
  auto time = [](const Dialog& d) { return d.lastMessage ? d.lastMessage->time : 0; };
  // A league level weighs double. With the gallery's wards Tom scores 3 + 5 + 2 * 4 = 16, Nika 1 +
  // 3 + 2 * 2 = 8 and Ola 2 + 0 + 2 * 1 = 4, so they stand in that order; a ward without data
  // scores 0.
  auto progress = [](const Dialog& d) {
    return d.wardData ? d.wardData->dailyVisitCount + d.wardData->dialogCount + 2 * d.wardData->leagueLevelReached : 0;
  };
  if (sortType == WardSortType::byDate)
    std::stable_sort(wards.begin(), wards.end(), [&](const Dialog& a, const Dialog& b) { return time(a) > time(b); });
  else
    std::stable_sort(wards.begin(), wards.end(), [&](const Dialog& a, const Dialog& b) { return progress(a) > progress(b); });
  // SetDialogs replaces the rows of both pages, so the ordinary conversations must go along or
  // their page would become empty.
  wards.insert(wards.end(), others.begin(), others.end());
  SetDialogs(GetOsaElements(wards), false);
}

void DialogsScreen::ShowPersonalDialog(const std::shared_ptr<ShortProfile>& profile, bool isWard) {
  if (!profile || !UI::Openers::hasInstance()) return;
  PersonalDialogScreen::ScreenParams params;
  params.profile = profile;
  params.isWard = isWard;
  UI::Openers::instance()->ShowScreenNamed("PersonalDialogScreen", params);
}

void DialogsScreen::LoadAdditionDialogs() {
  if (DialogsController* c = controller()) c->LoadAdditionDialogs();
}

// The Vorl:: qualification is needed: inside the class the bare name would find this member, which
// takes no argument, and not the free function.
bool DialogsScreen::IsPushNotificationViewEnabled() const { return Vorl::IsPushNotificationViewEnabled(SocialCollaborators::Of(_links)); }

// Runs at each showing and at each return to the foreground, since the permission can change in
// the system settings meanwhile. The statistic is sent each time the banner turns out to be
// needed.
void DialogsScreen::InitPushDisabledNotification() {
  auto* view = _view();
  if (!view) return;
  std::weak_ptr<char> life = _life;
  view->InitializePushNotification([this, life] {
    if (!life.expired()) OnPushEnablePressed();
  });
  const bool enabled = IsPushNotificationViewEnabled();
  view->SetPushNotificationsEnabled(enabled);
  if (enabled) Statistic::Send("push_pinned_notification", "PersonalDialogScreen", "");
}

void DialogsScreen::OnAppForeground() {
  if (_shown) InitPushDisabledNotification();
}

// The unread total is read once, so the statistic and the permission dialog carry the same number.
// The dialog's callback hides the banner and may come after the screen is gone, hence the token.
void DialogsScreen::OnPushEnablePressed() {
  const int32_t unread = totalUnread();
  Statistic::Send("click_button", "EnablePushButton", "DialogsScreen", std::to_string(unread));
  std::weak_ptr<char> life = _life;
  ShowPushPermissionDialog(unread, [this, life] {
    if (life.expired()) return;
    if (auto* view = _view()) view->SetPushNotificationsEnabled(false);
  });
}

void DialogsScreen::SendPageChangedStat(int idx) { Statistic::Send("dialogs_screen_page_changed", std::to_string(idx), ""); }

}  // namespace Vorl
