#pragma once
// Each test starts with an empty fallback file, as every machine without a secret service uses it.
#include <filesystem>

#include "platform/SecretStore.h"
#include "support/TestSupport.h"

namespace vorltest {

class SecretStoreFileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::filesystem::remove(platform::SecretStore::fallbackFilePath());
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
  }
  void TearDown() override {
    std::filesystem::remove(platform::SecretStore::fallbackFilePath());
    platform::SecretStore::ResetForTests();
    EngineTest::TearDown();
  }
};

}  // namespace vorltest
