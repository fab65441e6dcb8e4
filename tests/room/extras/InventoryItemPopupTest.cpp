// The inventory's popups beside a good: what the equip button says and does for worn, unworn and
// locked goods, the locked goods' league and VIP texts, the timer and the frame's level, and the
// effect popup's buttons.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/inventory/InventoryItemPopup.h"
#include "progress/inventory/InventoryItemPreviewPopups.h"
#include "progress/inventory/PlayerAvatarWithBadge.h"
#include "data/config/ModulesConfig.h"
#include "core/utils/ui/ColorGradient.h"
#include "ui/widgets/player/PlayerNames.h"
#include "engine/ui/UiEffects.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// Both popups kept here are parts of one instantiated prefab. The tests reach the player through
// stats, and they set worn goods and profile values there before they call Show.
class InventoryItemPopupTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
    // A non-zero id makes this a real profile; the last test sets it to 0 to get the empty name.
    stats->profile().userId = 5;
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/InventoryPopups", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    item = engine::TemplateParts(root).Find<InventoryItemPopup>("_inventoryItemPopup");
    effect = engine::TemplateParts(root).Find<InventoryEffectPopup>("_inventoryEffectPopup");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(effect, nullptr);
  }
  static ExpiredGood Good(Artifact::Type type, const std::string& id, uint32_t rarity = 1, bool locked = false) {
    ExpiredGood good;
    good.type = type;
    good.id = id;
    good.rarity = rarity;
    good.isLocked = locked;
    return good;
  }
  // A good counts as worn when the profile's active goods hold it: with hat 7 here, hat 8 of the
  // same type still offers Equip.
  void Wear(const ExpiredGood& good) { stats->profile().activeGoods.push_back(good); }
  // The part must be active together with its parents. A null part counts as not shown, so a check
  // for a hidden part also passes when the part does not exist.
  static bool Shown(engine::Component* part) { return part && part->sceneObject()->isActiveInTree(); }

  PlayerStats* stats = nullptr;
  GameConfig* config = nullptr;
  engine::SceneObject* root = nullptr;
  InventoryItemPopup* item = nullptr;
  InventoryEffectPopup* effect = nullptr;
};

