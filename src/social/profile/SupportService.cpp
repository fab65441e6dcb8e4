#include "social/profile/SupportService.h"

#include "analytics/ChannelUtils.h"
#include "engine/device/DeviceInfo.h"
#include "net/backend/BackendConnection.h"
#include "net/records/AgreementsAccountsRecords.h"

namespace Vorl {

void SupportService::SendSupportRequest(const std::string& email, const std::string& text,
                                        std::function<void()> onComplete,
                                        std::function<void(const std::string&)> onFailed) {
  if (!backendConnection) {
    if (onFailed) onFailed("no backend connection");
    return;
  }
  Network::SupportRequest request;
  request.email = email;
  request.text = text;
  request.deviceInfo = engine::DeviceInfo::platform() + ", " + engine::DeviceInfo::deviceModel() + ", " +
                       ChannelUtils::deviceUid();
  request.osInfo = engine::DeviceInfo::operatingSystem();
  request.appVersion = appVersion;
  backendConnection->SendServerRequestAsync<Network::SupportRequest, Network::SupportResponse>(
      std::move(request),
      [onComplete = std::move(onComplete)](const std::shared_ptr<Network::SupportResponse>&) {
        if (onComplete) onComplete();
      },
      [onFailed = std::move(onFailed)](const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

}  // namespace Vorl
