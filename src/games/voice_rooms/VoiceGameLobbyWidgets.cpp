/*
 * Fills the lobby's cards from the player's league, clan league and config, and turns the rating
 * card's lines on a timed routine. The panel picks a result state or a running state for the
 * league and the club card and passes on a status, cup url, title and end time. The status is
 * looked up in the card's table, and the entry found sets text, colours and whether the countdown
 * or the status line shows. League and clan league events run the same updates again. Press and
 * event handlers hold weak handles, so one that fires after its card or panel is gone does
 * nothing.
 */
#include "games/voice_rooms/VoiceGameLobbyWidgets.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "net/records/LeagueRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/RatingTopWinners.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/VoiceGameRatingViews.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::TimerBase);
VORL_PART_BINDING(Vorl::VoiceGameLobbyClubWidget);
VORL_PART_BINDING(Vorl::VoiceGameLobbyLeagueWidget);
VORL_PART_BINDING(Vorl::VoiceGameLobbyRatingWidget);

namespace Vorl {

namespace {

// Turns an offset in seconds into the date a countdown runs to: with a referenceTime of 1,000 and
// 600 seconds, 1,600 is converted. Without a config the offset is converted alone.
Utils::DateTime VoiceCardsLocalEnd(int64_t seconds) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return Utils::DateUtils::ConvertToDateTime((config ? config->referenceTime : 0) + seconds);
}

std::string VoiceCardsText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// The cards' own look of each status where the template gives none: larger than the top bar's,
// the status on a coloured back for the states without a running period.
std::vector<VoiceGameRewardWidgetStatusInfo> VoiceCardsDefaultStatuses() {
  const engine::Color grey{0.62f, 0.6f, 0.68f, 1.0f};
  // The values follow the struct's field order: status, text key, fallback text, colour,
  // isDisabled, isStatusPanelActive. Default is the one entry with both flags off, so it alone
  // leaves the countdown visible. Reward shows its status line but keeps the normal look.
  return {{VoiceGameRewardWidgetStatus::Default, "", "", engine::Color::white(), false, false},
          {VoiceGameRewardWidgetStatus::Reward, "league_results_status_widget_title", "Results", engine::Color{1.0f, 0.72f, 0.16f, 1.0f}, false, true},
          {VoiceGameRewardWidgetStatus::Waiting, "league_waiting_results_status_widget_title", "Waiting for results", grey, true, true},
          {VoiceGameRewardWidgetStatus::Unavailable, "league_newbie_status_widget_title", "Unavailable", grey, true, true},
          {VoiceGameRewardWidgetStatus::NotHaveClan, "clan_search", "Find a club", engine::Color{0.24f, 0.62f, 1.0f, 1.0f}, true, true}};
}

// Calling an empty std::function throws, so a flag that was not supplied counts as false.
bool VoiceCardsFlag(const std::function<bool()>& flag) { return flag && flag(); }

}  // namespace

// ---- Timer card

void VoiceGameTimerWidget::OnCreated() {
  BindTimerParts();
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<VoiceGameTimerWidget>()] {
      if (auto* card = self.get()) card->OnPressed();
    });
}

void VoiceGameTimerWidget::BindTimerParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Binds first, so it also works when called before OnCreated.
void VoiceGameTimerWidget::ShowTimer(bool show) {
  BindTimerParts();
  if (_timer) _timer->Show(show);
}

bool VoiceGameTimerWidget::isTimerShown() const { return _timer && _timer->sceneObject()->isActive(); }

std::string VoiceGameTimerWidget::title() const { return _titleText ? _titleText->text() : std::string(); }

// The new press action replaces the one before, which is how a card moves between its running and
// its result state: it is initialised again rather than switched.
void VoiceGameTimerWidget::Initialize(std::function<void()> onPressed, const std::string& title, Utils::DateTime endTime) {
  BindTimerParts();
  _onPressed = std::move(onPressed);
  if (_titleText) _titleText->SetText(title);
  if (_timer) {
    _timer->Show(true);
    _timer->SetEndTime(endTime);
  }
}

