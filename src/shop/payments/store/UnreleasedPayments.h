#pragma once
// The purchases the store has handed over and the backend has not verified yet: a list in memory
// backed by one file per purchase in "unreleasedPayments" of the persistent data folder, and the
// version file "unreleasedPaymentsVersion" beside it. A file lives from the moment the store hands
// the receipt over until the server accepted the purchase or reported it as already credited.
// Main thread only. Receipts are secrets: no log line of this class carries one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"

namespace Vorl::Payments {

// One pending purchase.
struct UnreleasedPaymentsData {
  std::string sku;
  int32_t saleId = 0;
  // None until a file is written.
  std::string filePath;
  // The receipt; empty until the store handed it over.
  std::string paymentInfo;
  bool hasPaymentInfo = false;
  // A purchase routine owns the record; the retry loop takes only unlocked ones.
  bool isLocked = false;
  // The buying caller's state, when a purchase of this run waits for the record.
  Merovint::Utils::ProgressStatePtr state;
  // Continued when the purchase is released (or cannot be kept); the buying routine waits on it.
  Merovint::Utils::WaitCallbackPtr completed;
  std::string source;
  std::string orderQueryToken;
  uint64_t idUserTo = 0;
  // The account that bought it; 0 when its file predates the tag.
  uint64_t userId = 0;
  // What the waiting buyer is told when `completed` continues: released (verified, or credited
  // before), else the reason it could not be.
  bool released = false;
  std::string outcomeError;

  void UnlockPayment() { isLocked = false; }
};
using UnreleasedPaymentsDataPtr = std::shared_ptr<UnreleasedPaymentsData>;

class UnreleasedPayments {
 public:
  static constexpr const char* _unreleasedPaymentsKey = "unreleasedPayments";
  static constexpr const char* kVersionFileName = "unreleasedPaymentsVersion";
  static constexpr int32_t currentVersion = 3;

  // `ownUserId` is the signed-in account: files of other accounts stay on disk and out of the
  // list (0 takes every file).
  explicit UnreleasedPayments(bool verboseLogging, uint64_t ownUserId = 0);

  // Reads the version file and brings older files to the current format.
  void CheckFilesVersion();
  // Replaces the list by the records read from the folder (a bad file is skipped and logged).
  void ReadUnreleasedPaymentsAll();
  void AddPayment(UnreleasedPaymentsDataPtr record);
  // Writes the next pending file durably and returns its record; none when it cannot be written.
  UnreleasedPaymentsDataPtr WritePayment(const std::string& paymentInfo, const std::string& sku,
                                         const std::string& orderQueryToken);
  // Writes a pending file for another account than this list's (a purchase delivered after its
  // buyer left): it stays on disk, out of the list, until that account reads the folder.
  bool KeepForAccount(const std::string& paymentInfo, const std::string& sku, uint64_t userId) const;
  std::vector<UnreleasedPaymentsDataPtr> GetPaymentsBySku(const std::string& sku) const;
  void RemovePayment(const UnreleasedPaymentsDataPtr& record);
  int32_t GetPaymentIndex(const std::string& paymentInfo) const;
  UnreleasedPaymentsDataPtr GetPayment(int32_t index) const;
  // Deletes the record's file and removes the record; a file that cannot be deleted keeps both.
  void RemovePaymentFromUnreleased(const UnreleasedPaymentsDataPtr& record);
  void ReplacePaymentToEnd(const UnreleasedPaymentsDataPtr& record);
  int32_t GetUnlockedPaymentCount() const;
  UnreleasedPaymentsDataPtr GetFirstUnlockedUnreleasedPayment() const;
  int32_t GetPaymentCount() const { return static_cast<int32_t>(_unreleasedPaymentsData.size()); }

  static std::string FolderPath();
  static std::string VersionFilePath();
  // The receipt as a log may show it: its length and last four characters.
  static std::string Masked(const std::string& receipt);

 private:
  void UpdateAllDataVersion(int32_t oldVersion);
  // Writes the next pending file durably; its path, or empty when it cannot be written.
  std::string WriteFile(const std::string& paymentInfo, const std::string& sku, const std::string& orderQueryToken,
                        uint64_t userId) const;

  std::vector<UnreleasedPaymentsDataPtr> _unreleasedPaymentsData;
  bool verboseLogging = false;
  uint64_t _ownUserId = 0;
};

}  // namespace Vorl::Payments
