/*
 * Runs the plain result, the stake result and the ratings of carrom. Each screen takes its
 * parameter in OnShowing, reads the signed-in player and the controller through the collaborators
 * and fills its view; presses in the view go back to the screen, which picks where to go next. The
 * stake result pays the prize before its view is filled and keeps the exit button off until the
 * pot animation reports its end. The ratings come with the parameter or from a server request, and
 * the view then switches one list between the daily and the monthly top.
 */
#include "games/minigames/CarromResultScreens.h"

#include "games/minigames/CarromMatchPanels.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/log/Logg.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/PollRecords.h"
#include "data/player/SocialStores.h"
#include "engine/device/Preferences.h"
#include "net/records/Profile.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/CarromBetsLobbySlider.h"
#include "ui/framework/SoundPlayer.h"
#include "games/minigames/CarromRatingScrollItemView.h"
#include "games/minigames/MiniGameScreens.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/minigames/MiniGamesController.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/lists/CarromRatingsOsaListAdapter.h"

VORL_PART_BINDING(Vorl::Widgets::CarromRatingsOsaListAdapter);
VORL_PART_BINDING(Vorl::MiniGames::MiniGamesResultTextInfoPanel);
VORL_PART_BINDING(Vorl::MiniGames::PlayerRatingPanel);

