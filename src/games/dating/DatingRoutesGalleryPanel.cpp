/*
 * Shows photo groups through two levels of pooled views and decides what a tap on a photo opens.
 * The panel fills one group view per gallery item, and each group fills one photo view per photo.
 * A photo view registers with the controller and reads its photo's status afresh when news of that
 * photo comes. A tap goes from the photo view through a callback to the panel, which finds the
 * photo in the record again and picks the action. With a controller the record is its current
 * config; without one, the panel and the views work on their own copies. Views must go back
 * through ReturnToPool, which is where photos drop their registrations.
 */
#include "games/dating/DatingRoutesGalleryPanel.h"

#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "dialogs/social/DatingRoutesPaidPhotoDialog.h"
#include "dialogs/social/SocialDialogs.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);

using Config::DatingRoutesPhoto;
using Config::DatingRoutesPhotoGallery;
using Config::DatingRoutesPhotoGalleryItem;
using Config::DatingRoutesPhotoStatus;

namespace {

// Gives an empty rectangle when the object or its RectTransform is missing.
engine::Rect GalleryScreenRectOf(engine::SceneObject* object) {
  const engine::RectTransform* rt = object ? engine::RectTransform::Of(object) : nullptr;
  return rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{};
}

}  // namespace

// ---- One photo

DatingRoutesGalleryPhotoView::DatingRoutesGalleryPhotoView(engine::SceneObject* object) : _object(object) {
  if (!object) return;
  BindDeclaredParts(engine::TemplateParts(object));
  // The button is looked up on the view's own object, unlike the declared parts; without it the
  // photo takes no taps.
  _button = object->FindComponent<engine::Button>();
  std::weak_ptr<char> life = _life;
  if (_button) _buttonToken = _button->onClick.AddListener([this, life] {
    if (!life.expired()) OnClickPhoto();
  });
}

// The controller may be gone already when the app closes: a registration left behind finds the
// view's token expired and does nothing.
DatingRoutesGalleryPhotoView::~DatingRoutesGalleryPhotoView() = default;

void DatingRoutesGalleryPhotoView::Initialize(const DatingRoutesPhoto& photo, DatingRoutesController* controller,
                                              ClickCallback clickPhoto) {
  // A reused view may still be registered, so the old registrations go before the controller is
  // replaced.
  RemoveListeners();
  _controller = controller;
  _photoId = photo.photoId;
  _isHot = photo.isHot;
  // The copy is made only without a controller. With one, photo() searches the live config, so a
  // status changed later is seen.
  _given = controller ? nullptr : std::make_shared<DatingRoutesPhoto>(photo);
  _onClickPhoto = std::move(clickPhoto);
  AddListeners();
  // The order matters: UpdateStatus shows the price container for every locked photo, and
  // UpdatePaidInfo then keeps it only for an unpaid one that has a price.
  UpdateStatus(_photoId);
  UpdatePaidInfo();
  _shown = true;
  // Named after its photo, so a script or a test finds one photo among the copies.
  if (_object) _object->SetName("_photo_" + _photoId);
  DatingRoutesPartActive(_object, true);
}

// The callback is dropped, so a view in the pool holds on to nothing its owner captured. The
// picture and its address stay, which spares a load if the view next shows the same photo.
void DatingRoutesGalleryPhotoView::ReturnToPool() {
  RemoveListeners();
  _onClickPhoto = nullptr;
  _shown = false;
  DatingRoutesPartActive(_object, false);
}

void DatingRoutesGalleryPhotoView::AddListeners() {
  if (!_controller) return;
  // Kept apart from _controller, this tells whether registrations exist and where, since a view in
  // the pool still has its controller but no longer listens.
  _listening = _controller;
  std::weak_ptr<char> life = _life;
  // One handler serves both signals; UpdateStatus compares the id it receives and ignores other
  // photos.
  auto update = [this, life](const std::string& id) {
    if (!life.expired()) UpdateStatus(id);
  };
  _questCompleted = _controller->onQuestCompleted.Add(update);
  _photoReceived = _controller->onPhotoReceived.Add(update);
}

