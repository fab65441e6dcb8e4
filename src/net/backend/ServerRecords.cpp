#include "net/backend/ServerRecords.h"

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
