// The room screen view's side buttons: which feature shortcuts show beside the table, their
// counters, sale stickers and the magic-vorl countdown, re-read from the features at every show
// and on each feature event while the screen shows; a press goes to the room screen model.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "room/screen/RoomCollaborators.h"
#include "data/config/GameConfig.h"
#include "net/records/SeasonPassRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/config/MagicBoxesConfig.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/pass/VorlPassController.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "core/utils/text/DateUtils.h"
#include "progress/inventory/AlbumsController.h"
#include "data/player/SocialStores.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenTutorial.h"
#include "room/screen/RoomScreenView.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/payments/VipController.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/RoomButtonPanel.h"

namespace Vorl::Room {

using Widgets::ButtonTypes;

namespace {
// The ad point that decides whether the ads tile shows; UpdateAdsButton asks the advertising
// service about this key.
constexpr const char* kAdPoint = "room_ribbon";

// One row of the press table: the tile's object name and the view method its button runs. A member
// pointer holds no view, so the table can be static and shared, with the view supplied when the
// listener is added.
struct SideButton {
  ButtonTypes type;
  const char* object;
  void (RoomScreenView::*press)();
};

// Accepts a null root and returns null, so lookups can be chained without a test at each step.
engine::SceneObject* Child(engine::SceneObject* root, const std::string& name) {
  return root ? engine::TemplateParts(root).FindObject(name) : nullptr;
}

// What a side tile (or its count badge) may carry: its press, its count and the texts of the
// tiles with a timer or a sale.
struct TileParts : UI::DeclaredParts {
  // With a null tile nothing is bound. The parts are optional, so callers test each pointer before
  // using it.
  explicit TileParts(engine::SceneObject* tile) {
    if (tile) BindDeclaredParts(engine::TemplateParts(tile));
  }
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_OPTIONAL_PART(engine::Text, _counterText);
  VORL_OPTIONAL_PART(engine::Text, _magicVorlTimer);
  VORL_OPTIONAL_PART(engine::Text, _magicboxSaleTxt);
  VORL_OPTIONAL_PART(engine::Text, _offersBlockTimer);
};

// A tile's count badge: hidden at 0.
void ShowCount(engine::SceneObject* tile, int count) {
  // The text is looked up inside the badge, not the whole tile. It is written at 0 too, but the
  // badge is hidden then: a count of 3 shows "3", a count of 0 shows no badge.
  engine::SceneObject* badge = Child(tile, "_counter");
  if (!badge) return;
  badge->SetActive(count > 0);
  if (engine::Text* text = TileParts(badge)._counterText) text->SetText(std::to_string(count));
}

void ShowChild(engine::SceneObject* tile, const char* name, bool shown) {
  if (engine::SceneObject* child = Child(tile, name)) child->SetActive(shown);
}

// Null until the config exists. Callers test it, and most tiles that depend on a config flag stay
// off in that case.
GameConfig* RoomScreenViewButtonsConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
}  // namespace

// Gives hours and minutes, dropping the seconds: 97500 seconds is 27 whole hours and 300 seconds
// over, so "27:05", while 59 seconds already reads "00:00". A finish time in the past is raised to
// 0, which keeps minus signs out of the text.
std::string RoomScreenView::MagicVorlTimeLeft(int64_t secondsLeft) {
  // Whole days count into the hours: a day and three hours left is 27:05, never 03:05.
  const int64_t left = std::max<int64_t>(0, secondsLeft);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 3600), static_cast<long long>(left / 60 % 60));
  return text;
}

// Maps each tile type to its object's name under the button panel. The press table in
// BindSideButtons repeats these names, so a renamed object must be changed in both places.
const std::vector<std::pair<Widgets::ButtonTypes, std::string>>& RoomScreenView::SideButtonObjects() {
  static const std::vector<std::pair<ButtonTypes, std::string>> objects = {
      {ButtonTypes::tasks, "tasksButton"},        {ButtonTypes::multipleGifts, "giftsButton"},
      {ButtonTypes::magicbox, "magicBoxButton"},  {ButtonTypes::magicvorl, "magicVorlButton"},
      {ButtonTypes::ads, "adsButton"},            {ButtonTypes::albums, "albumsButton"},
      {ButtonTypes::messanger, "messagesButton"}, {ButtonTypes::supervip, "superVipButton"},
      {ButtonTypes::vorlPass, "vorlPassButton"},  {ButtonTypes::stickerBooster, "stickerBoosterButton"},
      {ButtonTypes::leaguepass, "leaguePassButton"}, {ButtonTypes::offersBlock, "offersBlockButton"}};
  return objects;
}

