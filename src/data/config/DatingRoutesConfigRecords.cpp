/*
 * Holds the mapping of the dating routes records and the two state changes that need more than an
 * assignment: taking a hint off a quest and moving a location to another intro scene.
 */
#include "data/config/DatingRoutesConfigRecords.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include <algorithm>

namespace Vorl::Config {

VORL_RECORD_IMPL(DatingRoutesPaidContent, DatingRoutesPaidContentInfo, DatingRoutesAdsContent, DatingRoutesQuestProgress,
                 DatingRoutesQuestTutorialInfo, DatingRoutesQuestButton, DatingRoutesQuest, DatingRoutesAnswer,
                 DatingRoutesLineOpponent, DatingRoutesEmotionAnimation, DatingRoutesLine, DatingRoutesDialog,
                 DatingRoutesGirl, DatingRoutesAnimation, DatingRoutesSceneInfo, DatingRoutesAutoStartedDialog,
                 DatingRoutesLocation, DatingRoutesPhoto, DatingRoutesPhotoGalleryItem, DatingRoutesPhotoGallery,
                 DatingRoutes61Data, DatingRoutes61QuestData, DatingRoutesConfig, DatingRoutesOnboardingPartner,
                 DatingRoutesOnboardingInfo, GameOnboardingConfig)

void DatingRoutesQuest::RemoveHintFromQuest(const std::string& hintType) {
  // Only the first match goes: {"a", "b", "a"} without "a" becomes {"b", "a"}. A hint that is not
  // there changes nothing, and the check is needed because erasing end() is undefined.
  auto it = std::find(hints.begin(), hints.end(), hintType);
  if (it != hints.end()) hints.erase(it);
}

void DatingRoutesLocation::SetNextSceneByIndex(int32_t index) {
  // The sign is tested before the cast to the unsigned size. With three scenes 0 to 2 pass; with
  // no scenes every index is refused.
  if (index < 0 || static_cast<size_t>(index) >= intro.size()) {
    Logg::LogError("Intro scene out of range intro.Count = " + std::to_string(intro.size()) +
                   " index = " + std::to_string(index));
    return;
  }
  // The scene's id is stored, not its position, so the choice does not depend on the order of
  // intro afterwards.
  currentSceneId = intro[static_cast<size_t>(index)].id;
}

}  // namespace Vorl::Config
