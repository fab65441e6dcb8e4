/*
 * Shows the coin pack promotion from one promo record in GameConfig, which the model and the view
 * each read for themselves. The model works out the background's address, holds a texture
 * reference while it loads, and runs the base show only once the texture has settled or the wait
 * is over. The view rebuilds its colours, offset and goods' pictures from the record on each show.
 * The hold is taken before the wait and given back on hide, so a hide in the middle of the wait
 * also ends it. The shop button goes from the view to the model, which opens the bank.
 */
#include "dialogs/shop/CoinsBonusSalePromoDialog.h"

#include <functional>
#include <utility>

#include "core/utils/images/RemoteTexture.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "net/records/PathTemplateRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "shop/offers/OffersController.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "analytics/Statistic.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Image);

VORL_DIALOG_RESOURCE(CoinsBonusSalePromoDialog, "CoinsBonusSalePromoDlg", CoinsBonusSalePromoDialogView)

namespace {

// Lends a raw pointer into the config's current sale, so callers fetch it anew instead of keeping
// it. Null stands for no config instance, no sale or no promo alike, and one check covers all
// three.
const Config::CoinBonusSale::Promo* CoinsBonusPromo() {
  if (!GameConfig::hasInstance()) return nullptr;
  const auto& sale = GameConfig::instance()->coinsBonusSale;
  return sale ? sale->promo.get() : nullptr;
}

}  // namespace

// The background's texture, held from the show's request to the hide.
struct CoinsBonusSalePromoDialog::BackgroundHold {
  std::unique_ptr<Utils::RemoteTexture::Reference> reference;
};

const DialogsCollaborators* CoinsBonusSalePromoDialog::app() const { return DialogsCollaborators::Of(_links); }

std::string CoinsBonusSalePromoDialog::BackgroundAddress() {
  const Config::CoinBonusSale::Promo* promo = CoinsBonusPromo();
  if (!promo || promo->backgroundUrlTemplate.empty()) return {};
  // The placeholder is filled in before the check, so the check judges the very address that will
  // be requested. With a resolution named "hd", a template ending in "back_{resolution}.png" would
  // end in "back_hd.png".
  const std::string address = Config::ReplaceAll(promo->backgroundUrlTemplate, "{resolution}", GameConfig::CurrentResolutionName());
  if (!engine::Markup::IsImageAddressAllowed(address)) {
    Logg::LogError("[CoinsBonusSalePromoDialog] The background's address is not allowed: " + address);
    // An empty address makes OnShowWith skip the fetch and the wait, so the dialog still shows,
    // only without the background.
    return {};
  }
  return address;
}

engine::Routine CoinsBonusSalePromoDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  StoreShownDate();
  // A hold left by an earlier show is given up before a new one is made, so a repeated show never
  // keeps two textures.
  ReleaseBackground();
  _backgroundShown = false;
  const std::string address = BackgroundAddress();
  if (!address.empty()) {
    CoinsBonusSalePromoDialogView* view = _view();
    // The hold is a member, not a local of this routine, so that OnHide can drop it while the
    // routine is suspended.
    _backRef = std::make_shared<BackgroundHold>();
    _backRef->reference = Utils::RemoteTexture::GetTexture(address, view ? view->sceneObject() : nullptr);
    // The background is awaited a few seconds at most: a slow or dead server never keeps the
    // dialog (nor the queue behind it) from showing.
    std::weak_ptr<CoinsBonusSalePromoDialog> self = std::dynamic_pointer_cast<CoinsBonusSalePromoDialog>(shared_from_this());
    // The limit is a fixed moment, not a count of checks: a show that starts at time 100 stops
    // waiting at 105 at the latest.
    const double until = engine::Time::time() + kBackgroundWaitSeconds;
    // The wait ends as soon as the dialog is gone, the hold was released, the texture is ready or
    // the time is up. The weak pointer is locked for each check alone, so waiting does not keep
    // the dialog alive.
    std::function<bool()> settled = [self, until] {
      auto dialog = self.lock();
      return !dialog || !dialog->_backRef || !dialog->_backRef->reference || dialog->_backRef->reference->isReady() ||
             engine::Time::time() >= until;
    };
    co_await engine::WaitUntil(settled);
    // The dialog may have gone during the suspension, so it is locked again before a member is
    // touched, and the members are then reached through this pointer.
    auto dialog = self.lock();
    if (!dialog) co_return;
    // Read again after the wait, because a hide in the meantime clears the hold. The reference is
    // then null and the dialog goes on without its background.
    Utils::RemoteTexture::Reference* reference = dialog->_backRef ? dialog->_backRef->reference.get() : nullptr;
    // Ready and not failed are both asked for: a failed texture takes the other branch, where its
    // own error goes into the warning.
    if (reference && reference->isReady() && !reference->isFailed()) {
      dialog->_backgroundShown = true;
      if (CoinsBonusSalePromoDialogView* shown = dialog->_view()) shown->SetBackTexture(address);
    } else {
      Logg::LogWarning("[CoinsBonusSalePromoDialog] Shown without its background: " +
                       (reference && reference->isFailed() ? reference->error() : std::string("not there in time")));
    }
  }
  // Reached with the background, without it and with no address at all; only a dialog that has
  // gone leaves earlier.
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void CoinsBonusSalePromoDialog::OnHide() {
  // Every hide, by the cross, the shop button or the manager, ends alike.
  ReleaseBackground();
  ADialogWithStatistics::OnHide();
}

