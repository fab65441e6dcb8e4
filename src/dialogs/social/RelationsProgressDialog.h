#pragma once
// The relations summary: which relations are new, grew and fell; its button leads to the
// relations screen.
#include "data/player/RelationsProgressListItemModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/lists/RelationProgressList.h"

namespace Vorl::FeatureDialogs {

struct RelationsProgressDialogParameters {
  Relations::RelationsProgressListItemModel progressData;
};

class RelationsProgressDialogView;

class RelationsProgressDialog : public UI::ADialogWith<RelationsProgressDialogParameters, RelationsProgressDialogView> {
 public:
  VORL_UI_MODEL(RelationsProgressDialog)
  using ShowParameters = RelationsProgressDialogParameters;
  // Hides the dialog and opens the relations screen.
  void OnButtonPressed();
};

class RelationsProgressDialogView : public UI::AnimatedAppearDialogView<RelationsProgressDialog> {
 public:
  // The list is as tall as the summary's blocks and holds the summary as its one item.
  void Fill(const RelationsProgressDialogParameters& parameters);

 private:
  void OnButtonPressed();
  VORL_PART(Widgets::IRelationProgressList, _scrollAdapter);
  VORL_OPTIONAL_BUTTON(_button, OnButtonPressed());
};

}  // namespace Vorl::FeatureDialogs
