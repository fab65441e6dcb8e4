// The bank's offer widgets in the bank's own layout: which kinds the controller shows for the
// configuration and the offers (from the bank and from the not-enough-money dialog), the value
// offer's items with fewer contents than items, a failed purchase that gives the buttons back,
// the rich-effect offer with one entry, the magic boxes' single widget and teaser, the product
// slot's counts and hints, and the one rule for products a purchase mirrors on the player.
// The rich-effect offer's statistics and its preview dialog are left to the running app.
#include <optional>

#include <gtest/gtest.h>

#include <set>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "data/config/MagicBoxesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "shop/payments/bank/OfferItemViews.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/pets/PetOffersController.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/ValueOffersController.h"
#include "ui/widgets/ProductsUtils.h"
#include "shop/payments/bank/BankMagicBoxWidgets.h"
#include "shop/payments/bank/BankWidgetController.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "ui/widgets/ValueOfferProductIconsData.h"
#include "support/TestSupport.h"
#include "ui/widgets/TimerBase.h"

namespace vorltest {
namespace {

using namespace Vorl;
using Payments::BankWidgetController;

// The widget tests feed module records as JSON through Modules, call ActivateCurrentWidget on the
// controller found in the instantiated bank dialog, and then read the result by object name with
// Shown or by kind with View. The fixture owns the offer controllers and lends their addresses to
// the widget controller, so they have to outlive the dialog. The module configuration is a
// singleton, so SetUp and TearDown both reset it, and the tests that try several records reset it
// between them as well. The remaining tests leave the controller alone and drive a product slot,
// an icon table or the player's balances directly.
std::string Offer(int contents) {
  std::string content;
  // The comma goes in front of an entry except the first, which keeps the array valid JSON for one
  // entry or several. Offer(2) yields the skus offer_0 and offer_1, with the same three products
  // in both.
  for (int i = 0; i < contents; ++i)
    content += std::string(i ? "," : "") + R"({"sku":"offer_)" + std::to_string(i) + R"(","label":"Pack )" + std::to_string(i) +
               R"(","products":[{"id":1,"count":100},{"id":16,"count":5},{"id":3,"count":2}]})";
  return R"({"active_offer":{"id":1,"finishTime":4102444800,"title":"Value pack","content":[)" + content + "]}}";
}

class BankWidgetsTest : public EngineTest {
 protected:
  // The order matters: player has to be made before eventOffers takes it, since the pointer is
  // null until then, and eventOffers is wired before the widget controller receives it.
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    engine::SceneObject* boot = engine::SceneObject::Create("Boot");
    config = boot->MakeComponent<GameConfig>();
    player = boot->MakeComponent<PlayerStats>();
    boxes = boot->MakeComponent<MagicBoxesController>();
    eventOffers.SetupDependencies(player, nullptr, &contest);
    dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/BankDlg", engine::Ui::canvas());
    widgets = dialog->FindChild("_bankWidget")->FindComponent<BankWidgetController>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use widgets
    // without checking it again.
    ASSERT_NE(widgets, nullptr);
    widgets->SetupDependencies(&valueOffers, &petOffers, &richOffers, &eventOffers);
  }
  // The singleton outlives the fixture, so a record left here would still be configured when the
  // next test starts.
  void TearDown() override {
    modules.Reset();
    EngineTest::TearDown();
  }
  // Only passes the records on and clears nothing itself, so a test that tries several
  // configurations calls modules.Reset() first.
  void Modules(std::vector<Config::Module> list) { modules.UpdateModules(list); }
  // Returns object names, not kinds. One view can serve several kinds, and the set then lists it
  // once, so the expected sets hold one name per visible view.
  std::set<std::string> Shown() const {
    std::set<std::string> out;
    for (const auto& component : widgets->_widgetComponents)
      if (component.widget->isShown()) out.insert(component.widget->sceneObject()->name());
    return out;
  }
  // The result is null both when the kind has no widget and when its widget is of another class,
  // so callers check it before use.
  template <class T>
  T* View(Config::BankWidgetType type) const {
    return dynamic_cast<T*>(widgets->GetWidget(type));
  }

  Config::ModulesConfig& modules = Config::ModulesConfig::instance();
  GameConfig* config = nullptr;
  PlayerStats* player = nullptr;
  MagicBoxesController* boxes = nullptr;
  // These controllers are fixture members, destroyed only after TearDown has run, so the addresses
  // given to the widget controller stay valid through the engine's own teardown.
  ValueOffersController valueOffers;
  PetOffersController petOffers;
  RichEffectOffersController richOffers;
  // Declared before eventOffers, which holds its address: members are destroyed in reverse order,
  // so the contest goes last of the two.
  EventContestController contest;
  EventContestOffersController eventOffers;
  engine::SceneObject* dialog = nullptr;
  BankWidgetController* widgets = nullptr;
};

