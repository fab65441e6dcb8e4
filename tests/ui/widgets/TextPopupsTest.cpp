/*
 * Covers the bubbles that point at a rectangle on screen: info entries read from settings, plain
 * text, image, button, coloured and season pass variants. The tests show a bubble, step frames,
 * tap or press a button, and then check its parts and how many times the hide callback ran.
 * Several tests reuse one bubble for different contents on purpose, because parts hidden by one
 * show, colours and callbacks can carry over into the next.
 */
#include <gtest/gtest.h>

#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonPose.h"

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"

namespace {

using namespace Vorl::Widgets;

class TextPopupsTest : public vorltest::EngineTest {
 protected:
  template <class T>
  T* Make(const std::string& prefab) { return vorltest::MakeFromPrefab<T>(prefab); }
  // Taps near the screen corner, away from the rectangles at (200, 300) that the bubbles are shown
  // for, and runs one frame before the caller checks the result.
  void Tap() {
    engine::Ui::TapAt({5, 5});
    Step(1);
  }
};

// Uses no engine fixture, since it just parses text and looks up entries.
TEST(PopupWithTextInfoDataTest, LookUpByTypeAndFromASettingsFile) {
  PopupWithTextInfoData data;
  EXPECT_EQ(data.GetDataInfo("gifts"), nullptr);
  EXPECT_EQ(data.GetFirstDataInfo(), nullptr) << "an empty table gives none";
  ASSERT_TRUE(PopupWithTextInfoData::Parse(
      R"({"_dataInfos":[{"type":"gifts","isAutoHide":false,"titleKey":"t1"},{"type":"chat"},{"type":"gifts","titleKey":"t2"},
         {"type":"dance","skeletonDataAsset":{"animation":1.5},"skinName":"pink"}]})",
      data));
  ASSERT_EQ(data._dataInfos.size(), 4u);
  // Two entries share the type "gifts", with titles t1 and t2. Lookup returns the earlier one, so
  // the order in the settings file decides.
  EXPECT_EQ(data.GetDataInfo("gifts")->titleKey, "t1") << "the first entry of the type";
  EXPECT_FALSE(data.GetDataInfo("gifts")->isAutoHide);
  EXPECT_TRUE(data.GetDataInfo("chat")->isAutoHide) << "auto-hide unless the entry says otherwise";
  EXPECT_FLOAT_EQ(data.GetDataInfo("dance")->skeletonDataAsset.at("animation"), 1.5f);
  EXPECT_EQ(data.GetFirstDataInfo()->type, "gifts");
  EXPECT_EQ(data.GetDataInfo("missing"), nullptr);
  // Parse reports failure for a root that is not an object, and also for a list that is not an
  // array.
  EXPECT_FALSE(PopupWithTextInfoData::Parse("[1,2]", data));
  EXPECT_FALSE(PopupWithTextInfoData::Parse(R"({"_dataInfos":7})", data));
}

