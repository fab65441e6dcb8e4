/*
 * Keeps store receipts on disk as numbered files and mirrors them in memory as shared records, so
 * that a purchase outlives the run that made it. CheckFilesVersion belongs before
 * ReadUnreleasedPaymentsAll, because the reader skips files still in the old bare format. Adding a
 * payment writes the file first and touches the record after; releasing one deletes the file first
 * and drops the record after, so a failed disk step leaves the list as it was. The list's order is
 * the order in which unlocked records are offered for a retry.
 */
#include "shop/payments/store/UnreleasedPayments.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"
#include "shop/payments/store/StoreReceiptRecords.h"

namespace Vorl::Payments {

namespace fs = std::filesystem;

namespace {

const char* kPendingTag = "[UnreleasedPayments] ";

void LogPendingFault(const std::string& message) { Logg::LogError(kPendingTag + message); }

// A pending file's number: the decimal text of a positive 32-bit integer, no sign, no leading
// zero. Anything else (a temporary file of an interrupted write, a stray file) is no pending file.
bool FileNumber(const std::string& name, int32_t& number) {
  // INT32_MAX has ten digits, so longer names are refused here; a ten-digit name above it, such as
  // 9999999999, fails in from_chars as out of range. Refusing a leading zero gives each number
  // exactly one file name.
  if (name.empty() || name[0] == '0' || name.size() > 10) return false;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  return ec == std::errc() && end == name.data() + name.size() && number > 0;
}

// The pending files, by number (the order they were written in).
std::vector<std::pair<int32_t, fs::path>> PendingFiles(const fs::path& folder) {
  std::vector<std::pair<int32_t, fs::path>> files;
  std::error_code ec;
  // With the error code passed in, a folder that cannot be opened gives no entries instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    int32_t number = 0;
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (FileNumber(name, number)) files.emplace_back(number, entry.path());
    else LogPendingFault("Skipped a file that is no pending purchase: " + name);
  }
  // Directory order is unspecified, and sorting the names as text would put 10 before 9, so the
  // parsed numbers are compared.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return files;
}

// The flag tells an empty file (true with empty text) from a failed read, which callers treat
// differently.
std::string ReadPendingText(const fs::path& path, bool& ok) {
  std::string bytes;
  ok = engine::Folders::ReadFile(path.string(), bytes);
  return bytes;
}

// Migrated and new files both go through here, so they share one layout: a single JSON line with
// its line end.
std::string PendingFileLine(const UnreleasedPaymentFile& file) { return WriteStoreRecord(file) + "\n"; }

}  // namespace

UnreleasedPayments::UnreleasedPayments(bool verbose, uint64_t ownUserId) : verboseLogging(verbose), _ownUserId(ownUserId) {}

std::string UnreleasedPayments::FolderPath() {
  return (fs::path(engine::Folders::persistentDataPath()) / _unreleasedPaymentsKey).string();
}

std::string UnreleasedPayments::VersionFilePath() {
  return (fs::path(engine::Folders::persistentDataPath()) / kVersionFileName).string();
}

std::string UnreleasedPayments::Masked(const std::string& receipt) {
  if (receipt.empty()) return "<none>";
  // A receipt "abcdefgh" becomes "<receipt of 8 characters, ...efgh>". The size test keeps the
  // unsigned subtraction from wrapping to a huge offset, at which substr would throw.
  return "<receipt of " + std::to_string(receipt.size()) + " characters, ..." +
         receipt.substr(receipt.size() > 4 ? receipt.size() - 4 : 0) + ">";
}

