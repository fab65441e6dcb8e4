// The inventory as a player uses it against the sandbox: the lobby opens it, each strip shows the
// bag it stands for, a good's popup wears it or takes it off with one request a press, the badge
// changes the own card, the empty cell takes the badge off, and the effects panel opens a
// category whose owned effects can be equipped.
#include <ctime>
#include <set>

#include "app/startup/StartupTestSupport.h"
#include "net/records/GoodsRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/PictureSaturation.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/TimerBase.h"
#include "engine/ui/UiLayout.h"
#include "progress/inventory/AlbumActionInfoPopup.h"
#include "progress/inventory/AlbumPrizePreviewPopup.h"
#include "progress/inventory/AlbumColumnCounter.h"
#include "progress/inventory/AlbumScreen.h"
#include "progress/inventory/AlbumStickerPreviewPopup.h"
#include "progress/inventory/AlbumStickersLine.h"
#include "progress/inventory/AlbumsController.h"
#include "app/Game.h"
#include "progress/inventory/InventoryGoodsWidgets.h"
#include "progress/inventory/StickerRushLine.h"
#include "progress/inventory/InventoryScreen.h"
#include "progress/inventory/PlayerAvatarWithBadge.h"
#include "dialogs/progress/PromoEffectsDialog.h"
#include "progress/inventory/InventoryItemPopup.h"
#include "progress/inventory/InventoryItemPreviewPopups.h"
#include "ui/widgets/player/PlayerNames.h"
#include "sandbox/InventoryRoutes.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "sandbox/OptionsWorld.h"
#include "ui/lobby/LobbyScreenView.h"
#include "ui/widgets/popups/TextPopups.h"

namespace startup_test {
namespace {

using namespace Vorl;

class InventoryEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    const auto now = static_cast<int64_t>(std::time(nullptr));
    world.player.bags = sandbox::InventoryWorld::WardrobeBags(now);
    world.player.effects = sandbox::InventoryWorld::WardrobeEffects(now);
  }
  void ExtendedVip(bool on) {
    auto options = sandbox::MakeOptionsSnapshot(world.options);
    for (auto& module : options["modules"])
      if (module.value("type", std::string()) == "vip_system") module["parameters"]["isExtendedUi"] = on;
    sandbox::SetOptionsSnapshot(server, options);
  }
  InventoryScreenView* Screen() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<InventoryScreenView*>(screen->view()) : nullptr;
  }
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }
  void OpenFromLobby() {
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
    auto* lobby = dynamic_cast<UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby);
    auto* button = engine::TemplateParts(lobby->sceneObject()).Find<engine::Button>("_inventoryButton");
    ASSERT_TRUE(button);
    button->Click();
    ASSERT_TRUE(StepUntil([&] { return At("InventoryScreen") && Screen(); }, 600)) << "no inventory";
  }
  static ExpiredGoodView* Cell(ExpiredGoodsWidget* strip, const std::string& id) {
    return strip ? strip->GetItemView(id) : nullptr;
  }
  static void Tap(ExpiredGoodView* cell) {
    ASSERT_TRUE(cell);
    engine::TemplateParts(cell->sceneObject()).Find<engine::Button>("_button")->Click();
    engine::Engine::Step(2);
  }
  static void TapEmpty(ExpiredGoodsWidget* strip) {
    const std::string name = "_emptyItem_" + std::to_string(static_cast<int>(strip->bag()->type()));
    auto* button = engine::TemplateParts(strip->sceneObject()).Find<engine::Button>(name);
    ASSERT_TRUE(button) << name;
    button->Click();
    engine::Engine::Step(2);
  }
  void PressWear(Artifact::Type type = Artifact::Type::Hats) {
    InventoryItemPopup* popup = Screen()->PopupOf(type);
    ASSERT_TRUE(popup && popup->sceneObject()->isActiveInTree()) << "the popup is open";
    popup->wearButton()->Click();
    engine::Engine::Step(2);
  }
  std::string WearText(Artifact::Type type = Artifact::Type::Hats) const { return Screen()->PopupOf(type)->wearButtonText()->text(); }
  int Sent(const std::string& path) const { return server.RequestCount(path); }
  static const Profile& Own() { return PlayerStats::Current()->profile(); }
};

TEST_F(InventoryEndToEndTest, AHatIsWornAndTakenOffWithOneRequestAPressAndTheCheckMarkFollows) {
  ExtendedVip(false);
  StartApp();
  OpenFromLobby();
  InventoryScreenView* view = Screen();
  ExpiredGoodsWidget* hats = view->WidgetOf(Artifact::Type::Hats);
  ASSERT_TRUE(hats->sceneObject()->isActiveInTree());
  ASSERT_EQ(hats->views().size(), 2u);
  EXPECT_EQ(hats->views()[0]->good().id, "32") << "the hat that runs out comes first";
  EXPECT_EQ(view->WidgetOf(Artifact::Type::Frames)->views().size(), 2u);
  EXPECT_TRUE(Cell(view->WidgetOf(Artifact::Type::Frames), "7")->selected()) << "the worn frame is checked";
  EXPECT_FALSE(Cell(hats, "31")->selected());

  Tap(Cell(hats, "31"));
  EXPECT_EQ(WearText(), "Equip");
  PressWear();
  ASSERT_TRUE(StepUntil([&] { return Sent("api/inventory_hats/activate") == 1; }, 120));
  EXPECT_EQ(server.LastRequest("api/inventory_hats/activate")->Json().value("id", std::string()), "31");
  EXPECT_TRUE(Cell(hats, "31")->selected());
  ASSERT_TRUE(playerStats->profile().GetActiveHat());
  EXPECT_EQ(playerStats->profile().GetActiveHat()->id, "31");
  EXPECT_TRUE(StepUntil([&] { return !view->itemPopup()->sceneObject()->isActiveInTree(); }, 60)) << "the popup closes on its press";

  Tap(Cell(hats, "31"));
  EXPECT_EQ(WearText(), "Unequip");
  PressWear();
  ASSERT_TRUE(StepUntil([&] { return Sent("api/inventory_hats/deactivate") == 1; }, 120));
  EXPECT_FALSE(Cell(hats, "31")->selected());
  EXPECT_EQ(playerStats->profile().GetActiveHat(), nullptr);
  StepUntil([] { return false; }, 30);
  EXPECT_EQ(Sent("api/inventory_hats/activate"), 1) << "one request a press";
  EXPECT_EQ(Sent("api/inventory_hats/deactivate"), 1);

  // The worn frame's button is off and reads "Equipped": a frame is never taken off.
  Tap(Cell(view->WidgetOf(Artifact::Type::Frames), "7"));
  EXPECT_EQ(WearText(), "Equipped");

  // Without the VIP system's extended look the badge and colour strips stay hidden; the others show.
  EXPECT_FALSE(view->WidgetOf(Artifact::Type::Badges)->sceneObject()->isActiveInTree());
  EXPECT_FALSE(view->WidgetOf(Artifact::Type::NameColors)->sceneObject()->isActiveInTree());
  EXPECT_FALSE(view->WidgetOf(Artifact::Type::MessageColors)->sceneObject()->isActiveInTree());
  EXPECT_TRUE(view->WidgetOf(Artifact::Type::MessageFrame)->sceneObject()->isActiveInTree());
  EXPECT_TRUE(view->WidgetOf(Artifact::Type::RoomBackground)->sceneObject()->isActiveInTree());
  EXPECT_TRUE(view->WidgetOf(Artifact::Type::MutualVorlAnimation)->sceneObject()->isActiveInTree());
}

