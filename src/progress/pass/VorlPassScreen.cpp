/*
 * Runs the season pass screen with a model that loads the season, builds row data and handles
 * presses, and a view that draws the header, fills one of two lists and plays rewards. On showing,
 * the data is loaded first, then the rows are built and handed to the view by reference, and after
 * that the controllers' events are subscribed. A press on a row returns through that row's
 * callbacks to the model, where the reward's status decides between a dialog, a collection and a
 * tooltip. A new level or an activation rebuilds all rows, while new points redraw the header and
 * one level's change redraws its row. Both halves keep lists of undo functions that hiding runs.
 */
#include "progress/pass/VorlPassScreen.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/PetReceiveOpenParams.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "data/player/GrantedPrizes.h"

#include <algorithm>
#include <cctype>

#include "analytics/Statistic.h"
#include "progress/ProgressCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/OffersRecords.h"
#include "data/player/PlayerStats.h"
#include "games/dating/DatingRoutesController.h"
#include "ui/framework/StartupPopups.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Markup.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassPanels.h"
#include "data/player/VorlPassPrices.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsVPBonusButtonView.h"
#include "progress/pass/VorlPassScreenRewardsAnimator.h"
#include "progress/pass/VorlPassPopupWithTextAndIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "net/records/PetRecords.h"
#include "data/player/IAdverts.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

using Config::VorlPassRewardStatus;

VORL_SCREEN_RESOURCE(VorlPassScreen, "VorlPassScreen", VorlPassScreenView)

namespace {

// One placement name serves the availability check, the showing of the video and the lookup of the
// prize count, so the button, the advert and the number on it speak of the same placement.
constexpr const char* kAdPoint = "vorl_pass_screen";

std::string ScreenText(const char* key, const char* english) { return Shell::LocalizationData::instance().GetString(key, english); }

// The result can be null, so callers test it, and the optional records inside it, before reading.
std::shared_ptr<Config::VorlPassConfig> ScreenPassConfig() { return GameConfig::ModuleConfig<Config::VorlPassConfig>(); }

// Works byte by byte. The unsigned char matters because toupper is undefined for negative values,
// which a plain char can hold for bytes outside ASCII. Placeholders are raised along with the
// words, so "{amount}" comes out as "{AMOUNT}"; InitHeader has to turn it back.
std::string ScreenUpper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A season of the gallery's sample: half-way through level 3 of 30, with a sale on levels.
std::any PassGallerySample(bool premium, bool bestPrizes = false) {
  // The sample season goes into the shared module registry, so the view reads it through
  // ScreenPassConfig just as it reads a live one. The levels travel separately, in the returned
  // Preview.
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  // The full-screen experiment lists the season's best prizes above the levels (the list stays at
  // its top to show them).
  const std::string best = bestPrizes ? R"("experimentInfo":{"iteration51":{"fullscreenPopup":true}},)" : "";
  // This piece opens with a comma because it is spliced in behind the hasReward value, still
  // inside seasonInfo, while the experiment piece ends with one because it stands in front of
  // seasonInfo. With both empty the JSON stays well formed.
  const std::string prizes = bestPrizes ? R"(,"bestPrizesInfo":{"prizeList":[
      {"levelId":20,"isPremium":true,"premiumReward":{"status":0,"prizes":{"bottles":[3]}}},
      {"levelId":5,"isPremium":false,"freeReward":{"status":0,"prizes":{"products":[{"id":1,"count":500}]}}},
      {"levelId":30,"isPremium":true,"premiumReward":{"status":0,"prizes":{"products":[{"id":3,"count":5}]}}}]})" : "";
  // The end time is counted from the server's present time, nine days ahead, so the sample never
  // shows a finished season. With 40 of 100 points at level 3 the header asks for 60 more and
  // names level 4 as next. hasReward is false for the best prizes, which makes
  // InitAutoScrollToReward return before it moves the list.
  const std::string season = "{" + best + std::string(R"("seasonInfo":{"name":"Season 12","endTime":)") +
                             std::to_string(Network::ServerTime::time() + 9 * 86400) + R"(,"seasonId":12,"levelId":3,
      "currentScore":40,"maxScore":100,"lastLevel":30,"premium":)" + (premium ? "true" : "false") +
                             R"(,"hasReward":)" + (bestPrizes ? "false" : "true") + prizes + R"(},"saleInfo":{"isPremiumSaleEnabled":false,"isLevelsSaleEnabled":true},
      "finishInfo":{"popupsPeriods":[]}})";
  registry.UpdateModules({{"vorl_pass", true, {season}}});
  VorlPassScreen::Preview preview;
  // Runs from 0 to 30 inclusive, which gives 31 rows: level 0 has prizes too.
  for (int i = 0; i <= 30; ++i) {
    Config::VorlPassLevel level;
    level.levelId = i;
    // Captures the loop's variables by reference, which holds because it is called only within the
    // same turn of the loop. At level 3 the free prize counts 10 + 15 = 25 and the premium one 50
    // + 30 = 80.
    auto reward = [&](bool isPremium) {
      auto r = std::make_shared<Config::VorlPassLevelReward>();
      r->prizes = std::make_shared<PrizesBasic>();
      ProductBasic product;
      product.id = isPremium && i % 3 == 2 ? ProductType::Chance : ProductType::Coins;
      product.count = static_cast<uint64_t>(isPremium ? 50 + 10 * i : 10 + 5 * i);
      r->prizes->products.push_back(product);
      const bool reached = i <= 3;
      // Levels above 3 are locked. Below 3 the free prize is already received, and at 3 it waits.
      // A reached premium prize waits if the pass is premium and is locked otherwise. So the first
      // prize to take is at level 3 without premium and at level 0 with it.
      r->status = !reached ? VorlPassRewardStatus::locked
                  : (i < 3 && !isPremium) ? VorlPassRewardStatus::received
                  : (!isPremium || premium) ? VorlPassRewardStatus::available
                                           : VorlPassRewardStatus::locked;
      return r;
    };
    level.freeReward = reward(false);
    level.premiumReward = reward(true);
    preview.levels.push_back(level);
  }
  return std::any(preview);
}

}  // namespace

