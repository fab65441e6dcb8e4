// The e-mail check of the support form and the device facts a ticket carries.
#include <gtest/gtest.h>

#include "social/profile/services/SupportForms.h"
#include "ui/dialogs/common/SupportService.h"

namespace {

TEST(SupportFormsTest, AnAddressIsAcceptedOnlyWhole) {
  const struct {
    const char* email;
    bool valid;
  } rows[] = {
      {"mira@example.com", true},
      {"first.last+tag@mail.example.co", true},
      {"o'neil!#$%&*/=?^_`{|}~-@a-b.example.org", true},
      {"x@sub.domain.museum", true},
      {"name@example.c", false},          // a one-letter top level
      {"name.example.com", false},        // no "@"
      {"@example.com", false},            // no local part
      {"name@example", false},            // no label ending in a dot
      {"name@-bad.com", false},           // a label starts with a hyphen
      {"name@EXAMPLE.COM", true},         // domains are case-blind
      {"Name@Example.Org", true},
      {"name..dots@example.com", false},  // an empty run in the local part
      {"mira@example.com trailing", false},
      {"mira@example.com\nother@x.org", false},
  };
  for (const auto& row : rows) EXPECT_EQ(Vorl::SupportForms::IsValidEmail(row.email), row.valid) << row.email;
}

TEST(SupportFormsTest, TheDeviceFactsNameEachPart) {
  const std::string info = Vorl::SupportService::DeviceInfo();
  size_t at = 0;
  for (const char* part : {"INFO_PROCESSOR_TYPE: ", "; INFO_DEVICE_MODEL: ", "; INFO_DEVICE_UNIQUE_IDENTIFIER: ********"}) {
    at = info.find(part, at);
    ASSERT_NE(at, std::string::npos) << part;
  }
  EXPECT_EQ(info.find("INFO_DEVICE_NAME"), std::string::npos) << "the host name stays on the machine";
  EXPECT_EQ(Vorl::SupportService::OsInfo().rfind("OS_INFO: ", 0), 0u);
}

}  // namespace
