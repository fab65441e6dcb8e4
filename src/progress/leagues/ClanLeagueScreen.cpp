/*
 * Shows the clan league: a header of cups around the current league, then groups of clans with
 * places, rewards and separators. The model fills the view from the stats it already holds and
 * fills it again after a reload, so filling has to be repeatable. The view picks a placeholder or
 * the groups by league status, and a planning function turns the loaded groups and the config into
 * per-group decisions that the group widgets carry out. Rows, reward slots, groups and separators
 * are reused from pools, and their order on screen is the order in which they are taken.
 */
#include "progress/leagues/ClanLeagueScreen.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/pass/VorlPassPanels.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "ui/framework/AppLinks.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/DateUtils.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/LeaguesWebPages.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::Timer);

using LeaguesCommon::Localized;
using LeaguesCommon::Replaced;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

namespace {
// Preferences key of the flag that the help has already opened by itself.
constexpr const char* kHelpShownKey = "clubLeagueScreenShown";

// Null while no Openers instance exists; callers test for it and then simply do not navigate.
UI::Openers* ClanLeagueFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

void LoadCup(RemoteRawImage* image, uint32_t leagueId) {
  if (!image) return;
  const GameConfig* config = TheConfig();
  // The image is cleared before the new load starts, because the same object is refilled for other
  // leagues. Without a config it ends up cleared and hidden.
  image->Reset();
  Shown(image->sceneObject(), config != nullptr);
  if (config) image->Load(config->GetClanLeagueCupImageUrl(static_cast<int>(leagueId)), 0.3f);
}

void HideCup(RemoteRawImage* image) {
  if (!image) return;
  image->Reset();
  Shown(image->sceneObject(), false);
}

// Takes the first object of `pool` (or a new one from `prefab` in `parent`), shows it last.
engine::SceneObject* TakeFrom(std::vector<engine::SceneObject*>& pool, engine::SceneObject* prefab, engine::SceneObject* parent) {
  engine::SceneObject* object = nullptr;
  if (!pool.empty()) {
    object = pool.front();
    // Taking from the front reuses objects in the order they were put back. The erase shifts the
    // rest, which is cheap for lists this short.
    pool.erase(pool.begin());
  } else if (prefab && parent) {
    object = engine::Instantiate(prefab, parent);
  }
  // Null means the pool was empty and no prefab or parent was available; callers have to skip the
  // item.
  if (!object) return nullptr;
  object->SetActive(true);
  // A reused object still has its old place among its siblings. Moving it to the end makes the
  // order of calls the order on screen, also when reused and new objects are mixed.
  object->MoveToFront();
  return object;
}
}  // namespace

// Decides everything about the groups without touching a widget. The entries point into groups and
// config, so both must outlive the plan. An unknown league gives an empty plan and an error text,
// and leaves limit unwritten; limit and error may be null.
std::vector<ClanLeagueGroupPlan> PlanClanLeagueGroups(const std::vector<ClanLeagueGroup>& groups,
                                                      const ClanLeagueConfig& config, uint32_t leagueId,
                                                      int32_t* limit, std::string* error) {
  std::vector<ClanLeagueGroupPlan> plan;
  const ClanLeague* current = config.GetLeagueById(leagueId);
  if (!current) {
    if (error) *error = "Can't find current league config";
    return plan;
  }
  if (limit) *limit = current->limit;
  for (const auto& group : groups) {
    // A clan without its card counts as below the limit (no medals, places hidden).
    const bool hasLeader = !group.clans.empty() && group.clans.front().clanInfo.id != 0;
    // The front clan speaks for the whole group. With a limit of 100, a front clan at 80 points
    // puts the group below the limit, one at 100 does not.
    const bool belowLimit = hasLeader && group.clans.front().clanInfo.points < static_cast<float>(current->limit);
    // The first subgroup stays even when empty, so that its widget can show the "no leaders yet"
    // slot; other empty groups are dropped.
    if (group.subgroupId != 1 && group.clans.empty()) continue;
    ClanLeagueGroupPlan entry;
    entry.group = &group;
    entry.mustEarnSeparator = belowLimit;
    // A group without a leader hides places too but gets no separator, since mustEarnSeparator
    // needs a real clan below the limit.
    entry.isLessMinPoints = !hasLeader || belowLimit;
    using CupType = ClanLeagueGroupPlan::CupType;
    // The first subgroup shows the next cup unless this is the top league. With 5 leagues, league
    // 4 passes (4 < 5), while league 5 falls through to the checks below. This relies on league
    // ids counting up from 1.
    if (group.subgroupId == 1 && leagueId < config.leagues.size()) {
      entry.cupType = CupType::Next;
    } else if (group.clans.empty()) {
      entry.cupType = CupType::Nothing;
    } else {
      // The sign of the front clan's change decides for the group: above 0 the next cup, below 0
      // the previous one, 0 none.
      const int32_t changing = group.clans.front().changing;
      entry.cupType = changing > 0 ? CupType::Next : changing < 0 ? CupType::Previous : CupType::Nothing;
    }
    // Subgroups count from 1 and prizes from 0, so subgroup 2 takes prizes[1]. A subgroup beyond
    // the list keeps the entry's default.
    if (group.subgroupId >= 1 && current->prizes.size() >= static_cast<size_t>(group.subgroupId))
      entry.prizes = &current->prizes[static_cast<size_t>(group.subgroupId) - 1];
    plan.push_back(entry);
  }
  return plan;
}

