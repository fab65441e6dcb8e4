#include <gtest/gtest.h>

#include <filesystem>

#include "platform/DeviceIdentity.h"
#include "platform/SecretStoreFileTest.h"

namespace {

using platform::DeviceIdentity;
using platform::SecretStore;
namespace fs = std::filesystem;

class DeviceIdentityTest : public vorltest::SecretStoreFileTest {
 protected:
  void TearDown() override {
    DeviceIdentity::ResetForTests();
    SecretStoreFileTest::TearDown();
  }
  // A restart of the app on the same device.
  static std::string IdAfterRestart(const std::string& machineId) {
    SecretStore::ResetForTests(SecretStore::Backend::UserFile);
    DeviceIdentity::ResetForTests(machineId);
    return DeviceIdentity::uniqueIdentifier();
  }
};

TEST_F(DeviceIdentityTest, TheSystemsMachineIdIsUsedAsItIs) {
  EXPECT_EQ(IdAfterRestart("3d1219c7c4c5404aaa1f6d2a48adfda4"), "3d1219c7c4c5404aaa1f6d2a48adfda4");
  EXPECT_FALSE(SecretStore::Has(DeviceIdentity::kStoredIdKey)) << "nothing to keep";
}

TEST_F(DeviceIdentityTest, WithoutAMachineIdEachDeviceMakesAnIdOnceAndKeepsIt) {
  const std::string first = IdAfterRestart("");
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
  EXPECT_EQ(IdAfterRestart(""), first) << "the same device keeps its id";

  // Another device without a machine id (a fresh credential store) gets an id of its own.
  fs::remove(SecretStore::fallbackFilePath());
  EXPECT_NE(IdAfterRestart(""), first);
}

// The credential store cannot be read at the first ask (its file there but unreadable): the run
// uses an id of its own and keeps it in the store once the store answers, so the next run has the
// id this one signed in with.
TEST_F(DeviceIdentityTest, AnIdMadeWhileTheStoreCannotBeReadIsKeptOnceItCan) {
  const fs::path file = SecretStore::fallbackFilePath();
  fs::create_directories(file);
  SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  DeviceIdentity::ResetForTests("");
  const std::string early = DeviceIdentity::uniqueIdentifier();
  EXPECT_FALSE(DeviceIdentity::isSettled());
  EXPECT_EQ(DeviceIdentity::uniqueIdentifier(), early) << "one id for the run";
  fs::remove(file);
  EXPECT_EQ(DeviceIdentity::uniqueIdentifier(), early);
  EXPECT_TRUE(DeviceIdentity::isSettled());
  EXPECT_EQ(IdAfterRestart(""), early) << "the next run has another id than this one signed in with";
}

}  // namespace