// Returns null without a panel, for a type not in the list, or when the panel has no such object.
// The count and child helpers take that null as nothing to do.
engine::SceneObject* RoomScreenView::SideButtonObject(Widgets::ButtonTypes type) const {
  if (!_buttonPanel) return nullptr;
  for (const auto& [t, name] : SideButtonObjects())
    if (t == type) return Child(_buttonPanel->sceneObject(), name);
  return nullptr;
}

// Adds one listener to each button found and removes none, so it belongs to the one-time setup of
// a panel: binding the same panel twice would run each press twice.
void RoomScreenView::BindSideButtons() {
  if (!_buttonPanel) return;
  static const SideButton presses[] = {
      {ButtonTypes::tasks, "tasksButton", &RoomScreenView::OnTasksButtonPressed},
      {ButtonTypes::multipleGifts, "giftsButton", &RoomScreenView::OnMultipleGiftsPressed},
      {ButtonTypes::magicvorl, "magicVorlButton", &RoomScreenView::OnMagicVorlButtonPressed},
      {ButtonTypes::albums, "albumsButton", &RoomScreenView::OnAlbumsButtonPressed},
      {ButtonTypes::messanger, "messagesButton", &RoomScreenView::OnDialogsButtonPressed},
      {ButtonTypes::supervip, "superVipButton", &RoomScreenView::OnSuperVipButtonPressed},
      {ButtonTypes::vorlPass, "vorlPassButton", &RoomScreenView::OnVorlPassButtonPressed},
      {ButtonTypes::magicbox, "magicBoxButton", &RoomScreenView::OnMagicboxButtonPressed},
      {ButtonTypes::stickerBooster, "stickerBoosterButton", &RoomScreenView::OnStickersBoosterPressed},
      {ButtonTypes::leaguepass, "leaguePassButton", &RoomScreenView::OnLeaguepassButtonPressed},
      {ButtonTypes::offersBlock, "offersBlockButton", &RoomScreenView::OnOffersBlockPressed},
      {ButtonTypes::ads, "adsButton", &RoomScreenView::OnAdsButtonPressed}};
  for (const SideButton& b : presses) {
    engine::Button* button = TileParts(Child(_buttonPanel->sceneObject(), b.object))._button;
    // The member pointer is copied into the listener, which therefore doesn't depend on the loop
    // variable after this pass.
    if (button) button->onClick.AddListener([this, press = b.press] { (this->*press)(); });
  }
}

// The one place that switches tiles on and off. Without a panel it does nothing, so the hide
// methods can be called at any time.
void RoomScreenView::SetSideButton(Widgets::ButtonTypes type, bool on) {
  if (!_buttonPanel) return;
  if (on) _buttonPanel->ActivateButton(type);
  else _buttonPanel->DeactivateButton(type);
}

// The collaborators are reached through the model, so they are null whenever the view has no
// model. Callers treat that as the feature being absent.
const RoomCollaborators* RoomScreenView::app() const {
  RoomScreen* screen = model();
  return screen ? screen->app() : nullptr;
}

// ---- What each button shows

void RoomScreenView::UpdateRoomButtons() {
  if (!_buttonPanel) return;
  UpdateTasksCounter();
  SetSideButton(ButtonTypes::multipleGifts, true);
  UpdateAdsButton();
  UpdateMessengerCounter();
  UpdateAlbumsCounter();
  UpdateAlbumsTimer();
  UpdateVorlPassButton();
  UpdateSuperVipButton();
  UpdateMagicVorlButton();
  InitializeMagicboxButton();
  InitializeLeaguepassButton();
  UpdateStickersBoosterButton();
  UpdateOffer();
  UpdateActivityButtons();
}

void RoomScreenView::UpdateTasksCounter() {
  PlayerStats* stats = model() ? model()->playerStats() : nullptr;
  GameConfig* config = RoomScreenViewButtonsConfig();
  // Without player stats there is no count to show, so the tile goes off even if daily tasks are
  // enabled.
  if (!stats) {
    SetSideButton(ButtonTypes::tasks, false);
    return;
  }
  const int count = stats->tasks().taskCount();
  // Either reason is enough. With daily tasks enabled and no tasks the tile shows without a badge;
  // with them disabled and 2 tasks left it still shows, with a badge of 2.
  const bool on = (config && config->dailyTaskEnabled()) || count >= 1;
  SetSideButton(ButtonTypes::tasks, on);
  if (on) ShowCount(SideButtonObject(ButtonTypes::tasks), count);
}

