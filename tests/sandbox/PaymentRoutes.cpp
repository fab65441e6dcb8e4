/*
 * Serves the payment side of the sandbox: a catalogue of coin packs, two purchase verification
 * paths and a payment page with its confirm step. A verification runs through staged failures,
 * then the checks of the signed purchase, and only then changes the player's status. The
 * verification paths share one PaymentWorld, which holds the staged failures, the product tables
 * and the tokens already credited. The payment page keeps its own one-visit tokens and reports the
 * outcome over the session socket. A separate helper rewrites an options snapshot so that its coin
 * packs are sold through that page.
 */
#include "sandbox/PaymentRoutes.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cstdio>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

namespace {

// Computes HMAC-SHA256 over the exact bytes of `data` and compares its Base64 text with the
// signature. An empty key never matches, so a world without a signing key refuses every purchase.
bool SignatureValid(const std::string& key, const std::string& data, const std::string& signature) {
  if (key.empty()) return false;
  const QByteArray expected = QMessageAuthenticationCode::hash(QByteArray::fromStdString(data), QByteArray::fromStdString(key),
                                                               QCryptographicHash::Sha256)
                                  .toBase64();
  return expected == QByteArray::fromStdString(signature);
}

// A refusal is a regular envelope with "result" false, which sets it apart from the error answers
// for a malformed body or a staged server error.
Answer Refused(bool duplicate = false) { return Answer::Envelope(nlohmann::json{{"result", false}, {"duplicate", duplicate}}); }

// `signatureKey` names the member of the request that signs its "response": the platform store's
// "signature", or the portal's "orderQueryToken" (the portal's server answers a token query
// with the purchase only when the token is the purchase's).
Answer Verify(PaymentWorld& world, const ReceivedRequest& request, const char* signatureKey) {
  ++world.verifications;
  // Staged failures come before any check and use up one count per request, stalls first, then
  // server errors, then refusals. With stallNext 1 and serverErrors 2, the first request stalls,
  // the next two get a 500 and the fourth goes on. None of them records the token, so the same
  // purchase can still be credited later.
  if (world.stallNext > 0) {
    --world.stallNext;
    return Answer::Stalled();
  }
  if (world.serverErrors > 0) {
    --world.serverErrors;
    return Answer::Error(500, 500, "payment service unavailable");
  }
  if (world.refuseNext > 0) {
    --world.refuseNext;
    return Refused();
  }
  const nlohmann::json body = request.Json();
  if (!body.is_object() || !body.contains("response") || !body["response"].is_string() || !body.contains(signatureKey) ||
      !body[signatureKey].is_string())
    return Answer::Error(400, 400, "malformed purchase");
  const std::string data = body["response"].get<std::string>();
  // The signature covers the string as it was sent, so it is checked before parsing; JSON written
  // out again could differ in its bytes.
  if (!SignatureValid(world.signingKey, data, body[signatureKey].get<std::string>())) return Refused();
  // Parsing without exceptions turns broken JSON into a discarded value, which fails the is_object
  // test below and ends as a refusal.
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
  // A purchase the app made for one account is never credited to another: the store signed the
  // buyer into the purchase data.
  if (world.signedInAccount && purchase.contains("obfuscatedAccountId") &&
      purchase.value("obfuscatedAccountId", "") != std::to_string(world.signedInAccount())) {
    ++world.refusedForAnotherAccount;
    return Refused();
  }
  // From here on the purchase is valid. The token is recorded before anything is granted, so a
  // repeat is told "duplicate" and changes neither balance nor subscription.
  if (world.creditedTokens.count(token)) return Refused(true);
  world.creditedTokens.insert(token);
  ++world.credits;
  world.creditedSkus.insert(sku);
  const long long saleCoins = coins && world.saleFreeCoins ? world.saleFreeCoins(payload.value("saleId", 0), sku) : 0;
  if (coins) Answer::SetStatusMoney(Answer::StatusMoney() + world.coinsBySku[sku] + saleCoins);
  // Time is added to whichever is later, the current end or now. With two days left, a three-day
  // product ends five days from now; a lapsed subscription counts from now.
  if (auto vip = world.vipSecondsBySku.find(sku); vip != world.vipSecondsBySku.end() && vip->second > 0)
    Answer::SetStatusSuperVipUntil(std::max(Answer::StatusSuperVipUntil(), QDateTime::currentSecsSinceEpoch()) + vip->second);
  if (world.featureSkus.count(sku) && world.onCredited) world.onCredited(sku, body);
  // The connection drops after the credit has been made, so a client that retries with the same
  // token gets the duplicate answer.
  if (world.dropAfterCredit > 0) {
    --world.dropAfterCredit;
    return Answer::Dropped();
  }
  return Answer::Envelope(nlohmann::json{{"result", true}, {"duplicate", false}});
}

}  // namespace

// Entries without a string "sku" are skipped and anything but an array gives an empty map. A
// missing "count" becomes 0 but the product stays known, and for a repeated sku the last entry
// wins.
std::map<std::string, long long> CoinsOfPacks(const nlohmann::json& packs) {
  std::map<std::string, long long> coins;
  if (!packs.is_array()) return coins;
  for (const auto& pack : packs)
    if (pack.is_object() && pack.contains("sku") && pack["sku"].is_string())
      coins[pack["sku"].get<std::string>()] = pack.value("count", 0LL);
  return coins;
}

