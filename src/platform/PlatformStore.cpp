/*
 * Plays the part of two app stores on the desktop: it sells the products of a settings file, signs
 * what it sells and keeps unfinished purchases in JSON files so that they survive a restart.
 * Listener calls go through one queue that a frame hook drains, so a request returns before its
 * answer arrives. In the first store a payment is saved, handed to the listener, and removed once
 * the listener completes or later confirms it. The portal saves a payment too, but holds it until
 * the app consumes it. Both share the settings, the transaction format and the signing; scripts
 * decide how the next payments end.
 */
#include "platform/PlatformStore.h"
#include "platform/StorePortal.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/device/Folders.h"
#include "engine/loop/Engine.h"

namespace platform {

// There is no default branch, so a compiler can warn when an enumerator is added without a name
// here; a value outside the enumeration falls through to the last return.
const char* ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// One transaction the store has not finished: paid (or deferred) and not confirmed by the app.
struct Transaction {
  std::string productId;
  std::string orderId;
  std::string purchaseToken;
  int64_t purchaseTime = 0;
  bool deferred = false;
  // The account the app bought for, as the app named it; empty for a purchase made outside the app.
  std::string accountId;
  // Handed to the listener in this run and answered Pending: not handed again until a restart.
  bool deliveredThisRun = false;
};

// Shared by both stores: the portal uses these settings and this call queue as well. The live
// controller is held weakly, so the store does not outlast the app's use of it, and a hookToken
// below 0 means no frame hook is installed.
struct StoreState {
  std::optional<PlatformStore::StoreSettings> settings;
  bool settingsRead = false;
  PlatformStore::PurchaseScript script;
  std::weak_ptr<StoreController::Impl> live;
  std::vector<std::function<void()>> pending;
  int hookToken = -1;
};

StoreState& PlatformStoreState() {
  static StoreState state;
  return state;
}

// The queue is swapped out before it runs, because a call may queue further calls. Those land in
// the emptied queue and wait for the next drain, which keeps the loop's iterators valid and stops
// a chain of calls from holding up one frame.
void Drain() {
  std::vector<std::function<void()>> batch;
  batch.swap(PlatformStoreState().pending);
  for (auto& call : batch) call();
}

// Calls run in the order they were queued. Whatever a call captures must still be valid at the
// next EarlyUpdate, which is why the callers capture copies and weak pointers.
void Later(std::function<void()> call) {
  if (PlatformStoreState().hookToken < 0) PlatformStoreState().hookToken = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, Drain);
  PlatformStoreState().pending.push_back(std::move(call));
}

std::optional<PlatformStore::StoreSettings> ReadSettingsFile(const std::string& path) {
  QFile file(Q(path));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "[PlatformStore] cannot read the store settings %s\n", path.c_str());
    return std::nullopt;
  }
  // Text that is not a JSON object parses to an empty object here; it then has no signing key and
  // ends as no settings at all.
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  PlatformStore::StoreSettings s;
  s.signingKey = root.value("signingKey").toString().toStdString();
  // These three keep the defaults of StoreSettings when the key is absent; a key that is present
  // replaces the default even with an empty text.
  if (root.contains("packageName")) s.packageName = root.value("packageName").toString().toStdString();
  if (root.contains("currency")) s.currency = root.value("currency").toString().toStdString();
  if (root.contains("priceFormat")) s.priceFormat = root.value("priceFormat").toString().toStdString();
  s.transactionsFile = root.value("transactionsFile").toString().toStdString();
  for (const auto& value : root.value("products").toArray()) {
    const QJsonObject p = value.toObject();
    s.products.push_back({p.value("id").toString().toStdString(), p.value("price").toDouble(),
                          p.value("title").toString().toStdString(), p.value("description").toString().toStdString()});
  }
  // Without a key no receipt can be signed, so the whole settings file counts as no store.
  if (s.signingKey.empty()) return std::nullopt;
  return s;
}

std::string TransactionsPath(const PlatformStore::StoreSettings& settings) {
  if (!settings.transactionsFile.empty()) return settings.transactionsFile;
  return engine::Folders::persistentDataPath() + "/storeTransactions.json";
}

