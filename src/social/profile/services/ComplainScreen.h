#pragma once
// A complaint about another player: a reason from a fixed list and a comment. A photo complaint
// also hides the player from the own player at once, until the complaint fails.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "net/records/ShortProfile.h"
#include "social/profile/services/SupportForms.h"
#include "ui/framework/Framework.h"

namespace engine {
class Dropdown;
class Graphic;
class InputField;
}  // namespace engine

namespace Vorl {

// The accused player: a card, or a bare user id.
using ComplainScreenParameter = std::variant<std::shared_ptr<ShortProfile>, uint64_t>;

class ComplainScreenView;
class ComplainScreen : public UI::AScreenWith<ComplainScreenParameter, ComplainScreenView> {
 public:
  VORL_UI_MODEL(ComplainScreen)
  bool destroyingOnHide() const override { return true; }
  bool canGoBack() const override { return true; }
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void GoPreviousScreen();
  // Sends the complaint; `state` fails when it did not reach the server.
  engine::Routine SendComplaint(UI::ProgressStatePtr state, int32_t reason, std::string comment);
  uint64_t userId() const { return _userId; }
  bool _isVerbose = false;
  // Seconds between a sent message and going back.
  float _exitDelay = SupportForms::kExitDelay;

 protected:
  bool Accepts(const ComplainScreenParameter& parameter) const override;
  void OnParameter(const ComplainScreenParameter& parameter) override;

 private:
  engine::Routine TrySend(UI::ProgressStatePtr state, uint64_t userId, int32_t reason, std::string comment, bool hidLocally);
  engine::Routine DelayExit();
  uint64_t _userId = 0;
  engine::RoutineHandle _hidingCoroutine;
};

class ComplainScreenView : public UI::AScreenView<ComplainScreen> {
 public:
  // Reason ids; 0 is the placeholder, no reason chosen.
  static constexpr const char* LOC_KEY_DEFAULT = "complain_default";
  static constexpr const char* LOC_KEY_SPAM = "spam";
  static constexpr const char* LOC_KEY_PHOTO = "complain_photo";
  static constexpr const char* LOC_KEY_ABUSE = "complain_abuse";
  static constexpr const char* LOC_KEY_MAT = "ostrel_ban_reason_mat";
  static constexpr const char* LOC_KEY_NAME = "ostrel_ban_reson_wrong_username";
  static constexpr const char* LOC_KEY_OTHER = "ostrel_ban_reason_drugoe";
  static constexpr const char* LOC_KEY_CHILD_POLICY = "ostrel_ban_child_policy";
  static constexpr const char* LOC_KEY_FIELDS_ERROR = SupportForms::LOCK_KEY_FIELDS_ERROR;
  static constexpr const char* LOC_KEY_SEND_ERROR = SupportForms::LOCK_KEY_SEND_ERROR;
  static constexpr const char* LOC_KEY_SEND_OK = SupportForms::LOCK_KEY_SEND_OK;

  void OnShow() override;
  void OnHide() override;
  void Fill(const ComplainScreenParameter& parameter) { (void)parameter; }
  void OnSendPressed();
  // Sending ended: a failure takes presses again.
  void ResetFrames();

 private:
  VORL_PART(engine::Dropdown, _dropdownSubject);
  VORL_PART(engine::InputField, _fieldReason);
  VORL_OPTIONAL_PART(engine::Graphic, _dropdownImg);
  VORL_OPTIONAL_PART(engine::Graphic, _commentsImg);
  VORL_OPTIONAL_PART(engine::SceneObject, _footerBar);
  VORL_BUTTON(_sendButton, OnSendPressed());
  VORL_BUTTON(_backButton, OnBackPressed());
  void OnBackPressed();
  // The shown reason texts with their reason ids, one per drop-down row, built at every showing.
  std::vector<std::pair<std::string, int32_t>> _complainList;
  uint64_t _footerRegistration = 0;
};

}  // namespace Vorl
