#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vorl {

// The common fields the statistics channels attach to every event: platform, login provider,
// the own profile's facts, device facts. Main thread only.
class ChannelUtils {
 public:
  // What the channels read of the own profile; none without a signed-in profile.
  struct ProfileFacts {
    uint64_t userId = 0;
    bool isMale = false;
    int age = 0;
    int leagueLevel = 0;
    bool isDeveloper = false;
  };
  // The login provider as its numeric kind (0: none) and name, for the warning of a provider
  // without a code.
  struct Socnet {
    int type = 0;
    std::string name = "Disconnected";
  };
  // The composition root wires these to the player state, login and configuration; an empty hook
  // reads as "nothing known".
  struct Environment {
    std::function<std::optional<ProfileFacts>()> ownProfile;
    std::function<Socnet()> currentSocnet;
    // The player's registration time as a local date-time, in seconds of the local clock since 1970.
    std::function<std::optional<int64_t>()> registeredLocalTime;
    std::function<std::string()> appVersion;
  };
  static void SetEnvironment(Environment environment);
  static const Environment& environment();

  static int devicePlatform();
  static std::string socnetCode();
  static int gender();
  static int leagueLevel();
  static std::string userId();
  // The device's unique id, computed once: the platform's identifier when it is 1 to 100 hex
  // digits or dashes, else "__" followed by the MD5 of it in lower-case hex.
  static const std::string& deviceUid();
  static bool isDeveloper();
  static int registered();
  static int ageCategory();
  static float memoryUsedMb();

  // The region part of the device's locale ("US" of "en_US"); empty when it has none.
  static std::string regionCode();
  static std::string deviceModel();
  static int memorySizeMb();
  static std::string appVersion();

  // The rules above for given inputs.
  static std::string DeviceUidFrom(const std::string& platformId);
  static int AgeCategoryOf(int age);
  // The code of a login provider kind; empty for one without a code.
  static std::string SocnetCodeOf(int type);
};

}  // namespace Vorl
