/*
 * Adds the envelope properties to a request's JSON body, supplies the bundle name for new
 * requests, and holds the implementations of the session's records. RequestBodyText is the dumped
 * form of RequestBodyJsonOf.
 */
#include "net/backend/ServerRecords.h"
#include "core/mapping/RecordImpl.h"

#include <simdjson.h>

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
// The request constructor copies the name, so a change reaches only requests created afterwards.
void ServerRequestBase::SetAppBundleId(std::string bundleId) { BundleIdOverride() = std::move(bundleId); }

Records::Json RequestBodyJsonOf(const Records::RecordOps& ops, const void* record, const ServerRequestBase& request) {
  Records::Json body = ops.toJson(record);
  const RequestHides h = request.hides();
  // With hides() at HttpMethod only "requestName" is added, with None both are. The method travels
  // as its number, so Post is 1.
  if (h != RequestHides::RequestName && h != RequestHides::Both) body["requestName"] = request.requestName();
  if (h != RequestHides::HttpMethod && h != RequestHides::Both) body["httpMethod"] = static_cast<int>(request.httpMethod());
  return body;
}

std::string RequestBodyText(const Records::RecordOps& ops, const void* record, const ServerRequestBase& request) {
  return RequestBodyJsonOf(ops, record, request).dump();
}

// Defined here because a by-value parameter needs the complete simdjson type, which the header
// only declares.
void IEvent::OnDeserialized(simdjson::dom::element) {}

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(ServerRequestBase, ServerFullUrlRequestBase, ServerResponseBase, ServerResponseErrorBase,
                 PaidAnswer, AStatusResponse, ServerResponseUserStatus, ServerResponseMaintenance,
                 ServerResponseNewVersionPopup, FileVorl, IEvent, SessionStartRequest, SessionStartResponse)

}  // namespace Vorl::Network