void UnreleasedPayments::CheckFilesVersion() {
  // Stays 0 when the version file is missing or unreadable, which makes the files count as the
  // oldest format.
  int32_t version = 0;
  const fs::path root(engine::Folders::persistentDataPath());
  std::error_code ec;
  if (fs::exists(root, ec)) {
    const fs::path versionPath = VersionFilePath();
    if (fs::exists(versionPath, ec)) {
      bool ok = false;
      const std::string text = ReadPendingText(versionPath, ok);
      VersionFile file;
      std::string error;
      if (ok && ReadStoreRecord(text, file, error)) version = file.version;
      else LogPendingFault("Exception when reading version of unreleased payments: " + (ok ? error : "cannot read the file"));
    }
    if (version <= 2) {
      if (engine::Folders::WriteFileAtomically(versionPath.string(), WriteStoreRecord(VersionFile{currentVersion}) + "\n")) {
        if (verboseLogging) Logg::Log(kPendingTag + std::string("Written payment version to file: 3"));
      } else {
        LogPendingFault("Exception when reading version of unreleased payments: cannot write the version file");
      }
    }
  }
  if (verboseLogging) Logg::Log(kPendingTag + std::string("Version of unreleased payment: ") + std::to_string(version));
  // Passes on the version found before the version file was rewritten; the new number would make
  // the update skip every file. A found version of 2 renews only the version file, as the update
  // itself stops above 1.
  if (version <= 2) UpdateAllDataVersion(version);
}

void UnreleasedPayments::UpdateAllDataVersion(int32_t oldVersion) {
  const fs::path folder = FolderPath();
  std::error_code ec;
  if (!fs::exists(folder, ec) || oldVersion > 1) return;
  for (const auto& [number, path] : PendingFiles(folder)) {
    bool ok = false;
    const std::string text = ReadPendingText(path, ok);
    if (!ok) {
      LogPendingFault("Exception in update format of data in unreleased payments: cannot read " + path.filename().string());
      continue;
    }
    // A file already in the current format (its version file was lost or unreadable) is never
    // wrapped a second time.
    UnreleasedPaymentFile current;
    std::string error;
    // A bare store receipt is a JSON object too, so parsing alone may not tell the formats apart;
    // a filled receipt member does.
    if (ReadStoreRecord(text, current, error) && current.receipt) continue;
    UnreleasedPaymentFile wrapped;
    // The whole old text becomes the receipt. The other members stay without value, so the file
    // loads with an empty sku and no buyer, and is therefore taken by whichever account reads the
    // folder.
    wrapped.receipt = text;
    if (!engine::Folders::WriteFileAtomically(path.string(), PendingFileLine(wrapped))) {
      LogPendingFault("Exception in update format of data in unreleased payments: cannot write " + path.filename().string());
      continue;
    }
    if (verboseLogging)
      Logg::Log(kPendingTag + std::string("Updated payment format of data in: ") + path.string() + " from " +
                std::to_string(oldVersion) + " to " + std::to_string(currentVersion));
  }
}

void UnreleasedPayments::ReadUnreleasedPaymentsAll() {
  const fs::path folder = FolderPath();
  std::error_code ec;
  if (!fs::exists(folder, ec)) return;
  const auto files = PendingFiles(folder);
  if (verboseLogging) Logg::Log(kPendingTag + std::string("Amount of files in unreleased payments: ") + std::to_string(files.size()));
  // This also drops records that wait for a receipt and have no file yet, so load before purchases
  // of this run add theirs.
  _unreleasedPaymentsData.clear();
  for (const auto& [number, path] : files) {
    bool ok = false;
    const std::string text = ReadPendingText(path, ok);
    // An empty file is passed over without a log line and stays on disk.
    if (ok && text.empty()) continue;
    UnreleasedPaymentFile file;
    std::string error;
    if (!ok || !ReadStoreRecord(text, file, error) || !file.receipt || file.receipt->empty()) {
      // A bad file costs only itself: the files after it are still retried.
      LogPendingFault("Exception when reading unreleased payments: " + path.filename().string() + ": " +
                   (!ok ? std::string("cannot read the file") : error.empty() ? std::string("no receipt") : error));
      continue;
    }
    // Skips a file only when both accounts are known and differ: for account 7, a file of 9 is
    // left out, while one of 7 or one without a userId is loaded.
    if (_ownUserId && file.userId && *file.userId != _ownUserId) continue;
    // A loaded record starts unlocked, with no caller waiting on it, so the retry can pick it up
    // at once.
    auto record = std::make_shared<UnreleasedPaymentsData>();
    record->filePath = path.string();
    record->paymentInfo = *file.receipt;
    record->hasPaymentInfo = true;
    record->sku = file.sku.value_or("");
    record->orderQueryToken = file.orderQueryToken.value_or("");
    record->userId = file.userId.value_or(0);
    _unreleasedPaymentsData.push_back(std::move(record));
  }
  if (verboseLogging)
    for (size_t i = 0; i < _unreleasedPaymentsData.size(); ++i)
      Logg::Log(kPendingTag + std::string("Unreleased payment[") + std::to_string(i) + "]: " +
                Masked(_unreleasedPaymentsData[i]->paymentInfo) + " Sku: " + _unreleasedPaymentsData[i]->sku);
}

