/*
 * Recycles remote pictures through a stack of weak references instead of building one for each
 * use. Taking a picture pops the stack or creates a new one; both ways of freeing end in Return,
 * which parks the picture inactive under the pool or destroys it when the stack is too full. A
 * picture handed out is off the stack, so trimming and resetting leave it alone.
 */
#include "ui/widgets/lists/ImagesPool.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::Widgets {

void ImagesPool::Start() {
  while (static_cast<int>(_imagesPool.size()) < _startSize) {
    const size_t before = _imagesPool.size();
    Return(CreateImage());
    // With _maxSize 10 and _startSize 50 the stack grows to 11, the twelfth picture is destroyed
    // and the size stands still; without this exit the loop would never end.
    if (_imagesPool.size() == before) break;  // a maximum below the start size
  }
}

RemoteRawImage* ImagesPool::CreateImage() {
  engine::SceneObject* object = engine::SceneObject::Create("PooledImage");
  auto* rt = object->MakeComponent<engine::RectTransform>();
  rt->SetParent(sceneObject(), false);
  rt->SetLocalScale(engine::Vector3(1, 1, 1));
  auto* raw = object->MakeComponent<engine::RawPicture>();
  raw->SetColor(engine::Color(1, 1, 1, 0));
  raw->SetRaycastTarget(false);
  auto* image = object->MakeComponent<RemoteRawImage>();
  image->autoAdjustSize = true;
  return image;
}

RemoteRawImage* ImagesPool::GetAndLoad(const std::string& url) {
  RemoteRawImage* image = nullptr;
  // Entries whose picture was destroyed elsewhere read as null and are dropped until a live one
  // turns up or the stack runs out.
  while (!image && !_imagesPool.empty()) {
    image = _imagesPool.back().get();
    _imagesPool.pop_back();
  }
  if (image) image->sceneObject()->SetActive(true);
  else image = CreateImage();
  image->Load(url, 0.0f, nullptr, nullptr, 1.0f);
  return image;
}

void ImagesPool::Free(engine::Graphic* graphic) {
  if (!graphic || graphic->isDestroyed() || !graphic->sceneObject() || graphic->sceneObject()->isDestroyed()) {
    Vorl::Logg::LogError("Freeing null object");
    return;
  }
  graphic->SetAlpha(0);
  // A graphic without a RemoteRawImage beside it is only made transparent: Return ignores null.
  Return(graphic->sceneObject()->FindComponent<RemoteRawImage>());
}

void ImagesPool::Free(RemoteRawImage* image) { Return(image); }

void ImagesPool::Return(RemoteRawImage* image) {
  if (!image || image->isDestroyed()) return;
  if (static_cast<int>(_imagesPool.size()) > _maxSize) {
    engine::SceneObject::Destroy(image->sceneObject());
    return;
  }
  image->sceneObject()->SetActive(false);
  if (auto* rt = image->sceneObject()->FindComponent<engine::RectTransform>()) rt->SetParent(sceneObject(), true);
  else image->sceneObject()->SetParent(sceneObject());
  _imagesPool.push_back(image->weak<RemoteRawImage>());
}

void ImagesPool::Shrink() {
  // Dead entries count towards the size too, so fewer than _targetSize live pictures may remain.
  while (static_cast<int>(_imagesPool.size()) > _targetSize) {
    RemoteRawImage* image = _imagesPool.back().get();
    _imagesPool.pop_back();
    if (image) engine::SceneObject::Destroy(image->sceneObject());
  }
}

void ImagesPool::Reset() {
  for (auto& weakImage : _imagesPool)
    if (RemoteRawImage* image = weakImage.get()) engine::SceneObject::Destroy(image->sceneObject());
  _imagesPool.clear();
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kImagesPoolRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::ImagesPool>("ImagesPool");
  return true;
}();
}  // namespace
