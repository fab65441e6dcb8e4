/*
 * Dialog models and views for exercising the dialog framework, with a shared journal of shows and
 * hides. A show enters through OnShowWith, where the common base stores the parameter, adds an
 * entry and then awaits the framework's own step. The slow dialogs hold back before that, so their
 * entry appears only after release. Many models share one template and view, which leaves the
 * model's behaviour as the difference between them.
 */
#include "ui/framework/FrameworkTestTypes.h"

#include <stdexcept>

#include "ui/framework/DeclaredPartsBinding.h"

namespace vorltest::framework {

// Complete only here: the declared-parts test's view declares a part of this type and binds it
// through this source's binding.
class FrameworkTestLaterTitle : public engine::Component {};
VORL_PART_BINDING(FrameworkTestLaterTitle);
// Reaches the scene object on behalf of code that sees the type only as a forward declaration. It
// dereferences the pointer, so the title must not be null.
engine::SceneObject* ObjectOf(FrameworkTestLaterTitle* title) { return title->sceneObject(); }
namespace {
// The constant exists to run its initializer, which registers the component by name; nothing needs
// to read the value, hence maybe_unused.
[[maybe_unused]] const bool kLaterTitleRegistered = [] {
  engine::ComponentRegistry::Register<FrameworkTestLaterTitle>("FrameworkTestLaterTitle");
  return true;
}();
}  // namespace

// Separate from ScreenJournal, so the order of a dialog event relative to a screen event cannot be
// read from either.
std::vector<std::string>& DialogJournal() {
  static std::vector<std::string> journal;
  return journal;
}

void FrameworkTestDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The override replaces the base version, so this call is what still lets the animated view bind
  // its own parts.
  AnimatedAppearDialogView<IDialogViewModel>::BindTemplateParts(parts);
  parts.Bind(_titleText, "_titleText");
}

void FrameworkTestDialogView::OnShow() {
  ++shows;
  AnimatedAppearDialogView<IDialogViewModel>::OnShow();
}

void FrameworkTestDialogView::OnHide() {
  ++hides;
  AnimatedAppearDialogView<IDialogViewModel>::OnHide();
}

void FrameworkTestBrokenDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  engine::Text* missing = nullptr;
  parts.Bind(missing, "_descriptionText");
}

engine::Routine TestDialogBase::OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) {
  // Unwraps the variant, so a dialog shown with the int 5 ends up with an any holding an int, and
  // any_cast<int> gives 5; a cast to TestDialogParameter would fail. A null `given` leaves an
  // empty any.
  lastParameter = given ? std::visit([](const auto& kind) { return std::any(kind); }, *given) : std::any();
  DialogJournal().push_back("show " + typeName());
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void TestDialogBase::OnHide() {
  DialogJournal().push_back("hide " + typeName());
  ADialog<FrameworkTestDialogView>::OnHide();
}

// `given` is a raw pointer that is read only after the wait, so what it points to must stay alive
// until the release.
engine::Routine SlowDialog::OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) {
  while (!release) co_await engine::NextFrame();
  co_await TestDialogBase::OnShowWith(std::move(state), given);
}

// Waits on SlowDialog's flag, so one assignment releases both kinds of dialog.
engine::Routine SlowQueuedDialog::OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) {
  while (!SlowDialog::release) co_await engine::NextFrame();
  co_await TestDialogBase::OnShowWith(std::move(state), given);
}

engine::Routine SessionAnswerDialog::OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) {
  while (!release) co_await engine::NextFrame();
  // The routine ends here, so the base's show is not reached: no "show" entry is added and
  // lastParameter is left as it was.
  co_await engine::EndRoutine();
  co_await TestDialogBase::OnShowWith(std::move(state), given);
}

engine::Routine ThrowingDialog::OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) {
  (void)state;
  (void)given;
  throw std::runtime_error("no data");
  // Never reached, but its presence makes the function a coroutine. Without it the exception would
  // leave the plain call itself and not come from the running routine.
  co_return;
}

void SelfHidingDialog::Close() {
  // The lines after Hide still use this object's fields, so the model has to outlive its own
  // hiding.
  if (auto* v = view()) v->Hide();
  ++closes;
  DialogJournal().push_back("closed " + typeName());
}

VORL_DIALOG_RESOURCE(SelfHidingDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(DefaultDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(Weight1Dialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(Weight1bDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(Weight3Dialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(Weight5Dialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(OfferDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(UnqueuedDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(UnqueuedReceivedDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(KeptDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(UnclosableDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(SlowDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(SlowQueuedDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(SessionAnswerDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(ThrowingDialog, "FrameworkTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(MissingTemplateDialog, "NoSuchTestDlg", FrameworkTestDialogView)
VORL_DIALOG_RESOURCE(BrokenPartsDialog, "FrameworkTestBrokenDlg", FrameworkTestBrokenDialogView)
VORL_INHERITED_RESOURCE(DerivedDefaultDialog, DefaultDialog)

}  // namespace vorltest::framework
