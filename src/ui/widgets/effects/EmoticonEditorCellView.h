/*
 * Declares a cell whose look its owner chooses: Setup fills it and leaves it neutral, a SetTo
 * method selects preview or edit selection, and Dispose empties it. Both SetTo methods read the
 * stored availability, so the data must be set before the state.
 */
#pragma once
// One emoticon of the editor's collection grid: taps play its animation as a preview.
#include <functional>
#include <map>
#include <memory>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
class RectTransform;
}  // namespace engine

namespace Vorl {
struct EmoticonModel;
class EmoticonsAnimationComponent;
}  // namespace Vorl

class RemoteRawImage;

namespace Vorl::Widgets {

class EmoticonDataAsset;

// Emoticon id to its animation asset.
using EmoticonAnimations = std::map<int, std::shared_ptr<const EmoticonDataAsset>>;

class EmoticonEditorCellView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Emoticon id, whether it is available, the cell's rectangle on screen.
  using Pressed = std::function<void(int, bool, engine::Rect)>;

  static constexpr float ALPHA_FULL = 1.0f;
  static constexpr float ALPHA_HALF = 0.5f;
  static constexpr float APPEAR_DURATION = 0.3f;

  // A pointer set before creation is kept; OnCreated searches the cell's own object only while
  // this is null.
  engine::RectTransform* _rt = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _editBack);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedIcon);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _emoticonImage);
  engine::OpacityGroup* _canvasGroup = nullptr;
  EmoticonsAnimationComponent* _animation = nullptr;

  int id() const { return _id; }
  bool isAvailable() const { return _isAvailable; }
  bool canPlayPreview() const { return _canPlayPreview; }

  void Setup(const EmoticonModel& model, Pressed onPressed, EmoticonAnimations animations);
  void UpdateData(const EmoticonModel& model);
  void ResetView();
  void SetToPreviewState();
  void SetToEditSelectionState();
  void Dispose();
  void OnItemPressed();
  void TryPlayPreview();
  void PlayAnimation(const EmoticonDataAsset& asset);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void SetAlpha(float alpha);
  EmoticonAnimations _animations;
  // True from SetToPreviewState until the next ResetView, which Setup, the edit selection state
  // and Dispose also call.
  bool _canPlayPreview = false;
  bool _isAvailable = false;
  int _id = 0;
  Pressed _onPressed;
  // The fade that brings the picture back after a preview, kept so that a new preview, Dispose or
  // destruction can end it.
  engine::Tween _appear;
};

}  // namespace Vorl::Widgets