// ---- Clan row

void RatingClanSlot::OnCreated() { Bind(); }

void RatingClanSlot::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (auto* button = root->FindComponent<engine::Button>(); button && !_clan)
    button->onClick.AddListener([self = weak<RatingClanSlot>()] {
      if (auto* slot = self.get()) slot->OnPressed();
    });
}

// Same as the overload without points, plus the points label. The shorter one leaves that label
// alone, so its caller has to use SetPoints.
void RatingClanSlot::Initialize(const Clan& clan, int32_t place, int32_t points, bool hiddenPlace, bool medal) {
  Initialize(clan, place, hiddenPlace, medal);
  SetPoints(points);
}

void RatingClanSlot::Initialize(const Clan& clan, int32_t place, bool hiddenPlace, bool medal) {
  Bind();
  // The row keeps its own copy, because a press can come long after the list it was filled from
  // has been replaced.
  _clan = std::make_unique<Clan>(clan);
  if (_firstPlaceIcon) {
    // The icon needs both a medal and a visible place. The label's colour is switched only where
    // an icon exists: white to stand on the medal, black without it.
    _firstPlaceIcon->SetActive(medal && !hiddenPlace);
    if (_placeLabel) _placeLabel->SetColor(medal ? engine::Color::FromBytes(255, 255, 255, 255) : engine::Color::FromBytes(0, 0, 0, 255));
  }
  if (_placeLabel) {
    // On a medal the number stands alone, as "2"; elsewhere it gets a dot, as "12.".
    _placeLabel->SetText(medal ? std::to_string(place) : std::to_string(place) + ".");
    // Hides the label's parent object, so whatever else sits in the place cell goes with the
    // number.
    Shown(_placeLabel->sceneObject()->parent(), !hiddenPlace);
  }
  const GameConfig* config = TheConfig();
  // 20 is used when the config has no clan section or no positive capacity there.
  const int32_t capacity = config && config->clans && config->clans->maxCapacity > 0 ? config->clans->maxCapacity : 20;
  if (_membersLabel) _membersLabel->SetText(std::to_string(clan.clanInfo.usersCount) + "/" + std::to_string(capacity));
  if (_emblem && config && config->clans) _emblem->Load(config->clans->GetClanEmblemUrl(clan.clanInfo.icon), 0.3f);
  // A clan's name is player text: shown as it stands.
  if (_nameLabel) _nameLabel->SetText(clan.clanInfo.name);
  PlayerStats* stats = PlayerStats::Current();
  // Marks the player's own clan. The test for a non-zero id keeps a player without a clan from
  // matching a clan whose id is 0.
  Shown(_select, stats && clan.clanInfo.id != 0 && clan.clanInfo.id == stats->profile().clanId);
}

