/*
 * Runs a two-page shop dialog for magic boxes or league passes: a grid of chests, then one pack's
 * contents with its buy button. OnShowWith takes the given data or builds it from the controller
 * and passes it to the view's Initialize; a chest press, or a lone pack, leads to InitializePage2.
 * A buy press goes from view to model, whose Purchase coroutine waits on a shared answer written
 * by the controller's events or by OnHide. Initialize sorts the model's own pack list, so code
 * that reads its front depends on running afterwards.
 */
#include "dialogs/shop/MagicBoxesDialog.h"
#include "engine/loop/Time.h"
#include <cmath>

#include <algorithm>
#include <utility>

#include "analytics/Statistic.h"
#include "dialogs/shop/MagicBoxPageSupport.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "net/records/GoodsRecords.h"
#include "net/records/StoreProductRecords.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/offers/OffersController.h"
#include "shop/payments/MobilePayments.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "engine/ui/TemplateValue.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::TimerEx);
VORL_PART_BINDING(MagicBoxPackView);

VORL_DIALOG_RESOURCE(MagicBoxesDialog, "MagicBoxesDlg", MagicBoxesDialogView)
VORL_DIALOG_ANSWERS(UI::MagicBoxesDialogKey, MagicBoxesDialog)

namespace {

// The lambda runs during static initialisation and returns a value only so that it can initialise
// a constant. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kMagicBoxesPartsRegistered = [] {
  engine::ComponentRegistry::Register<MagicBoxPack>("MagicBoxPack");
  engine::ComponentRegistry::Register<MagicBoxPackView>("MagicBoxPackView");
  return true;
}();

std::string MagicBoxesText(const char* key, const char* fallback) { return Vorl::LocalizationData::instance().GetString(key, fallback); }

// The chests' pictures: the kinds of box have their own, a pack of an unknown kind the plain one.
std::string MagicBoxesChestIcon(const Config::MagicBox& box) {
  // The pass is tested before the type, so a pack with a league pass gets the cup whatever its
  // type says.
  if (box.leaguePass) return "🏆";
  if (box.type == "p_rnw") return "💎";
  if (box.type == "p_rs") return "👑";
  return "🎁";
}

}  // namespace

// ---- Model

MagicBoxesController* MagicBoxesDialog::controller() const {
  // The lifetime is checked before the raw controller pointer is read. Callers must expect null,
  // which is also the case in the gallery.
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  return game && !game->lifetime.expired() ? game->magicBoxesController : nullptr;
}

// Gives an empty tag when the configuration, the experiment or its "tag" entry is absent, so the
// statistic is still sent, just without a tag.
std::string MagicBoxesDialog::GetExperimentTag() {
  if (!GameConfig::hasInstance()) return {};
  const auto& experiments = GameConfig::instance()->experiments;
  const auto it = experiments.find("box_popup_without_buying");
  if (it == experiments.end()) return {};
  const auto tag = it->second.experimentData.find("tag");
  return tag == it->second.experimentData.end() ? std::string() : tag->second;
}

