/*
 * Exercises small reusable widgets: cropped text, buttons, condition rows, hints, self-hiding
 * notices and swaying objects. Most tests instantiate a prefab, look parts up by child name, call
 * Init or Show and compare the text, colour or active state that results. Others assemble the
 * object by hand to control which parts exist when a component is added. Timed behaviour is
 * checked by stepping frames of a known length, so the frame counts in the tests stand for
 * durations.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/utils/text/LocalizationData.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/lists/AutoHideComponent.h"
#include "ui/widgets/lists/ConditionCheckComponent.h"
#include "ui/widgets/lists/HintWithText.h"
#include "ui/widgets/lists/ImageWithText.h"
#include "ui/widgets/lists/SimpleButtons.h"
#include "ui/widgets/paging/PageIndexViews.h"

namespace {

using namespace Vorl::Widgets;

// Gives null both when the child is absent and when it lacks the component. Several callers use
// the result unchecked, so renaming a child in a prefab makes them dereference null.
template <class T>
T* Find(engine::SceneObject* root, const std::string& name) {
  engine::SceneObject* o = root->FindChild(name);
  return o ? o->FindComponent<T>() : nullptr;
}

class SimpleComponentsTest : public vorltest::EngineTest {
 protected:
  engine::SceneObject* Make(const std::string& prefab) {
    return engine::Prefabs::Instantiate("Widgets/hdpi/" + prefab, engine::Ui::canvas());
  }
};

TEST_F(SimpleComponentsTest, CroppedTextCutsByCharactersWithTwoDots) {
  struct Case {
    std::string text;
    int max;
    std::string shown;
  } cases[] = {
      {"Abcdefghijklmnopqrst", 15, "Abcdefghijklmn.."},  // 20 characters: the first 14 and ".."
      {"Abcdefghijklmno", 15, "Abcdefghijklmno"},       // exactly the limit stays whole
      {"Александра Петрова", 10, "Александр.."},         // letters, not bytes
      {"", 15, ""},
  };
  for (const Case& c : cases) {
    engine::SceneObject* object = engine::SceneObject::Create("name", engine::Ui::canvas());
    object->MakeComponent<engine::RectTransform>();
    auto* text = object->MakeComponent<engine::Text>();
    auto* cropped = object->MakeComponent<CroppedText>();
    // The limit has to be set before Init, which does the cutting. A text over the limit keeps max
    // - 1 characters and gains two dots, so the result is one character longer than the limit: for
    // 10, nine letters and ".." make 11. The Cyrillic letters take two bytes each in UTF-8, so a
    // cut at nine bytes would split one of them.
    cropped->_maxCharacterCount = c.max;
    cropped->Init(c.text);
    EXPECT_EQ(text->text(), c.shown) << c.text;
    engine::SceneObject::Destroy(object);
  }
}

TEST_F(SimpleComponentsTest, ButtonsReportTheirIdsAndSelection) {
  engine::SceneObject* root = Make("SimpleButtons");
  std::vector<std::pair<int, bool>> selected;
  auto* selectable = Find<SelectableButton>(root, "_selectableButton");
  ASSERT_NE(selectable, nullptr);
  // Selected beforehand so that the two effects of Init can be told apart: the mark is hidden
  // while the stored selection remains true.
  selectable->SetSelected(true);
  selectable->Init(7, [&](int id, bool on) { selected.emplace_back(id, on); });
  EXPECT_FALSE(selectable->_selectableItem->isActive()) << "Init hides the mark";
  EXPECT_TRUE(selectable->isSelected()) << "and leaves the stored selection";
  // Puts the stored state back to false, so the first click reports true and the second false. The
  // expected list has just those two entries, which also shows that SetSelected does not call the
  // handler.
  selectable->SetSelected(false);
  root->FindChild("_selectableButton")->FindComponent<engine::Button>()->Click();
  root->FindChild("_selectableButton")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(selected, (std::vector<std::pair<int, bool>>{{7, true}, {7, false}}));

  std::vector<int> ids;
  Find<ButtonWithText>(root, "_buttonWithText")->Init(3, "Accept", [&](int id) { ids.push_back(id); });
  EXPECT_EQ(Find<engine::Text>(root->FindChild("_buttonWithText"), "_text")->text(), "Accept");
  root->FindChild("_buttonWithText")->FindComponent<engine::Button>()->Click();
  // The chip component and the button that drives it sit on different children: the click below
  // goes to _buttonWithIdAndText, while the mark belongs to the chip.
  auto* chip = Find<SelectableButtonWithIdAndText>(root, "_selectableButtonWithIdAndText");
  chip->Init(9, "Friends", [&](int id) { ids.push_back(id); });
  EXPECT_FALSE(chip->_selectableItem->isActive());
  root->FindChild("_buttonWithIdAndText")->FindComponent<engine::Button>()->Click();
  EXPECT_TRUE(chip->_selectableItem->isActive()) << "a press marks the chip";
  // The added 100 separates this handler from the others in the shared list, so category 2 is
  // recorded as 102.
  Find<FaqCategoryComponent>(root, "_faqCategory2")->Init(2, "Safety", [&](int idx) { ids.push_back(100 + idx); });
  root->FindChild("_faqCategory2")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(ids, (std::vector<int>{3, 9, 102}));
}

TEST_F(SimpleComponentsTest, ConditionRowsTakeTheirLookAndReportTooManyTexts) {
  engine::SceneObject* root = Make("ConditionChecks");
  auto success = std::make_shared<ConditionCheckComponentData>();
  success->backgroundColor = engine::Color(0, 1, 0);
  success->textColor = engine::Color(0, 0.5f, 0);
  auto failure = std::make_shared<ConditionCheckComponentData>();
  failure->backgroundColor = engine::Color(1, 0, 0);
  failure->textColor = engine::Color(0.5f, 0, 0);
  auto* row = Find<ConditionCheckComponent>(root, "_condition0");
  // Both looks are assigned before Initialize, which picks one of them by its flag and copies its
  // colours to the row.
  row->_successData = success;
  row->_unSuccessData = failure;
  row->Initialize("Level 10", false);
  EXPECT_EQ(row->_background->color(), failure->backgroundColor);
  EXPECT_EQ(row->_text->color(), failure->textColor);
  // The same row is initialised again with the flag turned, so colours from the failed state must
  // be overwritten and not kept.
  row->Initialize("Level 10", true);
  EXPECT_EQ(row->_background->color(), success->backgroundColor);

  auto* texts = Find<ConditionCheckTextsComponent>(root, "_conditionTexts");
  ASSERT_EQ(texts->_texts.size(), 3u);
  texts->_successData = success;
  texts->_unSuccessData = failure;
  // Fills the three fields with known texts before the log is captured, so the next call can show
  // that an unused field still reads "c".
  texts->Initialize({"a", "b", "c"}, true);
  vorltest::LogCapture log;
  // Fewer texts than fields is accepted quietly: the first two are replaced and nothing is logged.
  texts->Initialize({"one", "two"}, true);
  EXPECT_EQ(texts->_texts[1]->text(), "two");
  EXPECT_EQ(texts->_texts[2]->text(), "c") << "fields past the given texts keep what they showed";
  EXPECT_FALSE(log.Contains("Texts count is less"));
  // More texts than fields: the first three are written, the fourth has no field and is dropped,
  // and the log names both counts.
  texts->Initialize({"1", "2", "3", "4"}, true);
  EXPECT_EQ(texts->_texts[2]->text(), "3");
  EXPECT_TRUE(log.Contains("Texts count is less than texts count in the list. Texts count: 3, texts count in the list: 4"));
}

TEST_F(SimpleComponentsTest, HintButtonsAreMadeOnceWithTheFirstHandlerAndKeys) {
  // Loads just the keys "short" and "long", so the key "missing" used below has no string and its
  // button falls back to "Button text".
  Vorl::LocalizationData::instance().LoadStrings({{"short", "Profile"}, {"long", "Open the profile"}});
  engine::SceneObject* root = Make("Hints");
  auto* hint = Find<HintWithButtons>(root, "_hintWithButtons");
  ASSERT_NE(hint, nullptr);
  // The settings must be in place before the first Show, because that call creates the buttons and
  // later calls reuse them.
  hint->_buttonSettings = {{1, "short", "long", {}}, {2, "short", "", {}}, {3, "missing", "", {}}};
  std::vector<int> first, second;
  hint->Hide();
  hint->Show([&](int id) { first.push_back(id); }, true);
  ASSERT_EQ(hint->createdButtons().size(), 3u);
  EXPECT_EQ(hint->createdButtons()[0]->_text->text(), "Open the profile") << "the extended key";
  EXPECT_EQ(hint->createdButtons()[1]->_text->text(), "Profile") << "no extended key: the plain one";
  EXPECT_EQ(hint->createdButtons()[2]->_text->text(), "Button text");
  // Both arguments differ from the first call and neither takes effect. The labels keep the
  // extended text, and the click below on the button at index 1 reports its id 2 to the first
  // handler.
  hint->Show([&](int id) { second.push_back(id); }, false);
  EXPECT_EQ(hint->createdButtons().size(), 3u);
  EXPECT_EQ(hint->createdButtons()[0]->_text->text(), "Open the profile");
  hint->createdButtons()[1]->sceneObject()->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(first, std::vector<int>{2});
  EXPECT_TRUE(second.empty());

  auto* single = Find<HintWithButton>(root, "_hintWithButton");
  int pressed = 0;
  single->Init("Spin!", [&] { ++pressed; });
  EXPECT_EQ(single->_canvas->layer(), engine::Ui::kTopUILayer);
  // SwitchState toggles. The hint is visible after Init, so the first call hides it and the second
  // brings it back for the press that follows.
  single->SwitchState();
  EXPECT_FALSE(single->sceneObject()->isActive());
  single->SwitchState();
  root->FindChild("_button")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(single->sceneObject()->isActive()) << "pressing hides the hint";
}

TEST_F(SimpleComponentsTest, TextHintReplaysItsAnimationAndWaitsForItsAppearController) {
  engine::SceneObject* root = Make("Hints");
  auto* hint = Find<HintWithText>(root, "_hintWithText");
  auto* animator = hint->sceneObject()->FindComponent<engine::Animator>();
  hint->Show("one", true);
  EXPECT_TRUE(animator->GetBool("isAnim"));
  EXPECT_EQ(animator->GetInteger("isAnimTrigger"), 0);
  // No frame passes between the two calls, so the new text has to replace one that has just been
  // shown.
  hint->Show("two", true);
  EXPECT_EQ(hint->_text->text(), "two");

  // With an appear controller still fading, a new text is all that changes.
  engine::SceneObject* object = engine::SceneObject::Create("hint", engine::Ui::canvas());
  object->MakeComponent<engine::RectTransform>();
  object->MakeComponent<engine::OpacityGroup>();
  auto* appear = object->MakeComponent<CanvasGroupAppearController>();
  auto* text = engine::SceneObject::Create("_text", object)->MakeComponent<engine::Text>();
  // Added last, after the appear controller and the "_text" child, because the hint finds its text
  // by that name; the assertion below confirms that it did.
  auto* faded = object->MakeComponent<HintWithText>();
  ASSERT_EQ(faded->_text.get(), text);
  // Starts a fade out. A Show during the fade changes the text and leaves the controller
  // invisible; after 120 frames the fade is over and the same call makes it visible.
  appear->SetVisible(false);
  faded->Show("Later", true);
  EXPECT_EQ(text->text(), "Later");
  EXPECT_FALSE(appear->visible());
  Step(120);
  faded->Show("Now", true);
  EXPECT_TRUE(appear->visible());

  auto* autoHide = Find<HintWithAutoHide>(root, "_hintWithAutoHide");
  autoHide->Show("Tap to close", false);
  // Frames pass before the tap as well, to show that the hint does not close without one.
  Step(2);
  EXPECT_TRUE(autoHide->sceneObject()->isActive());
  engine::Ui::TapAt({10, 10});
  Step(2);
  EXPECT_FALSE(autoHide->sceneObject()->isActive()) << "a tap anywhere hides it";
}

TEST_F(SimpleComponentsTest, NoticesHideThemselvesOnTheirClocks) {
  engine::SceneObject* root = Make("AutoHide");
  auto* notice = Find<AnimatedAutoHideText>(root, "_notice");
  auto* group = notice->sceneObject()->FindComponent<engine::OpacityGroup>();
  ASSERT_NE(group, nullptr) << "a canvas group is added when missing";
  notice->sceneObject()->SetActive(false);
  notice->Show("Copied");
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  // Seven frames are about 0.12 s, by which time the fade in is complete.
  Step(7, 1.0f / 60);
  EXPECT_NEAR(group->alpha(), 1, 1e-4);
  Step(45, 1.0f / 60);
  EXPECT_TRUE(notice->sceneObject()->isActive()) << "still showing at 0.87 s";
  // 7 + 45 frames were 52, or 0.87 s; ten more make 62, or 1.03 s, so the whole cycle ends between
  // those two times.
  Step(10, 1.0f / 60);
  EXPECT_FALSE(notice->sceneObject()->isActive()) << "gone after fade in, stay and fade out";

  // Real time: a paused game does not hold the badge.
  engine::Time::SetTimeScale(0);
  engine::SceneObject* badge = root->FindChild("_autoHide");
  // The prefab was made 62 frames ago, so the badge is switched off and on to begin a new period.
  // It is still there after 58 frames, or 0.97 s, and gone after 62, or 1.03 s.
  badge->SetActive(false);
  badge->SetActive(true);
  Step(58, 1.0f / 60);
  EXPECT_TRUE(badge->isActive());
  Step(4, 1.0f / 60);
  EXPECT_FALSE(badge->isActive());
  // The time scale is global, and leaving it at zero would stop scaled time for tests that run
  // later.
  engine::Time::SetTimeScale(1);
}

TEST_F(SimpleComponentsTest, ComponentsSetUpWhileHiddenShowTheirTextOnceShown) {
  // Each component on an object that starts hidden (it has not woken yet) with its "_text" part.
  struct Case {
    const char* name;
    std::function<void(engine::SceneObject*)> setUp;
    std::string shown;
  } cases[] = {
      {"notice", [](engine::SceneObject* o) { o->MakeComponent<AnimatedAutoHideText>()->Show("Copied"); }, "Copied"},
      {"hint", [](engine::SceneObject* o) { o->MakeComponent<HintWithText>()->Show("Tap here", false); }, "Tap here"},
      {"caption", [](engine::SceneObject* o) { o->MakeComponent<ImageWithText>()->Init("Top 10"); }, "Top 10"},
      {"cropped", [](engine::SceneObject* o) { o->MakeComponent<CroppedText>()->Init("Abcdefghijklmnopqrst"); }, "Abcdefghijklmn.."},
      {"button", [](engine::SceneObject* o) { o->MakeComponent<ButtonWithText>()->Init(1, "OK", nullptr); }, "OK"},
  };
  for (const Case& c : cases) {
    engine::SceneObject* object = engine::SceneObject::Create(c.name, engine::Ui::canvas());
    object->MakeComponent<engine::RectTransform>();
    // The object is switched off before the component is added, so Init or Show runs on a
    // component that has not woken and may not have its parts yet.
    object->SetActive(false);
    engine::SceneObject* part = engine::SceneObject::Create("_text", object);
    part->MakeComponent<engine::RectTransform>();
    auto* text = part->MakeComponent<engine::Text>();
    // The "_text" child must exist by now, since the components look for it. The cropped case sets
    // no limit of its own: 20 letters come out as 14 and two dots, which matches a limit of 15.
    c.setUp(object);
    object->SetActive(true);
    EXPECT_EQ(text->text(), c.shown) << c.name;
  }
}

TEST_F(SimpleComponentsTest, SwayingGoesBackAndForthFromWhereItStarted) {
  engine::SceneObject* root = Make("AutoHide");
  auto* rect = engine::RectTransform::Of(root->FindChild("_leftRight"));
  auto* upDown = engine::RectTransform::Of(root->FindChild("_upDown"));
  // Read before any frame has run, because the sway is measured from the starting position.
  const engine::Vector2 start = rect->anchoredPosition(), startUp = upDown->anchoredPosition();
  Step(1);
  Step(60, 1.0f / 60);
  EXPECT_NEAR(rect->anchoredPosition().x, start.x + 10, 0.2);
  EXPECT_NEAR(upDown->anchoredPosition().y, startUp.y + 10, 0.2);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, start.y);
  // Each block of 60 frames is one second and one leg of the motion: out to +10, back to the
  // start, then out again. The 0.2 tolerance leaves room for the extra frame stepped at the
  // beginning.
  Step(60, 1.0f / 60);
  EXPECT_NEAR(rect->anchoredPosition().x, start.x, 0.2);
  Step(60, 1.0f / 60);
  EXPECT_NEAR(rect->anchoredPosition().x, start.x + 10, 0.2) << "the motion never stops";
}

}  // namespace
