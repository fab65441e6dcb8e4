#pragma once
#include <functional>
#include <string>

#include "engine/ui/Markup.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

// A hint bubble with a text: our own markup, with player text in it only as a value of
// engine::Markup::Format.
class PopupWithText : public PopupWithArrow {
 public:
  // The bubble's text, named "_description" or "_text" in its template.
  engine::Text* _description = nullptr;

  using PopupWithArrow::Show;
  void Show(engine::Rect point, const engine::Markup& text, bool showTop, bool isShowFromBottom, std::function<void()> onHideCallback);
  void UpdateText(const engine::Markup& text);
  void Hide() override;

 protected:
  void OnCreated() override;
  // Back from the top layer when it was lifted there.
  void PullBack();

 private:
  void TakeDescription();

  VORL_NAMED_OPTIONAL_PART(engine::Text, _descriptionPart, "_description");
  VORL_NAMED_OPTIONAL_PART(engine::Text, _textPart, "_text");
  std::function<void()> _onHideCallBack;
  bool _lifted = false;
};

enum class PopupColor { white = 0, black = 1 };

// A text bubble in a light or a dark colour scheme.
class PopupColorWithText : public PopupWithText {
 public:
  // The bubble's back: its own picture where the template names none.
  VORL_PART_OR_OWN(engine::Image, _bg);

  // Other colours than the two keep the colours the bubble has.
  void Show(engine::Rect point, const engine::Markup& text, PopupColor color, bool showTop, std::function<void()> onHideCallback);
};

// Stays until code or its button hides it.
class PopupWithTextWithoutAutoHide : public PopupWithText {
 protected:
  void Update() override {}
};

class PopupWithButton : public PopupWithTextWithoutAutoHide {
 public:
  void Show(engine::Rect point, const engine::Markup& text, std::function<void()> onButtonPressed, std::function<void()> onHide);
  void OnButtonPressed();

 private:
  std::function<void()> _onButtonPressed;
};

class PopupWithTextAndTitle : public PopupWithText, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  void Show(engine::Rect point, const std::string& title, const engine::Markup& text, bool showTop, std::function<void()> onHideCallback);

 protected:
  void OnCreated() override;
};

// A picture beside an element that opens a text bubble about it.
class PopupWithImage : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _image);
  PopupWithText* _hint = nullptr;

  void Show(engine::Rect point, const std::string& sprite, const engine::Markup& text, bool showTop, bool isShowFromBottom,
            std::function<void()> onHideCallback);
  void UpdateText(const engine::Markup& text);
  void Hide();

 protected:
  void OnCreated() override;
  void Start() override { hint(); }

 private:
  // The bubble's component is made after this one's.
  PopupWithText* hint();
};

}  // namespace Vorl::Widgets
