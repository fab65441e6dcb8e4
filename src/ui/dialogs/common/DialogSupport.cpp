/*
 * Implements the helpers the dialogs share: reaching the backend, localised texts, updates of
 * parts that may be missing, tasks under the loading screen and removable button listeners. A
 * missing part or facade is skipped quietly. CodeListeners keeps a token for each listener it
 * adds, so Clear removes those and no others.
 */
#include "ui/dialogs/common/DialogSupport.h"

#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "engine/device/Log.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/Openers.h"

namespace Vorl::UI::Dialogs {

Network::BackendConnection* Backend() {
  // The connection Statistic holds comes first; the scene is searched only when it has none.
  if (auto* connection = Statistic::backendConnection()) return connection;
  return engine::Scene::FindFirstOfType<Network::BackendConnection>(true);
}

std::string Loc(const std::string& key, const std::string& defaultText) {
  return LocalizationData::instance().GetString(key, defaultText);
}

void ShowActionFailedToast() {
  if (Openers::hasInstance())
    Openers::instance()->ShowToastDialog(Loc("ostrel_action_failed", "Something went wrong, please try again"));
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

bool IsDevelopmentBuild() { return Statistic::isDevelopmentBuild(); }

void ShowDevelopmentText(engine::Text* line, const std::string& text) {
  const bool shown = IsDevelopmentBuild();
  SetShown(line, shown);
  // In other builds the text is not even written to the hidden line.
  if (shown && line) line->SetText(text);
}

void RunUnderLoadingScreen(TaskRoutine routine, bool showProgress, bool showHelp) {
  // An empty routine starts nothing, not even the loading screen.
  if (!routine) return;
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithParameters<>>(std::move(routine));
  if (auto* screen = Vorl::UI::LoadingScreen::hasInstance() ? Vorl::UI::LoadingScreen::instance() : nullptr)
    screen->Show(task, showProgress, showHelp);
  else
    task->Start();
}

void CodeListeners::Add(engine::Button* button, std::function<void()> action) {
  if (!button || !action) return;
  const int token = button->onClick.AddListener(std::move(action));
  // The weak reference lets Clear skip a button that is gone by then.
  _tokens.emplace_back(button->weak<engine::Button>(), token);
}

void CodeListeners::Clear() {
  for (auto& [button, token] : _tokens)
    if (button) button->onClick.RemoveListener(token);
  _tokens.clear();
}

engine::Button* BindButton(const engine::TemplateParts& parts, const std::string& name, std::function<void()> action) {
  engine::Button* button = nullptr;
  parts.Bind(button, name);
  BindClick(button, std::move(action));
  return button;
}

void ShowLine(engine::Text* line, const std::string& text) {
  // The text is written even when empty, so no old message stays behind on the hidden line.
  if (!line) return;
  line->SetText(text);
  SetShown(line, !text.empty());
}

}  // namespace Vorl::UI::Dialogs
