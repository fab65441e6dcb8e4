#pragma once
// The emblem of a new or the own club, chosen over the creating dialog: the free emblems in a
// list, one picked with the frame under it, confirmed or left with a back button.
#include <any>
#include <functional>
#include <vector>

#include "progress/leagues/ClanDialogWidgets.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::FeatureDialogs {

struct ClanEmblemChoosingData {
  std::vector<EmblemData> FreeEmblemsForChoosing;
  // Not offered by this dialog.
  std::vector<EmblemData> RewardedEmblemsForChoosing;
  std::function<void(const EmblemData&)> onButtonPressed;
};

class ClanEmblemChoosingDialogView;
class ClanEmblemChoosingDialog : public UI::ADialogWith<ClanEmblemChoosingData, ClanEmblemChoosingDialogView> {
 public:
  VORL_UI_MODEL(ClanEmblemChoosingDialog)
  using ShowParameters = ClanEmblemChoosingData;
  bool queued() const override { return false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ClanEmblemChoosingData* given) override;
};

class ClanEmblemChoosingDialogView : public UI::AnimatedAppearDialogView<ClanEmblemChoosingDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const ClanEmblemChoosingData& data);
  void OnConfirmPressed();

  const std::vector<ClanEmblemElementWidget*>& freeEmblems() const { return _freeEmblems; }
  const std::optional<EmblemData>& selectedEmblem() const { return _selectedEmblem; }
  engine::Button* confirmButton() const { return _button; }

 private:
  void Select(engine::SceneObject* widget, const EmblemData& data);
  VORL_BUTTON(_button, OnConfirmPressed());
  VORL_PART(engine::SceneObject, _freeEmblemsList);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardedEmblemsList);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectFrame);
  std::vector<engine::Button*> _backButtons;
  engine::SceneObject* _emblemTemplate = nullptr;
  std::vector<ClanEmblemElementWidget*> _freeEmblems;
  std::optional<EmblemData> _selectedEmblem;
  std::function<void(const EmblemData&)> _onButtonPressed;
};

}  // namespace Vorl::FeatureDialogs
