/*
 * Shows live debug read-outs and offers the debug panel's actions. Update builds three texts while
 * enableDebugData is on and copies them to an overlay that ShowReadouts creates on demand. The
 * labels are raw pointers into that overlay, so they are cleared once it is gone. The server
 * choice lives from ShowSelectServerDialog until it is confirmed or hidden. Log settings are kept
 * in step between this object, LoggSettings and the preferences.
 */
#include "app/shell/DebugUtils.h"

#include <algorithm>
#include <cstdio>

#include "analytics/HangStatistics.h"
#include "core/utils/log/Logg.h"
#include "app/shell/DebugCommands.h"
#include "app/shell/LoggSettings.h"
#include "app/shell/SelectServerDialog.h"
#include "auth/providers/CredentialPrefs.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnectionSettings.h"
#include "platform/DebugConsole.h"
#include "platform/DeviceMemory.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/Openers.h"

namespace Vorl {
namespace {

// The position is the number cast to LogLevelType, so index 3 is "warning". The limit of 6 used
// below has to follow the length of this list.
constexpr const char* kLevelNames[] = {"trace", "debug", "information", "warning", "error", "critical", "none"};

constexpr const char* kReadoutsPrefab = "Widgets/hdpi/DebugReadouts";

UI::Openers* Ui() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

LoggSettings* Logging() { return LoggSettings::hasInstance() ? LoggSettings::instance() : nullptr; }

// The read-outs' three texts, each required.
struct ReadoutParts : UI::DeclaredParts {
  VORL_NAMED_PART(engine::Text, frame, "_frameText");
  VORL_NAMED_PART(engine::Text, memory, "_memoryText");
  VORL_NAMED_PART(engine::Text, user, "_userText");
};

}  // namespace

void DebugUtils::OnCreated() {
  SingletonComponent<DebugUtils>::OnCreated();
#ifndef NDEBUG
  DebugCommands::RegisterDebugUtils(*this);
#endif
  // Starts equal to the switch, so the first Update creates the overlay only because it is
  // missing, and creates nothing when the switch is off.
  _readoutsVisible = enableDebugData;
}

void DebugUtils::OnDestroying() {
  // The registered commands hold a raw pointer to this object, so they have to go before it does.
  platform::DebugConsole::UnregisterAll(this);
  // The overlay was created under the UI canvas, so it is destroyed explicitly.
  if (auto* overlay = _overlay.get()) engine::SceneObject::Destroy(overlay);
}

void DebugUtils::ShowReadouts(bool visible) {
  if (visible && !_overlay.get() && !_overlayFailed) {
    _frameLabel = _memoryLabel = _userLabel = nullptr;
    // Declared outside the try block so that the catch can destroy an overlay whose parts failed
    // to bind.
    engine::SceneObject* overlay = nullptr;
    try {
      overlay = engine::Prefabs::Instantiate(kReadoutsPrefab, engine::Ui::canvas());
      ReadoutParts readouts;
      readouts.BindDeclaredParts(engine::TemplateParts(overlay));
      _frameLabel = readouts.frame;
      _memoryLabel = readouts.memory;
      _userLabel = readouts.user;
      // Kept only after all the parts are bound, so a non-null _overlay means usable labels.
      _overlay = overlay->weak();
    } catch (const std::exception& e) {
      // Tried once: the texts are still kept for whoever reads them.
      Logg::LogError(std::string("[DebugUtils] No read-outs: ") + e.what());
      if (overlay) engine::SceneObject::Destroy(overlay);
      _frameLabel = _memoryLabel = _userLabel = nullptr;
      _overlayFailed = true;
    }
  }
  if (auto* overlay = _overlay.get()) overlay->SetActive(visible);
}

void DebugUtils::Update() {
  // Acts when the switch changes, and also when the overlay was destroyed elsewhere, which
  // rebuilds it. After a failed creation this still calls ShowReadouts each frame, but
  // _overlayFailed stops a new try.
  if (_readoutsVisible != enableDebugData || (enableDebugData && !_overlay.get())) ShowReadouts(enableDebugData);
  // Has to precede the SetText calls below, which would otherwise write through pointers into a
  // destroyed overlay.
  if (!_overlay.get()) _frameLabel = _memoryLabel = _userLabel = nullptr;
  _readoutsVisible = enableDebugData;
  if (!enableDebugData) return;
  const float dt = engine::Time::unscaledDeltaTime();
  // The first frame is taken as it is; later ones move the value a tenth of the way. From 0.020 a
  // frame of 0.030 gives 0.021, shown as 47 frames a second.
  _smoothDeltaTime = _smoothDeltaTime <= 0 ? dt : _smoothDeltaTime + (dt - _smoothDeltaTime) * 0.1f;
  auto* hang = HangStatistics::hasInstance() ? HangStatistics::instance() : nullptr;
  char text[128];
  std::snprintf(text, sizeof text, "%d : %.0f : %.1f\n%.2f", _smoothDeltaTime > 0 ? static_cast<int>(1.0f / _smoothDeltaTime) : 0,
                hang ? static_cast<double>(hang->GetLastSecondFps()) : 0.0, hang ? static_cast<double>(hang->GetAvgFps()) : 0.0,
                engine::Time::realtimeSinceStartup());
  _frameText = text;
  PlayerStats* player = PlayerStats::Current();
  const Profile* profile = player ? PlayerStats::OwnProfile() : nullptr;
  // A missing profile or a user id of 0 leaves the first line blank, and no player shows room 0.
  _userText = (profile && profile->userId ? std::to_string(profile->userId) : std::string()) + "\n" +
              std::to_string(player ? player->roomId() : 0);
  // Memory is read on one frame in 60; the text is kept in between.
  if (engine::Time::frameCount() % 60 == 0) {
    std::snprintf(text, sizeof text, "Memory: %.1f",
                  static_cast<double>(platform::DeviceMemory::totalReservedMemoryBytes()) / (1024.0 * 1024.0));
    _memoryText = text;
  }
  if (_frameLabel) _frameLabel->SetText(_frameText);
  if (_memoryLabel) _memoryLabel->SetText(_memoryText);
  if (_userLabel) _userLabel->SetText(_userText);
}

bool DebugUtils::ShowSelectServerDialog() {
#ifndef NDEBUG
  if (!Network::BackendConnectionSettings::hasInstance()) return false;
  SetupLoggData();
  _serverChoice = std::make_unique<DebugServerChoice>();
  _serverChoice->Show(*Network::BackendConnectionSettings::instance());
  // The choice is filled before the dialog is requested. The method returns true even without a
  // UIManager, so true means a choice was set up, not that a dialog is on screen.
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->ShowDialogOnce<SelectServerDialog>();
  return true;
#else
  Logg::LogWarning("[DebugUtils] The server choice exists in debug builds only");
  return false;
#endif
}

void DebugUtils::HideSelectServerDialog() {
#ifndef NDEBUG
  if (_serverChoice) _serverChoice->Hide();
#endif
  _serverChoice.reset();
}

void DebugUtils::ConfirmServerChoice() {
  // Calls a copy, so the callback may replace or clear onServerConfirmed while it runs. The choice
  // is dropped only afterwards and can still be read during the call.
  auto confirmed = onServerConfirmed;
  if (confirmed) confirmed();
  HideSelectServerDialog();
}

void DebugUtils::SetupLoggData() {
  logLevelNames.assign(std::begin(kLevelNames), std::end(kLevelNames));
  // A stored level outside the list is pulled to the nearest end, so 9 becomes 6.
  selectedLogLevel = std::clamp(engine::Preferences::GetInt(kLastSelectedLogLevel, 0), 0, 6);
  if (LoggSettings* logging = Logging()) {
    logging->logLevel = static_cast<LogLevelType>(selectedLogLevel);
    logging->isLogColoredEnabled = engine::Preferences::GetInt(kLastColoredModeCondition, 1) != 0;
    logging->UpdateLoggData();
  }
}

void DebugUtils::SelectLogLevel(int index) {
  // Unlike the stored value, an index outside the range is ignored rather than clamped, and
  // nothing is saved.
  if (index < 0 || index > 6) return;
  selectedLogLevel = index;
  if (LoggSettings* logging = Logging()) {
    logging->logLevel = static_cast<LogLevelType>(index);
    logging->UpdateLoggData();
  }
  engine::Preferences::SetInt(kLastSelectedLogLevel, index);
  engine::Preferences::Save();
}

void DebugUtils::SetLoggColoredModeEnabled(bool isOn) {
  if (LoggSettings* logging = Logging()) {
    logging->isLogColoredEnabled = isOn;
    logging->UpdateLoggData();
  }
  // Stored even without a LoggSettings instance, so the next SetupLoggData can apply it.
  engine::Preferences::SetInt(kLastColoredModeCondition, isOn ? 1 : 0);
  engine::Preferences::Save();
}

void DebugUtils::ShowConsole() {
#ifndef NDEBUG
  platform::DebugConsole::SetVisible(true);
  platform::DebugConsole::ListenToStandardInput();
#else
  Logg::LogWarning("[DebugUtils] The console exists in debug builds only");
#endif
}

void DebugUtils::PrintError(const std::string& text) { Logg::LogError("---------------------> " + text); }

void DebugUtils::ClearPrefsKeepingAuthUrl() {
  // Read before DeleteAll, which would erase it, and written back afterwards.
  const std::string authUrl = engine::Preferences::GetString(kAuthUrl, "");
  engine::Preferences::DeleteAll();
  // The credentials live apart from the preferences; a cleared start must not sign in with them.
  for (auto key : Merovint::Socnet::CredentialPrefs::kSecretKeys) Merovint::Socnet::CredentialPrefs::Delete(std::string(key));
  engine::Preferences::SetString(kAuthUrl, authUrl);
  engine::Preferences::Save();
  Logg::Log("Clear player prefs");
}

void DebugUtils::ShowFeedbackScreen() {
  if (auto* ui = Ui()) ui->ShowScreenNamed("FeedbackScreen", {});
}

void DebugUtils::ShowVipPromoDialog() {
  // Does nothing, and logs nothing, when the UI is absent or the dialog's name is unknown.
  if (auto* ui = Ui(); ui && UI::UiTypes::FindByName("VipPromoDialog"))
    ui->ShowDialogImmediately(UI::UiTypes::FindByName("VipPromoDialog"), {}, false, false);
}

void DebugUtils::ShowTestDialog() {
  if (auto* ui = Ui(); ui && UI::UiTypes::FindByName("BackendConnectionErrorDialog"))
    ui->ShowDialogImmediately(UI::UiTypes::FindByName("BackendConnectionErrorDialog"), {}, false, false);
}

// Affects only the animators found at this moment; those created later run as usual.
void DebugUtils::DisableAllAnimators() {
  std::vector<engine::Animator*> animators;
  for (auto* root : engine::Scene::roots()) root->FindComponentsInChildren(animators, true);
  for (auto* animator : animators) animator->SetEnabled(false);
}

}  // namespace Vorl