// A change of task touches more than its counter: the hints are set up again and the activity
// column is refreshed as well.
void RoomScreenView::OnChangeActiveTask() {
  OnReinitHintController();
  UpdateActivityButtons();
  UpdateTasksCounter();
}

void RoomScreenView::UpdateAdsButton() {
  const RoomCollaborators* g = app();
  SetSideButton(ButtonTypes::ads, g && g->advertising && g->advertising->IsAdPointActive(kAdPoint));
}

void RoomScreenView::UpdateMessengerCounter() {
  PlayerStats* stats = model() ? model()->playerStats() : nullptr;
  // Adds the ward's unread messages to the player's own: 2 and 3 give a badge of 5. Without stats
  // the sum is 0, which hides the badge.
  const int count = stats ? stats->totalUnreadMessageCount() + stats->totalUnreadMessageCountWard() : 0;
  ShowCount(SideButtonObject(ButtonTypes::messanger), count);
}

// Switches the tile itself and its sticker; the counter and the timer have their own methods.
void RoomScreenView::UpdateAlbumsButton(bool enabled, bool isNew) {
  SetSideButton(ButtonTypes::albums, enabled);
  ShowChild(SideButtonObject(ButtonTypes::albums), "_albumsSticker", isNew);
}

void RoomScreenView::UpdateAlbumsCounter() {
  PlayerStats* stats = model() ? model()->playerStats() : nullptr;
  ShowCount(SideButtonObject(ButtonTypes::albums), stats ? stats->albums().collectedCollections : 0);
}

void RoomScreenView::UpdateAlbumsTimer() {
  const RoomCollaborators* g = app();
  AlbumsController* albums = g ? g->albumsController : nullptr;
  // Without the albums record the timer stays as it was.
  const std::optional<bool> timerEnabled = albums ? albums->isTimerEnabled() : std::nullopt;
  // Three states matter here: no value leaves the timer untouched, false hides it, true shows it.
  if (!timerEnabled) return;
  engine::SceneObject* timer = Child(SideButtonObject(ButtonTypes::albums), "_albumsTimer");
  if (!timer) return;
  timer->SetActive(*timerEnabled);
  const int64_t left = model() ? model()->albumsRemainingTime() : 0;
  engine::Text* text = timer->FindComponent<engine::Text>();
  // The text is rewritten only while time remains. At 0 or below the last text stays, because
  // visibility follows the enabled flag and not the time left.
  if (*timerEnabled && left > 0 && text) text->SetText(Utils::DateUtils::ConvertToShortFormat(Utils::TimeSpan::FromSeconds(left), 2));
}

void RoomScreenView::UpdateVorlPassButton() {
  const RoomCollaborators* g = app();
  GameConfig* config = RoomScreenViewButtonsConfig();
  RoomScreen* screen = model();
  // Joins all the conditions, so the lines after the early return can use the collaborators, the
  // config and the pass without testing them again. A new use below needs its condition added
  // here.
  const bool on = g && g->vorlPassController && config && config->vorlPassEnabled() && config->vorlPassConfig() && screen &&
                  screen->IsVorlPassActiveInDatingRoutes();
  SetSideButton(ButtonTypes::vorlPass, on);
  if (!on) return;
  const auto pass = config->vorlPassConfig();
  engine::SceneObject* tile = SideButtonObject(ButtonTypes::vorlPass);
  // The badge is used as a yes-or-no mark: 1 when the season has a reward waiting, 0, and so
  // hidden, when it has none or there is no season info.
  ShowCount(tile, pass->seasonInfo && pass->seasonInfo->hasReward ? 1 : 0);
  ShowChild(tile, "_warningCounter", g->vorlPassController->CheckVorlPassRoomWarningCount());
  // One sticker covers both sales; either the premium or the levels sale is enough to show it.
  ShowChild(tile, "_saleSticker", pass->saleInfo && (pass->saleInfo->isPremiumSaleEnabled || pass->saleInfo->isLevelsSaleEnabled));
}

