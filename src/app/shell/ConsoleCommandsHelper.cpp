/*
 * Registers the helper's console commands at start in debug builds and drops them when it is
 * destroyed.
 */
#include "app/shell/ConsoleCommandsHelper.h"

#include "app/shell/DebugCommands.h"
#include "platform/DebugConsole.h"

namespace Vorl {

void ConsoleCommandsHelper::Start() {
#ifndef NDEBUG
  DebugCommands::RegisterConsoleCommandsHelper(*this);
#endif
}

void ConsoleCommandsHelper::OnDestroying() { platform::DebugConsole::UnregisterAll(this); }

}  // namespace Vorl
