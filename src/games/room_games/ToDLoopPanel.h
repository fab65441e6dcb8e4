#pragma once
// The truth-or-dare panel in the middle of a truth-or-dare table: the player's truth or dare
// choice, the task's answers (a picture, a prepared answer, a player) and, while an answer in
// words is checked, its spinner or the moderation's refusal.

#include <cstdint>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "net/records/TruthOrDareSpyRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
}

namespace Vorl {

class ToDLoopPanel : public engine::Component, public ::Vorl::UI::DeclaredParts {
 public:
  // The player's choice with the place it came from, and the task's answers.
  engine::Signal<ToDTypeEnum, const std::string&> onChoicePressed;
  engine::Signal<const std::string&> onImageSelected;
  engine::Signal<int> onPrescriptSelected;
  engine::Signal<uint64_t> onProfileSelected;

  void Show();
  void Hide();
  // The next round starts clean: no spinner, no refusal.
  void ResetRound();
  void ShowSpinner();
  void HideSpinner();
  // The answer in words was refused: the spinner goes and the refusal shows.
  void ShowModerationError();

  bool isShown() const;
  bool isSpinnerShown() const;
  bool isModerationErrorShown() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _moderationError);
};

}  // namespace Vorl