// The samples are lambdas because building one overwrites the shared registry and reads the
// server's time; both should happen when a sample is asked for, not while the program's static
// objects are set up.
VORL_GALLERY_SAMPLE(VorlPassScreen, "default", [] { return PassGallerySample(false); })
VORL_GALLERY_SAMPLE(VorlPassScreen, "premium", [] { return PassGallerySample(true); })
VORL_GALLERY_SAMPLE(VorlPassScreen, "best_prizes", [] { return PassGallerySample(false, true); })

// ---- The list

void VorlPassOsaListAdapter::SetLevels(const std::vector<std::shared_ptr<VorlPassLevelLineData>>& items) {
  // The range constructor converts each row pointer to the adapter's Data type. InitLevelsOsa
  // calls the list's Initialization before this.
  AddDataToBottom(std::vector<Data>(items.begin(), items.end()));
}

void VorlPassOsaMultipleListAdapter::HandleSizeChangeRequest(engine::RectTransform* rect, float size) {
  // A row asking again for the height it already has ends here. Without this test each repeated
  // request would schedule another layout rebuild, and a request made during layout could keep
  // that going.
  if (!rect || rect->height() == size) return;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size);
  ScheduleForceRebuildLayout();
}

// ---- The model

VorlPassController* VorlPassScreen::controller() const { return ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->vorlPassController : nullptr; }

// Needs both an active placement and a loaded video. SetAdsButtonsStatus tells the two apart: an
// inactive placement hides the button, a missing video only greys it.
bool VorlPassScreen::advertsAvailable() const {
  IAdverts* ads = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->advertising : nullptr;
  return ads && ads->IsAdPointActive(kAdPoint) && ads->IsRewardedLoaded();
}

void VorlPassScreen::OnParameter(const VorlPassShowParameter& given) {
  // The parameter is a variant, and only its string form, the place the player came from, is
  // reported.
  if (const auto* place = std::get_if<std::string>(&given)) Statistic::Send("vorl_pass_screen_click", "", *place);
}

engine::Routine VorlPassScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // A second showing without a hiding in between would otherwise register every handler twice. On
  // a first showing the list is empty and this does nothing.
  Unsubscribe();
  _parameter = VorlPassShowParameter{};
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  // Leaves before anything is loaded or subscribed, so there is nothing to undo on this path.
  if (!GameConfig::ModuleEnabled<Config::VorlPassConfig>()) {
    GoPreviousScreen();
    co_return;
  }
  // A gallery preview gets no controller here, which skips the loading and the subscriptions below
  // in one go; its rows come from the sample.
  VorlPassController* c = preview() ? nullptr : controller();
  if (c) {
    // The levels are loaded only when not cached, but the module is brought up to date on every
    // showing, since score, status and sales can change between visits.
    if (!c->isVorlPassCached) co_await c->LoadLevels(state);
    co_await c->UpdateModule(state);
  }
  Initialization();
  // The handlers hold this weak token beside the raw this pointer and test it first, so an event
  // that arrives after the screen is destroyed does nothing.
  std::weak_ptr<char> life = _life;
  if (c) {
    const uint64_t activate = c->onActivateVorlPass.Add([this, life] {
      if (!life.expired()) OnActivateVorlPass();
    });
    const uint64_t levelData = c->onLevelDataChange.Add([this, life](const Config::VorlPassLevel& level) {
      if (!life.expired()) LevelDataChange(level);
    });
    const uint64_t points = c->onPointsChange.Add([this, life](const int32_t& p) {
      if (!life.expired()) OnPointsChange(p);
    });
    const uint64_t level = c->onLevelChange.Add([this, life](const int32_t& l) {
      if (!life.expired()) OnLevelChange(l);
    });
    // The pets are optional: without their controller the pass works and just gets no bonus
    // updates.
    if (PetsController* pets = ProgressCollaborators::Of(_links)->petsController) {
      const uint64_t rating = pets->onPetsRatingVorlPassPointsUpdated.Add([this, life] {
        if (auto* view = life.expired() ? nullptr : _view()) view->UpdateVPBonusInfo();
      });
      const uint64_t bonus = pets->onVPBonusActivated.Add([this, life] {
        if (auto* view = life.expired() ? nullptr : _view()) view->UpdateVPBonusButton();
      });
      // The undo function keeps a raw controller pointer together with the lifetime token of the
      // collaborators that hold it. Once that token has expired the pointer must not be touched,
      // and there is no registration left to remove. The pass controller's undo below follows the
      // same rule.
      _unsubscribe.push_back([pets, rating, bonus, alive = std::weak_ptr<char>(ProgressCollaborators::Of(_links)->lifetime)] {
        if (alive.expired()) return;
        pets->onPetsRatingVorlPassPointsUpdated.RemoveRegistration(rating);
        pets->onVPBonusActivated.RemoveRegistration(bonus);
      });
    }
    _unsubscribe.push_back([c, activate, levelData, points, level, alive = std::weak_ptr<char>(ProgressCollaborators::Of(_links)->lifetime)] {
      if (alive.expired()) return;
      c->onActivateVorlPass.RemoveRegistration(activate);
      c->onLevelDataChange.RemoveRegistration(levelData);
      c->onPointsChange.RemoveRegistration(points);
      c->onLevelChange.RemoveRegistration(level);
    });
  }
}

// Events and a running reload are stopped before the base is awaited, so neither can rebuild the
// rows while the screen is going away.
engine::Routine VorlPassScreen::OnHiding(UI::ProgressStatePtr state) {
  Unsubscribe();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_initializeCoroutine);
  co_await AScreenWith::OnHiding(std::move(state));
}

