// The double-action sale's picture address: the sale's id and the screen's density bucket go in
// place of their placeholders, wherever and however often they stand.
#include <gtest/gtest.h>

#include "dialogs/shop/MagicalVorlDialog.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::MagicalVorlDialogView;

TEST(MagicalVorlDialogTest, ThePicturesAddressTakesTheSaleIdAndTheDensity) {
  struct Row {
    const char* urlTemplate;
    const char* expected;
  };
  const Row rows[] = {
      {"https://cdn.example/sales/{sale-id}/main.{ext}", "https://cdn.example/sales/1/main.hdpi"},
      {"https://cdn.example/{ext}/{sale-id}_{sale-id}.png", "https://cdn.example/hdpi/1_1.png"},
      {"https://cdn.example/main.png", "https://cdn.example/main.png"},
      {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(MagicalVorlDialogView::MainPictureUrl(row.urlTemplate, "hdpi"), row.expected) << row.urlTemplate;
}

}  // namespace
}  // namespace vorltest::dialogs