engine::Routine MagicBoxesDialog::OnShowWith(UI::ProgressStatePtr state, const MagicBoxData* given) {
  const std::string tag = GetExperimentTag();
  engine::Preferences::SetInt(PlayerPrefsKeys::magicBoxShownFirstTime, 1);
  engine::Preferences::Save();
  MagicBoxesController* boxes = controller();
  // Cleared first because the model can be shown again: a show without data must not report the
  // place of the one before.
  _statisticPlace.clear();
  if (const auto* data = given) {
    _boxData = *data;
    _statisticPlace = data->place;
  } else {
    // The fallback covers magic boxes only, never league passes. Its last argument leaves
    // needUpdateTime off, so such a show doesn't touch the controller's last showing time.
    _boxData = MagicBoxData(PackFilter::magicbox, boxes ? boxes->magicboxPacks : std::vector<Payments::MagicBoxPackData>{}, "", false);
  }
  MagicBoxesDialogView* view = _view();
  if (view) {
    // This sorts the packs inside _boxData when there are several, so the statistic below reports
    // the type of the cheapest one. Sent earlier, it would report whichever pack came first in the
    // input.
    view->Initialize(_boxData);
    const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
    view->InitializeCustomAnimation(game && game->offersController ? game->offersController->customAnimationTransform : nullptr);
  }
  // The dialog's own show statistic, in place of the common one.
  if (_boxData->packFilter == PackFilter::magicbox) {
    if (!_boxData->packs.empty() && !_boxData->packs.front().pack.sku.empty())
      Statistic::Send("opened_magic_pack_dialog", _boxData->packs.front().pack.type, _statisticPlace, tag);
  } else if (_boxData->packFilter == PackFilter::leaguepass) {
    Statistic::Send("opened_leaguepass_dialog", "", _boxData->place);
  }
  if (boxes && _boxData->packFilter == PackFilter::magicbox && _boxData->needUpdateTime) boxes->UpdateLastShowingTime();
  // Drops the registrations of an earlier show first; otherwise a second show would add its
  // handlers to the old ones and each event would be handled twice.
  Unsubscribe();
  if (boxes) {
    // The handlers hold the dialog weakly, so a registration in the controller doesn't keep it
    // alive, and a late event finds nothing to call.
    std::weak_ptr<MagicBoxesDialog> self = std::dynamic_pointer_cast<MagicBoxesDialog>(shared_from_this());
    const auto hide = [self] {
      if (auto dialog = self.lock()) dialog->OnMagicBoxDisabled();
    };
    // Only the event for the kind of pack on show closes the dialog: league passes being disabled
    // leaves a magic box dialog open. A reset, subscribed below, closes either kind.
    Utils::Event<>* disabled = _boxData->packFilter == PackFilter::leaguepass ? &boxes->leaguepassDisabled : &boxes->magicboxesDisabled;
    _plainTokens.emplace_back(disabled, disabled->Add(hide));
    _plainTokens.emplace_back(&boxes->onReset, boxes->onReset.Add(hide));
    _plainTokens.emplace_back(&boxes->purchaseFailed, boxes->purchaseFailed.Add([self] {
      if (auto dialog = self.lock()) dialog->OnPurchaseFailed();
    }));
    // purchaseSuccess carries the bought pack, so its event type differs from the plain ones and
    // its token is kept apart from _plainTokens.
    _successToken = boxes->purchaseSuccess.Add([self](const Payments::MagicBoxPackData& bought) {
      if (auto dialog = self.lock()) dialog->OnPurchaseSuccess(bought);
    });
    if (view) view->SubscribeButtonStates(boxes);
  }
  // The base class's show comes last, after the view has been filled and the events subscribed.
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void MagicBoxesDialog::OnMagicBoxDisabled() {
  if (auto* shown = _view()) shown->Hide();
}

void MagicBoxesDialog::Unsubscribe() {
  // The stored event pointers point into the controller. When it is no longer reachable they are
  // not followed, and the tokens are simply forgotten.
  if (MagicBoxesController* boxes = controller()) {
    for (auto& [event, token] : _plainTokens) event->RemoveRegistration(token);
    if (_successToken) boxes->purchaseSuccess.RemoveRegistration(_successToken);
  }
  // Clearing the list and zeroing the token makes a second call harmless, which matters because
  // both OnShowWith and OnHide call this.
  _plainTokens.clear();
  _successToken = 0;
  if (MagicBoxesDialogView* view = _view()) view->UnsubscribeButtonStates();
}

void MagicBoxesDialog::OnHide() {
  ADialogWithStatistics::OnHide();
  // Closing can cut short a purchase or a flight of prizes, and the callback that would release
  // the coin counter may then never reach the dialog. The hold is therefore released here as well.
  Payments::HoldCoinsForPurchase(false);
  Unsubscribe();
  // The handlers that would answer the waiting purchase are gone: it ends here. The store's
  // purchase goes on without the dialog, and the server's balance shows when it is verified.
  if (_purchaseAnswer && *_purchaseAnswer == 0) *_purchaseAnswer = kClosedBeforeAnswer;
  // Purchase owns its own shared pointer to the answer, so letting go of this one doesn't take the
  // value from the waiting coroutine. An answer of 1 or 2 that has already arrived is left as it
  // is.
  _purchaseAnswer.reset();
  // The controller's routine never waits for a dialog that is gone.
  if (MagicBoxesController* boxes = controller(); boxes && boxes->animationCallback) boxes->animationCallback->Continue();
}

void MagicBoxesDialog::FindShowingBoxPackData(const std::string& sku) {
  MagicBoxesController* boxes = controller();
  // An unknown sku leaves _showingBoxData empty, and InitializePage2 checks for that.
  _showingBoxData = boxes ? boxes->GetPackDataBySku(sku) : std::nullopt;
  // Without the controller (the gallery) the pack comes from what the dialog shows.
  if (!boxes && _boxData)
    for (const auto& pack : _boxData->packs)
      if (pack.pack.sku == sku) _showingBoxData = pack;
}

void MagicBoxesDialog::OnBuyButtonPressed(const std::string& sku) {
  MagicBoxesDialogView* view = _view();
  if (!view || sku.empty() || !controller()) return;
  // The click is counted only after the guards, so a press without a view, a sku or a controller
  // sends nothing.
  SendPopupButtonClick("buy", "");
  std::weak_ptr<MagicBoxesDialog> self = std::dynamic_pointer_cast<MagicBoxesDialog>(shared_from_this());
  // The sku is captured by value because the request outlives this call. If the dialog has gone
  // when the request starts, it gets an empty routine.
  view->StartRequest(view->buyButton(), [self, sku](UI::ProgressStatePtr state) {
    auto dialog = self.lock();
    return dialog ? dialog->Purchase(std::move(state), sku) : engine::Routine{};
  });
}

engine::Routine MagicBoxesDialog::Purchase(UI::ProgressStatePtr state, std::string sku) {
  MagicBoxesController* boxes = controller();
  if (!boxes) {
    state->OnFailed("no magic boxes");
    co_return;
  }
  // The answer starts at 0, meaning still waiting; 1 is success, 2 is failure, and
  // kClosedBeforeAnswer is written by OnHide. It is shared so that the coroutine can still read it
  // after the model has dropped its copy.
  auto answer = std::make_shared<int>(0);
  _purchaseAnswer = answer;
  // The coin counter waits for the prizes to land before it shows the server's balance.
  Payments::HoldCoinsForPurchase(true);
  // PurchasePack's result arrives through the controller's events. The answer is stored beforehand
  // so that an event raised during this very call is caught too.
  boxes->PurchasePack(sku, _statisticPlace);
  const std::function<bool()> answered = [answer] { return *answer != 0; };
  // The coroutine resumes once the answer is no longer 0. Success, failure and hiding each write
  // it, so the wait ends in all three cases.
  co_await engine::WaitUntil{answered};
  if (*answer == 1) state->Complete();
  else if (*answer == kClosedBeforeAnswer) state->OnFailed("the dialog closed before the purchase ended");
  else state->OnFailed("the purchase failed");
}

void MagicBoxesDialog::OnPurchaseSuccess(const Payments::MagicBoxPackData& purchasedBoxData) {
  // Completes the waiting request at once, before the prizes fly; the coin hold lasts until the
  // flight has finished. The answer can be null, because the controller may report a purchase this
  // dialog didn't start.
  if (_purchaseAnswer) *_purchaseAnswer = 1;
  // Removes this dialog's key from the opener's queue, so a copy waiting there doesn't come up
  // after the purchase.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->RemoveDialogFromQueue(&UI::UiTypes::Of<UI::MagicBoxesDialogKey>());
  const std::vector<ProductBasic> products = MagicBoxProductsOf(purchasedBoxData.pack);
  MagicBoxesDialogView* view = _view();
  // With nothing to fly, or no view to fly it from, the finish is called directly. Without that
  // call the controller's routine and the coin counter would be left waiting.
  if (products.empty() || !view) {
    OnPurchaseAnimationFinished();
    return;
  }
  std::weak_ptr<MagicBoxesDialog> self = std::dynamic_pointer_cast<MagicBoxesDialog>(shared_from_this());
  view->AnimatePurchasedProducts(products, [self] {
    if (auto dialog = self.lock()) dialog->OnPurchaseAnimationFinished();
  });
}

void MagicBoxesDialog::OnPurchaseFailed() {
  if (_purchaseAnswer) *_purchaseAnswer = 2;
  // No prizes will fly after a failure, so the coin counter is released and the controller's
  // routine continued right here, just as the end of the animation does after a success.
  Payments::HoldCoinsForPurchase(false);
  if (MagicBoxesController* boxes = controller(); boxes && boxes->animationCallback) boxes->animationCallback->Continue();
}

void MagicBoxesDialog::OnPurchaseAnimationFinished() {
  // Reached from the flight's callback, or directly when there is no flight. The callback goes
  // through a weak pointer, so after the dialog is destroyed it does nothing, and OnHide has its
  // own release and Continue.
  if (MagicBoxesController* boxes = controller(); boxes && boxes->animationCallback) boxes->animationCallback->Continue();
  Payments::HoldCoinsForPurchase(false);
}

// ---- Chest

void MagicBoxPack::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  BindButton();
}