engine::Routine VorlPassScreen::OnPostShowing(UI::ProgressStatePtr state) {
  co_await AScreenWith::OnPostShowing(std::move(state));
  if (preview()) co_return;
  // When the dating routes are switched on and configured, the promo is held back unless their
  // controller reports the pass as active in them. If any of those parts is missing, this check
  // does not stand in the way.
  const GameConfig* game = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (game && game->datingRoutesEnabled() && game->datingRoutesConfig() && ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->datingRoutesController &&
      !ProgressCollaborators::Of(_links)->datingRoutesController->CheckVorlPassInDatingRoutesActive())
    co_return;
  const auto config = ScreenPassConfig();
  const bool experiment = config && config->experimentInfo && config->experimentInfo->iteration51 &&
                          config->experimentInfo->iteration51->fullscreenPopup;
  // While popupsController is enabled this screen leaves the promo alone; otherwise it would open
  // one of its own beside those popups.
  const bool serverPopups = ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->popupsController && ProgressCollaborators::Of(_links)->popupsController->enabled();
  if (experiment && !serverPopups) CheckFullscreenPromoDialog();
}

// The very first visit shows the promo at once, without a way to close it early; the first visit
// of each later run keeps it, closable, for when the player leaves the screen.
void VorlPassScreen::CheckFullscreenPromoDialog() {
  VorlPassController* c = controller();
  if (!engine::Preferences::HasKey(kFullscreenPromoShownKey)) {
    // The mark is saved before the dialog opens, so quitting the game with the promo on screen
    // still counts as the first visit.
    engine::Preferences::SetInt(kFullscreenPromoShownKey, 1);
    engine::Preferences::Save();
    // Raising the controller's flag as well keeps a second visit in the same run from queueing the
    // promo again.
    if (c) c->isFullScreenPromoShown(true);
    UI::Openers::ShowDirect(&UI::UiTypes::Of<UI::VorlPassFullScreenPromoDialogKey>(),
                           UI::VpFullScreenOpenParams{false});
  }
  // The controller's flag is what limits this to once a run, so without a controller nothing is
  // queued.
  if (!c || c->isFullScreenPromoShown()) return;
  c->isFullScreenPromoShown(true);
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogAfterExitScreen<UI::VorlPassFullScreenPromoDialogKey>(
        UI::VpFullScreenOpenParams{true});
}

void VorlPassScreen::Unsubscribe() {
  // Each undo removes its own registrations. Clearing the list afterwards makes a second call
  // harmless, which OnShowing and OnHiding rely on when they both come here.
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

void VorlPassScreen::Initialization() {
  // Gives the reference below something lasting to bind to when there is neither a preview nor a
  // controller; the screen then shows no rows.
  static const std::vector<Config::VorlPassLevel> kNone;
  const VorlPassController* c = controller();
  const std::vector<Config::VorlPassLevel>& levels = preview() ? preview()->levels : c ? c->levels() : kNone;
  // Starting from empty also drops the best prizes' row that the view may have inserted into this
  // same vector, so a repeated call does not end up with two of them.
  _levelsLineData.clear();
  // Read once, so all rows built in this pass agree on whether an advert is on offer.
  const bool ads = advertsAvailable();
  for (const auto& level : levels) {
    auto item = std::make_shared<VorlPassLevelLineData>();
    item->levelInfo = level;
    item->advertsAvailable = ads;
    for (const bool premium : {true, false})
      (premium ? item->onPremiumPrizePressed : item->onFreePrizePressed) =
          [this, life = std::weak_ptr<char>(_life), premium](int32_t id, const RewardPtr& r, engine::RectTransform* rt,
                                                             std::function<void()> done, Failure failed) {
            // If the screen has gone the press is answered with a failure rather than silence, so
            // the cell that waits for done or failed still hears back.
            if (life.expired()) {
              if (failed) failed("The screen is gone");
            } else if (premium) {
              OnPremiumPrizePressed(id, r, rt, std::move(done), std::move(failed));
            } else {
              OnFreePrizePressed(id, r, rt, std::move(done), std::move(failed));
            }
          };
    item->onAdsButtonPressed = [this, life = std::weak_ptr<char>(_life)] {
      if (!life.expired()) OnAdsButtonPressed("on_prize");
    };
    _levelsLineData.push_back(std::move(item));
  }
  // The vector itself is passed, not a copy, because the view may add a row to it and
  // LevelDataChange later relies on the positions being the same in both.
  if (auto* view = _view()) view->Initialize(_levelsLineData);
  CheckRoomWarningTrigger();
}

void VorlPassScreen::CheckRoomWarningTrigger() {
  const auto config = ScreenPassConfig();
  // Without a season or its finishing periods there is nothing to match against.
  if (!config || !config->seasonInfo || !config->finishInfo) return;
  const auto* period = VorlPassController::MatchingPeriod(*config->finishInfo, VorlPassController::TimeLeft(*config->seasonInfo));
  // A visit during one of the finishing periods is noted under that period's own key. Each period
  // therefore has its own mark, and a time outside all of them writes nothing.
  if (period) engine::Preferences::SetInt(VorlPassController::PeriodKey(VorlPassController::kRoomWarningKey, period->id), 1);
}

void VorlPassScreen::Reload() {
  // Two events close together, say an activation and a new level, would otherwise start two loads
  // that each rebuild the rows. Stopping the older one leaves just the latest.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_initializeCoroutine);
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [this, life = std::weak_ptr<char>(_life)](UI::ProgressStatePtr state) -> engine::Routine {
        return LoadDataAndInitialize(std::move(state));
      });
  _initializeCoroutine = task->Start();
}

engine::Routine VorlPassScreen::LoadDataAndInitialize(UI::ProgressStatePtr state) {
  // The token is kept in the coroutine's own frame and tested after each wait, because the screen
  // can be destroyed while a request is under way and its members may not be read after that.
  std::weak_ptr<char> life = _life;
  if (VorlPassController* c = preview() ? nullptr : controller()) {
    if (!c->isVorlPassCached) co_await c->LoadLevels(state);
    if (life.expired()) co_return;
    co_await c->UpdateModule(state);
    if (life.expired()) co_return;
  }
  Initialization();
}

