/*
 * Tells whether the device has a network and whether it is a cellular one. internetReachability
 * answers from the override while one is set, otherwise from Qt's network information, whose
 * backend Information loads on first use.
 */
#include "engine/net/Reachability.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <optional>

namespace engine {
namespace {

std::optional<NetworkReachability> g_override;

QNetworkInformation* Information() {
  static bool tried = false;
  // The flag is set only once the application object exists, so an earlier call does not use up
  // the single load.
  if (!tried && QCoreApplication::instance()) {
    tried = true;
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  }
  return QNetworkInformation::instance();
}

}  // namespace

NetworkReachability Reachability::internetReachability() {
  if (g_override) return *g_override;
  QNetworkInformation* info = Information();
  if (!info) return NetworkReachability::ReachableViaLocalAreaNetwork;
  switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
      return NetworkReachability::NotReachable;
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Unknown:
      // Everything but Disconnected, even Unknown, counts as reachable; what is left is to tell
      // cellular from the rest.
      break;
  }
  if (info->supports(QNetworkInformation::Feature::TransportMedium) &&
      info->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
    return NetworkReachability::ReachableViaCarrierDataNetwork;
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Reachability::SetOverride(NetworkReachability value) { g_override = value; }
void Reachability::ClearOverride() { g_override.reset(); }

}  // namespace engine
