/*
 * Lists the story's photos as pooled tiles and keeps them in step with the gallery service. The
 * page's Init takes a tile per photo, from the spare ones or newly made, and the tile sets up its
 * photo view, which loads the picture. One page subscription passes updates to the active tiles,
 * which drop those for other photos by id. A press goes from the photo view straight to the
 * callback given to the page. Clear ends the subscription before the tiles go back to the pool.
 */
#include "games/story/StgPhotoGallery.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/SaveTheGirlController.h"
#include "data/config/GameConfig.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl {

// ---- StgPhotoView

void StgPhotoView::Init(const Config::StgPhotoData& photo, StgPhotoClicked onClicked, StgPhotoSize size, StgPhotoShowPlaces place,
                        std::function<void()> onPhotoLoaded) {
  // The picture's component sits on a child made after this one: looked for again here.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The id and the size are set before UpdateData, which ignores a photo with another id and
  // builds the address from the size.
  _id = photo.photoId;
  _onPhotoClicked = std::move(onClicked);
  _size = size;
  _place = place;
  UpdateData(photo, std::move(onPhotoLoaded));
}

void StgPhotoView::UpdateData(const Config::StgPhotoData& photo, std::function<void()> onLoaded) {
  if (photo.photoId != _id) return;
  _blurred = photo.state == Config::StgPhotoState::Locked || photo.state == Config::StgPhotoState::Paid;
  _photoEffect->SetActive(_blurred);
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const std::string url = config ? config->GetStgPhotoImageUrl(photo.photoId, StgPhotoSizeName(_size)) : std::string();
  // An update that changes just the state, such as Paid to the player's own, has the same address,
  // so the veil and price are redrawn without loading the picture again.
  if (_photo && url != _photoUrl) {
    _photoUrl = url;
    auto self = weak<StgPhotoView>();
    // A picture that arrives for a photo this view no longer shows is not announced.
    _photo->Load(url, 0.3f, [self, id = _id, onLoaded] {
      if (auto* v = self.get(); v && v->_id == id && onLoaded) onLoaded();
    });
  } else if (onLoaded && _photo && _photo->isLoaded()) {
    // No load is started in this case, so the waiting caller is told at once.
    onLoaded();
  }
  const bool paid = photo.state == Config::StgPhotoState::Paid;
  _costContainer->SetActive(paid);
  // A paid photo without a cost record shows 0.
  if (paid) _costText->SetText(std::to_string(photo.cost ? photo.cost->count : 0));
}

void StgPhotoView::OnPhotoClicked() {
  if (_onPhotoClicked && !_id.empty()) _onPhotoClicked(_id, _place, _photoButton.get());
}

void StgPhotoView::Clear() {
  _onPhotoClicked = nullptr;
  // An empty id also silences a load still under way, whose callback compares ids. _photoUrl is
  // kept, so a reused view given the same address does not ask for it again.
  _id.clear();
}

// ---- StgPhotoGalleryItem

void StgPhotoGalleryItem::Init(const Config::StgPhotoData& photo, StgPhotoClicked onClicked, size_t number) {
  // Bound here rather than at creation: the photo view's component is on a child made after it.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _id = photo.photoId;
  _photoView->Init(photo, std::move(onClicked), StgPhotoSize::Middle, StgPhotoShowPlaces::FromGallery);
  if (_number) _number->SetText("#" + std::to_string(number));
  Draw(photo);
}

void StgPhotoGalleryItem::Draw(const Config::StgPhotoData& photo) {
  _newBadge->SetActive(photo.isNew);
  // The lock is for Locked alone; a Paid photo shows its price in the photo view instead.
  _lockedIcon->SetActive(photo.state == Config::StgPhotoState::Locked);
}

void StgPhotoGalleryItem::OnPhotoUpdated(const Config::StgPhotoData& photo) {
  if (photo.photoId != _id) return;
  Draw(photo);
  _photoView->UpdateData(photo);
}

void StgPhotoGalleryItem::Clear() {
  _id.clear();
  // The photo view is bound in Init, so a tile must have been through Init before it is cleared.
  // The page clears active tiles only, and those have been.
  _photoView->Clear();
}

// ---- StgPhotoGalleryView

