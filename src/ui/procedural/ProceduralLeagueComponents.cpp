/*
 * Draws the league banner and the small league badge of the procedural screens, for the player's
 * league and the clan league. Each builds a LeagueInfoHelper when created, drops it on Reset, and
 * redraws itself from scratch in Reinitialize, which reads the current stats and config. The
 * banner redraws when league data changes and stores its press action while drawing. The badge
 * redraws on a repeating wait and when its countdown ends, shows one state by priority, and works
 * that state out anew when pressed.
 */
#include "ui/procedural/ProceduralLeagueComponents.h"

#include <algorithm>
#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/Profile.h"
#include "core/utils/log/Logg.h"
#include "ui/framework/dialog_keys/ClanLeagueRewardDialogParameter.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralUIMethods.h"
#include "ui/procedural/IProceduralSales.h"
#include "ui/procedural/LeagueInfoHelper.h"
#include "ui/procedural/ProceduralNames.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::Procedural {

namespace {

std::string LeagueWidgetText(const char* key, const char* english) {
  return Vorl::LocalizationData::instance().GetString(key, english);
}


// Null while there is no config; callers test for it and leave out what depends on it.
const GameConfig* LeagueWidgetConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }


}  // namespace

PLeagueWidget::PLeagueWidget() = default;
PLeagueWidget::~PLeagueWidget() = default;

// Null when the widget has no scene object, or the template lacks the part or its text; the
// getters below then give an empty string.
engine::Text* PLeagueWidget::TextPart(const char* part) const {
  engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild(part, true) : nullptr;
  return object ? object->FindComponent<engine::Text>() : nullptr;
}

void PLeagueWidget::SetPartShown(const char* part, bool shown) const {
  if (engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild(part, true) : nullptr) object->SetActive(shown);
}

bool PLeagueWidget::PartShown(const char* part) const {
  engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild(part, true) : nullptr;
  return object && object->isActive();
}

std::string PLeagueWidget::leagueTag() const {
  engine::Text* t = TextPart("_leagueTag");
  return t ? t->text() : std::string();
}
std::string PLeagueWidget::leagueName() const {
  engine::Text* t = TextPart("_leagueName");
  return t ? t->text() : std::string();
}
std::string PLeagueWidget::statusText() const {
  engine::Text* t = TextPart("_statusText");
  return t ? t->text() : std::string();
}
bool PLeagueWidget::statusShown() const { return PartShown("_statusContainer"); }
bool PLeagueWidget::progressShown() const { return PartShown("_progressContainer"); }
std::string PLeagueWidget::pointsText() const {
  engine::Text* t = TextPart("_pointsTextFg");
  return t ? t->text() : std::string();
}
bool PLeagueWidget::timerShown() const { return PartShown("_timerBg"); }
std::string PLeagueWidget::timerText() const {
  engine::Text* t = TextPart("_timerText");
  return t ? t->text() : std::string();
}

void PLeagueWidget::CreateWith(const PLeagueWidgetData&, AProceduralComponent*, const ProceduralStylesDictionary*) {
  auto view = PlayerStats::readOnly();
  // Made anew for each creation. Reinitialize does nothing without it, so it has to exist before
  // HandleStart draws.
  _leagueInfo = std::make_unique<LeagueInfoHelper>(LeagueWidgetConfig(), view.get());
}

void PLeagueWidget::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  // Bound once to OnBannerPressed, which runs the action stored by the latest redraw; redraws can
  // change the action without binding the button again.
  BindPress(ProceduralButtonOf(this, "_button"), [this] { OnBannerPressed(); });
  // The league's status, rewards and cached table change what the banner shows.
  auto view = PlayerStats::readOnly();
  if (view) {
    if (LeagueReadOnly* league = view->league()) {
      auto redraw = [this] { Reinitialize(); };
      const uint64_t status = league->onStatusChanged().Add(redraw);
      const uint64_t rewards = league->onRewardsChanged().Add(redraw);
      // The redraws hold a bare `this`, so their registrations must be removed when the widget is
      // done. The league may be gone by then, which is why each slot's lifetime is checked before
      // its registration is removed.
      AddDisposable(std::make_shared<RX::Subscription>(
          [slot = league->onStatusChanged(), rewardsSlot = league->onRewardsChanged(), status, rewards] {
            if (!slot.lifetime().expired()) slot.RemoveRegistration(status);
            if (!rewardsSlot.lifetime().expired()) rewardsSlot.RemoveRegistration(rewards);
          }));
    }
  }
  // The published table itself is not used here; its arrival is just the signal to redraw.
  if (_staticData) SubscribeToData<std::shared_ptr<LeaguesStats>>(ProceduralDataSources::LEAGUES_STATS, [this](const std::shared_ptr<LeaguesStats>&) {
      Reinitialize();
    });
  Reinitialize();
}