void DatingRoutesGalleryPhotoView::RemoveListeners() {
  // A second call finds null here and does nothing, so the method may be called at any time.
  if (!_listening) return;
  _listening->onQuestCompleted.RemoveRegistration(_questCompleted);
  _listening->onPhotoReceived.RemoveRegistration(_photoReceived);
  _listening = nullptr;
}

// The result points into the view's copy or the controller's config. Use it at once and don't
// store it, since a replaced config would leave it dangling.
const DatingRoutesPhoto* DatingRoutesGalleryPhotoView::photo() const {
  if (_given) return _given.get();
  const auto record = _controller ? _controller->config() : nullptr;
  if (!record || !record->photoGallery) return nullptr;
  for (const DatingRoutesPhotoGalleryItem& item : record->photoGallery->items)
    for (const DatingRoutesPhoto& p : item.photos)
      if (p.photoId == _photoId) return &p;
  return nullptr;
}

bool DatingRoutesGalleryPhotoView::isLocked() const {
  const DatingRoutesPhoto* p = photo();
  // A photo that the record doesn't hold counts as locked, so no picture is loaded for it.
  if (!p) return true;
  switch (p->status) {
    case DatingRoutesPhotoStatus::locked:
    case DatingRoutesPhotoStatus::notPaid:
    case DatingRoutesPhotoStatus::blocked:
    case DatingRoutesPhotoStatus::tripleOffer:
      return true;
    default:
      return false;
  }
}

void DatingRoutesGalleryPhotoView::UpdateStatus(const std::string& photoId) {
  if (photoId != _photoId) return;
  const bool locked = isLocked();
  if (!locked) {
    const std::string url = GameConfig::hasInstance() ? GameConfig::instance()->GetDatingRoutesGalleryPhotoUrl(_photoId) : std::string();
    // Forgetting the address makes the comparison below see a change, so a view without a
    // controller loads its picture at each update.
    if (!_controller && _given) _pictureUrl.clear();
    // Repeated news of a photo already on show loads nothing. The same address is asked for again
    // only while the image is not loaded, which gives a failed load another try.
    if (url != _pictureUrl || (_rawImage && !_rawImage->isLoaded())) {
      _pictureUrl = url;
      if (_rawImage) _rawImage->Load(url, 0.3f);
    }
  } else {
    // With the address forgotten, a later unlock counts as a change and loads the picture.
    _pictureUrl.clear();
    if (_rawImage) _rawImage->Reset();
  }
  _lockShown = locked;
  _hotShown = locked && _isHot;
  _newShown = DatingRoutesController::IsNewDatingRoutesPhoto(_photoId);
  _priceShown = locked;
  DatingRoutesPartActive(_lockedImage, _lockShown);
  DatingRoutesPartActive(_hotImage, _hotShown);
  DatingRoutesPartActive(_newSticker, _newShown);
  DatingRoutesPartActive(_priceInfoContainer, _priceShown);
}

void DatingRoutesGalleryPhotoView::UpdatePaidInfo() {
  // Both values are reset first because a reused view may carry the price of its last photo.
  _priceShown = false;
  _priceText.clear();
  const DatingRoutesPhoto* p = photo();
  if (p && p->status == DatingRoutesPhotoStatus::notPaid && p->paidInfo && p->paidInfo->price) InitializePriceInfo(*p->paidInfo->price);
  DatingRoutesPartActive(_priceInfoContainer, _priceShown);
}

void DatingRoutesGalleryPhotoView::InitializePriceInfo(const ProductBasic& product) {
  _priceShown = true;
  // The price is always written in coins; a count of 50 replaces the placeholder with 50.
  const engine::Markup price = engine::Markup::Format("{count} :coins:", {{"{count}", std::to_string(product.count)}});
  _priceText = price.str();
  if (_priceButtonText) _priceButtonText->SetMarkup(price);
}

void DatingRoutesGalleryPhotoView::OnClickPhoto() {
  // A view in the pool ignores taps, including a direct call of this public method.
  if (!_shown) return;
  // The callback may return this view to its pool: the sticker is hidden from what was shown.
  ClickCallback click = _onClickPhoto;
  // What runs is a local copy, so the callback can return this view to the pool, clearing
  // _onClickPhoto, without destroying the function being executed.
  if (click) click(GalleryScreenRectOf(_object), _photoId);
  _newShown = false;
  DatingRoutesPartActive(_newSticker, false);
}