// Disposes of the reference first and then drops the hold. Calling it again finds no hold and does
// nothing, so both the start of a show and each hide can call it.
void CoinsBonusSalePromoDialog::ReleaseBackground() {
  if (_backRef && _backRef->reference) _backRef->reference->Dispose();
  _backRef.reset();
}

void CoinsBonusSalePromoDialog::OpenShop() {
  const DialogsCollaborators* game = app();
  // The lifetime is checked before the controller is read, since the collaborators are used only
  // while the game they belong to is alive.
  if (game && !game->lifetime.expired() && game->offersController) game->offersController->ShowBankDialog(kShopPlace);
}

// ---- View

void CoinsBonusSalePromoDialogView::BindParts() {
  engine::SceneObject* root = sceneObject();
  // Looked up until found and then kept. Both SetBackTexture and ApplyPromo ask for it, because
  // the background is set before the base show and the goods come later.
  if (!_itemTemplate && root) _itemTemplate = engine::TemplateParts(root).GetTemplate("_itemTemplate");
}

void CoinsBonusSalePromoDialogView::SetBackTexture(const std::string& address) {
  BindParts();
  // The texture is held and ready: the picture takes it at once.
  if (_remoteBack) _remoteBack->Load(address, 0.0f);
}

void CoinsBonusSalePromoDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  ApplyPromo();
}

void CoinsBonusSalePromoDialogView::ApplyPromo() {
  BindParts();
  // The old copies go before the promo is checked, so a show whose promo has vanished leaves no
  // goods of the last one, and a repeated show does not double them.
  for (engine::SceneObject* item : _items) engine::SceneObject::Destroy(item);
  _items.clear();
  _itemAddresses.clear();
  const Config::CoinBonusSale::Promo* promo = CoinsBonusPromo();
  if (!promo || !promo->bonuses) return;
  if (promo->backgroundOffset && _remoteBack)
    if (engine::RectTransform* back = engine::RectTransform::Of(_remoteBack->sceneObject()))
      back->SetAnchoredPosition({promo->backgroundOffset->x, promo->backgroundOffset->y});
  // A colour that cannot be parsed changes nothing: the icon, and likewise the texts below, keep
  // the colour they have.
  if (std::optional<engine::Color> close = engine::Color::ParseHtml(promo->closeColor); close && _closeIcon) _closeIcon->SetColor(*close);
  if (std::optional<engine::Color> color = engine::Color::ParseHtml(promo->textColor); color && _descriptions) {
    std::vector<engine::Text*> texts;
    _descriptions->FindComponentsInChildren<engine::Text>(texts, true);
    for (engine::Text* text : texts) text->SetColor(*color);
  }
  const CoinsBonusSalePromoDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  const Profile* profile = game && !game->lifetime.expired() && game->playerStats ? &game->playerStats->profile() : nullptr;
  // Without a profile the male pictures are taken. The gender matters only for frames and hats;
  // icons and gifts do not ask for it.
  const Gender gender = profile ? profile->gender : Gender::Male;
  const auto& bonuses = *promo->bonuses;
  if (GameConfig::hasInstance())
    if (const auto& inventory = GameConfig::instance()->inventory) {
      // The order of these loops is the order on screen and in itemAddresses(): frames, hats,
      // icons, then new gifts.
      for (const auto& frame : bonuses.frames) AddGiftItem(inventory->GetFrameStaticUrl(std::to_string(frame.id), gender));
      for (const auto& hat : bonuses.hats) AddGiftItem(inventory->GetHatStaticUrl(std::to_string(hat.id), gender));
      for (const auto& icon : bonuses.icons) AddGiftItem(inventory->GetIconUrl(std::to_string(icon.id), IconSize::Large));
    }
  // Gifts depend on their own record, so they are still pictured when the inventory is missing,
  // and the other way round.
  if (GameConfig::hasInstance() && GameConfig::instance()->gifts)
    for (int32_t gift : bonuses.newGifts)
      AddGiftItem(Config::ReplaceAll(Config::Gifts::GetGiftImageUrl(std::to_string(gift)), "{resolution}", GameConfig::CurrentResolutionName()));
  std::string pictured;
  for (const std::string& address : _itemAddresses) pictured += " " + address;
  Logg::Log("[CoinsBonusSalePromoDialog] " + std::to_string(_itemAddresses.size()) + " bonus goods pictured:" + pictured);
}