// A missing or unreadable file gives an empty list, the same as a store with nothing unfinished.
// The flag deliveredThisRun is not stored, so each loaded transaction may be handed to the
// listener again.
std::vector<Transaction> LoadTransactions(const std::string& path) {
  std::string bytes;
  std::vector<Transaction> list;
  if (!engine::Folders::ReadFile(path, bytes)) return list;
  const QJsonArray array = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object().value("transactions").toArray();
  for (const auto& value : array) {
    const QJsonObject t = value.toObject();
    Transaction tr;
    tr.productId = t.value("productId").toString().toStdString();
    tr.orderId = t.value("orderId").toString().toStdString();
    tr.purchaseToken = t.value("purchaseToken").toString().toStdString();
    // JSON numbers travel as doubles, which hold whole numbers exactly up to 2^53, about 9.0e15; a
    // present time in milliseconds is near 1.7e12, so nothing is rounded.
    tr.purchaseTime = static_cast<int64_t>(t.value("purchaseTime").toDouble());
    tr.deferred = t.value("deferred").toBool();
    tr.accountId = t.value("accountId").toString().toStdString();
    // An entry without a product or a token could be neither delivered nor finished, so it is
    // dropped on loading.
    if (!tr.productId.empty() && !tr.purchaseToken.empty()) list.push_back(std::move(tr));
  }
  return list;
}

// Writes the whole list each time and returns false when the write fails, which lets a purchase be
// taken back. Keys written here must match those LoadTransactions reads.
bool SaveTransactions(const std::string& path, const std::vector<Transaction>& list) {
  QJsonArray array;
  for (const auto& t : list)
    array.append(QJsonObject{{"productId", Q(t.productId)},
                             {"orderId", Q(t.orderId)},
                             {"purchaseToken", Q(t.purchaseToken)},
                             {"purchaseTime", static_cast<double>(t.purchaseTime)},
                             {"deferred", t.deferred},
                             {"accountId", Q(t.accountId)}});
  const QByteArray bytes = QJsonDocument(QJsonObject{{"transactions", array}}).toJson(QJsonDocument::Compact);
  // For /data/app/storeTransactions.json the folder /data/app is created first; a bare file name
  // has no folder to create.
  const auto slash = path.find_last_of('/');
  if (slash != std::string::npos) engine::Folders::EnsureDirectory(path.substr(0, slash));
  return engine::Folders::WriteFileAtomically(path, bytes.toStdString());
}

// Gives two hex digits per byte, so 24 bytes become a token of 48 characters.
std::string RandomHex(int bytes) {
  QByteArray raw(bytes, '\0');
  for (int i = 0; i < bytes; ++i) raw[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return raw.toHex().toStdString();
}

Transaction NewTransaction(const std::string& productId) {
  Transaction t;
  t.productId = productId;
  // Adding 1000000000 to a number below 1000000000 always gives ten digits, so the cuts below stay
  // in range: a draw of 42 becomes 1000000042 and then GPA.1000-0000-42.
  const std::string digits = std::to_string(QRandomGenerator::system()->bounded(1000000000u) + 1000000000ull);
  t.orderId = "GPA." + digits.substr(0, 4) + "-" + digits.substr(4, 4) + "-" + digits.substr(8);
  t.purchaseToken = RandomHex(24);
  t.purchaseTime = QDateTime::currentMSecsSinceEpoch();
  return t;
}

// QJsonObject keeps its keys sorted, so equal values give equal text. Signing relies on the exact
// text, and the portal recognises a purchase by it.
std::string Compact(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(); }

// The store receipt: {"Store","TransactionID","Payload"}, the payload holding the signed purchase data.
std::string MakeReceipt(const PlatformStore::StoreSettings& settings, const Transaction& t) {
  QJsonObject data{{"orderId", Q(t.orderId)},
                   {"packageName", Q(settings.packageName)},
                   {"productId", Q(t.productId)},
                   {"purchaseTime", static_cast<double>(t.purchaseTime)},
                   {"purchaseState", 0},
                   {"purchaseToken", Q(t.purchaseToken)}};
  // Signed with the rest, so a server can tell whose purchase it verifies.
  if (!t.accountId.empty()) data.insert("obfuscatedAccountId", Q(t.accountId));
  // The data is turned into text once, and that same text is both signed and embedded as a string.
  // A verifier must check the signature against the embedded string as it stands; parsing and
  // writing it again could change the bytes.
  const std::string purchaseData = Compact(data);
  const std::string payload =
      Compact(QJsonObject{{"json", Q(purchaseData)}, {"signature", Q(PlatformStore::Sign(settings.signingKey, purchaseData))}});
  return Compact(QJsonObject{{"Store", "GooglePlay"}, {"TransactionID", Q(t.orderId)}, {"Payload", Q(payload)}});
}

// Puts the price with two decimals in place of the first {0}: 4.5 with the format "{0} EUR" gives
// "4.50 EUR". A format without {0} is taken as a suffix, so "EUR" gives the same text.
std::string PriceText(const std::string& format, double price) {
  char number[32];
  std::snprintf(number, sizeof number, "%.2f", price);
  std::string text = format;
  const auto at = text.find("{0}");
  if (at == std::string::npos) return std::string(number) + " " + text;
  text.replace(at, 3, number);
  return text;
}

}  // namespace