namespace Vorl::MiniGames {

VORL_SCREEN_RESOURCE(CarromGameResultsScreen, "CarromGameResultsScreen", CarromGameResultsScreenView)
VORL_SCREEN_RESOURCE(CarromBetsGameResultScreen, "CarromBetsGameResultScreen", CarromBetsGameResultScreenView)
VORL_SCREEN_RESOURCE(CarromRatingsScreen, "CarromRatingsScreen", CarromRatingsScreenView)

namespace {
constexpr const char* kCarromGame = "carrom";
// The shared preference the app's key table names `ratingScreenShown`.
constexpr const char* kRatingScreenShownKey = "ratingScreenShown";

// The controller is a plain pointer, so it is read only while the collaborators' lifetime has not
// expired. Null covers both missing collaborators and expired ones, and callers have to check for
// it.
MiniGamesController* ResultController(const UI::AppLinks* links) {
  const auto* app = MiniGamesCollaborators::Of(links);
  return app && !app->lifetime.expired() ? app->miniGames : nullptr;
}

// Three rows with 2500, 2100 and 1700 points at places 1 to 3. One name carries markup to show
// that names appear as typed.
Network::RatingsInfo GalleryRatings() {
  Network::RatingsInfo info;
  info.dailyTop = std::make_shared<Network::RatingList>();
  const char* names[] = {"Asha", "<b>Bold</b> Bilal", "Chen"};
  for (int i = 0; i < 3; ++i) {
    RatingProfile row;
    row.profile = std::make_shared<ShortProfile>();
    row.profile->userId = 900 + static_cast<uint64_t>(i);
    row.profile->firstName = names[i];
    row.points = 2500 - 400 * i;
    row.place = i + 1;
    info.dailyTop->players.push_back(row);
  }
  // The own entry stands at place 40, outside the listed rows and without a profile, so the sample
  // also shows the own panel and a place beyond the default threshold, "30+".
  info.dailyTop->currentUser = std::make_shared<RatingProfile>();
  info.dailyTop->currentUser->place = 40;
  info.dailyTop->currentUser->points = 10;
  // Both tops share one list, so switching tabs in the sample changes the tabs but not the rows.
  info.monthlyTop = info.dailyTop;
  return info;
}
}  // namespace

VORL_GALLERY_SAMPLE(CarromGameResultsScreen, "lost", [] {
  CarromGameResultsShowParameters params;
  params.opponent.profile.firstName = "Carrom <i>bot</i>";
  params.isWin = false;
  return std::any(params);
})
VORL_GALLERY_SAMPLE(CarromBetsGameResultScreen, "won_stake", [] {
  CarromBetsGameResultShowParameters params;
  params.opponent.profile.firstName = "Carrom <i>bot</i>";
  params.isWin = true;
  params.isConceded = true;
  // A won stake shows its pot going to the winner: the sample plays for the second stake.
  params.betsModel = BetsModel::FromData(nullptr);
  auto bet = std::make_shared<BetModel>();
  bet->betId = 2;
  bet->prizeValue = 1800;
  bet->chargeValue = 1000;
  bet->bgColor = "#2f6fb0";
  bet->isCurrent = true;
  params.betsModel->bets.Add(bet);
  return std::any(params);
})
VORL_GALLERY_SAMPLE(CarromRatingsScreen, "default", [] { return std::any(GalleryRatings()); })

// ---- Plain result

namespace {
// Both players' photos on their result panels (the winner's bright), the own from the signed-in
// profile.
void ShowCarromResultPhotos(const UI::AppLinks* links, CarromPlayerResultPanel* player, CarromPlayerResultPanel* opponent,
                            const CarromPlayer& rival, bool isWin) {
  const auto* app = MiniGamesCollaborators::Of(links);
  if (player) {
    // Without a signed-in profile the panel still gets empty player data, so that its winner or
    // loser look is set all the same.
    const bool signedIn = app && !app->lifetime.expired() && app->playerStats;
    const CarromPlayerData own = signedIn ? CarromPlayerData::FromProfile(app->playerStats->profile(), 0, 0) : CarromPlayerData{};
    player->Initialize(own.photo, own.nameWithIcons, isWin);
  }
  if (opponent) {
    const CarromPlayerData data = CarromPlayerData::FromProfile(rival.profile, 0, 0);
    // Exactly one side wins, so the rival's panel takes the opposite flag.
    opponent->Initialize(data.photo, data.nameWithIcons, !isWin);
  }
}
}  // namespace

engine::Routine CarromGameResultsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  const auto* given = std::any_cast<CarromGameResultsShowParameters>(&parameter);
  // Without a result there is nothing to show: the home screen opens and the base OnShowing is not
  // run.
  if (!given) {
    OpenHomeScreen(_links);
    co_return;
  }
  // `given` points into `parameter`, which is moved away by the next call. The statistics must
  // therefore be sent before it, and everything after it reads _parameter.
  UI::FrameworkStatistics::Send("mini_games_show", "CarromGameResultsScreen", "", given->isWin ? "True" : "False");
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  const auto* app = MiniGamesCollaborators::Of(_links);
  if (auto* view = _view()) {
    // "Me" stands in for the name when there are no player stats to read it from.
    view->Initialize(_parameter.isWin, _parameter.opponent, app && app->playerStats ? app->playerStats->profile().firstName : std::string("Me"));
    ShowCarromResultPhotos(_links, view->playerResultPanel(), view->opponentResultPanel(), _parameter.opponent, _parameter.isWin);
  }
  UI::PlaySoundOn(MiniGamesCollaborators::SoundsOf(_links), _parameter.isWin ? UI::GameSound::carromVictory : UI::GameSound::carromLose);
}

// Home is the fallback when the matchmaking screen cannot be opened, so the press still leads
// somewhere.
void CarromGameResultsScreen::GoToMatchmakingScreen() {
  if (!OpenScreenNamed(_links, "CarromMatchmakingScreen")) OpenHomeScreen(_links);
}

void CarromGameResultsScreen::GoToLobbyScreen() { OpenHomeScreen(_links); }

void CarromGameResultsScreen::StopSounds() const {
  if (UI::ISoundPlayer* sounds = MiniGamesCollaborators::SoundsOf(_links)) sounds->StopAll();
}

void CarromGameResultsScreenView::Initialize(bool isWin, const CarromPlayer& opponent, const std::string& playerName) {
  // The second flag is the concession, which only the stake result is told about, so here it is
  // false.
  _resultInfo->ShowInfo(isWin, false);
  // Player text: shown as typed.
  _playerNameText->SetText(playerName);
  _opponentNameText->SetText(opponent.profile.firstName);
  _playerWinnerBadge->SetActive(isWin);
  _opponentWinnerBadge->SetActive(!isWin);
}

