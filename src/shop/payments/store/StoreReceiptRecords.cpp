/*
 * Turns store receipts and pending-purchase files from JSON text into records, and records back
 * into text. The readers share ReadObject, which lets just text that opens as a JSON object
 * through to the record mapping. BuyerAccountOf uses them to unwrap a receipt layer by layer down
 * to the buyer's account number.
 */
#include "shop/payments/store/StoreReceiptRecords.h"

#include <charconv>

#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "net/records/PurchasesLeaguesRecords.h"

namespace Vorl::Payments {

VORL_RECORD_IMPL(Receipt, Payload, GooglePlayPurchaseData, FailedPurchaseInfo, UnreleasedPaymentFile, VersionFile)

namespace {
template <class T>
bool ReadObject(const std::string& text, T& out, std::string& error) {
  // Empty text, an array or a bare null ends here with an error and leaves out untouched.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || text[first] != '{') {
    error = "not a JSON object";
    return false;
  }
  return Records::ReadJson(text, out, error);
}
}  // namespace

bool ReadStoreRecord(const std::string& text, Receipt& out, std::string& error) { return ReadObject(text, out, error); }
bool ReadStoreRecord(const std::string& text, Payload& out, std::string& error) { return ReadObject(text, out, error); }
bool ReadStoreRecord(const std::string& text, GooglePlayPurchaseData& out, std::string& error) {
  return ReadObject(text, out, error);
}
bool ReadStoreRecord(const std::string& text, UnreleasedPaymentFile& out, std::string& error) {
  return ReadObject(text, out, error);
}
bool ReadStoreRecord(const std::string& text, VersionFile& out, std::string& error) { return ReadObject(text, out, error); }

uint64_t BuyerAccountOf(const std::string& receiptText) {
  Receipt receipt;
  Payload payload;
  GooglePlayPurchaseData data;
  std::string error;
  // payload and json hold JSON as text inside JSON, so each layer needs its own parse. The chain
  // stops at the first failure, which keeps a missing layer from being dereferenced.
  if (!ReadStoreRecord(receiptText, receipt, error) || !receipt.payload || !ReadStoreRecord(*receipt.payload, payload, error) ||
      !payload.json || !ReadStoreRecord(*payload.json, data, error))
    return 0;
  return BuyerAccountOf(data);
}

uint64_t BuyerAccountOf(const GooglePlayPurchaseData& data) {
  if (data.obfuscatedAccountId.empty()) return 0;
  uint64_t account = 0;
  const char* begin = data.obfuscatedAccountId.data();
  const char* end = begin + data.obfuscatedAccountId.size();
  const auto [at, ec] = std::from_chars(begin, end, account);
  // The whole text has to be a number: 123 gives 123, while 12a stops at the letter and gives 0,
  // as does a number too large for 64 bits.
  return ec == std::errc() && at == end ? account : 0;
}

std::string WriteStoreRecord(const UnreleasedPaymentFile& file) {
  Records::Json json = VorlRecordToJson(file);
  // A record without a userId is written with the key left out.
  if (!file.userId) json.erase("userId");
  return json.dump();
}

std::string WriteStoreRecord(const VersionFile& file) { return VorlRecordToJson(file).dump(); }

std::string DeveloperPayloadText(const std::string& realSku, int32_t saleId) {
  return Network::VorlRecordToJson(Network::BuyProductGooglePlayRequest::DeveloperPayload{realSku, saleId}).dump();
}

}  // namespace Vorl::Payments