// What a StoreController works on. It must be owned by a shared_ptr, because queued calls take
// weak_from_this and quietly do nothing once the controller is gone. The listener is held weakly
// too, so the store never keeps the app's object alive.
struct StoreController::Impl : std::enable_shared_from_this<StoreController::Impl> {
  std::weak_ptr<IStoreListener> listener;
  PlatformStore::StoreSettings settings;
  std::vector<StoreProduct> products;
  std::vector<Transaction> transactions;

  // The pointer leads into products, which is filled during initialization and not changed
  // afterwards; it is null for an id the store does not list.
  const StoreProduct* Find(const std::string& id) const {
    for (const auto& p : products)
      if (p.definition.id == id) return &p;
    return nullptr;
  }
  bool Save() { return SaveTransactions(TransactionsPath(settings), transactions); }

  void Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message) {
    // The listener gets a product even for an id the store does not know: a bare one that carries
    // the id, so the app can tell which request failed. It is captured by value because the report
    // is sent from the queue.
    StoreProduct product;
    if (const StoreProduct* known = Find(productId)) product = *known;
    else product.definition = {productId, productId, StoreProductType::Consumable};
    Later([self = weak_from_this(), product, reason, message] {
      auto impl = self.lock();
      if (!impl) return;
      if (auto l = impl->listener.lock()) l->OnPurchaseFailed(product, reason, message);
    });
  }

  // Hands every completed, unfinished transaction not yet handed in this run to the listener.
  void DeliverCompleted() {
    // Holding the listener here keeps it alive through the whole pass, even if the app lets go of
    // it inside ProcessPurchase. Without a listener nothing is marked, so the transactions stay
    // ready for a later pass.
    auto l = listener.lock();
    if (!l) return;
    for (size_t i = 0; i < transactions.size();) {
      Transaction& t = transactions[i];
      const StoreProduct* known = Find(t.productId);
      // Deferred payments wait for their completion, and a product the store does not list now
      // stays in the file until a run that lists it.
      if (t.deferred || t.deliveredThisRun || !known) {
        ++i;
        continue;
      }
      StoreProduct purchased = *known;
      purchased.receipt = MakeReceipt(settings, t);
      purchased.transactionID = t.orderId;
      // Marked before the listener is called, so a nested or later pass in this run does not hand
      // over the same purchase twice.
      t.deliveredThisRun = true;
      // The token is copied because the listener may change the list during the call, after which
      // t may no longer refer to this transaction. An answer other than Complete leaves the
      // transaction until ConfirmPendingPurchase.
      const std::string token = t.purchaseToken;
      if (l->ProcessPurchase(purchased) == PurchaseProcessingResult::Complete) Finish(token);
      // The listener may have finished or changed the list meanwhile: start again.
      i = 0;
      // The same skip test as above, from the front. With A deferred and B and C paid, completing
      // B leaves A and C, and the search passes A and stops at C.
      while (i < transactions.size() && (transactions[i].deferred || transactions[i].deliveredThisRun ||
                                         !Find(transactions[i].productId)))
        ++i;
    }
  }

  // Saves only when something was removed, so finishing twice is harmless, as when the listener
  // confirms inside ProcessPurchase and then also answers Complete.
  void Finish(const std::string& purchaseToken) {
    const auto before = transactions.size();
    std::erase_if(transactions, [&](const Transaction& t) { return t.purchaseToken == purchaseToken; });
    if (transactions.size() != before) Save();
  }
};

StoreController::StoreController(std::shared_ptr<Impl> impl) : _impl(std::move(impl)) {}
StoreController::~StoreController() = default;

