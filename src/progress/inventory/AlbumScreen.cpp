/*
 * Runs the album screen: a model that talks to the controller, the store and the player's data,
 * and a view that draws sets as lines, action counters, a store pack and the pass panel. Showing
 * the model fills the view from what is held, then loads the albums and redraws if that succeeds.
 * Presses travel from a line, counter or pack to the view, which opens a bubble or starts a
 * request on the model; the model answers through a progress state. Event registrations made on
 * showing are dropped on hiding or destruction, after a check that their owner still lives.
 */
#include "progress/inventory/AlbumScreen.h"

#include <algorithm>
#include <ctime>

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/player/IStorePurchase.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/PathTemplateRecords.h"
#include "progress/ProgressCollaborators.h"
#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "net/records/SalesConfigRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/inventory/AlbumActionInfoPopup.h"
#include "ui/widgets/StickerCoinPack.h"
#include "progress/inventory/AlbumPrizePreviewPopup.h"
#include "progress/leagues/LeagueSaleStickers.h"
#include "progress/pass/VorlPassPanels.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "progress/inventory/AlbumColumnCounter.h"
#include "progress/inventory/AlbumStickerPreviewPopup.h"
#include "progress/inventory/AlbumStickersLine.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/StickerRushLine.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::AlbumPrizePreviewPopup);
VORL_PART_BINDING(Vorl::Widgets::StickerCoinPack);
VORL_PART_BINDING(Vorl::SaleStickerAlbumStickers);
VORL_PART_BINDING(Vorl::AlbumStickerPreviewPopup);
VORL_PART_BINDING(Vorl::AlbumActionInfoPopup);
VORL_PART_BINDING(Vorl::Widgets::PopupWithArrow);
VORL_PART_BINDING(engine::RectTransform);

namespace Vorl {

VORL_SCREEN_RESOURCE(AlbumScreen, "AlbumScreen", AlbumScreenView)

using Merovint::Utils::ProgressState;

// ---- Model

AlbumScreen::~AlbumScreen() { Unsubscribe(); }

// Null until the config exists and holds an album, so callers in both the model and the view test
// for it. The pointer is not owned, and each method asks for it afresh.
const Albums::AlbumsConfig* AlbumScreen::albums() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->albums ? config->albums.get() : nullptr;
}

// The links may outlive the objects they point to. An expired lifetime gives null here, so callers
// see a missing controller instead of a dangling pointer.
AlbumsController* AlbumScreen::albumsController() const {
  const ProgressCollaborators* links = ProgressCollaborators::Of(_links);
  return links && !links->lifetime.expired() ? links->albumsController : nullptr;
}

// The stats handed to the screen through its links come first; the current player is the fallback,
// and can itself be missing, so callers test the result.
PlayerStats* AlbumScreen::playerStats() const {
  if (_links && _links->playerStats) return _links->playerStats;
  return PlayerStats::Current();
}

engine::Routine AlbumScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  AlbumsController* controller = albumsController();
  if (auto* view = _view()) {
    // The new stickers go to the view before UpdateScreen, since the lines take that list while
    // they are bound. The screen is drawn at once from what is held, and LoadAlbums draws it again
    // when the answer comes.
    view->SetNewStickers(controller ? controller->newStickers() : std::vector<int32_t>());
    UpdateScreen();
    view->StopRoutine(_loadingAlbumsTask);
    _loadingAlbumsTask = view->StartRoutine(LoadAlbums());
  }
  // Showing again without a hide between would otherwise register twice and handle each sticker
  // twice.
  Unsubscribe();
  if (controller) {
    _subscribed = controller;
    // The lifetime is kept beside the raw pointer: Unsubscribe must know whether the controller
    // still exists before it touches it.
    if (const ProgressCollaborators* links = ProgressCollaborators::Of(_links)) _subscribedLifetime = links->lifetime;
    _stickerReceivedId = controller->onStickerReceived.Add([this](int32_t id) { OnStickerReceived(id); });
    _initializedId = controller->onInitialized.Add([this] { UpdateScreen(); });
  }
  if (IStorePurchase* store = storePurchase(); store && store->coinPacksUpdated()) {
    _packsSubscribed = store;
    _packsLifetime = store->storeLifetime();
    // Packs may arrive after the screen is drawn; the pack, hidden while the store was not ready,
    // is then set up again.
    _packsUpdatedId = store->coinPacksUpdated()->Add([this] {
      if (auto* view = _view()) view->UpdatePack();
    });
  }
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine AlbumScreen::OnHiding(UI::ProgressStatePtr state) {
  if (auto* view = _view()) view->StopRoutine(_loadingAlbumsTask);
  Unsubscribe();
  // The list is cleared on leaving, not on showing, so the stickers stay marked new for the whole
  // visit.
  if (AlbumsController* controller = albumsController()) controller->ClearNewStickersList();
  co_await AScreenViewModelWithStat::OnHiding(std::move(state));
}

