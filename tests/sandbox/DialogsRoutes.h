#pragma once
// The sandbox's answers to the general and account dialogs, and the popups they show on a push:
//   api/popup/troubleShown, api/popup/save_rate_us, api/support/sendFeedback,
//   api/agreement/accept, api/support/sendSupportRequest   success, nothing else
//   api/session/auth        kDialogsLogin with kDialogsPassword gets kDialogsAccessToken;
//                           anything else the error "wrong_login_or_password"
//   api/session/merge_account  by mSocialId: "conflict..." -> "conflict", "error..." -> "error",
//                           "switched..." -> "switched", "failing..." a server error,
//                           "unknown..." -> "pending", "absent..." no result at all,
//                           anything else "merged" (mSelected "social" after a conflict: "switched")
//   api/me/update_photo     needs a "photo" file part; a file named "rejected..." or "limit..."
//                           gets that error, others an empty error and a photo url
//   api/me/confirm_profile  the name "bad name" gets "moderation_name_error"
//   api/me/confirm_sex      isLoadFullOptions true for sex 1, false for 0
//   api/me/get              the signed-in player's user record
// Every answer is kept (Sandbox::RequestsTo); a test that wants a fault sets its own answer.
#include <string>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

class SessionSocket;

constexpr const char* kDialogsLogin = "player@example.org";
constexpr const char* kDialogsPassword = "correct horse";
constexpr const char* kDialogsAccessToken = "sandbox-access-token";

void InstallDialogsRoutes(Sandbox& server);

// The popups the server pushes.
void PushSimplePopup(SessionSocket& socket, const nlohmann::json& popup);
void PushTroublePopup(SessionSocket& socket);
void PushRateUsPopup(SessionSocket& socket);
void PushNotificationPopup(SessionSocket& socket, const std::string& title, const std::string& text);

// The rating the server asks for is the emoji one ("popups" module's rateUs popupType 1), shown
// only when the server asks (isShowBySocket).
void UseEmojiRateUs(nlohmann::ordered_json& snapshot);

}  // namespace sandbox
