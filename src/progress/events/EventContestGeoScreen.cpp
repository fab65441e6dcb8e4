/*
 * Loads the table of country groups, or takes a ready one, and spreads it over the screen: places
 * 1 to 3 go to the winner widgets, later places to the list, and the player's own group to a row
 * of its own. The model fetches the table through the geo service; the view copies it, and its
 * Init steps read that copy. A tap on a group passes from its widget to the view and on to the
 * model, which opens the group screen by id. ShowEventGeoPicture also serves the group screen and
 * the profile widget.
 */
#include "progress/events/EventContestGeoScreen.h"

#include <algorithm>
#include <memory>

#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestGeoGroupScreen.h"
#include "progress/events/EventContestMultiRewardsPanel.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(EventContestGeoScreen, "EventContestGeoScreen", EventContestGeoScreenView)

VORL_PART_BINDING(Widgets::Timer);
VORL_PART_BINDING(GeoWinnerWidget);
VORL_PART_BINDING(GeoTopOsaListAdapter);
VORL_PART_BINDING(GeoGroupTopSlot);
VORL_PART_BINDING(EventContestMultiRewardsPanel);

namespace {

// Null without a configuration or with the event module off; the title then keeps its text, and
// the rewards and points icon come out empty.
std::shared_ptr<Config::EventContestConfig> GeoScreenEventRecord() {
  if (!GameConfig::hasInstance() || !GameConfig::ModuleEnabled<Config::EventContestConfig>()) return nullptr;
  return GameConfig::ModuleConfig<Config::EventContestConfig>();
}

UI::Openers* GeoScreenUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The gallery's table: five groups, a name with markup among them.
std::vector<GeoGroupShort> GalleryGeoGroups() {
  const char* codes[] = {"FR", "PL", "PT", "DE", "ES"};
  const char* titles[] = {"France team", "Poland team", "<b>Portugal</b> team", "Germany team", "Spain team"};
  std::vector<GeoGroupShort> groups;
  for (uint32_t i = 0; i < 5; ++i) {
    GeoGroupShort g;
    g.place = i + 1;
    // Gives 5000, 4300, 3600, 2900 and 2200 points for places 1 to 5, so all three winner widgets
    // are filled and two groups are left for the list.
    g.points = 5000 - i * 700;
    g.groupId = 40 + i;
    g.countryCode = codes[i];
    g.title = titles[i];
    groups.push_back(g);
  }
  return groups;
}

}  // namespace

VORL_GALLERY_SAMPLE(EventContestGeoScreen, "default", [] { return std::any(GalleryGeoGroups()); })

void ShowEventGeoPicture(engine::SceneObject* holder, const std::string& url) {
  // An empty address leaves the present picture in place, so callers can pass on an icon that
  // could not be found.
  if (!holder || url.empty()) return;
  auto* picture = holder->FindComponentInChildren<::RemoteRawImage>(true);
  // Filling a widget again with the same address starts no second load, which matters for list
  // rows that are reused.
  if (picture && picture->url() != url) picture->Load(url, 0.3f);
}

std::string EventGeoPointsIcon() {
  auto record = GeoScreenEventRecord();
  // Without a currency there is no product to picture; ShowEventGeoPicture ignores the empty
  // result.
  if (!record || !record->currency) return {};
  return GameConfig::instance()->GetProductImageUrl(static_cast<int>(record->currency->id), ProductSize::middle);
}

// ---- GeoWinnerWidget

void GeoWinnerWidget::Init(const GeoGroupShort* group, GeoGroupPressed onGroupPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  sceneObject()->SetActive(group != nullptr);
  // Cleared before the early return, so a widget left without a group does not keep the callback
  // of an earlier Init.
  _pressed = {};
  if (!group) return;
  // Copied, because the pointer leads into the view's table, which the next Init replaces.
  _group = *group;
  ShowEventGeoPicture(_flag, EventContestResourcesProvider::GetGeoFlagIcon(group->countryCode, GeoFlagSize::medium));
  // A group's title comes from the server: shown as it stands.
  if (_title) _title->SetText(group->title);
  if (_points) _points->SetText(std::to_string(group->points));
  ShowEventGeoPicture(_pointsIcon, EventGeoPointsIcon());
  _pressed = std::move(onGroupPressed);
}