TEST_F(InventoryEndToEndTest, ABadgeChangesTheOwnCardAndTheEmptyCellTakesItOff) {
  ExtendedVip(true);
  StartApp();
  OpenFromLobby();
  InventoryScreenView* view = Screen();
  ExpiredGoodsWidget* badges = view->WidgetOf(Artifact::Type::Badges);
  ASSERT_TRUE(badges->sceneObject()->isActiveInTree()) << "the extended look shows badges";
  EXPECT_TRUE(badges->emptyItemSelected()) << "no badge worn: the empty cell is checked";

  Tap(Cell(badges, "vip5"));
  // The badge's popup shows it on the own photo before it is worn.
  ASSERT_TRUE(view->badgePopup()->playerAvatarWithBadge());
  EXPECT_EQ(view->badgePopup()->playerAvatarWithBadge()->badgeType(), BadgeType::vip5);
  EXPECT_EQ(view->playerIcon()->badgeType(), BadgeType::vip0);
  PressWear(Artifact::Type::Badges);
  ASSERT_TRUE(StepUntil([&] { return Sent("api/inventory_action/activateItem") == 1; }, 120));
  const auto body = server.LastRequest("api/inventory_action/activateItem")->Json();
  EXPECT_EQ(body.value("id", std::string()), "vip5");
  EXPECT_EQ(view->playerIcon()->badgeType(), BadgeType::vip5) << "the own card wears the badge";
  EXPECT_TRUE(Cell(badges, "vip5")->selected());
  EXPECT_FALSE(badges->emptyItemSelected());

  TapEmpty(badges);
  ASSERT_TRUE(StepUntil([&] { return Sent("api/inventory_action/deactivateItem") == 1; }, 120));
  EXPECT_TRUE(server.LastRequest("api/inventory_action/deactivateItem")->Json().contains("type"));
  EXPECT_TRUE(badges->emptyItemSelected());
  EXPECT_FALSE(Cell(badges, "vip5")->selected());
  EXPECT_EQ(view->playerIcon()->badgeType(), BadgeType::vip0);
  // The empty cell sends its request even with nothing worn.
  TapEmpty(badges);
  ASSERT_TRUE(StepUntil([&] { return Sent("api/inventory_action/deactivateItem") == 2; }, 120));

  // A colour no VIP level or benefit gives opens no popup.
  ExpiredGoodsWidget* names = view->WidgetOf(Artifact::Type::NameColors);
  ASSERT_TRUE(names->sceneObject()->isActiveInTree());
  // The kinds a picture cannot show have cells of their own, with no picture.
  for (const auto& [kind, isOwnCell] : std::vector<std::pair<Artifact::Type, bool (*)(ExpiredGoodView*)>>{
           {Artifact::Type::NameColors, [](ExpiredGoodView* v) { return dynamic_cast<NameColorGoodView*>(v) != nullptr; }},
           {Artifact::Type::MessageColors, [](ExpiredGoodView* v) { return dynamic_cast<MessageColorGoodView*>(v) != nullptr; }},
           {Artifact::Type::MessageFrame, [](ExpiredGoodView* v) { return dynamic_cast<MessageFrameGoodView*>(v) != nullptr; }}}) {
    const auto cells = view->WidgetOf(kind)->views();
    ASSERT_FALSE(cells.empty()) << static_cast<int>(kind);
    for (ExpiredGoodView* cell : cells) {
      EXPECT_TRUE(isOwnCell(cell)) << static_cast<int>(kind);
      EXPECT_FALSE(engine::TemplateParts(cell->sceneObject()).FindObject("_goodIconImage")->isActive());
    }
  }
  Tap(Cell(names, "4"));
  if (!names->FindColor("4")) {
    EXPECT_FALSE(view->nameColorPopup()->sceneObject()->isActiveInTree());
  }
}

TEST_F(InventoryEndToEndTest, TheEffectsPanelOpensACategoryWhoseOwnedEffectsAreEquippedAndClosesOnHide) {
  ExtendedVip(false);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  // The owned effects as the effects answer gives them (the start-up asks for them before the
  // options have said effects are on).
  playerStats->effectsInventory() =
      EffectsInventory(nlohmann::json{{"result", world.player.effects}}.dump(), nullptr);
  OpenFromLobby();
  EffectsWidget* effects = Screen()->effectsWidget();
  ASSERT_TRUE(effects && effects->sceneObject()->isActiveInTree());
  EXPECT_EQ(effects->categoriesCount(), 4u);
  const std::vector<CategoryView*> tiles = effects->categories();
  ASSERT_EQ(tiles.size(), 4u);
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->info().index, static_cast<int>(i) + 1) << "tiles count from 1";
  // The tile's own button opens its category.
  engine::TemplateParts(tiles[0]->sceneObject()).Find<engine::Button>("_category_0")->Click();
  EXPECT_TRUE(effects->expandInProgress());
  EXPECT_EQ(effects->activeCategory(), EffectType::RoomEnter);
  const auto tileShows = [](CategoryView* tile, const char* part) {
    return engine::TemplateParts(tile->sceneObject()).FindObject(part)->isActive();
  };
  EXPECT_TRUE(tileShows(tiles[0], "_back")) << "the open tile keeps its look";
  EXPECT_FALSE(tileShows(tiles[0], "_backInactive"));
  EXPECT_TRUE(tileShows(tiles[1], "_backInactive")) << "the others go dim";
  EXPECT_FALSE(tileShows(tiles[1], "_back"));
  ASSERT_TRUE(StepUntil([&] { return !effects->expandInProgress(); }, 120));
  EXPECT_EQ(effects->lastExpand(), EffectsWidget::ExpandType::Expand);
  const auto cells = effects->gridViews();
  ASSERT_FALSE(cells.empty());
  EXPECT_FLOAT_EQ(effects->expandedHeight(), EffectsWidget::GetMaxOffset(static_cast<int>(cells.size())));
  EffectView* byUses = nullptr;
  for (EffectView* cell : cells)
    if (cell->item().effectId == 5) byUses = cell;
  ASSERT_TRUE(byUses);
  ASSERT_TRUE(byUses->owned());
  EXPECT_EQ(engine::TemplateParts(byUses->sceneObject()).Find<engine::Text>("_usagesLeft")->text(), "3");
  for (EffectView* cell : cells)
    if (cell->item().effectId == 9) {
      EXPECT_FALSE(cell->owned()) << "not owned: locked, how to get";
    }

  // A cell's buttons show once it is open; opening another closes it, and a second tap closes that.
  const auto cellButtonsShown = [](EffectView* cell) {
    return engine::TemplateParts(cell->sceneObject()).FindObject("_fades")->isActiveInTree();
  };
  EffectView* other = cells.front() == byUses ? cells.back() : cells.front();
  ASSERT_NE(other, byUses);
  EXPECT_FALSE(cellButtonsShown(byUses));
  other->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return other->selected(); }, 10));
  EXPECT_TRUE(cellButtonsShown(other));
  engine::TemplateParts(byUses->sceneObject()).Find<engine::Button>("_effect_cell_5")->Click();
  ASSERT_TRUE(StepUntil([&] { return byUses->selected() && !other->selected(); }, 10));
  EXPECT_TRUE(cellButtonsShown(byUses));
  EXPECT_FALSE(cellButtonsShown(other));
  other->OnPressed();
  other->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return !other->selected() && !byUses->selected(); }, 10)) << "a second tap closes the cell";
  byUses->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return byUses->selected(); }, 10));

  engine::TemplateParts(byUses->sceneObject()).Find<engine::Button>("_equip_effect_5")->Click();
  ASSERT_TRUE(StepUntil([&] { return Sent("api/inventory_effects/activate") == 1; }, 120));
  ASSERT_TRUE(StepUntil([&] { return byUses->equipped(); }, 60)) << "the worn effect is checked";
  EXPECT_TRUE(engine::TemplateParts(byUses->sceneObject()).FindObject("_fakeButton")->isActive()) << "an inert button for the worn one";
  EXPECT_FALSE(engine::TemplateParts(byUses->sceneObject()).FindObject("_equip_effect_5")->isActive());

  // The open tile's tap closes the panel.
  effects->OnCategoryPressed(EffectType::RoomEnter);
  EXPECT_FALSE(effects->activeCategory().has_value());
  ASSERT_TRUE(StepUntil([&] { return !effects->expandInProgress(); }, 120));
  EXPECT_EQ(effects->lastExpand(), EffectsWidget::ExpandType::Collapse);
  EXPECT_FLOAT_EQ(effects->currentExtra(), 0);
  EXPECT_FALSE(byUses->selected()) << "closing the panel closes its open cell";

  // A second tap while the panel is still opening closes it once the opening ends.
  effects->OnCategoryPressed(EffectType::RoomExit);
  engine::Engine::Step(2);
  ASSERT_TRUE(effects->expandInProgress());
  effects->OnCategoryPressed(EffectType::RoomExit);
  ASSERT_TRUE(StepUntil([&] { return !effects->expandInProgress() && effects->lastExpand() == EffectsWidget::ExpandType::Collapse; }, 240))
      << "no open panel is left without an open category";
  EXPECT_FLOAT_EQ(effects->currentExtra(), 0);

  // Hidden while opening: nothing keeps running, and the next showing starts closed.
  effects->OnCategoryPressed(EffectType::RoomExit);
  engine::Engine::Step(3);
  engine::TemplateParts(Screen()->sceneObject()).Find<engine::Button>("_backButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 600));
  EXPECT_FALSE(effects->expandInProgress());
  EXPECT_FALSE(effects->activeCategory().has_value());
}

