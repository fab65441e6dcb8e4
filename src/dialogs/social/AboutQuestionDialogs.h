#pragma once
// The six questions of the about-me questionnaire, one dialog each (height, body type, work and
// study, the personal data to use, a short description, the tone): each writes its answer into
// the about-me service's model and opens the next or the previous question. The answers reach the
// server only with the generation request; no answer is checked, and a step shown again starts
// empty (only the personal-data step shows the profile's values).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ExperimentRecords.h"
#include "engine/loop/Scene.h"
#include "data/player/ProfileAboutModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/lists/SimpleButtons.h"
#include "ui/framework/AboutFlow.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Vorl {
}

namespace Vorl::FeatureDialogs {

// A questionnaire step: "Step 1 from 6".
struct AboutStepParameters {
  std::string stepText;
};

struct AboutBodyDialogParameters {
  std::string stepText;
  std::vector<Config::ConstitutionSetting> constitutions;
};

struct AboutOtherDialogParameters {
  std::string stepText;
  std::optional<AboutField> city, gender, age, playerName;
};

// What every step does: a next that stores what the view hands it and opens the following
// question, and a back to the previous one; both hide the step first.
template <class TParameter, class TView>
class AboutStepDialog : public UI::ADialogWith<TParameter, TView> {
 public:
  using ShowParameters = TParameter;
  // The answers of the step, stored in this order.
  void Next(const std::vector<std::pair<AboutModelFieldType, std::string>>& answers);
  void Back();

 protected:
  virtual void OpenNext(UI::IAboutFlow& service) = 0;
  virtual void OpenPrevious(UI::IAboutFlow& service) = 0;
  UI::IAboutFlow* Service() const;
};

// The step views' shared parts: the step caption, next and back.
template <class TModel>
class AboutStepDialogView : public UI::AnimatedAppearDialogView<TModel> {
 protected:
  void FillStep(const std::string& stepText);
  // The step's answers when next is pressed.
  virtual std::vector<std::pair<AboutModelFieldType, std::string>> Answers() = 0;
  void OnNextButtonPressed();
  void OnBackButtonPressed();
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_nextButton, OnNextButtonPressed());
  VORL_BUTTON(_backButton, OnBackButtonPressed());
};

// ---- Step 1: height

class AboutHeightDialogView;
class AboutHeightDialog : public AboutStepDialog<AboutStepParameters, AboutHeightDialogView> {
 public:
  VORL_UI_MODEL(AboutHeightDialog)

 protected:
  void OpenNext(UI::IAboutFlow& service) override;
  void OpenPrevious(UI::IAboutFlow& service) override;
};

class AboutHeightDialogView : public AboutStepDialogView<AboutHeightDialog> {
 public:
  void Fill(const AboutStepParameters& parameters);

 protected:
  std::vector<std::pair<AboutModelFieldType, std::string>> Answers() override;

 private:
  VORL_PART(engine::InputField, _heightInput);
};

// ---- Step 2: body type

class AboutBodyDialogView;
class AboutBodyDialog : public AboutStepDialog<AboutBodyDialogParameters, AboutBodyDialogView> {
 public:
  VORL_UI_MODEL(AboutBodyDialog)

 protected:
  void OpenNext(UI::IAboutFlow& service) override;
  void OpenPrevious(UI::IAboutFlow& service) override;
};

class AboutBodyDialogView : public AboutStepDialogView<AboutBodyDialog> {
 public:
  void Fill(const AboutBodyDialogParameters& parameters);
  // A press of the body type of that id, as a tap would.
  void OnButtonPressed(int32_t buttonId);
  int32_t selectedButtonId() const { return _selectedButtonId; }
  const std::map<int32_t, engine::Weak<Widgets::SelectableButtonWithIdAndText>>& buttons() const { return _buttons; }

 protected:
  std::vector<std::pair<AboutModelFieldType, std::string>> Answers() override;

 private:
  VORL_PART(engine::SceneObject, _flowGroupContainer);
  std::map<int32_t, engine::Weak<Widgets::SelectableButtonWithIdAndText>> _buttons;
  int32_t _selectedButtonId = 0;
  // The body types of this showing, as the settings list them.
  std::vector<Config::ConstitutionSetting> _constitutions;
};

// ---- Step 3: work and study, one input for both tabs

class AboutCareerDialogView;
class AboutCareerDialog : public AboutStepDialog<AboutStepParameters, AboutCareerDialogView> {
 public:
  VORL_UI_MODEL(AboutCareerDialog)