void RatingClanSlot::SetPoints(int32_t points) {
  if (_pointsLabel) _pointsLabel->SetText(Utils::Extensions::ToStringShort(points, 1));
}

bool RatingClanSlot::medalShown() const { return _firstPlaceIcon && _firstPlaceIcon->isActive(); }

void RatingClanSlot::OnPressed() {
  if (!_clan) {
    Logg::LogError("RatingClubSlot: OnPressed: _clan is null");
    return;
  }
  auto* ui = ClanLeagueFacade();
  if (!ui) return;
  PlayerStats* stats = PlayerStats::Current();
  const bool own = stats && _clan->clanInfo.id == stats->profile().clanId;
  // The player's own clan is opened with an empty parameter, any other with its id. The id is
  // wrapped explicitly as int32_t because std::any gives a value back only under its exact type.
  ui->ShowScreenNamedWithProgress("ClanScreen", own ? std::any() : std::any(int32_t{_clan->clanInfo.id}));
}

// ---- Group

void ClanLeaguePlacesGroup::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // These three are kept as templates to copy from, unlike the declared parts, which are used in
  // place.
  _clubSlotPrefab = parts.GetTemplate("_clubSlotPrefab");
  _separatorPrefab = parts.GetTemplate("_separatorPrefab");
  _productRewardSlotPrefab = parts.GetTemplate("_productRewardSlotPrefab");
}

// Fills the clan rows first, then the reward strip. May be called again on a reused group: the
// rows are rebuilt from the container and the product slots go through the group's own pool.
void ClanLeaguePlacesGroup::Initialize(const ClanLeagueGroup& group, bool isLessMinPoints, const Basic::Prizes* prizes,
                                       CupType cupType) {
  InitClansList(group, isLessMinPoints);
  // With neither prizes nor a cup to show, the whole reward strip is hidden and its slots are left
  // for a later call.
  if (cupType == CupType::Nothing && !prizes) {
    Shown(_rewardsSlotsContainer, false);
    Shown(_shadowOfReward, false);
    return;
  }
  Shown(_rewardsSlotsContainer, true);
  Shown(_rewardCaption, true);
  const GameConfig* config = TheConfig();
  if (prizes) {
    // Slots from the previous fill go back to the pool before new ones are taken. Left in place,
    // the old products would stay beside the new ones.
    for (auto* slot : _productRewardSlotsOnScene) {
      slot->SetActive(false);
      _productRewardSlotsPool.push_back(slot);
    }
    _productRewardSlotsOnScene.clear();
    for (const auto& product : prizes->products) {
      engine::SceneObject* slot = TakeFrom(_productRewardSlotsPool, _productRewardSlotPrefab, _rewardsSlotsContainer);
      // A failed take means that nothing is pooled and nothing can be created, so later products
      // would fail as well.
      if (!slot) break;
      _productRewardSlotsOnScene.push_back(slot);
      if (auto* image = slot->FindComponentInChildren<RemoteRawImage>(true); image && config)
        image->Load(config->GetProductImageUrl(static_cast<int>(product.productId), ProductSize::small), 0.3f);
      if (auto* count = slot->FindComponentInChildren<engine::Text>(true))
        count->SetText(std::to_string(static_cast<int32_t>(product.count)));
    }
    // Taking product slots moved them to the end of the strip, so the cups are moved after them to
    // stay last.
    if (_nextCupReward) _nextCupReward->MoveToFront();
    if (_prevCupReward) _prevCupReward->MoveToFront();
  }
  PlayerStats* stats = PlayerStats::Current();
  const uint32_t leagueId = stats ? stats->clanLeague().leagueId : 0;
  uint32_t lowest = 0;
  uint32_t highest = 0;
  // The range is searched rather than read from the ends, so the config's leagues need not be
  // sorted. Without a config both bounds stay 0.
  if (config && config->clanLeagueConfig && !config->clanLeagueConfig->leagues.empty()) {
    lowest = highest = config->clanLeagueConfig->leagues.front().leagueId;
    for (const auto& league : config->clanLeagueConfig->leagues) {
      lowest = std::min(lowest, league.leagueId);
      highest = std::max(highest, league.leagueId);
    }
  }
  Shown(_nextCupReward, cupType == CupType::Next);
  // Visibility follows cupType, but the picture is loaded only for a league that exists: with
  // leagues 1 to 5, league 5 fails 5 >= 6 and nothing is requested.
  if (_nextCupReward && highest >= leagueId + 1)
    LoadCup(_nextCupReward->FindComponentInChildren<RemoteRawImage>(true), leagueId + 1);
  Shown(_prevCupReward, cupType == CupType::Previous);
  // The ids are unsigned, so leagueId >= 1 has to be tested before subtracting; for 0 the
  // subtraction would wrap to a huge number and pass the lower bound.
  if (_prevCupReward && leagueId >= 1 && leagueId - 1 >= lowest)
    LoadCup(_prevCupReward->FindComponentInChildren<RemoteRawImage>(true), leagueId - 1);
}

