// The love house on a room's player card, in the card's own template.

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationshipRecords.h"
#include "social/relations/RelationshipProfileWidgets.h"
#include "social/relations/WeddingRingViews.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

class LoveHouseRoomWidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    card = engine::Prefabs::Instantiate("Widgets/hdpi/SelectedUserHUD", engine::Ui::canvas());
    ASSERT_NE(card, nullptr);
    Step();
    parts = std::make_unique<engine::TemplateParts>(card);
    widget = parts->Find<Vorl::LoveHouseRoomWidget>("_loveHouseWidget");
    ASSERT_NE(widget, nullptr);
  }
  std::string TextOf(const char* name) const {
    auto* text = engine::TemplateParts(widget->sceneObject()).Find<engine::Text>(name);
    return text ? text->text() : "<none>";
  }
  static Vorl::Config::LoveHouseConfig House(int partners) {
    Vorl::Config::LoveHouseConfig house;
    for (int i = 0; i < partners; ++i) {
      Vorl::ShortProfile p;
      p.userId = 700 + static_cast<uint64_t>(i);
      p.firstName = i == 0 ? "Ann" : "<b>Ben</b>";
      house.partners.push_back(p);
    }
    house.publicRing = 4;
    house.coupleTime = 86401;
    house.currentLevel = 2;
    return house;
  }
  engine::SceneObject* card = nullptr;
  std::unique_ptr<engine::TemplateParts> parts;
  Vorl::LoveHouseRoomWidget* widget = nullptr;
};

TEST_F(LoveHouseRoomWidgetTest, ShowsTheSecondPartnerThePublicRingAndTheDaysAndGoesToTheHouse) {
  int pressed = 0;
  // The card's panel shows it only for a player with a house.
  for (engine::SceneObject* o = widget->sceneObject(); o; o = o->parent()) o->SetActive(true);
  // The card of Ann (700): the other of the couple, plain.
  widget->Init(House(2), 700, [&] { ++pressed; });
  EXPECT_EQ(TextOf("_name"), "<b>Ben</b>") << "the other of the couple, plain";
  EXPECT_EQ(TextOf("_description"), "2 days together") << "a day and a second rounds up";
  auto* ring = engine::TemplateParts(widget->sceneObject()).Find<Vorl::WeddingRingView>("_ringView");
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->ringId(), 4);
  auto* button = engine::TemplateParts(widget->sceneObject()).Find<engine::Button>("_goToHouseButton");
  ASSERT_TRUE(button);
  button->Click();
  EXPECT_EQ(pressed, 1);
  // The first of the couple who is not the card's player, whatever their order; a house of the
  // card's player alone names nobody.
  struct Case {
    int partners;
    uint64_t cardUser;
    const char* shown;
  };
  const Case cases[] = {{2, 701, "Ann"}, {2, 700, "<b>Ben</b>"}, {1, 700, ""}, {1, 999, "Ann"}, {0, 700, ""}};
  for (const Case& c : cases) {
    widget->Init(House(c.partners), c.cardUser, [&] { ++pressed; });
    EXPECT_EQ(TextOf("_name"), c.shown) << c.partners << " partners, the card of " << c.cardUser;
  }
}

}  // namespace
}  // namespace vorltest::social
