/*
 * Runs the about-me flow between the controller, the player's profile and the dialogs. Dialogs
 * write answers into the profile model, a generation request sends a copy of that model, and the
 * proposals come back separately as pushes that are collected in generatedTexts. The answer to the
 * request only refreshes generationInfo, which decides whether another attempt may start. A saved
 * text waits for the moderation push, which either updates the profile or reopens the start dialog
 * with the refusal. SetupDependencies wires the events and Initialize brings the settings; until
 * then the dialog sequence does not open.
 */
#include "social/profile/AboutService.h"

#include <ctime>

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/TextUtils.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/AboutQuestionDialogs.h"
#include "dialogs/social/AboutWizardDialogs.h"
#include "dialogs/social/SocialDialogs.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/PreloginProfileRecords.h"
#include "social/profile/services/EditorDialogs.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {

using namespace FeatureDialogs;
using Merovint::Utils::FunctionalTaskWithResult;
using Merovint::Utils::FunctionalTaskWithResultAnd2Parameters;
using Merovint::Utils::FunctionalTaskWithResultAndParameter;
using Network::AboutCancelResponse;
using Network::GenerateAboutResponse;
using Network::SaveAboutResponse;

void AboutService::SetupDependencies(AboutController* aboutController, PlayerStats* playerStats) {
  // Detaches from the previous controller and player state before the pointers are replaced;
  // afterwards the old ones could no longer be reached and would keep calling this service.
  Dispose();
  _aboutController = aboutController;
  _playerStats = playerStats;
  // The model is rebuilt from the new player's profile, so answers given under the previous
  // dependencies are dropped.
  _profileAboutModel = ProfileAboutModel(_playerStats ? _playerStats->profile().readOnly() : nullptr);
  if (_aboutController) {
    _aboutController->onAboutUpdateProfile += {this, &AboutService::OnAboutUpdateProfile};
    _aboutController->onAboutModerationResult += {this, &AboutService::OnModerationResult};
    _aboutController->onAboutGenerationComplete += {this, &AboutService::OnAboutGenerationResult};
  }
  if (_playerStats) {
    // The weak handle is what Dispose uses later, as the raw pointer cannot tell whether the
    // component still exists.
    _playerStatsHandle = _playerStats->weak<PlayerStats>();
    _playerStats->onProfileChanged += {this, &AboutService::OnProfileUpdated};
  }
}

void AboutService::Dispose() {
  // The controller is held by a raw pointer and touched here, also from the destructor, so it must
  // outlive this service.
  if (_aboutController) {
    _aboutController->onAboutUpdateProfile -= {this, &AboutService::OnAboutUpdateProfile};
    _aboutController->onAboutModerationResult -= {this, &AboutService::OnModerationResult};
    _aboutController->onAboutGenerationComplete -= {this, &AboutService::OnAboutGenerationResult};
  }
  // The player state is a scene component: it may be gone before the service.
  if (auto* stats = _playerStatsHandle.get()) stats->onProfileChanged -= {this, &AboutService::OnProfileUpdated};
  _playerStatsHandle = {};
}

void AboutService::Initialize(std::shared_ptr<Config::AboutSettings> aboutSettings) {
  if (!aboutSettings) {
    Logg::LogError("[AboutService] AboutSettings is null! Service cannot be initialized.");
    return;
  }
  _aboutSettings = std::move(aboutSettings);
  // Set after _aboutSettings, so whoever reacts to the new attempts already finds the matching
  // settings. The counts from the settings replace those left by earlier answers.
  generationInfo.SetValue(std::make_shared<const GenerationInfo>(
      GenerationInfo{_aboutSettings->attemptsAmount, _aboutSettings->maxAttemptsAmount, _aboutSettings->nextGenerationTs}));
}

uint64_t AboutService::Now() const { return now ? now() : static_cast<uint64_t>(std::time(nullptr)); }

// Without generation info the time is 0, which as a Unix time lies in the past.
uint64_t AboutService::NextGenerationTs() const { return generationInfo.value() ? generationInfo.value()->generateTs : 0; }

bool AboutService::IsGenerationAvailable() const {
  const auto& info = generationInfo.value();
  if (!info) return false;
  // A passed refill time is enough even with no attempts left. With 0 attempts and generateTs 1000
  // this is true from 1000 on, yet TryGenerateAboutText still sends nothing until OnTimerEnded has
  // granted the attempt.
  return info->attemptsCount > 0 || Now() >= info->generateTs;
}

std::shared_ptr<ProductBasic> AboutService::GetRewardInfo() const {
  // The reward is offered for the first accepted save request only: once SaveAboutText completes,
  // the dialogs opened later get none from here.
  if (_isSaveCompleted || !_aboutSettings) return nullptr;
  return _aboutSettings->reward;
}