void RoomScreenView::UpdateSuperVipButton() {
  const RoomCollaborators* g = app();
  GameConfig* config = RoomScreenViewButtonsConfig();
  PlayerStats* stats = model() ? model()->playerStats() : nullptr;
  // The tile is an offer to buy, so it goes away once the player has super VIP, and also when VIP
  // purchases are switched off.
  const bool on = config && config->superVipEnabled && stats && !stats->isSuperVip() && config->isVipPurchaseEnabled;
  SetSideButton(ButtonTypes::supervip, on);
  if (!on) return;
  ShowChild(SideButtonObject(ButtonTypes::supervip), "_saleSticker", g && g->vipController && g->vipController->IsActiveSale());
  _buttonPanel->SetupVipButtonType();
}

void RoomScreenView::UpdateMagicVorlButton() {
  const RoomCollaborators* g = app();
  GameConfig* config = RoomScreenViewButtonsConfig();
  // The offers block replaces this tile: with the block enabled in the config, an active sale
  // still shows no tile of its own. A null config doesn't count as enabled.
  const bool on = g && g->salesController && g->salesController->magicVorl.isActive && !(config && config->offersBlockEnabled);
  if (on) ShowMagicVorlButton();
  else HideMagicVorlButton();
}

void RoomScreenView::HideMagicVorlButton() { SetSideButton(ButtonTypes::magicvorl, false); }

// Tests the offers block and the sales controller again, since it can be called without going
// through UpdateMagicVorlButton. It doesn't test whether the sale is active; that is left to the
// caller.
void RoomScreenView::ShowMagicVorlButton() {
  const RoomCollaborators* g = app();
  GameConfig* config = RoomScreenViewButtonsConfig();
  if ((config && config->offersBlockEnabled) || !g || !g->salesController) return;
  SetSideButton(ButtonTypes::magicvorl, true);
  engine::Text* timer = TileParts(SideButtonObject(ButtonTypes::magicvorl))._magicVorlTimer;
  // The time left is the finish time minus the current Unix time, both in seconds. It is written
  // once per call, so the countdown moves on only when this method runs again.
  if (timer) timer->SetText(MagicVorlTimeLeft(g->salesController->magicVorl.finishTime - static_cast<int64_t>(std::time(nullptr))));
}

void RoomScreenView::HideMagicboxButton() { SetSideButton(ButtonTypes::magicbox, false); }
void RoomScreenView::HideLeaguepassButton() { SetSideButton(ButtonTypes::leaguepass, false); }

void RoomScreenView::InitializeMagicboxButton() {
  const RoomCollaborators* g = app();
  GameConfig* config = RoomScreenViewButtonsConfig();
  MagicBoxesController* boxes = g ? g->magicBoxesController : nullptr;
  const bool offersBlock = config && config->offersBlockEnabled;
  const auto* packs = config && config->magicBoxesConfig ? &config->magicBoxesConfig->magicBoxPacks : nullptr;
  // The test for an empty list matters beyond visibility: the first pack is read below, and
  // front() on an empty list is undefined.
  const bool on = boxes && boxes->isBoxesAvailable() && packs && !packs->empty() && !offersBlock;
  SetSideButton(ButtonTypes::magicbox, on);
  if (!on) return;
  engine::SceneObject* tile = SideButtonObject(ButtonTypes::magicbox);
  // The first pack speaks for the whole tile, so the order of packs in the config decides which
  // discount is advertised.
  const Config::MagicBox& first = packs->front();
  engine::Text* sale = TileParts(tile)._magicboxSaleTxt;
  if (sale) {
    sale->SetText(std::to_string(first.discountPercent) + "%");
    // The text's parent is switched, not the text alone, so whatever surrounds it goes too. A
    // discount of 30 shows "30%"; at 0 the text becomes "0%" but is hidden with its parent.
    if (engine::SceneObject* parent = sale->sceneObject()->parent()) parent->SetActive(first.discountPercent > 0);
  }
}

void RoomScreenView::InitializeLeaguepassButton() {
  const RoomCollaborators* g = app();
  // The league pass flag is kept by the magic boxes controller, so without that controller the
  // tile is off.
  SetSideButton(ButtonTypes::leaguepass, g && g->magicBoxesController && g->magicBoxesController->leaguePassAvailable);
}

