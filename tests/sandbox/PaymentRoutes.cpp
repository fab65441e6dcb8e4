#include "sandbox/PaymentRoutes.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>

#include <algorithm>

#include "sandbox/Sandbox.h"

namespace sandbox {

namespace {

bool SignatureValid(const std::string& key, const std::string& data, const std::string& signature) {
  if (key.empty()) return false;
  const QByteArray expected = QMessageAuthenticationCode::hash(QByteArray::fromStdString(data), QByteArray::fromStdString(key),
                                                               QCryptographicHash::Sha256)
                                  .toBase64();
  return expected == QByteArray::fromStdString(signature);
}

Answer Refused(bool duplicate = false) { return Answer::Envelope(nlohmann::json{{"result", false}, {"duplicate", duplicate}}); }

// `signatureKey` names the member of the request that signs its "response": the platform store's
// "signature", or the portal's "orderQueryToken" (the portal's server answers a token query
// with the purchase only when the token is the purchase's).
Answer Verify(PaymentWorld& world, const ReceivedRequest& request, const char* signatureKey) {
  ++world.verifications;
  if (world.stallNext > 0) {
    --world.stallNext;
    return Answer::Stalled();
  }
  if (world.serverErrors > 0) {
    --world.serverErrors;
    return Answer::Error(500, 500, "payment service unavailable");
  }
  const nlohmann::json body = request.Json();
  if (!body.is_object() || !body.contains("response") || !body["response"].is_string() || !body.contains(signatureKey) ||
      !body[signatureKey].is_string())
    return Answer::Error(400, 400, "malformed purchase");
  const std::string data = body["response"].get<std::string>();
  if (!SignatureValid(world.signingKey, data, body[signatureKey].get<std::string>())) return Refused();
  const nlohmann::json purchase = nlohmann::json::parse(data, nullptr, false);
  // The portal's record has no purchase state: it lists only paid purchases.
  if (!purchase.is_object() || purchase.value("packageName", "") != world.packageName || purchase.value("purchaseState", 0) != 0)
    return Refused();
  const std::string sku = purchase.value("productId", "");
  const std::string token = purchase.value("purchaseToken", "");
  const bool coins = world.coinsBySku.count(sku) > 0;
  if (token.empty() || (!coins && !world.subscriptionSkus.count(sku) && !world.featureSkus.count(sku))) return Refused();
  // The payload names the product the client thinks it bought: it must be the signed one.
  const nlohmann::json payload = nlohmann::json::parse(body.value("developerPayload", ""), nullptr, false);
  if (!payload.is_object() || payload.value("realSku", "") != sku) return Refused();
  if (world.creditedTokens.count(token)) return Refused(true);
  world.creditedTokens.insert(token);
  ++world.credits;
  if (coins) Answer::SetStatusMoney(Answer::StatusMoney() + world.coinsBySku[sku]);
  if (auto vip = world.vipSecondsBySku.find(sku); vip != world.vipSecondsBySku.end() && vip->second > 0)
    Answer::SetStatusSuperVipUntil(std::max(Answer::StatusSuperVipUntil(), QDateTime::currentSecsSinceEpoch()) + vip->second);
  if (world.featureSkus.count(sku) && world.onCredited) world.onCredited(sku, body);
  if (world.dropAfterCredit > 0) {
    --world.dropAfterCredit;
    return Answer::Dropped();
  }
  return Answer::Envelope(nlohmann::json{{"result", true}, {"duplicate", false}});
}

}  // namespace

std::map<std::string, long long> CoinsOfPacks(const nlohmann::json& packs) {
  std::map<std::string, long long> coins;
  if (!packs.is_array()) return coins;
  for (const auto& pack : packs)
    if (pack.is_object() && pack.contains("sku") && pack["sku"].is_string())
      coins[pack["sku"].get<std::string>()] = pack.value("count", 0LL);
  return coins;
}

void InstallPaymentRoutes(Sandbox& server, nlohmann::json packs, std::shared_ptr<PaymentWorld> world) {
  server.SetHandler("api/payment/get_coin_packs", [packs](const ReceivedRequest&) {
    return Answer::Envelope(nlohmann::json{{"packs", packs}});
  });
  if (!world) return;
  for (const auto& [path, signatureKey] : {std::pair{"api/payment/googlePlay", "signature"},
                                            std::pair{"api/payment/ostrelPortal", "orderQueryToken"}})
    server.SetHandler(path, [world, signatureKey](const ReceivedRequest& request) {
      Answer answer = Verify(*world, request, signatureKey);
      return world->slowMs > 0 ? answer.Slow(world->slowMs) : answer;
    });
}

}  // namespace sandbox
