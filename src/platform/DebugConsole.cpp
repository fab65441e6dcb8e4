/*
 * Holds the registered commands in one list and runs them by name. Terminal input reaches RunLine
 * through a Qt socket notifier; RunLine splits off the name and Run finds the command and calls
 * it. The list has no lock, so all of this belongs on one thread.
 */
#include "platform/DebugConsole.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "engine/device/Log.h"

namespace platform {
namespace {
struct ConsoleState {
  std::vector<DebugConsole::Command> commands;
  bool visible = false;
  QSocketNotifier* input = nullptr;
};
ConsoleState& TheConsole() {
  static ConsoleState state;
  return state;
}
std::string Trim(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  // Some other character exists here, so the last-not-of search cannot fail. For " ab " begin is 1
  // and the last is 2, giving length 2.
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}
}  // namespace

void DebugConsole::Register(const void* owner, std::string name, std::string description,
                            std::function<void(const std::string&)> run) {
  // A second registration of a name replaces the first.
  auto& list = TheConsole().commands;
  // The replacement goes to the end of the list and belongs to the new owner; UnregisterAll with
  // the old owner no longer removes it.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Command& c) { return c.name == name; }), list.end());
  list.push_back({owner, std::move(name), std::move(description), std::move(run)});
}

void DebugConsole::UnregisterAll(const void* owner) {
  auto& list = TheConsole().commands;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Command& c) { return c.owner == owner; }), list.end());
}

bool DebugConsole::Run(const std::string& name, const std::string& argument) {
  for (const auto& command : TheConsole().commands) {
    if (command.name != name) continue;
    // Calling the copy keeps the function alive if its entry is erased, and returning right after
    // means the loop never steps over a changed list.
    auto run = command.run;  // the command may unregister itself
    if (run) run(Trim(argument));
    return true;
  }
  return false;
}

bool DebugConsole::RunLine(const std::string& line) {
  const std::string text = Trim(line);
  if (text.empty()) return false;
  const size_t space = text.find_first_of(" \t");
  const std::string name = text.substr(0, space);
  // Only one separator is skipped here; Run trims the rest. "give  10" yields "give" and " 10",
  // which the command receives as "10".
  const std::string argument = space == std::string::npos ? std::string() : text.substr(space + 1);
  // Tested before the list, so a registered command named "help" is reachable through Run but not
  // from a typed line.
  if (name == "help") {
    for (const auto& c : TheConsole().commands)
      engine::Log::Write(engine::LogLevel::Information, "[Console] " + c.name + (c.description.empty() ? "" : " - " + c.description));
    return true;
  }
  if (Run(name, argument)) return true;
  engine::Log::Write(engine::LogLevel::Warning, "[Console] No command " + name);
  return false;
}

// This is the live list, not a copy: registering or unregistering while iterating over it
// invalidates the iteration.
const std::vector<DebugConsole::Command>& DebugConsole::commands() { return TheConsole().commands; }

void DebugConsole::SetVisible(bool visible) {
  // Only a flag: Run and the terminal listener do not consult it.
  TheConsole().visible = visible;
  if (visible) engine::Log::Write(engine::LogLevel::Information, "[Console] Type a command and Enter; \"help\" lists them");
}

bool DebugConsole::visible() { return TheConsole().visible; }

void DebugConsole::ListenToStandardInput() {
  // Without a terminal, as with piped input, nothing is read.
  if (TheConsole().input || !isatty(STDIN_FILENO)) return;
  TheConsole().input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(TheConsole().input, &QSocketNotifier::activated, [] {
    char buffer[4096];
    const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
    if (read <= 0) {
      // At end of input the descriptor stays readable, so an enabled notifier would fire again and
      // again. The pointer stays set, so a later call does not restart listening.
      TheConsole().input->setEnabled(false);
      return;
    }
    std::string text(buffer, static_cast<size_t>(read));
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
      RunLine(text.substr(start, end - start));
  });
}

void DebugConsole::ResetForTests() {
  TheConsole().commands.clear();
  TheConsole().visible = false;
}

}  // namespace platform
