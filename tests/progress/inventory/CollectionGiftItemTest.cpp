// A gift collection's slot: the gift's points, price and collected count, and a press that hands
// out the gift with the picture's rectangle; no gift leaves the slot as it is.
#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/inventory/CollectionGiftItem.h"
#include "support/TestSupport.h"
#include "ui/widgets/RemoteRawImage.h"

namespace vorltest::progress {
namespace {

using CollectionGiftItemTest = EngineTest;

TEST_F(CollectionGiftItemTest, ASlotShowsItsGiftAndAPressHandsItOutWithThePicturesRectangle) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/CollectionGiftItem", engine::Ui::canvas());
  Step();
  auto* item = root ? root->FindComponent<Vorl::CollectionGiftItem>() : nullptr;
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->_collectedCountText, nullptr);

  item->Initialize(nullptr, 4);
  EXPECT_EQ(item->_collectedCountText->text(), "") << "no gift shows nothing";

  const Vorl::Config::CollectionGift gift{12, 5, 40, 7};
  item->Initialize(&gift, 3);
  EXPECT_EQ(item->_heartCaption->text(), "7");
  EXPECT_EQ(item->_costCaption->text(), "40");
  EXPECT_EQ(item->_collectedCountText->text(), "3/5");
  EXPECT_TRUE(item->_heartIcon->isActive());
  EXPECT_FALSE(item->_starIcon->isActive());

  int presses = 0;
  engine::RectTransform* at = nullptr;
  uint32_t pressedId = 0;
  item->onPressed.Add([&](engine::RectTransform* const& rect, const Vorl::Config::CollectionGift& pressed) {
    ++presses;
    at = rect;
    pressedId = pressed.giftId;
  });
  root->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(pressedId, 12u);
  EXPECT_EQ(at, engine::RectTransform::Of(item->_image->sceneObject()));
}

}  // namespace
}  // namespace vorltest::progress