const std::vector<StoreProduct>& StoreController::products() const { return _impl->products; }

const StoreProduct* StoreController::WithId(const std::string& productId) const { return _impl->Find(productId); }

// Refusals, scripted failures and success are all reported later through the queue, never from
// inside this call. The account id is stored with the transaction and ends up in the signed
// receipt.
void StoreController::InitiatePurchase(const std::string& productId, const std::string& accountId) {
  Impl& impl = *_impl;
  const StoreProduct* product = impl.Find(productId);
  if (!product || !product->availableToPurchase) {
    impl.Fail(productId, PurchaseFailureReason::ProductUnavailable, "The product is not available");
    return;
  }
  // A consumable cannot be bought again while the store still holds its unfinished purchase.
  if (product->definition.type == StoreProductType::Consumable &&
      std::any_of(impl.transactions.begin(), impl.transactions.end(),
                  [&](const Transaction& t) { return t.productId == productId; })) {
    impl.Fail(productId, PurchaseFailureReason::ExistingPurchasePending, "A purchase of this product is not finished yet");
    return;
  }
  // The script is consulted after the checks above, so a refused request does not use up an
  // outcome. With Cancel and Deferred queued, the first accepted request is cancelled, the second
  // deferred, and from the third on payments complete.
  auto& script = PlatformStoreState().script.next;
  const PlatformStore::Outcome outcome = script.empty() ? PlatformStore::Outcome::Complete : script.front();
  if (!script.empty()) script.pop_front();
  switch (outcome) {
    case PlatformStore::Outcome::Cancel:
      impl.Fail(productId, PurchaseFailureReason::UserCancelled, "The player cancelled the payment");
      return;
    case PlatformStore::Outcome::Fail:
      impl.Fail(productId, PurchaseFailureReason::PaymentDeclined, "The payment was declined");
      return;
    case PlatformStore::Outcome::Complete:
    case PlatformStore::Outcome::Deferred:
      break;
  }
  Transaction t = NewTransaction(productId);
  t.deferred = outcome == PlatformStore::Outcome::Deferred;
  t.accountId = accountId;
  impl.transactions.push_back(t);
  // The store keeps the payment before it tells the app: a crash from here on loses nothing.
  if (!impl.Save()) {
    // A payment that could not be saved is taken back out of memory too, so memory and file agree
    // and the product is not blocked by an unfinished purchase that was never recorded.
    impl.transactions.pop_back();
    impl.Fail(productId, PurchaseFailureReason::Unknown, "The store could not record the payment");
    return;
  }
  StoreProduct copy = *product;
  Later([self = impl.weak_from_this(), copy, deferred = t.deferred] {
    auto live = self.lock();
    if (!live) return;
    // A deferred payment is only announced here; its receipt comes through DeliverCompleted after
    // CompleteDeferredPurchases. A completed one takes that same path, which hands over any other
    // waiting purchase along with it.
    if (deferred) {
      if (auto l = live->listener.lock()) l->OnPurchaseDeferred(copy);
      return;
    }
    live->DeliverCompleted();
  });
}

// Finds the transaction by its order id, which the delivered product carries as transactionID. It
// returns right after Finish because that changes the list being walked; an id no longer listed is
// ignored.
void StoreController::ConfirmPendingPurchase(const StoreProduct& purchased) {
  for (const auto& t : _impl->transactions)
    if (t.orderId == purchased.transactionID) {
      _impl->Finish(t.purchaseToken);
      return;
    }
}

