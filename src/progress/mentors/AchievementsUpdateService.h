#pragma once
// The medals' side of the backend: "api/medals/updateSlots", "api/medals/tutorialComplete", the
// push "medals.updateMedal" and the reload of the own user record it may ask for.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "net/records/MastersRecords.h"

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
namespace Events {
struct UpdateMedalData;
}
}  // namespace Network

class AchievementsUpdateService {
 public:
  AchievementsUpdateService(PlayerStats* playerStats, Network::BackendConnection* backendConnection);
  ~AchievementsUpdateService();

  // Registers the push once, however often it runs.
  void Initialize();
  // Removes the push; a reload under way still ends.
  void Clear();

  // Sends the slots' medal types in slot order. `onCompleted` gets the types the server now
  // equips, only when it accepted them; `onFailed` gets the error otherwise.
  void TryUpdateEquippedMedalsData(std::vector<MedalTypes> medals, std::function<void(const std::vector<MedalTypes>&)> onCompleted,
                                   std::function<void(const std::string&)> onFailed = {});
  void TutorialCompleteSend();
  void UpdateMedalData(const Network::Events::UpdateMedalData& data);
  void TryUpdateProfileData(const Network::Events::UpdateMedalData& data);

  Utils::Event<Config::AchievementMedal> onMedalUpdated;
  Utils::Event<AchievementMedalShort> onNewAchievementAdded;
  Utils::Event<> onProfileUpdated;

  // Whether a reload of the user record is under way, and whether another one waits for it.
  bool isProfileReloading() const { return _reloading; }
  // The account's session ended and stopped its reload where it waited: the next account's first
  // medal push reloads its own profile.
  void ClearForLogout();
  bool isProfileReloadPending() const { return _reloadPending; }

 private:
  engine::Routine UpdateProfileData();
  void StartProfileReload();

  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  // One reload at a time: a push that asks while one runs is answered by one more after it, so
  // the last answer applied is never older than the last ask.
  bool _reloading = false;
  bool _reloadPending = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