// Runs on hiding, before each new subscription and from the destructor, so it must bear being
// called twice: the pointers are set to null and the ids to zero, and a second call does nothing.
void AlbumScreen::Unsubscribe() {
  // The controller may have gone with the app before the screen's model.
  if (_subscribed && !_subscribedLifetime.expired()) {
    _subscribed->onStickerReceived.RemoveRegistration(_stickerReceivedId);
    _subscribed->onInitialized.RemoveRegistration(_initializedId);
  }
  _subscribed = nullptr;
  _stickerReceivedId = _initializedId = 0;
  if (_packsSubscribed && !_packsLifetime.expired())
    if (Utils::Event<>* packs = _packsSubscribed->coinPacksUpdated()) packs->RemoveRegistration(_packsUpdatedId);
  _packsSubscribed = nullptr;
  _packsUpdatedId = 0;
}

IStorePurchase* AlbumScreen::storePurchase() const {
  const ProgressCollaborators* links = ProgressCollaborators::Of(_links);
  return links && !links->lifetime.expired() ? links->storePurchase : nullptr;
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine AlbumScreen::PurchasePack(UI::ProgressStatePtr state, std::string skuId, std::shared_ptr<Config::SaleBonus> bonuses) {
  Statistic::Send("purchase_popup_buy_click", skuId, _statisticPlace);
  IStorePurchase* store = storePurchase();
  if (!store) {
    state->OnFailed("The store is not available now");
    co_return;
  }
  // Held in the model while the store works and dropped on failure, so a failed purchase leaves no
  // bonus for a later one to credit.
  _currentPackBonuses = std::move(bonuses);
  // The store reports to a state of its own, and this method decides what the caller's state gets:
  // the error and its code, or completion.
  auto purchase = std::make_shared<ProgressState>();
  co_await purchase->SafeContinue(store->PurchasePack(purchase, skuId, _statisticPlace));
  if (!purchase->isSuccess()) {
    _currentPackBonuses.reset();
    state->OnFailed(purchase->error(), purchase->errorCode());
    co_return;
  }
  state->Complete();
  AddProductsOfSale();
}

void AlbumScreen::AddProductsOfSale() {
  // Only after the server verified the purchase; the pack's coins come with its answer.
  const std::shared_ptr<Config::SaleBonus> bonus = std::move(_currentPackBonuses);
  PlayerStats* stats = playerStats();
  // The move above emptied the member, so a second call finds no bonus and credits nothing twice.
  // A pack without a bonus ends here too.
  if (!bonus || !stats) return;
  for (const Config::SaleBonusProduct& product : bonus->products) MirrorPurchasedProduct(*stats, product.productId, product.count);
}

void AlbumScreen::BonusButtonAction(const std::string& skuId) { Statistic::Send("purchase_popup_bonus_click", skuId, _statisticPlace); }

void AlbumScreen::GoToVorlPassScreen(const std::string& placeFrom) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(placeFrom);
}

// Called on showing, after a successful load and when the controller is initialized, so each step
// of the view's Initialize has to bear repeating.
void AlbumScreen::UpdateScreen() {
  if (GameConfig::hasInstance())
    if (const auto& config = GameConfig::instance()->albums) config->UpdateControlSum();
  if (auto* view = _view()) view->Initialize();
}

// A failed reload leaves the lines as built from the stickers already held.
engine::Routine AlbumScreen::LoadAlbums() {
  PlayerStats* stats = playerStats();
  if (!stats) co_return;
  auto state = std::make_shared<ProgressState>();
  co_await state->SafeContinue(stats->albums().Load(state));
  if (state->isSuccess()) UpdateScreen();
}

// The id is not used: the view gets the controller's whole list, which also covers several
// stickers that arrive in one frame.
void AlbumScreen::OnStickerReceived(int32_t) {
  AlbumsController* controller = albumsController();
  if (auto* view = _view()) view->StickersChanged(controller ? controller->newStickers() : std::vector<int32_t>());
}

void AlbumScreen::Back() {
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->ShowPreviousScreen();
}

