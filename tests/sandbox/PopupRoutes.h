#pragma once
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

class Sandbox;
class SessionSocket;

// The popups world: answers the notice the client sends about a shown popup ("api/popup/save_shown";
// read what arrived with RequestsTo; the rating's "api/popup/save_rate_us" is in DialogsRoutes),
// and builds each of the seven popup pushes the server can send at any moment.
void InstallPopupRoutes(Sandbox& server);
// A journey's control route: "sandbox/popups/interview" pushes the survey at once, from its
// first question.
void InstallPopupControlRoutes(Sandbox& server, SessionSocket& socket);

// A journey's asks for a popup the server sends at any moment, pushed at once on `socket`:
// "sandbox/popup/universal", "sandbox/popup/trouble", "sandbox/popup/rate-us",
// "sandbox/popup/push-notification" (the ask to allow notifications); and
// "sandbox/session/drop": the session's socket closes and no new one is taken for 3 s ("seconds" sets
// another time).
void InstallPopupControlRoutes(Sandbox& server, SessionSocket& socket);

namespace PopupPushes {
using Push = std::pair<std::string, std::string>;  // method, data JSON
Push BonusRewards(unsigned long long coins);
Push UniversalPopup(const std::string& header);
Push VorlPointsLimit();
Push SpecialOffer(unsigned long long coins, unsigned long long points, double coeff);
Push Trouble();
Push RateUs();
Push Interview(int lastAnswer);
// All seven, in the order the client registers its listeners.
std::vector<Push> All();
}  // namespace PopupPushes

}  // namespace sandbox
