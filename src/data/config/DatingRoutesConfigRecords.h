/*
 * Models the story as a tree of records: the config owns locations, a location its characters and
 * intro scenes, a character its dialogs, a dialog its lines and a line its answers. The current
 * position and the next steps are kept as ids and codes, not pointers, so following one takes a
 * search in the matching vector. Parts that may be absent are shared pointers, null until filled.
 * Apart from the scene index, the setters store what they are given without checking it against
 * the tree.
 */
#pragma once
// The dating routes module: locations with their characters, dialogs made of lines with answer
// choices, intro scenes, story quests, paid and advert-unlocked content and the photo gallery; and
// the game onboarding module with the partner onboarding. The feature changes this state through
// the setters below after the server confirms a step.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/DatingRecords.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/TaskRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ShortProfile.h"
#include "net/records/MessagesRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Numbering starts at 1, so the 0 that the records below start with is none of the named states.
enum class DatingRoutesLocationStatus { available = 1, locked = 2, comingSoon = 3, notPaid = 4 };
// The names repeat the enumerators, so a new status has to be added in both places.
VORL_ENUM_NAMES(DatingRoutesLocationStatus, available, locked, comingSoon, notPaid)

enum class DatingRoutesGirlStatus { available = 1, locked = 2, unlocked = 3, comingSoon = 4, completed = 5 };
// The numbers do not carry over between the status enums: completed is 5 here but 3 for a dialog,
// and comingSoon is 4 here but 3 for a location.
VORL_ENUM_NAMES(DatingRoutesGirlStatus, available, locked, unlocked, comingSoon, completed)

enum class DatingRoutesDialogStatus { available = 1, locked = 2, completed = 3, notPaid = 4 };
// The value 3 means completed here, comingSoon for a location and unlocked for a character or a
// photo, so never cast one status to another.
VORL_ENUM_NAMES(DatingRoutesDialogStatus, available, locked, completed, notPaid)

enum class DatingRoutesPhotoStatus { available = 1, locked = 2, unlocked = 3, notPaid = 4, blocked = 5, tripleOffer = 6 };
VORL_ENUM_NAMES(DatingRoutesPhotoStatus, available, locked, unlocked, notPaid, blocked, tripleOffer)

// The price of paid content.
struct DatingRoutesPaidContent {
  // Store product id.
  std::string sku;
  // Price in game currency.
  std::shared_ptr<ProductBasic> price;
};
// Either way of paying may be unset: sku is then empty and price null, so test price before
// reading it.
VORL_RECORD(DatingRoutesPaidContent, VORL_FIELD(sku), VORL_FIELD(price))

struct DatingRoutesPaidContentInfo : DatingRoutesPaidContent {
  // The texts of the offer come on top of the inherited sku and price. Locations and dialogs use
  // this form.
  std::string title;
  std::string description;
  std::string buttonText;
};
// The base is named as the second argument, so only the added fields are listed here and sku and
// price are not repeated.
VORL_RECORD_DERIVED(DatingRoutesPaidContentInfo, DatingRoutesPaidContent, VORL_FIELD(title), VORL_FIELD(description),
                    VORL_FIELD(buttonText))

struct DatingRoutesAdsContent : DatingRoutesPaidContent {
  // An advert unlocks it instead.
  bool isAds = false;
};
// Quest buttons and answers use this form, while photos use the plain base. A member called
// paidInfo therefore has a different type depending on its owner.
VORL_RECORD_DERIVED(DatingRoutesAdsContent, DatingRoutesPaidContent, VORL_FIELD(isAds))

struct DatingRoutesQuestProgress {
  // Both are whole numbers and max starts at 0: a bar's share needs a zero check and a
  // floating-point division, since 3 / 12 in integers is 0.
  int32_t current = 0;
  int32_t max = 0;
};
VORL_RECORD(DatingRoutesQuestProgress, VORL_FIELD(current), VORL_FIELD(max))

// The gift and count the quest's tutorial asks for.
struct DatingRoutesQuestTutorialInfo {
  std::string id;
  // Unsigned, so a remaining count taken as giftCount minus the gifts sent wraps round to a huge
  // number once more were sent; compare before subtracting.
  uint32_t giftCount = 0;
  uint32_t giftId = 0;
};
VORL_RECORD(DatingRoutesQuestTutorialInfo, VORL_FIELD(id), VORL_FIELD(giftCount), VORL_FIELD(giftId))

