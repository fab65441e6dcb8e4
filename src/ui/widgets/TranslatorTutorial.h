#pragma once
// The overlay that shows a new player how to translate a line: it dims the chat around the line
// whose menu it points at, so the line and its menu stand out, until the player translates,
// cancels or shows the original. Made from the chat's template by the chat that runs it.
#include <functional>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::Chat {

// Matches an overlay's clear window to a line's place on the canvas, so the dimming leaves the
// line uncovered. Shared by the chat's tutorials.
void FitOver(engine::SceneObject* window, const engine::SceneObject* target);

class TranslatorTutorial : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* kSortingLayer = "TranslatorTutorial";
  // The message line stays uncovered above the dimming while the overlay shows.
  void Show(engine::SceneObject* messageObj, std::function<void()> onTutorClose);
  // Closes the overlay (once) and destroys it.
  void Hide();

 protected:
  void OnCreated() override;

 private:
  // The clear window over the line: the line's own layer above the overlay's dimming.
  VORL_OPTIONAL_PART(engine::SceneObject, _messageCanvas);
  std::function<void()> _onTutorClose;
  bool _hidden = false;
};

}  // namespace Vorl::Chat
