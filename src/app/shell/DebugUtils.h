#pragma once
// The developers' and testers' panel: the server choice before start-up, the frame, memory and
// user/room read-outs, the log controls and the console commands. The server choice and the
// commands exist in debug builds only; clearing the preferences is also used by the profile
// settings after an account is deleted. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DebugServerChoice.h"
#include "core/utils/common/SingletonComponent.h"

#include "engine/loop/Scene.h"

namespace engine {
class Text;
}  // namespace engine

namespace Vorl {

class DebugUtils : public Merovint::Utils::SingletonComponent<DebugUtils> {
 public:
  static constexpr const char* kLastSelectedLogLevel = "lastSelectedLogLevel";
  static constexpr const char* kLastColoredModeCondition = "lastColoredModeCondition";
  // Survives the clearing of all preferences.
  static constexpr const char* kAuthUrl = "auth_url";

  bool enableDebugData = false;

  // ---- Read-outs (updated only while enableDebugData is set)
  bool readoutsVisible() const { return _readoutsVisible; }
  const std::string& frameText() const { return _frameText; }
  const std::string& memoryText() const { return _memoryText; }
  const std::string& userText() const { return _userText; }
  // The overlay that shows them (null until first switched on).
  engine::SceneObject* readoutsOverlay() const { return _overlay.get(); }

  // ---- Server choice (debug builds; elsewhere nothing is shown and the start-up goes on)
  // Opens the panel; false when this build has no server choice.
  bool ShowSelectServerDialog();
  void HideSelectServerDialog();
  // The panel's start button: the start-up chain begins (onServerConfirmed), the panel goes.
  void ConfirmServerChoice();
  std::function<void()> onServerConfirmed;
  // The panel's state while shown, else null.
  DebugServerChoice* serverChoice() const { return _serverChoice.get(); }

  // ---- Log controls
  void SetupLoggData();
  std::vector<std::string> logLevelNames;
  int selectedLogLevel = 0;
  void SelectLogLevel(int index);
  void SetLoggColoredModeEnabled(bool isOn);

  // ---- Operations offered to the panel's controls and the console
  void ShowConsole();
  void PrintError(const std::string& text);
  void ClearPlayerPrefs() { ClearPrefsKeepingAuthUrl(); }
  // Deletes every preference and stored credential but the authorisation address.
  static void ClearPrefsKeepingAuthUrl();
  void ShowFeedbackScreen();
  void ShowVipPromoDialog();
  void ShowTestDialog();
  void DisableAllAnimators();

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroying() override;

 private:
  bool _readoutsVisible = false;
  std::string _frameText;
  std::string _memoryText;
  std::string _userText;
  float _smoothDeltaTime = 0;
  // The read-outs drawn over everything, made the first time they are switched on.
  void ShowReadouts(bool visible);
  engine::Weak<engine::SceneObject> _overlay;
  bool _overlayFailed = false;
  engine::Text* _frameLabel = nullptr;
  engine::Text* _memoryLabel = nullptr;
  engine::Text* _userLabel = nullptr;
  std::unique_ptr<DebugServerChoice> _serverChoice;
};

}  // namespace Vorl
