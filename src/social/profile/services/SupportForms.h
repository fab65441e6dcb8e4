#pragma once
// What the complaint and ticket forms share: their footer messages, the frame of a field left
// empty and the e-mail check (the device facts sent with a ticket are the support service's).

#include <string>

namespace engine {
class Graphic;
class SceneObject;
}

namespace Vorl::SupportForms {

constexpr const char* LOCK_KEY_FIELDS_ERROR = "frame_fields_error";
constexpr const char* LOCK_KEY_SEND_ERROR = "frame_send_error";
constexpr const char* LOCK_KEY_SEND_OK = "frame_send_ok";
// Seconds of engine time between a sent message and going back.
constexpr float kExitDelay = 2.0f;

// The footer line for 3 s, positive or negative.
void ShowMessage(bool positive, const char* key, const char* fallback);
void ShowFieldsError();
void ShowSendError();
void ShowSendOk();
void HideMessage();
// The form's own bar at its foot shows the footer's messages while the form is up; none leaves
// the footer without a bar.
void AttachBar(engine::SceneObject* bar);
// A field's frame: red while the field is missing, unseen otherwise.
void MarkFrame(engine::Graphic* frame, bool missing);
// A whole address: local part, "@", dot-ended domain labels and a lower-case top level of two or
// more letters, with nothing after it.
bool IsValidEmail(const std::string& email);

}  // namespace Vorl::SupportForms