std::string AboutService::GetCurrentAboutText() const {
  return _playerStats ? _playerStats->profile().readOnly()->about() : std::string();
}

void AboutService::SetField(AboutModelFieldType fieldType, const std::string& value, bool isEnabled) {
  _profileAboutModel.SetFiled(fieldType, value, isEnabled);
}

void AboutService::SetFieldEnabled(AboutModelFieldType fieldType, bool isEnabled) {
  _profileAboutModel.SetFieldEnabled(fieldType, isEnabled);
}

std::string AboutService::GetStepText(int stepId, int maxSteps) {
  const std::string text = UI::Dialogs::Loc(LOC_KEY_DESC, "Step {number} from {amount}");
  using Utils::TextUtils;
  // Step 2 of 6 turns the default text into "Step 2 from 6". The markers must stay as they are in
  // the localized texts, or the numbers are not filled in.
  return TextUtils::ReplaceAll(TextUtils::ReplaceAll(text, "{number}", std::to_string(stepId)), "{amount}", std::to_string(maxSteps));
}

std::vector<Config::ConstitutionSetting> AboutService::GetConstitutionSettings() const {
  return _aboutSettings ? _aboutSettings->constitutions : std::vector<Config::ConstitutionSetting>{};
}

// ---- The dialog sequence

void AboutService::TryRunDialogSequence(const std::string& fromPlace, std::shared_ptr<ProductBasic> reward, bool isNew,
                                        std::function<void()> onCompleted) {
  if (!IsEnabled()) {
    Logg::LogWarning("[AboutService] Service is not enabled!");
    return;
  }
  // The callback is kept only for a run with isNew set; in other runs it is dropped and never
  // called.
  if (onCompleted && isNew) _onSendCompleted = std::move(onCompleted);
  ShowAboutDialog(fromPlace, {}, std::move(reward), isNew, false);
}

void AboutService::ShowAboutDialog(const std::string& fromPlace, std::string newText, std::shared_ptr<ProductBasic> reward,
                                   bool isNew, bool isGenerated) {
  AboutStartDialog::ShowParameters p;
  // An empty newText means there is no proposal to show, so the player edits the text already in
  // the profile.
  p.inputText = newText.empty() ? GetCurrentAboutText() : std::move(newText);
  // A reward handed in by the caller wins over the one from the settings.
  p.reward = reward ? std::move(reward) : GetRewardInfo();
  p.cancelButtonText = isNew ? UI::Dialogs::Loc(LOC_KEY_SKIP, "Skip") : UI::Dialogs::Loc(LOC_KEY_CANCEL, "Cancel");
  p.isGenerationAvailable = IsGenerationAvailable();
  p.nextGenerationTs = NextGenerationTs();
  p.descriptionText = UI::Dialogs::Loc(LOC_KEY_DESCRIPTION, DESCRIPTION_TEXT);
  p.fromPlace = fromPlace;
  p.isGenerated = isGenerated;
  std::weak_ptr<char> life = _life;
  // The dialog can outlive the service. The weak copy of _life expires with the service, and it is
  // checked before this is touched.
  p.onCompleted = [this, life] {
    if (!life.expired()) OnSendCompleted();
  };
  QueueEditorDialog<AboutStartDialog>(std::move(p));
}

void AboutService::OnSendCompleted() {
  // Taken out of the member before the call, so it runs once and may itself start a new sequence
  // that stores another callback. The explicit null is needed because a moved-from std::function
  // has no specified content.
  auto callback = std::move(_onSendCompleted);
  _onSendCompleted = nullptr;
  if (callback) callback();
}

void AboutService::ShowAIHelpDialog() { QueueEditorDialog<AboutAIHelpDialog>(); }