// A new level or an activation can unlock prizes on many rows at once, so everything is loaded and
// built again. Points alone touch only the header's text and bar, and redrawing that keeps the
// list where the player scrolled it.
void VorlPassScreen::OnLevelChange(const int32_t&) { Reload(); }
void VorlPassScreen::OnActivateVorlPass() { Reload(); }
void VorlPassScreen::OnPointsChange(const int32_t&) {
  if (auto* view = _view()) view->InitHeader();
}

void VorlPassScreen::LevelDataChange(const Config::VorlPassLevel& level) {
  // The index counts the best prizes' row too, because that row sits in this vector as well as in
  // the list. With it at position 0 and levels starting from 0, level 3 is at index 4 in both. The
  // row itself is passed over, as it stands for no level. The first match ends the search.
  for (size_t i = 0; i < _levelsLineData.size(); ++i) {
    auto& item = _levelsLineData[i];
    if (item->isTopRewardPanel || item->levelInfo.levelId != level.levelId) continue;
    item->levelInfo = level;
    item->advertsAvailable = advertsAvailable();
    if (auto* view = _view(); view && view->osaLevelScroller()) view->osaLevelScroller()->SetDataInWidget(static_cast<int>(i), item);
    return;
  }
}

void VorlPassScreen::OnPremiumPrizePressed(int32_t levelId, const RewardPtr& reward, engine::RectTransform* rect,
                                           std::function<void()> done, Failure failed) {
  PrizePressed(levelId, reward, rect, true, std::move(done), std::move(failed));
}

void VorlPassScreen::OnFreePrizePressed(int32_t levelId, const RewardPtr& reward, engine::RectTransform* rect, std::function<void()> done,
                                        Failure failed) {
  PrizePressed(levelId, reward, rect, false, std::move(done), std::move(failed));
}

// Both columns meet here. A missing reward calls failed, and a collection ends in done or failed.
// Locked and received prizes only open a dialog or a tooltip and call neither.
void VorlPassScreen::PrizePressed(int32_t levelId, const RewardPtr& reward, engine::RectTransform* rect, bool premium,
                                  std::function<void()> done, Failure failed) {
  if (!reward) {
    if (failed) failed("No reward");
    return;
  }
  switch (reward->status) {
    case VorlPassRewardStatus::locked: {
      const auto config = ScreenPassConfig();
      UI::VorlPassLevelsRewardDialogOpenParameters parameters;
      parameters.rewardLevel = levelId;
      parameters.reward = reward;
      // Type 1 is for a premium prize while the player has no premium pass, or while the season is
      // unknown; 0 is for a prize held back by its level alone. A locked premium prize of level 10
      // gives 1 without the pass and 0 with it.
      parameters.innerType = premium && !(config && config->seasonInfo && config->seasonInfo->premium) ? 1 : 0;
      UI::Openers::ShowDirect(&UI::UiTypes::Of<UI::VorlPassLevelsRewardDialogKey>(), parameters);
      return;
    }
    case VorlPassRewardStatus::available: {
      VorlPassController* c = controller();
      // A preview has nothing to collect: the cell takes no second press all the same.
      if (!c) {
        if (done) done();
        return;
      }
      // done belongs to the cell and is called even if the screen has gone in the meantime. What
      // follows uses the screen's members, so the life test has to stand between the two.
      c->CollectLevelReward(levelId, premium, [this, life = std::weak_ptr<char>(_life), reward, rect, done] {
        if (done) done();
        if (life.expired()) return;
        CollectReward(reward, rect);
        TryShowStaticAd();
      }, [failed](const std::string& error) {
        if (failed) failed(error);
      });
      return;
    }
    case VorlPassRewardStatus::received: {
      const bool product = reward->prizes && !reward->prizes->products.empty();
      // The text is kept in the model as well, so the last tooltip is known even when there is no
      // view to show it.
      _lastTooltip = product ? ScreenText("ostrel_vorlpass_screen_info_tooltip_product", "You took this prize")
                             : ScreenText("ostrel_vorlpass_screen_prize_save_tooltip", "Prize saved in inventory");
      if (auto* view = _view()) view->ShowInventoryToolTip(reward, rect);
      return;
    }
  }
}

// Chooses one way of receiving: food first, then a pet box, and the animation with the player's
// stock for the rest. The first two return early because the pets' controller takes care of them,
// and running on would also play the animation and add the prizes here.
void VorlPassScreen::CollectReward(const RewardPtr& reward, engine::RectTransform* rect) {
  if (!reward || !reward->prizes) return;
  for (const auto& product : reward->prizes->products)
    if (product.id == ProductType::Food) {
      // The food reaches the pets' stock at once, once; the pets' received dialog only tells of it.
      if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->petsController)
        ProgressCollaborators::Of(_links)->petsController->AddFood(product);
      if (UI::Openers::hasInstance())
        UI::Openers::instance()->ShowDialogOverOthers<UI::PetsReceiveDialogKey>(
            FeatureDialogs::PetReceiveOpenParams{std::any(product), std::any()});
      return;
    }
  // A pet box with a count of zero is treated as absent, and the reward goes on to the ordinary
  // path.
  if (reward->prizes->petBox && reward->prizes->petBox->count > 0) {
    if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->petsController) ProgressCollaborators::Of(_links)->petsController->GetRewardedPets();
    return;
  }
  // The prizes are added whether or not there is a view to animate them.
  if (auto* view = _view()) view->PlayRewardAnimate(reward, rect);
  if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->playerStats) AddGrantedPrizes(*ProgressCollaborators::Of(_links)->playerStats, reward->prizes.get());
}