void GeoWinnerWidget::Press() {
  if (_pressed) _pressed(_group);
}

// ---- GeoGroupTopSlot

void GeoGroupTopSlot::Initialize(const GeoGroupShort& data, std::function<void(const GeoGroupShort&)> itemPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The row needs its own copy for Press: the list's data comes from a vector that is local to
  // InitOsa.
  _data = data;
  _pressed = std::move(itemPressed);
  if (_place) _place->SetText(std::to_string(data.place));
  if (_points) _points->SetText(std::to_string(data.points));
  ShowEventGeoPicture(_pointsIcon, EventGeoPointsIcon());
  if (_title) _title->SetText(data.title);
  _flagAddress = EventContestResourcesProvider::GetGeoFlagIcon(data.countryCode, GeoFlagSize::small);
  ShowEventGeoPicture(_flag, _flagAddress);
}

void GeoGroupTopSlot::Press() {
  if (_pressed) _pressed(_data);
}

// ---- Model

EventContestController* EventContestGeoScreen::controller() const { return UI::LobbyControllers::Get().eventContest; }

engine::Routine EventContestGeoScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Only a bare vector of groups counts as a ready table; any other parameter, an empty one
  // included, gives null here and leads to a load.
  if (const auto* table = std::any_cast<std::vector<GeoGroupShort>>(&parameter)) {
    if (auto* view = _view()) view->Init(*table);
  } else if (EventContestController* events = controller()) {
    // The table fills in when its answer arrives; a failed load leaves the screen as it was.
    std::weak_ptr<char> life = _life;
    auto task = std::make_shared<Merovint::Utils::FunctionalTask>([events](UI::ProgressStatePtr load) {
      return events->geoService().GetGeoGroupList(std::move(load));
    });
    // The task carries no table itself, so the groups are read from the service once it completes.
    // The life token is tested before `this` is touched.
    task->onCompleted.Add([this, life, events] {
      if (life.expired()) return;
      if (auto* view = _view()) view->Init(events->geoService().geoGroups());
    });
    if (UI::Openers* ui = GeoScreenUi()) ui->ShowLoadingSpinner(task);
    else task->Start();
  }
  // Runs without waiting for the answer, so the screen can be shown before its table is filled.
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

void EventContestGeoScreen::GoPreviousScreen() {
  if (UI::Openers* ui = GeoScreenUi()) ui->ShowPreviousScreen();
}

void EventContestGeoScreen::ShowGroupScreen(uint32_t groupId, uint32_t groupPlace) {
  // The place is used for the statistic only; the group screen gets just the id and loads the
  // group itself.
  Statistic::Send("geo_group_screen_open", std::to_string(groupId), "from_geo_screen", std::to_string(groupPlace));
  if (UI::Openers* ui = GeoScreenUi()) ui->ShowScreenNamed("EventContestGeoGroupScreen", EventContestGeoGroupScreenParameter{groupId});
}

int64_t EventContestGeoScreen::GetLeftTimer() const {
  EventContestController* events = controller();
  return events ? static_cast<int64_t>(events->GetLeftTimer()) : 0;
}

void EventContestGeoScreen::SendHelpStats() { Statistic::Send("geo_help_panel_open", "EventContestGeoScreen", ""); }

// ---- View

void EventContestGeoScreenView::Init(const std::vector<GeoGroupShort>& geoGroups) {
  // Must come first: the winners, the list and the player's own row all read this copy.
  _geoGroups = geoGroups;
  InitTexts();
  InitWinners();
  InitOsa();
  InitMyPlace();
  InitTimer();
  InitRewards();
}

void EventContestGeoScreenView::InitTexts() {
  auto record = GeoScreenEventRecord();
  if (_title && record) _title->SetText(record->name);
}

// The pointer leads into _geoGroups and holds until the next Init. If two groups share a place,
// the first in the table is found; a place nobody holds gives null.
const GeoGroupShort* EventContestGeoScreenView::GetGroupByPlace(uint32_t place) const {
  const auto it = std::find_if(_geoGroups.begin(), _geoGroups.end(), [place](const GeoGroupShort& g) { return g.place == place; });
  return it == _geoGroups.end() ? nullptr : &*it;
}

