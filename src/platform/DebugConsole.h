#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The testers' console: objects register named commands with a description, and a tester runs
// them by name. On a desktop the console reads its lines from the terminal the app was started
// from ("Name argument"; the rest of the line after the name is the argument). Only debug
// builds register commands or listen. Main thread only.
class DebugConsole {
 public:
  struct Command {
    const void* owner = nullptr;
    std::string name;
    std::string description;
    // The text after the name, trimmed (empty when none).
    std::function<void(const std::string& argument)> run;
  };

  static void Register(const void* owner, std::string name, std::string description,
                       std::function<void(const std::string& argument)> run);
  static void UnregisterAll(const void* owner);
  // False when no command has that name.
  static bool Run(const std::string& name, const std::string& argument = {});
  // "Name argument text"; "help" prints the list.
  static bool RunLine(const std::string& line);
  static const std::vector<Command>& commands();

  static void SetVisible(bool visible);
  static bool visible();
  // Starts reading the terminal's lines (once per process).
  static void ListenToStandardInput();

  static void ResetForTests();
};

}  // namespace platform
