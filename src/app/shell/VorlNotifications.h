#pragma once
// The app's own local notifications: for each one whether it is due, when it fires (in the
// device's local time), and its texts from the localisation table. The scheduled entries
// themselves live in PushNotifications; this catalogue keeps only its switch. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "core/utils/text/DateTime.h"

namespace Vorl::Config {
struct Pet;
}

namespace Vorl {

class VorlNotifications {
 public:
  // Set from the remote settings at every options load.
  static inline bool enableOfflineNotifications = true;

  static constexpr const char* datingSimGiftNotificationId = "dating_sim_gift_notification";
  static constexpr const char* datingSimVorlNotificationId = "dating_sim_vorl_notification";
  static constexpr const char* datingSimLeagueNotificationId = "dating_sim_league_notification";
  static constexpr const char* energyMaxNotificationId = "energy_max_notification";
  static constexpr const char* petFeedNotificationPrefix = "pet_feed_notification_";
  static constexpr const char* helixFreeTryNotificationId = "helix_free_try_notification";
  static constexpr const char* newbieNotificationId = "newbie";

  // Run at every push initialisation once the start-up chain subscribed it.
  static void CheckStartupNotificationsSchedule();

  static void CheckNewbieNotification();
  static void CheckFreeNoviceCoinsNotification();
  static void CheckLeagueFinishNotification();
  static void CheckContestFinishNotification();
  static void CheckLeaguePrizesNotification();
  static void CheckContestPrizesNotification();
  static void CheckWheelOfFortuneNotification();
  static void CheckEventContestFinishNotification();
  static void CheckEventContestX2Notification();
  static void CheckHelixFreeTryNotification();
  static void UpdateHelixFreeTryNotification();

  static void CheckDatingSimGiftNotification();
  static void CheckDatingSimVorlNotification(int64_t amount);
  static void CheckDatingSimLeagueNotification();
  static void ClearDatingSimNotifications();

  // The account's session ended: none of its reminders (its pets by name, its league, contest,
  // event, wheel, helix, energy) may fire for the next account.
  static void ClearAccountNotifications();

  // `maxEnergyTime`: Unix seconds of full energy.
  static void CheckEnergyNotification(int64_t maxEnergyTime);
  static void ClearEnergyNotifications();

  // `delay`: seconds from now.
  static void CheckPetFeedNotification(const Config::Pet& pet, int64_t delay);
  static void ClearPetNotifications(const Config::Pet& pet);
  static std::string GetPetNotificationId(const Config::Pet& pet);

  // ---- The fire-time rules, on the clock of PushNotifications (local results)
  // now + delay; before 10:00 the same day at 10:00:00 instead.
  static Utils::DateTime MorningRule(int64_t delay);
  // now + delay; before 10:00 the same day at 10:00 plus `randomMinutes` (0..180).
  static Utils::DateTime RandomMorningRule(int64_t delay, int randomMinutes);
  // A local time moved into 10:00..21:59: early hours move up to 10, late ones by 12 hours.
  static Utils::DateTime DayWindowRule(Utils::DateTime local);

  // Tests: the minutes the random morning rule adds (a uniform draw from 0..180 unless set).
  static void SetRandomMinutesForTests(std::function<int()> draw);
};

}  // namespace Vorl
