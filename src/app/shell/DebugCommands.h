#pragma once
// The console commands of the debug panel and of the commands helper. Only debug builds define
// these: release builds offer no command that grants resources or injects server messages.

namespace Vorl {
class DebugUtils;
class ConsoleCommandsHelper;
}  // namespace Vorl

namespace Vorl::DebugCommands {

void RegisterDebugUtils(DebugUtils& utils);
void RegisterConsoleCommandsHelper(ConsoleCommandsHelper& helper);

}  // namespace Vorl::DebugCommands
