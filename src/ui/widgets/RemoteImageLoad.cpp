/*
 * Puts a picture from a URL on a component's object through the WebImage found there, making one
 * only when the object has none yet.
 */
#include "ui/widgets/RemoteImageLoad.h"

#include "core/utils/images/WebImage.h"
#include "engine/loop/Scene.h"

namespace Vorl::Widgets {

void LoadRemoteImage(engine::Component* image, const std::string& url) {
  if (!image || url.empty()) return;
  auto* web = image->sceneObject()->FindComponent<WebImage>();
  if (!web) web = image->sceneObject()->MakeComponent<WebImage>();
  web->SetImageWithURL(url, nullptr, WebImageOptions::MemoryCache | WebImageOptions::DiskCache);
}

}  // namespace Vorl::Widgets
