#include "dialogs/shop/LootBoxPreviewDialog.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

engine::Routine LootBoxPreviewDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  // The view is filled and the statistics place set before the common show reports it.
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    _customStatPlc = parameters->lootBoxId;
    if (auto* view = _view()) view->Initialize(parameters->lootBoxPreviewDataList, parameters->title, parameters->description);
  }
  co_await UI::ADialogWithStatistics<LootBoxPreviewDialogView>::OnShow(state, parameter);
}

void LootBoxPreviewDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<LootBoxPreviewDialog>::BindTemplateParts(parts);
  parts.Bind(_goodsGrid, "_goodsGrid");
  parts.Bind(_titleText, "_titleText");
  parts.Bind(_descriptionText, "_descriptionText");
  UI::Dialogs::BindButton(parts, "_closeButton", [this] { HideClick(); });
}

void LootBoxPreviewDialogView::Initialize(const std::vector<Widgets::LootBoxPreview>& lootBoxPreviewDataList,
                                          const std::string& title, const std::string& description) {
  _titleText->SetText(title);
  _descriptionText->SetText(description);
  _goodsGrid->Initialization(nullptr);
  _goodsGrid->SetData(lootBoxPreviewDataList);
}

VORL_DIALOG_RESOURCE(LootBoxPreviewDialog, "LootBoxPreviewDlg", LootBoxPreviewDialogView)

VORL_GALLERY_SAMPLE(LootBoxPreviewDialog, "box", [] {
  LootBoxPreviewDialog::ShowParameters parameters;
  parameters.title = "Retro box";
  parameters.description = "One of these goods is inside";
  parameters.lootBoxId = "7";
  for (uint32_t rarity : {1u, 2u, 3u, 4u, 2u, 3u}) {
    auto cell = std::make_shared<Widgets::LootBoxPreviewData>();
    cell->good.type = Artifact::Type::Bottles;
    cell->good.rarity = rarity;
    parameters.lootBoxPreviewDataList.push_back(cell);
  }
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