void VorlPassScreen::TryShowStaticAd() {
  const double now = static_cast<double>(Network::ServerTime::realtimeSinceStartup());
  // Despite its name the field holds the earliest time the next advert may show. With a cooldown
  // of 60, an advert at second 100 stores 160; a prize collected at 159 shows none and one at 160
  // does. The clock counts from startup, so changing the device's date has no effect on it.
  if (_lastInterstitialShowTime > now) return;
  _lastInterstitialShowTime = now + _cooldown;
  if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->advertising) ProgressCollaborators::Of(_links)->advertising->ShowInterstitial("interstitial_vorl_pass_prize_received");
}

IAdverts* VorlPassScreen::advertising() const { return ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->advertising : nullptr; }

// Without collaborators this returns an empty weak pointer, which reads as expired, so callers
// need no separate test.
std::weak_ptr<char> VorlPassScreen::gameLifetime() const { return ProgressCollaborators::Of(_links) ? std::weak_ptr<char>(ProgressCollaborators::Of(_links)->lifetime) : std::weak_ptr<char>(); }

void VorlPassScreen::OnAdsButtonPressed(const std::string& place) {
  IAdverts* ads = advertising();
  // Tested again at the press, since the video may have been used up after the button was drawn.
  // The statistic is sent only when there is a video to show.
  if (!ads || !ads->IsRewardedLoaded()) return;
  SendAdsButtonStat(place);
  ads->ShowRewarded(kAdPoint);
}

void VorlPassScreen::SendAdsButtonStat(const std::string& place) { Statistic::Send("vp_main_screen_ad_watch_click", "", place); }

void VorlPassScreen::SendScrollingStat() { Statistic::Send("vp_main_screen_fix_scroll"); }

// Gives the lowest level with a prize waiting in either column, or -1 when there is none;
// InitAutoScrollToReward depends on that value. The gallery's default sample gives 3 and its
// premium one 0.
int32_t VorlPassScreen::GetFirstPrizeIdx() const {
  if (!preview()) {
    const VorlPassController* c = controller();
    return c ? c->GetFirstNotPickedUpPrizeLevel() : -1;
  }
  for (const auto& level : preview()->levels)
    if ((level.freeReward && level.freeReward->status == VorlPassRewardStatus::available) ||
        (level.premiumReward && level.premiumReward->status == VorlPassRewardStatus::available))
      return level.levelId;
  return -1;
}

bool VorlPassScreen::isVorlPassBonusActive() const {
  return ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->petsController && ProgressCollaborators::Of(_links)->petsController->isVPBonusActive();
}

int VorlPassScreen::vpBonusCurrentPercent() const {
  return ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->petsController ? ProgressCollaborators::Of(_links)->petsController->GetCurrentPercent() : 0;
}

void VorlPassScreen::ShowVpBonusDialog() {
  Statistic::Send("pets_button_click", "vorl_pass_screen_vp_bonus_click", "");
  UI::Openers::ShowDirect(&UI::UiTypes::Of<UI::PetsVPBonusDialogKey>());
}

void VorlPassScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void VorlPassScreen::ShowPremiumBuyDialog() {
  Statistic::Send("vp_main_screen_buy_btn_click", "vorl_pass_premium", "");
  if (!UI::Openers::hasInstance()) return;
  Config::VorlPassDialogsOpenParameters parameters;
  // Without a controller the parameters keep their default type.
  if (VorlPassController* c = controller()) parameters.type = c->GetDialogTypeByExperiment();
  UI::Openers::instance()->ShowVorlPassDialog(parameters);
}

void VorlPassScreen::ShowLevelsBuyDialog() {
  Statistic::Send("vp_main_screen_buy_btn_click", "vorl_pass_levels", "");
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVorlPassLevelsDialog({});
}

// ---- The view

void VorlPassScreenView::OnCreated() { AScreenView<VorlPassScreen>::OnCreated(); }

void VorlPassScreenView::FindLists() {
  // The list's own components exist once the whole scene is made, after this view's creation.
  auto* root = sceneObject();
  if (!_singleOsaLevelScroller)
    if (auto* list = root->FindChild("_singleOsaLevelScroller", true)) _singleOsaLevelScroller = list->FindComponent<VorlPassOsaListAdapter>();
  if (!_multipleOsaListAdapter)
    if (auto* list = root->FindChild("_multipleOsaListAdapter", true))
      _multipleOsaListAdapter = list->FindComponent<VorlPassOsaMultipleListAdapter>();
  // The single list is the starting choice; InitLevelsOsa replaces it when the experiment is on.
  if (!_osaLevelScroller) _osaLevelScroller = _singleOsaLevelScroller;
  if (!_rewardsAnimator) _rewardsAnimator = _rewardsAnimatorObject->FindComponent<VorlPassScreenRewardsAnimator>();
  if (!_adsBtnSprite && _adsButton) _adsBtnSprite = _adsButton->sceneObject()->FindComponentInChildren<engine::Image>(true);
}

void VorlPassScreenView::Initialize(std::vector<std::shared_ptr<VorlPassLevelLineData>>& items) {
  // The order matters: the parts must be found first, and InitLevelsOsa must choose and fill the
  // list before the scrolling and the statistic's loop use it.
  FindLists();
  InitHeader();
  InitLevelsOsa(items);
  InitAutoScrollToReward();
  InitCheckScrollingForStat();
}

void VorlPassScreenView::OnShow() {
  AScreenView<VorlPassScreen>::OnShow();
  // Clears what an earlier showing left behind, so a reward is not handled twice. The handlers
  // hold the view weakly and do nothing once it is gone.
  UnsubscribeAdverts();
  auto* model = _viewModel();
  if (IAdverts* ads = model ? model->advertising() : nullptr) {
    auto self = weak<VorlPassScreenView>();
    const uint64_t loaded = ads->onRewardedLoaded.Add([self] {
      if (auto* view = self.get()) view->SetAdsButtonsStatus();
    });
    const uint64_t reward = ads->onRewardReceived.Add([self](const ProductType& product, const uint64_t& count) {
      if (auto* view = self.get()) view->OnAdvertReward(product, count);
    });
    _advertUnsubscribe.push_back([ads, loaded, reward, alive = ads->advertsLifetime()] {
      if (alive.expired()) return;
      ads->onRewardedLoaded.RemoveRegistration(loaded);
      ads->onRewardReceived.RemoveRegistration(reward);
    });
  }
  UpdateVPBonusButton();
}

