/*
 * Builds the pets shop's offers from the configuration and runs their purchases. Fill reads the
 * two pack lists and InitPack rebuilds the groups the parameters ask for, keeping a weak handle to
 * each view made. A press comes back through a callback to the dialog view, which finds the
 * pressed pack among those handles, starts one request on its button and switches the other offers
 * off until the answer. The model only looks up the controllers and the balance and sends the hint
 * statistic. Callbacks hold the view weakly, because an answer can come after the dialog has gone.
 */
#include "dialogs/games/PetOffersDialog.h"

#include <algorithm>

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "net/records/PetRequestsRecords.h"
#include "progress/pets/PetOfferViews.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetRealOfferWidgetView.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsProbabilityPopup.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PetOffersDialog, "PetOffersDlg", PetOffersDialogView)

namespace {
// The not-enough-money dialog's reason for pet food.
constexpr int32_t kBuyFeedReason = 14;
}  // namespace

// Looked up afresh on each call and null without collaborators, so every caller has to check the
// result before using it.
PetOffersController* PetOffersDialog::petOffersController() const {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  return game ? game->petOffersController : nullptr;
}

// The pets controller is reached through the offers controller, so it is null whenever that one
// is.
PetsController* PetOffersDialog::petsController() const {
  PetOffersController* offers = petOffersController();
  return offers ? offers->petsController() : nullptr;
}

// A balance that can't be read counts as 0: a pack with a price then ends in the not-enough-money
// dialog, not in a request.
uint64_t PetOffersDialog::coins() const {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  return game && game->playerStats ? game->playerStats->money().value() : 0;
}

// The box type is set as the statistic's reference before the click is sent, and it stays there
// afterwards.
void PetOffersDialog::SendHintClickStat(int32_t petBoxType) {
  _customStatRef = std::to_string(petBoxType);
  SendPopupButtonClick("hint", "");
}

// Destroys the views of the previous fill before the handles are dropped, since without the
// handles the views could no longer be found here. A view that has already gone reads as null and
// is skipped.
void PetOffersDialogView::Clear() {
  for (auto& view : _offersView)
    if (PetOfferViewBase* made = view.get()) engine::SceneObject::Destroy(made->sceneObject());
  _offersView.clear();
  for (auto& widget : _realOfferWidgetViews)
    if (PetRealOfferWidgetView* made = widget.get()) engine::SceneObject::Destroy(made->sceneObject());
  _realOfferWidgetViews.clear();
}

// Both lists are copied out of the configuration. A missing module or a missing petOffers record
// leaves them empty, and the dialog then opens without packs instead of failing.
void PetOffersDialogView::Fill(const PetOffersShowParameters& parameters) {
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  std::vector<Config::PetOfferInfo> goldOffers;
  if (pets && pets->petOffers) goldOffers = pets->petOffers->goldOffers;
  std::vector<Config::PetOfferInfo> realOffers;
  if (pets && pets->petOffers) realOffers = pets->petOffers->realOffers;
  InitPack(realOffers, goldOffers, parameters);
}

// The store list comes first and the coin list second. Both have the same type, so swapping them
// would compile and give each pack the wrong template and the wrong purchase.
void PetOffersDialogView::InitPack(const std::vector<Config::PetOfferInfo>& realOffers, const std::vector<Config::PetOfferInfo>& goldOffers,
                                   const PetOffersShowParameters& parameters) {
  // Clearing first lets a second fill replace the offers; without it each pack would appear twice.
  Clear();
  InitRealOfferWidgets(parameters.showWidgetOffers);
  InitGoldOfferPacks(goldOffers, parameters.showGoldPackOffers);
  InitRealOfferPacks(realOffers, parameters.showRealPackOffers);
}

