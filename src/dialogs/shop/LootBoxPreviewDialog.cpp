/*
 * Copies the dialog's parameters into two texts and a goods grid, and registers the dialog with
 * its template and a gallery sample.
 */
#include "dialogs/shop/LootBoxPreviewDialog.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

void LootBoxPreviewDialogView::Fill(const LootBoxPreviewDialogParameters& parameters) {
  _titleText->SetText(parameters.title);
  _descriptionText->SetText(parameters.description);
  // Initialization comes before SetData, so the grid is set up by the time it receives its cells.
  _goodsGrid->Initialization(nullptr);
  _goodsGrid->SetData(parameters.lootBoxPreviewDataList);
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
  // std::any gives back only the exact type stored, so the sample wraps ShowParameters itself.
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
