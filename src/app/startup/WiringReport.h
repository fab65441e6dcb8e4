#pragma once
// What the composition root left empty in the running app: fields of the Game record, the
// collaborators it hands each controller, the facade's slots and the dialogs' links to the layers
// above them. The product-wiring test holds the few that stay empty on purpose; a debug build logs
// the list once the root has run.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorl {
class Game;
}

namespace Vorl::Composition {

// The names of what is still empty: "field", "field.collaborator()" or "field.member",
// "VorlUILinks.slot", ...
std::vector<std::string> EmptyWiring(const Game& game);
// Every name the report looks at, empty or not.
std::vector<std::string> CheckedWiring(const Game& game);

// What the root hands a controller in its SetupDependencies, noted by the text of the call, so
// the report checks every collaborator a controller declares without a list kept by hand.
void BeginWiring(const Game& game);
void NoteHanded(const Game& game, const char* target, const char* argumentsText, const std::vector<bool>& handed);

template <class Argument>
bool HandedPointer(const Argument& argument, bool& isPointer) {
  using Plain = std::remove_cvref_t<Argument>;
  if constexpr (std::is_pointer_v<Plain> || std::is_null_pointer_v<Plain>) {
    isPointer = true;
    return argument != nullptr;
  } else if constexpr (requires { argument.get(); argument.use_count(); }) {
    isPointer = true;
    return argument != nullptr;
  } else {
    isPointer = false;
    return true;
  }
}

template <class Object, class... Arguments>
void SetupWith(const Game& game, const char* target, const char* argumentsText, Object&& object, Arguments&&... arguments) {
  // One entry per argument, true where it is no pointer or a pointer that is set.
  std::vector<bool> handed;
  auto note = [&handed](const auto& argument) {
    bool isPointer = false;
    const bool set = HandedPointer(argument, isPointer);
    handed.push_back(!isPointer || set);
  };
  (note(arguments), ...);
  NoteHanded(game, target, argumentsText, handed);
  object->SetupDependencies(std::forward<Arguments>(arguments)...);
}

}  // namespace Vorl::Composition

// game.x->SetupDependencies(a, b) written as VORL_SETUP_DEPENDENCIES(game, game.x, a, b): the
// same call, and the report learns which of a and b were empty.
#define VORL_SETUP_DEPENDENCIES(game, object, ...) \
  ::Vorl::Composition::SetupWith(game, #object, #__VA_ARGS__, object, __VA_ARGS__)
