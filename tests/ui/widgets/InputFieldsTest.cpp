/*
 * Drives the text fields, the error line and the fading name of one prefab through simulated
 * frames. Each test finds its widget by object name, changes it through its own methods or through
 * the inner input field, and then steps time to see colours, visibility and scale settle. The two
 * ways of setting text matter: text set on the inner field acts like typing, while text set on the
 * outer widget is a change made by code. Durations are checked by stepping to just before and just
 * after the moment something should end.
 */
#include <gtest/gtest.h>

#include "core/utils/text/LocalizationData.h"
#include "net/records/NameWithIconsData.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/lists/AdvancedInputFieldPassword.h"
#include "ui/widgets/lists/AnimatedNameWithIcons.h"
#include "ui/widgets/lists/HintWithText.h"
#include "ui/widgets/lists/SwapSpriteButton.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"
#include "ui/widgets/player/PlayerNames.h"

namespace {

using namespace Vorl::Widgets;
using Vorl::UI::SettingsErrorType;

class InputFieldsTest : public vorltest::EngineTest {
 protected:
  // One frame is run after the prefab is created, so the widgets have been through an update
  // before a test touches them.
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/InputFields", engine::Ui::canvas());
    Step(1);
  }
  // Gives null both when the object is missing and when it lacks the component.
  template <class T>
  T* Find(const std::string& name) {
    engine::SceneObject* o = root->FindChild(name);
    return o ? o->FindComponent<T>() : nullptr;
  }
  engine::SceneObject* root = nullptr;
  // A default palette to compare against, so the tests name a colour by its role and hold no
  // colour values of their own.
  const ValidateAndErrorColorsData colors{};
};

TEST_F(InputFieldsTest, PasswordEyeAndUnderlineFollowTheText) {
  auto* field = Find<AdvancedInputFieldPassword>("_passwordField");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->_showPasswordButton, nullptr);
  engine::SceneObject* eye = field->_showPasswordButton->sceneObject();
  EXPECT_FALSE(eye->isActive());
  field->_inputField->SetText("s");  // as typed
  EXPECT_TRUE(eye->isActive()) << "the first character shows the eye";
  EXPECT_EQ(field->_lineImage->color(), colors._activeColor);
  field->_inputField->SetText("");
  // Ten frames are about 0.17 s. The eye shrinks before its object is switched off, so checking
  // straight after the text was emptied would still find it active.
  Step(10, 1.0f / 60);
  EXPECT_FALSE(eye->isActive()) << "deleting the last one hides it once it has shrunk";
  EXPECT_EQ(field->_lineImage->color(), colors._inactiveColor);

  field->SetText("secret");
  EXPECT_EQ(field->text(), "secret");
  EXPECT_TRUE(eye->isActive());
  // The click goes through the button component, which also covers the wiring from button to eye
  // to field. The second click must bring back the hidden password type.
  eye->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(field->_inputField->contentType(), engine::InputContentType::VisiblePassword)
      << "the eye shows the characters, still kept from the keyboard's suggestions";
  EXPECT_EQ(field->_showPasswordButton->_icon->sprite(), field->_showPasswordButton->_enabledIcon);
  eye->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(field->_inputField->contentType(), engine::InputContentType::Password);

  // Listeners go with the enabled state: a disabled field no longer follows its text.
  field->SetEnabled(false);
  field->_inputField->SetText("");
  EXPECT_TRUE(eye->isActive());
  field->SetEnabled(true);
}

TEST_F(InputFieldsTest, PasswordErrorsAreLocalisedAndColoured) {
  // The lookup key is a fixed prefix followed by the error code, so "short" finds this string.
  // "unknown_rule" has no entry and is shown as it is.
  Vorl::LocalizationData::instance().LoadStrings({{"ostrel_password_validate_error_short", "Too short"}});
  auto* field = Find<AdvancedInputFieldPassword>("_passwordField");
  struct Case {
    std::string error;
    std::string shown;
  } cases[] = {{"short", "Too short"}, {"unknown_rule", "unknown_rule"}};
  for (const Case& c : cases) {
    field->SetLocalizedError(c.error);
    EXPECT_EQ(field->_validateText->text(), c.shown);
    EXPECT_TRUE(field->_validateText->sceneObject()->isActive());
    EXPECT_EQ(field->_lineImage->color(), colors._errorColor);
  }
  // Clearing the error hides the message and returns both the line and the eye icon to the active
  // colour.
  field->SetActiveError(false);
  EXPECT_FALSE(field->_validateText->sceneObject()->isActive());
  EXPECT_EQ(field->_lineImage->color(), colors._activeColor);
  EXPECT_EQ(field->_showPasswordButton->_icon->color(), colors._activeColor);

  auto* email = Find<AdvancedInputFieldText>("_emailField");
  email->SetText("a@b.c");
  EXPECT_EQ(email->text(), "a@b.c");
  EXPECT_NE(email->_lineImage->color(), colors._activeColor) << "a text set by code runs no input step";
  email->_inputField->SetText("a@b.cd");
  EXPECT_EQ(email->_lineImage->color(), colors._activeColor);
  email->SetPlaceholderText("your e-mail");
  EXPECT_EQ(email->placeholderText(), "your e-mail");
}