void MagicBoxPack::BindButton() {
  // Called on creation and again from SetData, so a button not found the first time gets another
  // chance. The check on _button keeps a reused chest from gaining a second listener, which would
  // report one press twice.
  if (_button || !sceneObject()) return;
  _button = sceneObject()->FindComponent<engine::Button>();
  if (!_button) return;
  auto self = weak<MagicBoxPack>();
  _button->onClick.AddListener([self] {
    if (auto* chest = self.get()) chest->OnChestPressed();
  });
}

void MagicBoxPack::SetData(const Payments::MagicBoxPackData& data, const std::string& icon) {
  BindButton();
  _data = data;
  if (_icon) _icon->SetText(icon);
  if (_costText) _costText->SetText(data.storeMetadata.localizedPriceString);
  // The name is hidden here and switched on again by the longer overload. A pooled chest that last
  // showed a league name therefore doesn't carry it over to a magic box.
  if (_name) _name->sceneObject()->SetActive(false);
}

void MagicBoxPack::SetData(const Payments::MagicBoxPackData& data, const std::string& icon, engine::Color nameColor,
                           const std::string& name) {
  // Must come before the name is set, since the short overload switches the name off.
  SetData(data, icon);
  if (!_name) return;
  _name->sceneObject()->SetActive(true);
  _name->SetColor(nameColor);
  _name->SetText(name);
}

