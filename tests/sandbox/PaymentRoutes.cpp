#include "sandbox/PaymentRoutes.h"

#include "sandbox/Sandbox.h"

namespace sandbox {

void InstallPaymentRoutes(Sandbox& server, nlohmann::json packs) {
  server.SetHandler("api/payment/get_coin_packs", [packs = std::move(packs)](const ReceivedRequest&) {
    return Answer::Envelope(nlohmann::json{{"packs", packs}});
  });
}

}  // namespace sandbox