// Rebuilds the rows by hiding the container's children and sorting them into two local pools, then
// taking rows and separators in turn. Children left in the pools stay hidden.
void ClanLeaguePlacesGroup::InitClansList(const ClanLeagueGroup& group, bool isLessMinPoints) {
  std::vector<engine::SceneObject*> slotPool;
  std::vector<engine::SceneObject*> separatorPool;
  if (_slotsContainer)
    for (auto* child : _slotsContainer->children()) {
      // This slot belongs to the template. Without the skip it would land among the separators and
      // be reused as one.
      if (child == _noLeadersYetSlot) continue;
      child->SetActive(false);
      if (child->FindComponent<RatingClanSlot>()) slotPool.push_back(child);
      else separatorPool.push_back(child);
    }
  _shownSlots.clear();
  _shownSeparators.clear();
  Shown(_noLeadersYetSlot, group.clans.empty());
  PlayerStats* stats = PlayerStats::Current();
  for (size_t i = 0; i < group.clans.size(); ++i) {
    const Clan& clan = group.clans[i];
    // Id 0 marks a clan whose card is absent; its row is skipped. The following rows keep correct
    // numbers, because the place comes from the clan and not from the loop index.
    if (clan.clanInfo.id == 0) {
      Logg::LogError("Can't initalize clan league slot, clan: " + std::to_string(clan.place) + " clan.clanInfo: ");
      continue;
    }
    engine::SceneObject* object = TakeFrom(slotPool, _clubSlotPrefab, _slotsContainer);
    auto* slot = object ? object->FindComponent<RatingClanSlot>() : nullptr;
    if (!slot) continue;
    // Medals go to places 1 to 3 in subgroups below 4, and only if the group has reached the point
    // limit. Place 3 in subgroup 1 gets one, place 4 does not.
    const bool medal = clan.place <= 3 && !isLessMinPoints && group.subgroupId < 4;
    slot->Initialize(clan, clan.place, static_cast<int32_t>(clan.clanInfo.points), isLessMinPoints, medal);
    _shownSlots.push_back(slot);
    const bool own = stats && clan.clanInfo.id == stats->profile().clanId;
    // A separator follows a row unless it is the last in the group or the player's own clan. With
    // 4 clans and the player's second, separators come after rows 1 and 3. Without player stats
    // none are added.
    if (stats && !own && i + 1 < group.clans.size())
      if (auto* separator = TakeFrom(separatorPool, _separatorPrefab, _slotsContainer)) _shownSeparators.push_back(separator);
  }
}

size_t ClanLeaguePlacesGroup::separatorsShown() const { return _shownSeparators.size(); }
bool ClanLeaguePlacesGroup::noLeadersShown() const { return _noLeadersYetSlot && _noLeadersYetSlot->isActive(); }
bool ClanLeaguePlacesGroup::rewardsShown() const { return _rewardsSlotsContainer && _rewardsSlotsContainer->isActive(); }
bool ClanLeaguePlacesGroup::nextCupShown() const { return _nextCupReward && _nextCupReward->isActive(); }
bool ClanLeaguePlacesGroup::previousCupShown() const { return _prevCupReward && _prevCupReward->isActive(); }

// ---- Cups header

void ClanLeagueCupsHeader::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

