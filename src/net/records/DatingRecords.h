/*
 * Holds plain data for a button-driven sequence of pages and for the dating module and routes.
 * Page records derive from AStepData and add their own content; pages of one kind sit in a
 * StepPages list, and DatingAppConfig gathers one such set per kind. Pages link by number, not by
 * pointer: a button's nextStepId names the stepId of its target, which may sit in a set of another
 * kind. The macro after a struct lists the members that are mapped, so a member left out of it
 * stays in memory only.
 */
#pragma once
// The dating-app styled first run that the pre-login answer describes (key "questions"), the dating
// module (message hints, photo skip), and the dating routes' onboarding and request parameters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// What pressing a page button does; values are multiples of ten.
enum class ButtonType { Next = 10, Exit = 20, AuthGoogle = 30, AuthEmailAndPhone = 40, AuthGuest = 50, GoTo = 60 };
// Repeats the enumerators without their numbers, so a new enumerator has to be added both in the
// enum and here.
VORL_ENUM_NAMES(ButtonType, Next, Exit, AuthGoogle, AuthEmailAndPhone, AuthGuest, GoTo)

// What a popup page asks for.
enum class PagePopupType { Name = 0, Age = 1, Photo = 2, PhotoVerification = 3 };
VORL_ENUM_NAMES(PagePopupType, Name, Age, Photo, PhotoVerification)

enum class ProfilesPanelType { Default = 0, Grid = 10 };
VORL_ENUM_NAMES(ProfilesPanelType, Default, Grid)

struct ButtonData {
  int32_t id = 0;
  // The page the button opens.
  int32_t nextStepId = 0;
  std::string name;
  std::string text;
  std::string iconName;
  // Zero matches no enumerator, since the values start at Next = 10. A button whose type was never
  // set therefore equals none of the named actions, and code that switches on the type has to
  // allow for that.
  ButtonType type = static_cast<ButtonType>(0);
  bool isTransparentBg = false;
};
// The member iconName is mapped under the key "imgName". Several page records have a real imgName
// member of their own; that one belongs to the page, this one to the button.
VORL_RECORD(ButtonData, VORL_FIELD(id), VORL_FIELD(nextStepId), VORL_FIELD(name), VORL_FIELD(text),
            VORL_FIELD_AS(iconName, "imgName"), VORL_FIELD(type), VORL_FIELD(isTransparentBg))

// The base of every page.
struct AStepData {
  // The page's id, the target of buttons.
  int32_t stepId = 0;
  std::string stepName;
  // Background picture.
  std::string bgName;
};
// Page records name AStepData as their base in their own macro, so these three fields are listed
// once here and not repeated there.
VORL_RECORD(AStepData, VORL_FIELD(stepId), VORL_FIELD(stepName), VORL_FIELD(bgName))