// Checks the config, the set and the controller in turn, and fails the state with a text for the
// first one missing, so the waiting button gets an answer in each case.
engine::Routine AlbumScreen::ExchangeStickers(UI::ProgressStatePtr state, int32_t collectionId) {
  const Albums::AlbumsConfig* config = albums();
  if (!config || config->collections.empty()) {
    state->OnFailed("GameConfig.instance.albums or GameConfig.instance.albums.collections is null");
    co_return;
  }
  const Albums::Collection* collection = config->FindCollection(collectionId);
  if (!collection) {
    state->OnFailed("Can't exchange collection stickers: can not find collection with id " + std::to_string(collectionId));
    co_return;
  }
  AlbumsController* controller = albumsController();
  if (!controller) {
    state->OnFailed("The album is not available now");
    co_return;
  }
  // Taken before the request: the album may be replaced while it waits.
  int64_t coins = 0;
  // Only coin products are summed: entries of 100 and 50 coins beside two of another product give
  // 150. The sum feeds the flight animation, not the balance.
  for (const Albums::Products& product : collection->prizes.products)
    if (product.productId == ProductType::Coins) coins += static_cast<int64_t>(product.count);
  auto exchange = std::make_shared<ProgressState>();
  co_await exchange->SafeContinue(controller->ExchangeStickersCollection(exchange, *collection));
  // Taken or given back, the stickers are shown as they now stand.
  if (auto* view = _view()) {
    // The lines are redrawn on success and on failure alike, before the state is finished; only a
    // success plays the coins.
    view->UpdateStickers();
    if (exchange->isSuccess()) view->PlayCoinsFlight(collectionId, coins);
  }
  if (exchange->isSuccess()) state->Complete();
  else state->OnFailed(exchange->error(), exchange->errorCode());
}

// ---- View

void AlbumScreenView::OnInitialized() {
  // The pack is given weak references to the view, as its callbacks may run after the view is
  // gone. A purchase pressed then is answered with a failure, so the pack isn't left waiting.
  if (_bankPack) {
    auto self = weak<AlbumScreenView>();
    _bankPack->SetPurchase([self](const std::string& sku, std::shared_ptr<Config::SaleBonus> bonus, Widgets::StickerCoinPack::Success onSucceed,
                                  Widgets::StickerCoinPack::Failure onFailed) {
      if (auto* view = self.get()) view->OnPurchasePackPressed(sku, std::move(bonus), std::move(onSucceed), std::move(onFailed));
      else if (onFailed) onFailed("The album is closed");
    });
    _bankPack->SetBonusPressed([self](const std::string& sku) {
      if (auto* view = self.get()) view->OnBonusButtonPressed(sku);
    });
  }
  // The counters stand in the screen's own template, one a column in order; the lines hold none.
  if (_counters.empty()) sceneObject()->FindComponentsInChildren<AlbumColumnCounter>(_counters, true);
}

void AlbumScreenView::OnShow() {
  // Counted per opening: a show that plays it stores one more.
  StopRoutine(_scrollDownTask);
  _scrollDown = false;
  // With a limit of 3, openings that find 0, 1 or 2 stored play the scroll and store 1, 2 or 3;
  // from then on none plays. The count goes up before the one-second wait, so an opening left
  // early counts too.
  const int played = engine::Preferences::GetInt(kScrolledDownTimesKey, 0);
  if (played >= _scrollDownHelpRepeats) return;
  engine::Preferences::SetInt(kScrolledDownTimesKey, played + 1);
  _scrollDownTask = StartRoutine(ScrollDown());
}