void VorlPassScreenView::UnsubscribeAdverts() {
  for (auto& undo : _advertUnsubscribe) undo();
  _advertUnsubscribe.clear();
}

// Pass points from an advert come with the server's push; the buttons are drawn again for the
// next video.
void VorlPassScreenView::OnAdvertReward(const ProductType& product, const uint64_t&) {
  if (product == ProductType::VorlPassPoints) SetAdsButtonsStatus();
}

void VorlPassScreenView::OnAdsLevelButtonPressed() {
  if (auto* model = _viewModel()) model->OnAdsButtonPressed("on_prize");
}

void VorlPassScreenView::OnHide() {
  UnsubscribeAdverts();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_checkScrollingLoop);
  _checkScrollingLoop = {};
  AScreenView<VorlPassScreen>::OnHide();
}

void VorlPassScreenView::InitCheckScrollingForStat() {
  // Each Initialize comes through here, so the former loop is stopped before another can start.
  // Once the key is stored the statistic has been sent on this device, and no loop is needed
  // again.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_checkScrollingLoop);
  _checkScrollingLoop = {};
  if (engine::Preferences::HasKey(kScrollingStatKey)) return;
  _checkScrollingLoop = Merovint::Utils::CoroutinesHost::StartCoroutine(CheckScrolling(weak<VorlPassScreenView>()));
}

bool VorlPassScreenView::scrollingCheckRunning() const { return _checkScrollingLoop.IsRunning(); }

// Looks at the row at the bottom of the rows in sight: once it shows a level a few rows beyond
// what fits at the top, the player scrolled on purpose.
engine::Routine VorlPassScreenView::CheckScrolling(engine::Weak<VorlPassScreenView> self) {
  // The list needs time to lay out its rows, as the count taken next is used for the whole run of
  // the loop.
  co_await engine::WaitSeconds(_checkScrollingDelay);
  VorlPassScreenView* view = self.get();
  if (!view || !view->_osaLevelScroller) co_return;
  const int visible = static_cast<int>(view->_osaLevelScroller->visibleWidgets().size());
  while (true) {
    // The view is looked up afresh after every wait, because it may have been destroyed in the
    // meantime; a pointer kept from before the wait could dangle.
    view = self.get();
    if (!view || !view->_osaLevelScroller) co_return;
    const auto widgets = view->_osaLevelScroller->visibleWidgets();
    auto* row = visible > 0 && static_cast<int>(widgets.size()) >= visible
                    ? dynamic_cast<VorlPassLevelElementWidget*>(widgets[visible - 1])
                    : nullptr;
    // A missing row, one without data or the best prizes' panel says nothing about the level
    // reached, so the loop looks again in the next frame instead of waiting out the full delay.
    if (!row || !row->levelData() || row->levelData()->isTopRewardPanel) {
      co_await engine::NextFrame();
      continue;
    }
    // For example, with 7 rows in sight and a shift of 3 the seventh row must show level 10 or
    // higher. At the top of a list that starts with level 0 it shows level 6, so a small nudge
    // does not count.
    if (row->levelData()->levelInfo.levelId >= visible + _checkScrollingShift) {
      engine::Preferences::SetInt(kScrollingStatKey, 1);
      engine::Preferences::Save();
      if (auto* model = view->_viewModel()) model->SendScrollingStat();
      co_return;
    }
    co_await engine::WaitSeconds(_checkScrollingDelay);
  }
}