void PLeagueWidget::Reset() {
  ATypedProceduralComponent::Reset();
  if (engine::SceneObject* timer = sceneObject() ? sceneObject()->FindChild("_timerText", true) : nullptr)
    if (auto* countdown = timer->FindComponent<Widgets::Timer>()) countdown->Show(false);
  _clickAction = nullptr;
  _fill = 0;
  // From here until the next creation a late redraw returns at the check in Reinitialize.
  _leagueInfo.reset();
}

void PLeagueWidget::OnBannerPressed() {
  if (_clickAction) _clickAction();
}

void PLeagueWidget::ClickActionClaimLeaguePrize() {
  UI::Openers* openers = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!openers) return;
  // The reward flow can outlast the banner, so the callback holds it weakly and redraws only if it
  // still exists.
  openers->CheckLeaguesReward(false, [self = weak<PLeagueWidget>()] {
    if (auto* widget = self.get()) widget->Reinitialize();
  });
}

void PLeagueWidget::ClickActionClaimClanLeaguePrize() {
  Statistic::Send("club_league_screen_opened", "prize", "");
  auto view = PlayerStats::readOnly();
  ClanLeagueReadOnly* clanLeague = view ? view->clanLeague() : nullptr;
  // The rewards can have gone since the banner was drawn, so they are checked again before the
  // first one is read.
  if (!clanLeague || clanLeague->clanLeagueRewards().empty() || !UI::UIManager::hasInstance()) return;
  // The dialog gets a record of its own, built from the first reward. The redraw afterwards shows
  // the prize again if rewards are still waiting, and the next press takes the new first one.
  UI::ClanLeagueRewardDialogParameter parameter{ClanLeagueRewards(*clanLeague->clanLeagueRewards()[0]), [self = weak<PLeagueWidget>()] {
                                                  if (auto* widget = self.get()) widget->Reinitialize();
                                                }};
  UI::UIManager::instance()->ShowDialogOnce<UI::ClanLeagueRewardsDialogKey>(std::any(std::move(parameter)));
}

void PLeagueWidget::Reinitialize() {
  // Redraws can be asked for by data events before creation or after Reset, when there is nothing
  // to draw from.
  if (!_staticData || !_leagueInfo) return;
  if (_staticData->isClanLeague) ReinitializeClanLeague();
  else ReinitializeLeague();
}

// The state the other status methods start from: progress bar shown, status bar and its icon
// hidden. A branch that calls none of them leaves the progress bar visible.
void PLeagueWidget::ResetStatusView() {
  if (engine::Text* t = TextPart("_statusText")) t->SetText(std::string());
  SetPartShown("_statusIconContainer", false);
  SetPartShown("_statusContainer", false);
  SetPartShown("_progressContainer", true);
}

// The status bar and the progress bar exclude each other. This also hides the status icon through
// ResetStatusView, so ShowStatusIcon has to come after it. A null text colour means white; empty
// text still shows the bar, without its text.
void PLeagueWidget::ShowTextStatus(const std::string& text, const engine::Color* textColor, const engine::Color* background) {
  ResetStatusView();
  SetPartShown("_statusContainer", true);
  SetPartShown("_progressContainer", false);
  SetPartShown("_statusText", !text.empty());
  if (engine::Text* t = TextPart("_statusText")) {
    t->SetText(text);
    t->SetColor(textColor ? *textColor : engine::Color::white());
  }
  // Without a background from the caller the bar takes the default style's colour, or black at 0.4
  // alpha when there is no style table.
  if (engine::SceneObject* bar = sceneObject()->FindChild("_statusContainer", true))
    if (auto* image = bar->FindComponent<engine::Image>())
      image->SetColor(background ? *background
                                 : (_styles ? _styles->GetColor(LEAGUE_DEFAULT_STATUS_BAR_BG, engine::Color(0, 0, 0, 0.4f))
                                            : engine::Color(0, 0, 0, 0.4f)));
}

