/*
 * Gives a flying piece its opacity and its picture. Both come from components on the piece's own
 * scene object: the opacity group is looked up or created on showing, the picture on creation.
 * Calls for a missing picture do nothing or return empty values.
 */
#include "ui/widgets/effects/IFlyingItem.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::Widgets {

void IFlyingItem::OnShown() {
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
}

float IFlyingItem::alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 1.0f; }

void IFlyingItem::SetAlpha(float alpha) {
  // Setting the opacity before the first showing fetches the group here, so the pointer below is
  // filled by then.
  if (!_canvasGroup) OnShown();
  _canvasGroup->SetAlpha(alpha);
}

// A copy of a piece keeps the picture of its own object, not the one it was copied from.
void ImageFlyingItem::OnCreated() {
  if (!_image || _image->sceneObject() != sceneObject()) _image = sceneObject()->FindComponent<engine::Image>();
}

const std::string& ImageFlyingItem::sprite() const {
  // The result is a reference, so the empty case needs a string that outlives the call.
  static const std::string none;
  return _image ? _image->sprite() : none;
}

void ImageFlyingItem::SetSprite(const std::string& sprite) {
  if (_image) _image->SetSprite(sprite);
}

engine::Graphic* ImageFlyingItem::graphic() const { return _image; }

void RemoteImageFlyingItem::OnCreated() {
  if (!_image || _image->sceneObject() != sceneObject()) _image = sceneObject()->FindComponent<RemoteRawImage>();
}

std::string RemoteImageFlyingItem::url() const { return _image ? _image->url() : std::string(); }

void RemoteImageFlyingItem::SetUrl(const std::string& url) {
  if (_image) _image->Load(url, 0.3f, nullptr, nullptr, 1.0f);
}

// The picture to move is the raw image held by the loader, not the loader component itself.
engine::Graphic* RemoteImageFlyingItem::graphic() const { return _image ? _image->rawImage() : nullptr; }

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kIFlyingItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::ImageFlyingItem>("ImageFlyingItem");
  engine::ComponentRegistry::Register<Vorl::Widgets::RemoteImageFlyingItem>("RemoteImageFlyingItem");
  return true;
}();
}  // namespace