// Without a world only the catalogue is served. The handlers share ownership of the world, so a
// caller can keep its pointer to stage failures and read the counters.
void InstallPaymentRoutes(Sandbox& server, nlohmann::json packs, std::shared_ptr<PaymentWorld> world) {
  server.SetHandler("api/payment/get_coin_packs", [packs](const ReceivedRequest&) {
    return Answer::Envelope(nlohmann::json{{"packs", packs}});
  });
  if (!world) return;
  // Both paths work on the same world, so a token credited through one is a duplicate on the
  // other.
  for (const auto& [path, signatureKey] : {std::pair{"api/payment/googlePlay", "signature"},
                                            std::pair{"api/payment/ostrelPortal", "orderQueryToken"}})
    server.SetHandler(path, [world, signatureKey = signatureKey](const ReceivedRequest& request) {
      Answer answer = Verify(*world, request, signatureKey);
      // The delay applies to the finished answer, when any credit is already in the world.
      return world->slowMs > 0 ? answer.Slow(world->slowMs) : answer;
    });
  // A journey's purchase whose receipt the server keeps refusing: the retries up to the long wait
  // are refused too, so the player is told it cannot go through.
  server.SetHandler("sandbox/payments/refuse-next", [world](const ReceivedRequest&) {
    // Sets the count instead of adding to it, so a second call starts again at six.
    world->refuseNext = 6;
    return Answer::Envelope(nlohmann::json{{"refused", world->refuseNext}});
  });
}


// The socket is captured by reference and must outlive the handlers; `world` must not be null.
// Both handlers share the token map, which ties a confirm to the page visit that issued it.
void InstallPaymentPageRoutes(Sandbox& server, SessionSocket& socket, std::shared_ptr<PaymentWorld> world) {
  auto pageTokens = std::make_shared<std::map<std::string, std::string>>();
  server.SetHandler("pay/page", [world, pageTokens](const ReceivedRequest& request) {
    const std::string sku = request.Query("sku").value_or("");
    if (!world->coinsBySku.count(sku)) return Answer::Text("unknown product", 404, "text/plain");
    // A fresh token per visit: a confirm link followed twice pays once.
    const std::string token = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    (*pageTokens)[token] = sku;
    // The sku is percent-encoded so that a character such as "&" cannot split the query; the UUID
    // token needs no encoding.
    const std::string query = "sku=" + QUrl::toPercentEncoding(QString::fromStdString(sku)).toStdString() + "&token=" + token;
    const std::string coins = std::to_string(world->coinsBySku[sku]);
    return Answer::Text("<!doctype html><html><head><title>Payment</title></head>"
                        "<body style=\"background:#3b1a6b;color:white;font-family:sans-serif\"><h1>" + coins + " coins</h1>"
                        "<p><a id=\"pay\" href=\"confirm?" + query + "&paid=1\">Pay</a></p>"
                        "<p><a id=\"cancel\" href=\"confirm?" + query + "&paid=0\">Cancel</a></p></body></html>",
                        200, "text/html; charset=utf-8");
  });
  server.SetHandler("pay/confirm", [world, pageTokens, &socket](const ReceivedRequest& request) {
    const std::string token = request.Query("token").value_or("");
    const auto visit = pageTokens->find(token);
    if (visit == pageTokens->end()) return Answer::Text("this payment is settled", 410, "text/plain");
    // The product comes from the stored visit, not from the link's own sku. It is copied before
    // the erase, which invalidates the iterator; paying and cancelling both use the token up.
    const std::string sku = visit->second;
    pageTokens->erase(visit);
    const bool paid = request.Query("paid").value_or("") == "1";
    if (paid) {
      ++world->credits;
      Answer::SetStatusMoney(Answer::StatusMoney() + world->coinsBySku[sku]);
    }
    // Pushed for a cancelled payment too, with "success" false, and after the balance has changed.
    socket.Push("payment.complete", nlohmann::json{{"sku", sku}, {"success", paid}}.dump());
    return Answer::Text("<!doctype html><html><head><title>Payment done</title></head><body>" +
                            std::string(paid ? "Paid" : "Cancelled") +
                            "<script>window.addEventListener('load', function() { setTimeout(function() { window.close(); }, 50); });"
                            "</script></body></html>",
                        200, "text/html; charset=utf-8");
  });
}

// Builds the product list from the snapshot's own coin packs, so it has to run after those are
// final. `baseUrl` must end in a slash, as "pay/page" is appended directly.
void SellOnPaymentPage(nlohmann::ordered_json& snapshot, const std::string& baseUrl) {
  nlohmann::ordered_json products = nlohmann::ordered_json::array();
  const auto& packs = snapshot["products"]["coins"]["packs"];
  for (const auto& pack : packs) {
    const std::string sku = pack.value("sku", "");
    const double price = pack.value("price", 0.0);
    char priceText[32];
    // Two decimals always, so 4.5 reads "4.50 €".
    std::snprintf(priceText, sizeof priceText, "%.2f €", price);
    products.push_back({{"sku", sku}, {"price", price}, {"priceString", priceText}, {"currencyCode", "EUR"},
                        {"title", std::to_string(pack.value("count", 0)) + " coins"},
                        {"privacyUrl", baseUrl + "pay/page?sku=" + sku}});
  }
  // The module's parameters are replaced as a whole; a snapshot without a "privacy_store" entry
  // gets none added.
  for (auto& module : snapshot["modules"])
    if (module.value("type", "") == "privacy_store") {
      module["enabled"] = true;
      module["parameters"] = {{"products", products}};
    }
}

}  // namespace sandbox