void MagicBoxPack::OnChestPressed() {
  // The sku is read at the moment of the press, so a reused chest reports the pack it was last
  // given.
  if (onPackPressed) onPackPressed(_data.pack.sku);
}

// ---- View

void MagicBoxesDialogView::OnCreated() {
  UI::CustomVisualizationDialogView<MagicBoxesDialog>::OnCreated();
  engine::SceneObject* root = sceneObject();
  // The declared parts are bound first; the two fallbacks below only fill what the template left
  // unbound.
  BindDeclaredParts(engine::TemplateParts(root));
  // The panel that flies is the dialog's container.
  if (!_dialogBack) _dialogBack = engine::RectTransform::Of(_dialogContainer);
  if (!_productWidget) _productWidget = engine::Prefabs::FindTemplate(root, "_productWidget");
  // The parts that belong to one kind of pack say so on the template.
  std::function<void(engine::SceneObject*)> collect = [&](engine::SceneObject* object) {
    for (engine::SceneObject* child : object->children()) {
      if (const auto kind = engine::TemplateValue(child, "packFilter"))
        _containers.push_back({child, *kind == "magicbox" ? PackFilter::magicbox : *kind == "leaguepass" ? PackFilter::leaguepass : PackFilter::all});
      // The search goes on below tagged objects too, so parts nested at any depth are collected. A
      // value other than "magicbox" or "leaguepass" counts as all, and such a part shows for both
      // kinds.
      collect(child);
    }
  };
  if (_dialogContainer) collect(_dialogContainer);
}

engine::Button* MagicBoxesDialogView::buyButton() const { return _packView ? _packView->buyButton() : nullptr; }
engine::Button* MagicBoxesDialogView::backButton() const { return _backButton.get(); }

MagicBoxPack* MagicBoxesDialogView::TakeChest() {
  // Chests are taken from the front and returned to the back, so they come out in the order they
  // went in. A new one is made only when the pool is empty.
  if (!_chestPool.empty()) {
    MagicBoxPack* chest = _chestPool.front();
    _chestPool.erase(_chestPool.begin());
    chest->sceneObject()->SetActive(true);
    return chest;
  }
  if (!_chestTemplate) _chestTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_chestTemplate");
  if (!_chestTemplate || !_chestsParent) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_chestTemplate, _chestsParent);
  if (!made) return nullptr;
  made->SetActive(true);
  MagicBoxPack* chest = made->FindComponent<MagicBoxPack>();
  // The component may sit on the copy's root or deeper. The result can still be null, and
  // Initialize then stops adding chests.
  return chest ? chest : made->FindComponentInChildren<MagicBoxPack>(true);
}