// Eases the list towards its end: each frame covers a share of the distance left, so the movement
// is fast at first and slows down near the end.
engine::Routine AlbumScreenView::ScrollDown() {
  co_await engine::WaitSeconds(1.0);
  if (!_linePlaceholder) co_return;
  _scrollDown = true;
  double elapsed = 0;
  while (_scrollDown) {
    const float range = std::max(0.0f, _linePlaceholder->contentHeight() - _linePlaceholder->viewportHeight());
    // Where the content stands, in layout units from its start.
    const float at = static_cast<float>((1.0 - _linePlaceholder->normalizedPosition()) * range);
    // The distance shrinks by shares and might never reach zero, so less than one unit counts as
    // arrived. A drag hands the list back to the player, and two seconds is the limit in any case.
    if (range - at < 1.0f || _linePlaceholder->isDragging() || elapsed >= 2.0) break;
    // With content 1200 high in a viewport of 800 the range is 400; a position of 0.75 stands at
    // 100 and leaves 300, of which a step of 0.1 scrolls 30. The clamp to 1 keeps a long frame
    // from running past the end.
    const float step = std::clamp(engine::Time::deltaTime() * _scrollDownCoef, 0.0f, 1.0f);
    _linePlaceholder->ScrollBy((range - at) * step);
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
  _scrollDown = false;
}

void AlbumScreenView::OnHide() {
  StopRoutine(_scrollDownTask);
  _scrollDown = false;
  HidePopups();
}

// Only bubbles now on screen are told to hide; one that is missing or already closed is passed
// over.
void AlbumScreenView::HidePopups() {
  if (_stickerPopup && _stickerPopup->sceneObject()->isActiveInTree()) _stickerPopup->Hide();
  if (_actionInfoPopup && _actionInfoPopup->sceneObject()->isActiveInTree()) _actionInfoPopup->Hide();
  if (_exchangeInfoPopup && _exchangeInfoPopup->sceneObject()->isActiveInTree()) _exchangeInfoPopup->Hide();
  if (_rulesInfoPopup && _rulesInfoPopup->sceneObject()->isActiveInTree()) _rulesInfoPopup->Hide();
  if (_prizePreviewPopup && _prizePreviewPopup->sceneObject()->isActiveInTree()) _prizePreviewPopup->Hide();
}

// Draws the whole screen from the config and the player's data. Without an album there is nothing
// to draw, and the model goes back to the previous screen.
void AlbumScreenView::Initialize() {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  if (!config) {
    Logg::LogError("Can't initalize albums screen view, becouse GameConfig.instance.albums == null");
    if (auto* model = _viewModel()) model->Back();
    return;
  }
  if (_albumIcon) {
    const std::string url = config->GetAlbumIconURL();
    // An album without an icon address clears the picture, which may still show that of an earlier
    // album.
    if (url.empty()) _albumIcon->Reset();
    else _albumIcon->Load(url, 0.3f);
  }
  // The album's name comes from the server: plain text.
  // The album's name is the game's own text: its tags style.
  if (_albumcaption) _albumcaption->SetMarkup(Widgets::RichText::GameText(config->albumName));
  InitializeStickersLines();
  InitializeCounters();
  InitializePack();
  InitializePassPanel();
  InitializeX2Sticker();
}

int32_t AlbumScreenView::vorlPassLineId() {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  return config ? config->vorlPassCollectionId : 8;
}

// Any load under way is stopped first, so only the latest call fills the pack. A store that is
// missing or not ready hides the pack and the spinner; the store's update event or the next redraw
// tries again.
void AlbumScreenView::InitializePack() {
  if (!_bankPack) return;
  auto* model = _viewModel();
  IStorePurchase* store = model ? model->storePurchase() : nullptr;
  StopRoutine(_loadPackTask);
  if (!store || !store->isStoreReady()) {
    _bankPack->SetShown(false);
    UI::Dialogs::SetShown(_spinner, false);
    return;
  }
  UI::Dialogs::SetShown(_spinner, true);
  _loadPackTask = StartRoutine(LoadPack());
}

void AlbumScreenView::UpdatePack() { InitializePack(); }

engine::Routine AlbumScreenView::LoadPack() {
  // Readiness is checked again inside the routine, every half second, since the store may have
  // become unready after InitializePack looked. The store is read anew after the wait.
  auto* model = _viewModel();
  while (model && model->storePurchase() && !model->storePurchase()->isStoreReady()) co_await engine::WaitSeconds(0.5);
  UI::Dialogs::SetShown(_spinner, false);
  IStorePurchase* store = model ? model->storePurchase() : nullptr;
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  std::string error;
  if (!stats) error = " PlayerStats.readOnly.albums == null";
  else if (stats->albums().offerPackSku.empty()) error = " string.IsNullOrEmpty(PlayerStats.readOnly.albums.offerPackSku)";
  if (!error.empty()) {
    Logg::LogWarning("Failed load pack in AlbumsScreenView" + error);
    if (_bankPack) _bankPack->SetShown(false);
    co_return;
  }
  const std::string sku = stats->albums().offerPackSku;
  const std::optional<Config::ProductsPack> pack = store ? store->CoinPackOf(sku) : std::nullopt;
  if (!_bankPack) co_return;
  // A sku the store does not know gives no pack, and the panel stays hidden rather than show an
  // offer without content.
  _bankPack->SetShown(pack.has_value());
  if (!pack) co_return;
  Payments::BankPackData data;
  data.pack = *pack;
  data.storeMetadata.localizedPriceString = store->StorePriceOf(sku);
  _bankPack->SetDataWithSticker(data);
}

void AlbumScreenView::OnPurchasePackPressed(const std::string& sku, std::shared_ptr<Config::SaleBonus> bonuses,
                                            std::function<void()> onSucceed, std::function<void(const std::string&)> onFailed) {
  auto* model = _viewModel();
  if (!model) {
    if (onFailed) onFailed("The album is closed");
    return;
  }
  // The pack's own button stays off from its press until this ends.
  auto self = weak<AlbumScreenView>();
  // The coroutine lambda captures nothing and takes what it needs as parameters: these are kept in
  // its own frame, whereas captures would live in the lambda object, which is gone after this
  // statement while the routine still waits.
  StartRoutine([](engine::Weak<AlbumScreenView> view, AlbumScreen* owner, std::string skuId, std::shared_ptr<Config::SaleBonus> bonus,
                    std::function<void()> succeed, std::function<void(const std::string&)> failed) -> engine::Routine {
    auto state = std::make_shared<ProgressState>();
    co_await state->SafeContinue(owner->PurchasePack(state, skuId, std::move(bonus)));
    if (!view.get()) co_return;
    if (state->isSuccess()) {
      if (succeed) succeed();
    } else if (failed) {
      failed(state->error());
    }
  }(self, model, sku, std::move(bonuses), std::move(onSucceed), std::move(onFailed)));
}

void AlbumScreenView::OnBonusButtonPressed(const std::string& sku) {
  if (auto* model = _viewModel()) model->BonusButtonAction(sku);
}

void AlbumScreenView::InitializePassPanel() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const bool enabled = config && config->vorlPassEnabled();
  UI::Dialogs::SetShown(_vorlPassPanelPlaceholder, enabled);
  const auto pass = enabled ? config->vorlPassConfig() : nullptr;
  const bool experiment = pass && pass->experimentInfo && pass->experimentInfo->iteration51 && pass->experimentInfo->iteration51->promoImprove;
  for (engine::Button* panel : {_vorlPassPanel.get(), _vorlPassPanel51.get()}) {
    if (!panel) continue;
    // The panel is shown when being the 51 variant agrees with the experiment flag: with the
    // experiment on, the 51 panel gives true == true and the plain one false == true. With the
    // pass disabled both are hidden.
    const bool shown = enabled && (panel == _vorlPassPanel51.get()) == experiment;
    panel->sceneObject()->SetActive(shown);
    if (auto* promo = shown ? panel->sceneObject()->FindComponent<VorlPassPromoPanel>() : nullptr) promo->Setup(experiment);
  }
}

