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

class LootBoxPreviewDialogView;

class LootBoxPreviewDialog : public UI::ADialogWithStatistics<LootBoxPreviewDialogView> {
 public:
  VORL_UI_MODEL(LootBoxPreviewDialog)
  struct ShowParameters {
    std::vector<Widgets::LootBoxPreview> lootBoxPreviewDataList;
    std::string title;
    std::string description;
    std::string lootBoxId;
  };

  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
};

class LootBoxPreviewDialogView : public UI::AnimatedAppearDialogView<LootBoxPreviewDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const std::vector<Widgets::LootBoxPreview>& lootBoxPreviewDataList, const std::string& title,
                  const std::string& description);

  Widgets::LootBoxPreviewOsaGridAdapter* _goodsGrid = nullptr;
  engine::Text* _titleText = nullptr;
  engine::Text* _descriptionText = nullptr;
};

}  // namespace Vorl::FeatureDialogs
