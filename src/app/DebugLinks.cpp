/*
 * Turns a known debug text into a simulated failure of login, connection, sockets or commands, in
 * builds without NDEBUG. Apply looks the text up in a table of actions; these set test flags,
 * alter the product server's addresses or drop the sockets, at once or through the caller's delay
 * function. The helpers look up their target each time they run and do nothing if it is absent,
 * which matters for actions that fire long after Apply has returned.
 */
#ifndef NDEBUG

#include "app/DebugLinks.h"

#include <map>

#include "auth/providers/SocialNetwork.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"

namespace Vorl::DebugLinks {
namespace {

using Network::BackendConnectionSettings;

BackendConnectionSettings* Settings() {
  // Asks hasInstance first, so callers get null to test while no settings component exists.
  return BackendConnectionSettings::hasInstance() ? BackendConnectionSettings::instance() : nullptr;
}

void LoginFail(bool on) {
  if (Merovint::Socnet::SocialNetwork::hasInstance()) Merovint::Socnet::SocialNetwork::instance()->testLoginFail = on;
}

// The pointer to member lets one function set whichever test flag the table entry names.
void Switch(bool BackendConnectionSettings::*flag, bool on) {
  if (auto* settings = Settings()) settings->*flag = on;
}

// The server entry named "Product"; the selected copy is refreshed so the next connection uses it.
void EditProductUrl(std::string Network::ServerSettings::*url, bool add) {
  auto* settings = Settings();
  if (!settings) return;
  for (auto& entry : settings->serversSettings) {
    if (entry.name != "Product") continue;
    std::string& text = entry.*url;
    // Breaking "host/path" gives "host/path_". Restoring strips underscores from both ends, so one
    // restore also undoes several breaks in a row.
    if (add) {
      text += "_";
    } else {
      while (!text.empty() && text.front() == '_') text.erase(text.begin());
      while (!text.empty() && text.back() == '_') text.pop_back();
    }
  }
  // Selects the entry again only if it is the current one; doing so regardless would move a user
  // of another server to "Product".
  if (settings->CurrentServer() == "Product") settings->SetCurrentServer("Product");
}

void DisconnectSockets() {
  if (auto* backend = engine::Scene::FindFirstOfType<Network::BackendConnection>()) backend->TestSocketsDisconnect();
}

}  // namespace

bool Apply(const std::string& text, const Delay& delay) {
  using S = BackendConnectionSettings;
  // Built anew on each call because entries refer to this call's delay. Capturing it by reference
  // works for the entries themselves, as the chosen one runs before Apply returns.
  const std::map<std::string, std::function<void()>> table = {
      {"enable_socnet_test_login_error", [] { LoginFail(true); }},
      {"enable_socnet_test_login_error_and_disable_after_20_seconds",
       [&] {
         LoginFail(true);
         // The delayed part captures nothing and looks the target up again when it fires.
         delay("socnet_login_error_off", 20, [] { LoginFail(false); });
       }},
      {"enable_backend_test_connect_error", [] { Switch(&S::testConnectionFail, true); }},
      {"enable_backend_test_connect_error_and_disable_after_20_seconds",
       [&] {
         Switch(&S::testConnectionFail, true);
         delay("backend_connect_error_off", 20, [] { Switch(&S::testConnectionFail, false); });
       }},
      {"enable_product_server_wrong_url", [] { EditProductUrl(&Network::ServerSettings::serverUrl, true); }},
      {"enable_product_server_wrong_url_and_disable_after_20_seconds",
       [&] {
         EditProductUrl(&Network::ServerSettings::serverUrl, true);
         delay("product_server_url_restore", 20, [] { EditProductUrl(&Network::ServerSettings::serverUrl, false); });
       }},
      {"enable_product_socket_wrong_url", [] { EditProductUrl(&Network::ServerSettings::socketUrl, true); }},
      {"enable_product_socket_wrong_url_and_disable_after_20_seconds",
       [&] {
         EditProductUrl(&Network::ServerSettings::socketUrl, true);
         delay("product_socket_url_restore", 20, [] { EditProductUrl(&Network::ServerSettings::socketUrl, false); });
       }},
      {"enable_sockets_test_error_message", [] { Switch(&S::testSocketMessageFail, true); }},
      {"enable_sockets_test_error_message_and_disable_after_20_seconds",
       [&] {
         Switch(&S::testSocketMessageFail, true);
         delay("sockets_error_message_off", 20, [] { Switch(&S::testSocketMessageFail, false); });
       }},
      {"test_sockets_disconnect_after_60_seconds", [&] { delay("sockets_disconnect", 60, [] { DisconnectSockets(); }); }},
      {"enable_commands_test_fail_after_30_seconds",
       [&] { delay("commands_fail_on", 30, [] { Switch(&S::testCommandsFail, true); }); }},
      {"enable_commands_test_fail_after_30_seconds_and_disable_after_60_seconds",
       [&] {
         // Here delay is captured by copy: the outer action runs after Apply has returned, when a
         // reference to the parameter could dangle, and still has to schedule the second step. The
         // failure starts at 30 seconds and ends 60 later, 90 after the call.
         delay("commands_fail_on_then_off", 30, [delay] {
           Switch(&S::testCommandsFail, true);
           delay("commands_fail_off", 60, [] { Switch(&S::testCommandsFail, false); });
         });
       }},
  };
  // The whole text must match a key exactly; anything else runs nothing and returns false. True
  // means that the action was started, not that its target existed.
  auto it = table.find(text);
  if (it == table.end()) return false;
  it->second();
  return true;
}

}  // namespace Vorl::DebugLinks

#endif