TEST_F(BankWidgetsTest, TheControllerShowsTheConfiguredKindAndTheBanksAdditionalOffers) {
  const std::string pet = R"({"finishTime":4102444800,"title":"Pet offer","content":[{"sku":"pet_1","discount":30,"products":[{"id":1,"count":10}]}]})";
  struct Row {
    const char* name;
    std::vector<Config::Module> modules;
    // Passed to ActivateCurrentWidget: true stands for the bank itself, false for the
    // not-enough-money dialog. The first two rows differ in nothing else, and only the true one
    // shows the pet offer.
    bool additional;
    // Whether the controller's own object is active, which is separate from a view being shown.
    // Kind 4 and a kind whose offer is gone both keep the object active while the set of shown
    // views is empty.
    bool visible;
    std::set<std::string> shown;
  };
  // The rows share one controller and run in order, so they also check that a view shown by one
  // row is hidden again by the next. For example, _singleOffer from the fourth row must be gone in
  // the fifth, where the same kind 1 is configured but no value offer exists.
  const Row rows[] = {
      {"a pet offer with the bank's module off", {{"bank", false, {R"({"widget":{"type":1}})"}}, {"pets_offer", true, {pet}}}, true, true, {"_petOffer"}},
      {"the same from the not-enough-money dialog", {{"bank", false, {R"({"widget":{"type":1}})"}}, {"pets_offer", true, {pet}}}, false, false, {}},
      {"kind 4 has no view yet counts as shown", {{"bank", true, {R"({"widget":{"type":4}})"}}}, false, true, {}},
      {"the single value offer", {{"bank", true, {R"({"widget":{"type":1}})"}}, {"value_offer", true, {Offer(1)}}}, false, true, {"_singleOffer"}},
      {"a configured kind whose offer is gone", {{"bank", true, {R"({"widget":{"type":1}})"}}}, false, true, {}},
      {"the event's single offer without packs", {{"event_contest_single_offer", true, {R"({"widgetTitle":"Event pack","packs":[]})"}}}, true, true, {"_eventContestOffer"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this the pet offer of the first rows could still be configured in the later ones and
    // change what they show.
    modules.Reset();
    Modules(row.modules);
    widgets->ActivateCurrentWidget(row.additional);
    EXPECT_EQ(widgets->sceneObject()->isActive(), row.visible);
    EXPECT_EQ(Shown(), row.shown);
  }
  auto* single = View<Payments::BankWidgetViewSingleOffer>(Config::BankWidgetType::SingleOffer);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(View<Payments::BankWidgetViewTripleNoviceOffer>(Config::BankWidgetType::DoubleSelectOffer),
            View<Payments::BankWidgetViewTripleNoviceOffer>(Config::BankWidgetType::TripleNoviceOffer))
      << "one view serves the several-item kinds";
}

// A pack the store prices shows its price on its button; one it does not (no pack at all, or a
// product the store does not sell) shows no button, never an empty one.
TEST_F(BankWidgetsTest, TheEventPackShowsNoButtonWithoutAPrice) {
  // Two different ways to have no price: no pack to ask about, and a pack whose sku the store does
  // not know. Both must end in the same state, the widget shown and its button inactive.
  for (const char* packs : {R"([])", R"([{"sku":"not_in_the_store","discountMultiplier":2,"products":[{"id":63,"count":50}]}])"}) {
    SCOPED_TRACE(packs);
    modules.Reset();
    Modules({{"event_contest_single_offer", true, {std::string(R"({"widgetTitle":"Event pack","packs":)") + packs + "}"}}});
    widgets->ActivateCurrentWidget(true);
    // The widget has to be visible first; an inactive button inside a hidden widget would prove
    // nothing about the price.
    ASSERT_EQ(Shown(), std::set<std::string>{"_eventContestOffer"});
    auto* view = widgets->GetWidget(Config::BankWidgetType::EventContestSingleOffer)->sceneObject();
    auto* button = view->FindChild("_buyButton");
    // The button must exist and be inactive. Checking the pointer keeps a renamed or removed child
    // from being mistaken for a hidden one.
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isActiveInTree());
  }
}

TEST_F(BankWidgetsTest, SeveralItemsRepeatTheFirstContentAndAFailedPurchaseGivesTheButtonsBack) {
  // Kind 2 has three items but the offer brings two contents. Items 0 and 1 take offer_0 and
  // offer_1; index 2 is past the end, which is logged as "Out of range" and answered with content
  // 0, so the skus read offer_0, offer_1, offer_0.
  Modules({{"bank", true, {R"({"widget":{"type":2}})"}}, {"value_offer", true, {Offer(2)}}});
  // Created before the activation because the out-of-range message is written while the items are
  // being filled.
  LogCapture log;
  widgets->ActivateCurrentWidget(true);
  auto* view = View<Payments::BankWidgetViewTripleNoviceOffer>(Config::BankWidgetType::TripleNoviceOffer);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isShown());
  ASSERT_EQ(view->items().size(), 3u);
  EXPECT_EQ(view->items()[2]->sku(), "offer_0") << "the third item shows the first content";
  EXPECT_EQ(view->items()[1]->sku(), "offer_1");
  EXPECT_TRUE(log.Contains("Out of range"));
  // One slot for each of the three products that Offer writes into a content: ids 1, 16 and 3.
  ASSERT_EQ(view->items()[0]->slots().size(), 3u) << "coins, league points and chances";
  EXPECT_FALSE(view->timer()->text()->text().empty()) << "the offer's countdown runs";

  // No purchase facade in this test: the purchase fails at once, the offer stays.
  view->items()[1]->buyButton()->Click();
  // All the items are checked, not just the pressed one, because the failure has to free the whole
  // row. No Step runs after the click, so the failure must have been handled within the click
  // itself.
  for (auto* item : view->items()) EXPECT_TRUE(item->buyButton()->interactable());
  EXPECT_TRUE(log.Contains("PurchasePackFailed:"));
  EXPECT_TRUE(GameConfig::ModuleConfig<Config::ValueOffersConfig>()->activeOffer) << "the offer stays";
}