// An effect owned for a time shows the time it has left, running down while the inventory is
// open.
TEST_F(InventoryEndToEndTest, AnEffectOwnedForATimeShowsItsTimeRunningDown) {
  ExtendedVip(false);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  playerStats->effectsInventory() =
      EffectsInventory(nlohmann::json{{"result", world.player.effects}}.dump(), nullptr);
  // A second on from now: the server's clock is known to whole seconds, so at the very moment the
  // effect was granted the client may still count its full two hours.
  Vorl::Utils::DateTime clock = Vorl::Widgets::TimerBase::Now().AddSeconds(1);
  Vorl::Widgets::TimerBase::SetClockForTests([&clock] { return clock; });
  struct Restore {
    ~Restore() { Vorl::Widgets::TimerBase::SetClockForTests(nullptr); }
  } restore;
  OpenFromLobby();
  EffectsWidget* effects = Screen()->effectsWidget();
  ASSERT_TRUE(effects);
  effects->OnCategoryPressed(EffectType::RoomEnter);
  ASSERT_TRUE(StepUntil([&] { return !effects->expandInProgress(); }, 120));
  EffectView* timed = nullptr;
  for (EffectView* cell : effects->gridViews())
    if (cell->item().effectId == 2) timed = cell;
  ASSERT_TRUE(timed && timed->owned());
  engine::Text* left = engine::TemplateParts(timed->sceneObject()).Find<engine::Text>("_timeLeft");
  ASSERT_TRUE(left);
  const std::string first = left->text();
  EXPECT_EQ(first.rfind("1h. 59m.", 0), 0u) << first;
  clock = clock.AddSeconds(120);
  Step(70);
  EXPECT_NE(left->text(), first) << "the time left stood still";
  EXPECT_EQ(left->text().rfind("1h. 57m.", 0), 0u) << left->text();
}

// A cell's preview button opens the effect's preview: the rich one (its statistic under the
// offer's name) for a rich effect, the plain one on the own seat, with what is owned and worn and
// the cell's equip, for any other.
TEST_F(InventoryEndToEndTest, AnEffectsPreviewButtonOpensItsRichOrPlainPreview) {
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : options["modules"])
    if (module.value("type", std::string()) == "vip_system") module["parameters"]["isExtendedUi"] = false;
  options["effects"]["room_enter_effect"][20]["version"] = static_cast<int>(EffectVersion::Rich);  // effect 21
  sandbox::SetOptionsSnapshot(server, options);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  playerStats->effectsInventory() = EffectsInventory(nlohmann::json{{"result", world.player.effects}}.dump(), nullptr);
  OpenFromLobby();
  std::vector<std::string> requested;
  std::vector<UI::PreviewEffectParameters> plain;
  std::vector<UI::PreviewRichEffectParameters> rich;
  uiManager->onDialogRequested.Add([&](const UI::UiTypePtr& type, const std::any& parameter) {
    requested.push_back(type->name());
    if (const auto* p = std::any_cast<UI::PreviewEffectParameters>(&parameter)) plain.push_back(*p);
    if (const auto* p = std::any_cast<UI::PreviewRichEffectParameters>(&parameter)) rich.push_back(*p);
  });
  EffectsWidget* effects = Screen()->effectsWidget();
  ASSERT_TRUE(effects);
  effects->OnCategoryPressed(EffectType::RoomEnter);
  ASSERT_TRUE(StepUntil([&] { return !effects->expandInProgress(); }, 120));
  const auto press = [&](int effectId) {
    for (EffectView* cell : effects->gridViews())
      if (cell->item().effectId == effectId) {
        cell->OnPressed();
        engine::Engine::Step(10);
        auto* button = engine::TemplateParts(cell->sceneObject()).Find<engine::Button>("_preview_effect_" + std::to_string(effectId));
        ASSERT_TRUE(button && button->sceneObject()->isActiveInTree()) << effectId;
        button->Click();
        engine::Engine::Step(10);
        return;
      }
    FAIL() << "no cell of effect " << effectId;
  };

  ASSERT_NO_FATAL_FAILURE(press(5));
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_TRUE(plain[0].effectItem);
  EXPECT_EQ(plain[0].effectItem->effectId, 5);
  ASSERT_TRUE(plain[0].inventoryEffectItem) << "the owned effect goes with it";
  EXPECT_EQ(plain[0].inventoryEffectItem->countUsages, 3);
  EXPECT_EQ(static_cast<bool>(plain[0].equippedEffect), Own().GetActiveEffect(EffectType::RoomEnter) != nullptr);
  EXPECT_TRUE(plain[0].onEquip);
  EXPECT_NE(std::find(requested.begin(), requested.end(), "PreviewEffectDialog"), requested.end()) << "the plain preview";

  ASSERT_NO_FATAL_FAILURE(press(21));
  ASSERT_EQ(rich.size(), 1u);
  EXPECT_EQ(rich[0].id, 21);
  EXPECT_EQ(rich[0].type, EffectType::RoomEnter);
  EXPECT_EQ(rich[0].version, EffectVersion::Rich);
  EXPECT_EQ(plain.size(), 1u);
  bool counted = false;
  for (const auto& e : statistics->sent)
    counted |= e.key == "rich_effects_clicks" && e.value == "offer_entrance_animation_white_bmw" && e.plc == "inventory";
  EXPECT_TRUE(counted);
}

