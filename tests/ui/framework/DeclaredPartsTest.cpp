// Declared parts of types the view's header leaves incomplete. This source includes the binding
// header and registers the views, so it also shows that such a source compiles without the
// parts' types.
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "support/TestSupport.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/UIManager.h"

namespace vorltest::framework {

using namespace Vorl::UI;

class FrameworkTestLaterTitle;   // complete and bound in FrameworkTestTypes.cpp
class FrameworkTestNeverBound;   // complete nowhere, bound by no source
// The type is incomplete in this source, so its members can't be called on the pointer; this
// function hands over its scene object instead.
engine::SceneObject* ObjectOf(FrameworkTestLaterTitle* title);

class FrameworkTestDeclaredPartsView : public AnimatedAppearDialogView<IDialogViewModel> {
 public:
  VORL_DECLARED_PART(engine::Text, _titleText);
  VORL_DECLARED_PART(FrameworkTestLaterTitle, _laterTitle);
  // Optional and of a bindable type: when the prefab has no such part the pointer stays null and
  // the load still succeeds.
  VORL_DECLARED_OPTIONAL_PART(FrameworkTestLaterTitle, _absentTitle);
};
class DeclaredPartsDialog : public ADialog<FrameworkTestDeclaredPartsView> {
 public:
  VORL_UI_MODEL(DeclaredPartsDialog)
};

// The part is optional, yet the load fails all the same: being optional excuses a part missing
// from the prefab, not a type that was never bound.
class FrameworkTestUnboundPartsView : public ADialogView<IDialogViewModel> {
 public:
  VORL_DECLARED_OPTIONAL_PART(FrameworkTestNeverBound, _neverBound);
};
class UnboundPartsDialog : public ADialog<FrameworkTestUnboundPartsView> {
 public:
  VORL_UI_MODEL(UnboundPartsDialog)
};

// Uses the plain form of a required part, whose type is complete here, and names one its prefab
// lacks.
class FrameworkTestBrokenDeclaredView : public ADialogView<IDialogViewModel> {
 public:
  VORL_PART(engine::SceneObject, _descriptionText);
};
class BrokenDeclaredDialog : public ADialog<FrameworkTestBrokenDeclaredView> {
 public:
  VORL_UI_MODEL(BrokenDeclaredDialog)
};

VORL_DIALOG_RESOURCE(DeclaredPartsDialog, "FrameworkTestDeclaredDlg", FrameworkTestDeclaredPartsView)
VORL_DIALOG_RESOURCE(UnboundPartsDialog, "FrameworkTestUnboundDlg", FrameworkTestUnboundPartsView)
VORL_DIALOG_RESOURCE(BrokenDeclaredDialog, "FrameworkTestBrokenDeclaredDlg", FrameworkTestBrokenDeclaredView)

namespace {

using Merovint::Utils::AsyncTask;

class DeclaredPartsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    Step();
  }
  UIManager* manager = nullptr;
};

// The view's own source knows the later title only by its forward declaration. A non-null pointer
// whose object carries the field's name shows that the binding made elsewhere was used and that
// the right child was picked.
TEST_F(DeclaredPartsTest, APartOfATypeBoundInAnotherSourceIsFoundByItsName) {
  auto task = manager->ShowDialog<DeclaredPartsDialog>();
  Step(3);
  // Streaming the task's error makes a failed load say which part or prefab stopped it.
  ASSERT_EQ(task->state(), AsyncTask::State::Processed) << task->error();
  ASSERT_EQ(manager->visibleDialogs().size(), 1u);
  auto* view = dynamic_cast<FrameworkTestDeclaredPartsView*>(manager->visibleDialogs().front()->view());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->_laterTitle.get(), nullptr);
  EXPECT_EQ(ObjectOf(view->_laterTitle)->name(), "_laterTitle");
  EXPECT_NE(view->_titleText.get(), nullptr);
  EXPECT_EQ(view->_absentTitle.get(), nullptr);
}

// Either form of a part the prefab lacks, and a part whose type no source binds, fail the load
// with the prefab's and the part's names.
TEST_F(DeclaredPartsTest, AMissingPartOrAnUnboundPartTypeFailsTheLoad) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // row can then show a different dialog type through the same loop.
    AsyncTaskPtr (*show)(UIManager*);
    const char* prefab;
    const char* part;
  };
  const Case cases[] = {
      {"missing declared part", [](UIManager* m) { return m->ShowDialog<BrokenDeclaredDialog>(); },
       "FrameworkTestBrokenDeclaredDlg", "\"_descriptionText\" is missing"},
      {"unbound optional part type", [](UIManager* m) { return m->ShowDialog<UnboundPartsDialog>(); },
       "FrameworkTestUnboundDlg", "\"_neverBound\" has a type no source binds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, so an error logged by the first can't satisfy the check of
    // the second.
    LogCapture log;
    auto task = c.show(manager);
    Step(3);
    ASSERT_EQ(task->state(), AsyncTask::State::Failed);
    EXPECT_NE(task->error().find(c.prefab), std::string::npos) << task->error();
    EXPECT_NE(task->error().find(c.part), std::string::npos) << task->error();
    EXPECT_TRUE(log.Contains(c.part, engine::LogLevel::Error));
  }
  // Checked after both cases: a load that fails must not leave its dialog listed as visible.
  EXPECT_TRUE(manager->visibleDialogs().empty());
}

}  // namespace
}  // namespace vorltest::framework
