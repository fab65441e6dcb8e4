#pragma once
// The player's last roulette bets, one record per round, as the server keeps them; a round played
// while the dialog is open adds its record on top.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/FruitRouletteRecords.h"
#include "shop/offers/FruitRouletteItemViews.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class SceneObject;
}
namespace Vorl {
class FruitRouletteController;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// A row of the history: the record view inside the list's row.
class FruitRouletteBetRecordHolder : public Widgets::BaseItemViewsHolder {
 public:
  FruitRouletteBetRecordView* record = nullptr;
  void CollectViews() override;
  bool HasViews() const override { return record != nullptr; }
};

// The history's records over the virtualising list: rows exist only for the records in sight
// and are bound again to others as the list scrolls, each as tall as its fruits make it; a new
// record goes on top without making the rows in sight again.
class FruitRouletteBetHistoryList : public Widgets::BaseOsaListAdapter<Config::FruitRouletteLastBetInfo, FruitRouletteBetRecordHolder> {
 public:
  void SetFruitTitle(FruitRouletteBetRecordView::FruitTitle title) { _title = std::move(title); }
  // The record views in sight, top first.
  std::vector<FruitRouletteBetRecordView*> recordsInSight() const;

 protected:
  void BindRow(engine::SceneObject* row, int index) override;

 private:
  FruitRouletteBetRecordView::FruitTitle _title;
};

class FruitRouletteBetHistoryDialogView;
class FruitRouletteBetHistoryDialog : public UI::ADialogWith<UI::NoParameter, FruitRouletteBetHistoryDialogView> {
 public:
  VORL_UI_MODEL(FruitRouletteBetHistoryDialog)
  ~FruitRouletteBetHistoryDialog() override;
  FruitRouletteController* controller() const;
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  void OnHide() override;
  void OnHideClick() override;
  bool listening() const { return _betAdded != 0; }
  // Asks for the list again, under the spinner.
  void StartLoading();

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
  // An empty or missing list shows the stub and nothing else.
  void Initialize(const std::vector<Config::FruitRouletteLastBetInfo>* betInfos);
  // A record on top; the stub goes.
  void OnNewBetAdded(const Config::FruitRouletteLastBetInfo& bet);
  void SetLoading(bool loading);
  // The list did not come: a word and a way to ask again.
  void ShowFailed(bool failed);
  void Clear();
  bool failedShown() const;
  engine::Button* retryButton() const { return _retryButton; }

  // What a test reads: the records in sight, top first, and how many the list holds.
  std::vector<FruitRouletteBetRecordView*> records() const;
  int recordCount() const;
  FruitRouletteBetHistoryList* list() const { return _contentPlaceholder; }
  bool emptyStubShown() const;
  bool loading() const;

 private:
  void ListTitles();
  VORL_PART(FruitRouletteBetHistoryList, _contentPlaceholder);
  VORL_PART(engine::SceneObject, _emptyStub);
  VORL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _failedStub);
  VORL_OPTIONAL_BUTTON(_retryButton, OnRetryPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  void OnRetryPressed();
};

}  // namespace Vorl::FeatureDialogs
