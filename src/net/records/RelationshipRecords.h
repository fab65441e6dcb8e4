/*
 * Holds the love house, weddings top, courtship and ring records, with small methods that look up
 * or update them in place. LoveHouseConfig extends LoveHouseShortConfig, the form a top entry
 * carries, and RelationshipProfileData joins a love house with a courtship state.
 * RelationshipConfig gathers the module's four parts behind pointers that stay null until filled.
 * The records keep wedding states as plain int32_t members, not as WeddingState, so a number
 * outside the enum can be stored too.
 */
#pragma once
// Love houses, the weddings top and a player's courtship state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Travels as a plain number in the wedding-state event.
enum class WeddingState {
  // These numbers are what arrives, so renumbering a value would make a received state read as
  // another one.
  None = 0,
  Lonely = 1,
  WaitingResponse = 2,
  ProposalReceived = 3,
  LowLevelToPropose = 10,
  MakeQuickProposalClient = 104,
  LonelyUnlovedClient = 105,
};
// Repeats all seven values by name; a value added above needs an entry here too.
VORL_ENUM_NAMES(WeddingState, None, Lonely, WaitingResponse, ProposalReceived, LowLevelToPropose,
                MakeQuickProposalClient, LonelyUnlovedClient)

struct LoveHouseShortConfig {
  std::vector<ShortProfile> partners;
  // The ring shown.
  int32_t publicRing = 0;
  int32_t lovePoints = 0;
};
VORL_RECORD(LoveHouseShortConfig, VORL_FIELD(partners), VORL_FIELD(publicRing), VORL_FIELD(lovePoints))

struct LoveHouseConfig : LoveHouseShortConfig {
  // Ring ids.
  std::vector<int32_t> equippedRings;
  int64_t coupleTime = 0;
  int32_t currentLevel = 0;
};
// Names the base instead of repeating partners, publicRing and lovePoints.
VORL_RECORD_DERIVED(LoveHouseConfig, LoveHouseShortConfig, VORL_FIELD(equippedRings), VORL_FIELD(coupleTime),
                    VORL_FIELD(currentLevel))

struct WeddingsTopElementData {
  int32_t place = 0;
  // The short form: equipped rings, couple time and level are not available for a listed house.
  std::shared_ptr<LoveHouseShortConfig> house;
};
VORL_RECORD(WeddingsTopElementData, VORL_FIELD(place), VORL_FIELD(house))

struct WeddingsTopData {
  // The player's own place and points stand apart from top, so they can be set when the player is
  // not among its entries.
  int32_t myPlace = 0;
  int32_t myPoints = 0;
  std::vector<WeddingsTopElementData> top;
};
VORL_RECORD(WeddingsTopData, VORL_FIELD(myPlace), VORL_FIELD(myPoints), VORL_FIELD(top))

// A player's courtship state.
struct FlirtationConfig {
  bool canAdmire = false;
  int32_t price = 0;
  int32_t duration = 0;
  // The current admirer.
  std::shared_ptr<ShortProfile> admirer;
};
VORL_RECORD(FlirtationConfig, VORL_FIELD(canAdmire), VORL_FIELD(price), VORL_FIELD(duration), VORL_FIELD(admirer))

// A profile's relationship block.
struct RelationshipProfileData {
  int32_t relationshipUsersCount = 0;
  std::shared_ptr<LoveHouseConfig> loveHouse;
  std::shared_ptr<FlirtationConfig> flirtation;
  int32_t weddingState = 0;

  // Absent values are stored as absent.
  void UpdateRelationshipData(std::shared_ptr<LoveHouseConfig> lh, std::shared_ptr<FlirtationConfig> fl) {
    // Both pointers are replaced together, while relationshipUsersCount and weddingState keep
    // their old values; a caller with a new wedding state has to set it separately.
    loveHouse = std::move(lh);
    flirtation = std::move(fl);
  }
};
VORL_RECORD(RelationshipProfileData, VORL_FIELD(relationshipUsersCount), VORL_FIELD(loveHouse), VORL_FIELD(flirtation),
            VORL_FIELD(weddingState))

