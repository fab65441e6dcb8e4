/*
 * Joins the medal configuration, the player's profile, the slot records and the server updates,
 * and opens the medal dialogs. SetupDependencies must come before Initialize, which subscribes to
 * the update service and the VIP level; Clear undoes those subscriptions. An edit starts as a
 * changed copy of the equipped list, goes out through UpdateEquippedMedalsData, and reaches the
 * profile and the slots only with the answer. Profile updates pushed by the service refill the
 * slots from the profile list instead.
 */
#include "progress/mentors/AchievementMedalsController.h"

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/VipLevelSource.h"
#include "engine/device/Preferences.h"
#include "progress/mentors/AchievementsUpdateService.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl {

namespace {
constexpr const char* kPromoShownKey = "achievementMedalsPromoShown";

std::shared_ptr<Config::AchievementMedalsConfig> MedalsConfig() {
  return GameConfig::ModuleConfig<Config::AchievementMedalsConfig>();
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// AchievementsUpdateService, and a unique_ptr needs the complete type to delete it.
AchievementMedalsController::AchievementMedalsController() = default;
// Clear still calls the VIP level source, so that object must outlive this controller or the next
// SetupDependencies call.
AchievementMedalsController::~AchievementMedalsController() { Clear(); }

void AchievementMedalsController::SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection,
                                                    IVipLevelSource* vipSystemController) {
  // Must run before the pointers are replaced: the subscriptions have to be removed from the old
  // service and the old level source, which are out of reach afterwards.
  Clear();
  _playerStats = playerStats;
  _backendConnection = backendConnection;
  _vipSystemController = vipSystemController;
  _achievementsUpdateService = std::make_unique<AchievementsUpdateService>(playerStats, backendConnection);
  _achievementMedalSlotsService = std::make_unique<AchievementMedalSlotService>(playerStats);
}

void AchievementMedalsController::Initialize() {
  // Removes the subscriptions of an earlier load, so that repeated loads do not make one event
  // arrive twice.
  Clear();
  ++initializeCount;
  // The run is already counted at this point, so `initializeCount` also rises for loads where the
  // module is off, while `initialized` stays false.
  if (!enabled() || !_achievementsUpdateService) return;
  initialized = true;
  _achievementsUpdateService->Initialize();
  _achievementMedalSlotsService->Initialize();
  // Subscribed after both services have initialized, so nothing they raise while starting up
  // reaches the handlers below.
  _medalSubscription = _achievementsUpdateService->onMedalUpdated.Add({this, &AchievementMedalsController::OnMedalUpdated});
  _profileSubscription = _achievementsUpdateService->onProfileUpdated.Add({this, &AchievementMedalsController::OnSlotsUpdated});
  _newSubscription = _achievementsUpdateService->onNewAchievementAdded.Add({this, &AchievementMedalsController::OnNewAchievementAdded});
  if (_vipSystemController)
    _levelSubscription = _vipSystemController->levelUpdated().Add({this, &AchievementMedalsController::OnLevelUpdated});
}

// Runs from the destructor, SetupDependencies and Initialize, so it must cope with missing
// services and with handles that are already zero.
void AchievementMedalsController::Clear() {
  initialized = false;
  if (_achievementsUpdateService) {
    // A module switched off keeps no push of the last load.
    _achievementsUpdateService->Clear();
    _achievementsUpdateService->onMedalUpdated.RemoveRegistration(_medalSubscription);
    _achievementsUpdateService->onProfileUpdated.RemoveRegistration(_profileSubscription);
    _achievementsUpdateService->onNewAchievementAdded.RemoveRegistration(_newSubscription);
  }
  if (_vipSystemController) _vipSystemController->levelUpdated().RemoveRegistration(_levelSubscription);
  _medalSubscription = _profileSubscription = _newSubscription = _levelSubscription = 0;
}

bool AchievementMedalsController::enabled() const {
  return GameConfig::ModuleEnabled<Config::AchievementMedalsConfig>() && MedalsConfig() != nullptr;
}

// The list is a copy, but the records in it are shared with the slot service, so a state change
// shows through lists handed out earlier.
std::vector<std::shared_ptr<AchievementMedalSlotData>> AchievementMedalsController::slotsData() const {
  return _achievementMedalSlotsService ? _achievementMedalSlotsService->slotsData() : std::vector<std::shared_ptr<AchievementMedalSlotData>>{};
}

// Writing through this reference changes the profile directly; the edit helpers below therefore
// take a copy first.
std::vector<AchievementMedalShort>& AchievementMedalsController::equippedMedals() {
  return _playerStats ? _playerStats->profile().achievementMedals : _noPlayerMedals;
}

// The pointer leads into the configuration and does not keep it alive, so callers here read or
// copy the medal at once and store no pointer.
const Config::AchievementMedal* AchievementMedalsController::GetMedal(MedalTypes medalType) const {
  auto config = MedalsConfig();
  if (!config) return nullptr;
  for (const auto& medal : config->medals)
    if (medal.medalType == medalType) return &medal;
  return nullptr;
}

bool AchievementMedalsController::CheckEmptySlots(MedalTypes medalType) const {
  const auto* medal = GetMedal(medalType);
  // A type the configuration does not know counts as an ordinary achievement, so any empty slot
  // other than the ring slot will do for it.
  const MedalVersion version = medal ? medal->version : MedalVersion::achievement;
  for (const auto& slot : slotsData())
    if (slot->currentState == AchievementMedalSlotData::SlotState::empty && slot->Accepts(version)) return true;
  return false;
}

std::vector<AchievementMedalShort> AchievementMedalsController::WithMedalAppended(MedalTypes medalType) const {
  // `auto` drops the reference, so this is a copy and the profile stays untouched. The cast is
  // needed only because equippedMedals is not const.
  auto list = const_cast<AchievementMedalsController*>(this)->equippedMedals();
  // An unknown type returns the list unchanged. Neither duplicates nor the number of slots are
  // checked here.
  if (const auto* medal = GetMedal(medalType)) list.push_back(*medal);
  return list;
}

std::optional<std::vector<AchievementMedalShort>> AchievementMedalsController::WithMedalReplaced(MedalTypes prevMedalType,
                                                                                               MedalTypes newMedalType) const {
  auto list = const_cast<AchievementMedalsController*>(this)->equippedMedals();
  const auto* medal = GetMedal(newMedalType);
  if (!medal) return std::nullopt;
  // With nothing to replace, the new medal becomes the only entry, whatever `prevMedalType` is.
  if (list.empty()) {
    list.push_back(*medal);
    return list;
  }
  // The new medal takes the old one's place in the list, and list order decides the slot:
  // replacing A by C in A, B gives C, B.
  for (auto& entry : list)
    if (entry.medalType == prevMedalType) {
      entry = *medal;
      return list;
    }
  return std::nullopt;
}

std::vector<AchievementMedalShort> AchievementMedalsController::WithMedalRemoved(MedalTypes medalType) const {
  auto list = const_cast<AchievementMedalsController*>(this)->equippedMedals();
  // Removes the first match only and leaves the loop at once, since erase invalidates the
  // iterator. Later medals move up: A, B, C without A becomes B, C, so B is then equipped in the
  // first open slot.
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->medalType == medalType) {
      list.erase(it);
      break;
    }
  return list;
}