void UnreleasedPayments::AddPayment(UnreleasedPaymentsDataPtr record) {
  if (record) _unreleasedPaymentsData.push_back(std::move(record));
}

std::string UnreleasedPayments::WriteFile(const std::string& paymentInfo, const std::string& sku,
                                          const std::string& orderQueryToken, uint64_t userId) const {
  const fs::path folder = FolderPath();
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The error code is tested rather than the return value, because create_directories also returns
  // false when the folder already exists.
  if (ec) {
    LogPendingFault("Exception when writing unreleased payments: " + ec.message());
    return {};
  }
  // The new number follows the largest one and gaps are not filled: beside files 2 and 5 the next
  // is 6. Filling 3 would place a newer purchase before an older one.
  int32_t largest = 0;
  for (const auto& [number, path] : PendingFiles(folder)) largest = std::max(largest, number);
  // One more would overflow the signed integer, and FileNumber could not read such a name back.
  if (largest == INT32_MAX) {
    LogPendingFault("Exception when writing unreleased payments: no file number left");
    return {};
  }
  const fs::path file = folder / std::to_string(largest + 1);

  UnreleasedPaymentFile line;
  line.receipt = paymentInfo;
  line.sku = sku;
  line.orderQueryToken = orderQueryToken;
  // An unknown buyer is left out, not written as 0: the loader would take a stored 0 for a foreign
  // account and skip the file for every signed-in user.
  if (userId) line.userId = userId;
  std::string error;
  if (!engine::Folders::WriteFileAtomically(file.string(), PendingFileLine(line), &error)) {
    LogPendingFault("Exception when writing unreleased payments: " + error);
    return {};
  }
  if (verboseLogging) Logg::Log(kPendingTag + std::string("Written payment to file: ") + Masked(paymentInfo) + " " + sku);
  return file.string();
}

// The list is not touched, and the file carries an empty order token. False means that nothing was
// kept, so the caller still holds the only copy of the receipt.
bool UnreleasedPayments::KeepForAccount(const std::string& paymentInfo, const std::string& sku, uint64_t userId) const {
  return !WriteFile(paymentInfo, sku, "", userId).empty();
}

UnreleasedPaymentsDataPtr UnreleasedPayments::WritePayment(const std::string& paymentInfo, const std::string& sku,
                                                           const std::string& orderQueryToken) {
  // The record changes only once its file is on disk: a failed write leaves the buyer's record
  // waiting for the receipt, as before.
  const std::string file = WriteFile(paymentInfo, sku, orderQueryToken, _ownUserId);
  if (file.empty()) return nullptr;
  UnreleasedPaymentsDataPtr record;
  // Takes the earliest record of this sku that still lacks a receipt. With two buyers waiting for
  // the same sku, the first receipt fills the first record and the second receipt the other, since
  // a filled record no longer matches.
  for (const auto& r : _unreleasedPaymentsData)
    if (r->sku == sku && !r->hasPaymentInfo) {
      record = r;
      break;
    }
  // A receipt that no record waits for still gets one, at the end of the list.
  if (!record) {
    record = std::make_shared<UnreleasedPaymentsData>();
    record->sku = sku;
    _unreleasedPaymentsData.push_back(record);
  }
  record->filePath = file;
  record->paymentInfo = paymentInfo;
  record->hasPaymentInfo = true;
  record->orderQueryToken = orderQueryToken;
  // The record is handed back locked, so GetFirstUnlockedUnreleasedPayment passes it over until
  // the caller unlocks it.
  record->isLocked = true;
  record->userId = _ownUserId;
  return record;
}

