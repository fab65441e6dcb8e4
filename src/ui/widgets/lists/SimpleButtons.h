#pragma once
// Small buttons that report who they are: an id, an index or a selection.
#include <functional>
#include <string>

#include "core/utils/images/SpriteRef.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

// A button with a caption that reports its id.
class ButtonWithText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);

  void Init(int buttonId, const std::string& text, std::function<void(int)> onButtonPressed);
  void OnButtonPressed();
  int buttonId() const { return _buttonId; }

 protected:
  void OnCreated() override;

 private:
  std::function<void(int)> _onButtonPressed;
  int _buttonId = 0;
};

// A button with a picture and a caption that reports its id.
class ButtonWithIdSpriteAndText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _image);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);

  void Init(int buttonId, const std::string& text, SpriteRef sprite, std::function<void(int)> onButtonPressed);
  void OnButtonPressed();
  int buttonId() const { return _buttonId; }

 protected:
  void OnCreated() override;

 private:
  std::function<void(int)> _onButtonPressed;
  int _buttonId = 0;
};

// A button with a selection mark that flips with each press and reports (id, selected).
class SelectableButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _selectableItem);

  // Hides the mark; the stored selection is left as it was.
  void Init(int buttonId, std::function<void(int, bool)> onButtonPressed);
  void SetSelected(bool isSelected);
  void OnButtonPressed();
  bool isSelected() const { return _isSelected; }

 protected:
  void OnCreated() override;

 private:
  std::function<void(int, bool)> _onButtonPressed;
  int _buttonId = 0;
  bool _isSelected = false;
};

// A captioned button with a selection mark: a press marks it and reports its id; the owner
// clears the marks of the others.
class SelectableButtonWithIdAndText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ButtonWithText* _buttonWithIdAndText = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _selectableItem);

  void Init(int buttonId, const std::string& text, std::function<void(int)> onButtonPressed);
  void SetSelected(bool isSelected);

 protected:
  void OnCreated() override;

 private:
  void OnButtonPressed(int buttonId);
  std::function<void(int)> _onButtonPressed;
};

// A category button of the help screen that reports its index.
class FaqCategoryComponent : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonText);

  void Init(int idx, const std::string& text, std::function<void(int)> onButtonPressed);
  void OnButtonPressed();

 protected:
  void OnCreated() override;

 private:
  int _index = 0;
  std::function<void(int)> _onButtonPressed;
};

// Shows a sprite reference on an image; nothing when it names no sprite (yet).
void ShowSprite(engine::Image* image, SpriteRef& sprite);

// Calls `pressed` on each click of the button on `object` (none: nothing).
void OnClickOf(engine::Component* owner, std::function<void()> pressed);

}  // namespace Vorl::Widgets
