/*
 * Puts the support forms' notices in the shared footer, colours field frames and checks e-mail
 * syntax. Footer calls need the `UI::Openers` instance and are dropped without one; the frame and
 * e-mail helpers don't use it.
 */
#include "social/profile/services/SupportForms.h"

#include <regex>

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/FooterInfoMessage.h"
#include "ui/framework/Openers.h"

namespace Vorl::SupportForms {

void ShowMessage(bool positive, const char* key, const char* fallback) {
  if (!UI::Openers::hasInstance()) return;
  UI::Openers::instance()->footer()->ShowTemporally(positive ? FooterInfoType::positive : FooterInfoType::negative,
                                                  LocalizationData::instance().GetString(key, fallback), 3.0f);
}
void ShowFieldsError() { ShowMessage(false, LOCK_KEY_FIELDS_ERROR, "Please fill in all fields before sending"); }
void ShowSendError() { ShowMessage(false, LOCK_KEY_SEND_ERROR, "Unable to send your message, please try again."); }
void ShowSendOk() { ShowMessage(true, LOCK_KEY_SEND_OK, "Thank you! Your message has been sent."); }
void HideMessage() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->footer()->Hide();
}

void AttachBar(engine::SceneObject* bar) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->footer()->Attach(bar);
}

void MarkFrame(engine::Graphic* frame, bool missing) {
  // White with alpha 0 hides the frame by colour alone; the object stays active.
  static const engine::Color _frameDefault = engine::Color::FromBytes(255, 255, 255, 0);
  static const engine::Color _frameRed = engine::Color::FromBytes(245, 52, 98, 255);
  if (frame) frame->SetColor(missing ? _frameRed : _frameDefault);
}

bool IsValidEmail(const std::string& email) {
  // Dots must separate non-empty pieces, so a local part "a..b" fails, and so does a host without
  // a dot such as "localhost". Letters of either case pass in the top level. The pattern is
  // static, so it is compiled once, at the first check.
  static const std::regex _emailValidation(
      "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
      "@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\\.)+"
      "[A-Za-z]{2,}([A-Za-z-]*[A-Za-z])?");
  return std::regex_match(email, _emailValidation);
}

}  // namespace Vorl::SupportForms