 protected:
  void OpenNext(UI::IAboutFlow& service) override;
  void OpenPrevious(UI::IAboutFlow& service) override;
};

class AboutCareerDialogView : public AboutStepDialogView<AboutCareerDialog> {
 public:
  static constexpr const char* LOC_KEY_WORK = "ostrel_work";
  static constexpr const char* LOC_KEY_STUDY = "ostrel_study";
  static constexpr int BUTTON_ID_WORK = 0;
  static constexpr int BUTTON_ID_STUDY = 1;
  void Fill(const AboutStepParameters& parameters);
  void OnTabPressed(int buttonId);
  bool isWorkActive() const { return _isWorkActive; }

 protected:
  std::vector<std::pair<AboutModelFieldType, std::string>> Answers() override;

 private:
  void KeepInput();
  VORL_PART(engine::InputField, _textInput);
  VORL_PART(Widgets::SelectableButtonWithIdAndText, _workButton);
  VORL_PART(Widgets::SelectableButtonWithIdAndText, _studyButton);
  std::string _currentWorkInput;
  std::string _currentStudyInput;
  bool _isWorkActive = true;
};

// ---- Step 4: which personal data the text may use

class AboutOtherDialogView;
class AboutOtherDialog : public AboutStepDialog<AboutOtherDialogParameters, AboutOtherDialogView> {
 public:
  VORL_UI_MODEL(AboutOtherDialog)
  // A check box stores at once.
  void OnCheckBoxPressed(int buttonId, bool isSelected, const std::string& cityText);

 protected:
  void OpenNext(UI::IAboutFlow& service) override;
  void OpenPrevious(UI::IAboutFlow& service) override;
};

class AboutOtherDialogView : public AboutStepDialogView<AboutOtherDialog> {
 public:
  static constexpr const char* LOC_KEY_FEMALE = "gender_female";
  static constexpr const char* LOC_KEY_MALE = "gender_male";
  static constexpr int BUTTON_ID_CITY = 0;
  static constexpr int BUTTON_ID_GENDER = 1;
  static constexpr int BUTTON_ID_AGE = 2;
  static constexpr int BUTTON_ID_NAME = 3;
  void Fill(const AboutOtherDialogParameters& parameters);

 protected:
  std::vector<std::pair<AboutModelFieldType, std::string>> Answers() override { return {}; }

 private:
  void OnCheckBoxPressed(int buttonId, bool isSelected);
  VORL_PART(engine::InputField, _cityInput);
  VORL_PART(engine::Text, _genderText);
  VORL_PART(engine::Text, _ageText);
  VORL_PART(engine::Text, _nameText);
  VORL_PART(Widgets::SelectableButton, _cityCheckBox);
  VORL_PART(Widgets::SelectableButton, _genderCheckBox);
  VORL_PART(Widgets::SelectableButton, _ageCheckBox);
  VORL_PART(Widgets::SelectableButton, _nameCheckBox);
};

// ---- Step 5: a short description, and step 6: the tone

class AboutDescriptionDialogView;
class AboutDescriptionDialog : public AboutStepDialog<AboutStepParameters, AboutDescriptionDialogView> {
 public:
  VORL_UI_MODEL(AboutDescriptionDialog)

 protected:
  void OpenNext(UI::IAboutFlow& service) override;
  void OpenPrevious(UI::IAboutFlow& service) override;
};

class AboutDescriptionDialogView : public AboutStepDialogView<AboutDescriptionDialog> {
 public:
  void Fill(const AboutStepParameters& parameters);

 protected:
  std::vector<std::pair<AboutModelFieldType, std::string>> Answers() override;

 private:
  VORL_PART(engine::InputField, _textInput);
};

class AboutToneDialogView;
class AboutToneDialog : public AboutStepDialog<AboutStepParameters, AboutToneDialogView> {
 public:
  VORL_UI_MODEL(AboutToneDialog)

 protected:
  void OpenNext(UI::IAboutFlow& service) override;
  void OpenPrevious(UI::IAboutFlow& service) override;
};

class AboutToneDialogView : public AboutStepDialogView<AboutToneDialog> {
 public:
  void Fill(const AboutStepParameters& parameters);

 protected:
  std::vector<std::pair<AboutModelFieldType, std::string>> Answers() override;

 private:
  VORL_PART(engine::InputField, _textInput);
};

}  // namespace Vorl::FeatureDialogs
