/*
 * Loads the carrom token packs that the store can sell, shows them in two dialogs and runs their
 * purchases. A view's OnShow starts its dialog's LoadOffer, which waits for the store, builds the
 * packs and hands them back to the view's Initialize. A press travels the other way: pack view,
 * dialog view, StartRequest, the dialog's PurchasePack, then the shared purchase routine. The
 * routines run across waits, so they hold their model by shared pointer and ask again for the
 * view, the app and the store after waiting. Without the app's collaborators the dialogs draw
 * sample packs.
 */
#include "games/minigames/CarromTokenShopDialog.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/reactive/FunctionalTask.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/ModulesConfig.h"
#include "data/player/IStorePurchase.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/minigames/MiniGameScreens.h"
#include "games/minigames/MiniGamesController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/RemoteRawImage.h"

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Vorl::UI::LoadingSpinner);
VORL_PART_BINDING(Vorl::MiniGames::CarromTokensPackView);

namespace Vorl::MiniGames {

VORL_DIALOG_RESOURCE(CarromTokenShopDialog, "CarromTokenShopDlg", CarromTokenShopDialogView)
VORL_GALLERY_SAMPLE(CarromTokenShopDialog, "three_packs", [] { return std::any(); })
VORL_DIALOG_RESOURCE(CarromNotEnoughTokensDialog, "CarromNotEnoughTokensDlg", CarromNotEnoughTokensDialogView)
VORL_GALLERY_SAMPLE(CarromNotEnoughTokensDialog, "one_pack", [] { return std::any(); })
VORL_DIALOG_RESOURCE(CarromErrorTokensDialog, "CarromErrorTokensDlg", CarromErrorTokensDialogView)
VORL_GALLERY_SAMPLE(CarromErrorTokensDialog, "default", [] { return std::any(); })

namespace {
constexpr const char* kShopCarrom = "carrom";

// A token count with a blank between each group of three digits.
std::string ShopTokenCount(uint64_t count) { return Utils::Extensions::ToStringNumberFormat(count, " ", "N0"); }

// What the gallery shows: three packs, two with a bonus.
std::vector<CarromTokenShopPack> GalleryPacks() {
  std::vector<CarromTokenShopPack> packs;
  // The counts match the discount texts: 6000 against 5000 is +20%, 15000 against 10000 is +50%.
  // The first row has equal counts and no discount, so it shows a pack with both the discount and
  // the old count hidden.
  const struct {
    const char* title;
    const char* discount;
    uint64_t count, oldCount;
    const char* price;
  } rows[] = {{"A handful", "", 1000, 1000, "0.99 €"}, {"A pouch", "+20%", 6000, 5000, "4.99 €"}, {"A chest", "+50%", 15000, 10000, "9.90 €"}};
  for (const auto& row : rows) {
    CarromTokenShopPack shown;
    shown.pack.sku = row.title;
    shown.pack.title = row.title;
    shown.pack.discount = row.discount;
    ProductWithOldCount product;
    product.id = ProductType::CarromToken;
    product.count = row.count;
    product.oldCount = row.oldCount;
    shown.pack.products = {product};
    shown.localizedPrice = row.price;
    packs.push_back(std::move(shown));
  }
  return packs;
}
}  // namespace

// ---- A pack

void CarromTokensPackView::Initialize(const CarromTokenShopPack& data, BuyPressed onBuyPressed) {
  // Binds the template's parts first, since all the part pointers tested below are filled by it.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _onBuyPressed = std::move(onBuyPressed);
  _sku = data.pack.sku;
  // Cleared first so that a view filled a second time with a pack without products does not keep
  // the earlier product and sell it under the new sku.
  _product.reset();
  // The first product alone stands for the pack, both here and in the counts below; the cast keeps
  // its basic fields and drops the old count.
  if (!data.pack.products.empty()) _product = static_cast<const ProductBasic&>(data.pack.products.front());
  // Pack texts come from the server: shown plain.
  if (_titleText) _titleText->SetText(data.pack.title);
  if (_discountText) {
    _discountText->SetText(data.pack.discount);
    // The whole object is switched off for an empty discount, so nothing belonging to the label
    // stays visible.
    _discountText->sceneObject()->SetActive(!data.pack.discount.empty());
  }
  // A pack without products shows 0 for both counts; being equal, they also hide the old count.
  const uint64_t count = data.pack.products.empty() ? 0 : data.pack.products.front().count;
  const uint64_t oldCount = data.pack.products.empty() ? 0 : data.pack.products.front().oldCount;
  if (_countText) _countText->SetText(ShopTokenCount(count));
  if (_oldCountText) {
    _oldCountText->SetText(ShopTokenCount(oldCount));
    // The count before the bonus only says something when it differs.
    _oldCountText->sceneObject()->SetActive(oldCount != count);
  }
  // With no picture address nothing is loaded and the template's own image stays.
  if (_packImage && !data.imageUrl.empty()) _packImage->Load(data.imageUrl, 0.3f);
  // The "{count}" placeholder of this text takes the price, not the number of tokens.
  if (_priceText)
    _priceText->SetText(Utils::TextUtils::ReplaceAll(LocalizationData::instance().GetString("ostrel_special_offer_buy_btn", "Buy for {count}"),
                                                     "{count}", Utils::Extensions::TruncatePrice(data.localizedPrice)));
}

// The view passes itself along so that the dialog view can test its buy button and tie the request
// to it. The product is empty for a pack that lists none, and the purchase routine turns that
// down.
void CarromTokensPackView::OnPressed() {
  if (_onBuyPressed) _onBuyPressed(*this, _sku, _product);
}

// The shown texts are read back from the controls, so they give what is on screen; a part the
// template lacks reads as an empty string.
std::string CarromTokensPackView::shownTitle() const { return _titleText ? _titleText->text() : std::string(); }
std::string CarromTokensPackView::shownCount() const { return _countText ? _countText->text() : std::string(); }
std::string CarromTokensPackView::shownOldCount() const { return _oldCountText ? _oldCountText->text() : std::string(); }
std::string CarromTokensPackView::shownPrice() const { return _priceText ? _priceText->text() : std::string(); }

// ---- The offer

namespace {
// Gives null once the app's lifetime has expired, even if the links still hold the collaborators.
// The pointer is not owned, so callers fetch it anew after a wait instead of keeping it.
IStorePurchase* StoreOf(const UI::AppLinks* links) {
  const auto* app = MiniGamesCollaborators::Of(links);
  return app && !app->lifetime.expired() ? app->storePurchase : nullptr;
}

// Whether the store's offers hold one of tokens at all (its packs may still be none).
bool HasTokensOffer() {
  // Tells a missing token offer apart from an offer whose packs all drop out, so that LoadPacks
  // can log the two cases differently.
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::PaymentOffersConfig>();
  if (!record) return false;
  for (const auto& offer : record->offers)
    if (offer.CarromTokensContent()) return true;
  return false;
}

// Static: the routines that log them outlive the dialog that started them.
constexpr CarromTokenOfferLog kShopLog{"CarromTokenShopDialog", "[CarromTokenShopDialog] offer is null",
                                       "[CarromTokenShopDialog] packs is null or empty",
                                       "[CarromTokenShopDialog] Buy failed: product is null!", "[CarromTokenShopDialog] Buy failed:"};
constexpr CarromTokenOfferLog kNotEnoughLog{"CarromNotEnoughTokensDialog", "[CarromNotEnoughTokensDialog] offer is null",
                                            "[CarromNotEnoughTokensDialog] packs is null or empty",
                                            "[CarromNotEnoughTokensDialog] Buy failed: product is null!",
                                            "[CarromNotEnoughTokensDialog] Buy failed:"};

// Joins the packs of every offer with carrom token content into one list, in the order of the
// record. That order matters later: the not-enough-tokens dialog takes the first pack that fits.
// An empty result means no store, no record or no sellable pack.
std::vector<CarromTokenShopPack> OfferPacksOf(const UI::AppLinks* links, const std::string& owner) {
  std::vector<CarromTokenShopPack> packs;
  IStorePurchase* store = StoreOf(links);
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::PaymentOffersConfig>();
  if (!store || !record) return packs;
  const auto* app = MiniGamesCollaborators::Of(links);
  // The bets model serves only to look up pictures here; without it the packs are still listed,
  // with an empty image address.
  std::shared_ptr<BetsModel> bets = app && app->miniGames ? app->miniGames->GetBetsModel(kShopCarrom) : nullptr;
  for (const auto& offer : record->offers) {
    auto content = offer.CarromTokensContent();
    if (!content) continue;
    for (const auto& pack : content->packs) {
      // The price comes from the store rather than from the offer record, and doubles as the test
      // of whether the store knows the sku.
      std::string price = store->StorePriceOf(pack.sku);
      // A pack the store does not sell cannot be bought: it is left out.
      if (price.empty()) {
        Logg::LogError("[" + owner + "] the store does not sell " + pack.sku);
        continue;
      }
      packs.push_back({pack, std::move(price), bets ? bets->GetTokenPackImgPathById(pack.mainImageId) : std::string()});
    }
  }
  return packs;
}
}  // namespace

// The lack is the stake's charge minus the tokens held. With a charge of 5000 and 1200 held it is
// 3800, so of packs with 1000 and 6000 tokens the second is chosen. The bets model may be null; it
// is tested before the balance is read, because no bet can come from a null model.
std::optional<CarromTokenShopPack> TokenPackHelper::GetPackBasedOnLack(const std::vector<CarromTokenShopPack>* offer,
                                                                     const BetsModel* betsModel) {
  if (!offer) {
    Logg::LogError("[TokenPackHelper] offer is null!");
    return std::nullopt;
  }
  std::shared_ptr<BetModel> bet = betsModel ? betsModel->GetCurrentBet(false) : nullptr;
  if (!bet) {
    Logg::LogError("[TokenPackHelper] betsModel is null!");
    return std::nullopt;
  }
  // More tokens held than the stake charges lacks a negative amount: any pack with a product will do.
  return GetPackBasedOnLack(*offer, static_cast<int64_t>(bet->chargeValue) - betsModel->tokenAmount().value());
}

// Takes the first match, not the smallest: for a lack of 3800 and packs of 1000, 15000 and 6000 it
// returns the 15000 one. The comparison is strict, so a pack of exactly 3800 is passed over.
// Counts are unsigned and are capped at INT64_MAX before the cast, since a larger one would turn
// negative and never match.
std::optional<CarromTokenShopPack> TokenPackHelper::GetPackBasedOnLack(const std::vector<CarromTokenShopPack>& packs, int64_t lack) {
  for (const auto& pack : packs)
    for (const auto& product : pack.pack.products)
      if (static_cast<int64_t>(std::min<uint64_t>(product.count, INT64_MAX)) > lack) return pack;
  return std::nullopt;
}

// The result goes into the shared vector the caller passed, which stays empty on every failure, so
// callers test it for emptiness. The log is taken by reference and read after the waits, so it
// must outlive the routine.
engine::Routine CarromTokenOffer::LoadPacks(const UI::AppLinks* links, const CarromTokenOfferLog& log,
                                            std::shared_ptr<std::vector<CarromTokenShopPack>> packs) {
  const std::string owner = log.owner;
  // Thirty rounds of half a second make the 15 s limit; a store that is ready at once costs no
  // wait. The store is looked up anew each round because the app may go away, or the store appear,
  // in between.
  for (int waits = 0; waits < 30; ++waits) {
    IStorePurchase* store = StoreOf(links);
    if (store && store->isStoreReady()) break;
    co_await engine::WaitSeconds(0.5f);
  }
  // Looked up once more, as the loop may have ended by running out of rounds. The checks go from
  // the store to the offer to the packs, so only the first cause is logged in the dialog's own
  // lines.
  IStorePurchase* store = StoreOf(links);
  if (!store || !store->isStoreReady()) Logg::LogError("[" + owner + "] the store is not initialized");
  else if (!HasTokensOffer()) Logg::LogError(log.offerIsNull);
  else if ((*packs = OfferPacksOf(links, owner)).empty()) Logg::LogError(log.packsIsNullOrEmpty);
}

// Each path ends the given state, either failed or complete, so the button waiting on it is
// released. The parameters are taken by value because the routine outlives the call that started
// it, except for the log, which has to be static.
engine::Routine CarromTokenOffer::Purchase(const UI::AppLinks* links, UI::ProgressStatePtr state, const CarromTokenOfferLog& log, std::string sku,
                                           std::optional<ProductBasic> product, std::string placeFrom, std::string source) {
  if (!product) {
    Logg::LogError(log.productIsNull);
    state->OnFailed("product is null");
    co_return;
  }
  IStorePurchase* store = StoreOf(links);
  if (!store) {
    state->OnFailed("the store is not there");
    co_return;
  }
  const auto* app = MiniGamesCollaborators::Of(links);
  // The lifetime is kept as a weak pointer taken before the purchase. The player pointer is a bare
  // one, and after the wait it may be used only if the app still lives. StoreOf returned a store,
  // so app is not null here.
  std::weak_ptr<char> life = app->lifetime;
  PlayerStats* player = app->playerStats;
  // The store reports into a state of its own. The caller's state completes only after the tokens
  // have been mirrored, so whoever waits on it finds the new balance.
  auto purchase = std::make_shared<Merovint::Utils::ProgressState>();
  co_await store->PurchasePack(purchase, sku, placeFrom, source);
  if (purchase->isFailed()) {
    Logg::LogError(std::string(log.buyFailed) + " " + purchase->error());
    state->OnFailed(purchase->error());
    co_return;
  }
  // The purchase ends only once the server has verified it: the pack's tokens are the account's.
  // Coins come with the server's own balance, never from here.
  if (!life.expired() && player) MirrorPurchasedProduct(*player, product->id, static_cast<int64_t>(std::min<uint64_t>(product->count, INT64_MAX)));
  // An app that went away during the purchase skips the mirroring but still counts as a success,
  // since the store did not fail.
  state->Complete();
}

// ---- The shop

engine::Routine CarromTokenShopDialog::LoadOffer(UI::ProgressStatePtr state) {
  // Drawn without the app (the gallery): a sample.
  if (!MiniGamesCollaborators::Of(_links)) {
    if (auto* view = _view()) view->Initialize(GalleryPacks());
    state->Complete();
    co_return;
  }
  // Shared because the loading routine writes into it while this one is suspended.
  auto packs = std::make_shared<std::vector<CarromTokenShopPack>>();
  co_await CarromTokenOffer::LoadPacks(_links, kShopLog, packs);
  // Closed while it waited: nothing to fill.
  if (!isVisible()) {
    state->Complete();
    co_return;
  }
  if (auto* view = _view()) {
    // An empty shop simply closes; the reason has already been logged by LoadPacks.
    if (packs->empty()) view->Hide();
    else view->Initialize(*packs);
  }
  state->Complete();
}

// The view is fetched again after the purchase because the dialog may have lost it meanwhile. The
// buttons are given back on failure as well as success, since Purchase reports errors through the
// state and returns normally.
engine::Routine CarromTokenShopDialog::PurchasePack(UI::ProgressStatePtr state, std::string sku, std::optional<ProductBasic> product) {
  if (auto* view = _view()) view->SetPurchaseRunning(true);
  co_await CarromTokenOffer::Purchase(_links, std::move(state), kShopLog, std::move(sku), std::move(product), kPlaceFrom, kSource);
  if (auto* view = _view()) view->SetPurchaseRunning(false);
}

// ---- Not enough tokens

engine::Routine CarromNotEnoughTokensDialog::LoadOffer(UI::ProgressStatePtr state) {
  if (!MiniGamesCollaborators::Of(_links)) {
    // The second sample is the pack with a bonus of 1000 tokens, so the discount and the old count
    // are both drawn.
    if (auto* view = _view()) view->Initialize(GalleryPacks()[1]);
    state->Complete();
    co_return;
  }
  auto packs = std::make_shared<std::vector<CarromTokenShopPack>>();
  co_await CarromTokenOffer::LoadPacks(_links, kNotEnoughLog, packs);
  if (!isVisible()) {
    state->Complete();
    co_return;
  }
  const auto* app = MiniGamesCollaborators::Of(_links);
  // The bets model is read after the wait, so the lack is measured against the stake and balance
  // at that moment, not those when the dialog opened.
  std::shared_ptr<BetsModel> bets = app && app->miniGames ? app->miniGames->GetBetsModel(kShopCarrom) : nullptr;
  // With no packs the helper is not asked, as LoadPacks has logged the cause. A missing bets model
  // is left to the helper, which logs it and returns nothing.
  std::optional<CarromTokenShopPack> pack = packs->empty() ? std::nullopt : TokenPackHelper::GetPackBasedOnLack(packs.get(), bets.get());
  if (!packs->empty() && !pack) Logg::LogError("[CarromNotEnoughTokensDialog] packs is null");
  if (!pack) HideWithError();
  else if (auto* view = _view()) view->Initialize(*pack);
  state->Complete();
}

// The close button is off while the purchase runs.
engine::Routine CarromNotEnoughTokensDialog::PurchasePack(UI::ProgressStatePtr state, std::string sku, std::optional<ProductBasic> product) {
  // The same frame around the shared purchase as in the shop, but here it blocks the close button,
  // so the dialog stays open until the outcome is known.
  if (auto* view = _view()) view->SetPurchaseRunning(true);
  co_await CarromTokenOffer::Purchase(_links, std::move(state), kNotEnoughLog, std::move(sku), std::move(product), kPlaceFrom,
                                      kSource);
  if (auto* view = _view()) view->SetPurchaseRunning(false);
}

// The error dialog explains that no pack could be offered; a player who saw the pack and closed
// it, bought or not, is told nothing more.
void CarromNotEnoughTokensDialog::HideWithError() {
  // This dialog is hidden before the error dialog is asked for, so the two do not stand on top of
  // each other.
  if (auto* view = _view()) view->Hide();
  if (UI::UIManager* manager = ScreensOf(_links)) manager->ShowDialogOnce<CarromErrorTokensDialog>();
}


void CarromNotEnoughTokensDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  auto* model = _model();
  if (!model) return;
  // The task's lambda owns the model through this shared pointer, so the model survives the store
  // wait even if the dialog is closed.
  auto held = std::static_pointer_cast<CarromNotEnoughTokensDialog>(model->shared_from_this());
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [held](UI::ProgressStatePtr state) { return held->LoadOffer(std::move(state)); });
  // With a spinner the task is handed to it; a template without one has the task started directly,
  // so the offer loads either way.
  if (_spinner) _spinner->ShowImmediate(task);
  else task->Start();
}