struct SingleButtonData : AStepData {
  std::string titleText;
  std::string imgName;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(SingleButtonData, AStepData, VORL_FIELD(titleText), VORL_FIELD(imgName), VORL_FIELD(buttons))

struct SimpleInfoData : AStepData {
  std::string titleText;
  std::string description;
  std::string imgName;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(SimpleInfoData, AStepData, VORL_FIELD(titleText), VORL_FIELD(description), VORL_FIELD(imgName),
                    VORL_FIELD(buttons))

struct ReviewData : AStepData {
  std::string comment;
  std::string author;
  std::string labelText;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(ReviewData, AStepData, VORL_FIELD(comment), VORL_FIELD(author), VORL_FIELD(labelText), VORL_FIELD(buttons))

struct TwoButtonsData : AStepData {
  std::string titleText;
  std::string description;
  bool isAlternative = false;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(TwoButtonsData, AStepData, VORL_FIELD(titleText), VORL_FIELD(description), VORL_FIELD(isAlternative),
                    VORL_FIELD(buttons))

struct MultiButtonsData : AStepData {
  std::string titleText;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(MultiButtonsData, AStepData, VORL_FIELD(titleText), VORL_FIELD(buttons))

struct CustomButtonsData : AStepData {
  std::string titleText;
  std::vector<ButtonData> buttons;
  std::vector<int32_t> stepIds;
  std::string newBgTemplate;
};
VORL_RECORD_DERIVED(CustomButtonsData, AStepData, VORL_FIELD(titleText), VORL_FIELD(buttons), VORL_FIELD(stepIds),
                    VORL_FIELD(newBgTemplate))

struct PopupData : AStepData {
  // Name is the zero value, so a popup whose type was never set looks the same as one that asks
  // for a name.
  PagePopupType popupType = PagePopupType::Name;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(PopupData, AStepData, VORL_FIELD(popupType), VORL_FIELD(buttons))

struct RegistrationData : AStepData {
  bool isLabelEnabled = false;
  std::string labelText;
};
VORL_RECORD_DERIVED(RegistrationData, AStepData, VORL_FIELD(isLabelEnabled), VORL_FIELD(labelText))

struct InfoData : AStepData {
  std::string titleText;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(InfoData, AStepData, VORL_FIELD(titleText), VORL_FIELD(buttons))

struct ProfilePageData : AStepData {
  std::string titleText;
  std::string description;
  ProfilesPanelType panelType = ProfilesPanelType::Default;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(ProfilePageData, AStepData, VORL_FIELD(titleText), VORL_FIELD(description), VORL_FIELD(panelType),
                    VORL_FIELD(buttons))

struct UniversalStepData : AStepData {
  std::string titleText;
  std::string description;
  std::string viewType;
  std::string imgName;
  std::vector<ButtonData> buttons;
};
VORL_RECORD_DERIVED(UniversalStepData, AStepData, VORL_FIELD(titleText), VORL_FIELD(description), VORL_FIELD(viewType),
                    VORL_FIELD(imgName), VORL_FIELD(buttons))

// A set of pages of one kind.
template <class Step>
struct StepPages {
  // Pages are held by value, so copying a set copies its pages and their buttons. To follow a
  // button, compare its nextStepId with each page's stepId; the position in this list is not the
  // id.
  std::vector<Step> steps;
};

// The empty struct gives this template instance a name of its own for the record macro and for the
// forward list in the .cpp file. The same pattern serves the other page sets.
struct SingleButtonPages : StepPages<SingleButtonData> {};
// StepPages has no record macro of its own, so each named set lists the inherited steps itself.
VORL_RECORD(SingleButtonPages, VORL_FIELD(steps))
struct SimpleInfoPages : StepPages<SimpleInfoData> {};
VORL_RECORD(SimpleInfoPages, VORL_FIELD(steps))
struct ReviewPages : StepPages<ReviewData> {};
VORL_RECORD(ReviewPages, VORL_FIELD(steps))
struct TwoButtonPages : StepPages<TwoButtonsData> {};
VORL_RECORD(TwoButtonPages, VORL_FIELD(steps))
struct MultiButtonPages : StepPages<MultiButtonsData> {};
VORL_RECORD(MultiButtonPages, VORL_FIELD(steps))
struct CustomButtonPages : StepPages<CustomButtonsData> {};
VORL_RECORD(CustomButtonPages, VORL_FIELD(steps))
struct PopupPages : StepPages<PopupData> {
  // These buttons belong to the whole set and are separate from the buttons that each PopupData in
  // steps carries.
  std::vector<ButtonData> buttons;
};
VORL_RECORD(PopupPages, VORL_FIELD(steps), VORL_FIELD(buttons))
struct RegistrationPage : StepPages<RegistrationData> {};
VORL_RECORD(RegistrationPage, VORL_FIELD(steps))
struct InfoPages : StepPages<InfoData> {};
VORL_RECORD(InfoPages, VORL_FIELD(steps))
struct ProfilePages : StepPages<ProfilePageData> {};
VORL_RECORD(ProfilePages, VORL_FIELD(steps))
struct UniversalPages : StepPages<UniversalStepData> {};
VORL_RECORD(UniversalPages, VORL_FIELD(steps))

// The first-run pages of the dating-app edition.
struct DatingAppConfig {
  std::string bgUrlTemplate;
  std::string newBgUrlTemplate;
  // The page sets start as null pointers. Null means that no set of that kind was stored, while a
  // non-null set may still have an empty steps list, so check both before taking a first page.
  std::shared_ptr<SingleButtonPages> singleButtonPages;
  std::shared_ptr<SimpleInfoPages> simpleInfoPages;
  std::shared_ptr<ReviewPages> reviewPages;
  std::shared_ptr<TwoButtonPages> twoButtonPages;
  std::shared_ptr<MultiButtonPages> multiButtonPages;
  std::shared_ptr<CustomButtonPages> customButtonPages;
  std::shared_ptr<PopupPages> popupPages;
  std::shared_ptr<RegistrationPage> registrationPage;
  std::shared_ptr<InfoPages> infoPages;
  std::shared_ptr<ProfilePages> profilePages;
  std::shared_ptr<UniversalPages> universalPages;
};
VORL_RECORD(DatingAppConfig, VORL_FIELD(bgUrlTemplate), VORL_FIELD(newBgUrlTemplate), VORL_FIELD(singleButtonPages),
            VORL_FIELD(simpleInfoPages), VORL_FIELD(reviewPages), VORL_FIELD(twoButtonPages), VORL_FIELD(multiButtonPages),
            VORL_FIELD(customButtonPages), VORL_FIELD(popupPages), VORL_FIELD(registrationPage), VORL_FIELD(infoPages),
            VORL_FIELD(profilePages), VORL_FIELD(universalPages))

// In-room hints about private messages.
struct MessageHint {
  // How long a hint stays before it hides.
  int32_t disappearTime = 0;
  // Pause between hints.
  int32_t cooldown = 0;
  // Most hints shown at the same time.
  int32_t messageAmount = 0;
};
VORL_RECORD(MessageHint, VORL_FIELD(disappearTime), VORL_FIELD(cooldown), VORL_FIELD(messageAmount))

struct DatingAppUxConfig {
  // The custom player card is used.
  bool customUserHud = false;
  // Null until hints are set, which differs from a present MessageHint whose three numbers are all
  // zero.
  std::shared_ptr<MessageHint> messageHint;
};
VORL_RECORD(DatingAppUxConfig, VORL_FIELD(customUserHud), VORL_FIELD(messageHint))

// Module "dating".
struct DatingAppModuleConfig {
  std::shared_ptr<DatingAppUxConfig> ux;
  // The photo upload of the first run may be skipped.
  bool canSkipUploadPhoto = true;
};
// canSkipUploadPhoto starts true, unlike the other flags in these records. When nothing sets it,
// skipping is allowed; forbidding it takes an explicit false.
VORL_RECORD(DatingAppModuleConfig, VORL_FIELD(ux), VORL_FIELD(canSkipUploadPhoto))

// Travels as its number.
enum class OnboardingPartnerTaskType { None = 0, ChanceIncrease = 1, Vorl = 2, Gift = 3, Subscribe = 4, Mention = 5 };
// Because the number is what travels, renumbering breaks the exchange even if the names stay: a 3
// has to keep meaning Gift.
VORL_ENUM_NAMES(OnboardingPartnerTaskType, None, ChanceIncrease, Vorl, Gift, Subscribe, Mention)

struct DatingRoutesOnboardingPartnerTask {
  OnboardingPartnerTaskType type = OnboardingPartnerTaskType::None;
  bool isCompleted = false;
  std::string title;

  // Changes this object in memory only and sends nothing. Repeated calls have no further effect,
  // and type and title stay as they were.
  void Complete() { isCompleted = true; }
};
VORL_RECORD(DatingRoutesOnboardingPartnerTask, VORL_FIELD(type), VORL_FIELD(isCompleted), VORL_FIELD(title))

// A dialog to buy or open; made empty and filled by the feature.
struct DatingRoutesDialogParameters {
  // No record macro follows this struct or the next one, so their members have no mapped keys.
  // Strings stay empty until the feature fills them.
  std::string dialog;
  std::string girl;
  std::string location;
};

// A dialogue line that was shown and the answer chosen; filled by the feature, copied into the
// line-complete request.
struct DatingRoutesLineParameters {
  std::string line;
  std::string dialog;
  std::string answer;
  std::string girl;
  std::string location;
  // Signed, so a line can hold a negative score as well as a positive one.
  int32_t flirtPoints = 0;
};

}  // namespace Vorl::Config
