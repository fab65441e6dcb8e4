/*
 * Views that hand the framework's special dialog bases the parts they work on. Each bind override
 * calls its base first and then fills its own fields. For the multi dialog, the model's key
 * selects a content and is also written into the parameters that the content component reads when
 * it is initialized.
 */
#include "ui/framework/FrameworkTestViews.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace vorltest::framework {

void FrameworkTestKeyboardView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<IDialogViewModel>::BindTemplateParts(parts);
  _moveContainer = parts.Get<engine::RectTransform>("_dialogBack");
}

void FrameworkTestFlyView::BindTemplateParts(const engine::TemplateParts& parts) {
  CustomVisualizationDialogView<IDialogViewModel>::BindTemplateParts(parts);
  _dialogBack = parts.Get<engine::RectTransform>("_dialogBack");
}

void FrameworkTestMultiView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogView<MultiDialog>::BindTemplateParts(parts);
  variations = {{"a", parts.GetTemplate("_contentA")}, {"default", parts.GetTemplate("_contentDefault")}};
}

std::string FrameworkTestMultiView::GetContentKey() const {
  auto* model = _model();
  return model ? model->key : "";
}

std::shared_ptr<ADialogContentParams> FrameworkTestMultiView::GetContentParams() const {
  auto params = std::make_shared<TestContentParams>();
  // With the model's initial key "a" the text is "for a"; with no model the key is empty and the
  // text is just "for ".
  params->text = "for " + GetContentKey();
  return params;
}

void FrameworkTestContent::Initialize(const ADialogContentParams* parameters) {
  // A null or differently typed argument makes the cast yield null, and `received` keeps its
  // earlier value.
  if (auto* p = dynamic_cast<const TestContentParams*>(parameters)) received = p->text;
}

namespace {
[[maybe_unused]] const bool kContentRegistered = [] {
  engine::ComponentRegistry::Register<FrameworkTestContent>("FrameworkTestContent");
  return true;
}();
}  // namespace

void FrameworkTestFilledView::Fill(const int& seconds) {
  ticks = 0;
  StartRoutine(Count(seconds));
}

// Takes `seconds` by value because the routine outlives the Fill call, whose reference may be gone
// at the next resume. A count of 3 leaves `ticks` at 3 after about three seconds; zero or less
// ends it with no tick.
engine::Routine FrameworkTestFilledView::Count(int seconds) {
  for (int i = 0; i < seconds; ++i) {
    co_await engine::WaitSeconds(1.0f);
    ++ticks;
  }
}

VORL_DIALOG_RESOURCE(FilledDialog, "FrameworkTestFilledDlg", FrameworkTestFilledView)
VORL_DIALOG_RESOURCE(AutoHideDialog, "FrameworkTestAutoHideDlg", FrameworkTestAutoHideView)
VORL_DIALOG_RESOURCE(KeyboardDialog, "FrameworkTestKeyboardDlg", FrameworkTestKeyboardView)
VORL_DIALOG_RESOURCE(FlyDialog, "FrameworkTestFlyDlg", FrameworkTestFlyView)
VORL_DIALOG_RESOURCE(MultiDialog, "FrameworkTestMultiDlg", FrameworkTestMultiView)

}  // namespace vorltest::framework