void VoiceGameTimerWidget::Initialize(std::function<void()> onPressed, const std::string& title) {
  BindTimerParts();
  _onPressed = std::move(onPressed);
  if (_titleText) _titleText->SetText(title);
  ShowTimer(false);
}

void VoiceGameTimerWidget::OnPressed() {
  if (_onPressed) _onPressed();
}

// ---- Reward card

void VoiceGameTimerRewardWidget::OnCreated() {
  // The base comes first because it binds the parts that the lines below test for.
  VoiceGameTimerWidget::OnCreated();
  // A table set on the template wins as a whole; the defaults are not merged into it.
  if (_statusInfos.empty()) _statusInfos = VoiceCardsDefaultStatuses();
  // SetIsX2Active may have stored its flag before this point, so the stored value is applied here;
  // an untouched flag hides the mark.
  if (_x2Icon) _x2Icon->SetActive(_isX2Active);
}

void VoiceGameTimerRewardWidget::SetIsX2Active(bool value) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _isX2Active = value;
  if (_x2Icon) _x2Icon->SetActive(value);
}

void VoiceGameTimerRewardWidget::LoadIcon(const std::string& url) {
  // The url is stored even when nothing is loaded, so iconUrl() reports the last one asked for. An
  // empty or disallowed url starts no load and leaves the icon part untouched.
  _iconUrl = url;
  if (_remoteIcon && !url.empty() && VoiceRoomsPictureAllowed("VoiceGameTimerRewardWidget", url)) _remoteIcon->Load(url, 0.3f);
}

void VoiceGameTimerRewardWidget::Initialize(VoiceGameRewardWidgetStatus status, const std::string& iconUrl, std::function<void()> onPressed,
                                            const std::string& title, Utils::DateTime endTime) {
  // This shows the countdown, so SetStatus has to come last: for Waiting, say, its style hides the
  // countdown again in favour of the status line. If the table has no entry for the status, the
  // countdown stays shown.
  VoiceGameTimerWidget::Initialize(std::move(onPressed), title, endTime);
  LoadIcon(iconUrl);
  SetStatus(status);
}

void VoiceGameTimerRewardWidget::InitializeResultState(const std::string& iconUrl, std::function<void()> onPressed, const std::string& title) {
  VoiceGameTimerWidget::Initialize(std::move(onPressed), title);
  LoadIcon(iconUrl);
  SetStatus(VoiceGameRewardWidgetStatus::Reward);
}

void VoiceGameTimerRewardWidget::SetStatus(VoiceGameRewardWidgetStatus status) {
  auto it = std::find_if(_statusInfos.begin(), _statusInfos.end(), [status](const auto& info) { return info.status == status; });
  if (it == _statusInfos.end()) return;
  // Changed only once an entry is found, so status() matches the look that was last applied.
  _status = status;
  // The call is virtual: a card with the disabled look gets its greying from here as well, with no
  // separate call.
  SetStatusStyle(*it);
}

void VoiceGameTimerRewardWidget::SetStatusStyle(const VoiceGameRewardWidgetStatusInfo& statusInfo) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // An entry without a key shows its default text with no lookup. For the Default entry both are
  // empty, which wipes the text of the previous status.
  if (_statusText)
    _statusText->SetText(statusInfo.key.empty() ? statusInfo.defaultLocale
                                                : LocalizationData::instance().GetString(statusInfo.key, statusInfo.defaultLocale));
  // With a back image, the image's object is switched to show or hide the status line; without
  // one, the text's own object is. statusText() makes the same choice, so the two must change
  // together.
  if (_statusBackImage) {
    _statusBackImage->SetColor(statusInfo.color);
    _statusBackImage->sceneObject()->SetActive(statusInfo.isStatusPanelActive);
  } else if (_statusText) {
    _statusText->sceneObject()->SetActive(statusInfo.isStatusPanelActive);
  }
  // Countdown and status line exclude each other: whichever the entry turns on, the other goes
  // off.
  ShowTimer(!statusInfo.isStatusPanelActive);
}