struct DatingRoutesQuestButton {
  std::string buttonText;
  // Null for a button that costs nothing, so check it before asking for isAds.
  std::shared_ptr<DatingRoutesAdsContent> paidInfo;
  InternalLinkType internalLink = InternalLinkType::Nothing;
};
VORL_RECORD(DatingRoutesQuestButton, VORL_FIELD(buttonText), VORL_FIELD(paidInfo), VORL_FIELD(internalLink))

// A task inside the story.
struct DatingRoutesQuest : IHintInfo {
  std::string type;
  InternalLinkType internalLink = InternalLinkType::Nothing;
  // The photo that the quest rewards.
  std::string photoId;
  bool isHideProgress = false;
  // Null when the quest has no counter. This is separate from isHideProgress, so a reader has to
  // respect both.
  std::shared_ptr<DatingRoutesQuestProgress> questProgress;
  std::string bannerText;
  bool isHideRoomButton = false;
  std::shared_ptr<FulfillConditions> fulfillConditions;
  // Equal entries may occur; each removal takes out one of them.
  std::vector<std::string> hints;
  std::shared_ptr<DatingRoutesQuestTutorialInfo> tutorialInfo;
  std::string titleText;
  std::string annotationText;
  std::string mainText;
  std::string buttonText;
  // These buttons carry their own texts, links and prices, apart from the quest's single
  // buttonText and internalLink.
  std::vector<DatingRoutesQuestButton> questButtons;

  // Gives the live list and not a copy. Do not call RemoveHintFromQuest while looping over it,
  // because the erase invalidates the iterators; the reference ends with the quest.
  const std::vector<std::string>& GetHints() const override { return hints; }
  // The caller shares ownership, so the conditions stay alive even if the quest goes. The result
  // is null when the quest has none.
  std::shared_ptr<FulfillConditions> GetFulfillConditions() const override { return fulfillConditions; }
  // The first equal entry leaves the list.
  void RemoveHintFromQuest(const std::string& hintType);
};
// A field added to the struct has to be added to this list too, or the mapping does not know of
// it.
VORL_RECORD(DatingRoutesQuest, VORL_FIELD(type), VORL_FIELD(internalLink), VORL_FIELD(photoId), VORL_FIELD(isHideProgress),
            VORL_FIELD(questProgress), VORL_FIELD(bannerText), VORL_FIELD(isHideRoomButton), VORL_FIELD(fulfillConditions),
            VORL_FIELD(hints), VORL_FIELD(tutorialInfo), VORL_FIELD(titleText), VORL_FIELD(annotationText),
            VORL_FIELD(mainText), VORL_FIELD(buttonText), VORL_FIELD(questButtons))

struct DatingRoutesAnswer {
  // Identifies the answer itself; the line it leads to is named by nextStep.
  std::string code;
  // Points the answer earns.
  int32_t flirtPoints = 0;
  std::string text;
  // The next line's code.
  std::string nextStep;
  // Set when the answer is paid.
  std::shared_ptr<DatingRoutesAdsContent> paidInfo;
};
VORL_RECORD(DatingRoutesAnswer, VORL_FIELD(code), VORL_FIELD(flirtPoints), VORL_FIELD(text), VORL_FIELD(nextStep),
            VORL_FIELD(paidInfo))

struct DatingRoutesLineOpponent {
  std::string prefabId;
  std::string spriteId;
  std::string girlName;
};
VORL_RECORD(DatingRoutesLineOpponent, VORL_FIELD(prefabId), VORL_FIELD(spriteId), VORL_FIELD(girlName))

struct DatingRoutesEmotionAnimation {
  // Seconds.
  float duration = 0;
  float delay = 0;
  std::string type;
  // The loop plays back and forth.
  bool isLoopReverse = false;
};
VORL_RECORD(DatingRoutesEmotionAnimation, VORL_FIELD(duration), VORL_FIELD(delay), VORL_FIELD(type), VORL_FIELD(isLoopReverse))

