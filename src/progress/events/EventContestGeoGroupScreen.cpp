/*
 * Turns its parameter, a ready group or a group id, into one filled country-group screen. With an
 * id, the model loads the group through the controller's geo service and hands the answer to the
 * view, which fills the prizes, the status panel and the player list. Taps run the other way, from
 * row or button to the view and on to the model, which asks the UI facade for a profile or the
 * previous screen. The load's handlers test a life token first, because the model may be gone when
 * the answer comes.
 */
#include "progress/events/EventContestGeoGroupScreen.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestGeoScreen.h"
#include "progress/events/EventContestHelixTopPanel.h"
#include "progress/events/EventContestMultiRewardsPanel.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(EventContestGeoGroupScreen, "EventContestGeoGroupScreen", EventContestGeoGroupScreenView)

VORL_PART_BINDING(EventContestRewardsPlaceView);
// The header names these types through VORL_DECLARED_OPTIONAL_PART. EventContestMultiRewardsPanel,
// which this view uses too, has its binding in EventContestGeoScreen.cpp.
VORL_PART_BINDING(GeoGroupUserOsaListAdapter);
VORL_PART_BINDING(Widgets::PopupWithText);

namespace {

// Null without a configuration or with the event module off, so callers test it before reading.
std::shared_ptr<Config::EventContestConfig> GeoGroupEventRecord() {
  if (!GameConfig::hasInstance() || !GameConfig::ModuleEnabled<Config::EventContestConfig>()) return nullptr;
  return GameConfig::ModuleConfig<Config::EventContestConfig>();
}

UI::Openers* GeoGroupUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The gallery's group: twelfth, three players, a name with markup among them.
std::shared_ptr<Config::GeoGroup> GalleryGeoGroup() {
  auto group = std::make_shared<Config::GeoGroup>();
  group->place = 12;
  group->points = 2400;
  group->groupId = 51;
  group->countryCode = "PL";
  group->title = "Poland team";
  group->countryName = "Poland";
  const char* names[] = {"Ola", "<b>Kuba</b> & co", "Marta"};
  for (int i = 0; i < 3; ++i) {
    auto profile = std::make_shared<ShortProfile>();
    profile->userId = 9100 + static_cast<uint64_t>(i);
    profile->firstName = names[i];
    group->users.emplace_back(profile, i + 1, 900 - i * 200);
  }
  return group;
}

}  // namespace

VORL_GALLERY_SAMPLE(EventContestGeoGroupScreen, "default", [] { return std::any(GalleryGeoGroup()); })

// ---- GeoGroupPlayerSlot

void GeoGroupPlayerSlot::Initialize(const Config::EventContestTopUser& data,
                                    std::function<void(const Config::EventContestTopUser&)> itemPressed) {
  _data = data;
  _pressed = std::move(itemPressed);
  // A missing profile counts as not blocked: the && stops before the dereference, and the row gets
  // a null profile.
  ShowTopRow(data.place, data.points, data.profile.get(), data.profile && IsEventTopEntryBlocked(*data.profile));
  ShowEventGeoPicture(_pointsIcon, EventGeoPointsIcon());
}

void GeoGroupPlayerSlot::Press() {
  if (_pressed) _pressed(_data);
}

// ---- Model

EventContestController* EventContestGeoGroupScreen::controller() const { return UI::LobbyControllers::Get().eventContest; }

engine::Routine EventContestGeoGroupScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Cleared first, so a showing that loads nothing does not report the id of an earlier load.
  _requested = 0;
  // The pointer form of any_cast gives null for another type instead of throwing. The shared
  // pointer inside can be null as well, so both levels are tested below.
  const auto* shown = std::any_cast<std::shared_ptr<Config::GeoGroup>>(&parameter);
  const auto* asked = std::any_cast<EventContestGeoGroupScreenParameter>(&parameter);
  EventContestController* events = controller();
  if (shown && *shown) {
    if (auto* view = _view()) view->Init(**shown);
  } else if (asked && asked->groupId != 0 && events) {
    _requested = asked->groupId;
    using GroupResult = std::shared_ptr<Config::GeoGroup>;
    std::weak_ptr<char> life = _life;
    auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResultAndParameters<GroupResult, uint32_t>>(
        [events](std::shared_ptr<Merovint::Utils::ProgressWithResultState<GroupResult>> load, uint32_t groupId) {
          return events->geoService().GetGeoGroup(std::move(load), groupId);
        },
        asked->groupId);
    // An empty answer is handled like a failed load, by going back. Both handlers are attached
    // before the task can start, so an answer that comes at once is not missed.
    task->onCompletedResult.Add([this, life](const GroupResult& group) {
      if (life.expired()) return;
      if (!group) {
        GoPreviousScreen();
        return;
      }
      if (auto* view = _view()) view->Init(*group);
    });
    task->AddFailedHandler([this, life](const std::string&) {
      if (!life.expired()) GoPreviousScreen();
    });
    if (UI::Openers* ui = GeoGroupUi()) ui->ShowLoadingSpinner(task);
    else task->Start();
  } else {
    // No group to show: back at once, nothing asked.
    GoPreviousScreen();
  }
  // `shown` and `asked` point into the parameter, so nothing may read them once it is moved here.
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

