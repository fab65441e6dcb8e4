#pragma once
// The motions of the emoticons dialog between its states: the editor sliding open under the
// slots, and the caption and title trading places for the edit selection.
#include <functional>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

class EmoticonsDialogAnimator : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float EDITOR_VERTICAL_MOVE_OFFSET = 3.0f;

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _editorCaption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _editorTitle);
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _editorBack);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _editorMaskRt);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _editorRt);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _dialogRt);
  float _editorCloseDuration = 0.5f;
  float _editorOpenDuration = 0.5f;
  float _editSelectionOpenDuration = 0.5f;
  float _editSelectionCloseDuration = 0.5f;

  void PlayEditorModeOpen();
  void PlayEditorModeClose(std::function<void()> onCompleted);
  void PlayEditSelectionModeOpen();
  void PlayEditSelectionModeClose();
  bool isPlaying() const { return _playableSequence.IsActive(); }

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroying() override;

 private:
  // Completes the running motion at once and gives a fresh sequence to fill.
  engine::Sequence Restart();
  void Keep(engine::Sequence& sequence);
  engine::Tween Height(engine::Text* text, float height, float duration) const;

  engine::Sequence _playableSequence;
  engine::Vector2 _editorDefaultPos;
  engine::Vector2 _dialogDefaultPos;
  engine::Vector2 _editorCaptionDefaultSize;
  engine::Vector2 _editorTitleDefaultSize;
};

}  // namespace Vorl::Widgets
