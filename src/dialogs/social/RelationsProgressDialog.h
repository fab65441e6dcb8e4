#pragma once
// The relations summary: which relations are new, grew and fell; its button leads to the
// relations screen.
#include "social/relations/RelationsProgressListItemModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::Widgets {
class RelationProgressListAdapter;
}

namespace Vorl::FeatureDialogs {

class RelationsProgressDialogView;

class RelationsProgressDialog : public UI::ADialogWithStatistics<RelationsProgressDialogView> {
 public:
  VORL_UI_MODEL(RelationsProgressDialog)
  struct ShowParameters {
    Relations::RelationsProgressListItemModel progressData;
  };

  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  // Hides the dialog and opens the relations screen.
  void OnButtonPressed();
};

class RelationsProgressDialogView : public UI::AnimatedAppearDialogView<RelationsProgressDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const Relations::RelationsProgressListItemModel& progressData);

  Widgets::RelationProgressListAdapter* _scrollAdapter = nullptr;
};

}  // namespace Vorl::FeatureDialogs