void StgPhotoGalleryView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _photoViewPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_photoViewPrefab");
}

// Spare tiles are taken from the front and returned at the back. With 10 spare and 3 photos, the
// next listing therefore starts with the fourth tile. Null means that none was spare and none
// could be made.
StgPhotoGalleryItem* StgPhotoGalleryView::TakeItem() {
  if (!_spare.empty()) {
    StgPhotoGalleryItem* item = _spare.front();
    _spare.erase(_spare.begin());
    return item;
  }
  return MakeItem();
}

StgPhotoGalleryItem* StgPhotoGalleryView::MakeItem() {
  if (!_photoViewPrefab) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_photoViewPrefab, _photoContainer);
  auto* item = made ? made->FindComponent<StgPhotoGalleryItem>() : nullptr;
  // An instance without the tile component is destroyed, or it would stay in the photo container
  // with nothing tracking it.
  if (!item && made) engine::SceneObject::Destroy(made);
  return item;
}

void StgPhotoGalleryView::Init(SaveTheGirlController* stg, StgPhotoClicked onPhotoClicked, std::function<void()> onExitPressed) {
  // Comes before the check below, so a page opened without an active gallery ends up empty and
  // unsubscribed instead of keeping the old tiles.
  Clear();
  if (!stg || !stg->photoGalleryStgService().isActive()) return;
  _stg = stg;
  _onExit = std::move(onExitPressed);
  // The first listing makes the spare tiles at once, so later openings make none.
  for (; !_poolMade && _spare.size() < MIN_POOL_SIZE;) {
    StgPhotoGalleryItem* item = MakeItem();
    if (!item) break;
    item->sceneObject()->SetActive(false);
    item->sceneObject()->SetParent(_poolContainer);
    _spare.push_back(item);
  }
  // Set even if the loop stopped early: the spare tiles are prepared once, and TakeItem makes
  // further ones on demand.
  _poolMade = true;
  SetHint("");
  PhotoGalleryStgService& gallery = _stg->photoGalleryStgService();
  for (const Config::StgPhotoData& photo : *gallery.photos()) {
    StgPhotoGalleryItem* item = TakeItem();
    if (!item) {
      Logg::LogError("[StgPhotoGalleryView] The photo tile has no template");
      break;
    }
    item->sceneObject()->SetParent(_photoContainer);
    item->sceneObject()->SetActive(true);
    // The tile is not in _activeViews yet, so the size plus one numbers the first photo 1.
    item->Init(photo, onPhotoClicked, _activeViews.size() + 1);
    _activeViews.push_back(item);
  }
  // One subscription for the page: a tile redraws only for its own photo.
  _photoSubscription = gallery.onPhotoUpdated.Add([this](const Config::StgPhotoData& photo) {
    // The raw this holds because the registration ends in Clear, which OnDestroying also calls.
    for (StgPhotoGalleryItem* item : _activeViews) item->OnPhotoUpdated(photo);
  });
}

void StgPhotoGalleryView::Clear() {
  if (_stg && _photoSubscription) _stg->photoGalleryStgService().onPhotoUpdated.RemoveRegistration(_photoSubscription);
  _photoSubscription = 0;
  for (StgPhotoGalleryItem* item : _activeViews) {
    item->Clear();
    // With 98 spare and 5 tiles coming back, the first two are kept and the other three destroyed.
    if (_spare.size() >= MAX_POOL_SIZE) {
      engine::SceneObject::Destroy(item->sceneObject());
      continue;
    }
    item->sceneObject()->SetActive(false);
    item->sceneObject()->SetParent(_poolContainer);
    _spare.push_back(item);
  }
  _activeViews.clear();
  _onExit = nullptr;
  _stg = nullptr;
}

void StgPhotoGalleryView::SetHint(const std::string& text) {
  if (!_hintText) return;
  _hintText->SetText(text);
  _hintText->sceneObject()->SetActive(!text.empty());
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStgPhotoGalleryRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StgPhotoView>("StgPhotoView");
  engine::ComponentRegistry::Register<Vorl::StgPhotoGalleryItem>("StgPhotoGalleryItem");
  engine::ComponentRegistry::Register<Vorl::StgPhotoGalleryView>("StgPhotoGalleryView");
  return true;
}();
}  // namespace
