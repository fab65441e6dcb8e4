#pragma once
// The season-pass bonus the pets' collector rating gives: the countdown to the pass season's end,
// the ladder of checkpoints lit up to the bonus reached, how many rating points the next bonus
// still needs, and the ways to the season pass and to the pets shop.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/PetRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Graphic;
class SceneObject;
class TemplateParts;
class Text;
}  // namespace engine
namespace Vorl {
class PetsController;
class PetsSpriteChanger;
}  // namespace Vorl
namespace Vorl::Widgets {
class PopupWithText;
class TimerEx;
}

namespace Vorl::FeatureDialogs {

enum class VPBonusCheckpointBlockType { common = 0, first = 1, last = 2 };

// One checkpoint of the ladder: its points and percent, its square and the lines to its
// neighbours ("_checkpointBlock{i}Points", "…Percent", "…Rect", "…LeftLine", "…RightLine").
class PetsVPBonusCheckpointBlockView {
 public:
  void Bind(const engine::TemplateParts& parts, const std::string& prefix);
  bool bound() const { return _rectImage != nullptr; }
  void Initialize(const Config::PetsRatingCheckpoint& checkpoint, VPBonusCheckpointBlockType type);
  void InitBlockType(VPBonusCheckpointBlockType type);
  void Activate();
  void Deactivate();
  bool isActive() const { return _isActive; }
  void SetActive(bool active) { active ? Activate() : Deactivate(); }
  VPBonusCheckpointBlockType type() const { return _type; }
  engine::Text* points() const { return _points; }
  engine::Text* percent() const { return _percent; }
  bool initialized() const { return _initialized; }

  engine::Color _textActiveColor{1, 1, 1, 1};
  engine::Color _imageActiveColor{0.91f, 0.75f, 0.33f, 1};
  engine::Color _inactiveColor{1, 1, 1, 0.314f};
  engine::Color _percentInactiveColor{1, 1, 1, 0.5f};

 private:
  engine::Text* _points = nullptr;
  engine::Text* _percent = nullptr;
  engine::Graphic* _rectImage = nullptr;
  engine::Graphic* _leftLineImage = nullptr;
  engine::Graphic* _rightLineImage = nullptr;
  VPBonusCheckpointBlockType _type = VPBonusCheckpointBlockType::common;
  bool _isActive = false;
  bool _initialized = false;
};

// The ladder: as many of the configuration's checkpoints as there are blocks, lit up to the
// current bonus, again whenever the server pushes new rating points.
class PetsVPBonusProgressBarView {
 public:
  static constexpr int kMaxBlocks = 8;
  ~PetsVPBonusProgressBarView();
  void Bind(const engine::TemplateParts& parts);
  void Initialize(PetsController* petsController);
  void UpdateProgress();
  // The subscription ends with the bar's dialog.
  void Disable();
  const std::vector<PetsVPBonusCheckpointBlockView>& checkpointBlocks() const { return _checkpointBlocks; }
  size_t filled() const { return _filled; }

 private:
  std::vector<PetsVPBonusCheckpointBlockView> _checkpointBlocks;
  PetsController* _petsController = nullptr;
  std::weak_ptr<void> _petsLife;
  uint64_t _subscription = 0;
  size_t _filled = 0;
};

class PetsVPBonusProgressPanelView : public UI::DeclaredParts {
 public:
  void Bind(const engine::TemplateParts& parts);
  void Initialize(PetsController* petsController);
  void Disable() { _progressBar.Disable(); }
  engine::Text* progressDescription() const { return _progressDescription; }
  PetsVPBonusProgressBarView& progressBar() { return _progressBar; }

 private:
  void UpdateDescription(PetsController* petsController);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressDescription);
  PetsVPBonusProgressBarView _progressBar;
};

class PetsVPBonusDialogView;
class PetsVPBonusDialog : public UI::ADialogWith<UI::NoParameter, PetsVPBonusDialogView> {
 public:
  VORL_UI_MODEL(PetsVPBonusDialog)
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  // "VorlPass", then the season pass screen.
  void GoToVorlPassScreen();
  // "LevelUp", then the pets shop.
  void GoToShop();
  PetsController* petsController() const;
  // The pass season's end in Unix seconds; 0 when not set.
  static uint64_t SeasonEndTime();
};

class PetsVPBonusDialogView : public UI::AnimatedAppearDialogView<PetsVPBonusDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(uint64_t endTime);
  void OnVorlPassButtonPressed();
  void OnShopButtonPressed();
  void ShowHint();
  PetsVPBonusProgressPanelView& progressPanel() { return _progressPanel; }
  engine::Text* bonusDescription() const { return _bonusDescription; }

 protected:
  void OnHide() override;

 private:
  void RemoveTimerEnd();
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _petsImageSpriteChanger);
  VORL_OPTIONAL_PART(engine::SceneObject, _descrptionWithHintRect);
  VORL_PART(engine::Text, _bonusDescription);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_BUTTON(_vorlPassButton, OnVorlPassButtonPressed());
  VORL_BUTTON(_shopButton, OnShopButtonPressed());
  VORL_OPTIONAL_BUTTON(_hintButton, ShowHint());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  PetsVPBonusProgressPanelView _progressPanel;
  uint64_t _timerEnded = 0;
};

}  // namespace Vorl::FeatureDialogs
