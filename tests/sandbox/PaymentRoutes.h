#pragma once
#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;

// The payments world: "api/payment/get_coin_packs" answers the coin packs given (the server's
// current prices after a sale ends).
void InstallPaymentRoutes(Sandbox& server, nlohmann::json packs);

}  // namespace sandbox