TEST_F(BankWidgetsTest, ARichEffectOfferWithOneEntrySellsOnlyThatEntryAndAFailureFreesBothButtons) {
  // offersData holds a single entry, and that entry goes to the buyForWhile button. buyForever
  // would need a second one.
  Modules({{"rich_effects", true,
            {R"({"offersConfig":{"widgetTitle":"Cars","widgetDescription":"Arrive in style","offerType":1,"finishTime":4102444800,
                 "offersData":[{"sku":"rich.car","priceStickerText":"7 days","effects":{"room_enter_effect":[{"effectId":7}]}}]}})"}}});
  // One capture serves the whole test, so the order of the checks matters: the two that expect no
  // "PurchasePack on OnFailed:" have to come before the purchase that does log it.
  LogCapture log;
  widgets->ActivateCurrentWidget(true);
  auto* view = View<Payments::BankWidgetRichEffectView>(Config::BankWidgetType::RichEffectOffer);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isShown()) << "an additional offer in the bank";
  ASSERT_TRUE(view->buyForWhile() && view->buyForever());
  EXPECT_TRUE(view->buyForWhile()->sceneObject()->isActive());
  EXPECT_FALSE(view->buyForever()->sceneObject()->isActive()) << "no second entry: nothing to sell for ever";
  // Calls the purchase directly, past the hidden button, so it is the view's own check for a
  // missing entry that is tested. With no purchase facade a real attempt would log a failure, so a
  // log without one means that nothing was attempted.
  view->PurchaseEffect(Payments::BankWidgetRichEffectView::PurchasedItem::buyForever);
  EXPECT_FALSE(log.Contains("PurchasePack on OnFailed:")) << "the missing entry is never bought";

  // No store here: the price button knows no product, so it stays blank and its press does nothing.
  EXPECT_TRUE(log.Contains("Can't GetStoreProductInfoById id=rich.car"));
  EXPECT_TRUE(view->buyForWhile()->priceText()->text().empty());
  view->buyForWhile()->button()->Click();
  EXPECT_FALSE(log.Contains("PurchasePack on OnFailed:")) << "an inert button buys nothing";
  // Nor a purchase facade: the purchase of the one entry fails at once.
  view->PurchaseEffect(Payments::BankWidgetRichEffectView::PurchasedItem::buyForWhile);
  EXPECT_TRUE(log.Contains("PurchasePack on OnFailed:"));
  // The index marks the purchase under way. It has to return to none after a failure, and both
  // buttons become interactable again, including the hidden one.
  EXPECT_EQ(view->purchasedItemIndex(), Payments::BankWidgetRichEffectView::PurchasedItem::none);
  EXPECT_TRUE(view->buyForWhile()->button()->interactable());
  EXPECT_TRUE(view->buyForever()->button()->interactable());
}