TEST_F(InputFieldsTest, SettingsErrorLineShowsForThreeSecondsAndOnlyRealErrors) {
  auto* panel = Find<ValidateInfoPanel>("_validateInfoPanel");
  ASSERT_NE(panel, nullptr);
  int hidden = 0;
  for (SettingsErrorType quiet : {SettingsErrorType::none, SettingsErrorType::photoSuccess, SettingsErrorType::alreadyInClan,
                                  SettingsErrorType::weddingImpossible}) {
    panel->ShowError(quiet, [&] { ++hidden; });
    EXPECT_FALSE(panel->sceneObject()->isActive()) << static_cast<int>(quiet);
  }
  // 200 frames are about 3.3 s, longer than the 3 s an error stays up, so a timer started by one
  // of the quiet types would have fired by now.
  Step(200, 1.0f / 60);
  EXPECT_EQ(hidden, 0) << "nothing shown, nothing hidden";

  struct Case {
    SettingsErrorType type;
    std::string text;
  } cases[] = {
      {SettingsErrorType::cantYounger, "You can not set an age less than 17 years"},
      {SettingsErrorType::cantBaby, "You can not set an age less than 18 years"},
      // The default minimum (18) is above the last minor age (16): no age is open to a minor.
      {SettingsErrorType::cantOlder, "You can not change your age"},
      {SettingsErrorType::photoLimit, "You have reached all available photo upload attempts"},
  };
  // The four errors follow each other without a frame between them. Each one replaces the text and
  // the running timer, and in the end the callback has run once, not four times.
  for (const Case& c : cases) {
    panel->ShowError(c.type, [&] { ++hidden; });
    EXPECT_TRUE(panel->sceneObject()->isActive());
    EXPECT_EQ(panel->_hintWithText->_text->text(), c.text);
  }
  // 170 frames are about 2.83 s, just short of the limit; the 20 after it bring the total to about
  // 3.17 s, just past it.
  Step(170, 1.0f / 60);
  EXPECT_TRUE(panel->sceneObject()->isActive()) << "each error restarts the 3 s";
  Step(20, 1.0f / 60);
  EXPECT_FALSE(panel->sceneObject()->isActive());
  EXPECT_FALSE(panel->_icon->isActive());
  EXPECT_EQ(hidden, 1);

  // A positive message does not open the panel, whereas a text error is shown even without a
  // callback.
  panel->Show(FooterInfoType::positive, "Saved");
  EXPECT_FALSE(panel->sceneObject()->isActive());
  panel->ShowTextError("Name taken", nullptr);
  EXPECT_EQ(panel->_hintWithText->_text->text(), "Name taken");
}

TEST_F(InputFieldsTest, NameFadesInToExactlyOpaque) {
  auto* name = Find<AnimatedNameWithIcons>("_animatedName");
  ASSERT_NE(name->_canvasGroup, nullptr);
  Vorl::NameWithIconsData data;
  data.name = "Robin";
  name->SetName(&data, false);
  EXPECT_FLOAT_EQ(name->_canvasGroup->alpha(), 0);
  EXPECT_EQ(name->_nameWithIcons->nameText()->text(), "Robin");
  // Half a second lands in the middle of the fade. The wide bounds leave the curve open and only
  // rule out a jump to either end.
  Step(30, 1.0f / 60);
  EXPECT_GT(name->_canvasGroup->alpha(), 0.2f);
  EXPECT_LT(name->_canvasGroup->alpha(), 0.8f);
  data.name = "Sam";
  name->SetName(&data, false);
  EXPECT_FLOAT_EQ(name->_canvasGroup->alpha(), 0) << "a new name starts the fade again";
  // 65 frames are about 1.08 s, a little more than the fade needs. The exact 1 means the last step
  // must not overshoot or stop just short.
  Step(65, 1.0f / 60);
  EXPECT_FLOAT_EQ(name->_canvasGroup->alpha(), 1);
}

TEST_F(InputFieldsTest, EyeButtonPopsInAndOutOnce) {
  auto* eye = Find<AdvancedInputFieldPassword>("_passwordField")->_showPasswordButton.get();
  auto* rect = engine::RectTransform::Of(eye->sceneObject());
  int changed = 0;
  // Counting starts before the fades, so the single change expected at the end also shows that
  // popping in and out raises no event.
  eye->onChanged.Add([&](const bool&) { ++changed; });
  eye->SetActiveWithFade(false);
  EXPECT_FALSE(eye->sceneObject()->isActive()) << "already hidden: nothing happens";
  eye->SetActiveWithFade(true);
  Step(10, 1.0f / 60);
  EXPECT_NEAR(rect->localScale().x, 1, 1e-4);
  eye->SetActiveWithFade(false);
  // Three frames, 0.05 s, fall inside the shrink; ten more are enough to finish it.
  Step(3, 1.0f / 60);
  EXPECT_TRUE(eye->sceneObject()->isActive()) << "shrinking";
  Step(10, 1.0f / 60);
  EXPECT_FALSE(eye->sceneObject()->isActive());
  EXPECT_NEAR(rect->localScale().x, 0, 1e-4);
  // The hidden eye was left at scale 0, so showing it again has to grow it back and not merely
  // activate the object.
  eye->SetActiveWithFade(true);
  Step(10, 1.0f / 60);
  EXPECT_NEAR(rect->localScale().x, 1, 1e-4) << "shown again at full size";
  eye->OnPressed();
  EXPECT_EQ(changed, 1);
}

}  // namespace