void AboutService::ShowDialogByField(AboutModelFieldType fieldType) {
  // Must match the highest step number used below, since it is the total shown in each step text.
  constexpr int kSteps = 6;
  switch (fieldType) {
    case AboutModelFieldType::Height:
      QueueEditorDialog<AboutHeightDialog>(AboutStepParameters{GetStepText(1, kSteps)});
      return;
    case AboutModelFieldType::Constitution:
      QueueEditorDialog<AboutBodyDialog>(AboutBodyDialog::ShowParameters{GetStepText(2, kSteps), GetConstitutionSettings()});
      return;
    // Work and education share one dialog, so both open step 3.
    case AboutModelFieldType::Work:
    case AboutModelFieldType::Education:
      QueueEditorDialog<AboutCareerDialog>(AboutStepParameters{GetStepText(3, kSteps)});
      return;
    // The city step also covers gender, age and name, and gets the current state of all four
    // fields. Asking for one of those three on its own ends in the error branch.
    case AboutModelFieldType::City: {
      AboutOtherDialog::ShowParameters p;
      p.stepText = GetStepText(4, kSteps);
      p.city = _profileAboutModel.GetField(AboutModelFieldType::City);
      p.gender = _profileAboutModel.GetField(AboutModelFieldType::Gender);
      p.age = _profileAboutModel.GetField(AboutModelFieldType::Age);
      p.playerName = _profileAboutModel.GetField(AboutModelFieldType::Name);
      QueueEditorDialog<AboutOtherDialog>(std::move(p));
      return;
    }
    case AboutModelFieldType::Description:
      QueueEditorDialog<AboutDescriptionDialog>(AboutStepParameters{GetStepText(5, kSteps)});
      return;
    case AboutModelFieldType::Tone:
      QueueEditorDialog<AboutToneDialog>(AboutStepParameters{GetStepText(6, kSteps)});
      return;
    default:
      Logg::LogError("[AboutService] Unsupported field type: " + std::to_string(static_cast<int32_t>(fieldType)));
  }
}

// The dialog gets the attempts as they stand now; the value is an immutable snapshot, and later
// changes replace it in generationInfo.
void AboutService::ShowGeneratedResultDialog() { QueueEditorDialog<AboutGenerationDialog>(AboutGenerationDialog::ShowParameters{generationInfo.value()}); }

void AboutService::ApplyGeneratedText(const std::string& text, const std::string& fromPlace) {
  if (text.empty()) {
    Logg::LogError("[AboutService] Generated text is empty!");
    return;
  }
  // With isNew false the button reads Cancel and _onSendCompleted is left alone, so a callback
  // stored when the sequence began still runs once this dialog completes.
  ShowAboutDialog(fromPlace, text, nullptr, false, true);
}

// ---- Generation, save and skip

void AboutService::TryGenerateAboutText(std::function<void()> onCompleted, FailedCallback onFailed) {
  const auto& info = generationInfo.value();
  if (!info || info->attemptsCount <= 0 || !_aboutController) return;
  // A local copy lets the task's lambda work without capturing the service.
  AboutController* controller = _aboutController;
  // The task takes its own copy of the model, so answers edited while the request runs do not
  // change what is sent.
  auto task = std::make_shared<FunctionalTaskWithResultAndParameter<std::shared_ptr<GenerateAboutResponse>, ProfileAboutModel>>(
      [controller](auto state, ProfileAboutModel model) { return controller->SendGenerateTextRequest(state, model); },
      _profileAboutModel);
  std::weak_ptr<char> life = _life;
  // Only the counters are taken from the answer; the text arrives through OnAboutGenerationResult.
  // The old maximum is carried over, because SetValue replaces the whole record.
  task->onCompletedResult += [this, life, onCompleted](const std::shared_ptr<GenerateAboutResponse>& answer) {
    if (life.expired()) return;
    const auto& old = generationInfo.value();
    if (answer)
      generationInfo.SetValue(std::make_shared<const GenerationInfo>(
          GenerationInfo{answer->attempts, old ? old->maxAttempts : 0, answer->nextGenerationTs}));
    if (onCompleted) onCompleted();
  };
  // A failure without a server code is reported as None together with its error text.
  task->onFailed += [life, onFailed](const std::string& error) {
    if (life.expired()) return;
    Logg::LogError("[AboutService] Generate about text failed: " + error);
    if (onFailed) onFailed(AboutGenerateErrorCodes::None, error);
  };
  // The server's number is cast unchecked, so onFailed has to cope with values the enum does not
  // name.
  task->onFailedWithCode += [life, onFailed](const int32_t& code, const std::string& error) {
    if (life.expired()) return;
    Logg::LogError("[AboutService] Generate about text failed with code: " + std::to_string(code) + ", text: " + error);
    if (onFailed) onFailed(static_cast<AboutGenerateErrorCodes>(code), error);
  };
  task->Start();
}