TEST_F(TextPopupsTest, InfoBubbleShowsItsEntryAndHidesAsTheEntrySays) {
  auto* popup = Make<PopupWithTextInfoRemoteImage>("Widgets/hdpi/PopupWithTextInfo");
  ASSERT_NE(popup, nullptr);
  int hidden = 0;
  PopupWithTextInfoDataInfo sticky;
  sticky.type = "gifts";
  sticky.isAutoHide = false;
  sticky.isShowCloseButton = true;
  sticky.spriteRef = "emoji:🎁";
  sticky.titleKey = "hint_gifts_title";
  sticky.titleDefault = "Gifts";
  sticky.descriptionKey = "hint_gifts_text";
  sticky.descriptionDefault = "Send a rose";
  popup->Show(sticky, {200, 300, 80, 80}, false, false, [&] { ++hidden; });
  Step(20);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->_title->text(), "Gifts");
  EXPECT_EQ(popup->_description->text(), "Send a rose");
  EXPECT_EQ(popup->_icon->sprite(), "emoji:🎁");
  EXPECT_TRUE(popup->_closeButton->sceneObject()->isActive());
  EXPECT_TRUE(popup->_graphicContainer->isActive());
  // This entry brings a sprite and no skeleton, so the container stays on for the sprite while the
  // skeleton part is switched off.
  EXPECT_FALSE(popup->_skeletonGraphic->sceneObject()->isActive());
  Tap();
  EXPECT_TRUE(popup->isVisible()) << "an entry without auto-hide stays on a tap";
  popup->_closeButton->Click();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(hidden, 1) << "the close button hides with the callback";

  // Without a title key or sprite: both hidden, and the title stays hidden for the next entry.
  PopupWithTextInfoDataInfo plain;
  plain.descriptionDefault = "Tap to spin";
  plain.skeletonDataAsset = {{"animation", 2.0f}};
  plain.skinName = "gold";
  // The callback adds 10 and not 1, so a wrong call would be visible as 11 when the count is
  // checked after HideWithoutCallback.
  popup->Show(plain, {200, 300, 80, 80}, false, false, [&] { hidden += 10; });
  EXPECT_FALSE(popup->_title->sceneObject()->isActive());
  EXPECT_FALSE(popup->_icon->sceneObject()->isActive());
  EXPECT_FALSE(popup->_closeButton->sceneObject()->isActive());
  EXPECT_TRUE(popup->_graphicContainer->isActive()) << "an animation keeps the container";
  EXPECT_EQ(popup->_skeletonGraphic->currentAnimation(), "animation");
  EXPECT_EQ(popup->_skeletonGraphic->skin(), "gold");
  popup->HideWithoutCallback();
  EXPECT_EQ(hidden, 1) << "hiding without callback tells nobody";
  Step(20);
  // The same entry that showed its title and icon at first now shows neither, because the plain
  // entry in between hid them. What a reused popup displays therefore depends on its earlier
  // entries.
  popup->Show(sticky, {200, 300, 80, 80}, false, false, nullptr);
  EXPECT_FALSE(popup->_title->sceneObject()->isActive()) << "a hidden title is not shown again";
  EXPECT_FALSE(popup->_icon->sceneObject()->isActive()) << "nor a hidden icon";

  // An auto-hiding entry closes on the next tap, and a picture address keeps the container.
  sticky.isAutoHide = true;
  // With the sprite removed, the picture address is the one thing left that can keep the container
  // on.
  sticky.spriteRef.clear();
  // The address points at the local machine, and the container is checked at once, so the test
  // does not depend on a picture being loaded.
  popup->Show(sticky, {200, 300, 80, 80}, "http://127.0.0.1:1/pic.png", false, false, [&] { ++hidden; });
  EXPECT_TRUE(popup->_graphicContainer->isActive());
  Step(20);
  Tap();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(hidden, 2);
  // A default entry with no picture is the empty case: none of the three reasons to keep the
  // container applies.
  PopupWithTextInfoDataInfo bare;
  popup->Show(bare, {200, 300, 80, 80}, "", false, false, nullptr);
  EXPECT_FALSE(popup->_graphicContainer->isActive()) << "no picture, sprite or animation: no container";
}