// Every kind worn from its popup: one request a press to the kind's own path with the good's id,
// the strip's check mark on it; the kinds that may be taken off go off on a second press.
// The retro store's button stands on the own card only while the store is on, and opens it.
// A good's cell with a wear button of its own wears it only while the inventory is the screen
// shown, one request a press, and never a locked good; an effect not owned and the leagues'
// effects promotion both tell how effects are won.
TEST_F(InventoryEndToEndTest, AGoodsOwnWearButtonActsOnlyOnTheInventoryAndEffectsTellHowTheyAreWon) {
  ExtendedVip(true);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  engine::SceneObject* panel = engine::Prefabs::Instantiate("InventoryStripsTestPanel", engine::Ui::canvas());
  ASSERT_TRUE(panel);
  auto* cell = panel->FindChild("_effectGood")->FindComponent<EffectGoodView>();
  ASSERT_TRUE(cell);
  ExpiredGood badge;
  badge.type = Artifact::Type::Badges;
  badge.id = "vip5";
  cell->SetData(badge, false, false, false);
  auto* wear = engine::TemplateParts(cell->sceneObject()).Find<engine::Button>("_equipButton");
  ASSERT_TRUE(wear);
  wear->Click();
  engine::Engine::Step(30);
  EXPECT_EQ(Sent("api/inventory_action/activateItem"), 0) << "not on the inventory screen: nothing is worn";

  OpenFromLobby();
  ExpiredGood locked = badge;
  locked.isLocked = true;
  cell->SetData(locked, false, false, true);
  wear->Click();
  engine::Engine::Step(30);
  EXPECT_EQ(Sent("api/inventory_action/activateItem"), 0) << "a locked good is not worn";
  cell->SetData(badge, false, false, false);
  wear->Click();
  ASSERT_TRUE(StepUntil([&] { return Sent("api/inventory_action/activateItem") == 1; }, 120));
  EXPECT_EQ(server.LastRequest("api/inventory_action/activateItem")->Json().value("id", std::string()), "vip5");
  engine::SceneObject::Destroy(panel);

  // An effect not owned: its cell's "?" opens the message of how effects are won.
  EffectsWidget* effects = Screen()->effectsWidget();
  ASSERT_TRUE(effects);
  effects->OnCategoryPressed(EffectType::RoomEnter);
  ASSERT_TRUE(StepUntil([&] { return !effects->expandInProgress(); }, 120));
  EffectView* notOwned = nullptr;
  for (EffectView* view : effects->gridViews())
    if (!view->owned()) notOwned = view;
  ASSERT_TRUE(notOwned);
  notOwned->OnPressed();
  const std::string howToGetName = "_how_to_get_effect_" + std::to_string(notOwned->item().effectId);
  auto* howToGet = engine::TemplateParts(notOwned->sceneObject()).Find<engine::Button>(howToGetName);
  ASSERT_TRUE(howToGet);
  ASSERT_TRUE(StepUntil([&] { return howToGet->sceneObject()->isActiveInTree(); }, 30));
  howToGet->Click();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MessageDialog"); }, 120));
  EXPECT_EQ(DialogText("MessageDialog", "_title"), "How to get?");
  EXPECT_EQ(DialogText("MessageDialog", "_description"), "To get Effects compete and win in leagues");
  uiManager->HideAllDialogs();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("MessageDialog"); }, 120));

  // The leagues' promotion: three cards, room enter, room exit and move to centre; its button
  // closes it and opens the same message.
  uiManager->ShowDialog<FeatureDialogs::PromoEffectsDialog>();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("PromoEffectsDialog"); }, 120));
  auto* promo = Dialog<FeatureDialogs::PromoEffectsDialog>();
  ASSERT_TRUE(promo && promo->view());
  auto* promoView = dynamic_cast<FeatureDialogs::PromoEffectsDialogView*>(promo->view());
  ASSERT_TRUE(promoView);
  ASSERT_TRUE(StepUntil([&] { return promoView->cardsCount() == 3; }, 60));
  std::vector<std::string> headers;
  for (const char* name : {"_promoEffect_0", "_promoEffect_1", "_promoEffect_2"}) {
    engine::SceneObject* card = engine::TemplateParts(promoView->sceneObject()).FindObject(name);
    ASSERT_TRUE(card) << name;
    headers.push_back(engine::TemplateParts(card).Find<engine::Text>("_effectTypeHeaderText")->text());
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"Room Enter", "Room Exit", "Move to Center"}));
  engine::TemplateParts(promoView->sceneObject()).Find<engine::Button>("_howToGetButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("PromoEffectsDialog") && DialogShown("MessageDialog"); }, 120));
  EXPECT_EQ(DialogText("MessageDialog", "_description"), "To get Effects compete and win in leagues");
}

// A rich effect's preview is counted, three of them under their offer's name; a plain one's is not.
TEST_F(InventoryEndToEndTest, ARichEffectsPreviewIsCountedUnderItsOffersName) {
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& effect : options["effects"]["room_enter_effect"])
    if (effect.value("effectId", 0) == 21 || effect.value("effectId", 0) == 4) effect["version"] = effect.value("effectId", 0) == 21 ? 2 : 3;
  sandbox::SetOptionsSnapshot(server, options);
  StartApp();
  OpenFromLobby();
  EffectsWidget* effects = Screen()->effectsWidget();
  ASSERT_TRUE(effects);
  effects->OnCategoryPressed(EffectType::RoomEnter);
  ASSERT_TRUE(StepUntil([&] { return !effects->expandInProgress(); }, 120));
  const auto previews = [&] {
    std::vector<std::string> values;
    for (const auto& entry : statistics->sent)
      if (entry.key == "rich_effects_clicks") values.push_back(entry.value + "@" + entry.plc);
    return values;
  };
  for (int id : {21, 4, 7}) {
    EffectView* cell = nullptr;
    for (EffectView* view : effects->gridViews())
      if (view->item().effectId == id) cell = view;
    ASSERT_TRUE(cell) << id;
    cell->OnPressed();
    ASSERT_TRUE(StepUntil([&] { return cell->selected(); }, 30)) << id;
    auto* preview = engine::TemplateParts(cell->sceneObject()).Find<engine::Button>("_preview_effect_" + std::to_string(id));
    ASSERT_TRUE(preview) << id;
    preview->Click();
    engine::Engine::Step(2);
  }
  EXPECT_EQ(previews(), (std::vector<std::string>{"offer_entrance_animation_white_bmw@inventory", "4@inventory"}))
      << "the classic effect 7 is not counted";
}

TEST_F(InventoryEndToEndTest, TheRetroStoresButtonShowsWhileTheStoreIsOnAndOpensIt) {
  StartApp();
  OpenFromLobby();
  InventoryScreenView* view = Screen();
  ASSERT_TRUE(view->retroStoreButton());
  ASSERT_TRUE(view->retroStoreButton()->sceneObject()->isActiveInTree()) << "the sandbox's store is on";
  view->retroStoreButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("RetroStoreScreen"); }, 600)) << "the button opens the retro store";
}

TEST_F(InventoryEndToEndTest, WithoutTheRetroStoreItsButtonStaysHidden) {
  world.options.disabledModules.push_back("retro_store");
  sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
  StartApp();
  OpenFromLobby();
  ASSERT_TRUE(Screen()->retroStoreButton());
  EXPECT_FALSE(Screen()->retroStoreButton()->sceneObject()->isActiveInTree());
}

TEST_F(InventoryEndToEndTest, EveryKindIsWornFromItsPopupWithItsOwnRequest) {
  ExtendedVip(true);
  StartApp();
  OpenFromLobby();
  InventoryScreenView* view = Screen();
  struct Case {
    Artifact::Type type;
    const char* id;
    const char* wear;
    const char* takeOff;  // none: the worn good's button reads "Equipped" and is off
  };
  const Case cases[] = {
      {Artifact::Type::Frames, "9", "api/inventory_frames/activate", nullptr},
      {Artifact::Type::Hats, "31", "api/inventory_hats/activate", "api/inventory_hats/deactivate"},
      {Artifact::Type::Icons, "4", "api/inventory_icons/activate", "api/inventory_icons/deactivate"},
      {Artifact::Type::Badges, "vip3", "api/inventory_action/activateItem", nullptr},
      {Artifact::Type::NameColors, "3", "api/inventory_action/activateItem", nullptr},
      {Artifact::Type::MessageColors, "3", "api/inventory_action/activateItem", nullptr},
      {Artifact::Type::MessageFrame, "1", "api/inventory_action/activateItem", nullptr},
      {Artifact::Type::RoomBackground, "2", "api/inventory_action/activateItem", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " of kind " + std::to_string(static_cast<int>(c.type)));
    ExpiredGoodsWidget* strip = view->WidgetOf(c.type);
    ASSERT_TRUE(strip->sceneObject()->isActiveInTree());
    const int before = Sent(c.wear);
    Tap(Cell(strip, c.id));
    InventoryItemPopup* popup = view->PopupOf(c.type);
    ASSERT_TRUE(popup->sceneObject()->isActive()) << "the good's own popup opens";
    for (InventoryItemPopup* other : {view->itemPopup(), static_cast<InventoryItemPopup*>(view->badgePopup()),
                                      static_cast<InventoryItemPopup*>(view->nameColorPopup()),
                                      static_cast<InventoryItemPopup*>(view->messageColorPopup()),
                                      static_cast<InventoryItemPopup*>(view->messageFramePopup())})
      if (other != popup) { EXPECT_FALSE(other->sceneObject()->isActive()) << "one popup at a time"; }
    // The colour and frame popups show the good on the own name and a sample message.
    if (c.type == Artifact::Type::NameColors) {
      EXPECT_EQ(view->nameColorPopup()->nameWithColor()->nameText()->text(), Own().firstName);
      EXPECT_EQ(view->nameColorPopup()->nameWithColor()->gradientOn(), strip->FindColor(c.id)->gradient != nullptr &&
                                                                          !strip->FindColor(c.id)->gradient->IsEmpty());
    }
    if (c.type == Artifact::Type::MessageColors) {
      EXPECT_FALSE(view->messageColorPopup()->nameWithColor()->gradientOn()) << "the name keeps its own colours";
    }
    if (c.type == Artifact::Type::MessageFrame) {
      ASSERT_TRUE(view->messageFramePopup()->frameView());
      EXPECT_EQ(view->messageFramePopup()->frameView()->sprite(), "emoji:🌸") << "the chat's frame for others' bubbles";
    }
    PressWear(c.type);
    ASSERT_TRUE(StepUntil([&] { return Sent(c.wear) == before + 1; }, 120));
    EXPECT_EQ(server.LastRequest(c.wear)->body.find(c.id) != std::string::npos, true) << server.LastRequest(c.wear)->body;
    EXPECT_TRUE(Cell(strip, c.id)->selected());
    ASSERT_TRUE(StepUntil([&] { return !popup->sceneObject()->isActiveInTree(); }, 60));
    Tap(Cell(strip, c.id));
    if (c.takeOff) {
      EXPECT_EQ(WearText(c.type), "Unequip");
      PressWear(c.type);
      ASSERT_TRUE(StepUntil([&] { return Sent(c.takeOff) == 1; }, 120));
      EXPECT_FALSE(Cell(strip, c.id)->selected());
    } else {
      // Its press closes the popup and changes nothing.
      EXPECT_EQ(WearText(c.type), "Equipped");
      PressWear(c.type);
      EXPECT_TRUE(Cell(strip, c.id)->selected());
    }
    ASSERT_TRUE(StepUntil([&] { return !popup->sceneObject()->isActiveInTree(); }, 60));
    StepUntil([] { return false; }, 10);
    EXPECT_EQ(Sent(c.wear), before + 1) << "one request a press";
  }
  // A vorl animation opens the popup with the preview and is worn from there.
  ExpiredGoodsWidget* animations = view->WidgetOf(Artifact::Type::MutualVorlAnimation);
  Tap(Cell(animations, "12"));
  ASSERT_TRUE(view->effectPopup()->sceneObject()->isActive());
  const int before = Sent("api/inventory_action/activateItem");
  view->effectPopup()->equipButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return Sent("api/inventory_action/activateItem") == before + 1; }, 120));
  EXPECT_TRUE(Cell(animations, "12")->selected());
}

