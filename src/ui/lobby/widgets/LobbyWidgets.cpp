/*
 * Drives the lobby's league, contest and club league widgets. A single listener on the widget's
 * button raises onButtonPress, and the widgets change what a tap does by replacing the handler
 * behind it. Initialize sets up a running competition and InitializeResultsState a finished one;
 * the shared base sets the look, then each derived widget installs the tap that fits the state.
 * The league widget can also lend its tap to a super-VIP promotion and take it back after one
 * press.
 */
#include "ui/lobby/widgets/LobbyWidgets.h"

#include "analytics/Statistic.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/lobby/top/TopPanelOpen.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl::UI {

namespace {
// Marks these widgets as the source of a tap, both in the statistics and as the parameter handed
// to the club league screen.
constexpr const char* kWidgetPlace = "fromMetaWidget";

template <class T>
void LobbyWidgetsBindComponent(T*& field, engine::SceneObject* root, const char* name) {
  if (field) return;
  if (engine::SceneObject* o = engine::TemplateParts(root).FindObject(name)) field = o->FindComponent<T>();
}
}  // namespace

// ---- LobbyWidget

void LobbyWidget::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  LobbyWidgetsBindComponent(_timer, root, "_timer");
}

void LobbyWidget::OnCreated() {
  BindParts();
  engine::SceneObject* root = sceneObject();
  // Only a button on the widget's own object is used. It is wired once for the widget's life;
  // SetHandler swaps the action behind OnPress, so the button itself need not be touched again.
  if (auto* button = root->FindComponent<engine::Button>()) {
    auto self = weak<LobbyWidget>();
    button->onClick.AddListener([self] {
      if (auto* widget = self.get()) widget->OnPress();
    });
  }
}

void LobbyWidget::OnDestroying() {
  // The relay is removed by the same object and method pair it was added with, and only if it was
  // added, so the timer does not keep a call into a destroyed widget.
  if (_timer && _timerSubscribed) _timer->onTimerEnded.Remove({this, &LobbyWidget::OnTimerEnded});
  _timerSubscribed = false;
}

void LobbyWidget::OnPress() { onButtonPress.Invoke(); }

void LobbyWidget::ResetOnPress() { onButtonPress.Clear(); }

// Everything on onButtonPress is cleared first, including handlers added from elsewhere. An empty
// handler therefore leaves the widget with no action on tap.
void LobbyWidget::SetHandler(std::function<void()> handler) {
  ResetOnPress();
  if (handler) onButtonPress.Add(Vorl::Utils::Delegate<void()>(std::move(handler)));
}

void LobbyWidget::SetOnTimerEnd(std::function<void()> action) {
  BindParts();
  // Kept even when there is no timer; the relay is then added only by a later call that finds one.
  // Setting A, then B, then an empty action makes one Add and one Remove, and only B runs if the
  // timer ends while B is set.
  _lastTimerAction = std::move(action);
  if (!_timer) return;
  // One relay on the timer, running whichever handler was set last.
  if (_lastTimerAction && !_timerSubscribed) {
    _timer->onTimerEnded.Add({this, &LobbyWidget::OnTimerEnded});
    _timerSubscribed = true;
  } else if (!_lastTimerAction && _timerSubscribed) {
    _timer->onTimerEnded.Remove({this, &LobbyWidget::OnTimerEnded});
    _timerSubscribed = false;
  }
}

void LobbyWidget::OnTimerEnded() {
  if (_lastTimerAction) _lastTimerAction();
}

void LobbyWidget::SetOutline(bool on) {
  if (_titleOutline) _titleOutline->SetActive(on);
}

// ---- LobbyCompetitionWidget

void LobbyCompetitionWidget::BindParts() {
  LobbyWidget::BindParts();
  engine::SceneObject* root = sceneObject();
  LobbyWidgetsBindComponent(_icon, root, "_icon");
}

// Does not bind parts, so callers run BindParts first. An empty address hides the picture, which
// keeps the cup of an earlier competition from staying on screen.
void LobbyCompetitionWidget::ShowCup(const std::string& url) {
  if (!_icon) return;
  _icon->sceneObject()->SetActive(!url.empty());
  if (!url.empty()) _icon->Load(url, 0.3f, nullptr, nullptr, 1.0f);
}

// Changes colours only: the widget stays visible and its tap handler stays in place.
void LobbyCompetitionWidget::SetActive(bool active) {
  BindParts();
  _active = active;
  const engine::Color tint = active ? engine::Color::white() : _disabledMaterial;
  if (_back) _back->SetColor(tint);
  if (_icon)
    if (engine::RawPicture* raw = _icon->rawImage()) {
      engine::Color c = tint;
      // The picture keeps its own alpha, since the tint's would overwrite it: a picture at alpha 0
      // stays invisible while its colour changes.
      c.a = raw->alpha();
      raw->SetColor(c);
    }
}

