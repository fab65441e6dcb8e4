#pragma once
// What the general and account dialogs share: the backend they send through, localised texts,
// showing parts, code-added button listeners that a new show replaces, and remote pictures.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/utils/text/TextUtils.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"
#include "net/backend/BackendConnection.h"
#include "ui/widgets/PartSwitches.h"
#include "ui/widgets/RemoteImageLoad.h"

namespace engine {
class TemplateParts;
class Text;
}  // namespace engine

namespace Vorl::UI::Dialogs {

// The app's backend client (set up by the composition root); null before start-up made one.
Network::BackendConnection* Backend();

// The localised text of `key`, or `defaultText`.
std::string Loc(const std::string& key, const std::string& defaultText);

// Tells the player, in a toast, that what he asked for did not happen and may be tried again.
void ShowActionFailedToast();

// Switches a part's object on or off; a missing part is skipped.
using Widgets::SetShown;
void SetText(engine::Text* text, const std::string& value);

// Whether the connection error texts may be shown (development builds only).
bool IsDevelopmentBuild();
// Shows a connection error's own text on its line in development builds; hides the line otherwise.
void ShowDevelopmentText(engine::Text* line, const std::string& text);

// The text with every `from` replaced by `to`.
inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  return Utils::TextUtils::ReplaceAll(std::move(text), from, to);
}

using Widgets::LoadRemoteImage;

// Runs a routine as a task under the loading screen (started at once when there is none).
using TaskRoutine = std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)>;
void RunUnderLoadingScreen(TaskRoutine routine, bool showProgress, bool showHelp);

// Sends a request whose answer nobody reads; without a backend it is dropped with a log line.
template <class TRequest, class TResponse = Network::AStatusResponse>
void SendWithoutCallbacks(TRequest request) {
  if (auto* backend = Backend())
    backend->SendServerRequestAsync<TRequest, TResponse>(std::move(request), nullptr, nullptr);
}

// Listeners code adds to buttons, removed together before a view is set up again, so that a
// dialog shown twice never runs a handler twice. Listeners the view binds once stay.
class CodeListeners {
 public:
  ~CodeListeners() { Clear(); }
  void Add(engine::Button* button, std::function<void()> action);
  void Clear();

 private:
  std::vector<std::pair<engine::Weak<engine::Button>, int>> _tokens;
};

// Binds a template's control to a handler for the view's whole life (a missing control is
// skipped, as the template may leave it out).
using Widgets::BindClick;
// Finds the template's control by name and binds it as BindClick does; null when it is missing.
engine::Button* BindButton(const engine::TemplateParts& parts, const std::string& name, std::function<void()> action);
// Shows a message line with the text, or hides it when the text is empty.
void ShowLine(engine::Text* line, const std::string& text);

}  // namespace Vorl::UI::Dialogs