// A hat marked new comes first and is marked; the next opening shows no marks.
TEST_F(InventoryEndToEndTest, NewGoodsComeFirstMarkedOnceAndTheNextOpeningShowsNoMarks) {
  ExtendedVip(false);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  ASSERT_TRUE(StepUntil([&] { return playerStats->inventory().hatsBag.goods.size() == 2; }, 600)) << "the bags load";
  ExpiredGood hat;
  hat.type = Artifact::Type::Hats;
  hat.id = "77";
  playerStats->inventory().AddExpiredGood(hat);
  EXPECT_EQ(playerStats->inventory().hatsBag.goods.size(), 3u);
  OpenFromLobby();
  ExpiredGoodsWidget* hats = Screen()->WidgetOf(Artifact::Type::Hats);
  ASSERT_EQ(hats->views().size(), 3u);
  EXPECT_EQ(hats->views()[0]->good().id, "77");
  EXPECT_TRUE(hats->views()[0]->isNewShown());
  engine::TemplateParts(Screen()->sceneObject()).Find<engine::Button>("_backButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 600));
  OpenFromLobby();
  hats = Screen()->WidgetOf(Artifact::Type::Hats);
  for (ExpiredGoodView* cell : hats->views()) EXPECT_FALSE(cell->isNewShown()) << cell->good().id;
}

// A first showing of full bags makes its cells over frames, a few a frame: the cells in sight of
// every strip first, then the rest, each strip's in the order they stand once made.
TEST_F(InventoryEndToEndTest, AFirstShowingMakesTheCellsInSightFirstAndAFewAFrame) {
  ExtendedVip(false);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return playerStats->inventory().hatsBag.goods.size() == 2; }, 600)) << "the bags load";
  for (int i = 0; i < 40; ++i) {
    ExpiredGood good;
    good.type = i % 2 ? Artifact::Type::Hats : Artifact::Type::Icons;
    good.id = std::to_string(500 + i);
    playerStats->inventory().AddExpiredGood(good);
  }
  auto* lobby = dynamic_cast<UI::LobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby);
  engine::TemplateParts(lobby->sceneObject()).Find<engine::Button>("_inventoryButton")->Click();
  const Artifact::Type kinds[] = {Artifact::Type::Frames, Artifact::Type::Hats, Artifact::Type::Icons,
                                  Artifact::Type::Bottles, Artifact::Type::Backgrounds};
  auto cells = [&](InventoryScreenView* view, Artifact::Type kind) { return view->WidgetOf(kind)->views().size(); };
  size_t before = 0;
  int frames = 0;
  InventoryScreenView* view = nullptr;
  for (; frames < 600; ++frames) {
    engine::Engine::Step(1);
    view = Screen();
    if (!view) continue;
    size_t total = 0, most = 0;
    for (Artifact::Type kind : kinds) total += cells(view, kind), most = std::max(most, cells(view, kind));
    EXPECT_LE(total - before, static_cast<size_t>(InventoryScreenView::kCellsPerFrame)) << "frame " << frames;
    before = total;
    if (most > InventoryScreenView::kCellsInSight)
      for (Artifact::Type kind : kinds) {
        ExpiredGoodsWidget* strip = view->WidgetOf(kind);
        if (!strip->sceneObject()->isActive() || !strip->bag()) continue;
        EXPECT_GE(cells(view, kind), std::min(strip->bag()->goods().size(), InventoryScreenView::kCellsInSight))
            << "the cells in sight of every strip come first; frame " << frames;
      }
    if (At("InventoryScreen") && !view->hasPendingCells()) break;
  }
  ASSERT_TRUE(view && !view->hasPendingCells()) << "every cell is made";
  EXPECT_GT(frames, 2) << "the cells took more than one frame";
  ExpiredGoodsWidget* hats = view->WidgetOf(Artifact::Type::Hats);
  ASSERT_EQ(hats->views().size(), 22u);
  EXPECT_EQ(view->WidgetOf(Artifact::Type::Icons)->views().size(), 22u);
  std::set<std::string> ids;
  bool oldSeen = false;
  for (ExpiredGoodView* cell : hats->views()) {
    ids.insert(cell->good().id);
    EXPECT_TRUE(cell->sceneObject()->isActiveInTree());
    EXPECT_FALSE(oldSeen && cell->isNewShown()) << "the new hats stand first: " << cell->good().id;
    oldSeen = oldSeen || !cell->isNewShown();
  }
  EXPECT_EQ(ids.size(), 22u);
  Tap(Cell(hats, "539"));
  EXPECT_EQ(WearText(), "Equip") << "a cell made in a later frame opens its good's popup";
}

