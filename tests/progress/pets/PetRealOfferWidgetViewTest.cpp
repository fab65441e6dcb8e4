// The timed pets offer's widget on its own prefab: a day of the offered pet's yield from the pets'
// tick length, the old price only for a discount between 0 and 100, the discount's text, the
// gallery's widget that only leads to the offer's dialog, an offer without end that stays with no
// countdown, one whose time is up that goes at once, and the server's texts shown as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PetRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetRealOfferWidgetContentItemView.h"
#include "progress/pets/PetRealOfferWidgetView.h"
#include "support/TestSupport.h"
#include "ui/widgets/TimerBase.h"

namespace vorltest {
namespace {

using Vorl::PetRealOfferContentItemViewBase;
using Vorl::PetRealOfferWidgetView;

// The clock's start for these tests. Finish times are given as offsets from it, so "an hour ahead"
// or "five seconds ago" does not depend on the machine's time.
constexpr uint64_t kWidgetNow = 1'700'000'000;

// Fixture that loads the pets and offer modules from JSON, starts the offers controller on them
// and puts the widget on the canvas. The modules object is a process-wide instance, so it is reset
// both before and after a test; the offers controller is new for each one.
class PetRealOfferWidgetViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    Vorl::Network::ServerTime::Initialize(kWidgetNow);
  }
  // The offers controller is reset first, so that its routines stop while the engine and the
  // module records still exist.
  void TearDown() override {
    offers.Reset();
    modules.Reset();
    EngineTest::TearDown();
  }
  // The pets' tick length and the offer's finish time as the options load gives them.
  Vorl::Config::PetOfferContent Load(uint64_t tickDuration, uint64_t finishTime, int maxTickAmount = 8, int discount = 50) {
    // Built as text so that the record goes through the same JSON reading as a server's answer.
    // The name and description contain tags and an ampersand, which the checks for plain text rely
    // on.
    const std::string content = R"({"discount":)" + std::to_string(discount) +
                                R"(,"widgetDescription":"<b>Fox</b> & food","sku":"pets_offer_fox",
        "products":[{"id":57,"count":30}],"pets":[{"id":"fox","type":6,"subtype":1,"level":2,"name":"<i>Fennec</i>",
        "production":{"maxTickAmount":)" + std::to_string(maxTickAmount) +
                                R"(,"products":[{"id":1,"count":3}],"petBox":{"type":2,"count":1}}}]})";
    modules.UpdateModules({Vorl::Config::Module{"pets", true, {R"({"tickDuration":)" + std::to_string(tickDuration) + "}"}},
                           Vorl::Config::Module{"pets_offer", true, {R"({"finishTime":)" + std::to_string(finishTime) +
                                                                     R"(,"content":[)" + content + "]}"}}});
    // The clearing callback is empty, so the record stays even when the offer's time is already
    // past, and the next line can still read it.
    offers.Initialize([] {});
    // Returned by value, so the caller's content does not depend on the record that the next load
    // replaces.
    return Vorl::PetOffersController::config()->content.front();
  }
  // Gives null when the prefab or its component is missing, so callers assert on it before use.
  PetRealOfferWidgetView* Make() {
    engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/PetRealOfferWidget", engine::Ui::canvas());
    Step();
    return root ? root->FindComponent<PetRealOfferWidgetView>() : nullptr;
  }

  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  Vorl::PetOffersController offers;
};

TEST_F(PetRealOfferWidgetViewTest, TheOldPriceComesBeforeADiscountBetweenNoneAndAll) {
  struct Row {
    const char* name;
    std::string price;
    double value;
    int discount;
    std::string old;
  };
  // The old price is the value divided by the share still paid, rounded to a whole number: 4.99 /
  // 0.7 = 7.13 gives 7, and 1234.5 / 0.9 = 1371.67 gives 1372. The currency sign and its side come
  // from the price text. A discount of 100 would divide by zero and a larger one would turn the
  // price negative, so these give no text.
  const Row rows[] = {
      {"half of 149,00 €", "149,00 €", 149.0, 50, "298 €"},
      {"thirty off 4.99 €", "4.99 €", 4.99, 30, "7 €"},
      {"a half rounds to even", "$3", 3.0, 40, "$5"},
      {"a grouped number", "1 234,50 ₽", 1234.5, 10, "1372 ₽"},
      {"no discount", "4.99 €", 4.99, 0, ""},
      {"everything off", "4.99 €", 4.99, 100, ""},
      {"more than everything", "4.99 €", 4.99, 150, ""},
      {"a negative discount", "4.99 €", 4.99, -20, ""},
      {"a price without a number", "free", 4.99, 50, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(PetRealOfferContentItemViewBase::OldPriceText(row.price, row.value, row.discount), row.old) << row.name;
}

TEST_F(PetRealOfferWidgetViewTest, AGalleryWidgetShowsADayOfThePetsYieldAndOnlyLeadsToTheOffersDialog) {
  struct Row {
    const char* name;
    uint64_t tickDuration;
    int maxTickAmount;
    uint64_t productsADay;
    int64_t boxesADay;
  };
  // A day has 86,400 seconds: ticks of 3600 make 24, times 3 products is 72, and 24 ticks over a
  // storage of 8 fill 3 boxes. A tick length of 0 counts as an hour, and a storage of 0 or less
  // gives one box. A tick of 200,000 seconds still shows the 3 products of one tick, but no full
  // box.
  const Row rows[] = {
      {"hourly ticks, eight to a box", 3600, 8, 72, 3},
      {"a storage of no size", 3600, 0, 72, 1},
      {"minute ticks", 60, 8, 3 * 1440, 180},
      {"no tick length", 0, 8, 72, 3},
      {"a tick longer than a day", 200'000, 8, 3, 0},
      {"a negative storage", 3600, -4, 72, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto content = Load(row.tickDuration, kWidgetNow + 3600, row.maxTickAmount);
    PetRealOfferWidgetView* widget = Make();
    ASSERT_NE(widget, nullptr);
    widget->Initialize(&offers, content, "fromPetGallery", true);
    auto* item = widget->contentItem();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->rewards().size(), 1u);
    EXPECT_EQ(item->rewards().front().count, row.productsADay);
    EXPECT_EQ(item->petBoxCount(), row.boxesADay);
    EXPECT_EQ(item->foodCount()->text(), "30");
    EXPECT_EQ(item->discountText()->text(), "-50%");
    EXPECT_TRUE(widget->timer()->InProgress());
    // Server texts as they came, never as markup.
    EXPECT_EQ(widget->titleText()->text(), "Get <i>Fennec</i> now");
    EXPECT_EQ(item->descriptionText()->text(), "<b>Fox</b> & food");
    EXPECT_EQ(item->petNameText()->text(), "<i>Fennec</i>");
    // The gallery's widget does not sell: its buy button is off, a purchase does nothing, and its
    // go-to button asks for the offer's dialog from its place.
    EXPECT_FALSE(item->buyButton()->interactable());
    int purchases = 0;
    widget->onPurchaseItem.Add([&] { ++purchases; });
    // The sku is the one this widget shows, so the missing purchase is due to the gallery mode and
    // not to an unknown sku.
    widget->PurchaseItem("pets_offer_fox");
    EXPECT_EQ(purchases, 0);
    ASSERT_TRUE(widget->goToPopupButton()->sceneObject()->isActive());
    // The controller is shared by the rows, so the places noted earlier are dropped before the
    // click.
    offers.checkedPlaces.clear();
    widget->goToPopupButton()->Click();
    EXPECT_EQ(offers.checkedPlaces, std::vector<std::string>{"fromPetGallery"});
    // The widget is removed and a frame stepped, so the next row starts without it.
    engine::SceneObject::Destroy(widget->sceneObject());
    Step();
  }
}

TEST_F(PetRealOfferWidgetViewTest, AnOfferWithoutEndStaysWithoutCountdownAndOneWhoseTimeIsUpGoesAtOnce) {
  // A finish time of 0 means an offer without end. The discount of 150 lies past the whole price,
  // which the last checks need.
  auto content = Load(3600, 0, 8, 150);
  PetRealOfferWidgetView* lasting = Make();
  ASSERT_NE(lasting, nullptr);
  // The widget may destroy itself. The weak handle then reads as null, whereas the raw pointer
  // would dangle, so the handle is asserted before the pointer is used again.
  auto weakLasting = lasting->weak<PetRealOfferWidgetView>();
  lasting->Initialize(&offers, content, "fromPetOffersDialog", false);
  Step(120);
  ASSERT_TRUE(weakLasting.get()) << "an offer without end keeps its widget";
  EXPECT_FALSE(lasting->timer()->sceneObject()->isActive());
  EXPECT_TRUE(lasting->contentItem()->buyButton()->interactable());
  EXPECT_FALSE(lasting->goToPopupButton()->sceneObject()->isActive());
  EXPECT_FALSE(lasting->contentItem()->discountText()->sceneObject()->isActive()) << "a discount past the whole price is not shown";
  EXPECT_FALSE(lasting->contentItem()->oldPriceText()->sceneObject()->isActive());

  // The offer ended five seconds before the clock's reading, so the widget has to remove itself
  // during Initialize or the single frame after it.
  content = Load(3600, kWidgetNow - 5);
  PetRealOfferWidgetView* late = Make();
  ASSERT_NE(late, nullptr);
  auto weakLate = late->weak<PetRealOfferWidgetView>();
  late->Initialize(&offers, content, "fromPetOffersDialog", false);
  Step();
  EXPECT_FALSE(weakLate.get()) << "no time left: the widget goes at once";
}

}  // namespace
}  // namespace vorltest