void MagicBoxesDialogView::Initialize(const std::optional<MagicBoxData>& boxData) {
  for (MagicBoxPack* chest : _chests) {
    // Chests from the previous show are switched off and pooled before any early return, so an
    // empty pack list leaves no old chests on screen.
    chest->sceneObject()->SetActive(false);
    _chestPool.push_back(chest);
  }
  _chests.clear();
  MagicBoxesDialog* model = _model();
  if (!model || !boxData || boxData->packs.empty()) return;
  const PackFilter filter = boxData->packFilter;
  const bool pass = filter == PackFilter::leaguepass;
  for (const ContainerGroupByType& group : _containers)
    group.container->SetActive(group.filter == PackFilter::all || group.filter == filter);
  // The pagers are looked up afresh on each call, among the container's direct children only. The
  // list has to be ready before ShowFirstPage or ShowSecondPage, which turn these pagers.
  _linePagers.clear();
  if (_dialogContainer)
    for (engine::SceneObject* child : _dialogContainer->children())
      if (auto* pager = child->FindComponent<Widgets::LineGroup>()) {
        // A page slides in within a few frames: half the way left each frame.
        pager->_swapSpeed = 30;
        pager->_resizeSpeed = 30;
        pager->Initialize();
        _linePagers.push_back(pager);
      }
  // Kept in a member because InitializePage2 puts the box's name in the same text, and
  // ShowFirstPage needs the original title back.
  _firstPageTitle = pass ? MagicBoxesText("leaguepass_title", "League pass") : MagicBoxesText("novice_box_title", "Novice chest");
  if (_titleText) _titleText->SetText(_firstPageTitle);
  // The model's own list is sorted, cheapest first: what the first page and the statistics read.
  auto& packs = const_cast<std::vector<Payments::MagicBoxPackData>&>(model->boxData()->packs);
  if (packs.size() == 1) {
    // The page is shown first: its parts are found once it is active.
    canShowBackBtn = false;
    // canShowBackBtn is set to false beforehand because ShowSecondPage reads it: with a single
    // pack there is no first page to go back to.
    ShowSecondPage();
    if (!packs.front().pack.sku.empty()) InitializePage2(packs.front().pack.sku);
  } else {
    if (_desciptionText)
      _desciptionText->SetText(pass ? MagicBoxesText("leaguepass_description", "One of this chests can help you progress in the game quickler!")
                                    : MagicBoxesText("novice_box_description", "One of this chests can help you adapt in the game quickler!"));
    // The numeric price is compared, not the localised string, which would put "10,99" before
    // "2,99". Packs of equal price keep their given order.
    std::stable_sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) {
      return a.storeMetadata.localizedPrice < b.storeMetadata.localizedPrice;
    });
    canShowBackBtn = true;
    auto self = weak<MagicBoxesDialogView>();
    for (const Payments::MagicBoxPackData& pack : packs) {
      // A pack without a sku can't be bought or looked up later, so it gets no chest, though it
      // stays in the list.
      if (pack.pack.sku.empty()) continue;
      MagicBoxPack* chest = TakeChest();
      if (!chest) break;
      _chests.push_back(chest);
      chest->onPackPressed = [self](const std::string& sku) {
        if (auto* view = self.get()) view->OnPackPressed(sku);
      };
      // The grid places its chests: the chest asks for its height, it is not set over the grid.
      auto* element = chest->sceneObject()->FindComponent<engine::LayoutElement>();
      // A pooled chest already has its layout element, so one is added only on first use.
      if (!element) element = chest->sceneObject()->MakeComponent<engine::LayoutElement>();
      // Index 0 holds the height for magic boxes and index 1 the one for league passes.
      element->SetPreferredHeight(_cheastHeights[pass ? 1 : 0]);
      if (pass) {
        std::string name;
        const uint32_t level = pack.pack.leaguePass ? pack.pack.leaguePass->level : 0;
        if (GameConfig::hasInstance())
          for (const auto& league : GameConfig::instance()->leaguesConfig)
            if (league.leagueId == level) {
              name = league.name;
              break;
            }
        // Each space becomes a line break, so a name of two words takes two lines under the chest.
        // The name stays empty when no league in the configuration matches the level.
        std::replace(name.begin(), name.end(), ' ', '\n');
        const LeaguepassSprite* sprite = LeaguepassSpriteOf(pack.pack);
        chest->SetData(pack, sprite ? sprite->sprite : MagicBoxesChestIcon(pack.pack),
                       sprite ? sprite->color : engine::Color::FromBytes(0xff, 0xd5, 0x4a), name);
      } else {
        chest->SetData(pack, SmallChestSprite(pack.pack));
      }
    }
    ShowFirstPage();
  }
  if (_bonusText) _bonusText->sceneObject()->SetActive(!pass);
  if (_timer) _timer->sceneObject()->SetActive(!pass);
  // The front pack is the cheapest after the sort, so the bonus and the countdown on the page are
  // that pack's. The list can't be empty here, because of the check at the top.
  if (!pass && !packs.front().pack.sku.empty()) {
    const Config::MagicBox& first = packs.front().pack;
    _priceLevel = first.priceLevel;
    if (_bonusText) _bonusText->SetText(MagicBoxesText("bonus", "Bonus") + " " + std::to_string(first.discountPercent) + "%");
    if (_timer) {
      const uint64_t now = Network::ServerTime::time();
      // Both times are unsigned, so they are compared before subtracting: an end of 1000 with a
      // current time of 1200 gives 0, not a huge number.
      const double left = first.endDate > now ? static_cast<double>(first.endDate - now) : 0.0;
      // The end is set as the widget's own clock plus the seconds left by server time, so a wrong
      // device clock doesn't change the length of the countdown.
      _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(left));
    }
  }
  if (_footerText)
    _footerText->SetText(pass ? MagicBoxesText("leaguepass_hint", "Press on a button for get more info")
                              : MagicBoxesText("novice_chest_press_description", "Press on a chest, for preview content"));
}

