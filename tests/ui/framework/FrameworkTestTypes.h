#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/ScreenContracts.h"
#include "ui/framework/UIManager.h"

// Sample models and views of the framework tests, declared in FrameworkTestTypes.cpp.
namespace vorltest::framework {

using namespace Vorl::UI;

class FrameworkTestDialogView : public AnimatedAppearDialogView<IDialogViewModel> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  engine::Text* _titleText = nullptr;
  int shows = 0;
  int hides = 0;
  void OnShow() override;
  void OnHide() override;
};

class FrameworkTestBrokenDialogView : public ADialogView<IDialogViewModel> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
};

// Records what the dialogs did, in order.
std::vector<std::string>& DialogJournal();

// The kinds of parameter the tests show their dialogs with.
using TestDialogParameter = std::variant<std::string, int>;

class TestDialogBase : public ADialogWith<TestDialogParameter, FrameworkTestDialogView, ADialog<FrameworkTestDialogView>> {
 public:
  engine::Routine OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) override;
  void OnHide() override;
  std::any lastParameter;
};

class DefaultDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(DefaultDialog)
};
class Weight1Dialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(Weight1Dialog)
};
class Weight1bDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(Weight1bDialog)
};
class Weight3Dialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(Weight3Dialog)
  int32_t queueWeight() const override { return 3; }
};
class Weight5Dialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(Weight5Dialog)
  int32_t queueWeight() const override { return 5; }
};
// An offer that comes by itself.
class OfferDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(OfferDialog)
  bool waitsForPlay() const override { return true; }
};
class UnqueuedDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(UnqueuedDialog)
  bool queued() const override { return false; }
};
class UnqueuedReceivedDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(UnqueuedReceivedDialog)
  bool queued() const override { return false; }
  bool holdsQueue() const override { return true; }
};
class KeptDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(KeptDialog)
  bool destroyingOnHide() const override { return false; }
};
class UnclosableDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(UnclosableDialog)
  UnclosableDialog() { _canClose = false; }
};
// Its OnShow waits until `release` is set.
class SlowDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(SlowDialog)
  bool queued() const override { return false; }
  engine::Routine OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) override;
  static inline bool release = false;
};
// A queued dialog whose fill waits for the same release (a request under way).
class SlowQueuedDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(SlowQueuedDialog)
  engine::Routine OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) override;
};
// A queued dialog whose show awaits an answer for the signed-in account: once released, the answer
// comes for a session that has ended, and it ends the routine it runs in, as the request layer does.
class SessionAnswerDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(SessionAnswerDialog)
  engine::Routine OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) override;
  static inline bool release = false;
};
class ThrowingDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(ThrowingDialog)
  engine::Routine OnShowWith(ProgressStatePtr state, const TestDialogParameter* given) override;
};
class MissingTemplateDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(MissingTemplateDialog)
};
class BrokenPartsDialog : public ADialog<FrameworkTestBrokenDialogView> {
 public:
  VORL_UI_MODEL(BrokenPartsDialog)
};
// Its Close hides the dialog and then goes on with its own fields.
class SelfHidingDialog : public TestDialogBase {
 public:
  VORL_UI_MODEL(SelfHidingDialog)
  void Close();
  int closes = 0;
};
// A subclass with its base's template.
class DerivedDefaultDialog : public DefaultDialog {
 public:
  VORL_UI_MODEL(DerivedDefaultDialog)
};

}  // namespace vorltest::framework