void PlatformStore::Initialize(std::weak_ptr<IStoreListener> listener, std::vector<StoreProductDefinition> definitions) {
  Later([listener, definitions = std::move(definitions)] {
    auto l = listener.lock();
    if (!l) return;
    // Looked up when the queued call runs, so settings put in place after Initialize but before
    // the next frame still count.
    const auto& settings = Settings();
    if (!settings || settings->signingKey.empty()) {
      l->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "No store on this device");
      return;
    }
    auto impl = std::make_shared<StoreController::Impl>();
    impl->listener = listener;
    // The controller works on its own copy, so later changes to Settings() do not reach it.
    impl->settings = *settings;
    for (const auto& d : definitions) {
      // A definition given twice is listed once: asking for coins, gems and coins against a
      // catalogue that sells only coins yields a single product.
      if (impl->Find(d.id)) continue;
      const auto entry = std::find_if(settings->products.begin(), settings->products.end(),
                                      [&](const CatalogProduct& p) { return p.id == d.id; });
      // The store lists only what its catalogue sells.
      if (entry == settings->products.end()) continue;
      StoreProduct product;
      product.definition = d;
      if (product.definition.storeSpecificId.empty()) product.definition.storeSpecificId = d.id;
      product.metadata = {PriceText(settings->priceFormat, entry->price), entry->title, entry->description,
                          settings->currency, entry->price};
      impl->products.push_back(std::move(product));
    }
    if (impl->products.empty()) {
      l->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "None of the products is sold");
      return;
    }
    impl->transactions = LoadTransactions(TransactionsPath(impl->settings));
    // Set before the listener hears of the controller, so CompleteDeferredPurchases and
    // UnfinishedCount already work on the list in memory from inside OnInitialized. That callback
    // also comes before any delivery, so the app has its controller when the first ProcessPurchase
    // arrives.
    PlatformStoreState().live = impl;
    l->OnInitialized(std::make_shared<StoreController>(impl));
    // Unfinished purchases of earlier runs reach the app as soon as the store stands.
    impl->DeliverCompleted();
  });
}

// The environment is read on the first call only. The reference can be written through, so
// settings may also be assigned directly, and an empty optional means there is no store.
std::optional<PlatformStore::StoreSettings>& PlatformStore::Settings() {
  auto& state = PlatformStoreState();
  if (!state.settingsRead) {
    state.settingsRead = true;
    if (const char* path = std::getenv("VORL_STORE_SETTINGS"); path && *path) state.settings = ReadSettingsFile(path);
  }
  return state.settings;
}

PlatformStore::PurchaseScript& PlatformStore::Script() { return PlatformStoreState().script; }

// With a live controller its list in memory is the one that counts, and delivery follows through
// the queue. Without one the file is changed, and the next Initialize loads and delivers the
// payments.
void PlatformStore::CompleteDeferredPurchases() {
  if (auto impl = PlatformStoreState().live.lock()) {
    for (auto& t : impl->transactions) t.deferred = false;
    impl->Save();
    Later([weak = PlatformStoreState().live] {
      if (auto live = weak.lock()) live->DeliverCompleted();
    });
    return;
  }
  if (!Settings()) return;
  auto list = LoadTransactions(TransactionsPath(*Settings()));
  for (auto& t : list) t.deferred = false;
  SaveTransactions(TransactionsPath(*Settings()), list);
}

// The transaction goes into the file, where Initialize finds it. It has no account id, so its
// receipt leaves that field out.
void PlatformStore::CompleteOutsideApp(const std::string& productId) {
  if (!Settings()) return;
  const std::string path = TransactionsPath(*Settings());
  auto list = LoadTransactions(path);
  list.push_back(NewTransaction(productId));
  SaveTransactions(path, list);
}

// Deferred payments count as well, since the store still holds them.
int PlatformStore::UnfinishedCount() {
  if (auto impl = PlatformStoreState().live.lock()) return static_cast<int>(impl->transactions.size());
  if (!Settings()) return 0;
  return static_cast<int>(LoadTransactions(TransactionsPath(*Settings())).size());
}

// HMAC-SHA-256 in Base64: the 32-byte result becomes 44 characters. Qt takes the message first and
// the key second.
std::string PlatformStore::Sign(const std::string& key, const std::string& purchaseData) {
  return QMessageAuthenticationCode::hash(QByteArray::fromStdString(purchaseData), QByteArray::fromStdString(key),
                                          QCryptographicHash::Sha256)
      .toBase64()
      .toStdString();
}

void PlatformStore::ResetForTests() {
  auto& state = PlatformStoreState();
  state.settings.reset();
  // Stays true so that the environment is not read again: after a reset there is no store until
  // settings are assigned.
  state.settingsRead = true;
  state.script = {};
  state.live.reset();
  // The queue is shared, so this also drops portal calls still waiting. Clearing the token below
  // makes the next Later install a new hook.
  state.pending.clear();
  if (state.hookToken >= 0) engine::Engine::RemoveFrameHook(state.hookToken);
  state.hookToken = -1;
}


// ---- The alternative store portal