void CarromNotEnoughTokensDialogView::Initialize(const CarromTokenShopPack& pack) {
  if (_spinner) _spinner->HideForce();
  // The callback is stored in the pack view, so it holds this view weakly and a press after the
  // view is gone does nothing.
  auto self = weak<CarromNotEnoughTokensDialogView>();
  _packView->Initialize(pack, [self](CarromTokensPackView& pressed, const std::string& sku, const std::optional<ProductBasic>& product) {
    if (auto* view = self.get()) view->OnBuyPressed(pressed, sku, product);
  });
}

void CarromNotEnoughTokensDialogView::SetPurchaseRunning(bool running) {
  if (_closeButton) _closeButton->SetInteractable(!running);
}

void CarromNotEnoughTokensDialogView::OnBuyPressed(CarromTokensPackView& item, const std::string& sku,
                                                   const std::optional<ProductBasic>& product) {
  auto* model = _model();
  // A button that is off marks a purchase under way or done with, so a press arriving then is
  // dropped before any statistics are sent.
  if (!model || !item.buyButton() || !item.buyButton()->interactable()) return;
  UI::FrameworkStatistics::Send("popup_button_click", "CarromNotEnoughTokensDialogView", "",
                                product ? std::to_string(product->count) : std::string("0"));
  // The model is held and the sku and product are copied into the request, because the references
  // belong to the pack view and may not last as long as the purchase.
  auto held = std::static_pointer_cast<CarromNotEnoughTokensDialog>(model->shared_from_this());
  StartRequest(
      item.buyButton(),
      [held, sku, product](UI::ProgressStatePtr state) { return held->PurchasePack(std::move(state), sku, product); },
      UI::AfterSuccess::TakesPresses);
}