// Leaving the result, its sounds stop.
void CarromGameResultsScreenView::OnPlayPressed() {
  auto* model = _viewModel();
  if (!model) return;
  RunOnce(_playButton, [model] {
    // StopAll is not limited to this screen's sounds, so it runs before the next screen opens;
    // afterwards it would also cut what that screen had started.
    model->StopSounds();
    model->GoToMatchmakingScreen();
  });
}

void CarromGameResultsScreenView::OnExitPressed() {
  auto* model = _viewModel();
  if (!model) return;
  RunOnce(_exitButton, [model] {
    model->StopSounds();
    model->GoToLobbyScreen();
  });
}

// ---- Bets result

engine::Routine CarromBetsGameResultScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  const auto* given = std::any_cast<CarromBetsGameResultShowParameters>(&parameter);
  // A show without a result is accepted here, unlike on the plain result screen: it is counted as
  // "False", pays nothing and leaves _shown as it was.
  UI::FrameworkStatistics::Send("mini_games_show", "CarromBetsGameResultScreen", "", given && given->isWin ? "True" : "False");
  // The prize is paid once, by the show that brought the result; an entertainer played for none.
  MiniGamesController* games = MiniGamesCollaborators::MiniGamesOf(_links);
  const bool entertainer = games && games->IsEntertainer("carrom");
  // Payment needs a result in this show, no earlier show with one, a win, a bets model and a
  // player who is not an entertainer. It also has to come before the base call, which moves away
  // the parameter that `given` points into.
  if (given && !_shown && given->isWin && given->betsModel && !entertainer) given->betsModel->UpdateTokensByCurrentBet(true);
  // Set on a loss too, and before the first co_await, so that another show starting while this one
  // is suspended cannot pay again.
  if (given) _shown = true;
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  const auto* app = MiniGamesCollaborators::Of(_links);
  // The view stores the exit callback, so it gets a weak handle: a strong one would let the view
  // keep its own screen alive. A press after the screen is gone finds null and does nothing.
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  if (auto* view = _view()) {
    view->Initialize(_parameter, app && app->playerStats ? app->playerStats->profile().firstName : std::string("Me"), [self] {
      if (auto screen = std::dynamic_pointer_cast<CarromBetsGameResultScreen>(self.lock())) screen->OnExitButtonPressed();
    });
    ShowCarromResultPhotos(_links, view->playerResultPanel(), view->opponentResultPanel(), _parameter.opponent, _parameter.isWin);
  }
}

// Picks the way out in a fixed order: matchmaking for an entertainer with a bets model, home where
// carrom is the main scene, the stakes lobby when the bets data is valid, and home otherwise.
void CarromBetsGameResultScreen::OnExitButtonPressed() {
  // The tutorial result goes into the bets model first, because the choices below read the current
  // bet and the validity from that same model.
  if (_parameter.isTutorial && _parameter.betsModel) _parameter.betsModel->SetCurrentBetByTutorResult(_parameter.isWin);
  MiniGamesController* games = MiniGamesCollaborators::MiniGamesOf(_links);
  // An entertainer plays on at once, at the first stake; where carrom is the app's home, home.
  if (games && games->IsEntertainer("carrom") && _parameter.betsModel) {
    OpenScreenNamed(_links, "CarromMatchmakingScreen", CarromMatchmakingScreen::BetShowParameters{"", _parameter.betsModel->GetCurrentBet(true)});
    return;
  }
  auto& modules = Config::ModulesConfig::instance();
  // The config is asked for only when its module is enabled. A disabled module gives null, and the
  // choice falls through to the lobby check.
  if (auto redesign = modules.GetModuleEnabled<Config::RedesignConfig>() ? modules.GetModuleConfig<Config::RedesignConfig>() : nullptr;
      redesign && redesign->isCarromMainScene) {
    OpenHomeScreen(_links);
    return;
  }
  if (_parameter.betsModel && _parameter.betsModel->IsValidData())
    OpenScreenNamed(_links, "CarromBetsLobbyScreen",
                    CarromBetsLobbyScreen::ShowParameters{"CarromBetsGameResultScreen", _parameter.isTutorial});
  else OpenHomeScreen(_links);
}