// ---- One group

DatingRoutesGalleryItemView::DatingRoutesGalleryItemView(engine::SceneObject* object, engine::SceneObject* photoTemplate)
    : _object(object), _prefab(photoTemplate) {
  if (!object) return;
  BindDeclaredParts(engine::TemplateParts(object));
}

void DatingRoutesGalleryItemView::Initialize(const DatingRoutesPhotoGalleryItem& item, DatingRoutesController* controller,
                                             const DatingRoutesGalleryPhotoView::ClickCallback& clickPhoto) {
  // Earlier photo views go back first, so they can be used again for this group and none stays
  // registered for an old photo.
  MoveItemsToPool();
  for (const DatingRoutesPhoto& photo : item.photos) GetPhotoViewItem().Initialize(photo, controller, clickPhoto);
  _titleValue = item.name;
  if (_title) _title->SetText(item.name);
  _shown = true;
  DatingRoutesPartActive(_object, true);
}

// The photos are returned one by one, not just hidden with their parent, because each has to
// remove its own listeners.
void DatingRoutesGalleryItemView::ReturnToPool() {
  MoveItemsToPool();
  _shown = false;
  DatingRoutesPartActive(_object, false);
}

void DatingRoutesGalleryItemView::MoveItemsToPool() {
  _pool.ReturnAll([](DatingRoutesGalleryPhotoView& view) { view.ReturnToPool(); });
}

DatingRoutesGalleryPhotoView& DatingRoutesGalleryItemView::GetPhotoViewItem() {
  return _pool.Take(_prefab, _photosParent, [](engine::SceneObject* made) { return std::make_unique<DatingRoutesGalleryPhotoView>(made); });
}

// Only the views in use are given, not those waiting in the pool.
std::vector<DatingRoutesGalleryPhotoView*> DatingRoutesGalleryItemView::photos() const { return _pool.shown(); }

// ---- The tab

void DatingRoutesGalleryPanel::Bind(engine::SceneObject* content, engine::SceneObject* groupTemplate,
                                    engine::SceneObject* photoTemplate) {
  _content = content;
  _prefab = groupTemplate;
  _photoPrefab = photoTemplate;
}

void DatingRoutesGalleryPanel::Initialize(const DatingRoutesPhotoGallery& gallery, DatingRoutesController* controller,
                                          HintCallback showHint) {
  _controller = controller;
  _showHint = std::move(showHint);
  // Kept only without a controller, so that a later tap can still find its photo after the
  // caller's gallery is gone.
  _given = controller ? nullptr : std::make_shared<DatingRoutesPhotoGallery>(gallery);
  MoveItemsToPool();
  std::weak_ptr<char> life = _life;
  // Each photo view gets a copy of this callback, and the weak token stops one that outlives the
  // panel.
  auto click = [this, life](engine::Rect rect, const std::string& photoId) {
    if (!life.expired()) OnPhotoItemClick(rect, photoId);
  };
  for (const DatingRoutesPhotoGalleryItem& item : gallery.items) GetGalleryItemView().Initialize(item, controller, click);
}

void DatingRoutesGalleryPanel::Clear() { MoveItemsToPool(); }

void DatingRoutesGalleryPanel::MoveItemsToPool() {
  _pool.ReturnAll([](DatingRoutesGalleryItemView& view) { view.ReturnToPool(); });
}

DatingRoutesGalleryItemView& DatingRoutesGalleryPanel::GetGalleryItemView() {
  // The photo template is read when a group is made, so Bind must come before the first
  // Initialize.
  return _pool.Take(_prefab, _content,
                    [this](engine::SceneObject* made) { return std::make_unique<DatingRoutesGalleryItemView>(made, _photoPrefab); });
}

std::vector<DatingRoutesGalleryItemView*> DatingRoutesGalleryPanel::groups() const { return _pool.shown(); }

// Searches the views on show; FindRecordPhoto below searches the data instead.
DatingRoutesGalleryPhotoView* DatingRoutesGalleryPanel::FindPhoto(const std::string& photoId) const {
  for (DatingRoutesGalleryItemView* group : _pool.shown())
    for (DatingRoutesGalleryPhotoView* photo : group->photos())
      if (photo->photoId() == photoId) return photo;
  return nullptr;
}