void PetOffersDialogView::InitRealOfferWidgets(bool shown) {
  PetOffersDialog* model = _model();
  PetOffersController* offers = model ? model->petOffersController() : nullptr;
  // This test has to stay ahead of the loop, which dereferences the offer's configuration with no
  // check of its own.
  if (!shown || !offers || !offers->IsOfferConfigActiveAndHaveContent()) return;
  engine::SceneObject* widgetTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_realOfferWidgetPrefab");
  if (!widgetTemplate) return;
  for (const Config::PetOfferContent& content : PetOffersController::config()->content) {
    engine::SceneObject* made = engine::Instantiate(widgetTemplate, _widgetOfferPlaceholder);
    auto* widget = made ? made->FindComponent<PetRealOfferWidgetView>() : nullptr;
    if (!widget) continue;
    made->SetActive(true);
    auto self = weak<PetOffersDialogView>();
    // The handlers are added before Initialize, so nothing the widget raises from then on is
    // missed. A purchase in one widget switches off the packs as well as the other widgets.
    widget->onPurchaseItem.Add([self] {
      if (auto* view = self.get()) view->SetAllOffersInteractable(false);
    });
    widget->onPurchaseFailed.Add([self] {
      if (auto* view = self.get()) view->SetAllOffersInteractable(true);
    });
    widget->onPurchaseSuccess.Add([self](PetRealOfferWidgetView* const& bought) {
      if (auto* view = self.get()) view->RemoveWidgetFromShop(bought);
    });
    widget->Initialize(offers, content, _fromPlace, false);
    _realOfferWidgetViews.push_back(widget->weak<PetRealOfferWidgetView>());
  }
}

// Clones a pack template under the parent and records its view for offersView. Null comes back
// when the template or its view component is missing, and the callers then skip that pack and go
// on with the next. The clone is made active before the caller initializes it.
PetOfferViewBase* PetOffersDialogView::MakePack(const char* templateName, engine::SceneObject* parent) {
  engine::SceneObject* packTemplate = engine::Prefabs::FindTemplate(sceneObject(), templateName);
  engine::SceneObject* made = packTemplate ? engine::Instantiate(packTemplate, parent) : nullptr;
  auto* view = made ? made->FindComponent<PetOfferViewBase>() : nullptr;
  if (!view) return nullptr;
  made->SetActive(true);
  _offersView.push_back(view->weak<PetOfferViewBase>());
  return view;
}

void PetOffersDialogView::InitGoldOfferPacks(const std::vector<Config::PetOfferInfo>& goldOffers, bool shown) {
  if (!shown) return;
  for (const Config::PetOfferInfo& info : goldOffers)
    if (PetOfferViewBase* view = MakePack("_miniOfferPackPrefab", _miniOfferPlaceholder))
      view->Initialize(PetOfferData{info, {}}, [self = weak<PetOffersDialogView>()](const Config::PetOfferInfo& pack) {
        if (auto* shop = self.get()) shop->OnBuyGoldButtonPressed(pack);
      }, nullptr);
}

// Store packs differ from coin packs in two ways: they carry the store's data for their sku, and
// they have a hint callback, where coin packs pass null.
void PetOffersDialogView::InitRealOfferPacks(const std::vector<Config::PetOfferInfo>& realOffers, bool shown) {
  if (!shown) return;
  for (const Config::PetOfferInfo& info : realOffers) {
    // A sku the store has no data for still gets its pack, with empty metadata in place of the
    // store's.
    PetOfferData data{info, PetOffersController::StoreProductOf(info.sku).value_or(platform::StoreProductMetadata{})};
    if (PetOfferViewBase* view = MakePack("_maxOfferPackPrefab", _maxOfferPlaceholder))
      view->Initialize(
          data,
          [self = weak<PetOffersDialogView>()](const Config::PetOfferInfo& pack) {
            if (auto* shop = self.get()) shop->OnBuyRealButtonPressed(pack);
          },
          [self = weak<PetOffersDialogView>()](const Config::PetOfferInfo& pack, engine::Rect rect) {
            if (auto* shop = self.get()) shop->OnHintButtonPressed(pack, rect);
          });
  }
}