GeoWinnerWidget* EventContestGeoScreenView::winner(int place) const {
  return place == 1 ? _firstPlace.get() : place == 2 ? _secondPlace.get() : place == 3 ? _thirdPlace.get() : nullptr;
}

void EventContestGeoScreenView::InitWinners() {
  auto self = weak<EventContestGeoScreenView>();
  const GeoGroupPressed pressed = [self](const GeoGroupShort& group) {
    if (auto* v = self.get()) v->OnGroupPressed(group);
  };
  // A table with only places 1 and 2 gives the third widget a null group, which hides it.
  for (int place = 1; place <= 3; ++place)
    if (GeoWinnerWidget* widget = winner(place)) widget->Init(GetGroupByPlace(static_cast<uint32_t>(place)), pressed);
}

void EventContestGeoScreenView::InitOsa() {
  if (!_osa) return;
  auto self = weak<EventContestGeoScreenView>();
  _osa->Initialization([self](const GeoGroupShort& group) {
    if (auto* v = self.get()) v->OnGroupPressed(group);
  });
  std::vector<GeoGroupShort> rest;
  // The table's order is kept; nothing is sorted here.
  for (const GeoGroupShort& group : _geoGroups)
    if (group.place > 3) rest.push_back(group);
  _osa->SetData(rest);
}

void EventContestGeoScreenView::InitMyPlace() {
  if (!_meGroup) return;
  std::shared_ptr<GeoGroupShort> own;
  // profile() is reached only after sharedProfile() has shown that there is one.
  if (const PlayerStats* stats = PlayerStats::Current(); stats && stats->sharedProfile()) own = stats->profile().eventContestGeoGroup;
  // The profile supplies only the id, with 0 meaning no group. The row shows the table's entry, so
  // its place and points agree with the rest of the screen.
  const auto entry = own && own->groupId != 0
                         ? std::find_if(_geoGroups.begin(), _geoGroups.end(), [&own](const GeoGroupShort& g) { return g.groupId == own->groupId; })
                         : _geoGroups.end();
  _meGroup->sceneObject()->SetActive(entry != _geoGroups.end());
  // A player without a group, or whose group is not in the table, has the row hidden, and the end
  // iterator must not be dereferenced below.
  if (entry == _geoGroups.end()) return;
  auto self = weak<EventContestGeoScreenView>();
  _meGroup->Initialize(*entry, [self](const GeoGroupShort& group) {
    if (auto* v = self.get()) v->OnGroupPressed(group);
  });
}

void EventContestGeoScreenView::InitTimer() {
  EventContestGeoScreen* model = _viewModel();
  // The timer wants an end moment, so the seconds left are added to its own present time: with 90
  // left it ends 90 seconds from now, and with 0 at once.
  if (_timer && model) _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(model->GetLeftTimer()));
}

void EventContestGeoScreenView::InitRewards() {
  auto record = GeoScreenEventRecord();
  // One branch is a temporary, so the whole expression is a copy that lives only until this
  // statement ends.
  if (_rewardsPanel) _rewardsPanel->Init(record && record->geo ? record->geo->rewards : std::vector<Config::EventContestPlaceReward>{});
}

void EventContestGeoScreenView::OnGroupPressed(const GeoGroupShort& group) {
  if (auto* model = _viewModel()) model->ShowGroupScreen(group.groupId, group.place);
}

void EventContestGeoScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

void EventContestGeoScreenView::OnHelpPressed(bool value) {
  // Only opening the panel is counted, not closing it.
  if (value) EventContestGeoScreen::SendHelpStats();
  if (_helpPanel) _helpPanel->SetActive(value);
}

}  // namespace Vorl

namespace {
// Runs during static initialization; the value is never read, only the registrations matter.
[[maybe_unused]] const bool kGeoScreenViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::GeoWinnerWidget>("GeoWinnerWidget");
  engine::ComponentRegistry::Register<Vorl::GeoGroupTopSlot>("GeoGroupTopSlot");
  engine::ComponentRegistry::Register<Vorl::GeoTopOsaListAdapter>("GeoTopOsaListAdapter");
  return true;
}();
}  // namespace