TEST_F(BankWidgetsTest, APurchasesProductsAreMirroredOnceAndNeverItsCoins) {
  struct Row {
    ProductType type;
    int64_t count;
    bool added;
  };
  // Coins are refused whatever their count, while the other types are added only for a positive
  // count. Chance and Kick come twice, first with an amount that is added and then with zero or a
  // negative one that must change nothing.
  const Row rows[] = {{ProductType::Coins, 100, false}, {ProductType::Chance, 2, true}, {ProductType::Kick, 4, true},
                      {ProductType::Chance, 0, false}, {ProductType::Kick, -3, false}};
  // Coins are kept in the player's money and the other types in the profile, so the balance is
  // read from the place where a wrong addition would show.
  auto count = [&](ProductType type) {
    return type == ProductType::Coins ? player->money().value() : player->profile().GetProductsAmount(type);
  };
  for (const Row& row : rows) {
    // Read anew for each row because the rows add up on one player: after Kick gains 4, the row
    // with -3 starts from the raised amount and must leave it there.
    const uint64_t before = count(row.type);
    EXPECT_EQ(UI::ProductsUtils::AddPurchasedProduct(*player, row.type, row.count), row.added) << static_cast<int>(row.type);
    // The count is converted to unsigned only for rows that are added. Converting -3 would give a
    // huge number instead of no change.
    EXPECT_EQ(count(row.type), before + (row.added ? static_cast<uint64_t>(row.count) : 0u)) << static_cast<int>(row.type);
  }
}

TEST_F(BankWidgetsTest, MagicBoxesShowInTheirWidgetAndTheTeaserCountsDown) {
  Payments::MagicBoxPackData box;
  box.pack.name = "Magic box";
  box.pack.sku = "box_1";
  box.pack.discountPercent = 40;
  // One hour from now, in seconds. The second box below ends 1800 seconds earlier, half an hour
  // from now.
  box.pack.endDate = static_cast<uint64_t>(Utils::DateTime::UtcNow().ClockSeconds()) + 3600;
  // Each entry is written count first, then type. The premium count is in seconds: 259200 / 86400
  // = 3, hence the "3 d" expected below.
  box.pack.products = {{500, ProductType::Coins}, {3, ProductType::AlbumsSticker}, {259200, ProductType::Premium}};
  // Copied once the first box is complete, so the two differ only in sku and end date.
  Payments::MagicBoxPackData sooner = box;
  sooner.pack.sku = "box_2";
  sooner.pack.endDate = box.pack.endDate - 1800;
  boxes->boxesAvailable = true;
  // The box that ends sooner stands second, so a timer that simply took the first box would show
  // about 3600 and fail.
  boxes->magicboxPacks = {box, sooner};
  Modules({{"bank", true, {R"({"widget":{"type":3}})"}}});
  widgets->ActivateCurrentWidget(false);
  auto* view = View<Payments::BankWidgetViewSingleMagicBox>(Config::BankWidgetType::MagicBoxSingleOffer);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isShown());
  // The tolerance of 2 covers the seconds that may pass between building the boxes and reading the
  // timer.
  EXPECT_NEAR(view->GetLeftTimer(), 1800, 2) << "the soonest box's end";
  const auto& slots = view->item()->slots();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0]->sceneObject()->name(), "_coinsProductItem") << "coins take the dedicated slot";
  EXPECT_EQ(slots[2]->countText()->text(), "3 d") << "premium counts days";
  EXPECT_TRUE(view->item()->isSpinnerShown()) << "waiting for the store";
  // No store is set up here, so the item waits in vain; 960 steps are enough for it to give up and
  // drop the spinner.
  Step(60 * 16);
  EXPECT_FALSE(view->item()->isSpinnerShown()) << "a store that never got ready leaves no spinner";
  EXPECT_TRUE(view->item()->buyButton()->interactable()) << "and the box still buyable";

  // The teaser: shown when the bank sets no kind but asks for the boxes.
  config->magicBoxesConfig = std::make_shared<MagicBoxesConfig>();
  // Kind 0 configures no widget, so isShowMagicBox alone decides that the teaser shows.
  Modules({{"bank", true, {R"({"widget":{"type":0,"isShowMagicBox":true}})"}}});
  auto* teaser = dialog->FindChild("_bankWidgetView")->FindComponent<Payments::BankWidgetView>();
  ASSERT_NE(teaser, nullptr);
  teaser->Initialize(nullptr);
  EXPECT_TRUE(teaser->sceneObject()->isActive());
  teaser->OnClickMoreDetails();
  // Exactly one press has been made so far, and it leaves one request that names the place it came
  // from.
  ASSERT_EQ(boxes->dialogRequests.size(), 1u);
  EXPECT_EQ(boxes->dialogRequests[0].first, "bankWidget");
  modules.Reset();
  teaser->OnClickMoreDetails();
  EXPECT_FALSE(teaser->sceneObject()->isActive()) << "a bank record gone hides it at the next press";
}