namespace {

struct PortalState {
  std::weak_ptr<IStorePortalListener> listener;
  bool initialized = false;
  StorePortal::PurchaseScript script;
  std::vector<Transaction> purchases;
};

PortalState& Portal() {
  static PortalState state;
  return state;
}

// The suffix keeps the portal apart from the other store when one transactions file is configured:
// /tmp/tx.json leads to /tmp/tx.json.portal, and neither list overwrites the other.
std::string PortalPurchasesPath(const PlatformStore::StoreSettings& settings) {
  if (!settings.transactionsFile.empty()) return settings.transactionsFile + ".portal";
  return engine::Folders::persistentDataPath() + "/portalPurchases.json";
}

bool SavePortal() {
  const auto& settings = PlatformStore::Settings();
  return settings && SaveTransactions(PortalPurchasesPath(*settings), Portal().purchases);
}

// The JSON text also serves as the identity of the purchase in ConsumePurchase. The deferred state
// is not part of it, so the info given with a pending payment still matches once that payment is
// confirmed.
PortalPurchaseInfo PortalPurchaseOf(const PlatformStore::StoreSettings& settings, const Transaction& t) {
  PortalPurchaseInfo info;
  info.productId = t.productId;
  info.purchaseJson = Compact(QJsonObject{{"TransactionID", Q(t.orderId)},
                                          {"orderId", Q(t.orderId)},
                                          {"packageName", Q(settings.packageName)},
                                          {"productId", Q(t.productId)},
                                          {"purchaseTime", static_cast<double>(t.purchaseTime)},
                                          {"purchaseToken", Q(t.purchaseToken)}});
  info.orderQueryToken = PlatformStore::Sign(settings.signingKey, info.purchaseJson);
  return info;
}

// The listener is looked up when the call runs, so the latest one set gets the answer. The
// portal's work sits inside these calls, so without a listener a queued purchase or consumption
// does not take place.
void TellPortalListener(std::function<void(IStorePortalListener&)> call) {
  Later([call = std::move(call)] {
    if (auto l = Portal().listener.lock()) call(*l);
  });
}

}  // namespace

void StorePortal::Initialize(std::weak_ptr<IStorePortalListener> listener) {
  Portal().listener = std::move(listener);
  // Cleared at once, while the new list is loaded from the queue. A purchase requested right after
  // Initialize in the same frame is queued behind it and finds the portal ready.
  Portal().initialized = false;
  Later([] {
    auto l = Portal().listener.lock();
    if (!l) return;
    const auto& settings = PlatformStore::Settings();
    if (!settings || settings->signingKey.empty()) {
      l->OnInitializeFailed("No store portal on this device");
      return;
    }
    Portal().purchases = LoadTransactions(PortalPurchasesPath(*settings));
    Portal().initialized = true;
    l->OnInitialized({"sandbox"});
  });
}

void StorePortal::QueryInventory() {
  TellPortalListener([](IStorePortalListener& l) {
    auto& portal = Portal();
    const auto& settings = PlatformStore::Settings();
    if (!portal.initialized || !settings) {
      l.OnQueryInventoryFailed("The portal is not initialized");
      return;
    }
    // Each scripted failure is used up by one query: with a count of 2 the first two queries fail
    // and the third gets the inventory.
    if (portal.script.inventoryFailures > 0) {
      --portal.script.inventoryFailures;
      l.OnQueryInventoryFailed("The portal could not be reached");
      return;
    }
    PortalInventory inventory;
    for (const auto& p : settings->products) {
      inventory.products.push_back(p.id);
      // The last value is the price in millionths of the currency unit. The added 0.5 rounds
      // rather than cuts, so 4.99 gives 4990000 even if the product falls just below it.
      inventory.productInfos[p.id] = {p.id, PriceText(settings->priceFormat, p.price), settings->currency, p.title,
                                      static_cast<int64_t>(p.price * 1'000'000 + 0.5)};
    }
    for (const auto& t : portal.purchases)
      if (!t.deferred) inventory.purchases.push_back(PortalPurchaseOf(*settings, t));
    l.OnQueryInventory(inventory);
  });
}