TEST_F(InventoryItemPopupTest, TheEquipButtonSaysWhatAPressDoes) {
  Wear(Good(Artifact::Type::Hats, "7"));
  Wear(Good(Artifact::Type::Frames, "3"));
  struct Case {
    const char* name;
    ExpiredGood good;
    bool withCallback;
    const char* label;
    // False where the press must not reach a callback, either because there is none or because the
    // good is a worn frame, which this popup does not take off.
    bool pressActs;
  };
  const Case cases[] = {
      {"worn hat", Good(Artifact::Type::Hats, "7"), true, "Unequip", true},
      {"other hat", Good(Artifact::Type::Hats, "8"), true, "Equip", true},
      {"worn frame", Good(Artifact::Type::Frames, "3"), true, "Equipped", false},
      {"no callback", Good(Artifact::Type::Hats, "8"), false, "Equipped", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpiredGood good = c.good;
    int pressed = 0;
    std::function<void()> onPressed;
    // Left empty otherwise, and an empty std::function is how Show learns that there is nothing to
    // call.
    if (c.withCallback) onPressed = [&] { ++pressed; };
    item->Show(engine::Rect(100, 100, 60, 60), *good.readOnly(), onPressed);
    engine::Engine::Step(1);
    ASSERT_NE(item->wearButtonText(), nullptr);
    EXPECT_EQ(item->wearButtonText()->text(), c.label);
    // Red alone tells the two label colours apart: 1.0 for a button that acts, 100/255 or about
    // 0.39 for a grey one.
    const float red = item->wearButtonText()->color().r;
    EXPECT_NEAR(red, c.pressActs ? 1.f : 100.f / 255.f, 0.01f) << "a button that does nothing is grey";
    EXPECT_TRUE(item->isVisible());
    item->wearButton()->Click();
    EXPECT_EQ(pressed, c.pressActs ? 1 : 0);
    EXPECT_FALSE(item->isVisible()) << "the button closes the popup either way";
    // The popup is one object reused by every case; the steps give its closing time to finish
    // before the next Show.
    engine::Engine::Step(30);
  }
}

TEST_F(InventoryItemPopupTest, LockedGoodsSayWhereTheyAreWon) {
  struct Case {
    uint32_t rarity;
    const char* title;
    const char* promo;
  };
  // The VIP number is not the rarity less a constant: 7 gives VIP2 and 20 gives VIP12, differences
  // of 5 and 8. Rarity 14 takes the league text and has no title.
  const Case cases[] = {
      {14, "", "Available in leagues!"},
      {7, "Available from VIP2", "Go to VIP2"},
      {20, "Available from VIP12", "Go to VIP12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rarity);
    // A background carries its own rarity (frames, hats and icons take the catalogue's).
    ExpiredGood good = Good(Artifact::Type::Backgrounds, "bg", c.rarity, true);
    int pressed = 0;
    item->Show(engine::Rect(100, 100, 60, 60), *good.readOnly(), [&] { ++pressed; });
    engine::Engine::Step(1);
    // A locked good swaps the wear button for the promo button, and the single callback given to
    // Show then belongs to the promo button.
    EXPECT_FALSE(Shown(item->wearButton()));
    ASSERT_TRUE(Shown(item->lockedPromoButton()));
    EXPECT_EQ(item->lockedPromoButtonText()->text(), c.promo);
    EXPECT_EQ(item->title()->text(), c.title);
    // A row with an empty title expects the title object to be hidden, not just blank.
    EXPECT_EQ(Shown(item->title()), *c.title != '\0');
    item->lockedPromoButton()->Click();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(item->isVisible());
    engine::Engine::Step(30);
  }
}

TEST_F(InventoryItemPopupTest, TheTimerAndTheFramesLevelShowOnlyWhereTheyMeanSomething) {
  ExpiredGood frame = Good(Artifact::Type::Frames, "4");
  frame.displayLevel = 3;
  frame.finishTime = 0;
  item->Show(engine::Rect(100, 100, 60, 60), *frame.readOnly(), nullptr);
  engine::Engine::Step(1);
  EXPECT_FALSE(Shown(item->timerText())) << "no end time, no timer";
  ASSERT_TRUE(Shown(item->levelText()));
  EXPECT_EQ(item->levelText()->text(), "3 lvl.");

  ExpiredGood hat = Good(Artifact::Type::Hats, "9");
  hat.finishTime = 4102444800;  // 2100
  item->Show(engine::Rect(100, 100, 60, 60), *hat.readOnly(), nullptr);
  engine::Engine::Step(1);
  EXPECT_FALSE(Shown(item->levelText()));
  ASSERT_TRUE(Shown(item->timerText()));
  // With position 0, rfind can match only at the start, so this checks the prefix; the rest of the
  // text depends on the clock at the time of the run.
  EXPECT_EQ(item->timerText()->text().rfind(":time: ", 0), 0u);
}

TEST_F(InventoryItemPopupTest, AnEffectOffersItsPreviewAndEquipsOnlyWhenUnlocked) {
  ExpiredGood locked = Good(Artifact::Type::Icons, "e1", 2, true);
  // Both Show calls share the counter, so the final value of 1 also shows that the preview press
  // equipped nothing.
  int equipped = 0, previewed = 0;
  effect->Show(engine::Rect(100, 100, 60, 60), *locked.readOnly(), [&] { ++equipped; }, [&] { ++previewed; });
  engine::Engine::Step(1);
  EXPECT_TRUE(Shown(effect->previewButton()));
  EXPECT_TRUE(Shown(effect->howToGetButton()));
  EXPECT_FALSE(Shown(effect->equipButton()));
  effect->previewButton()->Click();
  EXPECT_EQ(previewed, 1);
  EXPECT_FALSE(effect->isVisible());
  engine::Engine::Step(30);

  ExpiredGood open = Good(Artifact::Type::Icons, "e2", 2, false);
  effect->Show(engine::Rect(100, 100, 60, 60), *open.readOnly(), [&] { ++equipped; }, nullptr);
  engine::Engine::Step(1);
  EXPECT_FALSE(Shown(effect->howToGetButton()));
  ASSERT_TRUE(Shown(effect->equipButton()));
  effect->equipButton()->Click();
  EXPECT_EQ(equipped, 1);
  EXPECT_FALSE(effect->isVisible());
}


// The popups of the goods that change the own card show the good there: the badge on the own
// photo, the name colour on the own first name (shown as typed), the message colour on a sample
// message and the frame around it; without a profile the name is empty.
TEST_F(InventoryItemPopupTest, ThePreviewPopupsShowTheGoodOnTheOwnCard) {
  // ModulesConfig is a singleton that outlives the test, so it is reset before the VIP module goes
  // in and again at the end.
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().Reset();
  Config::ModulesConfig::instance().UpdateModules({{"vip_system", true, {R"({"isExtendedUi":true,"levels":[{"levelId":3}]})"}}});
  ASSERT_TRUE(config->vipSystemEnabled());
  stats->profile().firstName = "<b>Mira</b>";
  // Differs from both badges expected below, vip5 and vip0, so neither result can be the player's
  // own badge showing through.
  stats->profile().badgeType = BadgeType::vip3;
  engine::TemplateParts parts(root);
  auto* badge = parts.Find<InventoryItemBadgePopup>("_inventoryItemBadgePopup");
  auto* name = parts.Find<InventoryItemNameColorPopup>("_inventoryItemNameColorPopup");
  auto* message = parts.Find<InventoryItemMessageColorPopup>("_inventoryItemMessageColorPopup");
  auto* frame = parts.Find<InventoryItemMessageFramePopup>("_inventoryItemMessageFramePopup");
  ASSERT_TRUE(badge && name && message && frame);
  const engine::Rect at(100, 300, 80, 80);

  badge->Show(at, *Good(Artifact::Type::Badges, "vip5").readOnly(), [] {});
  ASSERT_TRUE(badge->playerAvatarWithBadge());
  EXPECT_EQ(badge->playerAvatarWithBadge()->badgeType(), BadgeType::vip5) << "the badge the good names";
  badge->Show(at, *Good(Artifact::Type::Badges, "crown").readOnly(), [] {});
  // The popup showed vip5 a moment ago, so vip0 here also means that the earlier badge was
  // replaced.
  EXPECT_EQ(badge->playerAvatarWithBadge()->badgeType(), BadgeType::vip0) << "an id that names no badge";

  const ColorGradient gold{"", "", "#ffd54a", "#ff7a00"};
  name->Show(at, *Good(Artifact::Type::NameColors, "3").readOnly(), &gold, [] {});
  ASSERT_TRUE(name->nameWithColor());
  EXPECT_EQ(name->nameWithColor()->nameText()->text(), "<b>Mira</b>");
  EXPECT_TRUE(name->nameWithColor()->gradientOn());

  message->Show(at, *Good(Artifact::Type::MessageColors, "3").readOnly(), &gold, [] {});
  EXPECT_FALSE(message->nameWithColor()->gradientOn()) << "the name in its own colours";
  ASSERT_TRUE(message->messageGradient());
  // Two colour keys, one for each of the two colours that gold carries.
  EXPECT_EQ(message->messageGradient()->effectGradient().colorKeys.size(), 2u) << "the sample message in the good's colours";
  // Shown on the popup that has just held gold, so a null gradient must clear the earlier keys,
  // not merely add none.
  message->Show(at, *Good(Artifact::Type::MessageColors, "9").readOnly(), nullptr, [] {});
  EXPECT_TRUE(message->messageGradient()->effectGradient().colorKeys.empty()) << "a colour without a gradient leaves the sample plain";

  frame->Show(at, *Good(Artifact::Type::MessageFrame, "2").readOnly(), "emoji:💎", [] {});
  ASSERT_TRUE(frame->frameView());
  EXPECT_EQ(frame->frameView()->sprite(), "emoji:💎");
  EXPECT_TRUE(Shown(frame->wearButton()));

  // The first name stays set, so the empty text comes from the id of 0 and not from a missing
  // name.
  stats->profile().userId = 0;
  name->Show(at, *Good(Artifact::Type::NameColors, "3").readOnly(), &gold, [] {});
  EXPECT_EQ(name->nameWithColor()->nameText()->text(), "") << "no profile, no name";
  Config::ModulesConfig::instance().Reset();
}

}  // namespace