// A later showing binds the cells it kept again: a hat won since shows first, one gone leaves
// no cell behind, and the strip makes no cell it already has.
TEST_F(InventoryEndToEndTest, ALaterShowingBindsItsKeptCellsAgainWithWhatTheBagsHoldNow) {
  ExtendedVip(false);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  ASSERT_TRUE(StepUntil([&] { return playerStats->inventory().hatsBag.goods.size() == 2; }, 600)) << "the bags load";
  OpenFromLobby();
  InventoryScreenView* first = Screen();
  ExpiredGoodsWidget* hats = first->WidgetOf(Artifact::Type::Hats);
  ASSERT_EQ(hats->views().size(), 2u);
  std::set<engine::SceneObject*> kept;
  for (ExpiredGoodView* cell : hats->views()) kept.insert(cell->sceneObject());
  auto back = [&] {
    engine::TemplateParts(Screen()->sceneObject()).Find<engine::Button>("_backButton")->Click();
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 600));
  };
  back();
  // A catalogue hat of the third rarity: its cell wears that rarity's frame.
  ExpiredGood hat;
  hat.type = Artifact::Type::Hats;
  hat.id = "1003";
  playerStats->inventory().AddExpiredGood(hat);
  OpenFromLobby();
  hats = Screen()->WidgetOf(Artifact::Type::Hats);
  ASSERT_EQ(hats->views().size(), 3u);
  EXPECT_EQ(hats->views()[0]->good().id, "1003") << "the hat won since shows, first";
  auto frameOf = [](ExpiredGoodView* cell) {
    auto* frame = engine::TemplateParts(cell->sceneObject()).Find<engine::Image>("_rarityBg");
    return frame ? frame->sprite() : std::string("no frame");
  };
  EXPECT_EQ(frameOf(hats->views()[0]), "emoji:\U0001F7EA");
  EXPECT_TRUE(hats->views()[0]->sceneObject()->isActiveInTree());
  ASSERT_EQ(Screen(), first) << "the screen is kept between showings";
  {
    int reused = 0;
    for (ExpiredGoodView* cell : hats->views()) reused += kept.count(cell->sceneObject()) ? 1 : 0;
    EXPECT_EQ(reused, 2) << "the kept cells are bound again, one cell made for the new hat";
  }
  for (ExpiredGoodView* cell : hats->views()) kept.insert(cell->sceneObject());
  back();
  playerStats->inventory().hatsBag.RemoveGoodById("1003");
  playerStats->inventory().hatsBag.RemoveGoodById("32");
  OpenFromLobby();
  hats = Screen()->WidgetOf(Artifact::Type::Hats);
  ASSERT_EQ(hats->views().size(), 1u);
  EXPECT_NE(hats->views()[0]->good().id, "32");
  EXPECT_EQ(frameOf(hats->views()[0]), "") << "a hat without a rarity gets the template's frame back";
  int shownCells = 0;
  for (engine::SceneObject* cell : kept) shownCells += cell->isActiveInTree() ? 1 : 0;
  EXPECT_EQ(shownCells, 1) << "the cells left over are hidden";
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

using namespace Vorl;

// The album as a player uses it: the lobby opens it, each set shows its stickers with the counts
// the player holds and its names as text; a complete set's exchange is one request a press, a
// refused one shows the server's counts again and takes presses again, an accepted one takes the
// set's stickers.
class AlbumEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    inventory = sandbox::InventoryWorld::Default();
    inventory.ownUserId = world.player.userId;
    sandbox::InstallInventoryRoutes(server, socket, inventory);
    // The options carry the album whose period runs, as the server's do while an album is on.
    auto options = sandbox::MakeOptionsSnapshot(world.options);
    options["albums"] = inventory.albums;
    sandbox::SetOptionsSnapshot(server, options);
  }
  AlbumScreenView* Screen() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<AlbumScreenView*>(screen->view()) : nullptr;
  }
  static std::vector<int> Counts(AlbumStickersLine* line) {
    std::vector<int> counts;
    for (AlbumSticker* sticker : line->stickers())
      if (sticker->sceneObject()->isActive()) counts.push_back(sticker->collectedCount());
    return counts;
  }
  int Sent(const std::string& path) const { return server.RequestCount(path); }
  void OpenAlbum() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return GameConfig::instance()->albums && !GameConfig::instance()->albums->collections.empty(); }, 600));
    auto* lobby = dynamic_cast<UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby);
    auto* button = engine::TemplateParts(lobby->sceneObject()).Find<engine::Button>("_albumsButton");
    ASSERT_TRUE(button);
    ASSERT_TRUE(StepUntil([&] { return button->sceneObject()->isActiveInTree() && button->interactable(); }, 600));
    button->Click();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AlbumScreen" && !LoadingVisible() && Screen(); }, 600));
    ASSERT_TRUE(StepUntil([&] { return Sent("api/sticker/get") >= 2; }, 300));
    engine::Engine::Step(2);
  }
  static bool Open(engine::Component* popup) { return popup && popup->sceneObject()->isActiveInTree(); }
  sandbox::InventoryWorld inventory;
};

TEST_F(AlbumEndToEndTest, TheLobbyOpensTheAlbumAndACompleteSetIsExchangedOnceAPress) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return GameConfig::instance()->albums && !GameConfig::instance()->albums->collections.empty(); }, 600))
      << "the album's configuration loads";
  auto* lobby = dynamic_cast<UI::LobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby);
  auto* button = engine::TemplateParts(lobby->sceneObject()).Find<engine::Button>("_albumsButton");
  ASSERT_TRUE(button);
  AlbumsController* albums = initializer->game().albumsController.get();
  ASSERT_TRUE(StepUntil([&] { return button->sceneObject()->isActiveInTree() && button->interactable(); }, 600))
      << "no album button " << albums->isEnabled() << " " << albums->initializeCount << " " << albums->albumsRemainingTime();
  button->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AlbumScreen" && !LoadingVisible() && Screen(); }, 600)) << "no album: " << CurrentScreen();
  AlbumScreenView* view = Screen();
  ASSERT_TRUE(StepUntil([&] { return Sent("api/sticker/get") >= 2; }, 300)) << "the show reloads the player's stickers";
  engine::Engine::Step(2);
  ASSERT_EQ(view->lines().size(), 2u);
  AlbumStickersLine* ocean = view->LineOf(1);
  AlbumStickersLine* forest = view->LineOf(2);
  ASSERT_TRUE(ocean && forest);
  // The collection's name is the game's own content: its tags style, none shows as typed.
  EXPECT_TRUE(ocean->caption()->showsMarkup());
  EXPECT_NE(ocean->caption()->renderedText().find("Friends"), std::string::npos);
  EXPECT_EQ(ocean->caption()->renderedText().find("&lt;"), std::string::npos) << ocean->caption()->renderedText();
  EXPECT_EQ(Counts(ocean), (std::vector<int>{1, 2, 1, 1, 1}));
  EXPECT_EQ(Counts(forest), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_TRUE(ocean->exchangeButton()->sceneObject()->isActive());
  EXPECT_FALSE(ocean->exchangeInfoButton()->sceneObject()->isActive());
  EXPECT_FALSE(forest->exchangeButton()->sceneObject()->isActive()) << "an incomplete set offers no exchange";
  EXPECT_TRUE(forest->exchangeInfoButton()->sceneObject()->isActive());

  // Refused: the counts taken at the press come back and the button takes presses again.
  inventory.refuseExchange = true;
  ocean->exchangeButton()->Click();
  ocean->exchangeButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return inventory.refusals.size() == 1; }, 300));
  StepUntil([] { return false; }, 20);
  EXPECT_EQ(Sent("api/sticker/exchange"), 1) << "one request a press";
  EXPECT_EQ(Counts(ocean), (std::vector<int>{1, 2, 1, 1, 1}));
  EXPECT_TRUE(ocean->exchangeButton()->sceneObject()->isActive());
  EXPECT_TRUE(ocean->exchangeButton()->interactable());
  EXPECT_EQ(view->coinFlightsPlayed, 0) << "a refused exchange flew coins";

  // Accepted: each sticker of the set is spent once; the set is no longer complete; its coins fly
  // and stay, the server's balance after the credit.
  inventory.refuseExchange = false;
  auto& money = initializer->game().playerStats->money();
  const uint64_t coins = money.value();
  EXPECT_EQ(static_cast<long long>(coins), sandbox::Answer::StatusMoney()) << "the refusal left the server's balance";
  ocean->exchangeButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return inventory.exchanges.size() == 1; }, 300));
  StepUntil([] { return false; }, 20);
  EXPECT_EQ(money.value(), coins + 100) << "the set's coins";
  EXPECT_EQ(static_cast<long long>(money.value()), sandbox::Answer::StatusMoney()) << "as the server holds them";
  EXPECT_EQ(Sent("api/sticker/exchange"), 2);
  EXPECT_EQ(inventory.exchanges[0].value("collection_id", 0), 1);
  EXPECT_EQ(Counts(ocean), (std::vector<int>{0, 1, 0, 0, 0}));
  EXPECT_FALSE(ocean->exchangeButton()->sceneObject()->isActive());
  EXPECT_TRUE(ocean->exchangeInfoButton()->sceneObject()->isActive());
  EXPECT_EQ(view->coinFlightsPlayed, 1) << "the set's coins did not fly";
  // A sticker the player holds shows its picture in colour, one not held in grey.
  auto saturations = [](AlbumStickersLine* line) {
    std::vector<float> seen;
    for (AlbumSticker* sticker : line->stickers()) {
      auto* picture = sticker->imageRectTransform()->sceneObject()->FindComponent<engine::RawPicture>();
      seen.push_back(picture ? engine::SaturationOf(*picture) : -1.0f);
    }
    return seen;
  };
  EXPECT_EQ(saturations(ocean), (std::vector<float>{0, 1, 0, 0, 0}));
  EXPECT_EQ(saturations(forest), (std::vector<float>{1, 0, 0, 0, 0}));

  // A sticker's bubble: how many the player holds, the name as text.
  AlbumSticker* whale = ocean->stickers()[1];
  EXPECT_EQ(whale->sticker().id, 12);
  auto* whaleButton = whale->sceneObject()->FindComponent<engine::Button>();
  ASSERT_TRUE(whaleButton);
  whaleButton->Click();
  engine::Engine::Step(2);
  ASSERT_TRUE(view->stickerPopup());
  ASSERT_TRUE(view->stickerPopup()->sceneObject()->isActiveInTree());
  ASSERT_TRUE(view->stickerPopup()->nameAndCount());
  EXPECT_NE(view->stickerPopup()->nameAndCount()->text().find("1 items"), std::string::npos);

  // A push of twenty stickers (an event a sticker) binds the lines anew once, at the frame's end,
  // with every count of it.
  const int updatesBefore = view->stickerUpdates();
  std::vector<int> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back(i % 2 ? 22 : 23);
  sandbox::InventoryPushes::StickersReceived(socket, twenty);
  ASSERT_TRUE(StepUntil([&] { return view->stickerUpdates() > updatesBefore; }, 300));
  engine::Engine::Step(2);
  EXPECT_EQ(view->stickerUpdates(), updatesBefore + 1) << "the push rebuilt the lines more than once";
  ASSERT_TRUE(view->LineOf(2));
  EXPECT_EQ(Counts(view->LineOf(2)), (std::vector<int>{1, 10, 10, 0, 0}));
}