void MagicBoxesDialogView::InitializePage2(const std::string& sku) {
  // Reset before the early returns, so a failed lookup doesn't leave the previous pack's set count
  // and plus icon behind.
  _setsShown = 0;
  if (_plusIcon) _plusIcon->SetActive(false);
  MagicBoxesDialog* model = _model();
  if (!model) return;
  // Writes the result into the model, where the buy press later reads the sku. The pack on the
  // page and the pack that is bought are thus the same one.
  model->FindShowingBoxPackData(sku);
  const auto& shown = model->showingBoxData();
  if (!shown || shown->pack.sku.empty()) {
    Logg::LogError("[MagicBoxesDialogView] Can't initialize magic boxes page 2 becouse showBoxData == null");
    return;
  }
  const Config::MagicBox& box = shown->pack;
  const bool pass = model->boxData() && model->boxData()->packFilter == PackFilter::leaguepass;
  if (!pass) {
    Statistic::Send("opened_description_magic_pack", std::to_string(box.id), "");
    if (_titleText) _titleText->SetText(box.name);
  }
  if (_chestIcon) {
    const LeaguepassSprite* sprite = pass ? LeaguepassSpriteOf(box) : nullptr;
    // A league pass takes its picture from the sprite list by level and a magic box by its id;
    // both fall back to the common chest icons.
    _chestIcon->SetText(pass ? (sprite ? sprite->sprite : MagicBoxesChestIcon(box)) : BigChestSprite(box));
  }
  // The widgets of the page before go back to the pool and come out again for this pack.
  _productWidgets.Fill(MagicBoxProductsOf(box), _productWidget, _productsParent, nullptr, ProductSize::middle, nullptr);
  _setsShown = MagicBoxSetsOf(box);
  // Three sets are shown as "+ 3". With none, the text is emptied and the slot and the plus icon
  // are hidden.
  if (_setsText) _setsText->SetText(_setsShown ? "+ " + std::to_string(_setsShown) : std::string());
  if (_bigRewardSlotParent) _bigRewardSlotParent->SetActive(_setsShown > 0);
  if (_plusIcon) _plusIcon->SetActive(_setsShown > 0);
  if (_packView) {
    auto self = weak<MagicBoxesDialogView>();
    // The pack view gets an empty product list because the page shows the products in its own
    // widgets. It contributes the buy button and the price, and its arguments to the callback are
    // ignored.
    _packView->Show(box.sku, {}, [self](const std::string&, const std::vector<ProductBasic>&,
                                                               const std::vector<engine::RectTransform*>&) {
      if (auto* view = self.get()) view->OnBuyButtonPressed();
    });
    const std::string store = shown->storeMetadata.localizedPriceString;
    // Set after Show, so this wording is what stays on the button, for example "Buy for 0,99 €".
    // An empty store price leaves the text empty instead of a bare "Buy for".
    if (engine::Text* price = _packView->priceText())
      price->SetText(store.empty() ? std::string() : MagicBoxesText("buy_for", "Buy for") + " " + store);
    MagicBoxesController* boxes = model->controller();
    // The subscription reports only later changes, so the controller's current state is applied by
    // hand here. Without a controller the button stays as Show left it.
    if (boxes) ChangeBuyButtonState(pass ? PackFilter::leaguepass : PackFilter::magicbox,
                                    (pass ? boxes->leaguepassButtonState : boxes->magicboxButtonState).isActive());
  }
}

void MagicBoxesDialogView::OnPackPressed(const std::string& sku) {
  // The page is shown first: its parts are found once it is active.
  ShowSecondPage();
  InitializePage2(sku);
}

std::string MagicBoxesDialogView::SmallChestSprite(const Config::MagicBox& box) const {
  // The first entry with the box's id wins; an id not in the list falls back to the icon chosen by
  // kind.
  for (const ChestSprite& sprite : _chestSprites)
    if (sprite.id == box.id) return sprite.smallSprite;
  return MagicBoxesChestIcon(box);
}

std::string MagicBoxesDialogView::BigChestSprite(const Config::MagicBox& box) const {
  for (const ChestSprite& sprite : _chestSprites)
    if (sprite.id == box.id) return sprite.bigSprite;
  return MagicBoxesChestIcon(box);
}