PImageExWrapper* PLeagueWidget::ImagePart(const char* part) const {
  return PImageExWrapper::Of(sceneObject() ? sceneObject()->FindChild(part, true) : nullptr);
}

std::string PLeagueWidget::ImageUrlOf(const char* part) const {
  PImageExWrapper* wrapper = ImagePart(part);
  return wrapper ? wrapper->url() : std::string();
}

void PLeagueWidget::ShowStatusIcon(const char* url, float width, float height) {
  SetPartShown("_statusIconContainer", true);
  PImageExWrapper* icon = ImagePart("_statusIcon");
  // The icon takes the size the state asks for, whatever the picture's own.
  InitImage(url, icon, false);
  if (icon && icon->rectT()) icon->rectT()->SetSize({width, height});
}

// An empty address is passed where a state has no cup.
void PLeagueWidget::LoadCup(const std::string& url) { InitImage(url, ImagePart("_cupImage"), false); }

// Common to both kinds of league, which differ here only in the background picture. The caller
// sets the press action and hides the play button.
void PLeagueWidget::ShowPrize() {
  InitImage(_staticData && _staticData->isClanLeague ? LEAGUE_PRIZE_BG2_URL : LEAGUE_PRIZE_BG1_URL, ImagePart("_backgroundImage"), false);
  if (engine::Text* name = TextPart("_leagueName")) name->SetText(LeagueWidgetText("reward", "Reward") + "!");
  const engine::Color text = _styles ? _styles->GetColor(REWARD_STATUS_BAR_TXT) : engine::Color::white();
  const engine::Color back = _styles ? _styles->GetColor(LEAGUE_REWARD_STATUS_BAR_BG) : engine::Color::white();
  ShowTextStatus(LeagueWidgetText("Get", "Get"), &text, &back);
  ShowStatusIcon(GIFT_ICON_URL, 56, 56);
  LoadCup({});
}

void PLeagueWidget::SetPointsFillAmount(float amount) {
  // Kept even when the template lacks the parts below, so the value does not depend on the layout.
  _fill = std::clamp(amount, 0.0f, 1.0f);
  engine::SceneObject* full = sceneObject()->FindChild("_fillingFullSize", true);
  engine::SceneObject* mask = sceneObject()->FindChild("_fillingMask", true);
  if (!full || !mask) return;
  engine::RectTransform* fullRect = engine::RectTransform::Of(full);
  engine::RectTransform* maskRect = engine::RectTransform::Of(mask);
  // The mask is cut to a share of the full-size part: with a width of 200 and an amount of 0.25 it
  // becomes 50 wide.
  if (fullRect && maskRect) maskRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, fullRect->width() * _fill);
}

void PLeagueWidget::UpdatePoints(double points, int minimum) {
  const GameConfig* config = LeagueWidgetConfig();
  // Returns before the highlight is shown, so without a league or its config the bar keeps the
  // zero fill set earlier in the redraw.
  if (!_leagueInfo->isInLeague() || !config || !config->currentLeagueConfig()) return;
  SetPartShown("_highlightImage", true);
  InitImage(_staticData && _staticData->isClanLeague ? CLAN_POINTS_URL : LEAGUE_POINTS_URL, ImagePart("_highlightImage"), true);
  // Halves round to the even neighbour.
  const long long shown = static_cast<long long>(std::nearbyint(points));
  const std::string text = std::to_string(shown) + " / " + std::to_string(minimum);
  if (engine::Text* fg = TextPart("_pointsTextFg")) fg->SetText(text);
  if (engine::Text* bg = TextPart("_pointsTextBg")) bg->SetText(text);
  // A minimum of 0 or less gives a full bar and avoids the division.
  SetPointsFillAmount(minimum > 0 ? static_cast<float>(points / minimum) : 1.0f);
}

