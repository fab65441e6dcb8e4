/*
 * Connects a banner owned by a screen to an offer that arrives as a set of callbacks. Bind comes
 * first and finds the picture and button; Initialize then either shows the banner and listens for
 * the offer's end, or hides it at once. Two tokens guard the links: the offer's `lifetime` is
 * checked before calls into the offer, and `_life` before callbacks that reach this object.
 */
#include "ui/widgets/DatingRoutesTripleOfferBanner.h"

#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

DatingRoutesTripleOfferBanner::~DatingRoutesTripleOfferBanner() { UnSubscribeEvents(); }

void DatingRoutesTripleOfferBanner::Bind(engine::SceneObject* banner) {
  _banner = banner;
  if (!banner) return;
  // The banner is the screen's part, handed in: its picture is a part of the banner.
  struct BannerParts : virtual UI::DeclaredParts {
    VORL_OPTIONAL_PART(::RemoteRawImage, _remoteRawImage);
  } parts;
  parts.BindDeclaredParts(engine::TemplateParts(banner));
  if (parts._remoteRawImage) _remoteRawImage = parts._remoteRawImage;
  _button = banner->FindComponent<engine::Button>();
  // The button can outlive this object and the listener is never removed, so the weak token turns
  // late clicks into nothing. Each Bind adds a listener, so bind a given banner once.
  std::weak_ptr<char> life = _life;
  if (_button) _button->onClick.AddListener([this, life] {
    if (!life.expired()) OnBannerPressed();
  });
}

void DatingRoutesTripleOfferBanner::Initialize(Offer offer, std::string fromPlc, std::function<void()> pressed) {
  // Must come before the move below: removing the registration needs the old offer's event
  // together with the old id.
  UnSubscribeEvents();
  _tripleOfferController = std::move(offer);
  _fromPlc = std::move(fromPlc);
  _onPressed = std::move(pressed);
  // The order matters, as the lifetime and the presence of the function are checked before it is
  // called.
  const bool enabled = !_tripleOfferController.lifetime.expired() && _tripleOfferController.isOfferEnabled &&
                       _tripleOfferController.isOfferEnabled();
  if (!enabled) {
    OfferOnCompleted();
    return;
  }
  SubscribeEvents();
  LoadImage();
}

void DatingRoutesTripleOfferBanner::SubscribeEvents() {
  if (!_tripleOfferController.onCompleted || _tripleOfferController.lifetime.expired()) return;
  std::weak_ptr<char> life = _life;
  _completed = _tripleOfferController.onCompleted->Add([this, life] {
    if (!life.expired()) OfferOnCompleted();
  });
}

void DatingRoutesTripleOfferBanner::UnSubscribeEvents() {
  // Zero means no registration. When the offer is already gone its event pointer is left alone and
  // only the id is dropped.
  if (_completed && _tripleOfferController.onCompleted && !_tripleOfferController.lifetime.expired())
    _tripleOfferController.onCompleted->RemoveRegistration(_completed);
  _completed = 0;
}

void DatingRoutesTripleOfferBanner::LoadImage() {
  const auto record = GameConfig::hasInstance() ? GameConfig::instance()->tripleOfferConfig() : nullptr;
  // Without a config record the URL is empty, yet the load is still requested and the banner still
  // shown.
  _imageUrl = record ? record->GetImageUrl(record->bannerName) : std::string();
  if (_remoteRawImage) _remoteRawImage->Load(_imageUrl, 0.3f);
  _shown = true;
  if (_banner) _banner->SetActive(true);
}

// Serves both the offer's completion event and an offer found disabled in Initialize. Only another
// Initialize brings the banner back.
void DatingRoutesTripleOfferBanner::OfferOnCompleted() {
  UnSubscribeEvents();
  _shown = false;
  if (_banner) _banner->SetActive(false);
}

void DatingRoutesTripleOfferBanner::OnBannerPressed() {
  if (!_shown) return;
  if (_onPressed) _onPressed();
  // Checked after _onPressed has run, so a callback that ends the offer's life also prevents the
  // dialog.
  if (!_tripleOfferController.lifetime.expired() && _tripleOfferController.checkAndShowOfferDialog)
    _tripleOfferController.checkAndShowOfferDialog(_fromPlc);
}

}  // namespace Vorl
