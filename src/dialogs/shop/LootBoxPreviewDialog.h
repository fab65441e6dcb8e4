/*
 * The parameters serve both halves of the dialog: the model takes just the box id from them, while
 * the view's Fill takes the texts and the cells. Neither half keeps the whole struct in the code
 * here. The view's optional close button hides the dialog.
 */
#pragma once
// What a loot box of the retro store can hold: a grid of goods with a title and a description.
#include <string>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/lists/FeatureListAdapters.h"

namespace engine {
class Text;
}

namespace Vorl::FeatureDialogs {

struct LootBoxPreviewDialogParameters {
  std::vector<Widgets::LootBoxPreview> lootBoxPreviewDataList;
  std::string title;
  std::string description;
  std::string lootBoxId;
};

class LootBoxPreviewDialogView;

class LootBoxPreviewDialog : public UI::ADialogWith<LootBoxPreviewDialogParameters, LootBoxPreviewDialogView> {
 public:
  VORL_UI_MODEL(LootBoxPreviewDialog)
  using ShowParameters = LootBoxPreviewDialogParameters;

 protected:
  // The id ends up as the statistics place only; the view's Fill doesn't show it.
  void OnParameter(const LootBoxPreviewDialogParameters& parameters) override { _customStatPlc = parameters.lootBoxId; }
};

class LootBoxPreviewDialogView : public UI::AnimatedAppearDialogView<LootBoxPreviewDialog> {
 public:
  void Fill(const LootBoxPreviewDialogParameters& parameters);

 private:
  VORL_PART(Widgets::LootBoxPreviewOsaGridAdapter, _goodsGrid);
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
