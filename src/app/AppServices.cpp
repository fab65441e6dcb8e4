/*
 * Registers the implementations that lower layers reach through their interfaces.
 */
#include "app/AppServices.h"

#include <memory>

#include "app/shell/VorlAddressableResourcesProvider.h"
#include "net/backend/UrlContentRequests.h"
#include "ui/facade/NotificationManager.h"
#include "ui/framework/SettingsErrors.h"
#include "ui/framework/TemplateInstances.h"

namespace Vorl {

void AppServices::Install() {
  Utils::IContentRequests::Set(std::make_shared<Network::UrlContentRequests>());
  // Takes a function, not an object: the provider is looked up when the function is called, so it
  // need not exist during Install.
  UI::ITemplateInstances::SetSource(
      []() -> UI::ITemplateInstances* { return VorlAddressableResourcesProvider::instance(); });
  UI::ISettingsErrorTexts::Set(std::make_shared<UI::NotificationManagerTexts>());
}

}  // namespace Vorl