// Fills the header from the player's league and hides it when the stats or the league config are
// absent. It is switched on first, so a header hidden by an earlier failure returns once the data
// is there.
void ClanLeagueCupsHeader::Initialize() {
  PlayerStats* stats = PlayerStats::Current();
  if (!stats) {
    sceneObject()->SetActive(false);
    Logg::LogError("ClubLeagueCupsHeader: can't initialize cups header - can't find clan league in playerstats");
    return;
  }
  sceneObject()->SetActive(true);
  const GameConfig* config = TheConfig();
  const ClanLeagueData& league = stats->clanLeague();
  // The league gives the time left, not an end time, so it is added to the config's reference
  // time.
  if (_timer && config)
    _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(config->referenceTime + static_cast<int64_t>(league.timeLeft)));
  const ClanLeagueConfig* leagues = config ? config->clanLeagueConfig.get() : nullptr;
  if (!leagues || leagues->leagues.empty()) {
    sceneObject()->SetActive(false);
    Logg::LogError("ClubLeagueCupsHeader: can't initialize cups header - leagueConfig is null or leagueConfig.league.count == 0");
    return;
  }
  const ClanLeague* current = leagues->GetLeagueById(league.leagueId);
  if (!current) Logg::LogError("Can't find current league");
  // A league's name is server text: shown as it stands.
  if (_currentLeagueCaption) _currentLeagueCaption->SetText(current ? current->name : std::string());
  const auto& list = leagues->leagues;
  const int64_t n = static_cast<int64_t>(list.size());
  // The position is found by pointer difference, which is valid because the found league is an
  // element of this same list.
  const int64_t i = current ? static_cast<int64_t>(current - list.data()) : -1;
  // The shown flag is the neighbour rule for one cup, and the index test guards the list access
  // itself; a cup failing either is cleared and hidden.
  auto cupAt = [&](RemoteRawImage* image, int64_t index, bool shown) {
    if (shown && index >= 0 && index < n) LoadCup(image, list[static_cast<size_t>(index)].leagueId);
    else HideCup(image);
  };
  // The cups numbered 1 are the outer ones. With 5 leagues and the second current (i = 1), the
  // outer left is hidden, the inner left shows index 0, the inner right index 2 and the outer
  // right index 3.
  cupAt(_leftCup1, i - 2, i > 1);
  cupAt(_leftCup2, i - 1, i > 0);
  LoadCup(_centerCup, league.leagueId);
  cupAt(_rightCup2, i + 1, i < n - 1);
  cupAt(_rightCup1, i + 2, i < n - 2);
}

std::vector<bool> ClanLeagueCupsHeader::cupsShown() const {
  std::vector<bool> shown;
  // Listed from left to right as on screen, which is why the right pair is in reverse number
  // order. A missing cup counts as not shown.
  for (auto* cup : {_leftCup1.get(), _leftCup2.get(), _centerCup.get(), _rightCup2.get(), _rightCup1.get()}) shown.push_back(cup && cup->sceneObject()->isActive());
  return shown;
}

// ---- Model

engine::Routine ClanLeagueScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // A show without a place counts none, whatever an earlier show named.
  _parameter.clear();
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  // Sent after the base call, so that it reports the place of this show and not the empty value
  // set above.
  Statistic::Send("club_league_screen_opened", "", _parameter);
  // Stats given through the links win over the current player's. If neither exists, the view gets
  // null and returns to the previous screen.
  PlayerStats* stats = _links && _links->playerStats ? _links->playerStats : PlayerStats::Current();
  if (auto* view = _view()) view->Initialize(stats ? &stats->clanLeague() : nullptr);
}

engine::Routine ClanLeagueScreen::OnPostShowing(UI::ProgressStatePtr state) {
  PlayerStats* stats = _links && _links->playerStats ? _links->playerStats : nullptr;
  if (stats) {
    // The screen can be destroyed while the load is awaited. The weak pointer is a local of the
    // coroutine, so it can be tested afterwards without touching members.
    std::weak_ptr<IScreenViewModel> self = weak_from_this();
    co_await stats->clanLeague().LoadClubLeague(state->SeparateSubProgress(0.9f));
    // Must stay ahead of any member access after the wait, including the _view() call and the base
    // call below.
    if (self.expired()) co_return;
    // A failed reload leaves its error on its own progress: the screen shows the state it holds.
    if (!state->isFailed())
      if (auto* view = _view()) view->Initialize(&stats->clanLeague());
  }
  // Comes last because it takes over state, which the reload and the failure test still need.
  co_await AScreenWith::OnPostShowing(std::move(state));
}