TEST_F(TextPopupsTest, AHintNamingAShippedSkeletonDrawsItInItsSkinFromTheSetupPose) {
  PopupWithTextInfoData data;
  ASSERT_TRUE(PopupWithTextInfoData::Parse(
      R"({"_dataInfos":[{"type":"spark","skeletonDataAsset":"sparkle","skinName":"gold"},
                        {"type":"lost","skeletonDataAsset":"../sparkle"},{"type":"none","skeletonDataAsset":"no_such_skeleton"}]})", data));
  // Here the skeleton is given as a string and not as an object. The name "sparkle" resolves,
  // while the same name behind "../" is refused and an unknown name gives null, so callers must
  // check the pointer.
  ASSERT_TRUE(data.GetDataInfo("spark")->shippedSkeleton);
  EXPECT_FALSE(data.GetDataInfo("lost")->shippedSkeleton) << "only a plain name";
  EXPECT_FALSE(data.GetDataInfo("none")->shippedSkeleton);
  auto* popup = Make<PopupWithTextInfoRemoteImage>("Widgets/hdpi/PopupWithTextInfo");
  popup->Show(*data.GetDataInfo("spark"), {200, 300, 80, 80}, false, false, nullptr);
  auto* graphic = popup->_skeletonGraphic.get();
  EXPECT_TRUE(graphic->sceneObject()->isActive());
  EXPECT_EQ(graphic->currentAnimation(), "animation");
  EXPECT_EQ(graphic->skin(), "gold");
  // No frame has been stepped since Show, so the pose and the drawn runs must come from Show
  // itself.
  ASSERT_TRUE(graphic->pose());
  EXPECT_GT(graphic->drawnRuns(), 0) << "drawn at once";
  EXPECT_FLOAT_EQ(graphic->pose()->slotList[0].attachment->region[0], 32) << "the gold skin's core";
  EXPECT_TRUE(popup->_graphicContainer->isActive());
  // Reuses the popup straight after the drawn skeleton, so the graphic has to be switched off and
  // not keep the previous picture.
  popup->Show(*data.GetDataInfo("none"), {200, 300, 80, 80}, false, false, nullptr);
  EXPECT_FALSE(graphic->sceneObject()->isActive()) << "nothing to draw";
}

TEST_F(TextPopupsTest, PlainBubblesCallBackOnEveryHideAndButtonsStay) {
  auto* object = engine::Prefabs::Instantiate("Widgets/hdpi/TextPopups", engine::Ui::canvas());
  Step(1);
  auto* withImage = object->FindComponentInChildren<PopupWithImage>(true);
  ASSERT_NE(withImage, nullptr);
  ASSERT_NE(withImage->_image, nullptr);
  ASSERT_NE(withImage->_hint, nullptr);
  ASSERT_NE(withImage->_hint->_description, nullptr);
  int hidden = 0;
  withImage->Show({200, 300, 80, 80}, "emoji:🌹", engine::Markup("A rose from Mia"), false, false, [&] { ++hidden; });
  EXPECT_EQ(withImage->_image->sprite(), "emoji:🌹");
  EXPECT_EQ(withImage->_hint->_description->text(), "A rose from Mia");
  // Replaces the text of an open bubble without a new Show, so the callback given above stays in
  // place and still runs on the tap.
  withImage->UpdateText(engine::Markup("Two roses"));
  EXPECT_EQ(withImage->_hint->_description->text(), "Two roses");
  Step(20);
  Tap();
  EXPECT_FALSE(withImage->_hint->isVisible()) << "a plain bubble closes on a tap";
  EXPECT_EQ(hidden, 1);
  // The bubble is already hidden here, yet Hide runs the callback again. A callback passed to Show
  // must therefore cope with being called more than once.
  withImage->Hide();
  EXPECT_EQ(hidden, 2) << "the callback stays until the next show replaces it";

  // A callback that shows the bubble again replaces itself while it runs.
  PopupWithText* hint = withImage->_hint;
  int again = 0;
  // The first Hide runs the outer callback, which shows "second" and installs the inner one; the
  // second Hide runs that one, so again becomes 1. The outer callback is replaced while it is
  // still running, so the popup must keep it alive until it returns.
  hint->Show({200, 300, 80, 80}, engine::Markup("first"), false, false, [&] { hint->Show({200, 300, 80, 80}, engine::Markup("second"), false, false, [&] { ++again; }); });
  hint->Hide();
  hint->Hide();
  EXPECT_EQ(again, 1);

  auto* buttonObject = engine::SceneObject::Create("buttonPopup", engine::Ui::canvas());
  auto* withButton = buttonObject->MakeComponent<PopupWithButton>();
  int pressed = 0, closed = 0;
  withButton->Show({200, 300, 80, 80}, engine::Markup("Join?"), [&] { ++pressed; }, [&] { ++closed; });
  Step(20);
  Tap();
  EXPECT_TRUE(withButton->isVisible()) << "a bubble with a button ignores taps";
  // One press runs the button's callback and the close callback once each and hides the bubble.
  withButton->OnButtonPressed();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(withButton->isVisible());
}

