#include "sandbox/PopupRoutes.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "sandbox/DialogsRoutes.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

void InstallPopupRoutes(Sandbox& server) {
  // The notice answers with the status only; a body that is no JSON object is refused as the
  // server would. (The rating's "api/popup/save_rate_us" is answered by the dialogs' routes.)
  auto notice = [](const ReceivedRequest& request) {
    if (!request.Json().is_object()) return Answer::Error(400, 400, "expected a JSON body");
    return Answer::Envelope(nlohmann::json::object());
  };
  server.SetHandler("api/popup/save_shown", notice);
  // The survey's answers and its close notice: the world's survey is number 1; an answer rates
  // its question with a mark of at least 1.
  server.SetHandler("api/popupInterview/answer", [](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    if (!body.is_object() || body.value("number", 0) != 1) return Answer::Error(400, 400, "sandbox: no such survey");
    if (body.value("askNumber", 0) < 1 || body.value("mark", 0) < 1) return Answer::Error(400, 400, "sandbox: an answer without its question or mark");
    return Answer::Envelope(nlohmann::json{{"success", true}});
  });
  server.SetHandler("api/popupInterview/close", [](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    if (!body.is_object() || body.value("number", 0) != 1 || !body.contains("success")) return Answer::Error(400, 400, "sandbox: no such survey");
    return Answer::Envelope(nlohmann::json{{"success", true}});
  });
}

void InstallPopupControlRoutes(Sandbox& server, SessionSocket& socket) {
  const std::pair<const char*, PopupPushes::Push> popups[] = {
      {"sandbox/popups/interview", PopupPushes::Interview(0)},
      {"sandbox/popup/universal", PopupPushes::UniversalPopup("Hello")},
      {"sandbox/popup/trouble", PopupPushes::Trouble()},
      {"sandbox/popup/rate-us", PopupPushes::RateUs()},
  };
  for (const auto& entry : popups)
    server.SetHandler(entry.first, [&socket, push = entry.second](const ReceivedRequest&) {
      socket.Push(push.first, push.second);
      return Answer::Envelope(nlohmann::json{{"pushed", push.first}});
    });
  // The session's socket drops and the server takes no new one for `seconds` (3 unless given).
  server.SetHandler("sandbox/session/drop", [&socket](const ReceivedRequest& request) {
    int seconds = 3;
    if (auto given = request.Query("seconds")) seconds = std::clamp(std::atoi(given->c_str()), 0, 120);
    socket.DropFor(seconds);
    return Answer::Envelope(nlohmann::json{{"refusingSeconds", seconds}});
  });
  // The server's ask to let the app notify, which a client shows only where notifications are off.
  server.SetHandler("sandbox/popup/push-notification", [&socket](const ReceivedRequest&) {
    PushNotificationPopup(socket, "Mia wrote to you", "Turn on notifications so you never miss a message");
    return Answer::Envelope(nlohmann::json{{"pushed", "popup.showPushNotification"}});
  });
}

namespace PopupPushes {

Push BonusRewards(unsigned long long coins) {
  return {"pack_bonus.rewards", nlohmann::json{{"coins", coins}, {"gifts", nlohmann::json::array()}}.dump()};
}
Push UniversalPopup(const std::string& header) {
  return {"popup.simple-show", nlohmann::json{{"type", 1}, {"action", 0}, {"header_text", header}, {"body_text", "Sandbox news"}, {"button_text", "OK"}}.dump()};
}
Push VorlPointsLimit() { return {"user.vorlPointsLimit", "{}"}; }
Push SpecialOffer(unsigned long long coins, unsigned long long points, double coeff) {
  return {"offers.waste_coins", nlohmann::json{{"coins", coins}, {"points", points}, {"coeff", coeff}}.dump()};
}
Push Trouble() { return {"popup.showTrouble", "{}"}; }
Push RateUs() { return {"popup.showRateUs", "{}"}; }
Push Interview(int lastAnswer) { return {"popup.showInterview", nlohmann::json{{"lastAnswer", lastAnswer}}.dump()}; }

std::vector<Push> All() {
  return {BonusRewards(500), UniversalPopup("Hello"), VorlPointsLimit(), SpecialOffer(100, 20, 1.5), Trouble(), RateUs(), Interview(2)};
}

}  // namespace PopupPushes
}  // namespace sandbox