void ClanLeagueScreen::GoPreviousScreen() {
  if (auto* ui = ClanLeagueFacade()) ui->ShowPreviousScreen();
}

void ClanLeagueScreen::GoToVorlPassScreen(const std::string& place) {
  if (auto* ui = ClanLeagueFacade()) ui->OpenVorlPassScreen(place);
}

// ---- View

void ClanLeagueScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  _placesGroupPrefab = parts.GetTemplate("_placesGroupPrefab");
  _placesGroupsSeparatorPrefab = parts.GetTemplate("_placesGroupsSeparatorPrefab");
}

// The placeholders start hidden; which one applies is known when Initialize sees the league
// status.
void ClanLeagueScreenView::Show() {
  UI::SpinnerLoadingScreen<ClanLeagueScreen>::Show();
  Shown(_waitingPlaceholder, false);
  Shown(_unavailablePlaceholder, false);
  Shown(_errorPlaceholder, false);
}

// Runs at the show and again after a successful reload. Null data closes the screen through the
// model and leaves the view as it was.
void ClanLeagueScreenView::Initialize(const ClanLeagueData* leagueData) {
  if (!leagueData) {
    Logg::LogError("Can't init clanLeagueScreenView becouse leagueData == null");
    if (auto* m = _viewModel()) m->GoPreviousScreen();
    return;
  }
  const ClanLeagueStatus status = leagueData->status;
  const bool active = status == ClanLeagueStatus::active;
  Shown(_scrollPagerGroup, active);
  Shown(_unavailablePlaceholder, status == ClanLeagueStatus::haventLeague || status == ClanLeagueStatus::haventClan);
  Shown(_waitingPlaceholder, status == ClanLeagueStatus::waitingResults);
  // Cups and groups are filled for an active league alone; in the other states their container is
  // hidden, so old contents do not show.
  if (active) {
    _cupsHeader->Initialize();
    InitializeGroups(leagueData->group);
  }
  // Opens the help by itself for a player in league 1. The flag is stored right after the call, so
  // this happens once, on the first fill that meets the condition.
  if (leagueData->leagueId == 1 && engine::Preferences::GetInt(kHelpShownKey, 0) == 0) {
    ShowHelp();
    engine::Preferences::SetInt(kHelpShownKey, 1);
  }
  const GameConfig* config = TheConfig();
  const bool pass = config && config->vorlPassEnabled();
  if (_vorlPassPanel) Shown(_vorlPassPanel->sceneObject(), pass);
  if (auto* promo = pass && _vorlPassPanel ? _vorlPassPanel->sceneObject()->FindComponent<VorlPassPromoPanel>() : nullptr) {
    const auto record = config->vorlPassConfig();
    // The record, the experiment info and the iteration may each be null; the chain then stops and
    // the panel is set up with false.
    promo->Setup(record && record->experimentInfo && record->experimentInfo->iteration51 && record->experimentInfo->iteration51->promoImprove);
  }
}

engine::SceneObject* ClanLeagueScreenView::TakeSeparator(const std::string& text) {
  engine::SceneObject* separator = TakeFrom(_groupSeparatorsPool, _placesGroupsSeparatorPrefab, _placesGroupsContainer);
  if (!separator) return nullptr;
  // Recorded as on scene even if no label is found, so the next fill can still put the object back
  // into the pool.
  _groupSeparatorsOnScene.push_back(separator);
  if (auto* label = separator->FindComponentInChildren<engine::Text>(true)) label->SetText(text);
  else Logg::LogError("ClubLeaguesScreenView: can't set separator's text - cant find component!");
  return separator;
}

