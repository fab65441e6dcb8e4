#pragma once
#include <string>
#include <utility>

namespace sandbox::LobbyWidgetPushes {

using Push = std::pair<std::string, std::string>;  // method, data JSON
// The server's request to change a lobby widget ("supervip" turns the league panel into the
// super-VIP promotion).
Push ChangeWidget(const std::string& widgetType);

}  // namespace sandbox::LobbyWidgetPushes