// Adds one copy of the template for one picture. The copy and its address are stored together, so
// _items and _itemAddresses keep the same length and order; an empty address or a failed copy adds
// to neither.
void CoinsBonusSalePromoDialogView::AddGiftItem(const std::string& url) {
  if (!_itemTemplate || !_giftsContainer) return;
  if (url.empty()) {
    Logg::LogWarning("[CoinsBonusSalePromoDialog] A bonus good without a picture is left out");
    return;
  }
  engine::SceneObject* copy = engine::Instantiate(_itemTemplate, _giftsContainer);
  if (!copy) return;
  // The copy is switched on explicitly, so the template itself can stay hidden.
  copy->SetActive(true);
  _items.push_back(copy);
  _itemAddresses.push_back(url);
  if (auto* image = copy->FindComponentInChildren<::RemoteRawImage>(true)) image->Load(url, kItemAppearSeconds);
}

void CoinsBonusSalePromoDialogView::OnOpenShopPressed() {
  CoinsBonusSalePromoDialog* model = _model();
  if (!model) return;
  // The click is reported and the bank asked for before the dialog hides.
  RunOnce(_shopButton, [this, model] {
    Statistic::Send("coins_bonus_sale_promo_shop_clicked");
    model->OpenShop();
    Hide();
  });
}

// The packs bring a frame, a hat and an icon; their pictures are the catalogue's.
VORL_GALLERY_SAMPLE(CoinsBonusSalePromoDialog, "default", [] {
  // An existing config is reused; otherwise the sample makes its own, as the view reads everything
  // through GameConfig.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  auto group = [](Artifact::Type type, const char* address, const char* id) {
    Config::InventoryGroup made;
    made.type = type;
    made.template_ = address;
    InventoryItem item;
    item.type = type;
    item.id = id;
    made.items.push_back(item);
    return made;
  };
  config->inventory = std::make_shared<Config::InventoryConfig>(std::vector<Config::InventoryGroup>{
      group(Artifact::Type::Frames, "https://content.vorlroom.example/frames/{id}/{sex}.png", "7"),
      group(Artifact::Type::Hats, "https://content.vorlroom.example/hats/{id}/{behaviour}.png", "31"),
      group(Artifact::Type::Icons, "https://content.vorlroom.example/icons/{size}/{id}.png", "15")});
  auto sale = std::make_shared<Config::CoinBonusSale>();
  sale->promo = std::make_shared<Config::CoinBonusSale::Promo>();
  sale->promo->bonuses = std::make_shared<Config::CoinBonusSale::Promo::Bonuses>();
  // These ids have to match the catalogue's above, where they are texts: 7 becomes "7" on the way
  // to the frame's address.
  sale->promo->bonuses->frames = {{7}};
  sale->promo->bonuses->hats = {{31}};
  sale->promo->bonuses->icons = {{15}};
  config->coinsBonusSale = sale;
  // The dialog takes no parameter, so the sample hands over an empty value.
  return std::any();
})

}  // namespace Vorl::FeatureDialogs