struct DatingRoutesLine {
  // The target of nextStep in answers and lines, so the story's order follows the codes and not
  // the positions in the vector.
  std::string code;
  std::string text;
  bool isPaidContentTutorial = false;
  bool isShowOffer = false;
  // May be empty; the line has a nextStep of its own, so it can lead on without a choice.
  std::vector<DatingRoutesAnswer> answers;
  // May be null, unlike the override ids below, which are plain strings and can be read without a
  // check.
  std::shared_ptr<DatingRoutesLineOpponent> opponent;
  std::string overridePrefabId;
  std::string overrideSpriteId;
  std::string nextStep;
  // The location that the next step moves to.
  std::string nextStepLocation;
  // Who speaks.
  std::string actor;
  std::shared_ptr<DatingRoutesEmotionAnimation> emotion;

  // Works one way: no setter raises the flag again. Lines are held by value, so call it on the
  // line inside its dialog; on a copy the story would not notice.
  void SetLineTutorialComplete() { isPaidContentTutorial = false; }
};
VORL_RECORD(DatingRoutesLine, VORL_FIELD(code), VORL_FIELD(text), VORL_FIELD(isPaidContentTutorial), VORL_FIELD(isShowOffer),
            VORL_FIELD(answers), VORL_FIELD(opponent), VORL_FIELD(overridePrefabId), VORL_FIELD(overrideSpriteId),
            VORL_FIELD(nextStep), VORL_FIELD(nextStepLocation), VORL_FIELD(actor), VORL_FIELD(emotion))

struct DatingRoutesDialog {
  std::string code;
  // Held by value: a pointer or reference to a line is lost when this vector grows or is replaced.
  std::vector<DatingRoutesLine> lines;
  // Starts at 0, which is no named status, so a switch over it needs a path for a dialog whose
  // status was never filled.
  DatingRoutesDialogStatus status = static_cast<DatingRoutesDialogStatus>(0);
  // Copying the dialog copies only the pointer, so a hint removed through one copy is gone in the
  // other as well.
  std::shared_ptr<DatingRoutesQuest> quest;
  // The pointing hand is shown.
  bool isShowFooterHand = false;
  // The character's picture in this dialog.
  std::string prefabId;
  std::string spriteId;
  std::shared_ptr<DatingRoutesPaidContentInfo> paidInfo;

  // Accepts any change of status and touches nothing else: paidInfo stays in place, and the
  // character's own status and current dialog have to be set separately.
  void SetStatus(DatingRoutesDialogStatus value) { status = value; }
};
VORL_RECORD(DatingRoutesDialog, VORL_FIELD(code), VORL_FIELD(lines), VORL_FIELD(status), VORL_FIELD(quest),
            VORL_FIELD(isShowFooterHand), VORL_FIELD(prefabId), VORL_FIELD(spriteId), VORL_FIELD(paidInfo))

// A character.
struct DatingRoutesGirl {
  std::string id;
  std::string name;
  // Matches the code of one of the dialogs below. As text it stays usable when the dialogs are
  // copied or replaced, where a pointer would not.
  std::string currentDialogCode;
  DatingRoutesGirlStatus status = static_cast<DatingRoutesGirlStatus>(0);
  std::vector<DatingRoutesDialog> dialogs;
  // The dialog being bought or opened; run-time state.
  std::string targetDialogCode;

  // The code is not looked up, so one that no dialog has is stored all the same and shows only
  // when a later search finds nothing.
  void SetCurrentDialogCode(const std::string& code) { currentDialogCode = code; }
  // Leaves currentDialogCode alone, so the target can be set while another dialog is still the
  // current one.
  void SetTargetDialogCode(const std::string& code) { targetDialogCode = code; }
};
// targetDialogCode is left out on purpose, since it is run-time state and not part of the mapped
// data.
VORL_RECORD(DatingRoutesGirl, VORL_FIELD(id), VORL_FIELD(name), VORL_FIELD(currentDialogCode), VORL_FIELD(status),
            VORL_FIELD(dialogs))

struct DatingRoutesAnimation {
  // Seconds.
  float duration = 0;
  std::string type;
  bool isLocked = false;
  float delay = 0;
};
VORL_RECORD(DatingRoutesAnimation, VORL_FIELD(duration), VORL_FIELD(type), VORL_FIELD(isLocked), VORL_FIELD(delay))