void AboutService::SaveAboutText(const std::string& text, bool isGenerated, std::function<void()> onCompleted,
                                 FailedCallback onFailed) {
  if (!_aboutController) return;
  AboutController* controller = _aboutController;
  auto task = std::make_shared<FunctionalTaskWithResultAnd2Parameters<std::shared_ptr<SaveAboutResponse>, std::string, bool>>(
      [controller](auto state, std::string t, bool generated) { return controller->SaveAboutRequest(state, std::move(t), generated); },
      text, isGenerated);
  std::weak_ptr<char> life = _life;
  // The text goes to the moderator: the profile keeps its old text until the verdict accepts
  // the new one, so a refused text is never shown as the player's own.
  task->onCompleted += [this, life, onCompleted] {
    if (life.expired()) return;
    // Set before the callback, so a dialog opened from it no longer offers the reward.
    _isSaveCompleted = true;
    if (onCompleted) onCompleted();
  };
  task->onFailed += [life, onFailed](const std::string& error) {
    if (life.expired()) return;
    Logg::LogError("[AboutService] Save about text failed: " + error);
    if (onFailed) onFailed(AboutGenerateErrorCodes::None, error);
  };
  task->onFailedWithCode += [life, onFailed](const int32_t& code, const std::string& error) {
    if (life.expired()) return;
    Logg::LogError("[AboutService] Save about text failed with code: " + std::to_string(code) + ", text: " + error);
    if (onFailed) onFailed(static_cast<AboutGenerateErrorCodes>(code), error);
  };
  task->Start();
}

void AboutService::SendAboutCancelled() {
  if (!_aboutController) return;
  AboutController* controller = _aboutController;
  // Nobody listens to this task: a failed skip is neither logged nor reported to the caller.
  auto task = std::make_shared<FunctionalTaskWithResult<std::shared_ptr<AboutCancelResponse>>>(
      [controller](auto state) { return controller->SendCancel(state); });
  task->Start();
}

void AboutService::OnTimerEnded() {
  const auto& info = generationInfo.value();
  const uint64_t nowTs = Now();
  // Returns while attempts remain or the refill time lies ahead, so an early or repeated timer
  // signal does not add attempts.
  if (info && (info->attemptsCount > 0 || nowTs < info->generateTs)) return;
  const int32_t total = _aboutSettings ? _aboutSettings->maxAttemptsAmount : (info ? info->maxAttempts : 0);
  // One attempt is granted locally and the next refill is a day away: at 1000 with none left, the
  // record becomes 1 attempt with generateTs 87400. A repeated call then stops at the check above,
  // and the next server answer overwrites these values.
  generationInfo.SetValue(std::make_shared<const GenerationInfo>(GenerationInfo{1, total, nowTs + GENERATION_COOLDOWN}));
}

// ---- Pushes and profile changes

void AboutService::OnModerationResult(const Network::Events::AboutModerationResult& data) {
  // Acceptance needs both a zero code and a positive result; anything else is handled as a
  // refusal.
  if (data.moderationCode == 0 && data.moderationResult) {
    if (_playerStats) _playerStats->UpdateProfileAbout(data.text);
    return;
  }
  // A refusal also reaches a player whose settings have not arrived yet: the text was theirs.
  AboutStartDialog::ShowParameters p;
  p.reward = GetRewardInfo();
  // The refused text itself is put back for editing, not the profile's text, which has not
  // changed.
  p.inputText = data.text;
  p.isGenerationAvailable = IsGenerationAvailable();
  p.nextGenerationTs = NextGenerationTs();
  p.errorCode = data.moderationCode;
  p.errorText = data.moderationText;
  // A description sent with the verdict replaces the standard one.
  p.descriptionText = data.descriptionText.empty() ? UI::Dialogs::Loc(LOC_KEY_DESCRIPTION, DESCRIPTION_TEXT) : data.descriptionText;
  p.cancelButtonText = UI::Dialogs::Loc(LOC_KEY_CANCEL, "Cancel");
  // No onCompleted is set here, so finishing this dialog does not run the callback of a dialog
  // sequence.
  QueueEditorDialog<AboutStartDialog>(std::move(p));
}

void AboutService::OnAboutUpdateProfile(const Network::Events::AboutUpdateProfile& data) {
  // A prompt before the feature's settings have arrived has nothing to open.
  if (!IsEnabled()) {
    Logg::LogWarning("[AboutService] Service is not enabled!");
    return;
  }
  AboutUpdateProfileDialog::ShowParameters p;
  // A reward that comes with the push takes precedence over the one from the settings.
  p.reward = data.reward ? data.reward : GetRewardInfo();
  if (_playerStats) p.gender = _playerStats->profile().readOnly()->gender();
  QueueEditorDialog<AboutUpdateProfileDialog>(std::move(p));
}

void AboutService::OnAboutGenerationResult(const std::string& text) { generatedTexts.Add(text); }

// Keeps the questionnaire model in step with the profile, so a later generation request does not
// rest on outdated profile data.
void AboutService::OnProfileUpdated(ProfileReadOnly* const& profile) { _profileAboutModel.UpdateProfile(profile); }

}  // namespace Vorl