// Asks for the state in the tree, so a panel under a hidden parent reads as not shown, even if its
// own flag is on.
bool AlbumScreenView::passPanelShown(bool experiment) const {
  engine::Button* panel = experiment ? _vorlPassPanel51.get() : _vorlPassPanel.get();
  return panel && panel->sceneObject()->isActiveInTree();
}

void AlbumScreenView::InitializeX2Sticker() {
  if (!_x2Sticker) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto& sale = config && config->sales ? config->sales->stickers : nullptr;
  // Set on each redraw, so the label goes out again once the config holds no stickers sale.
  _x2Sticker->sceneObject()->SetActive(sale != nullptr);
  if (sale) _x2Sticker->Setup(sale->_finishTime, sale->coefficient);
}

void AlbumScreenView::OnVorlPassPanelClick() {
  if (auto* model = _viewModel()) model->GoToVorlPassScreen("from_album_screen_banner");
}

void AlbumScreenView::OnVpLinePressed() {
  Statistic::Send("vp_album_button_click");
  Config::VorlPassDialogsOpenParameters parameters;
  parameters.type = Config::VorlPassDialogsType::albumScreen;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVorlPassDialog(parameters);
}

void AlbumScreenView::OnAdditionalInfoPressed(AlbumStickersLine* line) {
  if (!line || !_prizePreviewPopup) return;
  std::vector<ExpiredGood> goods;
  for (const Albums::Good& prize : line->additionalGoods()) {
    ExpiredGood good;
    good.id = prize.itemId;
    good.type = prize.artifactType();
    good.rarity = Widgets::FrameRarityData::GetRarityOfGood(&prize);
    // Levels below 1 become 1, which also keeps a negative number from wrapping round in the
    // unsigned cast: 0 gives 1, 2 stays 2.
    good.level = prize.level > 0 ? static_cast<uint32_t>(prize.level) : 1;
    goods.push_back(std::move(good));
  }
  _prizePreviewPopup->Show(line->additionalPrizesButtonRect(), goods);
  StatisticData keys;
  keys.emplace_back("row", RowOf(line));
  Statistic::Send("albums_collection_prize_pressed", 0, "", "", "", keys, std::nullopt);
}

void AlbumScreenView::InitializeCounters() {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  auto* model = _viewModel();
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  if (!config || !stats) return;
  // Normally found in OnInitialized; looked for again here in case none was there yet.
  if (_counters.empty()) sceneObject()->FindComponentsInChildren<AlbumColumnCounter>(_counters, true);
  // The template holds one counter a column; an album with more actions shows the first ones.
  if (config->actions.size() > _counters.size())
    Logg::LogError("AlbumScreenView: the album has " + std::to_string(config->actions.size()) + " actions for " +
                   std::to_string(_counters.size()) + " counters");
  // With five counters and three actions the last two counters are hidden; with six actions the
  // loop stops at the fifth counter.
  for (size_t i = 0; i < _counters.size(); ++i) {
    AlbumColumnCounter* counter = _counters[i];
    const bool used = i < config->actions.size();
    counter->sceneObject()->SetActive(used);
    if (!used) continue;
    const Albums::StickerAction& action = config->actions[i];
    int current = 0;
    // Progress is matched by action id, not by position, and an action the player has no record of
    // counts as 0.
    for (const Albums::StickerAction& done : stats->albums().actions)
      if (done.actionId == action.actionId) current = done.count;
    counter->Initialize(action, current, [this](AlbumColumnCounter* pressed) { OnActionCounterPressed(pressed); });
  }
}

