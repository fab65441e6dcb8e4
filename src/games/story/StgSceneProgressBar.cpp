/*
 * Draws stage progress as a row of cloned pieces, and separately drives a rating star that hands
 * its number to a callback. CreateProgressPiece comes first: it numbers the pieces from 1 and sets
 * progress to zero. SetProgress then compares the count with each piece's number, so progress 3
 * completes pieces 1 to 3, and each piece runs its own fill.
 */
#include "games/story/StgSceneProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);

namespace {
void ShowStgBarPart(engine::SceneObject* part, bool shown) {
  if (part) part->SetActive(shown);
}
}  // namespace

// ---- StgProgressBarPiece

void StgProgressBarPiece::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void StgProgressBarPiece::Init(int idx, bool isFirstPiece, bool isLastPiece) {
  BindParts();
  _stageId = idx;
  ShowStgBarPart(_firstCounter, isFirstPiece);
  // A one-stage bar gives its single piece both flags; the first counter wins and the last one
  // stays hidden.
  ShowStgBarPart(_lastCounter, isLastPiece && !isFirstPiece);
  if (_lastCounterText) _lastCounterText->SetText(std::to_string(idx));
}

void StgProgressBarPiece::SetComplete(bool isComplete) {
  if (!isComplete) {
    // Stopped before the piece is emptied: a routine left running would fill it again from zero.
    // Resetting the handle and the flag lets a later completion start afresh.
    engine::Routines::Stop(_filling);
    _filling = {};
    _isFilled = false;
    if (_fillPiece) _fillPiece->SetFillAmount(0.0f);
    return;
  }
  // SetProgress repeats this call for pieces already reached, so one that is full or still filling
  // is left alone.
  if (_isFilled || _filling.IsRunning()) return;
  _filling = engine::Routines::Start(this, Fill());
}

engine::Routine StgProgressBarPiece::Fill() {
  // At 0.02 a frame an empty piece takes about 50 frames, and the cap holds the last step at 1.
  // With no fill image the loop is skipped and the piece counts as filled at once.
  while (_fillPiece && _fillPiece->fillAmount() < 1.0f) {
    _fillPiece->SetFillAmount(std::min(1.0f, _fillPiece->fillAmount() + kFillPerFrame));
    co_await engine::NextFrame{};
  }
  _isFilled = true;
}

float StgProgressBarPiece::fillAmount() const { return _fillPiece ? _fillPiece->fillAmount() : 0.0f; }
bool StgProgressBarPiece::firstCounterShown() const { return _firstCounter && _firstCounter->isActive(); }
bool StgProgressBarPiece::lastCounterShown() const { return _lastCounter && _lastCounter->isActive(); }

// ---- StgSceneProgressBar

void StgSceneProgressBar::BindParts() {
  if (!_barPiece) _barPiece = engine::Prefabs::FindTemplate(sceneObject(), "_barPiece");
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void StgSceneProgressBar::CreateProgressPiece(int stageCount) {
  BindParts();
  ClearPieces();
  // A count from the server is bounded before anything is made of it.
  const int count = std::clamp(stageCount, 0, kMaxPieces);
  // For 25 stages the clamp leaves 20 pieces, and the last counter reads 20.
  for (int number = 1; number <= count && _barPiece && _barPlace; ++number) {
    engine::SceneObject* made = engine::Instantiate(_barPiece, _barPlace);
    auto* piece = made ? made->FindComponent<StgProgressBarPiece>() : nullptr;
    if (!piece) {
      // A template without the piece component ends the build: the clone is destroyed, earlier
      // pieces stay.
      if (made) engine::SceneObject::Destroy(made);
      break;
    }
    made->SetActive(true);
    piece->Init(number, number == 1, number == count);
    _pieces.push_back(piece);
  }
  _currentProgress = 0;
  SetProgress();
}

void StgSceneProgressBar::ClearPieces() {
  for (StgProgressBarPiece* piece : _pieces) engine::SceneObject::Destroy(piece->sceneObject());
  _pieces.clear();
}

void StgSceneProgressBar::ResetProgress() {
  _currentProgress = 0;
  SetProgress();
}

void StgSceneProgressBar::IncreaseProgress() {
  ++_currentProgress;
  SetProgress();
}

void StgSceneProgressBar::SetProgress() {
  for (StgProgressBarPiece* piece : _pieces) piece->SetComplete(_currentProgress >= piece->stageId());
}

// ---- StgRateStar

void StgRateStar::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void StgRateStar::Init(int idx, std::function<void(int)> onStarPressed) {
  BindParts();
  _rateValue = idx;
  _onStarPressed = std::move(onStarPressed);
  if (_title) _title->SetText(std::to_string(idx));
}

void StgRateStar::OnStarButtonPressed() {
  if (_onStarPressed) _onStarPressed(_rateValue);
}

void StgRateStar::SetLightStar(bool isLight) { ShowStgBarPart(_lightStar, isLight); }
bool StgRateStar::isLight() const { return _lightStar && _lightStar->isActive(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStgSceneProgressBarRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StgProgressBarPiece>("StgProgressBarPiece");
  engine::ComponentRegistry::Register<Vorl::StgSceneProgressBar>("StgSceneProgressBar");
  engine::ComponentRegistry::Register<Vorl::StgRateStar>("StgRateStar");
  return true;
}();
}  // namespace
