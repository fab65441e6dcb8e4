/*
 * Shows lists of profile visitors, the own ones and those of another player, on two screens that
 * share one list view and one loader. After a screen is shown, LoadGuests sends its request and
 * hands the guests to a callback, which updates the guest store and then the view. The view wraps
 * each guest in a row record, and the scroller fills row widgets from these. A tap travels back
 * from the scroller through the view to the screen, which opens the visitor's profile. Anonymous
 * visitors are masked in the row and cannot be opened.
 */
#include "social/profile/GuestsScreen.h"

#include "analytics/Statistic.h"
#include "ui/framework/AppLinks.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/ExtensionsDates.h"
#include "data/player/PlayerStats.h"
#include "net/records/ShortProfile.h"
#include "data/player/SocialStores.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/StoryEventContestRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "social/profile/screen/ProfileScreen.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Text);

VORL_SCREEN_RESOURCE(GuestsScreen, "GuestsScreen", GuestsScreenView)
VORL_SCREEN_RESOURCE(PeekGuestsScreen, "PeekGuestsScreen", PeekGuestsScreenView)

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
namespace {
// Null while no Openers exist; callers then skip the navigation.
UI::Openers* GuestsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

PlayerStats* GuestsStats() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }

// Either sign is enough: the mark that came with the visitor, or the player state's black list,
// which also knows of a block made after the list was loaded. Without a player state only the mark
// counts.
bool GuestIsBlocked(const ShortProfile& user) {
  PlayerStats* stats = GuestsStats();
  return user.youBlocked || (stats && stats->blackList().IsPlayerInBlackList(user.userId));
}

std::vector<Guest> GallerySampleGuests() {
  const uint64_t now = static_cast<uint64_t>(Utils::Extensions::GetUnixTime());
  struct Row {
    const char* name;
    int age;
    bool online;
    uint64_t ago;
    uint32_t count;
    bool anonymous;
  };
  // The rows cover the cases a row has to draw: online and offline, a name with markup characters,
  // a Cyrillic name, and an anonymous visitor. That third one has a name and is online, yet
  // neither may appear.
  const Row rows[] = {{"Mia", 24, true, 3 * 3600, 3, false},
                      {"<script>alert(1)</script>", 30, false, 30 * 3600, 1, false},
                      {"Secret admirer", 22, true, 50 * 3600, 2, true},
                      {"Аня", 21, false, 8 * 86400, 5, false}};
  std::vector<Guest> guests;
  uint64_t id = 9300;
  for (const Row& r : rows) {
    Guest g;
    g.user = std::make_shared<ShortProfile>();
    g.user->userId = id++;
    g.user->firstName = r.name;
    g.user->age = r.age;
    g.user->isOnline = r.online;
    // Times are set back from the present, so the sample keeps its relative ages: 3 * 3600 puts
    // Mia's visit 10800 seconds, or three hours, ago.
    g.time = now - r.ago;
    g.count = r.count;
    g.isAnonymous = r.anonymous;
    guests.push_back(std::move(g));
  }
  return guests;
}

// Loads a visitors list into `shown` and the guest store; a failed request leaves both as they were.
// Callers name their callbacks before awaiting it: the compiler this code is built with (GCC 12)
// destroys a lambda written inside a co_await expression twice, and the callbacks hold the
// screen's weak pointer, whose count that second destruction broke (the screen's model was then
// freed while its view still pointed at it).
template <class TRequest, class TResponse, class Pick>
engine::Routine LoadGuests(Network::BackendConnection* backend, UI::ProgressStatePtr state, TRequest request, Pick pick,
                           std::function<void(std::vector<Guest>)> shown) {
  auto answer = state->template SeparateSubProgressWithResult<std::shared_ptr<TResponse>>(1.0f);
  // A missing connection is reported as a failed answer, so it takes the same path below as a
  // refused request.
  if (backend) co_await backend->template SendServerRequestAsync<TRequest, TResponse>(answer, request);
  else answer->OnFailed("no backend connection");
  // Success alone is not enough, since the result pointer is dereferenced for pick. An empty list
  // is still a success and is shown as such.
  if (answer->isSuccess() && answer->result()) shown(pick(*answer->result()));
  // Reached after a failure too, so the showing ends and the screen does not wait for a list that
  // will not come.
  state->Complete();
}
}  // namespace

// The sample goes in as the showing's parameter. Without a backend connection the load in
// OnPostShowing fails and does not replace these guests.
VORL_GALLERY_SAMPLE(GuestsScreen, "default", [] { return std::any(GuestsList{GallerySampleGuests()}); }, ::Vorl::UI::kSpinnerSettleFrames)
VORL_GALLERY_SAMPLE(PeekGuestsScreen, "default", [] {
  auto user = std::make_shared<ShortProfile>();
  user->userId = 9400;
  user->firstName = "Leo";
  return std::any(PeekGuestsScreen::ShowParameters{user});
}, ::Vorl::UI::kSpinnerSettleFrames)

