#pragma once
// Brings the player from outside the app to a place inside it: links opened with the app's own
// scheme and taps on push notifications record one pending target, which the start-up chain's
// choice of the first screen opens in place of the usual one. Debug builds also take links
// that switch the test failure modes of the login facade and the backend client. Main thread.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"
#include "app/shell/NativeSharing.h"
#include "platform/DeepLinks.h"

namespace Vorl {

class Game;
class ShortProfile;

enum class GameScreens : int32_t {
  Nothing = 0,
  Bank = 1,
  Leagues = 2,
  Contest = 3,
  Lobby = 4,
  Contacts = 5,
  DialogsList = 6,
  PersonalDialog = 7,
  Inventory = 8,
  WheelOfFortune = 9,
  Profile = 10,
  Room = 11,
  VorlPass = 12,
  CarromMatchmakingRevanche = 13,
  SpyRoom = 14,
};
const char* GameScreensName(GameScreens screen);

class OstrelDeeplinks : public Merovint::Utils::SingletonComponent<OstrelDeeplinks> {
 public:
  // Where the targets open; the app's is the screen and dialog framework. Each answers whether
  // it handed something over to open.
  class Navigator {
   public:
    virtual ~Navigator() = default;
    // `progressAlways`: the loading screen shows its bar even when the screen is cached.
    virtual bool ShowScreen(const std::string& screen, std::any parameter, bool progressAlways);
    virtual bool OpenLobby();
    virtual bool OpenRoom(const std::string& from);
    virtual bool OpenMiniGamesLobbyByInvite(uint64_t userId);
    virtual bool OpenLink(const std::string& url);
  };

  static constexpr const char* SPY_USER_PARAM = "spyUserId";
  static constexpr const char* STAT_PLACE = "from_push";

  bool verboseLogging = false;
  // The app's own URL scheme; its length is cut from the front of every link.
  std::string appScheme = DeepLinks::kAppScheme;

  void SetupDependencies(Game* game);

  void Instance_LinkActivated(const platform::DeepLinks::Activation& activation);
  void CheckPushLink(const std::map<std::string, std::string>* notificationData);
  bool CheckScreenParameter(const std::string& text);
  bool CheckAppParameters(const std::map<std::string, std::string>& query);
  // Always false in release builds: the switches exist for testers only.
  bool CheckDebugParameter(const std::string& text);
  // Opens the pending target and forgets it; true only when something was handed over to open,
  // so the start-up chain shows its usual first screen otherwise.
  bool CheckLinkingToScreen();

  GameScreens linkScreen() const { return _linkScreen; }
  const ShortProfile* userProfile() const { return _userProfile.get(); }
  uint64_t spyUserId() const { return _spyUserId; }

  // Runs `action` once after `seconds` of game time, unless the action of that name is already
  // waiting (the debug links' delayed switches).
  void RunDelayedOnce(const std::string& name, double seconds, std::function<void()> action);

  static void SetNavigatorForTests(std::unique_ptr<Navigator> navigator);

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroying() override;

 private:
  Navigator& Nav();

  GameScreens _linkScreen = GameScreens::Nothing;
  std::shared_ptr<ShortProfile> _userProfile;
  // The user a screen was opened with lives on while that screen may read it.
  std::shared_ptr<ShortProfile> _shownUserProfile;
  uint64_t _spyUserId = 0;
  Game* _game = nullptr;
  uint64_t _linkSubscription = 0;
  uint64_t _pushSubscription = 0;
  std::map<std::string, bool> _pendingDelayed;
};

}  // namespace Vorl
