/*
 * Requests a template's picture once, on the first show that has both an image component and a
 * file name, and only after the address passes the content host check.
 */
#include "ui/widgets/RemoteRawLoader.h"

#include <vector>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "engine/net/HostAllowList.h"
#include "engine/ui/TemplateValue.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::Widgets {

void RemoteRawLoader::OnCreated() {
  _img = sceneObject()->FindComponent<::RemoteRawImage>();
  if (const auto file = engine::TemplateValue(sceneObject(), "_filename")) _filename = *file;
}

void RemoteRawLoader::OnShown() {
  if (_shownOnce || !_img || _filename.empty()) return;
  // Set before the address is asked for, so an empty or refused address is not tried again on
  // later shows.
  _shownOnce = true;
  const std::string url = Address();
  if (url.empty()) return;
  const std::vector<std::string> none;
  const auto& hosts = GameConfig::hasInstance() ? GameConfig::instance()->dependencies().contentHosts : none;
  if (!engine::IsAddressOnHosts(url, hosts)) {
    Logg::LogError(std::string("[") + LogName() + "] The picture is not an https address on the content hosts; it is not fetched");
    return;
  }
  _requested = url;
  _img->Load(url, 0.3f);
}

}  // namespace Vorl::Widgets