void AlbumScreenView::UpdateStickers() { InitializeStickersLines(); }

// Stores the newest list at once but redraws only at the end of the frame: three stickers received
// in one frame replace the list three times and cause one redraw.
void AlbumScreenView::StickersChanged(std::vector<int32_t> newStickers) {
  _newStickers = std::move(newStickers);
  if (_stickersUpdate.IsRunning()) return;
  _stickersUpdate = StartRoutine(UpdateStickersAtFrameEnd());
}

engine::Routine AlbumScreenView::UpdateStickersAtFrameEnd() {
  co_await engine::WaitForFrameEnd{};
  // Cleared before the redraw, so that a change reported during it can start a routine of its own
  // instead of being dropped as already under way.
  _stickersUpdate = {};
  ++_stickerUpdates;
  UpdateStickers();
}

void AlbumScreenView::InitializeStickersLines() {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  if (!config || config->collections.empty()) {
    Logg::LogError("Can't InitializeStickersLines, becouse GameConfig.instance.albums.collections in null or empty");
    return;
  }
  if (!_linePlaceholder) return;
  // The binder is set once and outlives redraws; later calls only refresh the rows, which read the
  // current config and stickers through BindLine.
  if (!_linesBound) {
    _linesBound = true;
    auto self = weak<AlbumScreenView>();
    _linePlaceholder->SetBinder([self](engine::SceneObject* row, int index) {
      if (auto* view = self.get()) view->BindLine(row, index);
    });
  }
  // The same number of sets binds the lines in sight again; another number lays the list anew.
  const int count = static_cast<int>(config->collections.size());
  if (_linePlaceholder->itemCount() == count) _linePlaceholder->RefreshItems();
  else _linePlaceholder->SetItemCount(count);
}

// Fills one row of a list that reuses its rows, so what the row shows is set again for the set at
// this index. An index outside the config's sets leaves the row as it is.
void AlbumScreenView::BindLine(engine::SceneObject* row, int index) {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  AlbumStickersLine* line = row ? row->FindComponent<AlbumStickersLine>() : nullptr;
  if (!config || !line || index < 0 || static_cast<size_t>(index) >= config->collections.size()) return;
  const Albums::Collection& collection = config->collections[static_cast<size_t>(index)];
  auto* model = _viewModel();
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  const Albums::CollectionStickerCollectedReadOnly* record = nullptr;
  if (stats)
    for (const Albums::CollectionStickerCollectedReadOnly* held : stats->albums().readOnly()->collectionsReadOnly())
      if (held->collectionId() == collection.collectionId) record = held;
  // Named after its set, so a script finds the line and its buttons.
  row->SetName("_line_" + std::to_string(collection.collectionId));
  line->Initialize(
      collection, record, [this](AlbumStickersLine* pressed) { OnAdditionalInfoPressed(pressed); },
      [this](AlbumStickersLine* pressed) { OnExchangeInfoPressed(pressed); },
      [this](AlbumStickersLine* pressed) { OnExchangePressed(pressed); }, [this] { OnVpLinePressed(); },
      [this](AlbumStickersLine* l, AlbumSticker* s, const Albums::Collection& c, int column) { OnStickerPressed(l, s, c, column); },
      _newStickers, collection.collectionId == vorlPassLineId());
  // A row that showed a set exchanged earlier may come back for a complete set: its button takes
  // presses again unless an exchange it started still waits for its answer.
  if (engine::Button* exchange = line->exchangeButton(); exchange && !IsRequestRunning(exchange)) exchange->SetInteractable(true);
}

// Lists only the lines the scroll list now has in view; a set scrolled away has no line here, and
// LineOf then returns null.
std::vector<AlbumStickersLine*> AlbumScreenView::lines() const {
  std::vector<AlbumStickersLine*> made;
  if (!_linePlaceholder) return made;
  for (int i : _linePlaceholder->VisibleIndices())
    if (engine::SceneObject* row = _linePlaceholder->ViewForIndex(i))
      if (auto* line = row->FindComponent<AlbumStickersLine>()) made.push_back(line);
  return made;
}

