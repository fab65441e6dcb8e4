/*
 * Shows the season pass card by layering looks: States turns the season's numbers into an ordered
 * list, and SetCurrentState applies each entry after a full reset, so the last one stays visible.
 * Initialize reads the config, copies the season values that later calls need, loads the icon,
 * runs the looks and sets the press handler. Parts are optional, so a layout may leave some out
 * and the code tests each before use.
 */
#include "ui/lobby/widgets/VorlPassLobbyWidget.h"

#include <limits>

#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/SeasonPassRecords.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "progress/pass/VorlPassPanels.h"
#include "progress/pass/VorlPassLevelProgress.h"
#include "ui/lobby/top/TopPanelOpen.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

// These are the types of the header's declared optional parts; the header only forward-declares
// some of them, while their full definitions are included here.
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Animator);
VORL_PART_BINDING(Vorl::VorlPassLevelProgress);
VORL_PART_BINDING(::RemoteRawImage);

namespace Vorl::UI {

namespace {
// Clamps instead of casting: a value above the int64_t maximum would turn negative and make a
// far-off end look long past. Since results are never negative, the difference of two of them
// cannot overflow.
int64_t ToSigned(uint64_t v) {
  return v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(v);
}
}  // namespace

void VorlPassLobbyWidget::BindParts() {
  LobbyWidget::BindParts();
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // BindParts runs again at each reset of the looks, so the flag keeps one press from calling
  // OnPress several times. Nothing is attached until both pills are found.
  if (!_pillsBound && _rewardButton && _buyPremiumButton) {
    _pillsBound = true;
    for (engine::SceneObject* pill : {_rewardButton.get(), _buyPremiumButton.get()})
      if (auto* button = pill->FindComponent<engine::Button>())
        button->onClick.AddListener([self = weak<VorlPassLobbyWidget>()] {
          if (auto* widget = self.get()) widget->OnPress();
        });
  }
}

std::vector<VpWidgetState> VorlPassLobbyWidget::States(const Config::VorlPassSeasonInfo& season,
                                                       const Config::VorlPassFinishInfo& finish, uint64_t serverNow) {
  std::vector<VpWidgetState> states{VpWidgetState::standard};
  // Signed: an unsigned difference would turn a passed end into a huge time left.
  const int64_t left = ToSigned(season.endTime) - ToSigned(serverNow);
  // A waiting reward suppresses both warnings. Otherwise, with periods of 86400 and 3600 and 1800
  // seconds left, the list is standard, warningTimer, warningTimerBlink; with 7200 left it stops
  // at warningTimer, and with 0 or less it stays at standard.
  if (season.hasReward) {
    states.push_back(VpWidgetState::reward);
  } else if (left > 0 && left < ToSigned(finish.interfaceChangedPeriod)) {
    states.push_back(VpWidgetState::warningTimer);
    if (left < ToSigned(finish.metaTimerBlinkPeriod)) states.push_back(VpWidgetState::warningTimerBlink);
  }
  // Added last, so the premium offer covers a reward or a warning once a player without premium
  // reaches the last level.
  if (!season.premium && season.levelId >= season.lastLevel) states.push_back(VpWidgetState::buyPremium);
  return states;
}

void VorlPassLobbyWidget::Initialize() {
  BindParts();
  ResetOnPress();
  auto config = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  if (!config || !config->seasonInfo || !config->finishInfo) {
    Logg::LogError("[vorlPassConfig] seasonInfo or finishInfo is null");
    return;
  }
  const Config::VorlPassSeasonInfo& season = *config->seasonInfo;
  // Copied because the config is not kept: the warning looks read _seasonEnd and IsLastLevel reads
  // the two levels after this method has returned.
  _seasonEnd = season.endTime;
  _premium = season.premium;
  _levelId = season.levelId;
  _lastLevel = season.lastLevel;
  if (_seasonIcon) {
    const std::string url = SeasonPictureUrl(season, season.interfaceImage ? season.interfaceImage->lobbyWidgetIcon : std::string());
    _seasonIcon->Load(url, 0.3f, nullptr, nullptr, 1.0f);
  }
  if (_vorlPassLevelProgress) _vorlPassLevelProgress->UpdateProgress(season);
  for (VpWidgetState state : States(season, *config->finishInfo, Network::ServerTime::time())) SetCurrentState(state);
  SetHandler([] { TopPanelOpen::Open("VorlPassScreen", std::string("from_meta")); });
  if (_saleSticker)
    _saleSticker->SetActive(config->saleInfo && (config->saleInfo->isPremiumSaleEnabled || config->saleInfo->isLevelsSaleEnabled));
}

// Both levels start at 0, so this is true until Initialize has copied a season.
bool VorlPassLobbyWidget::IsLastLevel() const { return _levelId >= _lastLevel; }

void VorlPassLobbyWidget::SetBlink() {
  if (_blinkAnimator) _blinkAnimator->SetTrigger("blink");
}

// Brings the card to a neutral base with the pills, level bar and outline off, so a look has to
// switch on what it needs. That is why the level bar shows in the standard look alone.
void VorlPassLobbyWidget::ResetAllElements() {
  BindParts();
  if (_rewardButton) _rewardButton->SetActive(false);
  if (_buyPremiumButton) _buyPremiumButton->SetActive(false);
  if (_vorlPassLevelProgress) _vorlPassLevelProgress->SetActive(false);
  SetOutline(false);
  if (_back && !_defaultBackSprite.empty()) _back->SetSprite(_defaultBackSprite);
  if (_titleText) _titleText->SetColor(engine::Color::white());
  // The choice between sprite and colour mirrors the one in the warning look; change the two
  // together, or a warning background could outlast its look.
  if (_timerBack) {
    if (!_defaultTimerSprite.empty()) _timerBack->SetSprite(_defaultTimerSprite);
    else _timerBack->SetColor(_defaultTimerBackColor);
  }
  if (_timer) {
    if (_timer->text()) _timer->text()->SetColor(engine::Color::white());
    // An end time of now leaves no countdown from an earlier warning.
    _timer->SetEndTime(Widgets::TimerBase::Now());
  }
}

// Applies one look on a freshly reset card; looks do not add up. Both warnings share their code,
// and the blink differs just by the animator trigger at the end.
void VorlPassLobbyWidget::SetCurrentState(VpWidgetState state) {
  ResetAllElements();
  switch (state) {
    case VpWidgetState::standard:
      if (_vorlPassLevelProgress) _vorlPassLevelProgress->SetActive(true);
      SetOutline(true);
      break;
    case VpWidgetState::reward:
      if (_back && !_rewardBackSprite.empty()) _back->SetSprite(_rewardBackSprite);
      if (_rewardButton) _rewardButton->SetActive(true);
      if (_titleText) _titleText->SetColor(_rewardTextColor);
      break;
    case VpWidgetState::buyPremium:
      if (_buyPremiumButton) _buyPremiumButton->SetActive(true);
      break;
    case VpWidgetState::warningTimer:
    case VpWidgetState::warningTimerBlink:
      if (_back && !_warningBackSprite.empty()) _back->SetSprite(_warningBackSprite);
      if (_timerBack) {
        if (!_warningTimerSprite.empty()) _timerBack->SetSprite(_warningTimerSprite);
        else _timerBack->SetColor(_warningTimerBackColor);
      }
      if (_timer) {
        if (_timer->text()) _timer->text()->SetColor(_warningTimerColor);
        _timer->SetEndTime(Vorl::Utils::DateUtils::ConvertToDateTime(_seasonEnd));
      }
      if (state == VpWidgetState::warningTimerBlink) SetBlink();
      break;
    default:
      // Returns before the assignment below, so _currentState keeps the last known look although
      // the card has been reset.
      return;  // other values only reset
  }
  _currentState = state;
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kVorlPassLobbyWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::VorlPassLobbyWidget>("VorlPassLobbyWidget");
  return true;
}();
}  // namespace