const DatingRoutesPhoto* DatingRoutesGalleryPanel::FindRecordPhoto(const std::string& photoId) const {
  const DatingRoutesPhotoGallery* gallery = _given.get();
  // Holding the config here keeps it alive during the search. The returned pointer doesn't extend
  // that, so callers use it straight away.
  std::shared_ptr<Config::DatingRoutesConfig> record;
  if (!gallery && _controller) {
    record = _controller->config();
    gallery = record ? record->photoGallery.get() : nullptr;
  }
  if (!gallery) return nullptr;
  for (const DatingRoutesPhotoGalleryItem& item : gallery->items)
    for (const DatingRoutesPhoto& p : item.photos)
      if (p.photoId == photoId) return &p;
  return nullptr;
}

// Works in two steps: the photo's status first selects a Tap value, then the second switch carries
// it out. The value is both stored and returned, and it names the choice even when the action
// could not run, for instance without an Openers instance.
DatingRoutesGalleryPanel::Tap DatingRoutesGalleryPanel::OnPhotoItemClick(engine::Rect rect, const std::string& photoId) {
  const DatingRoutesPhoto* photo = FindRecordPhoto(photoId);
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  // Opening is the starting choice, so it also covers a photo missing from the record, an unpaid
  // one without payment details and every status not listed below.
  _lastTap = Tap::opened;
  if (photo) {
    switch (photo->status) {
      case DatingRoutesPhotoStatus::locked:
        // A locked photo still opens while it is marked as new; otherwise the tap does nothing.
        if (!DatingRoutesController::IsNewDatingRoutesPhoto(photoId)) _lastTap = Tap::nothing;
        break;
      case DatingRoutesPhotoStatus::notPaid:
        if (photo->paidInfo) _lastTap = Tap::paidDialog;
        break;
      case DatingRoutesPhotoStatus::blocked:
        _lastTap = Tap::hint;
        break;
      case DatingRoutesPhotoStatus::tripleOffer:
        _lastTap = Tap::tripleOffer;
        break;
      default:
        break;
    }
  }
  switch (_lastTap) {
    case Tap::nothing:
      break;
    case Tap::hint:
      if (_showHint) _showHint(rect);
      break;
    case Tap::tripleOffer:
      // The offer must be enabled in the game config; if it isn't, no dialog appears but the
      // result is still tripleOffer.
      if (ui && GameConfig::hasInstance() && GameConfig::instance()->tripleOfferEnabled())
        ui->ShowDialogImmediately<UI::TripleOfferDialogKey>(std::any(std::string("photoGallery")));
      break;
    case Tap::paidDialog:
      if (const DatingRoutesPhoto* photo = FindRecordPhoto(photoId); ui && photo && photo->paidInfo) {
        // For coins the routes buy it with the server; for money the store's verified purchase
        // unlocks it through the server's news.
        DatingRoutesController* controller = _controller;
        // The purchase callback can run long after this method has returned, so it carries the
        // panel's token and buys nothing once the panel is gone.
        std::weak_ptr<char> life = _life;
        ui->ShowDialogImmediately<FeatureDialogs::DatingRoutesPaidPhotoDialog>(std::any(FeatureDialogs::DatingRoutesPaidPhotoDialogParameters{
            photo->paidInfo->sku, photo->paidInfo->price, nullptr, photoId, [controller, life](const std::string& id) {
              if (!life.expired() && controller) controller->BuyPhoto(id);
            }}));
      }
      break;
    case Tap::opened:
      // The tapped rectangle is handed over before the dialog is shown, so it is already in place
      // when the dialog starts.
      if (_controller) _controller->SetAnimationRt(DatingRoutesAnimationRect{rect.x, rect.y, rect.width, rect.height, true});
      if (ui)
        ui->ShowDialogImmediately<FeatureDialogs::DatingRoutesGalleryPhotoDialog>(
            std::any(FeatureDialogs::DatingRoutesGalleryPhotoDialog::ShowParameters{photoId}));
      // Opening uses up the new mark, which decides the next tap on a photo that is still locked:
      // the first one opens it, the following one gives nothing.
      DatingRoutesController::RemoveNewDatingRoutesPhoto(photoId);
      break;
  }
  return _lastTap;
}

}  // namespace Vorl