// An intro scene of a location.
struct DatingRoutesSceneInfo {
  // The value that SetNextSceneByIndex copies into the location's currentSceneId.
  std::string id;
  // The character shown.
  std::string actor;
  std::string actorName;
  std::string text;
  bool isHideCharacters = false;
  std::shared_ptr<DatingRoutesQuest> quest;
  std::vector<DatingRoutesAnimation> animations;
  // The same type as in dialog lines, so an intro's choice can also earn points or have a price.
  std::vector<DatingRoutesAnswer> answers;
};
VORL_RECORD(DatingRoutesSceneInfo, VORL_FIELD(id), VORL_FIELD(actor), VORL_FIELD(actorName), VORL_FIELD(text),
            VORL_FIELD(isHideCharacters), VORL_FIELD(quest), VORL_FIELD(animations), VORL_FIELD(answers))

struct DatingRoutesAutoStartedDialog {
  // Character id and dialog code.
  std::string girl;
  // Look for this code among the dialogs of the character named above; the two fields only work as
  // a pair.
  std::string dialog;
};
VORL_RECORD(DatingRoutesAutoStartedDialog, VORL_FIELD(girl), VORL_FIELD(dialog))

struct DatingRoutesLocation {
  // What the config's currentLocationId is compared with to find the location in play.
  std::string id;
  // The character in focus.
  std::string currentGirl;
  // The intro scene in play.
  std::string currentSceneId;
  std::vector<DatingRoutesGirl> girls;
  // The order matters, because SetNextSceneByIndex counts positions in this vector from 0.
  std::vector<DatingRoutesSceneInfo> intro;
  std::vector<DatingRoutesAutoStartedDialog> autoStartedDialogs;
  // Null when the location has no paid offer, whatever its status says, so test the pointer and
  // not only for notPaid.
  std::shared_ptr<DatingRoutesPaidContentInfo> paidInfo;
  DatingRoutesLocationStatus status = static_cast<DatingRoutesLocationStatus>(0);

  void SetStatus(DatingRoutesLocationStatus value) { status = value; }
  // Changes the focus only. The id is not checked against girls, and the character's current
  // dialog stays as it was.
  void SetCurrentGirl(const std::string& girlId) { currentGirl = girlId; }
  // An index outside the intro scenes is logged and changes nothing.
  void SetNextSceneByIndex(int32_t index);
};
VORL_RECORD(DatingRoutesLocation, VORL_FIELD(id), VORL_FIELD(currentGirl), VORL_FIELD(currentSceneId), VORL_FIELD(girls),
            VORL_FIELD(intro), VORL_FIELD(autoStartedDialogs), VORL_FIELD(paidInfo), VORL_FIELD(status))

struct DatingRoutesPhoto {
  // A quest names its reward by this id. Photos sit inside the gallery's items, so finding one
  // means searching each item's photos.
  std::string photoId;
  bool isHot = false;
  // The bare price without offer texts; null when the photo has none.
  std::shared_ptr<DatingRoutesPaidContent> paidInfo;
  DatingRoutesPhotoStatus status = static_cast<DatingRoutesPhotoStatus>(0);

  // The price in paidInfo stays after the status changes, so judge by status whether the photo is
  // still to be paid for.
  void SetStatus(DatingRoutesPhotoStatus value) { status = value; }
};
VORL_RECORD(DatingRoutesPhoto, VORL_FIELD(photoId), VORL_FIELD(isHot), VORL_FIELD(paidInfo), VORL_FIELD(status))

struct DatingRoutesPhotoGalleryItem {
  std::string name;
  std::vector<DatingRoutesPhoto> photos;
};
VORL_RECORD(DatingRoutesPhotoGalleryItem, VORL_FIELD(name), VORL_FIELD(photos))

struct DatingRoutesPhotoGallery {
  // Address template of photos.
  std::string photoTemplate;
  // Groups of photos; the single photoTemplate above serves all of them.
  std::vector<DatingRoutesPhotoGalleryItem> items;
};
VORL_RECORD(DatingRoutesPhotoGallery, VORL_FIELD(photoTemplate), VORL_FIELD(items))