// Puts the old groups and separators back into their pools, then lays out the "Leaders" heading
// and the planned groups from top to bottom.
void ClanLeagueScreenView::InitializeGroups(const std::vector<ClanLeagueGroup>& groups) {
  const GameConfig* config = TheConfig();
  const ClanLeagueConfig* leagues = config ? config->clanLeagueConfig.get() : nullptr;
  if (!leagues || leagues->leagues.empty()) {
    Logg::LogError("Can't init club league groups: NRE");
    return;
  }
  // The group pool is rebuilt from the container each time, because the groups can be recognised
  // there by their component. Separators have no such mark and are tracked in two lists instead.
  _groupsPool.clear();
  for (auto* child : _placesGroupsContainer->children())
    if (child->FindComponent<ClanLeaguePlacesGroup>()) {
      child->SetActive(false);
      _groupsPool.push_back(child);
    }
  _shownGroups.clear();
  for (auto* separator : _groupSeparatorsOnScene) {
    separator->SetActive(false);
    _groupSeparatorsPool.push_back(separator);
  }
  _groupSeparatorsOnScene.clear();
  // Taken before any group so that it stands at the top.
  TakeSeparator(Localized("leaders", "Leaders"));
  PlayerStats* stats = PlayerStats::Current();
  int32_t limit = 0;
  std::string error;
  // The plan points into groups and the config, both of which stay alive through the loop below.
  const auto plan = stats ? PlanClanLeagueGroups(groups, *leagues, stats->clanLeague().leagueId, &limit, &error)
                          : std::vector<ClanLeagueGroupPlan>{};
  if (!stats || !error.empty()) {
    Logg::LogError("Can't find current league config");
    return;
  }
  // Built after planning, which is what fills in limit: a limit of 100 gives "Club must earn 100
  // points" with the fallback text.
  const std::string mustEarn =
      Replaced(Localized("club_must_collect", "Club must earn {amount} points"), "{amount}", std::to_string(limit));
  for (const auto& entry : plan) {
    // Taken just before its group, so the text stands directly above the clans it concerns.
    if (entry.mustEarnSeparator) TakeSeparator(mustEarn);
    engine::SceneObject* object = TakeFrom(_groupsPool, _placesGroupPrefab, _placesGroupsContainer);
    auto* widget = object ? object->FindComponent<ClanLeaguePlacesGroup>() : nullptr;
    if (!widget) continue;
    widget->Initialize(*entry.group, entry.isLessMinPoints, entry.prizes, entry.cupType);
    _shownGroups.push_back(widget);
  }
}

std::vector<std::string> ClanLeagueScreenView::separatorTexts() const {
  std::vector<std::string> texts;
  for (auto* separator : _groupSeparatorsOnScene)
    if (auto* label = separator->FindComponentInChildren<engine::Text>(true)) texts.push_back(label->text());
  return texts;
}

void ClanLeagueScreenView::OnHelpPressed() {
  Statistic::Send("club_league_help_pressed", "", "fromLeague");
  ShowHelp();
}

void ClanLeagueScreenView::ShowHelp() {
  PlayerStats* stats = PlayerStats::Current();
  const GameConfig* config = TheConfig();
  // The page needs the player's id and a template from the config; without either the call does
  // nothing.
  if (!stats || !config || config->clanLeagueHelpRulesTemplate.empty()) return;
  LeaguesWebPages::OpenForPlayer(config->clanLeagueHelpRulesTemplate, stats->profile().userId);
}

VORL_SCREEN_RESOURCE(ClanLeagueScreen, "ClanLeaguesScreen", ClanLeagueScreenView)

}  // namespace Vorl

namespace {
// Registers the row, the group and the header by name during static initialization; the constant
// exists to run the lambda and is not read.
[[maybe_unused]] const bool kClanLeagueScreenPartsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RatingClanSlot>("RatingClanSlot");
  engine::ComponentRegistry::Register<Vorl::ClanLeaguePlacesGroup>("ClanLeaguePlacesGroup");
  engine::ComponentRegistry::Register<Vorl::ClanLeagueCupsHeader>("ClanLeagueCupsHeader");
  return true;
}();
}  // namespace
