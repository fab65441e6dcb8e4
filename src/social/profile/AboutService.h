#pragma once
// The about-me flow of the own profile: the settings of the feature, the questionnaire answers,
// the generation attempts and proposals, the dialog sequence from the start dialog through the six
// questionnaire steps to the proposals, the save and the skip, and the server's moderation verdict
// on a saved text. The own profile's text changes only when the moderator accepts one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "net/records/ExperimentRecords.h"
#include "engine/loop/Scene.h"
#include "social/profile/AboutController.h"
#include "data/player/ProfileAboutModel.h"
#include "ui/framework/AboutFlow.h"

namespace Vorl {

class PlayerStats;
class ProfileReadOnly;
struct ProductBasic;

class AboutService final : public UI::IAboutFlow {
 public:
  static constexpr uint64_t GENERATION_COOLDOWN = 86400;
  static constexpr const char* LOC_KEY_DESC = "ostrel_step_from_amount";
  static constexpr const char* LOC_KEY_DESCRIPTION = "ostrel_about_dlg_desc";
  static constexpr const char* DESCRIPTION_TEXT = "Fill out a little about yourself to find like-minded people";
  static constexpr const char* LOC_KEY_CANCEL = "ostrel_cancel";
  static constexpr const char* LOC_KEY_SKIP = "ostrel_skip";

  using FailedCallback = UI::IAboutFlow::FailedCallback;

  AboutService() = default;
  ~AboutService() { Dispose(); }
  AboutService(const AboutService&) = delete;
  AboutService& operator=(const AboutService&) = delete;

  void SetupDependencies(AboutController* aboutController, PlayerStats* playerStats);
  void Dispose();
  AboutController* aboutController() const { return _aboutController; }
  PlayerStats* playerStats() const { return _playerStats; }

  // Null keeps the previous settings and attempts.
  void Initialize(std::shared_ptr<Config::AboutSettings> aboutSettings);
  bool IsEnabled() const { return _aboutSettings && _aboutSettings->isEnabled; }

  void TryRunDialogSequence(const std::string& fromPlace, std::shared_ptr<ProductBasic> reward, bool isNew,
                            std::function<void()> onCompleted) override;
  std::string GetCurrentAboutText() const;
  void SetField(AboutModelFieldType fieldType, const std::string& value, bool isEnabled) override;
  void SetFieldEnabled(AboutModelFieldType fieldType, bool isEnabled) override;
  void ShowAIHelpDialog() override;
  void ShowDialogByField(AboutModelFieldType fieldType) override;
  static std::string GetStepText(int stepId, int maxSteps);
  std::vector<Config::ConstitutionSetting> GetConstitutionSettings() const;
  void ShowGeneratedResultDialog() override;
  void ApplyGeneratedText(const std::string& text, const std::string& fromPlace) override;
  // One generation request while attempts are left; none and no callback otherwise.
  void TryGenerateAboutText(std::function<void()> onCompleted, FailedCallback onFailed) override;
  void SaveAboutText(const std::string& text, bool isGenerated, std::function<void()> onCompleted, FailedCallback onFailed) override;
  void SendAboutCancelled() override;
  // Grants one attempt once the refill time has come and none is left.
  void OnTimerEnded() override;
  bool IsGenerationAvailable() const;
  std::shared_ptr<ProductBasic> GetRewardInfo() const;

  // Generated proposals in arrival order; only appended.
  RX::ReactiveCollection<std::string> generatedTexts;
  // Empty until the first Initialize with settings.
  RX::ReactiveProperty<std::shared_ptr<const GenerationInfo>> generationInfo;
  RX::ReactiveCollection<std::string>& GeneratedTexts() override { return generatedTexts; }
  RX::ReactiveProperty<std::shared_ptr<const GenerationInfo>>& GenerationAttempts() override { return generationInfo; }

  const ProfileAboutModel& model() const { return _profileAboutModel; }
  bool isSaveCompleted() const { return _isSaveCompleted; }

  // The device's UTC clock in Unix seconds; tests may replace it.
  std::function<uint64_t()> now;

 private:
  void ShowAboutDialog(const std::string& fromPlace, std::string newText, std::shared_ptr<ProductBasic> reward, bool isNew,
                       bool isGenerated);
  void OnSendCompleted();
  void OnAboutUpdateProfile(const Network::Events::AboutUpdateProfile& data);
  void OnModerationResult(const Network::Events::AboutModerationResult& data);
  void OnAboutGenerationResult(const std::string& text);
  void OnProfileUpdated(ProfileReadOnly* const& profile);
  uint64_t Now() const;
  uint64_t NextGenerationTs() const;

  std::shared_ptr<Config::AboutSettings> _aboutSettings;
  PlayerStats* _playerStats = nullptr;
  engine::Weak<PlayerStats> _playerStatsHandle;
  AboutController* _aboutController = nullptr;
  ProfileAboutModel _profileAboutModel;
  bool _isSaveCompleted = false;
  std::function<void()> _onSendCompleted;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
