/*
 * Puts a good on or takes it off in two steps: the own profile changes first, then the request
 * goes to the server. Only badges, name colours and message colours touch the profile here; other
 * kinds go straight to the request. A colour is looked up first in the VIP controller and then in
 * the benefits catalogue. Both dependencies are plain pointers that may be null, in which case the
 * step that needs them is skipped.
 */
#include "progress/inventory/InventoryController.h"

#include "core/mapping/RecordMapping.h"
#include "data/config/GameConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/IgnoredAnswer.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"

namespace Vorl {

namespace {

// The reward gradient of the first benefit of `type` that gives `id`.
std::shared_ptr<ColorGradient> BenefitGradient(BenefitType type, const std::string& id,
                                               std::shared_ptr<ColorGradient> Config::VipNonPrizeReward::*gradient) {
  // A null result means no colour, so a missing config and an unknown id look the same to the
  // caller.
  if (!GameConfig::hasInstance()) return nullptr;
  const auto config = GameConfig::instance()->benefitsConfig();
  if (!config || config->benefits.empty()) return nullptr;
  for (const Config::VipBenefit& benefit : config->benefits) {
    if (benefit.type != type || !benefit.reward || !benefit.reward->nonPrizeReward) continue;
    if (benefit.reward->nonPrizeReward->id != id) continue;
    // The first benefit with this id ends the search, even when its gradient is null.
    return (*benefit.reward->nonPrizeReward).*gradient;
  }
  return nullptr;
}

// Copies the gradient, so the profile owns its colours apart from the place they came from. An
// empty gradient counts as none, which lets the caller try the catalogue next.
std::shared_ptr<ColorGradient> Shared(const ColorGradient* gradient) {
  return gradient && !gradient->IsEmpty() ? std::make_shared<ColorGradient>(*gradient) : nullptr;
}

}  // namespace

std::shared_ptr<ColorGradient> InventoryController::TryGetNameColorGradient(const std::string& id) {
  return BenefitGradient(BenefitType::nameColor, id, &Config::VipNonPrizeReward::nameColorGradient);
}

std::shared_ptr<ColorGradient> InventoryController::TryGetMessageColor(const std::string& id) {
  return BenefitGradient(BenefitType::messageColor, id, &Config::VipNonPrizeReward::messageColorGradient);
}

void InventoryController::ActivateItem(const ExpiredGood& good) {
  UpdateProfileData(good);
  Network::ActivateItemRequest request;
  request.id = good.id;
  request.type = good.type;
  if (_backendConnection) _backendConnection->SendServerRequestAsync<Network::ActivateItemRequest, IgnoredAnswer>(request, nullptr, nullptr);
}

void InventoryController::DeactivateItem(Artifact::Type itemType) {
  UpdateDeactivateProfileData(itemType);
  Network::DeactivateItemRequest request;
  request.type = itemType;
  if (_backendConnection) _backendConnection->SendServerRequestAsync<Network::DeactivateItemRequest, IgnoredAnswer>(request, nullptr, nullptr);
}

void InventoryController::UpdateProfileData(const ExpiredGood& good) {
  Profile* profile = PlayerStats::OwnProfile();
  if (!profile) return;
  switch (good.type) {
    case Artifact::Type::MessageColors: {
      std::shared_ptr<ColorGradient> gradient = _vipSystemController ? Shared(_vipSystemController->GetMessageColorByItemId(good.id)) : nullptr;
      if (!gradient) gradient = TryGetMessageColor(good.id);
      // When neither source knows the id this stores null, so the former colour goes away instead
      // of staying under the new good.
      profile->messageColorGradient = std::move(gradient);
      break;
    }
    case Artifact::Type::NameColors: {
      std::shared_ptr<ColorGradient> gradient;
      if (_vipSystemController) {
        const ColorGradient level = _vipSystemController->GetNameColorByItemId(good.id);
        // The controller's answer lives in a local variable that ends with this block, so the
        // profile needs the copy Shared makes.
        gradient = Shared(&level);
      }
      if (!gradient) gradient = TryGetNameColorGradient(good.id);
      profile->nameColorGradient = std::move(gradient);
      break;
    }
    case Artifact::Type::Badges: {
      // Only a badge's exact name: a number or another text is no badge and changes nothing.
      for (const auto& [value, name] : VorlEnumNames(static_cast<BadgeType*>(nullptr)))
        if (good.id == name) {
          profile->badgeType = value;
          break;
        }
      break;
    }
    default:
      break;
  }
}

void InventoryController::UpdateDeactivateProfileData(Artifact::Type itemType) {
  Profile* profile = PlayerStats::OwnProfile();
  if (!profile) return;
  switch (itemType) {
    // A badge has no null state: taking it off means going back to vip0.
    case Artifact::Type::Badges: profile->badgeType = BadgeType::vip0; break;
    case Artifact::Type::NameColors: profile->nameColorGradient = nullptr; break;
    case Artifact::Type::MessageColors: profile->messageColorGradient = nullptr; break;
    default: break;
  }
}

}  // namespace Vorl