// ---- The shop's view

void CarromTokenShopDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  auto* model = _model();
  if (!model) return;
  auto held = std::static_pointer_cast<CarromTokenShopDialog>(model->shared_from_this());
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [held](UI::ProgressStatePtr state) { return held->LoadOffer(std::move(state)); });
  if (_spinner) _spinner->ShowImmediate(task);
  else task->Start();
}

void CarromTokenShopDialogView::Initialize(const std::vector<CarromTokenShopPack>& packs) {
  // The packs are there: the spinner goes at once rather than fading over them.
  if (_spinner) _spinner->HideForce();
  // The view can be filled more than once: the old items are destroyed and forgotten before new
  // ones are made, so _items holds no pointer to a destroyed view from here.
  for (auto* item : _items) engine::SceneObject::Destroy(item->sceneObject());
  _items.clear();
  // Without the template the shop stays empty, with the spinner already gone.
  engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_packPrefab");
  if (!itemTemplate) return;
  for (const auto& pack : packs) {
    engine::SceneObject* made = engine::Instantiate(itemTemplate, _packsContainer);
    auto* item = made ? made->FindComponent<CarromTokensPackView>() : nullptr;
    if (!item) continue;
    // Names count the items really added: _pack0, _pack1 and so on, with no gap for a copy that
    // lacked the component.
    made->SetName("_pack" + std::to_string(_items.size()));
    made->SetActive(true);
    auto self = weak<CarromTokenShopDialogView>();
    item->Initialize(pack, [self](CarromTokensPackView& pressed, const std::string& sku, const std::optional<ProductBasic>& product) {
      if (auto* view = self.get()) view->OnBuyPressed(pressed, sku, product);
    });
    _items.push_back(item);
  }
}