void EventContestGeoGroupScreen::GoPreviousScreen() {
  if (UI::Openers* ui = GeoGroupUi()) ui->ShowPreviousScreen();
}

void EventContestGeoGroupScreen::ShowTargetProfile(const Config::EventContestTopUser& user) {
  if (!user.profile) return;
  // Sent before the facade decides, so a tap on a player it refuses is counted too.
  Statistic::Send("geo_group_screen_player_click", std::to_string(user.profile->userId), std::to_string(user.points),
                  std::to_string(user.place));
  // The facade refuses players of the black list.
  if (UI::Openers* ui = GeoGroupUi()) ui->OpenProfileScreen(*user.profile);
}

void EventContestGeoGroupScreen::SendHelpStats() { Statistic::Send("geo_help_panel_open", "EventContestGeoGroupScreen", ""); }

// ---- View

void EventContestGeoGroupScreenView::Init(const Config::GeoGroup& geoGroup) {
  InitRewards(geoGroup.place);
  InitStatusPanel(geoGroup);
  InitOsa(geoGroup.users);
  _countryName = geoGroup.countryName;
}

void EventContestGeoGroupScreenView::InitRewards(uint32_t place) {
  auto record = GeoGroupEventRecord();
  const std::vector<Config::EventContestPlaceReward> none;
  // Both choices are lvalues of the same vector type, so this binds without a copy. `record` and
  // `none` must therefore stay alive as long as `rewards` and `range` are used.
  const std::vector<Config::EventContestPlaceReward>& rewards = record && record->geo ? record->geo->rewards : none;
  if (_rewardsInHelpPanel) _rewardsInHelpPanel->Init(rewards);
  // The first range that holds the place wins, both ends included: place 12 fits 11 to 20. The
  // sign tests must come before the casts, since an end of -1 would turn into 4294967295 and match
  // every place from `from` on.
  const auto range = std::find_if(rewards.begin(), rewards.end(), [place](const Config::EventContestPlaceReward& r) {
    return r.from >= 0 && r.to >= 0 && static_cast<uint32_t>(r.from) <= place && place <= static_cast<uint32_t>(r.to);
  });
  if (_currentRewardsPanel) _currentRewardsPanel->SetActive(range != rewards.end());
  // Only the range's prizes: the caption keeps the layout's text.
  if (range != rewards.end() && _currentRewardsPanelPrizes) _currentRewardsPanelPrizes->Init(*range, nullptr);
}

void EventContestGeoGroupScreenView::InitStatusPanel(const Config::GeoGroup& geoGroup) {
  // The group's title comes from the server: shown as it stands.
  if (_title) _title->SetText(geoGroup.title);
  if (_pointsText) _pointsText->SetText(std::to_string(geoGroup.points));
  ShowEventGeoPicture(_pointsIcon, EventGeoPointsIcon());
  if (_placeText) _placeText->SetText(std::to_string(geoGroup.place));
  ShowEventGeoPicture(_flag, EventContestResourcesProvider::GetGeoFlagIcon(geoGroup.countryCode, GeoFlagSize::medium));
}

void EventContestGeoGroupScreenView::InitOsa(const std::vector<Config::EventContestTopUser>& users) {
  if (!_osa) return;
  // The list keeps this callback, so it holds a weak handle: a tap after the view is gone does
  // nothing.
  auto self = weak<EventContestGeoGroupScreenView>();
  _osa->Initialization([self](const Config::EventContestTopUser& user) {
    if (auto* v = self.get()) v->OnUserPressed(user);
  });
  _osa->SetData(users);
}

void EventContestGeoGroupScreenView::OnFlagPressed() {
  if (!_hint) return;
  const engine::RectTransform* rt = _hintRt ? engine::RectTransform::Of(_hintRt.get()) : nullptr;
  _hint->Show(rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{}, engine::Markup::Plain(_countryName), false, false, {});
}

void EventContestGeoGroupScreenView::OnUserPressed(const Config::EventContestTopUser& user) {
  if (auto* model = _viewModel()) model->ShowTargetProfile(user);
}

void EventContestGeoGroupScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

void EventContestGeoGroupScreenView::OnHelpPressed(bool value) {
  // The help button passes the opposite of the panel's state and the close button passes false, so
  // closing sends no statistic.
  if (value) EventContestGeoGroupScreen::SendHelpStats();
  if (_helpPanel) _helpPanel->SetActive(value);
}

}  // namespace Vorl

namespace {
// The constant exists for its initializer, which enters the component types under their names
// during static initialization.
[[maybe_unused]] const bool kGeoGroupViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::GeoGroupPlayerSlot>("GeoGroupPlayerSlot");
  engine::ComponentRegistry::Register<Vorl::GeoGroupUserOsaListAdapter>("GeoGroupUserOsaListAdapter");
  return true;
}();
}  // namespace