// ---- Row

void GuestsElementWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void GuestsElementWidget::OnGuestButtonPressed() {
  // A row has no data until its first filling, so an earlier press is ignored.
  if (_data && onClicked) onClicked(_data);
}

void GuestsElementWidget::UpdateStatusIcon(bool isOnline) { SetShown(_statusIcon, isOnline); }

std::vector<std::shared_ptr<Widgets::AScrollElementData>> GuestsElementWidget::GetGuestsDataList(const std::vector<Guest>& guests) {
  std::vector<std::shared_ptr<Widgets::AScrollElementData>> rows;
  rows.reserve(guests.size());
  // One row per guest in the order received; nothing is sorted or filtered here.
  for (const Guest& g : guests) rows.push_back(std::make_shared<GuestsElementData>(g));
  return rows;
}

// The age is added only from 1 up: "Mia" with 24 gives "Mia, 24", with 0 just "Mia". An anonymous
// visit or a missing user gives the text passed in, even when a name is known.
std::string GuestsElementWidget::NameLine(const Guest& guest, const std::string& anonymousText) {
  if (guest.isAnonymous || !guest.user) return anonymousText;
  return guest.user->age >= 1 ? guest.user->firstName + ", " + std::to_string(guest.user->age) : guest.user->firstName;
}

void GuestsElementWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto guest = std::dynamic_pointer_cast<GuestsElementData>(data);
  // Data of another kind leaves the row with what it had.
  if (!guest) return;
  _data = std::move(guest);
  // The photo's and the button's components may come after the row's own: found again at the filling.
  if (!_avatar || !_rowButton) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  UpdateGuestInfo();
}

void GuestsElementWidget::UpdateGuestInfo() {
  // _data must be set; SetupData sees to that before calling.
  const Guest& guest = _data->userInfo;
  // An anonymous visit was made to stay unknown: neither the picture, the name nor the online
  // mark of the visitor may show.
  const bool hidden = guest.isAnonymous || !guest.user;
  if (_avatar) {
    // The test of hidden stands first because the user may be null. Reset also removes a picture
    // left from an earlier filling of the same row.
    if (hidden || GuestIsBlocked(*guest.user)) _avatar->Reset();
    else _avatar->LoadAvatar(guest.user->photo, false);
  }
  SetShown(_anonymousMark, hidden);
  // Here too hidden guards the access to the user.
  UpdateStatusIcon(!hidden && guest.user->isOnline);
  SetText(_userName, NameLine(guest, Loc("ostrel_anonymous_guest", "Anonymous")));
  SetText(_lastVisitDate, Utils::Extensions::ConvertDateToFormat(guest.time, Utils::Extensions::DateFormats::combined));
  SetText(_visitCounter, std::to_string(guest.count));
}

// ---- The list both screens share

void GuestsListView::OnInitialized() {
  if (_verticalScroller)
    _clickToken = _verticalScroller->onElementClicked.Add([self = weak<GuestsListView>()](const auto& data) {
      // The handler keeps the view weakly, so a click that arrives after the view is gone does
      // nothing. OnGuestElementClicked is supplied by each screen's own view, which finds its own
      // model.
      auto* v = self.get();
      if (auto guest = std::dynamic_pointer_cast<GuestsElementData>(data); v && guest) v->OnGuestElementClicked(guest->userInfo);
    });
  HideGuestsStub();
}

void GuestsListView::OnHide() {
  if (clearOnHide) Clear();
}

void GuestsListView::SetStub(bool shown) { SetShown(_guestsStub, shown); }

bool GuestsListView::stubShown() const { return _guestsStub && _guestsStub->isActive(); }

void GuestsListView::SetGuestsList(const std::vector<Guest>& guests) {
  const auto rows = GuestsElementWidget::GetGuestsDataList(guests);
  // Done before the scroller is checked, so the stub follows the list even in a view without a
  // scroller. It appears for an empty list and goes away for a filled one.
  SetStub(rows.empty());
  if (!_verticalScroller) return;
  _verticalScroller->SetData(rows);
  // After the new rows are in, so that a reloaded list begins at its first guest and not at the
  // old position.
  _verticalScroller->ScrollToTop();
}

void GuestsListView::Clear() {
  if (_verticalScroller) _verticalScroller->Clear();
}

// ---- Own visitors

