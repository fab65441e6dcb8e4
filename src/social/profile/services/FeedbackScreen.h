#pragma once
// A support ticket: a subject from the options, the name, the e-mail and a comment, with the
// zipped log folder for the subjects that ask for it.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProfileSettingsRecords.h"
#include "social/profile/services/SupportForms.h"
#include "ui/framework/Framework.h"

namespace engine {
class Dropdown;
class Graphic;
class InputField;
}  // namespace engine

namespace Vorl {

namespace Network {
struct FileVorl;
}

// A show with a text starts the comment with it ("Order id: …").
struct FeedbackScreenComment {
  std::string comment;
};

class FeedbackScreenView;
class FeedbackScreen : public UI::AScreenWith<FeedbackScreenComment, FeedbackScreenView> {
 public:
  VORL_UI_MODEL(FeedbackScreen)
  bool destroyingOnHide() const override { return true; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void GoPreviousScreen();
  // Sends the ticket; `state` fails when it did not reach the server.
  engine::Routine SendFeedback(UI::ProgressStatePtr state, int32_t subjectId, std::string name, std::string email,
                               std::string comment, bool isNeedSendLogFile);
  bool _isVerbose = false;
  // Seconds between a sent message and going back.
  float _exitDelay = SupportForms::kExitDelay;

 private:
  engine::Routine DelayExit();
  engine::RoutineHandle _hidingCoroutine;
};

class FeedbackScreenView : public UI::AScreenView<FeedbackScreen> {
 public:
  static constexpr const char* DEFAULT_SUBJECT = "Choose the subject";
  static constexpr const char* LOCK_KEY_DEFAULT_SUBJECT = "feedback_default_subject";
  static constexpr const char* LOCK_KEY_INCORRECT_EMAIL_ERROR = "ostrel_incorrect_email";
  static constexpr const char* LOCK_KEY_FIELDS_ERROR = SupportForms::LOCK_KEY_FIELDS_ERROR;
  static constexpr const char* LOCK_KEY_SEND_ERROR = SupportForms::LOCK_KEY_SEND_ERROR;
  static constexpr const char* LOCK_KEY_SEND_OK = SupportForms::LOCK_KEY_SEND_OK;

  void OnShow() override;
  void OnHide() override;
  void Fill(const FeedbackScreenComment& given) { SetComment(given.comment); }
  void SetComment(const std::string& comment);
  void OnSendPressed();
  void ResetFrames();
  const std::vector<TicketSubject>& tickets() const { return _tickets; }

 private:
  VORL_PART(engine::Dropdown, _dropdownSubject);
  VORL_PART(engine::InputField, _fieldName);
  VORL_PART(engine::InputField, _fieldEmail);
  VORL_PART(engine::InputField, _fieldComments);
  VORL_OPTIONAL_PART(engine::Graphic, _dropdownImg);
  VORL_OPTIONAL_PART(engine::Graphic, _fieldNameImg);
  VORL_OPTIONAL_PART(engine::Graphic, _fieldEmailImg);
  VORL_OPTIONAL_PART(engine::Graphic, _fieldCommentsImg);
  VORL_OPTIONAL_PART(engine::SceneObject, _footerBar);
  VORL_BUTTON(_sendButton, OnSendPressed());
  VORL_BUTTON(_backButton, OnBackPressed());
  void OnBackPressed();
  std::vector<TicketSubject> _tickets;
  uint64_t _footerRegistration = 0;
};

}  // namespace Vorl