void CarromBetsGameResultScreen::OnRatingsPressed() { OpenScreenNamed(_links, "CarromRatingsScreen"); }

// Writes the names and badges, then hands the stake to the pot animation. The exit button goes off
// before the animation starts, because `finished` may also run within this call and must be the
// last to set it.
void CarromBetsGameResultScreenView::Initialize(const CarromBetsGameResultShowParameters& parameters, const std::string& playerName,
                                                std::function<void()> onExitButton) {
  _onExitButton = std::move(onExitButton);
  _resultInfo->ShowInfo(parameters.isWin, parameters.isConceded);
  _playerNameText->SetText(playerName);
  // Player text: shown as typed.
  _opponentNameText->SetText(parameters.opponent.profile.firstName);
  _playerWinnerBadge->SetActive(parameters.isWin);
  _opponentWinnerBadge->SetActive(!parameters.isWin);
  std::shared_ptr<BetModel> bet = parameters.betsModel ? parameters.betsModel->GetCurrentBet(false) : nullptr;
  // The player leaves once the pot has gone to the winner.
  _exitButton->SetInteractable(false);
  auto self = weak<CarromBetsGameResultScreenView>();
  // The animation can outlast the view, so its end is reported through a weak handle and dropped
  // when the view is gone.
  auto finished = [self] {
    if (auto* v = self.get()) v->OnAnimationFinished();
  };
  auto* panel = sceneObject()->FindComponent<BetInfoPanel>();
  // With no panel or no current stake there is nothing to animate: the prize counters, if present,
  // are set to zero and `finished` is called directly. Without that call the exit button would
  // stay off for good.
  if (!panel || !bet) {
    if (auto* counters = sceneObject()->FindComponent<BetPrizeInfoPanel>()) counters->InitBetPrizeInfo(0, 0, 0);
    finished();
    return;
  }
  auto* model = _viewModel();
  // A missing model only costs the sounds; the animation still runs and still reports its end.
  panel->AnimateBetOnFinish(*bet, parameters.isWin, model ? MiniGamesCollaborators::SoundsOf(model->appLinks()) : nullptr,
                            std::move(finished));
}

// The animated and the direct path both end here, and this is what turns the exit button back on
// after Initialize switched it off.
void CarromBetsGameResultScreenView::OnAnimationFinished() {
  if (auto* model = _viewModel()) model->CompleteStepIfNeed(401);
  _exitButton->SetInteractable(true);
}

void CarromBetsGameResultScreen::CompleteStepIfNeed(int32_t step) {
  // Without a controller the step is silently skipped, so the exit button does not depend on the
  // tutorial.
  if (MiniGamesController* controller = ResultController(_links)) controller->TrySetTutorialStepComplete(kCarromGame, step);
}

void CarromBetsGameResultScreenView::OnHide() {
  // The screen may hide while the pot is still moving, so the animation is stopped here. The panel
  // is optional, as in Initialize, and is looked up again.
  if (auto* panel = sceneObject()->FindComponent<BetInfoPanel>()) panel->Stop();
}

void CarromBetsGameResultScreenView::OnExitButton() {
  if (!_onExitButton) return;
  // The callback is captured by copy, so the running action does not depend on the view or on its
  // member staying unchanged.
  RunOnce(_exitButton, [exit = _onExitButton] { exit(); });
}

void CarromBetsGameResultScreenView::OnRatings() {
  if (auto* model = _viewModel()) model->OnRatingsPressed();
}

// ---- Ratings