std::string VoiceGameTimerRewardWidget::statusText() const {
  // Text that is set but hidden is reported as empty, so callers get what the card displays.
  const bool shown = _statusBackImage ? _statusBackImage->sceneObject()->isActive() : _statusText && _statusText->sceneObject()->isActive();
  return shown && _statusText ? _statusText->text() : std::string();
}

// ---- Card with the disabled look

void VoiceGameTimerRewardDisableWidget::OnCreated() {
  VoiceGameTimerRewardWidget::OnCreated();
  if (_backgroundImage) {
    // The template's own colour and gradient are kept here because SetStatusStyle overwrites both
    // and needs them to bring an enabled card back.
    _defaultColor = _backgroundImage->color();
    _targetGradient = _backgroundImage->sceneObject()->FindComponent<engine::UiGradient>();
    if (_targetGradient) _defaultGradient = _targetGradient->effectGradient();
  }
  // The gradient starts at the disabled background colour and ends in a darker grey.
  _disabledGradient.colorKeys = {{_disabledColor, 0.0f}, {engine::Color{0.25f, 0.24f, 0.3f, 1.0f}, 1.0f}};
  if (_disabledMaterialElementsRoot) _disabledMaterialElementsRoot->FindComponentsInChildren(_disabledMaterialElements, true);
  // One colour is stored for each element, white standing in for a null one, so that index i means
  // the same graphic in both lists. Skipping nulls would shift the colours restored later.
  for (engine::Graphic* graphic : _disabledMaterialElements) _elementDefaultColors.push_back(graphic ? graphic->color() : engine::Color::white());
}

void VoiceGameTimerRewardDisableWidget::SetStatusStyle(const VoiceGameRewardWidgetStatusInfo& statusInfo) {
  VoiceGameTimerRewardWidget::SetStatusStyle(statusInfo);
  _disabledLook = statusInfo.isDisabled;
  // Both looks are written on each call, so going from Waiting to Default restores the stored
  // colours with no extra reset.
  if (_backgroundImage) _backgroundImage->SetColor(statusInfo.isDisabled ? _disabledColor : _defaultColor);
  if (_targetGradient) _targetGradient->SetEffectGradient(statusInfo.isDisabled ? _disabledGradient : _defaultGradient);
  // The engine has no materials: a disabled card greys its marked graphics instead.
  for (size_t i = 0; i < _disabledMaterialElements.size(); ++i)
    if (engine::Graphic* graphic = _disabledMaterialElements[i])
      graphic->SetColor(statusInfo.isDisabled ? _disabledMaterialColor : _elementDefaultColors[i]);
}

// ---- League and club cards

void VoiceGameLobbyLeagueWidget::Initialize(VoiceGameRewardWidgetStatus status, const std::string& iconUrl, const std::string& title,
                                            Utils::DateTime endTime) {
  // The qualified call runs the base's five-argument version, which binds the press, loads the cup
  // and applies the status. The four-argument form exists so that the card supplies its own press
  // action.
  VoiceGameTimerRewardWidget::Initialize(status, iconUrl, [self = weak<VoiceGameLobbyLeagueWidget>()] {
    if (auto* card = self.get()) card->OnPressedHandler();
  }, title, endTime);
}

void VoiceGameLobbyLeagueWidget::InitializeResultsState(const std::string& iconUrl, const std::string& title) {
  // The result state differs in its press action: it leads to the reward, while the running state
  // leads to OnPressedHandler.
  VoiceGameTimerRewardWidget::InitializeResultState(iconUrl, [self = weak<VoiceGameLobbyLeagueWidget>()] {
    if (auto* card = self.get()) card->CheckLeaguesReward();
  }, title);
}

void VoiceGameLobbyLeagueWidget::OnPressedHandler() {
  // The click is counted before the opener is looked up, so it is sent even when no screen can be
  // opened.
  Statistic::Send("league_screen_click", "", PLACE_STAT);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("LeaguesScreen", {});
}

// One league reward dialog a pending reward; nothing is counted.
void VoiceGameLobbyLeagueWidget::CheckLeaguesReward() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->CheckLeaguesReward(false, nullptr);
}

