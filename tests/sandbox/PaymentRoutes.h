#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

// The payments world: the store's signing key the server checks receipts with, what each product
// credits, and the purchase tokens it has credited (a token is credited once, ever).
struct PaymentWorld {
  std::string signingKey;
  std::string packageName = "vorlroom.app";
  // Coins a product credits; a product in neither map is unknown to the server.
  std::map<std::string, long long> coinsBySku;
  // Subscriptions: accepted and credited without coins; one with VIP time makes the player
  // super VIP for that long more (from now, or from the end of a running status).
  std::set<std::string> subscriptionSkus;
  std::map<std::string, long long> vipSecondsBySku;
  // Products other features of the world sell (the season pass): accepted like the others, and
  // what they give is `onCredited`'s (the product and the verification request, with its "idUserTo").
  std::set<std::string> featureSkus;
  std::function<void(const std::string& sku, const nlohmann::json& request)> onCredited;
  std::set<std::string> creditedTokens;
  // Every product credited, once per credit (the world's other routes may ask what was bought).
  std::multiset<std::string> creditedSkus;
  // The next verifications answer 500 (a server error), one per request.
  int serverErrors = 0;
  // The next verifications credit and then lose their answer (the connection drops): the
  // client learns of the credit only when it asks again.
  int dropAfterCredit = 0;
  // Coins a sale adds to a product it sells (by the sale id the purchase's payload names), beside
  // the product's own; none without it.
  std::function<long long(int saleId, const std::string& sku)> saleFreeCoins;
  // The next verifications refuse the receipt as invalid (result false), one per request.
  int refuseNext = 0;
  // The next verifications never answer and credit nothing (a server that hangs).
  int stallNext = 0;
  // Answers of the verification wait this long (wall clock); a test that steps holds them instead.
  int slowMs = 0;
  // The account the session serves; when set, a purchase the store signed for another account is
  // refused and counted.
  std::function<uint64_t()> signedInAccount;
  int refusedForAnotherAccount = 0;
  // Counts: every verification received, and those that credited.
  int verifications = 0;
  int credits = 0;
};

// "api/payment/get_coin_packs" answers the coin packs given (the server's current prices after a
// sale ends). "api/payment/googlePlay" verifies a store receipt as a server does: the signature over
// the purchase data with the store's key, a product it sells, the app's package and a purchase
// token not credited before ({"result":false,"duplicate":true} for one that was), bought for the
// account signed in when the purchase names one.
// "api/payment/ostrelPortal" checks a store portal purchase the same way, its order query token
// standing for the signature. An accepted purchase credits its coins to the world's balance,
// which the answer's status carries.
void InstallPaymentRoutes(Sandbox& server, nlohmann::json packs, std::shared_ptr<PaymentWorld> world = nullptr);

// The payment page of the editions that sell on a web page: "pay/page?sku=S" shows the product,
// its price and a "Pay" and a "Cancel" link; "pay/confirm?sku=S&paid=1|0" settles the payment as
// the payment server does: a paid product credits its coins once per page visit's token, and every
// open session hears "payment.complete" with the outcome; the page then closes itself. A product
// the world does not sell answers 404.
void InstallPaymentPageRoutes(Sandbox& server, SessionSocket& socket, std::shared_ptr<PaymentWorld> world);

// Switches the options' "privacy_store" module on with the snapshot's coin packs as its products,
// each paid on this sandbox's page (`baseUrl` "http://127.0.0.1:PORT/"): the client then sells
// through the payment page. The client opens the page only with the sandbox among its payment
// hosts (VORL_PAYMENT_HOSTS).
void SellOnPaymentPage(nlohmann::ordered_json& snapshot, const std::string& baseUrl);

// The coins of the packs given (their "count" by "sku").
std::map<std::string, long long> CoinsOfPacks(const nlohmann::json& packs);

}  // namespace sandbox
