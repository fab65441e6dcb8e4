#pragma once
// What a store receipt holds, the records of the pending-purchase files and the parameter of the
// can't-purchase dialog. Readers and writers are instantiated once, in this group's source; the
// helpers below are the only way the payments code reads or writes them.

#include <cstdint>
#include <optional>
#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Payments {

// The receipt a store hands over: {"Store", "TransactionID", "Payload"} (names read in any case).
struct Receipt {
  std::string store;
  std::string transactionID;
  std::optional<std::string> payload;
};
VORL_RECORD(Receipt, VORL_FIELD(store), VORL_FIELD(transactionID), VORL_FIELD(payload))

// The payload of a platform-store receipt: the signed purchase data and its signature.
struct Payload {
  std::optional<std::string> json;
  std::string signature;
};
VORL_RECORD(Payload, VORL_FIELD(json), VORL_FIELD(signature))

struct GooglePlayPurchaseData {
  std::string orderId;
  std::string packageName;
  std::string productId;
  int64_t purchaseTime = 0;
  int32_t purchaseState = 0;
  std::string purchaseToken;
  // The account the app bought for (its user id as text); empty for a purchase made outside the app.
  std::string obfuscatedAccountId;
};
VORL_RECORD(GooglePlayPurchaseData, VORL_FIELD(orderId), VORL_FIELD(packageName), VORL_FIELD(productId),
            VORL_FIELD(purchaseTime), VORL_FIELD(purchaseState), VORL_FIELD(purchaseToken), VORL_FIELD(obfuscatedAccountId))

struct FailedPurchaseInfo {
  std::string packName;
  std::string transactionId;
};
VORL_RECORD(FailedPurchaseInfo, VORL_FIELD(packName), VORL_FIELD(transactionId))

// One pending-purchase file. A member without value is written as null. `userId` names the
// account that bought it (absent in files of older versions): a session verifies only its own.
struct UnreleasedPaymentFile {
  std::optional<std::string> receipt;
  std::optional<std::string> sku;
  std::optional<std::string> orderQueryToken;
  std::optional<uint64_t> userId;
};
VORL_RECORD(UnreleasedPaymentFile, VORL_FIELD(receipt), VORL_FIELD(sku), VORL_FIELD(orderQueryToken), VORL_FIELD(userId))

struct VersionFile {
  int32_t version = 0;
};
VORL_RECORD(VersionFile, VORL_FIELD(version))

// False (with the reason) for text that is not JSON or not an object of the record.
bool ReadStoreRecord(const std::string& text, Receipt& out, std::string& error);
bool ReadStoreRecord(const std::string& text, Payload& out, std::string& error);
bool ReadStoreRecord(const std::string& text, GooglePlayPurchaseData& out, std::string& error);
bool ReadStoreRecord(const std::string& text, UnreleasedPaymentFile& out, std::string& error);
bool ReadStoreRecord(const std::string& text, VersionFile& out, std::string& error);
// The account a platform-store receipt was bought for: 0 when it names none (bought outside the
// app) or cannot be read.
uint64_t BuyerAccountOf(const std::string& receipt);
uint64_t BuyerAccountOf(const GooglePlayPurchaseData& data);
// Compact JSON, members in declaration order; an absent `userId` is left out.
std::string WriteStoreRecord(const UnreleasedPaymentFile& file);
std::string WriteStoreRecord(const VersionFile& file);
// The verification request's developer payload: {"realSku": ..., "saleId": ...}.
std::string DeveloperPayloadText(const std::string& realSku, int32_t saleId);

}  // namespace Vorl::Payments
