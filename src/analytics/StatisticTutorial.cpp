// The tutorial report lives apart from the fan-out: it is the only part of Statistic that needs
// the backend client's request templates.
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "engine/loop/Scene.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/SpyOffersStatsRecords.h"

namespace Vorl {
namespace {
// A weak handle does not keep the connection alive, so its owner may destroy it at any time and
// get() then yields null.
engine::Weak<Network::BackendConnection>& Connection() {
  static engine::Weak<Network::BackendConnection> connection;
  return connection;
}
}  // namespace

void Statistic::SetBackendConnection(Network::BackendConnection* connection) {
  // Passing null replaces the handle with an empty one, which puts SendTutorial back to warning
  // and returning.
  Connection() = connection ? connection->weak<Network::BackendConnection>() : engine::Weak<Network::BackendConnection>();
}

Network::BackendConnection* Statistic::backendConnection() { return Connection().get(); }

void Statistic::SendTutorial(const std::string& action, const std::string& giftId, const std::string& photo) {
  // Looked up anew for each step, since the connection may have gone since the last one.
  auto* connection = backendConnection();
  if (!connection) {
    Logg::LogWarning("[Statistic] No backend connection yet: tutorial step " + action + " not sent");
    return;
  }
  Network::SendStatisticksRequest request;
  request.action = action;
  // Created for every step, so the two assignments below have an object to write to; a step
  // without gift or photo carries empty strings.
  request.options = std::make_shared<Network::SendStatisticksRequest::Options>();
  request.options->giftId = giftId;
  request.options->photo = photo;
  connection->SendServerRequestAsync<Network::SendStatisticksRequest, Network::SendStatisticksResponse>(
      std::move(request), {}, {});
}

}  // namespace Vorl