struct WeddingRing {
  int32_t id = 0;
  std::string title;
  std::shared_ptr<ProductBasic> cost;
  int32_t lovePoints = 0;
  std::string bgColor;
  // Changed through SetRingOwn, as both ring lookups hand out const pointers.
  bool isOwned = false;
};
VORL_RECORD(WeddingRing, VORL_FIELD(id), VORL_FIELD(title), VORL_FIELD(cost), VORL_FIELD(lovePoints), VORL_FIELD(bgColor),
            VORL_FIELD(isOwned))

struct WeddingRingsConfig {
  std::vector<WeddingRing> rings;
  // Ring image address template.
  std::string templateUrl;

  // Sets `isOwned` of the first ring with that id; an unknown id changes nothing.
  void SetRingOwn(int32_t ringId, bool isOwned);
  // The dearest ring, the last of equally dear ones; none for an empty list.
  const WeddingRing* GetBestRing() const;
  // Null for an unknown id; with duplicate ids the first ring is returned, the same one SetRingOwn
  // changes. The pointer, like that of GetBestRing, leads into rings, so it must not be kept after
  // the vector is refilled or the config is destroyed.
  const WeddingRing* GetRingById(int32_t id) const;
};
VORL_RECORD(WeddingRingsConfig, VORL_FIELD(rings), VORL_FIELD(templateUrl))

struct LoveHouseLevel {
  int32_t level = 0;
  int32_t pointsGoal = 0;
};
VORL_RECORD(LoveHouseLevel, VORL_FIELD(level), VORL_FIELD(pointsGoal))

struct LoveHouseInfo {
  std::string faqAnchor;
  std::string houseImageUrlTemplate;
  std::string houseMiniImageUrlTemplate;
  std::string houseLevelImageUrlTemplate;
  std::vector<LoveHouseLevel> levels;
};
VORL_RECORD(LoveHouseInfo, VORL_FIELD(faqAnchor), VORL_FIELD(houseImageUrlTemplate), VORL_FIELD(houseMiniImageUrlTemplate),
            VORL_FIELD(houseLevelImageUrlTemplate), VORL_FIELD(levels))

struct MarriageInfo {
  std::string faqAnchor;
  // The player's wedding state.
  int32_t state = 0;
  int32_t proposalTimeout = 0;
  int32_t proposalCooldown = 0;
  bool weddingAvailable = false;

  // Stores the number as given, without comparing it to WeddingState or touching weddingAvailable.
  void SetWeddingState(int32_t newState) { state = newState; }
  // Nothing clears it but new configuration.
  void SetWeddingAvailable() { weddingAvailable = true; }
};
VORL_RECORD(MarriageInfo, VORL_FIELD(faqAnchor), VORL_FIELD(state), VORL_FIELD(proposalTimeout),
            VORL_FIELD(proposalCooldown), VORL_FIELD(weddingAvailable))

struct FlirtationInfo {
  std::string faqAnchor;
  bool isMiniWidgetInProfile = false;
  int32_t roomAnimationInterval = 0;
};
VORL_RECORD(FlirtationInfo, VORL_FIELD(faqAnchor), VORL_FIELD(isMiniWidgetInProfile), VORL_FIELD(roomAnimationInterval))

// Module "relationship".
struct RelationshipConfig {
  // Test for null before asking for a ring.
  std::shared_ptr<WeddingRingsConfig> weddingRings;
  std::shared_ptr<LoveHouseInfo> loveHouseInfo;
  std::shared_ptr<MarriageInfo> marriageInfo;
  std::shared_ptr<FlirtationInfo> flirtationInfo;
  std::string faqUrl;
};
VORL_RECORD(RelationshipConfig, VORL_FIELD(weddingRings), VORL_FIELD(loveHouseInfo), VORL_FIELD(marriageInfo),
            VORL_FIELD(flirtationInfo), VORL_FIELD(faqUrl))

}  // namespace Vorl::Config