// While a pack is bought the other packs' buttons are off too.
void CarromTokenShopDialogView::SetPurchaseRunning(bool running) {
  // The button whose own request is running is left alone, because StartRequest looks after its
  // state; changing it here would interfere.
  for (auto* item : _items)
    if (item->buyButton() && !IsRequestRunning(item->buyButton())) item->buyButton()->SetInteractable(!running);
}

// One purchase at a time, once a press; the dialog stays for another.
void CarromTokenShopDialogView::OnBuyPressed(CarromTokensPackView& item, const std::string& sku, const std::optional<ProductBasic>& product) {
  auto* model = _model();
  if (!model) return;
  // The running requests are checked across all items, not just the pressed one, so two packs
  // cannot be bought at the same time even if another button still takes presses.
  for (auto* other : _items)
    if (IsRequestRunning(other->buyButton())) return;
  if (!item.buyButton() || !item.buyButton()->interactable()) return;
  UI::FrameworkStatistics::Send("popup_button_click", "CarromTokenShopDialogView", "", product ? std::to_string(product->count) : std::string("0"));
  auto held = std::static_pointer_cast<CarromTokenShopDialog>(model->shared_from_this());
  StartRequest(
      item.buyButton(),
      [held, sku, product](UI::ProgressStatePtr state) { return held->PurchasePack(std::move(state), sku, product); },
      UI::AfterSuccess::TakesPresses);
}

}  // namespace Vorl::MiniGames

namespace {
// Runs during static initialization for its side effect: the component becomes known under the
// name that templates use. The constant itself is not read.
[[maybe_unused]] const bool kCarromTokensPackViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromTokensPackView>("CarromTokensPackView");
  return true;
}();
}  // namespace