// Optional parts are hidden first because an earlier redraw may have left them shown; the branches
// below then only turn on what their state needs. The order of the branches is the priority: a
// waiting prize, then no league, then the league's status.
void PLeagueWidget::ReinitializeLeague() {
  SetPartShown("_timerBg", false);
  SetPartShown("_myPlaceText", false);
  SetPartShown("_didntGetMinPointsParent", false);
  SetPartShown("_timerIcon", false);
  SetPartShown("_highlightImage", false);
  ResetStatusView();
  if (engine::Text* tag = TextPart("_leagueTag")) tag->SetText(LeagueWidgetText("league", "League"));
  SetPointsFillAmount(0);
  // The panel may get a null image when the template has no "_panel" or no image on it.
  ProceduralBannerPanel panel(sceneObject()->FindChild("_panel", true) ? sceneObject()->FindChild("_panel", true)->FindComponent<engine::Image>() : nullptr, "_backgroundGradient");
  if (_styles) _styles->ApplyGradient(_leagueInfo->GetPlayersLeagueGradientName(), &panel);

  // A waiting prize replaces the whole banner, so this returns before the league's name, cup and
  // timer are set.
  if (_leagueInfo->isPrizePending()) {
    SetPartShown("_playButtonParent", false);
    ShowPrize();
    _clickAction = [this] { ClickActionClaimLeaguePrize(); };
    return;
  }
  // Takes away the prize background that ShowPrize may have set in an earlier redraw.
  InitImage({}, ImagePart("_backgroundImage"), false);
  const GameConfig* config = LeagueWidgetConfig();
  auto view = PlayerStats::readOnly();
  ProfileReadOnly* profile = view ? view->profile() : nullptr;
  engine::Text* name = TextPart("_leagueName");
  // Without a league, or without a profile to read points from, the banner shows the name and cup
  // of league 1 as not available. A press does nothing then.
  if (!_leagueInfo->isInLeague() || !profile) {
    const LeagueConfig* first = config ? config->GetLeagueConfig(1) : nullptr;
    if (name) name->SetText(first ? first->name : std::string());
    LoadCup(first && config ? config->GetLeagueCupImageUrl(1) : std::string());
    ShowTextStatus(LeagueWidgetText("unavailable", "Not available"), nullptr, nullptr);
    SetPartShown("_playButtonParent", false);
    _clickAction = nullptr;
    return;
  }
  const LeagueConfig* current = config ? config->currentLeagueConfig() : nullptr;
  if (current) {
    switch (_leagueInfo->leagueStatus()) {
      case LeagueStatus::waitingStart:
      case LeagueStatus::waitingResults:
        ShowTextStatus(LeagueWidgetText("league_waiting_results_status_widget_title", "Waiting"), nullptr, nullptr);
        break;
      case LeagueStatus::active: {
        // A negative minimum is raised to 0 before the cast, since as an unsigned number it would
        // be huge and no player could reach it. With 40 points of 100 this branch is taken and
        // UpdatePoints shows "40 / 100" at a fill of 0.4.
        if (profile->tourPoints() < static_cast<uint64_t>(std::max(0, current->minPoints))) {
          SetPartShown("_didntGetMinPointsParent", true);
          UpdatePoints(static_cast<double>(profile->tourPoints()), current->minPoints);
        } else if (const LeagueUser* user = _leagueInfo->GetPlayersLeagueUser()) {
          // The minimum is reached: the player's place in the table stands where the progress bar
          // was.
          SetPartShown("_myPlaceText", true);
          ShowTextStatus(std::to_string(user->placeId), nullptr, nullptr);
          // The arrow appears only for a player about to change league. It follows ShowTextStatus,
          // which would hide it again.
          if (!_leagueInfo->IsUserStayingInTheSameLeague(*user))
            ShowStatusIcon(user->isGoingUp ? PLACE_UP_URL : PLACE_DOWN_URL, 32, 32);
        } else {
          // The player has enough points but the helper has no table entry for them, so the place
          // is not known yet.
          ShowTextStatus("--", nullptr, nullptr);
        }
        // The countdown belongs to every active league, whichever of the three branches above ran.
        SetPartShown("_timerBg", true);
        if (engine::SceneObject* timer = sceneObject()->FindChild("_timerText", true)) {
          auto* countdown = timer->FindComponent<Widgets::Timer>();
          // The timer component is made at the first need and found again by later redraws, so the
          // text has a single countdown.
          if (!countdown) {
            countdown = timer->MakeComponent<Widgets::Timer>();
            countdown->SetTextComponent(timer->FindComponent<engine::Text>());
          }
          countdown->SetEndTime(Utils::DateUtils::ConvertToDateTime(_leagueInfo->leagueEndsAt()));
          countdown->Show(true);
        }
        const auto now = static_cast<int64_t>(Utils::DateUtils::ConvertToUnixTimestamp(Widgets::TimerBase::Now()));
        if (_leagueInfo->isLeagueEndingSoon(now)) SetPartShown("_timerIcon", true);
        break;
      }
      case LeagueStatus::unavailableNewbie:
      case LeagueStatus::unavailableBan:
      case LeagueStatus::unavailableInternal:
        ShowTextStatus(LeagueWidgetText("unavailable", "Not available"), nullptr, nullptr);
        break;
    }
  }
  // Reached for every status of a player in a league, the unavailable ones included. Without a
  // current league config the name is emptied and no cup is loaded.
  if (name) name->SetText(current ? current->name : std::string());
  LoadCup(current && config ? config->GetLeagueCupImageUrl(static_cast<int>(current->leagueId)) : std::string());
  SetPartShown("_playButtonParent", true);
  // A call line: the event's name, a space, then the screen as its parameter.
  _clickAction = [this] { Raise("gotoScreen League"); };
}