const LeaguepassSprite* MagicBoxesDialogView::LeaguepassSpriteOf(const Config::MagicBox& box) const {
  // A box without a pass gets -1 as its level, so it isn't mistaken for a pass of level 0.
  const int level = box.leaguePass ? static_cast<int>(box.leaguePass->level) : -1;
  for (const LeaguepassSprite& sprite : _leaguepassSprites)
    if (sprite.leagueId == level) return &sprite;
  return nullptr;
}

void MagicBoxesDialogView::OnShow() {
  UI::CustomVisualizationDialogView<MagicBoxesDialog>::OnShow();
  // The first pulse comes a rest after the show.
  _time = _growTime + _narrowTime;
}

void MagicBoxesDialogView::Update() {
  // Only a box of price level 3 makes the bonus text pulse. _priceLevel is set in Initialize from
  // the cheapest magic box.
  if (_priceLevel == 3 && _bonusText) {
    _time += engine::Time::deltaTime();
    if (_time < _growTime + _narrowTime) {
      // While growing, x runs from -0.5 to 0.5, and while narrowing from 0.5 to 1.5. The sine
      // below turns that into 0 up to 1 and back to 0, with no jump where the two phases meet.
      // Halfway through growing, x is 0 and the pulse is half grown.
      const float x = _time < _growTime ? _time / _growTime - 0.5f : (_time - _growTime) / _narrowTime + 0.5f;
      const float grown = std::clamp(0.5f * std::sin(static_cast<float>(M_PI) * x) + 0.5f, 0.f, 1.f);
      // Maps the pulse to a scale between 1 and _growScale: with a _growScale of 1.2, a half-grown
      // pulse gives 1.1.
      const float scale = (_growScale - 1.f) * grown + 1.f;
      if (auto* rect = engine::RectTransform::Of(_bonusText->sceneObject())) rect->SetLocalScale({scale, scale, scale});
    } else if (_time >= _growTime + _narrowTime + _relaxTime) {
      // Between the end of the pulse and this point the scale isn't touched; that gap of
      // _relaxTime is the rest. Setting the time to 0 starts the next growth.
      _time = 0;
    }
  }
  UI::CustomVisualizationDialogView<MagicBoxesDialog>::Update();
}

void MagicBoxesDialogView::ShowFirstPage() {
  _onSecondPage = false;
  for (Widgets::LineGroup* pager : _linePagers) pager->SetPage(0);
  if (_firstPage) _firstPage->SetActive(true);
  if (_secondPage) _secondPage->SetActive(false);
  // Puts back the title that a box's name may have replaced on the second page.
  if (_titleText) _titleText->SetText(_firstPageTitle);
  if (_backButton) _backButton->sceneObject()->SetActive(false);
}

void MagicBoxesDialogView::ShowSecondPage() {
  _onSecondPage = true;
  for (Widgets::LineGroup* pager : _linePagers) pager->SetPage(1);
  if (_firstPage) _firstPage->SetActive(false);
  if (_secondPage) _secondPage->SetActive(true);
  if (_backButton) _backButton->sceneObject()->SetActive(canShowBackBtn);
}

void MagicBoxesDialogView::OnBuyButtonPressed() {
  MagicBoxesDialog* model = _model();
  // A second press while a purchase is running is ignored, so one purchase can't start another.
  if (!model || !model->showingBoxData() || IsRequestRunning(buyButton())) return;
  // The pack's press switched its button off; the request helper holds it from here, and gives it
  // back when the purchase fails.
  if (_packView) _packView->SetButtonInteractable(true);
  // The model starts the request on this view's buy button, which is why IsRequestRunning is asked
  // about the same button.
  model->OnBuyButtonPressed(model->showingBoxData()->pack.sku);
}

void MagicBoxesDialogView::ChangeBuyButtonState(PackFilter filter, bool state) {
  const MagicBoxesDialog* model = _model();
  // Both kinds of state change are subscribed whatever is on show, so a change for the other kind
  // is dropped here. A league pass update can't switch a magic box's button.
  if (!model || !model->boxData() || model->boxData()->packFilter != filter || !_packView) return;
  // A running purchase keeps its button off whatever the controller says meanwhile.
  if (IsRequestRunning(buyButton())) return;
  _packView->SetButtonInteractable(state);
}