void LobbyCompetitionWidget::SetX2Active(bool value) {
  BindParts();
  // Remembered apart from the image, so that Initialize can apply it again.
  _isX2Active = value;
  if (_x2Image) _x2Image->SetActive(value);
}

void LobbyCompetitionWidget::SetTimerActive(bool value) {
  BindParts();
  _isTimerActive = value;
  if (_timer) _timer->sceneObject()->SetActive(value);
}

// Undoes the sprite, colours and outline of the results state, so a widget can go from results to
// a new competition. It does not show the timer again: after results that takes a
// SetTimerActive(true) call.
void LobbyCompetitionWidget::Initialize(const std::string& cupImageUrl, const std::string& title, Vorl::Utils::DateTime endDate) {
  BindParts();
  _results = false;
  if (_back && !_originBackSprite.empty()) _back->SetSprite(_originBackSprite);
  ShowCup(cupImageUrl);
  if (_x2Image) _x2Image->SetActive(_isX2Active);
  _title = title;
  if (_titleText) {
    _titleText->SetText(title);
    _titleText->SetColor(_titleOriginalColor);
  }
  if (_timer) _timer->SetEndTime(endDate);
  if (_additionalInfoDetailsText) _additionalInfoDetailsText->SetColor(_infoOriginalColor);
  SetOutline(true);
}

void LobbyCompetitionWidget::InitializeResultsState(const std::string& cupImageUrl, const std::string& title) {
  BindParts();
  _results = true;
  if (_back && !_rewardBackSprite.empty()) _back->SetSprite(_rewardBackSprite);
  ShowCup(cupImageUrl);
  // Kept so that UpdateAdditionalInfo can put the plain title back after an info title has
  // replaced it.
  _title = title;
  if (_titleText) {
    _titleText->SetText(title);
    _titleText->SetColor(_titleRewardColor);
  }
  if (_additionalInfoDetailsText) {
    _additionalInfoDetailsText->sceneObject()->SetActive(false);
    _additionalInfoDetailsText->SetColor(_infoRewardColor);
  }
  SetTimerActive(false);
  SetOutline(false);
}

void LobbyCompetitionWidget::UpdateAdditionalInfo(const std::string& additionalInfoTitle, const std::string& additionalInfoDetails) {
  BindParts();
  // The info title alone decides the mode. An empty one restores the stored title and hides the
  // details, even if details text was given.
  if (_titleText) _titleText->SetText(additionalInfoTitle.empty() ? _title : additionalInfoTitle);
  if (_additionalInfoDetailsText) {
    _additionalInfoDetailsText->SetText(additionalInfoDetails);
    _additionalInfoDetailsText->sceneObject()->SetActive(!additionalInfoTitle.empty());
  }
}

// ---- LeagueLobbyWidget

namespace {
void OpenLeagues() {
  Statistic::Send("league_screen_click", "", kWidgetPlace);
  TopPanelOpen::Open("LeaguesScreen");
}
void OpenLeagueRewards() { TopPanelOpen::Open("LeagueRewards"); }
}  // namespace

void LeagueLobbyWidget::BindParts() {
  LobbyCompetitionWidget::BindParts();
}

void LeagueLobbyWidget::Initialize(const std::string& cupImageUrl, const std::string& title, Vorl::Utils::DateTime endDate) {
  LobbyCompetitionWidget::Initialize(cupImageUrl, title, endDate);
  // Remembered as well as installed, because the super-VIP promotion replaces the handler and
  // needs this one to restore the tap.
  _stateHandler = OpenLeagues;
  SetHandler(_stateHandler);
}

void LeagueLobbyWidget::InitializeResultsState(const std::string& cupImageUrl, const std::string& title) {
  LobbyCompetitionWidget::InitializeResultsState(cupImageUrl, title);
  _stateHandler = OpenLeagueRewards;
  SetHandler(_stateHandler);
}

void LeagueLobbyWidget::ActivateSVipIcon(std::function<void()> disableSVipIcon) {
  BindParts();
  _disableSVipIcon = std::move(disableSVipIcon);
  _sVipShown = true;
  if (_sVipImage) _sVipImage->SetActive(true);
  // Only a visible x2 mark is hidden and noted for return. A second activation before the tap
  // finds it already hidden and leaves the note set, so the mark still comes back.
  if (isX2Active() && _x2Image && _x2Image->isActive()) {
    _x2Image->SetActive(false);
    _x2HiddenBySVip = true;
  }
  SetHandler([this] { OnSVipPressed(); });
  Statistic::Send("s_vip_widget_change", "bottom", "");
}