void PLeagueWidget::ReinitializeClanLeague() {
  SetPartShown("_timerBg", false);
  SetPartShown("_myPlaceText", false);
  SetPartShown("_timerIcon", false);
  SetPartShown("_didntGetMinPointsParent", false);
  SetPartShown("_highlightImage", false);
  // Shown from the start here, unlike in ReinitializeLeague, and hidden again only for a prize.
  // The state without a club keeps it.
  SetPartShown("_playButtonParent", true);
  ResetStatusView();
  if (engine::Text* tag = TextPart("_leagueTag")) tag->SetText(LeagueWidgetText("club_league", "Club League"));
  SetPointsFillAmount(0);
  ProceduralBannerPanel panel(sceneObject()->FindChild("_panel", true) ? sceneObject()->FindChild("_panel", true)->FindComponent<engine::Image>() : nullptr, "_backgroundGradient");
  if (_styles) _styles->ApplyGradient(_leagueInfo->GetClanLeagueGradientName(), &panel);
  auto view = PlayerStats::readOnly();
  ProfileReadOnly* profile = view ? view->profile() : nullptr;
  ClanLeagueReadOnly* clanLeague = view ? view->clanLeague() : nullptr;
  // Checked before the clan itself, so a player who has since left the clan can still collect a
  // waiting reward.
  if (clanLeague && !clanLeague->clanLeagueRewards().empty()) {
    ShowPrize();
    SetPartShown("_playButtonParent", false);
    _clickAction = [this] { ClickActionClaimClanLeaguePrize(); };
    return;
  }
  InitImage({}, ImagePart("_backgroundImage"), false);
  // Either sign is enough: the profile outside a clan, or the clan league's own status. If neither
  // record is there, the code goes on and shows the banner with no name and no cup.
  if ((profile && !profile->isInClan()) || (clanLeague && clanLeague->status() == ClanLeagueStatus::haventClan)) {
    const engine::Color back = _styles ? _styles->GetColor(FIND_CLUB_STATUS_BAR_BG) : engine::Color::white();
    ShowTextStatus(LeagueWidgetText("Find a club", "Find a club"), nullptr, &back);
    ShowStatusIcon(SEARCH_ICON_URL, 28, 28);
    LoadCup(NO_CLUB_URL);
    if (engine::Text* name = TextPart("_leagueName")) name->SetText(LeagueWidgetText("No club", "No club"));
    // Holds nothing of the widget; the openers are looked up at the press.
    _clickAction = [] {
      if (UI::Openers* openers = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
        openers->ShowScreenNamed("ClanSearchScreen", {});
    };
    return;
  }
  const GameConfig* config = LeagueWidgetConfig();
  // Stays empty when the config, the clan league or its record is missing, so a name from an
  // earlier redraw does not remain.
  std::string leagueName;
  if (config && config->clanLeagueConfig && clanLeague)
    if (const ClanLeague* record = config->clanLeagueConfig->GetLeagueById(clanLeague->leagueId())) leagueName = record->name;
  if (engine::Text* name = TextPart("_leagueName")) name->SetText(leagueName);
  LoadCup(config && clanLeague ? config->GetClanLeagueCupImageUrl(static_cast<int>(clanLeague->leagueId())) : std::string());
  _clickAction = [this] { Raise("gotoScreen ClanLeague"); };
}

// ---- PLeagueStatus

namespace {
// Unix time from the timers' clock, to be compared with the end times of sales and leagues.
int64_t LeagueStatusNow() {
  return static_cast<int64_t>(Utils::DateUtils::ConvertToUnixTimestamp(Widgets::TimerBase::Now()));
}
}  // namespace

PLeagueStatus::PLeagueStatus() = default;
PLeagueStatus::~PLeagueStatus() = default;

bool PLeagueStatus::Shown(const char* part) const {
  engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild(part, true) : nullptr;
  return object && object->isActive();
}
bool PLeagueStatus::giftShown() const { return Shown("_giftBg"); }
bool PLeagueStatus::cupShown() const { return Shown("_cupBg"); }
bool PLeagueStatus::x2Shown() const { return Shown("_x2Image"); }
std::string PLeagueStatus::timerText() const {
  engine::SceneObject* object = sceneObject() ? sceneObject()->FindChild("_timer", true) : nullptr;
  engine::Text* text = object ? object->FindComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

PImageExWrapper* PLeagueStatus::ImagePart(const char* part) const {
  return PImageExWrapper::Of(sceneObject() ? sceneObject()->FindChild(part, true) : nullptr);
}

std::string PLeagueStatus::ImageUrlOf(const char* part) const {
  PImageExWrapper* wrapper = ImagePart(part);
  return wrapper ? wrapper->url() : std::string();
}

void PLeagueStatus::CreateWith(const PLeagueStatusData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  // The badge lies over its banner, which places it where its template says.
  if (RectT()) RectT()->FillParent();
  // The gift and x2 pictures come from the template's data and do not depend on the state, so they
  // are set once here; Reinitialize only shows or hides their parts.
  InitImage(data.giftImage ? data.giftImage->imageUrl : std::string(), ImagePart("_giftImage"), false);
  InitImage(data.x2Image ? data.x2Image->imageUrl : std::string(), ImagePart("_x2Image"), false);
  auto view = PlayerStats::readOnly();
  _leagueInfo = std::make_unique<LeagueInfoHelper>(LeagueWidgetConfig(), view.get());
}

void PLeagueStatus::HandleStart() {
  ATypedProceduralComponent::HandleStart();
  BindPress(ProceduralButtonOf(this, "_badgeButton"), [this] { OnIconPressed(); });
  // The routine waits before its first redraw, so the direct call below gives the badge its first
  // look.
  _awaitCoroutine = StartRoutine(RefreshRoutine());
  Reinitialize();
}

engine::Routine PLeagueStatus::RefreshRoutine() {
  // Runs until Reset stops it. Whether a league is ending soon or a sale is running depends on the
  // time, so the badge has to look again even when no data has changed.
  while (true) {
    co_await engine::WaitSeconds(kRefreshSeconds);
    Reinitialize();
  }
}

void PLeagueStatus::Reset() {
  ATypedProceduralComponent::Reset();
  // What this badge started ends with it: the refresh and the countdown's hand-back.
  if (!_awaitCoroutine.empty()) StopRoutine(_awaitCoroutine);
  _awaitCoroutine = {};
  engine::SceneObject* timerObject = sceneObject() ? sceneObject()->FindChild("_timer", true) : nullptr;
  if (auto* countdown = timerObject ? timerObject->FindComponent<Widgets::Timer>() : nullptr) {
    // Removed before the countdown is hidden, since the registration holds a bare `this`. A
    // registration of 0 stands for none.
    if (_timerEndedRegistration) countdown->onTimerEnded.RemoveRegistration(_timerEndedRegistration);
    countdown->Show(false);
  }
  _timerEndedRegistration = 0;
  _leagueInfo.reset();
}

// Everything is hidden first, then at most one state is shown: a points sale, a waiting prize, the
// player's league ending soon, or the clan league ending soon. An early return leaves the rest
// hidden.
void PLeagueStatus::Reinitialize() {
  ++_reinitializations;
  engine::SceneObject* timerObject = sceneObject()->FindChild("_timer", true);
  Widgets::Timer* countdown = timerObject ? timerObject->FindComponent<Widgets::Timer>() : nullptr;
  if (timerObject && !countdown) {
    countdown = timerObject->MakeComponent<Widgets::Timer>();
    countdown->SetTextComponent(timerObject->FindComponent<engine::Text>());
    countdown->_isShort = true;  // "HH:MM" fits the badge
  }
  // Exactly one hand-back from the countdown, however often this runs.
  if (countdown) {
    // The old registration goes before a new one is added. Otherwise three redraws would leave
    // three, and one countdown's end would redraw the badge three times.
    if (_timerEndedRegistration) countdown->onTimerEnded.RemoveRegistration(_timerEndedRegistration);
    _timerEndedRegistration = countdown->onTimerEnded.Add([this] { Reinitialize(); });
  }
  for (const char* part : {"_cupBg", "_giftBg", "_x2Image"})
    if (engine::SceneObject* object = sceneObject()->FindChild(part, true)) object->SetActive(false);
  if (countdown) countdown->Show(false);
  // The parts are already hidden at this point, so without the helper, the stats or the config the
  // badge shows nothing.
  if (!_leagueInfo || !PlayerStats::readOnly() || !LeagueWidgetConfig()) return;
  // A running points sale outranks everything else: the x2 picture, counting down to its end.
  if (IProceduralSales* sales = ProceduralUIMethods::Sales()) {
    const IProceduralSales::RunningSale combined = sales->CombinedSale(), league = sales->LeagueX2Sale(),
                                        clan = sales->ClanLeagueX2Sale();
    if (combined.active || league.active || clan.active) {
      if (engine::SceneObject* x2 = sceneObject()->FindChild("_x2Image", true)) x2->SetActive(true);
      // With several sales running, the combined one gives the end time, then the league's, then
      // the clan league's: a combined sale ending at 2000 wins over a league sale ending at 1500.
      const int64_t endsAt = combined.active ? combined.finishTime : league.active ? league.finishTime : clan.finishTime;
      // A sale still marked active past its end keeps the x2 picture but gets no countdown.
      if (countdown && endsAt > LeagueStatusNow()) {
        countdown->SetEndTime(Utils::DateUtils::ConvertToDateTime(endsAt));
        countdown->Show(true);
      }
      return;
    }
  }
  // One gift stands for both kinds of prize; OnIconPressed finds out which is waiting, the
  // player's league first.
  if (_leagueInfo->isPrizePending() || _leagueInfo->isClanPrizePending()) {
    if (engine::SceneObject* gift = sceneObject()->FindChild("_giftBg", true)) gift->SetActive(true);
    return;
  }
  const int64_t now = LeagueStatusNow();
  int64_t endsAt = 0;
  std::string gradient, cupUrl;
  const GameConfig* config = LeagueWidgetConfig();
  auto view = PlayerStats::readOnly();
  // If both leagues are ending, the player's own is shown, and OnIconPressed tests them in the
  // same order.
  if (_leagueInfo->isLeagueEndingSoon(now)) {
    endsAt = _leagueInfo->leagueEndsAt();
    gradient = _leagueInfo->GetPlayersLeagueGradientName();
    if (config && view && view->league()) cupUrl = config->GetLeagueCupImageUrl(static_cast<int>(view->league()->leagueId()));
  } else if (_leagueInfo->isClanLeagueEndingSoon(now)) {
    endsAt = _leagueInfo->clanLeagueEndsAt();
    gradient = _leagueInfo->GetClanLeagueGradientName();
    if (config && view && view->clanLeague())
      cupUrl = config->GetClanLeagueCupImageUrl(static_cast<int>(view->clanLeague()->leagueId()));
  } else {
    // Neither league is ending soon, so the badge stays hidden until a later redraw.
    return;
  }
  if (PImageExWrapper* cupImage = ImagePart("_cupImage")) {
    InitImage(cupUrl, cupImage, false);
    if (engine::SceneObject* object = cupImage->sceneObject()) {
      auto* fitter = object->FindComponent<engine::AspectRatioFitter>();
      // Made once and found again later. The width follows the height, so cups of different
      // proportions keep their shape.
      if (!fitter) fitter = object->MakeComponent<engine::AspectRatioFitter>();
      fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    }
  }
  engine::SceneObject* cup = sceneObject()->FindChild("_cupBg", true);
  if (cup) cup->SetActive(true);
  // A countdown to an end already passed would end at once and bring this back round again: an
  // ended league shows its cup without one.
  if (countdown && endsAt > now) {
    countdown->SetEndTime(Utils::DateUtils::ConvertToDateTime(endsAt));
    countdown->Show(true);
  }
  // The gradient goes on the image of the cup's background; without that part the panel gets null.
  ProceduralBannerPanel panel(cup ? cup->FindComponent<engine::Image>() : nullptr, "_cupBg");
  if (_styles) _styles->ApplyGradient(gradient, &panel);
}

// Follows the priority of Reinitialize but reads the state again, because it can have changed
// since the last redraw. Keep the two orders alike, or a press would open something other than
// what the badge shows.
void PLeagueStatus::OnIconPressed() {
  if (!_leagueInfo) return;
  const int64_t now = LeagueStatusNow();
  constexpr const char* kFromLeagueStatus = "fromLeagueStatusWidget";
  if (IProceduralSales* sales = ProceduralUIMethods::Sales()) {
    // If the combined sale's dialog reports that it did not open, the single sales below get their
    // turn.
    if (sales->CombinedSale().active && sales->ShowCombinedSaleDialog(kFromLeagueStatus)) return;
    if (sales->LeagueX2Sale().active) {
      sales->ShowLeagueX2SaleDialog(kFromLeagueStatus);
      return;
    }
    if (sales->ClanLeagueX2Sale().active) {
      sales->ShowClanLeagueX2SaleDialog(kFromLeagueStatus);
      return;
    }
  }
  if (_leagueInfo->isPrizePending()) {
    // No callback is passed, so the badge notices a collected prize at its next timed redraw.
    if (UI::Openers* openers = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
      openers->CheckLeaguesReward(false, nullptr);
    return;
  }
  if (_leagueInfo->isClanPrizePending()) {
    auto view = PlayerStats::readOnly();
    ClanLeagueReadOnly* clanLeague = view ? view->clanLeague() : nullptr;
    // An empty list stands in for a missing clan league, so the check below covers both cases.
    std::vector<ClanLeagueRewardsReadOnly*> rewards = clanLeague ? clanLeague->clanLeagueRewards() : std::vector<ClanLeagueRewardsReadOnly*>{};
    if (!rewards.empty() && UI::UIManager::hasInstance())
      UI::UIManager::instance()->ShowDialogOnce<UI::ClanLeagueRewardsDialogKey>(std::any(ClanLeagueRewards(*rewards[0])));
    // Returns even when no dialog could be shown: a waiting prize never falls through to
    // navigation.
    return;
  }
  if (_leagueInfo->isLeagueEndingSoon(now)) {
    ProceduralUIMethods::GotoScreen("League", "");
    return;
  }
  if (_leagueInfo->isClanLeagueEndingSoon(now)) {
    ProceduralUIMethods::GotoScreen("ClanLeague", "");
    return;
  }
  // Reached when no sale, prize or ending league holds at the moment of the press, for example
  // when the state shown has lapsed since the last redraw.
  Logg::LogError("[LeagueStatusComponent] Unhandled league status click");
}

}  // namespace Vorl::Procedural