engine::Routine CarromRatingsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Both branches give the view the same back action, and the weak handle lets a press after the
  // screen is gone pass without effect.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  const auto back = [self] {
    if (auto screen = std::static_pointer_cast<CarromRatingsScreen>(self.lock())) screen->GoBack();
  };
  // Ratings that come with the parameter, as in the gallery sample, are shown as they are and no
  // request is sent.
  if (const auto* given = std::any_cast<Network::RatingsInfo>(&parameter)) {
    if (auto* view = _view()) view->Initialize(given->dailyTop, given->monthlyTop, back);
  } else {
    MiniGamesController* controller = ResultController(_links);
    // With no controller or with the games switched off the screen goes back at once, before any
    // request and without running the base show.
    if (!controller || !controller->enabled()) {
      GoBack();
      co_return;
    }
    // The answer is shared because it has to outlive the suspension: the request fills it while
    // this coroutine waits, and it is read afterwards.
    auto answer = std::make_shared<Network::ResponseState<Network::GetRatingsResponse>>();
    co_await controller->GetMiniGameRatingsRequest(answer, kCarromGame);
    const std::shared_ptr<Network::RatingsInfo> ratingsInfo = answer->result() ? answer->result()->ratingsInfo : nullptr;
    // A failed request and an answer without ratings are handled alike: the error is logged and
    // set on the answer, and the screen goes back without filling the view.
    if (answer->isFailed() || !ratingsInfo) {
      Logg::LogError(kRatingsError);
      answer->SetError(kRatingsError);
      GoBack();
      co_return;
    }
    // The view is asked for only after the wait, since it may have gone in the meantime.
    if (auto* view = _view()) view->Initialize(ratingsInfo->dailyTop, ratingsInfo->monthlyTop, back);
  }
  // The base show runs last, so the view already has its rows. It also moves `parameter`, which
  // `given` points into in the first branch, so it cannot come earlier.
  co_await UI::AScreenViewModel<CarromRatingsScreenView>::OnShowing(std::move(state), std::move(parameter));
}

void CarromRatingsScreen::GoBack() { OpenPreviousScreen(_links); }

uint64_t CarromRatingsScreen::ownUserId() const {
  const auto* app = MiniGamesCollaborators::Of(_links);
  // Zero means that no signed-in player is known; the row outline and the own panel check both
  // treat it as matching nobody.
  return app && !app->lifetime.expired() && app->playerStats ? app->playerStats->profile().userId : 0;
}

void CarromRatingsScreen::OpenProfileScreen(const RatingProfile& ratingProfile) {
  // A row without a profile or with a blacklisted player ends here, so neither a profile opens nor
  // a click is counted.
  if (!ratingProfile.profile) return;
  const auto* app = MiniGamesCollaborators::Of(_links);
  PlayerStats* player = app && !app->lifetime.expired() ? app->playerStats : nullptr;
  if (player && player->blackList().IsPlayerInBlackList(ratingProfile.profile->userId)) return;
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->OpenProfileScreen(*ratingProfile.profile);
  // The click is counted even when no opener exists to show the profile.
  UI::FrameworkStatistics::Send("mini_games_button_click", "profileButton", "CarromRatingsScreenView",
                                std::to_string(ratingProfile.profile->userId));
}

// Called from the end of the view's Initialize, so the preference is set only once ratings were
// there to show; a failed request leaves it untouched. Later shows write the same 1 again.
void CarromRatingsScreen::OnRatingScreenShow() {
  engine::Preferences::SetInt(kRatingScreenShownKey, 1);
  UI::FrameworkStatistics::Send("mini_games_show", "CarromRatingsScreen", "");
}

void CarromRatingsScreenView::Initialize(const std::shared_ptr<Network::RatingList>& dayTop,
                                         const std::shared_ptr<Network::RatingList>& monthTop, std::function<void()> onExitButton) {
  _onExitButton = std::move(onExitButton);
  // The rows and own entries are copied, so the view does not need the server answer to stay
  // alive. A missing list becomes an empty one and a missing own entry a default one.
  _dayTop = dayTop ? dayTop->players : std::vector<RatingProfile>{};
  _monthTop = monthTop ? monthTop->players : std::vector<RatingProfile>{};
  _ownDay = dayTop && dayTop->currentUser ? *dayTop->currentUser : RatingProfile{};
  _ownMonth = monthTop && monthTop->currentUser ? *monthTop->currentUser : RatingProfile{};
  // The own line's points icon woke before the screen had its model.
  if (auto* icon = _playerRatingPanel->sceneObject()->FindComponentInChildren<CarromRatingPointsSpriteChanger>(true))
    icon->Apply(betsModel());
  // The screen opens on the daily top. This goes through the same path as a tab press, so each
  // opening also sends the "dailyTop" statistic.
  ChangeStateByButton(false);
  if (auto* model = _viewModel()) model->OnRatingScreenShow();
}

