// The triple offer's paid step while the store has not told its price: the button shows the price
// text's stand-in, never a blank, and keeps it when the store never comes.
#include <gtest/gtest.h>

#include "dialogs/shop/TripleOfferDialog.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::TripleOfferDialog;
using Vorl::FeatureDialogs::TripleOfferDialogView;
using Vorl::FeatureDialogs::TripleOfferItemView;

class TripleOfferDialogTest : public DialogTest {};

TEST_F(TripleOfferDialogTest, APaidStepWithoutTheStoresPriceKeepsItsPriceTextsStandIn) {
  auto* dialog = ShowGallerySample<TripleOfferDialog>("default");
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<TripleOfferDialogView*>(dialog->view());
  ASSERT_TRUE(view);
  ASSERT_EQ(view->offerItems().size(), 3u);
  const TripleOfferItemView* paid = view->offerItems()[1];
  ASSERT_TRUE(paid->buttonText());
  // While the store is awaited, and after it has failed to come.
  for (float seconds : {1.0f, TripleOfferItemView::kStoreWaitSeconds + 1.0f}) {
    SCOPED_TRACE(seconds);
    Step(static_cast<int>(seconds * 10), 0.1f);
    EXPECT_TRUE(paid->buttonText()->sceneObject()->isActive()) << "the price text stays, its hourglass showing";
    EXPECT_EQ(paid->buttonText()->text(), "") << "no price before the store tells it";
  }
  EXPECT_EQ(view->offerItems()[0]->buttonText()->text(), "Free!");
}

}  // namespace
}  // namespace vorltest::dialogs