// Over each column its action's counter shows the player's progress and opens what the action
// asks, and a sticker's bubble lights its column; an incomplete set's "?" tells how a set is
// collected (here the season pass's set, in its own words), the head's "?" the album's rules. The server's words are
// text, and leaving the screen closes every bubble.
// A set's products show as cells and its goods in the prize bubble, each on the player's own
// picture (a bubble opened again takes its items again, hiding those left over); the pass line of
// a season that is not premium shows its locks, and neither its overlay nor its exchange sends an
// exchange: both offer the pass.
TEST_F(AlbumEndToEndTest, ASetsPrizesShowInCellsAndTheirBubbleAndThePassLineOffersThePass) {
  auto& ocean = inventory.albums["collections"][0]["prizes"];
  ocean["products"].push_back({{"product", 3}, {"count", 2}});
  ocean["goods"].push_back({{"type", "hat"}, {"item_id", "1003"}});
  ocean["goods"].push_back({{"type", "icon"}, {"item_id", "2004"}});
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  options["albums"] = inventory.albums;
  sandbox::SetOptionsSnapshot(server, options);
  nlohmann::json forest = nlohmann::json::array();
  for (int id = 21; id <= 25; ++id) forest.push_back({{"sticker_id", id}, {"count", 1}});
  inventory.progress["collections"][1]["stickers"] = forest;
  OpenAlbum();
  AlbumScreenView* view = Screen();
  AlbumStickersLine* line = view->LineOf(1);
  ASSERT_TRUE(line);
  std::vector<std::string> amounts;
  for (AlbumRewardProductCell* cell : line->productCells()) amounts.push_back(cell->amountText()->text());
  EXPECT_EQ(amounts, (std::vector<std::string>{"+100", "+2"}));
  ASSERT_TRUE(line->additionalRewardShown());
  EXPECT_FALSE(line->isPassLine());
  EXPECT_FALSE(line->locksShown());

  line->additionalRewardButton()->Click();
  engine::Engine::Step(2);
  AlbumPrizePreviewPopup* prizes = view->prizePreviewPopup();
  ASSERT_TRUE(Open(prizes)) << "the prize button opens the goods' bubble";
  std::vector<AlbumPrizeItemView*> items = prizes->shownItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0]->rarityBg()->sceneObject()->isActive()) << "a frame the catalogue does not rate has no rarity";
  EXPECT_TRUE(items[1]->rarityBg()->sceneObject()->isActive());
  EXPECT_EQ(items[1]->rarityBg()->sprite(), "emoji:\U0001F7EA") << "the catalogue hat's third rarity";
  prizes->Hide();
  GameConfig::instance()->albums->collections[0].prizes.goods.resize(1);
  view->UpdateStickers();
  engine::Engine::Step(2);
  view->LineOf(1)->additionalRewardButton()->Click();
  engine::Engine::Step(2);
  EXPECT_EQ(prizes->shownItems().size(), 1u);
  EXPECT_EQ(prizes->itemsMade(), 3u) << "the items left over are kept hidden";

  AlbumStickersLine* pass = view->LineOf(2);
  ASSERT_TRUE(pass);
  EXPECT_TRUE(pass->isPassLine());
  EXPECT_TRUE(pass->locksShown()) << "the season is not premium";
  EXPECT_TRUE(pass->passCaptionShown());
  EXPECT_FALSE(pass->additionalRewardShown()) << "the set pays no goods";
  ASSERT_TRUE(pass->complete());
  pass->exchangeButton()->Click();
  // Without a store on this machine the facade tells so in place of the pass's offer.
  EXPECT_TRUE(StepUntil([&] { return DialogShown("VorlPassDialog") || DialogShown("IapsNotInitializedDialog"); }, 300))
      << "the pass line's exchange offers the pass";
  engine::Engine::Step(30);
  EXPECT_EQ(Sent("api/sticker/exchange"), 0) << "and sends no exchange";
}

TEST_F(AlbumEndToEndTest, TheCountersShowEachActionsProgressAndTheBubblesTellWhatTheyAsk) {
  OpenAlbum();
  AlbumScreenView* view = Screen();
  ASSERT_EQ(view->counters().size(), 5u);
  const char* shown[] = {"1/2", "1/3", "1/4", "1/5", "1/6"};
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(view->counters()[i]->count());
    EXPECT_EQ(view->counters()[i]->count()->text(), shown[i]) << "column " << i;
  }
  view->counters()[0]->sceneObject()->FindComponent<engine::Button>()->Click();
  engine::Engine::Step(2);
  ASSERT_TRUE(Open(view->actionInfoPopup()));
  EXPECT_EQ(view->actionInfoPopup()->description()->text(), "Send 2 gifts");

  // A sticker of the third column lights that column's marker.
  AlbumSticker* octopus = view->LineOf(1)->stickers()[2];
  octopus->sceneObject()->FindComponent<engine::Button>()->Click();
  engine::Engine::Step(2);
  ASSERT_TRUE(Open(view->stickerPopup()));
  EXPECT_TRUE(view->counters()[2]->columnSelected());
  EXPECT_FALSE(view->counters()[1]->columnSelected());

  view->LineOf(2)->exchangeInfoButton()->Click();
  engine::Engine::Step(2);
  ASSERT_TRUE(Open(view->exchangeInfoPopup()));
  EXPECT_NE(view->exchangeInfoPopupText()->text().find("purchase a Vorl Pass"), std::string::npos)
      << "the season pass's set: " << view->exchangeInfoPopupText()->text();

  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_helpButton")->Click();
  engine::Engine::Step(2);
  EXPECT_TRUE(Open(view->rulesInfoPopup()));

  engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_backButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 600));
  StepUntil([] { return false; }, 90);
  EXPECT_FALSE(Open(view->actionInfoPopup()));
  EXPECT_FALSE(Open(view->exchangeInfoPopup()));
  EXPECT_FALSE(Open(view->rulesInfoPopup()));
  EXPECT_FALSE(Open(view->stickerPopup()));
}

