#pragma once
// The sandbox's achievement medals: the "achievement_medals" module (medals of both tabs, one of
// them not earned yet, and one slot of each of the five types: the VIP badgeSlots locked until the
// world's VIP level opens them), the player's equipped medals, and the routes
// "api/medals/updateSlots" and "api/medals/tutorialComplete". As strict as a server: a session is
// needed, and a slot change naming an unknown or unearned medal, the ring, a medal twice or more
// medals than open ordinary badgeSlots is refused. The push "medals.updateMedal".
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct MedalsWorld {
  // Every medal of the module, with the player's progress.
  nlohmann::json medals = nlohmann::json::array();
  // In display order: {"imageId", "isLocked"}.
  nlohmann::json badgeSlots = nlohmann::json::array();
  bool isTutorialEnabled = false;
  // The player's medals on the own profile, ordinary ones in slot order, then the ring.
  nlohmann::json equipped = nlohmann::json::array();
  // The VIP level the server knows: 3 opens the "vip3" slot, 4 the "vip4" one too.
  int vipLevel = 0;
  int tutorialCompletions = 0;
  // Each accepted slot change, as sent.
  std::vector<std::vector<int>> slotChanges;
  std::vector<std::string> refusals;

  static MedalsWorld Default();
  // The module record as the options send it.
  nlohmann::json Module() const;
  // The rating medal a week's second place in the givers' rating awards: the top giver's next stage.
  static nlohmann::json AwardedRatingMedal();
  // Ordinary badgeSlots the server lets the player fill.
  size_t OpenOrdinarySlots() const;
  const nlohmann::json* Medal(int medalType) const;
};

// `profile`, when given, is the user record that "api/me/get" answers: an accepted slot change
// writes the equipped medals into it.
void InstallMedalsRoutes(Sandbox& server, SessionSocket& socket, MedalsWorld& world, nlohmann::json* profile = nullptr);
// The server's medal push: the medal's new progress, whether it is new, whether the profile is to
// be reloaded. A medal of `medalType` the world does not hold is sent as given.
void PushMedalUpdate(SessionSocket& socket, const nlohmann::json& medal, bool isNew, bool isNeedUpdateProfile);

}  // namespace sandbox