// Variant flags.
struct DatingRoutes61Data {
  bool featuresEnabled = false;
  bool hideDialogsTab = false;
  // The screen tutorial is still to be shown.
  bool dsScreenTutorial = false;
  // Two independent flags: nothing in the record stops both from being true or both from being
  // false, so a reader has to settle an order.
  bool isPhotoPopupHard = false;
  bool isPhotoPopupSoft = false;

  // Clears the tutorial flag alone; the other variant flags keep their values.
  void SetTutorialComplete() { dsScreenTutorial = false; }
};
VORL_RECORD(DatingRoutes61Data, VORL_FIELD(featuresEnabled), VORL_FIELD(hideDialogsTab), VORL_FIELD(dsScreenTutorial),
            VORL_FIELD(isPhotoPopupHard), VORL_FIELD(isPhotoPopupSoft))

// A record shape that no feature reads.
struct DatingRoutes61QuestData {
  std::string annotationText;
  std::string mainText;
  std::string buttonText;
};
VORL_RECORD(DatingRoutes61QuestData, VORL_FIELD(annotationText), VORL_FIELD(mainText), VORL_FIELD(buttonText))

// Module "dating_routes".
struct DatingRoutesConfig {
  std::string currentLocationId;
  std::string girlAvatarTemplate;
  std::string girlRemoteSpritePrefabTemplate;
  bool isProgressAvailable = false;
  // Owns the whole story state. Change a location through a reference into this vector, as the
  // setters on a copy leave the config untouched.
  std::vector<DatingRoutesLocation> locations;
  // This and the two pointers below are null when the module came without that part, so each needs
  // its own check.
  std::shared_ptr<DatingRoutesPhotoGallery> photoGallery;
  std::shared_ptr<DatingRoutes61Data> ds61Data;
  std::shared_ptr<DatingRoutesProgressBar> progressBar;
  bool isHideDialogCounter = false;
  bool isLocalPushEnabled = false;
  // A deprecated setting: the alert icon while no quest is active.
  bool isShowAlertIcon = false;
  bool isForWoman = false;
  std::string bubblePaidPhotoDialogText;

  // Only lowers the flag. The progress bar and the counters inside the quests keep their values.
  void SetAllProgressComplete() { isProgressAvailable = false; }
  // Does not check that such a location exists, nor does it change the status of the old or the
  // new one.
  void SetCurrentLocation(const std::string& id) { currentLocationId = id; }
};
VORL_RECORD(DatingRoutesConfig, VORL_FIELD(currentLocationId), VORL_FIELD(girlAvatarTemplate),
            VORL_FIELD(girlRemoteSpritePrefabTemplate), VORL_FIELD(isProgressAvailable), VORL_FIELD(locations),
            VORL_FIELD(photoGallery), VORL_FIELD(ds61Data), VORL_FIELD(progressBar), VORL_FIELD(isHideDialogCounter),
            VORL_FIELD(isLocalPushEnabled), VORL_FIELD(isShowAlertIcon), VORL_FIELD(isForWoman),
            VORL_FIELD(bubblePaidPhotoDialogText))

struct DatingRoutesOnboardingPartner {
  // May be null even when tasks are present, so check it before showing the partner.
  std::shared_ptr<ShortProfile> user;
  std::vector<DatingRoutesOnboardingPartnerTask> tasks;
};
VORL_RECORD(DatingRoutesOnboardingPartner, VORL_FIELD(user), VORL_FIELD(tasks))

struct DatingRoutesOnboardingInfo {
  bool isHideSkipButton = false;
  // Each entry pairs one partner with that partner's own tasks, so progress is kept per partner
  // and not for the onboarding as a whole.
  std::vector<DatingRoutesOnboardingPartner> selectedUsers;
};
VORL_RECORD(DatingRoutesOnboardingInfo, VORL_FIELD(isHideSkipButton), VORL_FIELD(selectedUsers))

// Module "game_onboarding".
struct GameOnboardingConfig {
  // Null when the module has no partner onboarding; test it before going on to selectedUsers.
  std::shared_ptr<DatingRoutesOnboardingInfo> datingRoutesOnboarding;
};
VORL_RECORD(GameOnboardingConfig, VORL_FIELD(datingRoutesOnboarding))

}  // namespace Vorl::Config