void VoiceGameLobbyClubWidget::OnCreated() {
  VoiceGameTimerRewardDisableWidget::OnCreated();
}

void VoiceGameLobbyClubWidget::ShowClanSearch(const std::string& iconUrl) {
  // The two pictures take turns by the url: an empty one shows the search picture and hides the
  // cup, any other does the reverse.
  if (_clanSearchImage) _clanSearchImage->SetActive(iconUrl.empty());
  if (_remoteIcon) _remoteIcon->sceneObject()->SetActive(!iconUrl.empty());
}

bool VoiceGameLobbyClubWidget::isClanSearchShown() const { return _clanSearchImage && _clanSearchImage->isActive(); }

void VoiceGameLobbyClubWidget::Initialize(VoiceGameRewardWidgetStatus status, const std::string& iconUrl, const std::string& title,
                                          Utils::DateTime endTime) {
  VoiceGameTimerRewardWidget::Initialize(status, iconUrl, [self = weak<VoiceGameLobbyClubWidget>()] {
    if (auto* card = self.get()) card->OnPressedHandler();
  }, title, endTime);
  ShowClanSearch(iconUrl);
}

void VoiceGameLobbyClubWidget::InitializeResultsState(const std::string& iconUrl, const std::string& title) {
  VoiceGameTimerRewardWidget::InitializeResultState(iconUrl, [self = weak<VoiceGameLobbyClubWidget>()] {
    if (auto* card = self.get()) card->CheckLeaguesReward();
  }, title);
  ShowClanSearch(iconUrl);
}

void VoiceGameLobbyClubWidget::OnPressedHandler() {
  auto player = UI::PlayerView();
  const ProfileReadOnly* own = player ? player->profile() : nullptr;
  // A missing player, a missing profile and an invalid one all count as being outside a clan, so
  // the press then leads to the clan search.
  const bool inClan = own && own->isValid() && own->isInClan();
  Statistic::Send(inClan ? "clan_screen_click" : "clan_search_screen_click", "", VoiceGameLobbyLeagueWidget::PLACE_STAT);
  if (!UI::Openers::hasInstance()) return;
  if (inClan) UI::Openers::instance()->ShowScreenNamed("ClanScreen", {});
  else UI::Openers::instance()->TryOpenClanSearchScreen("");
}

// The clan league's first reward in its dialog; nothing is counted.
void VoiceGameLobbyClubWidget::CheckLeaguesReward() {
  auto player = UI::PlayerView();
  ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
  const auto rewards = clanLeague ? clanLeague->clanLeagueRewards() : std::vector<ClanLeagueRewardsReadOnly*>{};
  // The list is checked again at the press, since the rewards may have changed after the card was
  // drawn.
  if (rewards.empty() || !rewards[0] || !UI::UIManager::hasInstance()) return;
  UI::UIManager::instance()->ShowDialogOnce<FeatureDialogs::ClanLeagueRewardsDialog>(ClanLeagueRewards(*rewards[0]));
}

// ---- Rating card

void VoiceGameLobbyRatingWidget::OnCreated() {
  BindParts();
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<VoiceGameLobbyRatingWidget>()] {
      if (auto* card = self.get()) card->OnPressed();
    });
}

// The lines stand in the rating tops' order (gifts sent, gifts received, coins bought) and each
// line's photos in the intervals' (day, week, month).
void VoiceGameLobbyRatingWidget::BindParts() {
  // Numbering is done once; later calls return here. While no lines have been found the list stays
  // empty and the next call searches again.
  if (!_topLinesView.empty()) return;
  sceneObject()->FindComponentsInChildren(_topLinesView, true);
  for (size_t i = 0; i < _topLinesView.size(); ++i) {
    UI::VoiceGameRatingLobbyTopLineView* line = _topLinesView[i];
    if (!line) continue;
    // The type is the line's position among those found, and a null entry still uses up its
    // number. The third photo of the second line gets _topType 1 and _interval 2, that is gifts
    // received over a month. Reordering the template's children therefore changes what they show.
    line->_topType = static_cast<int>(i);
    std::vector<UI::VoiceGameRatingLobbyTopAvatarView*> avatars;
    line->sceneObject()->FindComponentsInChildren(avatars, true);
    for (size_t j = 0; j < avatars.size(); ++j)
      if (avatars[j]) avatars[j]->_interval = static_cast<int>(j);
  }
}