AlbumStickersLine* AlbumScreenView::LineOf(int32_t collectionId) const {
  for (AlbumStickersLine* line : lines())
    if (line->collection().collectionId == collectionId) return line;
  return nullptr;
}

void AlbumScreenView::OnExchangePressed(AlbumStickersLine* line) {
  auto* model = _viewModel();
  if (!line || !model || !line->exchangeButton()) return;
  // The pass line's set is exchanged by season-pass holders only: without a premium season its
  // press offers the pass and sends nothing.
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The gate holds only while the pass is enabled and its config present; otherwise the pass line
  // is exchanged like any other set.
  const auto pass = config && config->vorlPassEnabled() ? config->vorlPassConfig() : nullptr;
  if (line->isPassLine() && pass && !(pass->seasonInfo && pass->seasonInfo->premium)) {
    Config::VorlPassDialogsOpenParameters parameters;
    parameters.type = Config::VorlPassDialogsType::albumScreen;
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVorlPassDialog(parameters);
    return;
  }
  StatisticData keys;
  keys.emplace_back("row", RowOf(line));
  Statistic::Send("albums_exchange_clicked", 0, "enabled", "", "", keys, std::nullopt);
  // The id is copied, not the line: the row may be bound to another set while the request waits.
  const int32_t id = line->collection().collectionId;
  // One press, one request: the button is off until the answer; a set exchanged leaves the
  // button hidden by the rebuilt line, a refused one gives it back.
  StartRequest(line->exchangeButton(), [model, id](UI::ProgressStatePtr state) { return model->ExchangeStickers(std::move(state), id); });
}

void AlbumScreenView::PlayCoinsFlight(int32_t collectionId, int64_t coins) {
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  if (!animator || coins <= 0) return;
  engine::RectTransform* from = nullptr;
  // Coins start from the line of the exchanged set; if that line is scrolled out of view, they
  // start from the list itself.
  if (AlbumStickersLine* line = LineOf(collectionId)) from = line->animationSource();
  if (!from && _linePlaceholder) from = engine::RectTransform::Of(_linePlaceholder->sceneObject());
  if (!from) return;
  animator->Animate(ProductType::Coins, from, coins, nullptr);
  if (animator->collectedSequences() == 0) return;
  animator->Flush(nullptr, nullptr);
  ++coinFlightsPlayed;
}

void AlbumScreenView::OnStickerPressed(AlbumStickersLine* line, AlbumSticker* sticker, const Albums::Collection& collection, int column) {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  // The column is both the index of the action and that of the counter above it, so it must lie
  // within the config's actions. A column with an action but no counter still opens the bubble,
  // only without a marker.
  if (!config || !sticker || column < 0 || static_cast<size_t>(column) >= config->actions.size() || !_stickerPopup) return;
  const engine::Rect at = Utils::Extensions::GetScreenRect(sticker->imageRectTransform());
  Utils::IAppearController* marker = static_cast<size_t>(column) < _counters.size() ? _counters[static_cast<size_t>(column)]->columnMarker() : nullptr;
  _stickerPopup->Show(at, marker, collection, sticker->sticker(), config->actions[static_cast<size_t>(column)]);
  StatisticData keys;
  keys.emplace_back("row", RowOf(line));
  keys.emplace_back("column", column + 1);
  Statistic::Send("albums_sticker_clicked", 0, std::to_string(sticker->sticker().id), "", "", keys, std::nullopt);
}

// The set's place in the config, counted from 1 and found by id: the first set gives 1. 0 means
// there is no config, no line or no such set.
int AlbumScreenView::RowOf(const AlbumStickersLine* line) {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  if (!config || !line) return 0;
  for (size_t i = 0; i < config->collections.size(); ++i)
    if (config->collections[i].collectionId == line->collection().collectionId) return static_cast<int>(i) + 1;
  return 0;
}

void AlbumScreenView::OnExchangeInfoPressed(AlbumStickersLine* line) {
  if (!line || !_exchangeInfoPopup || !line->exchangeInfoButton()) return;
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  const bool passLine = config && line->collection().collectionId == config->vorlPassCollectionId;
  const auto& texts = LocalizationData::instance();
  const std::string text =
      passLine ? texts.GetString("ostrel_vorlpass_albums_how_to_collect",
                                 "Collect 5 stickers in a set and purchase a Vorl Pass to receive a reward. \n\n Stickers are given for "
                                 "completing tasks. You can see more details about each task by clicking on the task icon (located above "
                                 "the stickers)")
               : texts.GetString("albums_how_to_collect",
                                 "Collect all 5 stickers in a set to get a reward for it. \n \n Stickers are given for completing tasks. "
                                 "You can see more details about each task by clicking on the task icon (located above the stickers)");
  // A text from the translations writes its line breaks as a backslash and an n.
  const engine::Rect at = Utils::Extensions::GetScreenRect(line->exchangeInfoButton()->sceneObject()->FindComponent<engine::RectTransform>());
  if (_exchangeInfoPopupText) _exchangeInfoPopupText->SetText(Config::ReplaceAll(text, "\\n", "\n"));
  _exchangeInfoPopup->Show(at);
  StatisticData keys;
  keys.emplace_back("row", RowOf(line));
  Statistic::Send("albums_exchange_clicked", 0, "disabled", "", "", keys, std::nullopt);
}

