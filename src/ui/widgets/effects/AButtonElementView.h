#pragma once
#include <cstdint>
#include <memory>

#include "engine/loop/Scene.h"
#include "ui/widgets/effects/ButtonPanelElementData.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

class RoomButtonPanel;

// Turns a feature's data into showing or hiding its button of the room panel.
class AButtonElementView : public engine::Component {
 public:
  // The type a plain view stands for (a prefab gives it as `buttonType`).
  ButtonTypes _buttonTypeSetting = ButtonTypes::tasks;
  virtual ButtonTypes buttonType() const { return _buttonTypeSetting; }
  void SetupButtonPanel(RoomButtonPanel* panel) { _buttonPanel = panel; }
  virtual void Init(std::shared_ptr<ButtonPanelElementData> data) { _baseData = std::move(data); }
  virtual void UpdateButton();
  const std::shared_ptr<ButtonPanelElementData>& data() const { return _baseData; }

 protected:
  void OnCreated() override;
  // Takes the view's parts (from OnCreated, and again from Init: a view on a hidden button may be
  // initialised before it first woke).
  virtual void BindParts() {}
  // A badge with a number: hidden at 0.
  static void ShowCounter(engine::SceneObject* counter, engine::Text* text, int64_t count);

  std::shared_ptr<ButtonPanelElementData> _baseData;
  RoomButtonPanel* _buttonPanel = nullptr;
};

// The sub-menu button shows as soon as its view is set up and stays.
class SubmenuButtonElementView : public AButtonElementView {
 public:
  ButtonTypes buttonType() const override { return ButtonTypes::submenu; }
  void Init(std::shared_ptr<ButtonPanelElementData> data) override;
  void UpdateButton() override {}
};

}  // namespace Vorl::Widgets