TEST_F(BankWidgetsTest, TheTeasersClockAndTheSlotsTexts) {
  // Days are folded into the hours, 1 * 24 + 2 = 26, and the parts are not padded with zeros, so
  // four minutes read "4" and not "04".
  EXPECT_EQ(Payments::BankWidgetView::OnTimeConvert(Utils::TimeSpan::FromParts(1, 2, 4, 5)), "26:4:5");
  EXPECT_EQ(Payments::BankWidgetView::OnTimeConvert(Utils::TimeSpan::FromSeconds(59)), "0:0:59");
  engine::SceneObject* made = engine::Prefabs::Instantiate("Common/ProductSlot", engine::Ui::canvas());
  auto* slot = made ? made->FindComponent<Payments::ProductSlotWithHint>() : nullptr;
  ASSERT_NE(slot, nullptr);
  struct Row {
    ProductType type;
    int32_t count;
    const char* text;
    const char* hint;
  };
  // The rows run on one slot and their order counts: Music has no hint of its own, so it shows
  // "Amount of coins" left by the row before. Premium days are rounded down: 172799 is one second
  // short of two days and gives "1 d".
  const Row rows[] = {{ProductType::Premium, 259200, "3 d", "Amount of premium days"},
                      {ProductType::Premium, 172799, "1 d", "Amount of premium days"},
                      {ProductType::Coins, 500, "500", "Amount of coins"},
                      {ProductType::Music, 2, "2", "Amount of coins"}};
  for (const Row& row : rows) {
    slot->Initialize(row.type, row.count, ProductSize::middle);
    EXPECT_EQ(slot->countText()->text(), row.text);
    EXPECT_EQ(slot->hintText()->text(), row.hint) << "a type without a hint keeps the last one";
  }
}

TEST_F(BankWidgetsTest, ABigSlotPicturesItsProductFromItsOwnTable) {
  // The first item of a type decides, even when it has no icon.
  const ValueOfferProductIconsData table =
      ValueOfferProductIconsData::Parse("1=emoji:🪙;15=;15=emoji:👑;x=emoji:❓;3;43=Sprites/pass.png;7=emoji:🎁;7=emoji:🎀");
  // Eight entries give six items. The one with the type x and the bare 3 without an equals sign
  // are dropped, while the empty entry for 15 and both duplicates are kept.
  ASSERT_EQ(table.items.size(), 6u) << "entries without a numeric type are skipped";
  struct Row {
    ProductType type;
    std::optional<std::string> sprite;
  };
  // Premium gets nothing because its first entry is empty, although a later one has a crown, and
  // UnitedPack takes the first of its two pictures. Chance has no result because the bare 3 never
  // became an item.
  const Row rows[] = {{ProductType::Coins, "emoji:🪙"},         {ProductType::Premium, std::nullopt},
                      {ProductType::VorlPassPoints, "Sprites/pass.png"}, {ProductType::UnitedPack, "emoji:🎁"},
                      {ProductType::Chance, std::nullopt},      {ProductType::Unknown, std::nullopt}};
  for (const Row& row : rows) EXPECT_EQ(table.GetSpriteByProductType(row.type), row.sprite) << static_cast<int>(row.type);

  // The single offer's slot shows the table's picture and loads nothing from the server.
  engine::SceneObject* made = engine::Prefabs::Instantiate("Common/ProductSlotBig", engine::Ui::canvas());
  auto* slot = made ? made->FindComponent<Payments::ProductSlotWithHint>() : nullptr;
  ASSERT_NE(slot, nullptr);
  // The table parsed above is never handed to the slot, so the picture checked here comes from the
  // slot's own data.
  slot->Initialize(ProductType::Coins, 500, ProductSize::middle);
  ASSERT_TRUE(slot->isLocalImage());
  ASSERT_NE(slot->image(), nullptr);
  EXPECT_EQ(slot->image()->sprite(), "emoji:🪙");
  EXPECT_EQ(slot->countText()->text(), "500");
  // The same slot is used again on purpose: a new one would have no earlier picture that could be
  // left behind.
  slot->Initialize(ProductType::Music, 1, ProductSize::middle);
  EXPECT_EQ(slot->image()->sprite(), "") << "a type the table lacks shows no stale picture";
  EXPECT_EQ(Payments::ProductSlots::Transforms({slot})[0], engine::RectTransform::Of(slot->image()->sceneObject()))
      << "the product flies from the big picture";
}

}  // namespace
}  // namespace vorltest