engine::Routine GuestsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The stub of an earlier empty showing would otherwise claim there are no guests while the new
  // list is still loading.
  if (auto* view = _view()) view->HideGuestsStub();
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine GuestsScreen::OnPostShowing(UI::ProgressStatePtr state) {
  // The answer can arrive after the screen is gone. The callback therefore holds it weakly and
  // locks it for the time of the update.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // Named before the await: see LoadGuests.
  const auto pick = [](const Network::GuestsListResponse& r) { return r.guests; };
  std::function<void(std::vector<Guest>)> shown = [self](std::vector<Guest> guests) {
    auto screen = std::static_pointer_cast<GuestsScreen>(self.lock());
    if (!screen) return;
    // The store and the screen's own rows are updated even if there is no view; the view comes
    // last.
    if (PlayerStats* stats = GuestsStats()) stats->guests().UpdateGuestsData(guests);
    screen->_data = GuestsElementWidget::GetGuestsDataList(guests);
    if (auto* view = screen->_view()) view->SetGuestsList(guests);
  };
  co_await LoadGuests<Network::GuestsListRequest, Network::GuestsListResponse>(_links ? _links->backendConnection : nullptr, state,
                                                                             Network::GuestsListRequest{}, pick, shown);
}

void GuestsScreen::Back() {
  // Leads to the lobby, wherever the screen was opened from; the other player's screen returns to
  // the previous one.
  if (auto* ui = GuestsUi()) ui->OpenLobbyScreen();
}

void GuestsScreen::ShowTargetProfile(const Guest& guest) {
  // The user record may be present for an anonymous visit as well, so the flag is tested on its
  // own; otherwise a tap would reveal who came.
  if (guest.isAnonymous || !guest.user) return;
  if (auto* ui = GuestsUi()) ui->OpenProfileScreen(*guest.user);
}

void GuestsScreenView::OnBackButtonPressed() {
  // The cast gives null for a missing model or one of another type, and the press is then dropped.
  if (auto* m = dynamic_cast<GuestsScreen*>(viewModel())) m->Back();
}

void GuestsScreenView::OnGuestElementClicked(const Guest& guest) {
  if (auto* m = dynamic_cast<GuestsScreen*>(viewModel())) m->ShowTargetProfile(guest);
}

// ---- Another player's visitors

void PeekGuestsScreen::OnParameter(const PeekGuestsParameters& given) {
  Statistic::Send("screen_show", "peek_guests_screen", "", std::to_string(given.user->userId));
}

engine::Routine PeekGuestsScreen::OnPostShowing(UI::ProgressStatePtr state) {
  if (!user()) {
    // With no player to ask about, the progress still has to be completed, or the showing would
    // stay unfinished.
    state->Complete();
    co_return;
  }
  Network::GuestsPeekRequest request;
  request.userId = user()->userId;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // Named before the await: see LoadGuests.
  const auto pick = [](const Network::GuestsPeekResponse& r) { return r.list; };
  std::function<void(std::vector<Guest>)> shown = [self](std::vector<Guest> guests) {
    auto screen = std::static_pointer_cast<PeekGuestsScreen>(self.lock());
    if (!screen) return;
    // Stored through a call of its own, apart from the own visitors that GuestsScreen keeps
    // through UpdateGuestsData.
    if (PlayerStats* stats = GuestsStats()) stats->guests().UpdatePeekGuestsData(guests);
    if (auto* view = screen->_view()) view->SetGuestsList(guests);
  };
  co_await LoadGuests<Network::GuestsPeekRequest, Network::GuestsPeekResponse>(_links ? _links->backendConnection : nullptr, state, request,
                                                                             pick, shown);
}

void PeekGuestsScreen::Back() {
  if (auto* ui = GuestsUi()) ui->ShowPreviousScreen();
}

void PeekGuestsScreen::ShowTargetProfile(const Guest& guest) {
  // Returning here also keeps a tap on an anonymous row out of the statistics below.
  if (guest.isAnonymous || !guest.user) return;
  if (auto* ui = GuestsUi()) ui->OpenProfileScreen(*guest.user);
  Statistic::Send("profile_open", "", "peek_guests_screen");
}

void PeekGuestsScreenView::Initialize(const std::string& firstName) {
  HideGuestsStub();
  // The name is put in after the translation is looked up, so each language can place it where it
  // belongs. With the fallback text, "Leo" gives "Guests Leo".
  SetText(_headerText, UI::Dialogs::ReplaceAll(Loc("ostrel_peek_guests_screen_title", "Guests {name}"), "{name}", firstName));
}

void PeekGuestsScreenView::OnBackButtonPressed() {
  if (auto* m = dynamic_cast<PeekGuestsScreen*>(viewModel())) m->Back();
}

void PeekGuestsScreenView::OnGuestElementClicked(const Guest& guest) {
  if (auto* m = dynamic_cast<PeekGuestsScreen*>(viewModel())) m->ShowTargetProfile(guest);
}

}  // namespace Vorl

namespace {
// The initializer runs the registration at program start, before any code of this unit is called.
// The constant exists only for that effect, hence maybe_unused.
[[maybe_unused]] const bool kGuestsViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::GuestsElementWidget>("GuestsElementWidget");
  return true;
}();
}  // namespace