// The result shares the list's records: changes to them show in both, and the result stays usable
// when records leave the list.
std::vector<UnreleasedPaymentsDataPtr> UnreleasedPayments::GetPaymentsBySku(const std::string& sku) const {
  std::vector<UnreleasedPaymentsDataPtr> found;
  for (const auto& r : _unreleasedPaymentsData)
    if (r->sku == sku) found.push_back(r);
  return found;
}

// Compares pointers, not contents, and leaves the file alone, so a record removed only here comes
// back with the next load.
void UnreleasedPayments::RemovePayment(const UnreleasedPaymentsDataPtr& record) {
  std::erase(_unreleasedPaymentsData, record);
}

// Records still waiting have an empty paymentInfo; the flag keeps an empty search text from
// matching them. The index holds only until the list changes.
int32_t UnreleasedPayments::GetPaymentIndex(const std::string& paymentInfo) const {
  for (size_t i = 0; i < _unreleasedPaymentsData.size(); ++i)
    if (_unreleasedPaymentsData[i]->hasPaymentInfo && _unreleasedPaymentsData[i]->paymentInfo == paymentInfo)
      return static_cast<int32_t>(i);
  return -1;
}

UnreleasedPaymentsDataPtr UnreleasedPayments::GetPayment(int32_t index) const {
  // The range is checked while the index is still signed, so the -1 of GetPaymentIndex ends here
  // with a log line and null.
  if (index < 0 || index >= GetPaymentCount()) {
    LogPendingFault("Failed to get unreleased payment - out of range");
    return nullptr;
  }
  return _unreleasedPaymentsData[static_cast<size_t>(index)];
}

void UnreleasedPayments::RemovePaymentFromUnreleased(const UnreleasedPaymentsDataPtr& record) {
  if (!record) return;
  std::error_code ec;
  if (!record->filePath.empty() && fs::exists(record->filePath, ec)) {
    if (verboseLogging) Logg::Log(kPendingTag + std::string("Remove payment: ") + record->filePath + " " + Masked(record->paymentInfo));
    // The record must stay if its file does, or the purchase would vanish from this run and return
    // with the next load. A record without a path, or whose file is already gone, skips this and
    // is just dropped.
    if (!fs::remove(record->filePath, ec) || ec) {
      LogPendingFault("Exception in file removing in payments: " + ec.message());
      return;
    }
  }
  RemovePayment(record);
}

// Moves a record behind the others so that the next retry reaches them first: A, B, C becomes B,
// C, A. A record that was not in the list is added.
void UnreleasedPayments::ReplacePaymentToEnd(const UnreleasedPaymentsDataPtr& record) {
  if (!record) return;
  RemovePayment(record);
  _unreleasedPaymentsData.push_back(record);
}

int32_t UnreleasedPayments::GetUnlockedPaymentCount() const {
  return static_cast<int32_t>(std::count_if(_unreleasedPaymentsData.begin(), _unreleasedPaymentsData.end(),
                                            [](const auto& r) { return !r->isLocked; }));
}

UnreleasedPaymentsDataPtr UnreleasedPayments::GetFirstUnlockedUnreleasedPayment() const {
  for (const auto& r : _unreleasedPaymentsData)
    if (!r->isLocked) return r;
  return nullptr;
}

}  // namespace Vorl::Payments
