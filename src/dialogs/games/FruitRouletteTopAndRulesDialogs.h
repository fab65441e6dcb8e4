#pragma once
// The roulette's rules, a numbered list from its configuration, and today's top winners as the
// server ranks them, asked for under a spinner each time the dialog opens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/FruitRouletteRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl {
class FruitRouletteController;
class FruitRouletteTopWinnerView;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// The top's title: "{count}" is the larger of `topDefaultCount` and the number of winners.
std::string FruitRouletteWinnersTopTitle(size_t winners, size_t topDefaultCount);

class FruitRouletteDailyWinnersTopDialogView;
class FruitRouletteDailyWinnersTopDialog : public UI::ADialogWith<UI::NoParameter, FruitRouletteDailyWinnersTopDialogView> {
 public:
  VORL_UI_MODEL(FruitRouletteDailyWinnersTopDialog)
  ~FruitRouletteDailyWinnersTopDialog() override;
  FruitRouletteController* controller() const;
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  void OnHide() override;
  void OnHideClick() override;
  // Asks for the top again, under the spinner.
  void StartLoading();

 private:
  engine::Routine LoadTop();
  engine::RoutineHandle _loading;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class FruitRouletteDailyWinnersTopDialogView : public UI::AnimatedAppearDialogView<FruitRouletteDailyWinnersTopDialog> {
 public:
  static constexpr size_t topDefaultCount = 10;

  // The title always; an empty list shows the stub, otherwise one row per winner from place 1.
  void Initialize(const std::vector<Config::FruitRouletteTopWinner>& winners);
  void SetLoading(bool loading);
  // The top did not come: a word and a way to ask again.
  void ShowFailed(bool failed);
  void Clear();
  bool failedShown() const;
  engine::Button* retryButton() const { return _retryButton; }

  // What a test reads, in place order.
  std::vector<FruitRouletteTopWinnerView*> rows() const;
  std::string title() const;
  bool emptyStubShown() const;
  bool loading() const;

 private:
  std::string _winnerViewPrefab = "Widgets/hdpi/FruitRoulette/FruitRouletteTopWinner";
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::SceneObject, _contentPlaceholder);
  VORL_PART(engine::SceneObject, _emptyStub);
  VORL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _failedStub);
  VORL_OPTIONAL_BUTTON(_retryButton, OnRetryPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  void OnRetryPressed();
};

class FruitRouletteFaqDialogView;
class FruitRouletteFaqDialog : public UI::ADialogWith<std::vector<std::string>, FruitRouletteFaqDialogView> {
 public:
  VORL_UI_MODEL(FruitRouletteFaqDialog)
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const std::vector<std::string>* given) override;
};

class FruitRouletteFaqDialogView : public UI::AnimatedAppearDialogView<FruitRouletteFaqDialog> {
 public:
  // One numbered item per text; an empty or missing list closes the dialog at once.
  void Initialize(const std::vector<std::string>* faqList);
  // The items' texts and numbers, in order ("1. text").
  std::vector<std::string> items() const;

 private:
  std::string _infoItem = "Widgets/hdpi/FruitRoulette/FruitFaqInfoItem";
  VORL_PART(engine::SceneObject, _content);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
