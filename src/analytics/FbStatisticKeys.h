#pragma once

namespace Vorl {

// Event names of the social SDK's analytics (IStatisticService::SendDefaultEvent).
struct FbStatisticKeys {
  static constexpr const char* remarketingOfferBought = "remarketing_offer_bought";
  static constexpr const char* remarketingTutorStarted = "remarketing_tutor_started";
  static constexpr const char* remarketingTutorFinished = "remarketing_tutor_finished";
  static constexpr const char* remarketingVorlesFinished = "remarketing_vorles_finished";
};

}  // namespace Vorl
