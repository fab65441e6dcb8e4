// The pending-purchase files: their names, format and versions, what a bad or foreign file costs,
// and that no log line carries a receipt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/Folders.h"
#include "shop/payments/store/UnreleasedPayments.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::Payments::UnreleasedPayments;
namespace fs = std::filesystem;

// Runs UnreleasedPayments on real files in the test's data folder and checks both the records it
// gives back and the exact bytes left on disk. A test lays out numbered pending files, and where
// needed a version file, then builds the object and drives it through version check, reading,
// writing or removal. SetUp empties the folder, and the table tests call it again for each row so
// that no row sees another's files.
class UnreleasedPaymentsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::error_code ec;
    // The error-code form doesn't throw when the removal fails. The pending folder is then made
    // anew, because the helpers' streams can create a file but not its folder.
    fs::remove_all(engine::Folders::persistentDataPath(), ec);
    fs::create_directories(UnreleasedPayments::FolderPath());
  }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // code under test reads it. Binary mode keeps newlines as they are for the exact comparisons.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static void WritePending(const std::string& name, const std::string& text) {
    Write(fs::path(UnreleasedPayments::FolderPath()) / name, text);
  }
  // A file that can't be opened reads as an empty string, so a missing one shows as a failed
  // comparison.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string Pending(const std::string& name) { return Read(fs::path(UnreleasedPayments::FolderPath()) / name); }
};

TEST_F(UnreleasedPaymentsTest, NewFilesTakeTheNextNumberAndStrayNamesAreNoObstacle) {
  struct Row {
    const char* name;
    std::vector<std::string> existing;
    std::string expected;
  };
  // The next number is the largest plus one: 1, 2 and 7 give 8, and the gap at 3 stays open. In
  // the last row only 2 counts, as 007 is not taken for 7, so the result is 3.
  const std::vector<Row> rows = {
      {"empty folder", {}, "1"},
      {"after the largest", {"1", "2", "7"}, "8"},
      {"a stray file and an interrupted write's temporary", {"2", "notes.txt", "3.aBc123", "007"}, "3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    for (const auto& name : row.existing) WritePending(name, R"({"receipt":"r","sku":"s","orderQueryToken":""})");
    UnreleasedPayments payments(false, 42);
    auto record = payments.WritePayment("receipt-text", "coins.100", "");
    ASSERT_TRUE(record);
    EXPECT_EQ(fs::path(record->filePath).filename().string(), row.expected);
    // A record just written starts locked, while one read from disk starts unlocked.
    EXPECT_TRUE(record->isLocked);
    EXPECT_EQ(Pending(row.expected), "{\"receipt\":\"receipt-text\",\"sku\":\"coins.100\",\"orderQueryToken\":\"\",\"userId\":42}\n");
  }
}

TEST_F(UnreleasedPaymentsTest, TheVersionStepUpgradesOldFilesOnceAndNeverWrapsACurrentOne) {
  struct Row {
    const char* name;
    const char* versionFile;  // null: none
    std::string fileBefore;
    std::string fileAfter;
    std::string versionAfter;
  };
  const std::string current = "{\"receipt\":\"abc\",\"sku\":\"coins.100\",\"orderQueryToken\":\"\"}\n";
  // The version 3 row has no newline after its version text, so finding it still without one shows
  // that the file was not rewritten.
  const std::vector<Row> rows = {
      {"no version file: a bare receipt is wrapped", nullptr, "abc",
       "{\"receipt\":\"abc\",\"sku\":null,\"orderQueryToken\":null}\n", "{\"version\":3}\n"},
      {"version 2: files stay", "{\"version\":2}", current, current, "{\"version\":3}\n"},
      {"version 3: nothing is written", "{\"version\":3}", current, current, "{\"version\":3}"},
      {"an unreadable version file does not wrap a current file again", "{garbage", current, current, "{\"version\":3}\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    if (row.versionFile) Write(UnreleasedPayments::VersionFilePath(), row.versionFile);
    WritePending("1", row.fileBefore);
    UnreleasedPayments payments(true);
    payments.CheckFilesVersion();
    EXPECT_EQ(Pending("1"), row.fileAfter);
    EXPECT_EQ(Read(UnreleasedPayments::VersionFilePath()), row.versionAfter);
  }
}

TEST_F(UnreleasedPaymentsTest, ABadFileCostsOnlyItselfAndAnotherAccountsPurchasesStayOnDisk) {
  WritePending("1", R"({"receipt":"first","sku":"coins.100","orderQueryToken":""})");
  WritePending("2", "not json at all");
  WritePending("3", "");
  WritePending("4", R"({"receipt":"theirs","sku":"coins.300","orderQueryToken":"","userId":7})");
  WritePending("5", R"({"sku":"coins.300","receipt":"mine","userId":42})");
  WritePending("6", R"(["a list"])");
  UnreleasedPayments payments(false, 42);
  // Files 1 and 5 load: a file without a userId is accepted for account 42, and neither the key
  // order nor a missing orderQueryToken matters. File 6 is valid JSON but not an object, so it is
  // passed over like 2 and 3.
  payments.ReadUnreleasedPaymentsAll();
  ASSERT_EQ(payments.GetPaymentCount(), 2);
  EXPECT_EQ(payments.GetPayment(0)->paymentInfo, "first");
  EXPECT_EQ(payments.GetPayment(1)->paymentInfo, "mine");
  EXPECT_EQ(payments.GetPayment(1)->sku, "coins.300");
  EXPECT_FALSE(payments.GetPayment(0)->isLocked);
  EXPECT_EQ(payments.GetUnlockedPaymentCount(), 2);
  for (const char* kept : {"2", "3", "4", "6"}) EXPECT_TRUE(fs::exists(fs::path(UnreleasedPayments::FolderPath()) / kept)) << kept;

  // Released: the file goes with the record; a record whose file vanished still leaves the list.
  auto first = payments.GetPayment(0);
  payments.RemovePaymentFromUnreleased(first);
  EXPECT_FALSE(fs::exists(fs::path(UnreleasedPayments::FolderPath()) / "1"));
  // Removing the first record moved this one down to index 0.
  auto mine = payments.GetPayment(0);
  fs::remove(mine->filePath);
  payments.RemovePaymentFromUnreleased(mine);
  EXPECT_EQ(payments.GetPaymentCount(), 0);
}

TEST_F(UnreleasedPaymentsTest, NoLogLineCarriesAReceipt) {
  const std::string receipt = R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"purchaseToken-SECRET-6f1c"})";
  // Declared outside the block so that lines logged while payments is destroyed are captured too.
  LogCapture log;
  {
    WritePending("1", receipt);  // an old bare receipt
    UnreleasedPayments payments(true, 42);
    payments.CheckFilesVersion();
    payments.ReadUnreleasedPaymentsAll();
    auto written = payments.WritePayment(receipt, "coins.100", "");
    ASSERT_TRUE(written);
    payments.RemovePaymentFromUnreleased(written);
  }
  // With no lines captured, the loop below would pass without checking anything.
  EXPECT_FALSE(log.Lines().empty()) << "verbose logging wrote its lines";
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace
}  // namespace vorltest