void AlbumScreenView::OnActionCounterPressed(AlbumColumnCounter* counter) {
  if (!counter || !_actionInfoPopup) return;
  _actionInfoPopup->Show(Utils::Extensions::GetScreenRect(counter->sceneObject()->FindComponent<engine::RectTransform>()), counter->action());
  Statistic::Send("albums_action_help_pressed", std::to_string(counter->action().actionId), "");
}

void AlbumScreenView::OnHelpPressed() {
  if (!_rulesInfoPopup) return;
  // Without the description part the bubble still opens, at an empty rectangle.
  const engine::Rect at = _albumDescriptionRt ? Utils::Extensions::GetScreenRect(_albumDescriptionRt) : engine::Rect{};
  _rulesInfoPopup->Show(at, false);
  Statistic::Send("albums_screen_help_pressed");
}

void AlbumScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->Back();
}

// ---- Gallery

namespace {
// Two sets, the first complete with a sticker held twice and paying goods besides its products,
// names with markup shown as text; the second is the pass line.
const char* kGalleryAlbum = R"({
  "name": "Summer <b>album</b>",
  "sticker_template": "", "album_template": "", "action_template": "",
  "remain_time": 86400, "vorl_pass_collection_id": 2,
  "actions": [{"action_id": 1, "count": 2, "description": "Send {{number}} gifts"},
              {"action_id": 2, "count": 3, "description": "Get {{number}} vorls"},
              {"action_id": 3, "count": 4, "description": "Win {{number}} games"},
              {"action_id": 4, "count": 1, "description": "Open a magic box"},
              {"action_id": 5, "count": 6, "description": "Chat {{number}} times"}],
  "collections": [
    {"collection_id": 1, "name": "Ocean <i>Friends</i>",
     "stickers": [{"id": 11, "name": "Crab"}, {"id": 12, "name": "Whale"}, {"id": 13, "name": "Octopus"},
                  {"id": 14, "name": "Seahorse"}, {"id": 15, "name": "Turtle"}],
     "prizes": {"products": [{"product": 1, "count": 100}, {"product": 3, "count": 2}],
                "goods": [{"type": "frame", "item_id": "7", "frame_level": 2}, {"type": "hat", "item_id": "31"}]}},
    {"collection_id": 2, "name": "Forest",
     "stickers": [{"id": 21, "name": "Fox"}, {"id": 22, "name": "Owl"}, {"id": 23, "name": "Deer"},
                  {"id": 24, "name": "Bear"}, {"id": 25, "name": "Hedgehog"}],
     "prizes": {"products": [{"product": 1, "count": 300}], "goods": []}}]})";
}  // namespace

// Prepares the data the screen reads, making the config and the player only if there are none yet,
// then overwrites the album, the held collections and the stickers sale, so each run starts from
// the same state.
VORL_GALLERY_SAMPLE(AlbumScreen, "default", [] {
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  GameConfig* config = GameConfig::instance();
  if (!config->albums) config->albums = std::make_shared<Albums::AlbumsConfig>();
  config->albums->ReadFromJson(kGalleryAlbum);
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  // Each pair is a sticker id and the number held. The first set holds all five, with the second
  // sticker twice; the other holds two of its five, one of them three times, so it shows an
  // incomplete line.
  Albums::CollectionStickerCollected ocean{1, {{11, 1}, {12, 2}, {13, 1}, {14, 1}, {15, 1}}};
  Albums::CollectionStickerCollected forest{2, {{21, 1}, {23, 3}}};
  stats->albums().collections = {ocean, forest};
  // A stickers sale runs: its x2 label stands over the head.
  if (!config->sales) config->sales = std::make_shared<Config::SalesConfig>();
  config->sales->stickers = std::make_shared<Config::StickersSale>();
  config->sales->stickers->coefficient = 2;
  // The sale ends a day, 86400 seconds, after the sample is made, so it is still running whenever
  // the sample is opened.
  config->sales->stickers->_finishTime = static_cast<int64_t>(std::time(nullptr)) + 86400;
  return std::any();
})

}  // namespace Vorl
