#include "net/backend/ServerRecords.h"
#include "core/mapping/RecordImpl.h"

#include "core/utils/common/AppUtils.h"

namespace Vorl::Network {
namespace {
std::string& BundleIdOverride() {
  static std::string id;
  return id;
}
}  // namespace

std::string ServerRequestBase::AppBundleId() {
  const std::string& fixed = BundleIdOverride();
  return fixed.empty() ? Utils::AppUtils::bundleName() : fixed;
}
void ServerRequestBase::SetAppBundleId(std::string bundleId) { BundleIdOverride() = std::move(bundleId); }

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(ServerRequestBase, ServerFullUrlRequestBase, ServerResponseBase, ServerResponseErrorBase,
                 AStatusResponse, ServerResponseUserStatus, ServerResponseMaintenance,
                 ServerResponseNewVersionPopup, FileVorl, IEvent, SessionStartRequest, SessionStartResponse)

}  // namespace Vorl::Network