void AchievementMedalsController::UpdateEquippedMedalsData(const std::vector<AchievementMedalShort>& medals,
                                                           std::function<void(const std::vector<MedalTypes>&)> onCompleted,
                                                           std::function<void(const std::string&)> onFailed) {
  if (!_achievementsUpdateService) {
    if (onFailed) onFailed("no backend connection");
    return;
  }
  // The ring is never sent; UpdateEquippedMedalsDataLocal carries it over from the profile when
  // the answer arrives.
  std::vector<MedalTypes> types;
  for (const auto& medal : medals)
    if (medal.version != MedalVersion::ring) types.push_back(medal.medalType);
  // The answer may arrive after this controller is destroyed. `_life` dies with it, so the lambda
  // checks the weak pointer before it touches `this`.
  std::weak_ptr<char> life = _life;
  _achievementsUpdateService->TryUpdateEquippedMedalsData(
      std::move(types),
      [this, life, onCompleted](const std::vector<MedalTypes>& answer) {
        if (life.expired()) return;
        if (onCompleted) onCompleted(answer);
        UpdateEquippedMedalsDataLocal(answer);
      },
      std::move(onFailed));
}

// Builds the new list from the answer's types in their order, dropping types the configuration
// lacks, and puts the profile's ring medals behind it. With A, ring, B in the profile and the
// answer B, C, the profile becomes B, C, ring.
void AchievementMedalsController::UpdateEquippedMedalsDataLocal(const std::vector<MedalTypes>& medalTypes) {
  std::vector<AchievementMedalShort> fresh;
  for (MedalTypes type : medalTypes)
    if (const auto* medal = GetMedal(type)) fresh.push_back(*medal);
  auto& list = equippedMedals();
  // The rings must be moved out before the assignment below overwrites the profile's list.
  std::vector<AchievementMedalShort> kept;
  for (auto& medal : list)
    if (medal.version == MedalVersion::ring) kept.push_back(std::move(medal));
  list = fresh;
  list.insert(list.end(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  // Only the ringless list is passed: the slot service leaves the ring slot alone when a list has
  // no ring.
  if (_achievementMedalSlotsService) _achievementMedalSlotsService->EquipMedalsInSlot(&fresh);
  std::string shown;
  for (const auto& medal : fresh) shown += (shown.empty() ? "" : ", ") + std::to_string(static_cast<int>(medal.medalType));
  Logg::Log("[AchievementMedalsController] Equipped medals: " + shown);
}

void AchievementMedalsController::ShowMedalProgressDialog(MedalTypes medalType, std::function<void(MedalTypes)> onEquip,
                                                          std::function<void(MedalTypes)> onUnequip) {
  UI::AchievementMedalProgressParameters parameters;
  // The dialog gets its own copy of the medal, so it does not depend on the configuration staying
  // loaded.
  if (const auto* medal = GetMedal(medalType)) parameters.medal = std::make_shared<const Config::AchievementMedal>(*medal);
  parameters.onEquipPressed = std::move(onEquip);
  parameters.onUnequipPressed = std::move(onUnequip);
  // Read from the slots, not from the profile list, so a medal that found no slot does not count
  // as equipped.
  for (const auto& slot : slotsData()) parameters.isEquipped = parameters.isEquipped || slot->currentMedalType() == medalType;
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::AchievementMedalProgressDialogKey>(std::any(std::move(parameters)));
}

void AchievementMedalsController::CheckPromoDialog() {
  ++promoChecks;
  auto config = MedalsConfig();
  if (!enabled() || !config || !config->isTutorialEnabled || engine::Preferences::HasKey(kPromoShownKey)) return;
  // Returns before the key is written, so a check made while no dialogs can be opened does not use
  // up the single showing.
  if (!UI::Openers::hasInstance()) return;
  UI::Openers::instance()->ShowDialogImmediately<UI::AchievementMedalsPromoDialogKey>();
  // Offered once: a later start or lobby asks no more.
  engine::Preferences::SetInt(kPromoShownKey, 1);
}

void AchievementMedalsController::TutorialCompleteSend() {
  if (_achievementsUpdateService) _achievementsUpdateService->TutorialCompleteSend();
}

void AchievementMedalsController::OnSlotsUpdated() {
  // The slots are refilled before the event goes out, so its listeners read the new medals from
  // slotsData.
  if (_achievementMedalSlotsService) _achievementMedalSlotsService->EquipMedalsInSlot(&equippedMedals());
  onSlotsUpdated.Invoke();
}

void AchievementMedalsController::OnNewAchievementAdded(const AchievementMedalShort& medal) {
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::AchievementMedalReceivedDialogKey>(
        std::any(UI::AchievementMedalReceivedParameters{medal}));
}

void AchievementMedalsController::OnLevelUpdated() {
  if (!_vipSystemController || !_achievementMedalSlotsService) return;
  // Thresholds rather than exact levels, so a jump over a level still opens both slots: level 2
  // opens none, 3 opens vip3, 4 or more opens vip3 and vip4. A lower level locks nothing again.
  const int level = _vipSystemController->currentLevelNumber();
  if (level < minVipLevel) return;
  _achievementMedalSlotsService->UnlockVipSlotLocal(AchievementMedalSlotType::vip3);
  if (level >= minVipLevel + 1) _achievementMedalSlotsService->UnlockVipSlotLocal(AchievementMedalSlotType::vip4);
}

}  // namespace Vorl
