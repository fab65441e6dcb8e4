/*
 * Answers the dialog and account requests with canned replies chosen from the request alone, and
 * builds the popups a test pushes through a SessionSocket. The handlers store nothing, so a photo
 * accepted by one request does not alter the user record a later one returns. Most field checks go
 * through DialogField, which hides whether a value came in the query, a JSON body or a form part.
 */
#include "sandbox/DialogsRoutes.h"

#include "sandbox/SessionSocket.h"

namespace sandbox {
namespace {

using nlohmann::json;

// Both fields are written last, so they replace any "success" or "error" the caller put in extra.
Answer Success(json extra = json::object()) {
  extra["success"] = true;
  extra["error"] = "";
  return Answer::Envelope(extra);
}
Answer Failure(const std::string& error) { return Answer::Envelope({{"success", false}, {"error", error}}); }

// A value from the query of a GET or the JSON body of a POST.
std::string DialogField(const ReceivedRequest& request, const std::string& key) {
  // The first source holding the key wins: query, then JSON body, then form part. A field found
  // nowhere reads as an empty string.
  if (auto value = request.Query(key)) return *value;
  const json body = request.Json();
  if (body.is_object() && body.contains(key)) {
    const json& v = body[key];
    // dump() would put quotes around a string, so strings are taken out directly. Other values
    // become their JSON text: the number 1 gives "1", which lets confirm_sex accept both 1 and
    // "1".
    return v.is_string() ? v.get<std::string>() : v.dump();
  }
  if (const FormPart* part = request.Part(key)) return part->data;
  return {};
}

}  // namespace

void InstallDialogsRoutes(Sandbox& server) {
  for (const char* path : {"api/popup/troubleShown", "api/popup/save_rate_us", "api/support/sendFeedback",
                           "api/agreement/accept", "api/support/sendSupportRequest"})
    server.SetHandler(path, [](const ReceivedRequest&) { return Success(); });

  server.SetHandler("api/session/auth", [](const ReceivedRequest& request) {
    if (DialogField(request, "socialId") == kDialogsLogin && DialogField(request, "password") == kDialogsPassword)
      return Answer::Envelope({{"accessToken", kDialogsAccessToken}});
    return Answer::Envelope({{"accessToken", ""}, {"success", false}, {"error", "wrong_login_or_password"}});
  });

  server.SetHandler("api/session/merge_account", [](const ReceivedRequest& request) {
    const std::string socialId = DialogField(request, "mSocialId");
    // rfind(prefix, 0) == 0 tests whether the id starts with the prefix.
    if (socialId.rfind("failing", 0) == 0) return Answer::Error(500, 500, "merge failed");
    if (socialId.rfind("error", 0) == 0) return Answer::Envelope({{"result", "error"}});
    if (socialId.rfind("switched", 0) == 0) return Answer::Envelope({{"result", "switched"}});
    if (socialId.rfind("unknown", 0) == 0) return Answer::Envelope({{"result", "pending"}});
    if (socialId.rfind("absent", 0) == 0) return Answer::Envelope(nlohmann::json::object());
    // Must stand before the conflict test: "conflict7" first gets "conflict", and the same id sent
    // again with mSelected "social" gets "switched". The prefixes above win over mSelected.
    if (DialogField(request, "mSelected") == "social") return Answer::Envelope({{"result", "switched"}});
    if (socialId.rfind("conflict", 0) == 0) return Answer::Envelope({{"result", "conflict"}});
    return Answer::Envelope({{"result", "merged"}});
  });

  server.SetHandler("api/me/update_photo", [](const ReceivedRequest& request) {
    const FormPart* photo = request.Part("photo");
    // A plain form field named "photo" is refused like a missing one, and so is an empty file.
    if (!photo || !photo->isFile() || photo->data.empty()) return Answer::Envelope({{"error", "no_photo"}});
    if (photo->fileName.rfind("rejected", 0) == 0) return Answer::Envelope({{"error", "rejected"}});
    if (photo->fileName.rfind("limit", 0) == 0) return Answer::Envelope({{"error", "limit"}});
    return Answer::Envelope({{"error", ""}, {"url", "https://content.example.org/photos/new.jpg"}, {"postData", ""}});
  });

  server.SetHandler("api/me/confirm_profile", [](const ReceivedRequest& request) {
    if (DialogField(request, "name") == "bad name") return Answer::Envelope({{"error", "moderation_name_error"}});
    return Answer::Envelope({{"error", ""}});
  });

  server.SetHandler("api/me/confirm_sex", [](const ReceivedRequest& request) {
    const bool full = DialogField(request, "sex") == "1";
    return Answer::Envelope({{"isLoadFullOptions", full}, {"isDatingSim", full}});
  });

  server.SetHandler("api/me/get", [](const ReceivedRequest&) {
    return Answer::Envelope({{"userId", 100001}, {"firstName", "Robin"}, {"sex", 1}, {"age", 24}});
  });
}

void PushSimplePopup(SessionSocket& socket, const json& popup) { socket.Push("popup.simple-show", popup.dump()); }
void PushTroublePopup(SessionSocket& socket) { socket.Push("popup.showTrouble", "{}"); }
void PushRateUsPopup(SessionSocket& socket) { socket.Push("popup.showRateUs", "{}"); }
void PushNotificationPopup(SessionSocket& socket, const std::string& title, const std::string& text) {
  socket.Push("popup.showPushNotification", json{{"title", title}, {"text", text}}.dump());
}

void UseEmojiRateUs(nlohmann::ordered_json& snapshot) {
  // Without this check operator[] would add a null "modules" to the snapshot.
  if (!snapshot.contains("modules")) return;
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "popups")
      module["parameters"]["rateUs"] = {{"popupType", 1}, {"isShowBySocket", true}, {"minVorlesCount", 0}, {"cooldown", 0}};
}

}  // namespace sandbox