// Ends the promotion on its first tap: the icon goes, the owner's callback runs, a hidden x2 mark
// returns and the promo dialog opens. The next tap then follows the league's state again.
void LeagueLobbyWidget::OnSVipPressed() {
  _sVipShown = false;
  if (_sVipImage) _sVipImage->SetActive(false);
  if (_disableSVipIcon) _disableSVipIcon();
  if (_x2HiddenBySVip && _x2Image) _x2Image->SetActive(true);
  _x2HiddenBySVip = false;
  if (Openers::hasInstance())
    Openers::instance()->ShowDialogImmediately<FeatureDialogs::VipPromoDialog>(std::string("fromBottomWidget"));
  // If the promotion was activated before either initializer ran, there is no stored handler and
  // the tap falls back to the leagues screen.
  SetHandler(_stateHandler ? _stateHandler : std::function<void()>(OpenLeagues));
  Statistic::Send("s_vip_widget_click", "bottom", "");
}

// ---- ContestLobbyWidget

void ContestLobbyWidget::Initialize(const std::string& cupImageUrl, const std::string& title, Vorl::Utils::DateTime endDate) {
  LobbyCompetitionWidget::Initialize(cupImageUrl, title, endDate);
  SetHandler([] {
    Statistic::Send("contest_screen_click", "", kWidgetPlace);
    TopPanelOpen::Open("ContestScreen");
  });
}

void ContestLobbyWidget::InitializeResultsState(const std::string& cupImageUrl, const std::string& title) {
  // The base sets only the look, so the tap must be replaced here; otherwise the contest screen
  // handler from Initialize would stay.
  LobbyCompetitionWidget::InitializeResultsState(cupImageUrl, title);
  SetHandler([] { TopPanelOpen::Open("ContestRewards"); });
}

// ---- ClubLeagueLobbyWidget

void ClubLeagueLobbyWidget::BindParts() {
  LobbyCompetitionWidget::BindParts();
}

void ClubLeagueLobbyWidget::Initialize(const std::string& cupImageUrl, const std::string& title, Vorl::Utils::DateTime endDate) {
  LobbyCompetitionWidget::Initialize(cupImageUrl, title, endDate);
  // The exact opposite of the cup's visibility in ShowCup, so the placeholder stands in when there
  // is no cup address.
  if (_placeholder) _placeholder->SetActive(cupImageUrl.empty());
  SetHandler([] {
    Statistic::Send("club_league_top_widget_pressed", "", kWidgetPlace);
    // The status is read at the tap: a player who joined a clan meanwhile goes to the league.
    auto player = PlayerView();
    ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
    // Only a known haventClan status leads to the search; with no player or no club league data
    // the tap opens the league screen.
    if (clanLeague && clanLeague->status() == ClanLeagueStatus::haventClan) TopPanelOpen::Open("ClanSearchScreen", std::string());
    else TopPanelOpen::Open("ClanLeagueScreen", std::string(kWidgetPlace));
  });
}

void ClubLeagueLobbyWidget::InitializeResultsState(const std::string& cupImageUrl, const std::string& title) {
  LobbyCompetitionWidget::InitializeResultsState(cupImageUrl, title);
  if (_placeholder) _placeholder->SetActive(cupImageUrl.empty());
  SetHandler([] {
    auto player = PlayerView();
    ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
    // Rewards are also read at the tap. The dialog gets its own copy of the first entry, so it
    // does not depend on the player's list afterwards. With no player, no rewards or no opener,
    // the tap does nothing.
    if (clanLeague && !clanLeague->clanLeagueRewards().empty() && Openers::hasInstance())
      Openers::instance()->ShowDialogImmediately<FeatureDialogs::ClanLeagueRewardsDialog>(std::any(ClanLeagueRewards(*clanLeague->clanLeagueRewards()[0])));
  });
}

}  // namespace Vorl::UI

namespace {
// Only the three concrete widgets are registered here; their shared bases are not.
[[maybe_unused]] const bool kLobbyWidgetsRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<LeagueLobbyWidget>("LeagueLobbyWidget");
  engine::ComponentRegistry::Register<ContestLobbyWidget>("ContestLobbyWidget");
  engine::ComponentRegistry::Register<ClubLeagueLobbyWidget>("ClubLeagueLobbyWidget");
  return true;
}();
}  // namespace