uint64_t CarromRatingsScreenView::ownUserId() const {
  auto* model = _viewModel();
  return model ? model->ownUserId() : 0;
}

// The own panel is shown only when the player is not among the rows and the list has at least two:
// three rows without the player show it, a single row does not. An unknown own id counts as not
// listed.
bool CarromRatingsScreenView::IsShowPlayerPanel(const std::vector<RatingProfile>& list) const {
  const uint64_t own = ownUserId();
  const bool listed = std::any_of(list.begin(), list.end(), [own](const RatingProfile& row) {
    return own != 0 && row.profile && row.profile->userId == own;
  });
  return !listed && list.size() >= 2;
}

// Switches everything that depends on the chosen top together: both tabs, the own panel, the empty
// hint and the list.
void CarromRatingsScreenView::ChangeStateByButton(bool isMonthlyTop) {
  _isMonthlyTop = isMonthlyTop;
  const auto tab = [](engine::Button* button) {
    return button ? button->sceneObject()->FindComponent<RatingsTabButton>() : nullptr;
  };
  // A button without the RatingsTabButton component has no outlines or colours to switch, so only
  // its pressing is set: the chosen tab goes off and the other on.
  if (auto* day = tab(_dayTabButton)) day->SetActive(!isMonthlyTop);
  else _dayTabButton->SetInteractable(isMonthlyTop);
  if (auto* month = tab(_monthTabButton)) month->SetActive(isMonthlyTop);
  else _monthTabButton->SetInteractable(!isMonthlyTop);
  const std::vector<RatingProfile>& list = GetTop(isMonthlyTop);
  const RatingProfile& own = GetCurrentUserByTop(isMonthlyTop);
  _playerRatingPanel->sceneObject()->SetActive(IsShowPlayerPanel(list));
  // Filled whether or not it was just shown, so the panel never keeps the entry of the other tab.
  _playerRatingPanel->Init(own);
  _emptyHint->SetActive(list.empty());
  InitScroll(list);
  UI::FrameworkStatistics::Send("mini_games_button_click", "ratingsButton", "CarromRatingsScreenView",
                                isMonthlyTop ? "monthlyTop" : "dailyTop");
}

void CarromRatingsScreenView::InitScroll(const std::vector<RatingProfile>& ratingList) {
  // The view keeps its own copy of the rows, and that copy is what the adapter is given.
  _shown = ratingList;
  auto self = weak<CarromRatingsScreenView>();
  // The press callback goes in before the data, so that it is in place when SetData brings the
  // rows. Its weak handle ignores a press that comes after the view is gone.
  _listAdapter->Initialization([self](const RatingProfile& pressed) {
    if (auto* view = self.get()) view->OnElementPressed(pressed);
  });
  _listAdapter->SetData(_shown);
}

void CarromRatingsScreenView::OnElementPressed(const RatingProfile& profile) {
  if (auto* model = _viewModel()) model->OpenProfileScreen(profile);
}

void CarromRatingsScreenView::OnBackButtonPressed() {
  if (_onExitButton) _onExitButton();
}

// The points icon climbs to this view, which asks its screen, which asks the controller. Null at
// any step reaches the icon as no stakes, and it shows the arena sprite.
std::shared_ptr<BetsModel> CarromRatingsScreenView::betsModel() const {
  auto* model = _viewModel();
  return model ? model->betsModel() : nullptr;
}

std::shared_ptr<BetsModel> CarromRatingsScreen::betsModel() const {
  MiniGamesController* controller = ResultController(_links);
  return controller ? controller->GetBetsModel(kCarromGame) : nullptr;
}

}  // namespace Vorl::MiniGames