void VorlPassScreenView::InitHeader() {
  const auto config = ScreenPassConfig();
  if (!config || !config->seasonInfo) return;
  const auto& season = *config->seasonInfo;
  const bool experiment = config->experimentInfo && config->experimentInfo->iteration51 &&
                          config->experimentInfo->iteration51->fullscreenPopup;
  const auto& images = season.interfaceImage;
  // Without pictures an empty address is passed, so the call is made either way.
  if (_mainBanner) _mainBanner->Load(images ? SeasonPictureUrl(season, images->banner, experiment) : std::string(), 0.3f);
  if (_gradientBg) _gradientBg->SetActive(experiment);
  // The experiment shows the gradient in place of the pattern and the tinted banner background, so
  // the pattern is not even loaded then.
  if (_bgSinglePattern) {
    _bgSinglePattern->sceneObject()->SetActive(!experiment);
    if (!experiment) _bgSinglePattern->Load(images ? SeasonPictureUrl(season, images->pattern) : std::string(), 0.3f);
  }
  if (_mainBannerBg) {
    _mainBannerBg->sceneObject()->SetActive(!experiment);
    // The season's colour comes without its leading "#". A colour that cannot be parsed leaves the
    // present tint.
    if (const auto tint = engine::Color::ParseHtml("#" + season.seasonColor); tint && !experiment) _mainBannerBg->SetColor(*tint);
  }
  _title->SetText(ScreenUpper(season.name));
  // Held at zero so that a score already past the maximum does not ask for a negative number of
  // points.
  const int32_t missing = std::max(0, season.maxScore - season.currentScore);
  if (season.levelId < season.lastLevel) {
    const std::string text = ScreenUpper(ScreenText("ostrel_vorlpass_screen_header_req", "Get another\n{amount} points"));
    std::string ours = text;
    // The text was put in capitals, placeholder included, while Format looks for the small-letter
    // form. The 8 is the length of "{AMOUNT}". A text without the placeholder is shown as it
    // stands.
    if (auto at = ours.find("{AMOUNT}"); at != std::string::npos) ours.replace(at, 8, "{amount}");
    _description->SetMarkup(engine::Markup::Format(ours, {{"{amount}", engine::Markup("<b>" + std::to_string(missing) + "</b>")}}));
  } else {
    _description->SetText(ScreenUpper(ScreenText("ostrel_vorlpass_screen_header_full", "You have received all levels of the current season.")));
  }
  // At level 3 of 30 this shows 4; at the last level it stays at 30, as there is no next one.
  _nextLevel->SetText(std::to_string(season.levelId < season.lastLevel ? season.levelId + 1 : season.lastLevel));
  _levelProgress->SetFillAmount(VorlPassPrices::ProgressFill(season.currentScore, season.maxScore));
  const int64_t left = std::max<int64_t>(0, VorlPassController::TimeLeft(season));
  // Written at once so the label is right before the timer's first tick, and in the same format so
  // it does not jump. A season that is over shows zero and starts no timer.
  _seasonTimer->SetText(Utils::DateUtils::ConvertToShortClockFormat(Utils::TimeSpan::FromSeconds(left), 4));
  // The season's time runs down on screen while it lasts.
  if (left > 0)
    if (Widgets::TimerBase* timer = Widgets::TimerBase::On(
            _seasonTimer, this, [](Utils::TimeSpan span) { return Utils::DateUtils::ConvertToShortClockFormat(span, 4); }))
      timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(left));
  // One offer at a time: without premium the player sees the premium button and the lock, with it
  // the button for buying levels.
  if (_buyPremiumBtn) _buyPremiumBtn->sceneObject()->SetActive(!season.premium);
  _lockIc->SetActive(!season.premium);
  if (_buyLevelsBtn) _buyLevelsBtn->sceneObject()->SetActive(season.premium);
  CheckTimerState();
  // The sale's sticker and the arrow take turns: the arrow shows only while premium has no sale.
  _salePremiumSticker->SetActive(config->saleInfo && config->saleInfo->isPremiumSaleEnabled);
  if (_animArrow) _animArrow->SetActive(!(config->saleInfo && config->saleInfo->isPremiumSaleEnabled));
  _saleLevelsSticker->SetActive(config->saleInfo && config->saleInfo->isLevelsSaleEnabled);
  SetAdsButtonsStatus();
}

void VorlPassScreenView::CheckTimerState() {
  const auto config = ScreenPassConfig();
  if (!config || !config->seasonInfo) return;
  const auto& season = *config->seasonInfo;
  // Counted signed: a season already over is no warning, never a wrapped-round huge time.
  const int64_t left = VorlPassController::TimeLeft(season);
  const auto* finish = config->finishInfo.get();
  // Warns only in the last stretch of a running season and only while levels remain to be earned.
  // With a period of 86400 seconds, 3600 left gives the warning, while 0 left or a player at the
  // last level does not.
  const bool warning = finish && left > 0 && left < static_cast<int64_t>(finish->interfaceChangedPeriod) && season.levelId < season.lastLevel;
  _seasonTimer->SetColor(warning ? _warningTimerColor : _defaultTimerColor);
  // Blinking is a stronger form of the warning, so it needs the warning itself and the shorter
  // period as well.
  if (warning && left < static_cast<int64_t>(finish->metaTimerBlinkPeriod) && _blinkAnimator) _blinkAnimator->SetTrigger("blink");
}

void VorlPassScreenView::ShowInfoButtonPressed() {
  // The points' own token stands for their icon; the ticket is that icon here.
  std::string text = ScreenText("ostrel_vorlpass_screen_info_tooltip",
                                "Get Vorl Pass :vorlPassPoints: points by winning prizes in leagues, events and clans to unlock new "
                                "levels and get prizes!");
  // Replaces every token, 16 characters long with its colons. The search starts over from the
  // beginning each time, which ends because the icon does not contain the token.
  for (size_t at = text.find(":vorlPassPoints:"); at != std::string::npos; at = text.find(":vorlPassPoints:"))
    text.replace(at, 16, "🎟️");
  _infoToolTip->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(_infoButton->sceneObject())),
                     engine::Markup::Plain(text), false, true, nullptr);
}

void VorlPassScreenView::SetAdsButtonsStatus() {
  auto* model = _viewModel();
  const bool available = model && model->advertsAvailable();
  IAdverts* ads = model ? model->advertising() : nullptr;
  if (_adsButton) {
    // Showing and pressing are decided apart: the button shows while the placement is active, but
    // takes presses only when a video is loaded too.
    _adsButton->sceneObject()->SetActive(ads && ads->IsAdPointActive(kAdPoint));
    _adsButton->SetInteractable(available);
  }
  if (_adsBtnSprite) _adsBtnSprite->SetColor(available ? engine::Color::white() : _grayscaleMaterial);
  // The rows of the next level and the current one offer the advert too.
  if (model && model->controller()) model->controller()->UpdateAdsLevelData();
  const GameConfig* game = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Stays empty when the configuration is missing or does not list this placement, which clears
  // any earlier number from the label.
  std::string count;
  if (game)
    for (const auto& point : game->adPoints)
      if (point.point == kAdPoint) count = "+" + std::to_string(point.count);
  _adsCountText->SetText(count);
}

