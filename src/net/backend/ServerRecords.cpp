#include "net/backend/ServerRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {
namespace {
std::string& BundleId() {
  static std::string id = "com.vorlroom.client";
  return id;
}
}  // namespace

const std::string& ServerRequestBase::AppBundleId() { return BundleId(); }
void ServerRequestBase::SetAppBundleId(std::string bundleId) { BundleId() = std::move(bundleId); }

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(ServerRequestBase, ServerFullUrlRequestBase, ServerResponseBase, ServerResponseErrorBase,
                 AStatusResponse, ServerResponseUserStatus, ServerResponseMaintenance,
                 ServerResponseNewVersionPopup, FileVorl, IEvent, SessionStartRequest, SessionStartResponse)

}  // namespace Vorl::Network