void RoomScreenView::UpdateStickersBoosterButton() {
  GameConfig* config = RoomScreenViewButtonsConfig();
  PlayerStats* stats = model() ? model()->playerStats() : nullptr;
  // The last condition is the opposite of the one the pass tile needs, so for the same config the
  // booster tile and the pass tile don't show together.
  SetSideButton(ButtonTypes::stickerBooster,
                stats && stats->stickersBoosters && config && config->albums && !config->vorlPassEnabled());
}

void RoomScreenView::UpdateOffer() {
  const RoomCollaborators* g = app();
  Offers::OffersController* offers = g ? g->offersController : nullptr;
  const bool on = offers && offers->isActive;
  SetSideButton(ButtonTypes::offersBlock, on);
  // Runs before the early return so that the controller also hears when the tile is hidden;
  // otherwise dialogs could go on flying to a tile that is off.
  RegisterOffersTile(on);
  if (!on) return;
  engine::Text* timer = TileParts(SideButtonObject(ButtonTypes::offersBlock))._offersBlockTimer;
  if (timer) timer->SetText(Utils::TimeSpanExtentions::FormatShortTimeLeft(Utils::TimeSpan::FromSeconds(offers->GetNearestTimerInSec())));
}

// While the offers block's tile shows, closing offer dialogs fly into it.
void RoomScreenView::RegisterOffersTile(bool shown) {
  const RoomCollaborators* g = app();
  Offers::OffersController* offers = g ? g->offersController : nullptr;
  engine::SceneObject* tile = SideButtonObject(ButtonTypes::offersBlock);
  // The target is null when the panel, the tile or its rectangle can't be found, and it is passed
  // on together with the flag even then.
  engine::RectTransform* rect = tile ? tile->FindComponent<engine::RectTransform>() : nullptr;
  if (offers) offers->RegisterAnimationTarget(rect, shown);
}

// ---- Presses

void RoomScreenView::OnTasksButtonPressed() {
  // The tile goes along with the request, so the model knows which object the list was opened
  // from. It is null if the tile can't be found.
  if (RoomScreen* screen = model()) screen->OpenTasksList(SideButtonObject(ButtonTypes::tasks));
}

void RoomScreenView::OnMultipleGiftsPressed() {
  // The tutorial hears of the press before the shop opens. The press isn't swallowed: the shop
  // opens during the tutorial as well.
  if (_isTutorial) _tutorialSide->OnMultiGiftPressed();
  if (RoomScreen* screen = model()) screen->ShowGiftsAndCollectionsShopForMultipleUsers();
}

void RoomScreenView::OnMagicVorlButtonPressed() {
  if (RoomScreen* screen = model()) screen->GoToMagicVorlDialog(RoomScreen::STAT_FROM_ROOM);
}

void RoomScreenView::OnAlbumsButtonPressed() {
  if (RoomScreen* screen = model()) screen->GoToAlbums();
}

void RoomScreenView::OnDialogsButtonPressed() {
  if (RoomScreen* screen = model()) screen->GoToDialogs(RoomScreen::STAT_FROM_ROOM);
}

void RoomScreenView::OnSuperVipButtonPressed() {
  if (RoomScreen* screen = model()) screen->GoToVipScreen(RoomScreen::STAT_FROM_ROOM);
}

void RoomScreenView::OnMagicboxButtonPressed() {
  if (RoomScreen* screen = model()) screen->GoToMagicboxDialog(RoomScreen::STAT_FROM_ROOM);
}

void RoomScreenView::OnLeaguepassButtonPressed() {
  if (RoomScreen* screen = model()) screen->ShowLeaguepass(RoomScreen::STAT_FROM_ROOM);
}

void RoomScreenView::OnStickersBoosterPressed() {
  if (RoomScreen* screen = model()) screen->ShowStickersBoostersDialog();
}

void RoomScreenView::OnOffersBlockPressed() {
  if (RoomScreen* screen = model()) screen->ShowOffersBlockDialog();
}

// Like the other presses, it leaves the work to the model and does nothing without one. The origin
// tag tells the pass it was opened from the room.
void RoomScreenView::OnVorlPassButtonPressed() {
  if (RoomScreen* screen = model()) screen->GoToVorlPass("from_room");
}

void RoomScreenView::OnAdsButtonPressed() {
  if (RoomScreen* model = _viewModel()) model->ShowVideoAds();
}

}  // namespace Vorl::Room
