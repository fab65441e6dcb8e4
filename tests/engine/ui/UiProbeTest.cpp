// What the scripted runs' probe counts as shown and pressable: a wait for a text must not pass on
// the text typed into a field, nor on a number that is only part of another, nor outside the
// part it names, nor on a text a newer dialog covers; a disabled button is not pressable, nor one
// under a newer dialog; a panel is settled only once its state's transition has run.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiInternal.h"
#include "engine/ui/UiProbe.h"
#include "support/TestSupport.h"

namespace {

using engine::UiProbe;

class UiProbeTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/UiProbeTest", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    engine::RectTransform::Of(root)->SetAnchoredPosition({0, 0});
    Step(2);
  }
  engine::SceneObject* root = nullptr;
};

TEST_F(UiProbeTest, ATextWaitMatchesWhatTheAppShowsAsAWholeNumberAndInsideItsPart) {
  struct Case {
    const char* text;
    const char* part;
    bool shown;
  };
  const Case cases[] = {
      {"Open for 150", "", true},
      {"150", "", true},
      {"15", "", false},          // part of a number
      {"50", "", false},
      {"14", "", true},
      {"4", "", false},
      {"4.5 €", "", true},
      {"5", "", false},           // the decimal part of another
      {"4.", "", true},           // not a number: any part of a text
      {"14", "_pill", true},
      {"150", "_pill", false},    // shown, but elsewhere
      {"14", "_nowhere", false},
      {"Equip", "_equip", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + c.part);
    EXPECT_EQ(UiProbe::IsTextShown(c.text, c.part), c.shown);
  }
}

TEST_F(UiProbeTest, WhatWasTypedIntoAFieldIsNotShownTextButWhatTheAppPutThereIs) {
  QQuickItem* field = engine::ui::ItemOf(root->FindChild("_field"));
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(UiProbe::IsTextShown("Hello table")) << "the app's own text in a field";
  field->forceActiveFocus();
  ASSERT_TRUE(UiProbe::TypeText(" again"));
  Step(1);
  EXPECT_FALSE(UiProbe::IsTextShown("Hello table again")) << "the field's text as typed";
  EXPECT_FALSE(UiProbe::IsTextShown("table"));
  EXPECT_TRUE(UiProbe::IsTextShown("Hello table again", "_field")) << "looked for in the field itself";
}

TEST_F(UiProbeTest, ADisabledButtonIsNotPressable) {
  auto* equip = root->FindChild("_equip")->FindComponent<engine::Button>();
  ASSERT_NE(equip, nullptr);
  EXPECT_TRUE(UiProbe::IsPressable("_equip"));
  equip->SetInteractable(false);
  Step(1);
  EXPECT_FALSE(UiProbe::IsPressable("_equip"));
  EXPECT_FALSE(UiProbe::IsPressable("_nowhere"));
}

TEST_F(UiProbeTest, ADialogsButtonUnderANewerDialogIsNotPressable) {
  // Both dialogs lie in the fixture's one prefab, as dialogs lie in the manager's layer.
  EXPECT_TRUE(UiProbe::IsPressable("_newerCatcher"));
  root->FindChild("_older")->MakeComponent<engine::PressScope>();
  root->FindChild("_newer")->MakeComponent<engine::PressScope>();
  EXPECT_FALSE(UiProbe::IsPressable("_olderButton")) << "the press lands on the newer dialog's catcher";
  EXPECT_TRUE(UiProbe::IsPressable("_newerCatcher"));
  root->FindChild("_newer")->SetActive(false);
  Step(1);
  EXPECT_TRUE(UiProbe::IsPressable("_olderButton")) << "the newer dialog has gone";
}

TEST_F(UiProbeTest, ATextCoveredByANewerDialogIsNotShownUnlessLookedForInItsPart) {
  // One place for presses: nothing covers anything.
  EXPECT_TRUE(UiProbe::IsTextShown("Older dialog's offer"));
  EXPECT_TRUE(UiProbe::IsTextShown("Under the dialogs"));
  root->FindChild("_older")->MakeComponent<engine::PressScope>();
  root->FindChild("_newer")->MakeComponent<engine::PressScope>();
  struct Case {
    const char* text;
    const char* part;
    bool shown;
  };
  const Case cases[] = {
      {"Older dialog's offer", "", false},  // a dialog's text under a newer dialog
      {"Under the dialogs", "", false},     // the screen's text under a dialog
      {"Older dialog's offer", "_older", true},
      {"Under the dialogs", "_screenText", true},
      {"Open for 150", "", true},           // beside the dialogs, uncovered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + c.part);
    EXPECT_EQ(UiProbe::IsTextShown(c.text, c.part), c.shown);
  }
  root->FindChild("_newer")->SetActive(false);
  Step(1);
  EXPECT_TRUE(UiProbe::IsTextShown("Older dialog's offer")) << "the newer dialog has gone";
}

TEST_F(UiProbeTest, APanelIsSettledOnlyOnceItsTransitionHasRun) {
  engine::SceneObject* panel = root->FindChild("_panel");
  ASSERT_NE(panel, nullptr);
  QQuickItem* item = engine::ui::ItemOf(panel);
  ASSERT_NE(item, nullptr);
  item->setProperty("state", "shown");
  Step(1);
  EXPECT_FALSE(UiProbe::IsSettled(panel)) << "settled while the panel fades in";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return UiProbe::IsSettled(panel); }, 120)) << "never settled";
  EXPECT_NEAR(item->opacity(), 1.0, 0.01);
}

}  // namespace