void VorlPassScreenView::InitLevelsOsa(std::vector<std::shared_ptr<VorlPassLevelLineData>>& items) {
  const auto config = ScreenPassConfig();
  // The experiment also needs its own list to exist in the scene; without it the screen falls back
  // to the single list.
  const bool experiment = _multipleOsaListAdapter && config && config->experimentInfo && config->experimentInfo->iteration51 &&
                          config->experimentInfo->iteration51->fullscreenPopup;
  _singleScrollerPanel->SetActive(!experiment);
  if (_singleScrollerObject) _singleScrollerObject->SetActive(!experiment);
  if (_multipleScrollerPanel) _multipleScrollerPanel->SetActive(experiment);
  _osaLevelScroller = experiment ? _multipleOsaListAdapter : _singleOsaLevelScroller;
  if (!_osaLevelScroller) return;
  if (experiment) {
    // The panel of the best prizes goes first, in the screen's own list, so positions stay aligned.
    auto top = std::make_shared<VorlPassLevelLineData>();
    top->isTopRewardPanel = true;
    // The configured position is kept within the rows: 5 with only 3 rows becomes 3, the end, and
    // a negative one becomes 0. Inserting past the end would be undefined.
    const int at = std::clamp(_multipleOsaListAdapter->_osaParams.topRewardIndex, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + at, top);
  }
  _osaLevelScroller->Initialization();
  _osaLevelScroller->SetLevels(items);
}

void VorlPassScreenView::InitAutoScrollToReward() {
  const auto config = ScreenPassConfig();
  auto* model = _viewModel();
  if (!_osaLevelScroller || !model || !config || !config->seasonInfo || !config->seasonInfo->hasReward) return;
  const int32_t i = model->GetFirstPrizeIdx();
  // Jumps to five rows before the prize and lets the smooth scroll cover the rest, so the player
  // sees a short movement however far the prize is. For level 20 it jumps to item 15; for levels
  // below 6 it starts at the top. With no prize, -1 also gives the top and the smooth scroll is
  // skipped.
  _osaLevelScroller->ScrollToItem(i < 6 ? 0 : i - 5, 0, 0);
  if (i != -1) _osaLevelScroller->SmoothScrollToLevel(i, 1.5f);
}

VorlPassLevelElementWidget* VorlPassScreenView::RowOfLevel(int32_t levelId) const {
  // Only rows now in sight are searched, so a level that is scrolled away gives null even though
  // it exists.
  if (!_osaLevelScroller) return nullptr;
  for (auto* widget : _osaLevelScroller->visibleWidgets())
    if (auto* row = dynamic_cast<VorlPassLevelElementWidget*>(widget); row && row->levelData() && row->levelData()->levelInfo.levelId == levelId)
      return row;
  return nullptr;
}

// A product was taken; anything else waits in the inventory, which the icon shows.
void VorlPassScreenView::ShowInventoryToolTip(const RewardPtr& reward, engine::RectTransform* rect) {
  const bool product = reward && reward->prizes && !reward->prizes->products.empty();
  const std::string text = product ? ScreenText("ostrel_vorlpass_screen_info_tooltip_product", "You took this prize")
                                   : ScreenText("ostrel_vorlpass_screen_prize_save_tooltip", "Prize saved in inventory");
  // A press without a rectangle still gets its tooltip, placed at an empty one.
  _inventoryToolTip->Show(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, engine::Markup::Plain(text), !product, true,
                          nullptr);
}

void VorlPassScreenView::PlayRewardAnimate(const RewardPtr& reward, engine::RectTransform* rect) {
  // The animator may not have been looked up yet if a reward arrives before Initialize has run.
  FindLists();
  if (!reward || !_rewardsAnimator) return;
  _rewardsAnimator->Setup(reward, rect);
  _rewardsAnimator->Start();
}

PetsVPBonusButtonView* VorlPassScreenView::petsBonusButton() const {
  return _petsBonusButton ? _petsBonusButton->sceneObject()->FindComponent<PetsVPBonusButtonView>() : nullptr;
}

// Shown only while both the pets and the pass are on with their records and the bonus applies.
void VorlPassScreenView::UpdateVPBonusButton() {
  PetsVPBonusButtonView* button = petsBonusButton();
  if (!button) return;
  auto* model = _viewModel();
  const bool shown = model && GameConfig::ModuleEnabled<Config::PetsConfig>() && GameConfig::ModuleConfig<Config::PetsConfig>() &&
                     GameConfig::ModuleEnabled<Config::VorlPassConfig>() && ScreenPassConfig() && model->isVorlPassBonusActive();
  button->SetActive(shown);
  // The percentage is read only when the button shows, since that is also what proves there is a
  // model.
  if (shown) button->UpdateVPBonusInfo(model->vpBonusCurrentPercent());
}

void VorlPassScreenView::UpdateVPBonusInfo() {
  // Changes the percentage alone. Whether the button shows is settled in UpdateVPBonusButton,
  // which runs on showing and when the bonus is activated.
  PetsVPBonusButtonView* button = petsBonusButton();
  if (auto* model = _viewModel(); button && model) button->UpdateVPBonusInfo(model->vpBonusCurrentPercent());
}

void VorlPassScreenView::OnVPBonusButtonPressed() {
  if (auto* model = _viewModel()) model->ShowVpBonusDialog();
}

void VorlPassScreenView::OnBackButtonPressed() {
  Statistic::Send("vp_main_screen_leave_btn_click");
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

void VorlPassScreenView::BuyPremiumButtonPressed() {
  if (auto* model = _viewModel()) model->ShowPremiumBuyDialog();
}

void VorlPassScreenView::BuyLevelsButtonPressed() {
  if (auto* model = _viewModel()) model->ShowLevelsBuyDialog();
}

void VorlPassScreenView::OnAdsButtonPressed() {
  // The place sent with the statistic tells this button, "main", from those on the rows,
  // "on_prize".
  if (auto* model = _viewModel()) model->OnAdsButtonPressed("main");
}

VORL_PART_BINDING(VorlPassPopupWithTextAndIcon);

}  // namespace Vorl

namespace {
// The lambda runs while static objects are set up, so both list types are registered by name
// before the program creates any scene. The constant exists only to trigger that and is never
// read, hence the attribute.
[[maybe_unused]] const bool kVorlPassOsaListAdapterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VorlPassOsaListAdapter>("VorlPassOsaListAdapter");
  engine::ComponentRegistry::Register<Vorl::VorlPassOsaMultipleListAdapter>("VorlPassOsaMultipleListAdapter");
  return true;
}();
}  // namespace
