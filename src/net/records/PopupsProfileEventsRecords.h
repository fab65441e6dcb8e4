#pragma once
// Push events of server-driven popups and of the profile's about-me text, facts, photo
// moderation and completion state.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "net/records/ShortProfile.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ProfileCarriedRecords.h"

namespace Vorl::Network::Events {

// ---- Server-driven popups

struct DatingRoutesPhotoShow : IEvent {
  static constexpr const char* kMethodName = "datingRoutes.photoReceived";
  std::string photoId;
  bool isFreePhoto = false;
};
VORL_RECORD_DERIVED(DatingRoutesPhotoShow, IEvent, VORL_FIELD(photoId), VORL_FIELD(isFreePhoto))

// Opens the interview popup at question `lastAnswer` + 1.
struct InterviewShow : IEvent {
  static constexpr const char* kMethodName = "popup.showInterview";
  int32_t lastAnswer = 0;
};
VORL_RECORD_DERIVED(InterviewShow, IEvent, VORL_FIELD(lastAnswer))

// Invites the player to allow push notifications.
struct PushNotificationShow : IEvent {
  static constexpr const char* kMethodName = "popup.showPushNotification";
  std::string text;
  std::string title;
};
VORL_RECORD_DERIVED(PushNotificationShow, IEvent, VORL_FIELD(text), VORL_FIELD(title))

struct RateUsShow : IEvent {
  static constexpr const char* kMethodName = "popup.showRateUs";
};
VORL_RECORD_DERIVED(RateUsShow, IEvent)

struct TroubleShow : IEvent {
  static constexpr const char* kMethodName = "popup.showTrouble";
};
VORL_RECORD_DERIVED(TroubleShow, IEvent)

// A universal popup.
struct PopupSimpleShow : IEvent {
  static constexpr const char* kMethodName = "popup.simple-show";
  // Whether the popup can be closed.
  enum class Types { closed = 1, notClosed = 2 };
  // What the button opens.
  enum class Actions {
    nothing = 0,
    store = 1,
    purchasesCoins = 2,
    purchasesVIP = 3,
    leagueRules = 4,
    editProfile = 5,
    play = 6,
    rating = 7,
    guests = 8,
    vk = 9,
    league = 10,
    signOut = 11,
  };

  // Copied from the wire numbers after reading, whether or not they name a declared value.
  Types type{};
  Actions action{};
  std::string headerImageTemplate;
  std::string bodyImageTemplate;
  std::string headerText;
  std::string bodyText;
  std::string buttonText;
  // The wire's "type" and "action" numbers; read `type` and `action` instead.
  int32_t _type = 0;
  int32_t _action = 0;

  void OnDeserialized(simdjson::dom::element data) override;
};
VORL_ENUM_NAMES(PopupSimpleShow::Types, closed, notClosed)
VORL_ENUM_NAMES(PopupSimpleShow::Actions, nothing, store, purchasesCoins, purchasesVIP, leagueRules, editProfile, play,
                rating, guests, vk, league, signOut)
VORL_RECORD_DERIVED(PopupSimpleShow, IEvent, VORL_FIELD_AS(headerImageTemplate, "header_image_template"),
                    VORL_FIELD_AS(bodyImageTemplate, "body_image_template"), VORL_FIELD_AS(headerText, "header_text"),
                    VORL_FIELD_AS(bodyText, "body_text"), VORL_FIELD_AS(buttonText, "button_text"),
                    VORL_FIELD_AS(_type, "type"), VORL_FIELD_AS(_action, "action"))

// ---- Profile, moderation and completion

// A generated about-me text is ready.
struct AboutGenerationResult : IEvent {
  static constexpr const char* kMethodName = "profile.aboutGenerationComplete";
  std::string text;
};
VORL_RECORD_DERIVED(AboutGenerationResult, IEvent, VORL_FIELD(text))

// The moderation verdict on the player's about-me text.
struct AboutModerationResult : IEvent {
  static constexpr const char* kMethodName = "profile.aboutModerationComplete";
  std::string text;
  bool moderationResult = false;
  int32_t moderationCode = 0;
  std::string moderationText;
  std::string descriptionText;
};
VORL_RECORD_DERIVED(AboutModerationResult, IEvent, VORL_FIELD(text), VORL_FIELD(moderationResult),
                    VORL_FIELD(moderationCode), VORL_FIELD(moderationText), VORL_FIELD(descriptionText))

// Offers the about-me editor with this reward.
struct AboutUpdateProfile : IEvent {
  static constexpr const char* kMethodName = "profile.showAboutEditPopup";
  std::shared_ptr<ProductBasic> reward;
};
VORL_RECORD_DERIVED(AboutUpdateProfile, IEvent, VORL_FIELD(reward))

// The moderation verdict on the player's facts.
struct FactsModerationResult : IEvent {
  static constexpr const char* kMethodName = "profile.factsModerationComplete";
  std::optional<std::vector<UserFactModel>> facts;

  // True when a fact carries a non-empty moderation error.
  bool IsErrorExists() const;
};
VORL_RECORD_DERIVED(FactsModerationResult, IEvent, VORL_FIELD(facts))

// Offers the facts editor with this reward.
struct FactsUpdateProfile : IEvent {
  static constexpr const char* kMethodName = "profile.showFactsEditPopup";
  std::shared_ptr<ProductBasic> reward;
};
VORL_RECORD_DERIVED(FactsUpdateProfile, IEvent, VORL_FIELD(reward))

// The moderation result of an uploaded photo: an error text when it was refused.
struct ModerationPhoto : IEvent {
  static constexpr const char* kMethodName = "moderation.photo";
  std::string error;
  std::string url;
  int32_t limitCount = 0;
};
VORL_RECORD_DERIVED(ModerationPhoto, IEvent, VORL_FIELD(error), VORL_FIELD(url), VORL_FIELD(limitCount))

struct ProfileCompletionUpdate : IEvent {
  static constexpr const char* kMethodName = "profile.completionUpdate";
  std::shared_ptr<ProfileCompletionState> newState;
};
VORL_RECORD_DERIVED(ProfileCompletionUpdate, IEvent, VORL_FIELD(newState))

// A player's public card changed.
struct ProfileUpdated : IEvent {
  static constexpr const char* kMethodName = "user.updateShortProfile";
  std::shared_ptr<ShortProfile> profile;
};
VORL_RECORD_DERIVED(ProfileUpdated, IEvent, VORL_FIELD(profile))

// The player's gallery photo changed; `photoOriginal` is the full-size photo.
struct UpdatePhotoGallery : IEvent {
  static constexpr const char* kMethodName = "photo.updateGallery";
  std::string photoOriginal;
};
VORL_RECORD_DERIVED(UpdatePhotoGallery, IEvent, VORL_FIELD(photoOriginal))

}  // namespace Vorl::Network::Events
