#pragma once
// The player's last roulette bets, one record per round, as the server keeps them; a round played
// while the dialog is open adds its record on top.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/FruitRouletteRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
}
namespace Vorl {
class FruitRouletteBetRecordView;
class FruitRouletteController;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class FruitRouletteBetHistoryDialogView;
class FruitRouletteBetHistoryDialog : public UI::ADialogWithStatistics<FruitRouletteBetHistoryDialogView> {
 public:
  VORL_UI_MODEL(FruitRouletteBetHistoryDialog)
  ~FruitRouletteBetHistoryDialog() override;
  FruitRouletteController* controller() const;
  engine::Routine OnShow(Merovint::Utils::ProgressStatePtr state, std::any parameter) override;
  void OnHide() override;
  void OnHideClick() override;
  bool listening() const { return _betAdded != 0; }

 private:
  // The list, then the live records: from the answer until the dialog hides, never before.
  engine::Routine LoadLastBets();
  void OnNewBetAdded(const Config::FruitRouletteLastBetInfo& bet);
  void Unsubscribe();
  FruitRouletteController* _followed = nullptr;
  uint64_t _betAdded = 0;
  engine::RoutineHandle _loading;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class FruitRouletteBetHistoryDialogView : public UI::AnimatedAppearDialogView<FruitRouletteBetHistoryDialog> {
 public:
  static constexpr const char* kBetRecordTemplate = "Widgets/hdpi/FruitRoulette/FruitRouletteBetRecord";

  // An empty or missing list shows the stub and nothing else.
  void Initialize(const std::vector<Config::FruitRouletteLastBetInfo>* betInfos);
  // A record on top; the stub goes.
  void OnNewBetAdded(const Config::FruitRouletteLastBetInfo& bet);
  void SetLoading(bool loading);
  void Clear();

  // What a test reads, top first.
  std::vector<FruitRouletteBetRecordView*> records() const;
  bool emptyStubShown() const;
  bool loading() const;

 private:
  FruitRouletteBetRecordView* MakeRecord(const Config::FruitRouletteLastBetInfo& bet);
  VORL_PART(engine::SceneObject, _contentPlaceholder);
  VORL_PART(engine::SceneObject, _emptyStub);
  VORL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
