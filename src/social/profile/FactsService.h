#pragma once
// The facts flow of the own profile: the editing copy of the own facts, the facts dialogs (the
// list, the question picker, the answer and the delete confirmation), the save, and the server's
// moderation verdict. Slots are named by their slot id throughout.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/records/ExperimentRecords.h"
#include "engine/loop/Scene.h"
#include "data/player/ProfileFactsModel.h"
#include "ui/framework/ProfileFacts.h"

namespace Vorl {

class FactsController;
class PlayerStats;
class ProfileReadOnly;
struct ProductBasic;
namespace Network::Events {
struct FactsModerationResult;
struct FactsUpdateProfile;
}  // namespace Network::Events

class FactsService final : public UI::IProfileFacts {
 public:
  static constexpr const char* LOC_KEY_SKIP = "ostrel_skip";
  static constexpr const char* LOC_KEY_BACK = "ostrel_back";
  static constexpr const char* LOC_KEY_LATER = "later";
  static constexpr const char* MODERATION_PLC = "moderation";
  static constexpr const char* BACKEND_PLC = "backend";

  FactsService() = default;
  ~FactsService() { Dispose(); }
  FactsService(const FactsService&) = delete;
  FactsService& operator=(const FactsService&) = delete;

  void SetupDependencies(FactsController* factsController, PlayerStats* playerStats);
  void Dispose();
  FactsController* factsController() const { return _factsController; }
  PlayerStats* playerStats() const { return _playerStats; }

  // Null keeps the previous settings and model; otherwise a new model from the own profile
  // (unsaved edits are dropped).
  void Initialize(std::shared_ptr<Config::FactsSettings> settings);
  bool IsEnabled() const { return _factsSettings && _factsSettings->isEnabled; }

  void UpdateModelByProfileData(ProfileReadOnly* const& profileReadOnly);
  void ShowFactsInitialDialog(int32_t slotId, bool isNew, const std::string& fromPlace);
  void ShowUserFactsDialog(const std::string& fromPlace);
  void ShowFactsSelectionDialog(int32_t slotId, bool isNew, const std::string& fromPlace);
  std::string GetSkipButtonLocKey(bool isNew, bool isNoFacts) const;
  void ShowEditFactDialog(const Config::FactItem& factItem, int32_t slotId, const std::string& errorText,
                          const std::string& answerText = "");
  void ShowDeleteFactsDialog(int32_t slotId);
  void OnSlotAction(SlotButtonType buttonType, int32_t slotId);
  void OnAnswerFinished(const Config::FactItem& factItem, int32_t slotId, const std::string& answer);
  bool TrySetFactAnswer(const Config::FactItem& factItem, int32_t slotId, const std::string& answer);
  void DeleteFact(int32_t slotId);
  void BackFromDeleteDialog();
  void BackFromSelectionDialog();
  void TrySaveFacts(std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed = nullptr) override;
  // Drops unsaved edits: the model takes the own profile's facts again.
  void ResetFacts() override;
  std::shared_ptr<ProductBasic> GetRewardInfo() const;

  const ProfileFactsModel* model() const { return _profileFactsModel ? &*_profileFactsModel : nullptr; }
  bool isSaveCompleted() const { return _isSaveCompleted; }

 private:
  void OnModerationResult(const Network::Events::FactsModerationResult& result);
  void OnFactsUpdateProfile(const Network::Events::FactsUpdateProfile& eventData);
  ProfileReadOnly* OwnProfile() const;

  std::shared_ptr<Config::FactsSettings> _factsSettings;
  PlayerStats* _playerStats = nullptr;
  engine::Weak<PlayerStats> _playerStatsHandle;
  std::optional<ProfileFactsModel> _profileFactsModel;
  FactsController* _factsController = nullptr;
  bool _isSaveCompleted = false;
  bool _profileSubscribed = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