void VoiceGameLobbyRatingWidget::Initialize(const IRatingTopWinners* ratingsController, std::function<void()> onPressed) {
  BindParts();
  _ratingsController = ratingsController;
  _onPressed = std::move(onPressed);
  // The card is first put into its off state: not initialised, rotation stopped, object hidden. A
  // missing or disabled controller returns with that state in place, and SetActive(true) then
  // cannot bring the card up.
  _initialized = false;
  Clear();
  sceneObject()->SetActive(false);
  if (!_ratingsController || !_ratingsController->enabled()) return;
  _currentTopViewIndex = 0;
  _initialized = true;
  for (size_t i = 0; i < _topLinesView.size(); ++i) {
    UI::VoiceGameRatingLobbyTopLineView* line = _topLinesView[i];
    if (!line) continue;
    line->Initialize(_ratingsController);
    // Just the line at the current index starts visible; the rotation relies on this, as it hides
    // one line and shows one at each turn.
    line->SetActive(static_cast<int>(i) == _currentTopViewIndex, true);
  }
  sceneObject()->SetActive(true);
  // Under a hidden parent the rotation is not started here; OnShown starts it once the card
  // appears. If OnShown has already run, StartRotation stops that routine first, so two never turn
  // the lines together.
  if (sceneObject()->isActiveInTree()) StartRotation();
}

void VoiceGameLobbyRatingWidget::SetActive(bool value) { sceneObject()->SetActive(value && _initialized); }

void VoiceGameLobbyRatingWidget::OnShown() {
  // The index is kept while the card is hidden, so the turning goes on from the same line after a
  // fresh full wait.
  if (_initialized) StartRotation();
}

void VoiceGameLobbyRatingWidget::Clear() {
  if (!_animationLoop.empty()) engine::Routines::Stop(_animationLoop);
  // Resetting the handle makes a second Clear harmless, which matters because OnHidden,
  // StartRotation, Initialize and the panel all call it.
  _animationLoop = {};
}

void VoiceGameLobbyRatingWidget::StartRotation() {
  Clear();
  _animationLoop = engine::Routines::Start(this, AnimationLoop());
}

engine::Routine VoiceGameLobbyRatingWidget::AnimationLoop() {
  while (true) {
    // The wait stands before the change, so the first line also gets its full time. The loop has
    // no end of its own and runs until Clear stops it.
    co_await engine::WaitSeconds(AnimationCooldown);
    const int count = static_cast<int>(_topLinesView.size());
    // Nothing to turn with one line, and with none the indexing below would be out of range. The
    // routine just goes on waiting.
    if (count <= 1) continue;
    if (auto* current = _topLinesView[static_cast<size_t>(_currentTopViewIndex)]) current->Hide();
    // Wraps at the end: with three lines the index goes 0, 1, 2, 0.
    _currentTopViewIndex = _currentTopViewIndex + 1 < count ? _currentTopViewIndex + 1 : 0;
    if (auto* next = _topLinesView[static_cast<size_t>(_currentTopViewIndex)]) next->Show();
  }
}

void VoiceGameLobbyRatingWidget::OnPressed() {
  if (_onPressed) _onPressed();
}

// ---- Panel

void VoiceGameLobbyWidgetsPanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// Setup has to come first for the x2 marks to show, because without links they are set to off. The
// cards may be missing, so each step checks for its own.
void VoiceGameLobbyWidgetsPanel::Initialize(const IRatingTopWinners* ratingsController) {
  BindParts();
  CheckLeagueWidget();
  UpdateClubLeagueWidgetState();
  if (_ratingWidget)
    _ratingWidget->Initialize(ratingsController, [self = weak<VoiceGameLobbyWidgetsPanel>()] {
      if (auto* panel = self.get()) panel->OnRatingPressed();
    });
}