// Gives only the views that still exist, in the order they were made: coin packs, then store
// packs. The raw pointers are for use at once, not for keeping, since the next fill destroys the
// views.
std::vector<PetOfferViewBase*> PetOffersDialogView::offersView() const {
  std::vector<PetOfferViewBase*> out;
  for (const auto& view : _offersView)
    if (PetOfferViewBase* made = view.get()) out.push_back(made);
  return out;
}

std::vector<PetRealOfferWidgetView*> PetOffersDialogView::realOfferWidgetViews() const {
  std::vector<PetRealOfferWidgetView*> out;
  for (const auto& widget : _realOfferWidgetViews)
    if (PetRealOfferWidgetView* made = widget.get()) out.push_back(made);
  return out;
}

// Covers packs and widgets alike, so that no second purchase can be started from another group
// while one is running.
void PetOffersDialogView::SetAllOffersInteractable(bool value) {
  for (PetOfferViewBase* view : offersView()) view->SetButtonInteractable(value);
  for (PetRealOfferWidgetView* widget : realOfferWidgetViews()) widget->SetOfferItemButtonInteractable(value);
}

void PetOffersDialogView::RemoveWidgetFromShop(PetRealOfferWidgetView* widget) {
  // The bought widget leaves the list before the buttons come back on, so its own button is not
  // switched on again. Handles whose widget has gone are dropped in the same pass.
  std::erase_if(_realOfferWidgetViews, [widget](const engine::Weak<PetRealOfferWidgetView>& held) { return held.get() == widget || !held.get(); });
  SetAllOffersInteractable(true);
}

// Checks the balance, finds the pressed pack and sends one request for it. Nothing is deducted
// here; the coins are only compared with the price.
void PetOffersDialogView::OnBuyGoldButtonPressed(const Config::PetOfferInfo& info) {
  PetOffersDialog* model = _model();
  PetsController* pets = model ? model->petsController() : nullptr;
  if (!model || !pets) return;
  // A missing or non-positive price becomes 0, which no balance falls short of, so such a pack
  // goes straight to the request.
  const uint64_t cost = info.cost && info.cost->count > 0 ? info.cost->count : 0;
  const uint64_t coins = model->coins();
  // The subtraction can't wrap, because it runs only when the coins are fewer than the cost. With
  // 300 coins and a cost of 450 the dialog is told 150. The cap keeps a huge difference from
  // turning negative in the signed cast.
  if (coins < cost) {
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowNotEnoughMoneyDialog(kBuyFeedReason, static_cast<int64_t>(std::min<uint64_t>(cost - coins, INT64_MAX)));
    return;
  }
  // The list holds coin and store packs together, so id and sku both have to match. If two packs
  // share both, the last one is taken.
  PetOfferViewBase* pressed = nullptr;
  for (PetOfferViewBase* view : offersView())
    if (view->pack().id == info.id && view->pack().sku == info.sku) pressed = view;
  if (!pressed) return;
  auto self = weak<PetOffersDialogView>();
  // The food is copied, as is the id below, because the answer comes after this call has returned
  // and the info reference may be gone by then.
  const std::optional<ProductBasic> food = info.food ? std::optional<ProductBasic>(*info.food) : std::nullopt;
  const bool started = StartCallbackRequest(pressed->buyButton(), [pets, id = info.id, food, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::PetBuyFeedResponse>>>();
    // The coroutine lambda captures nothing and takes all it needs as parameters. Parameters are
    // copied into the coroutine's frame, while captures would live in the temporary lambda, which
    // is destroyed before the routine resumes.
    engine::Routines::Start(nullptr, [](auto s, PetsController* controller, int32_t offer, std::optional<ProductBasic> bought, engine::Weak<PetOffersDialogView> shop,
                                        std::function<void()> ok, std::function<void(const std::string&)> ko) -> engine::Routine {
      co_await controller->BuyFood(s, offer);
      // A failed state means the request itself failed: the error is passed on and the shop
      // closes. A refusal by the server arrives as a result without success; that leaves the shop
      // open and its buttons come back on below.
      if (s->isFailed()) {
        Logg::LogError("Purchase petbox by gold error: " + s->error());
        ko(s->error());
        if (auto* view = shop.get()) {
          view->SetAllOffersInteractable(true);
          view->Hide();
        }
        co_return;
      }
      ok();
      // A sale the server refused shows nothing.
      if (s->result() && s->result()->success && bought) controller->ShowPetRewardDialog({}, bought);
      if (auto* view = shop.get()) view->SetAllOffersInteractable(true);
    }(state, pets, id, food, self, done, failed));
  });
  // The pressed button is the request's; the others wait with it.
  if (started) SetAllOffersInteractable(false);
}