// A long album makes lines only for the sets in sight. Its first two openings glide to its end by
// themselves, where the last set shows its stickers and is exchanged from its line; back at the
// top, the first sets show their own counts again on the rows the list handed back. A third
// opening stays where it stands.
TEST_F(AlbumEndToEndTest, ALongAlbumMakesTheLinesInSightAndItsFirstOpeningsGlideToItsLastSet) {
  for (int id = 3; id <= 40; ++id) {
    nlohmann::json stickers = nlohmann::json::array(), held = nlohmann::json::array();
    for (int k = 0; k < 5; ++k) {
      stickers.push_back({{"id", id * 10 + k}, {"name", "Sticker " + std::to_string(id * 10 + k)}});
      if (id == 40) held.push_back({{"sticker_id", id * 10 + k}, {"count", 1}});
    }
    inventory.albums["collections"].push_back({{"collection_id", id}, {"name", "Set " + std::to_string(id)}, {"stickers", stickers},
                                               {"prizes", {{"products", {{{"product", 1}, {"count", 100}}}}, {"goods", nlohmann::json::array()}}}});
    if (id == 40) inventory.progress["collections"].push_back({{"collection_id", id}, {"stickers", held}});
  }
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  options["albums"] = inventory.albums;
  sandbox::SetOptionsSnapshot(server, options);
  OpenAlbum();
  AlbumScreenView* view = Screen();
  ASSERT_TRUE(view && view->linesList());
  EXPECT_EQ(view->linesList()->itemCount(), 40);
  const size_t inSight = view->lines().size();
  EXPECT_GT(inSight, 1u);
  EXPECT_LT(view->linesList()->createdItemViews(), 20) << "lines were made for sets out of sight";
  EXPECT_EQ(view->LineOf(40), nullptr);
  EXPECT_EQ(engine::Preferences::GetInt(AlbumScreenView::kScrolledDownTimesKey, 0), 1) << "the first opening plays the scroll";

  // A second after the show the list glides down by itself, for two seconds at most.
  ASSERT_TRUE(StepUntil([&] { return view->scrollingDown(); }, 90)) << "the first opening does not scroll by itself";
  ASSERT_TRUE(StepUntil([&] { return !view->scrollingDown(); }, 150)) << "the automatic scroll does not end";
  AlbumStickersLine* last = view->LineOf(40);
  ASSERT_TRUE(last) << "the last set has no line at the album's end";
  EXPECT_EQ(last->caption()->text(), "Set 40");
  EXPECT_EQ(Counts(last), (std::vector<int>{1, 1, 1, 1, 1}));
  ASSERT_TRUE(last->exchangeButton()->sceneObject()->isActive());
  EXPECT_TRUE(last->exchangeButton()->interactable());
  EXPECT_LT(view->linesList()->createdItemViews(), 20);
  last->exchangeButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return inventory.exchanges.size() == 1; }, 300));
  EXPECT_EQ(inventory.exchanges[0].value("collection_id", 0), 40);
  ASSERT_TRUE(StepUntil([&] { return view->LineOf(40) && !view->LineOf(40)->exchangeButton()->sceneObject()->isActive(); }, 300))
      << "the exchanged set still offers its exchange";

  view->linesList()->ScrollToIndex(0);
  engine::Engine::Step(2);
  AlbumStickersLine* ocean = view->LineOf(1);
  ASSERT_TRUE(ocean) << "the first set has no line back at the top";
  EXPECT_EQ(Counts(ocean), (std::vector<int>{1, 2, 1, 1, 1}));
  EXPECT_TRUE(ocean->exchangeButton()->sceneObject()->isActive());
  EXPECT_TRUE(ocean->exchangeButton()->interactable()) << "a row handed back keeps the button an earlier set left off";
  ASSERT_TRUE(view->LineOf(2));
  EXPECT_EQ(Counts(view->LineOf(2)), (std::vector<int>{1, 0, 0, 0, 0}));

  // Two openings play it; the third keeps the list where the player left it.
  auto reopen = [&] {
    engine::TemplateParts(Screen()->sceneObject()).Find<engine::Button>("_backButton")->Click();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 600));
    auto* lobby = dynamic_cast<UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby);
    auto* button = engine::TemplateParts(lobby->sceneObject()).Find<engine::Button>("_albumsButton");
    ASSERT_TRUE(StepUntil([&] { return button->sceneObject()->isActiveInTree() && button->interactable(); }, 600));
    button->Click();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AlbumScreen" && !LoadingVisible() && Screen(); }, 600));
  };
  reopen();
  EXPECT_EQ(engine::Preferences::GetInt(AlbumScreenView::kScrolledDownTimesKey, 0), 2);
  ASSERT_TRUE(StepUntil([&] { return Screen()->scrollingDown(); }, 90)) << "the second opening does not scroll by itself";
  ASSERT_TRUE(StepUntil([&] { return !Screen()->scrollingDown(); }, 150));
  EXPECT_TRUE(Screen()->LineOf(40)) << "the second opening's scroll stopped short of the last set";
  Screen()->linesList()->ScrollToIndex(0);
  reopen();
  const double position = Screen()->linesList()->normalizedPosition();
  StepUntil([] { return false; }, 150);
  EXPECT_FALSE(Screen()->scrollingDown());
  EXPECT_EQ(engine::Preferences::GetInt(AlbumScreenView::kScrolledDownTimesKey, 0), 2) << "a third opening counted as played";
  EXPECT_DOUBLE_EQ(Screen()->linesList()->normalizedPosition(), position) << "a third opening scrolled by itself";
}

// The server's popups name the albums' promo: a return to the lobby opens it with the album's own
// words, it tells the server it was shown, and its button leads to the album.
TEST_F(AlbumEndToEndTest, TheStartUpsAlbumsPromoShowsTheAlbumsWordsAndLeadsToIt) {
  // A known player: a new one's first start-up reads the options' template, which lists no popups.
  world.returningPlayer = true;
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  options["albums"] = inventory.albums;
  options["popups"].push_back("album_may2");
  sandbox::SetOptionsSnapshot(server, options);
  OpenAlbum();
  auto promo = [&]() -> engine::SceneObject* {
    for (auto* dialog : uiManager->visibleDialogs())
      if (dialog && dialog->typeName() == "AlbumsPromoDialog" && dialog->view()) return dialog->view()->sceneObject();
    return nullptr;
  };
  // The lobby releases its waiting popups one a visit, the start-up's offers first: the promo comes
  // on a later return.
  for (int visit = 0; visit < 4 && !promo(); ++visit) {
    uiManager->HideAllDialogs();
    uiManager->TryShowPreviousScreen();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 600)) << "no lobby";
    if (StepUntil([&] { return promo() != nullptr; }, 120)) break;
    uiManager->HideAllDialogs();
    Step(30);
    auto* lobby = dynamic_cast<UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby);
    engine::TemplateParts(lobby->sceneObject()).Find<engine::Button>("_albumsButton")->Click();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AlbumScreen" && !LoadingVisible(); }, 600));
  }
  ASSERT_TRUE(promo()) << "no albums promo";
  Step(30);
  engine::TemplateParts parts(promo());
  EXPECT_EQ(parts.Find<engine::Text>("_description")->text(), "Collect & win");
  auto* title = parts.Find<engine::Text>("_title");
  EXPECT_TRUE(title->text() == "Summer <b>album</b>" && title->showsMarkup()) << "the options' title styled: " << title->text();
  int told = 0;
  for (const auto& request : server.RequestsTo("api/popup/save_shown")) told += request.Json().value("popup", "") == "album_may2";
  EXPECT_EQ(told, 1) << "the server hears once that the promo was shown";
  parts.Find<engine::Button>("_toAlbumsButton")->Click();
  EXPECT_TRUE(StepUntil([&] { return CurrentScreen() == "AlbumScreen" && !LoadingVisible(); }, 600)) << "the promo led nowhere";
}

}  // namespace
}  // namespace startup_test