void VoiceGameLobbyWidgetsPanel::Clear() {
  if (_ratingWidget) _ratingWidget->Clear();
}

void VoiceGameLobbyWidgetsPanel::CheckLeagueWidget() {
  UpdateLeagueWidgetState();
  auto player = UI::PlayerView();
  LeagueReadOnly* league = player ? player->league() : nullptr;
  // With no league nothing is subscribed, so a league that appears later is picked up at the next
  // call of this method.
  if (!league) return;
  auto self = weak<VoiceGameLobbyWidgetsPanel>();
  _leagueStatus.Set(league->onStatusChanged(), [self] {
    if (auto* panel = self.get()) panel->OnLeagueStatusChanged();
  });
  _leagueRewards.Set(league->onRewardsChanged(), [self] {
    if (auto* panel = self.get()) panel->UpdateLeagueWidgetState();
  });
}

void VoiceGameLobbyWidgetsPanel::OnLeagueStatusChanged() {
  auto player = UI::PlayerView();
  const bool hasLeague = player && player->league();
  // Visibility is handled here because UpdateLeagueWidgetState returns early without a league and
  // would leave the old card standing.
  if (_leagueWidget) _leagueWidget->sceneObject()->SetActive(hasLeague);
  UpdateLeagueWidgetState();
}

void VoiceGameLobbyWidgetsPanel::UpdateLeagueWidgetState() {
  auto player = UI::PlayerView();
  LeagueReadOnly* league = player ? player->league() : nullptr;
  if (!_leagueWidget || !league) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Finds the lowest configured league id without relying on the list's order. It is the lower
  // bound for the cup shown: with ids 3, 5 and 8, a player at league 0 gets the cup of league 3,
  // and a player at 5 keeps 5. Without configured leagues the bound is 1.
  uint32_t smallest = 1;
  if (config && !config->leaguesConfig.empty()) {
    smallest = config->leaguesConfig.front().leagueId;
    for (const LeagueConfig& entry : config->leaguesConfig) smallest = std::min(smallest, entry.leagueId);
  }
  const uint32_t cardLeagueId = std::max(league->leagueId(), smallest);
  const LeagueConfig* current = config ? config->currentLeagueConfig() : nullptr;
  std::string title = current ? current->name : VoiceCardsText("leagues", "Leagues");
  if (!league->rewards().empty()) {
    // A pending reward belongs to the league the player was in before, so title and cup come from
    // that id rather than the current one. The general title stays if the config has no such
    // league.
    const uint32_t prevLeagueId = LeagueRewardPrevLeagueId(league->rewards().front());
    title = VoiceCardsText("leagues", "Leagues");
    if (config)
      for (const LeagueConfig& entry : config->leaguesConfig)
        if (entry.leagueId == prevLeagueId) {
          title = entry.name;
          break;
        }
    _leagueWidget->InitializeResultsState(config ? config->GetLeagueCupImageUrl(static_cast<int>(prevLeagueId)) : std::string(), title);
  } else {
    // The clamp is done while the value is still a double, since converting one outside the
    // integer's range is undefined. A negative value becomes 0, which ends the countdown at the
    // reference time itself.
    const int64_t expire = static_cast<int64_t>(std::clamp(league->expire(), 0.0, 3.0e9));
    _leagueWidget->Initialize(VoiceGameWidgetsStatusAdapter::FromLeague(static_cast<int>(league->status())),
                              config ? config->GetLeagueCupImageUrl(static_cast<int>(cardLeagueId)) : std::string(), title,
                              VoiceCardsLocalEnd(expire));
  }
  UpdateX2();
}

void VoiceGameLobbyWidgetsPanel::UpdateX2() {
  // Missing links or an unset flag turn the mark off rather than leaving it as it was.
  if (_leagueWidget) _leagueWidget->SetIsX2Active(_links && VoiceCardsFlag(_links->isX2LeagueActive));
  if (_clubWidget) _clubWidget->SetIsX2Active(_links && VoiceCardsFlag(_links->isX2ClanLeagueActive));
}