void StorePortal::Purchase(const std::string& productId, const std::string&) {
  TellPortalListener([productId](IStorePortalListener& l) {
    auto& portal = Portal();
    const auto& settings = PlatformStore::Settings();
    // Failures before a payment is recorded carry just the product id, with no purchase text or
    // token.
    PortalPurchaseInfo unknown;
    unknown.productId = productId;
    if (!portal.initialized || !settings) {
      l.OnPurchaseFailed("The portal is not initialized", unknown);
      return;
    }
    if (std::none_of(settings->products.begin(), settings->products.end(),
                     [&](const PlatformStore::CatalogProduct& p) { return p.id == productId; })) {
      l.OnPurchaseFailed("The product is not sold", unknown);
      return;
    }
    // A pending payment counts as owned too, and each product must be consumed before it can be
    // bought again. This check comes before the script, so a repeated request uses up no outcome.
    if (std::any_of(portal.purchases.begin(), portal.purchases.end(), [&](const Transaction& t) { return t.productId == productId; })) {
      l.OnPurchaseRepeated(productId);
      return;
    }
    auto& next = portal.script.next;
    const Outcome outcome = next.empty() ? Outcome::Complete : next.front();
    if (!next.empty()) next.pop_front();
    if (outcome == Outcome::Cancel) {
      l.OnPurchaseFailed("The player cancelled the payment", unknown);
      return;
    }
    if (outcome == Outcome::Fail) {
      l.OnPurchaseFailed("The payment was declined", unknown);
      return;
    }
    Transaction t = NewTransaction(productId);
    t.deferred = outcome == Outcome::Pending;
    portal.purchases.push_back(t);
    // The portal keeps the payment before it tells the app: a crash from here on loses nothing.
    if (!SavePortal()) {
      // Taken back so that a payment the file does not hold is neither listed in the inventory nor
      // reported as a repeat.
      portal.purchases.pop_back();
      l.OnPurchaseFailed("The portal could not record the payment", unknown);
      return;
    }
    if (t.deferred) l.OnPurchasePending("The payment waits for confirmation", PortalPurchaseOf(*settings, t));
    else l.OnPurchase(PortalPurchaseOf(*settings, t));
  });
}

void StorePortal::ConsumePurchase(const PortalPurchaseInfo& purchase) {
  TellPortalListener([purchase](IStorePortalListener& l) {
    auto& portal = Portal();
    if (portal.script.consumeFailures > 0) {
      --portal.script.consumeFailures;
      l.OnPurchaseConsumeFailed("The portal could not consume the purchase", purchase);
      return;
    }
    const auto& settings = PlatformStore::Settings();
    // The text of each confirmed purchase is rebuilt and compared with the one handed in, so the
    // info must come back unchanged. A pending payment, or one consumed already, is answered as
    // not owned.
    const auto at = std::find_if(portal.purchases.begin(), portal.purchases.end(), [&](const Transaction& t) {
      return settings && !t.deferred && PortalPurchaseOf(*settings, t).purchaseJson == purchase.purchaseJson;
    });
    if (at == portal.purchases.end()) {
      l.OnPurchaseConsumeFailed("The purchase is not owned", purchase);
      return;
    }
    portal.purchases.erase(at);
    SavePortal();
    l.OnPurchaseConsumed(purchase);
  });
}

void StorePortal::ConsumePurchases(const std::vector<PortalPurchaseInfo>& purchases) {
  // Each purchase is queued on its own and gets its own answer, so one can fail while the others
  // are consumed.
  for (const auto& purchase : purchases) ConsumePurchase(purchase);
}

StorePortal::PurchaseScript& StorePortal::Script() { return Portal().script; }

// No listener is told; the app sees the confirmed payments in its next QueryInventory. Before
// initialization the list is loaded first, so that saving does not replace stored payments with an
// empty list, and Initialize then reads the result.
void StorePortal::ConfirmPendingPurchases() {
  auto& portal = Portal();
  if (!portal.initialized) {
    if (!PlatformStore::Settings()) return;
    portal.purchases = LoadTransactions(PortalPurchasesPath(*PlatformStore::Settings()));
  }
  for (auto& t : portal.purchases) t.deferred = false;
  SavePortal();
}

// Pending payments are included. Before initialization the list in memory is not loaded yet, so
// the file is counted instead.
int StorePortal::UnconsumedCount() {
  auto& portal = Portal();
  if (portal.initialized) return static_cast<int>(portal.purchases.size());
  const auto& settings = PlatformStore::Settings();
  return settings ? static_cast<int>(LoadTransactions(PortalPurchasesPath(*settings)).size()) : 0;
}

// Calls already queued stay in the shared queue, but with the listener gone they do nothing unless
// a new one is set before they run.
void StorePortal::ResetForTests() { Portal() = PortalState{}; }

}  // namespace platform