void MagicBoxesDialogView::SubscribeButtonStates(MagicBoxesController* controller) {
  // Releases an earlier subscription first, because the tokens below are about to be overwritten
  // and the old handlers could then no longer be removed.
  UnsubscribeButtonStates();
  _states = controller;
  if (!controller) return;
  auto self = weak<MagicBoxesDialogView>();
  _magicboxStateToken = controller->magicboxButtonState.onStateChanged.Add([self](bool state) {
    if (auto* view = self.get()) view->ChangeMagicboxButtonState(state);
  });
  _leaguepassStateToken = controller->leaguepassButtonState.onStateChanged.Add([self](bool state) {
    if (auto* view = self.get()) view->ChangeLeaguepassButtonState(state);
  });
}

void MagicBoxesDialogView::UnsubscribeButtonStates() {
  // _states remembers the controller that issued the tokens, so they are given back to that same
  // one. Setting it to null afterwards makes a repeated call do nothing.
  if (_states) {
    _states->magicboxButtonState.onStateChanged.RemoveRegistration(_magicboxStateToken);
    _states->leaguepassButtonState.onStateChanged.RemoveRegistration(_leaguepassStateToken);
  }
  _states = nullptr;
  _magicboxStateToken = _leaguepassStateToken = 0;
}

void MagicBoxesDialogView::AnimatePurchasedProducts(const std::vector<ProductBasic>& products, std::function<void()> onFinished) {
  // The flights start from the widgets InitializePage2 filled for the pack on show. A product with
  // no widget there still goes into the flight, with no starting place.
  FlyMagicBoxProducts(_productWidgets.inUse(), products, std::move(onFinished));
}

// ---- Gallery: three boxes on the first page, cheapest first

VORL_GALLERY_SAMPLE(MagicBoxesDialog, "default", [] {
  std::vector<Payments::MagicBoxPackData> packs;
  const std::tuple<int, const char*, const char*, double> boxes[] = {
      {1, "Golden chest", "4,99 €", 4.99}, {2, "Wooden chest", "0,99 €", 0.99}, {3, "Silver chest", "1,99 €", 1.99}};
  // Given out of price order: Initialize turns 4.99, 0.99 and 1.99 into Wooden, Silver and Golden.
  // The bonus text then reads the Wooden chest's 50%.
  for (const auto& [id, name, price, value] : boxes) {
    Payments::MagicBoxPackData pack;
    pack.pack.id = id;
    pack.pack.name = name;
    pack.pack.sku = "box_" + std::to_string(id);
    pack.pack.type = "p_nvc_m";
    pack.pack.discountPercent = 50;
    pack.pack.products = {{static_cast<int>(500 * id), ProductType::Coins}};
    pack.storeMetadata.localizedPriceString = price;
    pack.storeMetadata.localizedPrice = value;
    packs.push_back(pack);
  }
  return std::any(MagicBoxData(PackFilter::magicbox, std::move(packs), "gallery", false));
})

// The league passes: each chest by its pass level, the league's name under it.
VORL_GALLERY_SAMPLE(MagicBoxesDialog, "league pass", [] {
  std::vector<Payments::MagicBoxPackData> packs;
  // Level 2, for example, gives id 12, sku "pass_2", 600 coins and a price of 2.99. The names
  // under the chests come from the game configuration, not from pack.name.
  for (uint32_t level : {1u, 2u, 3u}) {
    Payments::MagicBoxPackData pack;
    pack.pack.id = static_cast<int32_t>(10 + level);
    pack.pack.name = "League pass";
    pack.pack.sku = "pass_" + std::to_string(level);
    pack.pack.leaguePass = std::make_shared<Config::LeaguePass>();
    pack.pack.leaguePass->level = level;
    pack.pack.products = {{static_cast<int>(300 * level), ProductType::Coins}};
    pack.storeMetadata.localizedPriceString = std::to_string(level) + ",99 €";
    pack.storeMetadata.localizedPrice = level + 0.99;
    packs.push_back(pack);
  }
  return std::any(MagicBoxData(PackFilter::leaguepass, std::move(packs), "gallery", false));
})

VORL_GALLERY_SAMPLE(MagicBoxesDialog, "one box", [] {
  // A lone pack makes Initialize skip the grid and open the second page with no back button. With
  // no controller here, FindShowingBoxPackData finds the pack by its sku in the dialog's own data.
  Payments::MagicBoxPackData pack;
  pack.pack.id = 4;
  pack.pack.name = "Novice chest";
  pack.pack.sku = "box_4";
  pack.pack.type = "p_nvc_m";
  pack.pack.discountPercent = 70;
  pack.pack.products = {{2000, ProductType::Coins}, {3, ProductType::Kick}};
  pack.storeMetadata.localizedPriceString = "2,99 €";
  pack.storeMetadata.localizedPrice = 2.99;
  return std::any(MagicBoxData(PackFilter::magicbox, {pack}, "gallery", false));
})

}  // namespace Vorl::FeatureDialogs