TEST_F(TextPopupsTest, ColourSchemesTable) {
  auto* popup = Make<PopupColorWithText>("Widgets/hdpi/TextPopups");
  ASSERT_NE(popup, nullptr);
  auto* arrow = popup->_arrow->sceneObject()->FindComponent<engine::Image>();
  const engine::Color dark = *engine::Color::ParseHtml("#243B48");
  const engine::Color ink = *engine::Color::ParseHtml("#323232");
  struct Case {
    const char* name;
    PopupColor color;
    engine::Color back, text;
  };
  // The order of the rows matters: 5 matches neither named colour, so the third row expects what
  // the white row left behind. Moved after the black row, it would have to expect the dark scheme.
  const Case cases[] = {
      {"black", PopupColor::black, dark, engine::Color::white()},
      {"white", PopupColor::white, engine::Color::white(), ink},
      {"another value keeps the last scheme", static_cast<PopupColor>(5), engine::Color::white(), ink},
  };
  for (const auto& c : cases) {
    popup->Show({200, 300, 80, 80}, engine::Markup("Hi"), c.color, false, nullptr);
    EXPECT_EQ(popup->_bg->color(), c.back) << c.name;
    // The arrow takes the background colour and not the text colour, so that it blends with the
    // bubble.
    EXPECT_EQ(arrow->color(), c.back) << c.name;
    EXPECT_EQ(popup->_description->color(), c.text) << c.name;
  }
}

TEST_F(TextPopupsTest, SeasonPassBubbleBannerAndLines) {
  auto* popup = Make<VorlPassPopupInfo>("Widgets/hdpi/VorlPassPopupInfo");
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->_vorlPassPopupInfoLines.size(), 8u);
  Vorl::Config::VorlPassPromoInfo promo;
  // The amounts cover the line rule: 3 and 1500 are shown, 0 hides the line, and -2 is still
  // shown, so the test is for non-zero and not for positive. The bonus is left at its default and
  // is expected to be hidden.
  promo.effects = 3;
  promo.frames = 0;
  promo.coins = 1500;
  promo.boosts = -2;
  int hidden = 0;
  popup->Show({200, 300, 80, 80}, promo, 5, false, [&] { ++hidden; });
  EXPECT_TRUE(popup->_banner->isActive());
  EXPECT_EQ(popup->_bannerText->text(), "Prizes for the next <size=20><b>5</b></size> levels now!");
  struct Row {
    VorlPassInfoLineType type;
    bool shown;
    std::string amount, title;
  };
  const Row rows[] = {
      {VorlPassInfoLineType::effects, true, "3", "Incredible special effects"},
      {VorlPassInfoLineType::frames, false, "0", "Unique frames"},
      {VorlPassInfoLineType::coins, true, "1500", "Golden coins"},
      {VorlPassInfoLineType::boosts, true, "-2", "Sea of boosters"},
      {VorlPassInfoLineType::bonus50, false, "0", "<color=#EF2058><b>+50%</b></color>:vorlPassPoints:for each award"},
  };
  // Finds the line by its type, so the test does not depend on the order of the lines in the
  // prefab. Hidden lines are checked for text too: the frames line is inactive but still reads
  // "0".
  for (const auto& row : rows) {
    VorlPassPopupInfoLine* line = nullptr;
    for (auto* l : popup->_vorlPassPopupInfoLines)
      if (l->vorlPassInfoLineType() == row.type) line = l;
    ASSERT_NE(line, nullptr);
    const std::string name = VorlPassPopupInfoLine::TypeName(row.type);
    EXPECT_EQ(line->sceneObject()->isActive(), row.shown) << name;
    EXPECT_EQ(line->_amountText->text(), row.amount) << name;
    EXPECT_EQ(line->_titleText->text(), row.title) << name;
  }
  // Shown again without a hide in between. Zero levels switch the banner off, and the null
  // callback replaces the first one, so the tap closes the bubble and the counter stays at 0.
  popup->Show({200, 300, 80, 80}, promo, 0, false, nullptr);
  EXPECT_FALSE(popup->_banner->isActive()) << "no levels, no banner";
  Step(20);
  Tap();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(hidden, 0) << "the second show replaced the callback";
}

}  // namespace
