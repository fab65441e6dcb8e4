/*
 * Builds the method name and JSON text of a widget push; the caller has to send it.
 */
#include "sandbox/LobbyWidgetRoutes.h"

#include <nlohmann/json.hpp>

namespace sandbox::LobbyWidgetPushes {

Push ChangeWidget(const std::string& widgetType) {
  return {"widget.change", nlohmann::json{{"widgetType", widgetType}}.dump()};
}

}  // namespace sandbox::LobbyWidgetPushes
