#pragma once
// One equipped emoticon slot of the emoticons dialog: the row the player sends from and edits.
#include <functional>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
class RectTransform;
}  // namespace engine

namespace Vorl {
struct EmoticonModel;
}

class RemoteRawImage;

namespace Vorl::Widgets {

class EmoticonSlotView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Emoticon id, slot id, the slot's rectangle on screen.
  using Pressed = std::function<void(int, int, engine::Rect)>;

  static constexpr float ALPHA_FULL = 1.0f;
  static constexpr float ALPHA_HALF = 0.5f;

  engine::RectTransform* _rt = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _editorBack);
  VORL_OPTIONAL_PART(engine::SceneObject, _rejectBadge);
  VORL_OPTIONAL_PART(engine::SceneObject, _editBadge);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockIcon);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _emoticonImage);
  engine::OpacityGroup* _canvasGroup = nullptr;

  void Setup(const EmoticonModel& model, Pressed onPressed);
  void UpdateData(const EmoticonModel& model);
  void ResetView();
  virtual void ResetState();
  void SetToPlayableState();
  // True when available; a locked slot takes its locked look and gives false.
  bool CheckAvailable();
  void SetToEditorState();
  void SetToEditSelectionState(int selectedSlotId);
  void OnPressed();

  int id() const { return _id; }
  int slotId() const { return _slotId; }
  bool isAvailable() const { return _isAvailable; }

 protected:
  void OnCreated() override;

 private:
  void SetAlpha(float alpha);
  int _id = 0;
  int _slotId = 0;
  Pressed _onPressed;
  bool _isAvailable = false;
};

}  // namespace Vorl::Widgets