// The same steps as for coins but with no balance check, as the store takes the payment. The pack
// is found by its sku alone.
void PetOffersDialogView::OnBuyRealButtonPressed(const Config::PetOfferInfo& info) {
  PetOffersDialog* model = _model();
  PetOffersController* offers = model ? model->petOffersController() : nullptr;
  if (!offers) return;
  PetOfferViewBase* pressed = nullptr;
  for (PetOfferViewBase* view : offersView())
    if (view->pack().sku == info.sku) pressed = view;
  if (!pressed) return;
  auto self = weak<PetOffersDialogView>();
  const std::optional<ProductBasic> food = info.food ? std::optional<ProductBasic>(*info.food) : std::nullopt;
  const bool started = StartCallbackRequest(pressed->buyButton(), [offers, sku = info.sku, food, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
    offers->PurchasePack(
        sku,
        [offers, food, self, done] {
          // The request is ended first. The food and the pets are then handled without the view,
          // so a player who closed the shop meanwhile still gets them; only the buttons need the
          // view. Unlike the coin purchase, this path adds the food to the stock itself.
          done();
          // The server verified the pack: its food into the stock, its pets asked for and shown.
          if (PetsController* pets = offers->petsController()) {
            if (food) pets->AddFood(*food);
            pets->GetRewardedPets();
          }
          if (auto* view = self.get()) view->SetAllOffersInteractable(true);
        },
        [self, failed](const std::string& error) {
          // A failed store purchase leaves the shop open for another try, where a failed coin
          // request closes it.
          failed(error);
          Logg::LogError("Purchase petbox error: " + error);
          if (auto* view = self.get()) view->SetAllOffersInteractable(true);
        },
        PetOffersDialog::fromPlc);
  });
  // The request's callbacks are what switch the buttons back on, so they go off only when a
  // request has really started.
  if (started) SetAllOffersInteractable(false);
}

void PetOffersDialogView::OnHintButtonPressed(const Config::PetOfferInfo& info, engine::Rect rect) {
  // A pack without a pet box has nothing to explain. The popup is an optional part, and the click
  // is counted even when the template has none.
  if (!info.petBox) return;
  if (_hint) _hint->Show(rect, info.petBox->type);
  if (PetOffersDialog* model = _model()) model->SendHintClickStat(info.petBox->type);
}

namespace {

// Two coin packs and a store pack with a pet box, and the timed offer's fox.
std::any PetOffersSample() {
  // The configuration component and the modules' setup come before the update that loads the
  // sample's packs.
  engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"pets", true, {R"({"tickDuration":3600,"type":1,"petOffers":{"goldOffers":[
          {"id":1,"title":"Snack","food":{"id":57,"count":10},"cost":{"id":1,"count":100}},
          {"id":2,"title":"Feast","food":{"id":57,"count":50},"cost":{"id":1,"count":450}}],
        "realOffers":[{"sku":"pets_food_pack","title":"Big basket","comment":"With {amount} pet box",
          "food":{"id":57,"count":120},"petBox":{"type":2,"count":1}}]}})"}}});
  // Default parameters leave all three groups switched on.
  return std::any(PetOffersShowParameters{});
}

}  // namespace

VORL_GALLERY_SAMPLE(PetOffersDialog, "coin and store packs", PetOffersSample)

}  // namespace Vorl::FeatureDialogs