void VoiceGameLobbyWidgetsPanel::UpdateClubLeagueWidgetState() {
  if (!_clubWidget) return;
  auto player = UI::PlayerView();
  ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const int status = clanLeague ? static_cast<int>(clanLeague->status()) : 3;
  auto self = weak<VoiceGameLobbyWidgetsPanel>();
  const auto rewards = clanLeague ? clanLeague->clanLeagueRewards() : std::vector<ClanLeagueRewardsReadOnly*>{};
  if (!rewards.empty()) {
    // A reward without its result leaves the card's look as it was.
    ClanLeagueRewardsLevelReadOnly* level = rewards.front() ? rewards.front()->LeagueRewardsLevel() : nullptr;
    if (level && level->leagueId() > 0)
      _clubWidget->InitializeResultsState(config ? config->GetClanLeagueCupImageUrl(static_cast<int>(level->leagueId())) : std::string(),
                                          VoiceCardsText("club_league", "Club league"));
    // No x2 mark goes with a reward waiting to be collected, whatever the flag in the links says.
    _clubWidget->SetIsX2Active(false);
  } else {
    std::string title = VoiceCardsText("club_league", "Club league");
    // Starts from league 1 without a clan league and is then raised to the lowest configured id:
    // if the config begins at 2, the card uses the cup and name of league 2.
    uint32_t cardLeagueId = clanLeague ? clanLeague->leagueId() : 1;
    const ClanLeagueConfig* clanConfig = config ? config->clanLeagueConfig.get() : nullptr;
    if (clanConfig && !clanConfig->leagues.empty()) {
      uint32_t smallest = clanConfig->leagues.front().leagueId;
      for (const ClanLeague& entry : clanConfig->leagues) smallest = std::min(smallest, entry.leagueId);
      cardLeagueId = std::max(cardLeagueId, smallest);
      if (const ClanLeague* entry = clanConfig->GetLeagueById(cardLeagueId)) title = entry->name;
    }
    const std::string cup = config ? config->GetClanLeagueCupImageUrl(static_cast<int>(cardLeagueId)) : std::string();
    const VoiceGameRewardWidgetStatus cardStatus = VoiceGameWidgetsStatusAdapter::FromClanLeague(status);
    // The limit is applied to the unsigned value before the cast, so a huge time left cannot turn
    // into a negative number of seconds.
    const int64_t left = clanLeague ? static_cast<int64_t>(std::min<uint64_t>(clanLeague->timeLeft(), 3'000'000'000ULL)) : 0;
    // For NotHaveClan the cup url is dropped on purpose: the empty url is what makes the card show
    // its search picture.
    _clubWidget->Initialize(cardStatus, cardStatus == VoiceGameRewardWidgetStatus::NotHaveClan ? std::string() : cup, title,
                            VoiceCardsLocalEnd(left));
    _clubWidget->SetIsX2Active(_links && VoiceCardsFlag(_links->isX2ClanLeagueActive));
  }
  // Each status event runs this whole method again, so the card can move between reward and
  // running state. Without a clan league no handler is set, and the next refresh has to come from
  // another call.
  if (clanLeague)
    _clanLeagueStatus.Set(clanLeague->statusChanged(), [self] {
      if (auto* panel = self.get()) panel->UpdateClubLeagueWidgetState();
    });
}

void VoiceGameLobbyWidgetsPanel::OnRatingPressed() {
  Statistic::Send("rating_screen_opened", "", PLACE_STAT);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("RatingsScreen", {});
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation and registers the four components by name; the
// constant exists for that effect and its value is not read.
[[maybe_unused]] const bool kVoiceGameLobbyWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyLeagueWidget>("VoiceGameLobbyLeagueWidget");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyClubWidget>("VoiceGameLobbyClubWidget");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyRatingWidget>("VoiceGameLobbyRatingWidget");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyWidgetsPanel>("VoiceGameLobbyWidgetsPanel");
  return true;
}();
}  // namespace
