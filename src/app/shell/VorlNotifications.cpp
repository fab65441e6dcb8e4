/*
 * Decides when the player's reminders ring and hands them to PushNotifications with localised
 * texts. A typical Check method returns early when its feature is not active, works out a delay in
 * seconds, turns it into a local time through a fire-time rule and passes it to Schedule or
 * ScheduleReplacing, which both refuse a time already past. CheckStartupNotificationsSchedule runs
 * the start-up set, while dating, energy and pet reminders have their own calls. Debug builds cut
 * many of the delays to one minute.
 */
#include "app/shell/VorlNotifications.h"

#include <cstdio>
#include <random>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/PushNotifications.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/EventContestConfig.h"
#include "net/records/NoviceBonusRecords.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "net/records/Profile.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/backend/ServerTime.h"

namespace Vorl {
namespace {

using Notifications::PushNotifications;
using Utils::DateTime;
using Utils::DateTimeKind;

#ifndef NDEBUG
constexpr bool kDebugDelays = true;
#else
constexpr bool kDebugDelays = false;
#endif
// In seconds. MorningRule still applies afterwards, so before 10:00 a debug reminder waits until
// 10:00 instead of ringing after a minute.
constexpr int64_t kDebugDelay = 60;

// Holds the replacement draw in a function-local static; while it is empty, DrawMinutes uses the
// real generator.
std::function<int()>& RandomMinutes() {
  static std::function<int()> draw;
  return draw;
}

int DrawMinutes() {
  if (RandomMinutes()) return RandomMinutes()();
  static std::mt19937 engine{std::random_device{}()};
  // Both ends are included, so a pet reminder moved out of the night lands between 10:00 and
  // 13:00.
  return std::uniform_int_distribution<int>(0, 180)(engine);
}

DateTime LocalNow() { return PushNotifications::Now(); }
int64_t UnixNow() { return LocalNow().ToUniversalTime().ClockSeconds(); }

// The server's clock, which the times the server sends (a contest's finish, an event's end, the
// energy's full time) are read on: the device's clock may stand years away from it.
int64_t ServerNow() { return static_cast<int64_t>(Network::ServerTime::time()); }

// The delay is real seconds: it is added on the UTC clock, so a daylight-saving change in
// between does not shift the notification by an hour.
DateTime LocalAfter(int64_t delay) { return LocalNow().ToUniversalTime().AddSeconds(delay).ToLocalTime(); }

std::string VorlNotificationsText(const std::string& key, const std::string& defaultText) {
  return Shell::LocalizationData::instance().GetString(key, defaultText);
}

// Null while no PushNotifications exists; Schedule, ScheduleReplacing and Cancel then ask for
// nothing.
PushNotifications* Push() { return PushNotifications::hasInstance() ? PushNotifications::instance() : nullptr; }
GameConfig* Configuration() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
PlayerStats* Player() { return PlayerStats::Current(); }

// The first key where the player's profile exists and is not male, the second otherwise.
const char* ByGender(const char* female, const char* male) {
  const Profile* profile = Player() ? PlayerStats::OwnProfile() : nullptr;
  return profile && profile->gender != Gender::Male ? female : male;
}

bool ForWoman() {
  GameConfig* config = Configuration();
  auto dating = config ? config->datingRoutesConfig() : nullptr;
  return dating && dating->isForWoman;
}

// Picks a localisation key. The call without arguments is the flag above, not this overload, and
// with no dating configuration it gives the general key.
const char* ForWoman(const char* general, const char* woman) { return ForWoman() ? woman : general; }

const League* ActiveLeague() {
  PlayerStats* player = Player();
  if (!player || player->league().status() != LeagueStatus::active) return nullptr;
  // Points into the player's own data, so it is meant for use on the spot and not for keeping.
  return &player->league();
}

// The contest's finish time when its statistics exist and it is still running.
std::optional<int64_t> ActiveContestFinish() {
  PlayerStats* player = Player();
  if (!player || !player->contestStats().contest) return std::nullopt;
  const int64_t finish = static_cast<int64_t>(player->contestStats().contest->finishTime);
  // A contest that finishes in this very second already counts as over.
  if (finish <= ServerNow()) return std::nullopt;
  return finish;
}

// What the notifications ask of the event contest: enabled with its configuration, and running.
std::shared_ptr<EventContestConfig> ActiveEvent() {
  GameConfig* config = Configuration();
  if (!config || !config->eventContestEnabled()) return nullptr;
  auto event = config->eventContestConfig();
  if (!event || static_cast<int64_t>(event->endTime) <= ServerNow()) return nullptr;
  return event;
}

// A reminder whose time has come already would ring for nothing: it is not asked for.
bool Passed(const std::string& id, const DateTime& time) {
  // Both sides are taken in UTC, so the difference is in real seconds even across a clock change.
  // Exactly zero counts as passed.
  const int64_t in = time.ToUniversalTime().ClockSeconds() - UnixNow();
  if (in > 0) {
    Logg::Log("[VorlNotifications] " + id + " scheduled in " + std::to_string(in) + " s");
    return false;
  }
  Logg::Log("[VorlNotifications] " + id + " not scheduled: its time has passed");
  return true;
}

// Adds a reminder without removing an earlier one. When the time has passed it simply returns, so
// a caller that renews a reminder has to cancel the old one first or use ScheduleReplacing.
void Schedule(const std::string& id, const DateTime& time, const std::string& title, const std::string& body,
              const std::string& type) {
  if (Passed(id, time)) return;
  if (PushNotifications* push = Push()) push->ScheduleNotification(id, time, title, body, type, {});
}

void Cancel(const std::string& id) {
  if (PushNotifications* push = Push()) push->UnScheduleAndDeleteNotificationByPrefix(id);
}

void ScheduleReplacing(const std::string& id, const DateTime& time, const std::string& title, const std::string& body) {
  // The entry it replaces goes all the same: its time was the old one.
  if (Passed(id, time)) return Cancel(id);
  // The id serves as the prefix and as the type, so Cancel with the same id finds the entry later.
  if (PushNotifications* push = Push()) push->ScheduleNotificationWithPrefix(id, time, title, body, id, {});
}

// "2026-03-10 23:10:00", the local wall clock.
std::string LocalText(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(), t.minute(),
                t.second());
  return text;
}

// In debug builds the real delay is dropped whatever it is. Even a negative one becomes 60, so a
// reminder whose moment is over can still be tried out.
int64_t DebugOr(int64_t delay) { return kDebugDelays ? kDebugDelay : delay; }

std::string AppName() {
  GameConfig* config = Configuration();
  if (config && config->buildConfig && !config->buildConfig->productName.empty()) return config->buildConfig->productName;
  // Used as the title when there is no build configuration or its product name is empty.
  return "vorlroom";
}

}  // namespace

// ---- Fire-time rules

DateTime VorlNotifications::MorningRule(int64_t delay) {
  const DateTime at = LocalAfter(delay);
  // Only the early hours are moved: a delay that ends at 03:20 gives 10:00 of the same day, while
  // one that ends at 23:40 stays as it is.
  if (at.hour() >= 10) return at;
  return at.Date().AddSeconds(10 * 3600);
}

// Like MorningRule, but moved reminders are spread out instead of all landing on 10:00. A delay
// that ends at 04:00 with randomMinutes 95 gives 11:35; from 10:00 on randomMinutes has no effect.
DateTime VorlNotifications::RandomMorningRule(int64_t delay, int randomMinutes) {
  const DateTime at = LocalAfter(delay);
  if (at.hour() >= 10) return at;
  return at.Date().AddSeconds(10 * 3600 + static_cast<int64_t>(randomMinutes) * 60);
}

DateTime VorlNotifications::DayWindowRule(DateTime local) {
  // Wall-clock hours: 07:30 becomes 10:30 and 22:15 becomes 10:15 of the next day whatever the
  // clocks did overnight.
  local.kind = DateTimeKind::Local;
  // Whole hours are added, so the minutes survive: 00:05 becomes 10:05.
  if (local.hour() < 10) return local.AddSeconds(static_cast<int64_t>(10 - local.hour()) * 3600);
  // Hours 22 and 23 move to 10 and 11 of the next day, so 23:50 becomes 11:50. A time of 21:59 is
  // still inside the window and stays.
  if (local.hour() > 21) return local.AddSeconds(12 * 3600);
  return local;
}

// Passing an empty function brings the random draw back.
void VorlNotifications::SetRandomMinutesForTests(std::function<int()> draw) { RandomMinutes() = std::move(draw); }

// ---- Start-up schedule

void VorlNotifications::CheckStartupNotificationsSchedule() {
  // Stands before the switch below, so the gift reminder does not depend on
  // enableOfflineNotifications.
  CheckNewbieNotification();
  if (!enableOfflineNotifications) return;
  CheckFreeNoviceCoinsNotification();
  CheckLeagueFinishNotification();
  CheckContestFinishNotification();
  CheckLeaguePrizesNotification();
  CheckContestPrizesNotification();
  CheckWheelOfFortuneNotification();
  // Dating reminders left from before are taken away here. Their Check methods are not part of
  // this schedule and add them again when they are called.
  ClearDatingSimNotifications();
  CheckEventContestFinishNotification();
  CheckEventContestX2Notification();
  CheckHelixFreeTryNotification();
}

void VorlNotifications::CheckNewbieNotification() {
  PlayerStats* player = Player();
  PushNotifications* push = Push();
  if (!player || !push || !player->isNewPlayer) return;
  // One gift reminder per new player: a later push initialisation (the permission dialog
  // accepted further into the run) would otherwise add a second one 18 hours after itself.
  for (const auto& entry : push->scheduledNotifications())
    if (entry.id == newbieNotificationId) return;
  // 64800 seconds are 18 hours. A player who starts at 15:00 would be reminded at 09:00, which
  // MorningRule moves to 10:00.
  const int64_t delay = DebugOr(64800);
  Logg::Log("Newbie notification after " + std::to_string(delay));
  Schedule(newbieNotificationId, MorningRule(delay), AppName(), VorlNotificationsText("you_received_gift", "You received a gift!"),
           "newbie_gift");
}

void VorlNotifications::CheckFreeNoviceCoinsNotification() {
  GameConfig* config = Configuration();
  if (!config || !config->freeNoviceBonusEnabled || !config->freeNoviceBonusConfig) return;
  // pushTime is a moment in Unix seconds and not a delay, so it goes through DayWindowRule and is
  // not shortened in debug builds. A moment that falls on 08:40 local time gives 10:40.
  const DateTime at = DayWindowRule(DateTime::FromUnixSeconds(config->freeNoviceBonusConfig->pushTime).ToLocalTime());
  Logg::Log("Free novice coins notification in " + LocalText(at));
  Schedule("free_novice_coins", at,
           VorlNotificationsText("ostrel_notification_free_novice_coins", "Go into the game and get a daily gift!"),
           VorlNotificationsText("ostrel_notification_free_novice_coins_title", "Vorl vorl: Take free coins!"), "free_novice_coins");
}

void VorlNotifications::CheckLeagueFinishNotification() {
  const League* league = ActiveLeague();
  if (!league) return;
  // expire is used as the seconds left, so no clock is subtracted: with 7200 left the reminder is
  // due in 3600, one hour before the end.
  const int64_t delay = DebugOr(static_cast<int64_t>(league->expire) - 3600);
  Logg::Log("League notification after " + std::to_string(delay));
  Schedule("league", MorningRule(delay),
           VorlNotificationsText(ByGender("notification_league_tour_finishing_female", "notification_league_tour_finishing_male"),
                "League finishing in one hour!"),
           VorlNotificationsText(ByGender("notification_league_tour_finishing_title_female",
                         "notification_league_tour_finishing_title_male"),
                "Vorl vorl league"),
           "league_overtaken");
}

void VorlNotifications::CheckLeaguePrizesNotification() {
  const League* league = ActiveLeague();
  if (!league) return;
  // The counterpart of the finish reminder, one hour after the end: with 7200 seconds left the
  // delay is 10800.
  const int64_t delay = DebugOr(static_cast<int64_t>(league->expire) + 3600);
  Logg::Log("League prizes notification after " + std::to_string(delay));
  Schedule("league_prizes", MorningRule(delay),
           VorlNotificationsText(ByGender("notification_league_result_female", "notification_league_result_male"), "Get your prizes!"),
           VorlNotificationsText(ByGender("notification_league_result_title_female", "notification_league_result_title_male"),
                "Vorl vorl league"),
           "league_prize");
}

void VorlNotifications::CheckContestFinishNotification() {
  const auto finish = ActiveContestFinish();
  if (!finish) return;
  // The finish is a moment on the server's clock, so the server's present time is subtracted; the
  // remaining delay holds on the device's clock as well. A contest with five hours left gives
  // 14400.
  const int64_t delay = DebugOr(*finish - ServerNow() - 3600);
  Logg::Log("Contest notification after " + std::to_string(delay));
  Schedule("contest", MorningRule(delay),
           VorlNotificationsText(ByGender("notification_contest_tour_finishing_female", "notification_contest_tour_finishing_male"),
                "Contest finishing in one hour!"),
           VorlNotificationsText(ByGender("notification_contest_tour_finishing_title_female",
                         "notification_contest_tour_finishing_title_male"),
                "Vorl vorl contest"),
           "contest");
}

void VorlNotifications::CheckContestPrizesNotification() {
  const auto finish = ActiveContestFinish();
  if (!finish) return;
  // Asked for while the contest is still running, because ActiveContestFinish gives nothing once
  // it is over. Five hours left give 21600, one hour after the finish.
  const int64_t delay = DebugOr(*finish - ServerNow() + 3600);
  Logg::Log("Contest prizes notification after " + std::to_string(delay));
  Schedule("contest_prizes", MorningRule(delay),
           VorlNotificationsText(ByGender("notification_contest_result_female", "notification_contest_result_male"), "Get your prizes!"),
           VorlNotificationsText(ByGender("notification_contest_result_title_female", "notification_contest_result_title_male"),
                "Vorl vorl contest"),
           "contest_prize");
}

void VorlNotifications::CheckWheelOfFortuneNotification() {
  PlayerStats* player = Player();
  if (!player) return;
  // The value is used as a moment in Unix seconds, set against the device's clock, and not as a
  // remaining time.
  const int64_t delay = DebugOr(static_cast<int64_t>(player->leftTimeForFreeSpin) - UnixNow());
  Logg::Log("Wheel of fortune free spin after " + std::to_string(delay));
  Schedule("free_wheel_spin", MorningRule(delay), VorlNotificationsText("notification_free_spin", "Get free spin!"),
           VorlNotificationsText("notification_free_spin_title", "Vorl vorl wheel of fortune"), "wheel_fortune");
}

void VorlNotifications::CheckEventContestFinishNotification() {
  const auto event = ActiveEvent();
  if (!event) return;
  // 180000 seconds are 50 hours. An event that ends in 72 hours gives 79200, a reminder in 22
  // hours. The delay is not replaced in debug builds.
  const int64_t delay = static_cast<int64_t>(event->endTime) - ServerNow() - 180000;
  // With less than 50 hours left the moment for this reminder is over, and none is asked for.
  if (delay < 0) {
    Logg::Log("Event contest delay < 0 =" + std::to_string(delay));
    return;
  }
  Logg::Log("Event contest notification after " + std::to_string(delay));
  // The name is put in after the text has been looked up, so a translation can place {event_name}
  // where its sentence needs it.
  Schedule("event_contest", MorningRule(delay),
           VorlNotificationsText("notification_event_contest_finishing_title", "Vorl vorl: The event ends"),
           Vorl::Utils::TextUtils::ReplaceAll(VorlNotificationsText("notification_event_contest_finishing_text",
                        "The \"{event_name}\" will end soon. Have time to collect all the awards."),
                   "{event_name}", event->name),
           "event_contest");
}

void VorlNotifications::CheckEventContestX2Notification() {
  const auto event = ActiveEvent();
  // An x2PushTime of 0 means that no such reminder is wanted; otherwise it is a moment on the
  // server's clock.
  if (!event || event->x2PushTime == 0) return;
  const int64_t delay = static_cast<int64_t>(event->x2PushTime) - ServerNow();
  // Zero is turned away together with the negative delays, so the x2 start must still lie ahead.
  if (delay < 1) {
    Logg::Log("Event contest x2 delay < 0 =" + std::to_string(delay));
    return;
  }
  Logg::Log("Event contest x2 notification after " + std::to_string(delay));
  Schedule("event_contest_x2_active", MorningRule(delay), VorlNotificationsText("notification_event_contest_x2_active_title", "Attention!"),
           VorlNotificationsText("notification_event_contest_x2_active_text", "Action x2 event currency for completing tasks."),
           "event_contest_x2_active");
}

void VorlNotifications::CheckHelixFreeTryNotification() {
  GameConfig* config = Configuration();
  if (!config || !config->eventContestEnabled()) return;
  auto event = config->eventContestConfig();
  // The free try is available while nothing is left to wait for it.
  if (!event || !event->helix || event->helix->nextTryFree <= 0) return;
  // Already a number of seconds to wait, so no clock is subtracted: 5400 rings in an hour and a
  // half, or at 10:00 if that falls earlier in the morning.
  const int64_t delay = event->helix->nextTryFree;
  Logg::Log("Helix free try notification after " + std::to_string(delay));
  Schedule(helixFreeTryNotificationId, MorningRule(delay),
           VorlNotificationsText("ostrel_notification_helix_free_try_title", "Take your ticket"),
           VorlNotificationsText("ostrel_notification_helix_free_try_body",
                "The prize pool is 6 million coins. Get your ticket and join the competition for rewards!"),
           helixFreeTryNotificationId);
}

void VorlNotifications::UpdateHelixFreeTryNotification() {
  // The old entry goes first because Schedule does not replace it. If the check then finds nothing
  // to wait for, no outdated reminder is left behind.
  Cancel(helixFreeTryNotificationId);
  CheckHelixFreeTryNotification();
}

// ---- Dating routes

namespace {
bool DatingConfigured() {
  GameConfig* config = Configuration();
  // The enabled flag alone is not enough; the configuration itself has to be there as well.
  return config && config->datingRoutesEnabled() && config->datingRoutesConfig();
}
}  // namespace

void VorlNotifications::CheckDatingSimGiftNotification() {
  if (!DatingConfigured()) return;
  // Three hours. A call at 23:30 would ring at 02:30, so MorningRule moves it to 10:00.
  const int64_t delay = DebugOr(10800);
  Logg::Log("Dating Sim Gift notification after " + std::to_string(delay));
  // Replaces the reminder of an earlier call, so calling again puts it off instead of adding a
  // second one.
  ScheduleReplacing(datingSimGiftNotificationId, MorningRule(delay),
          VorlNotificationsText(ForWoman("ostrel_notification_dating_sim_gift_title", "ostrel_notification_dating_sim_gift_title_for_woman"),
               "Mira is waiting for you"),
          VorlNotificationsText(ForWoman("ostrel_notification_dating_sim_gift_text", "ostrel_notification_dating_sim_gift_text_for_woman"),
               "You will have a surprise from a new friend if you complete her task."));
}

void VorlNotifications::CheckDatingSimVorlNotification(int64_t amount) {
  if (!DatingConfigured()) return;
  const int64_t delay = DebugOr(10800);
  Logg::Log("Dating Sim Vorl notification after " + std::to_string(delay));
  // The amount goes only into the text and does not affect the time. Because the earlier entry is
  // replaced, the reminder shows the count of the latest call.
  ScheduleReplacing(datingSimVorlNotificationId, MorningRule(delay),
          VorlNotificationsText(ForWoman("ostrel_notification_dating_sim_vorl_title", "ostrel_notification_dating_sim_vorl_title_for_woman"),
               "Mira has prepared a surprise for you"),
          Vorl::Utils::TextUtils::ReplaceAll(VorlNotificationsText(ForWoman("ostrel_notification_dating_sim_vorl_text",
                                "ostrel_notification_dating_sim_vorl_text_for_woman"),
                       "Do not forget to complete the task and vorl the {amount} girls to receive a gift from Mira - "
                       "her photo"),
                  "{amount}", std::to_string(amount)));
}

void VorlNotifications::CheckDatingSimLeagueNotification() {
  if (!DatingConfigured()) return;
  const League* league = ActiveLeague();
  if (!league) return;
  // Two hours before the league ends, one hour ahead of the general league reminder: with 10800
  // seconds left this one is due in 3600 and the other in 7200.
  const int64_t delay = DebugOr(static_cast<int64_t>(league->expire) - 7200);
  Logg::Log("Dating Sim League notification after " + std::to_string(delay));
  ScheduleReplacing(datingSimLeagueNotificationId, MorningRule(delay),
          VorlNotificationsText(ForWoman("ostrel_notification_dating_sim_league_text",
                        "ostrel_notification_dating_sim_league_text_for_woman"),
               "Do you remember that you must complete the task of the sisters and win the league? Hurry up, "
               "because a gift from Lena is waiting for you."),
          VorlNotificationsText(ForWoman("ostrel_notification_dating_sim_league_title",
                        "ostrel_notification_dating_sim_league_title_for_woman"),
               "Mira and Lena are waiting for you!"));
}

void VorlNotifications::ClearDatingSimNotifications() {
  Cancel(datingSimGiftNotificationId);
  Cancel(datingSimVorlNotificationId);
  Cancel(datingSimLeagueNotificationId);
}

// ---- Story energy and pets

void VorlNotifications::CheckEnergyNotification(int64_t maxEnergyTime) {
  if (!GameConfig::ModuleEnabled<Config::SaveTheGirlConfig>()) return;
  Logg::Log("Energy Max notification in " + std::to_string(maxEnergyTime));
  // maxEnergyTime is a moment on the server's clock, so the wait is measured there and then added
  // to local time. No morning rule is applied, so this reminder can ring at night. If the moment
  // has passed, only the old entry is removed.
  ScheduleReplacing(energyMaxNotificationId, LocalAfter(maxEnergyTime - ServerNow()),
          VorlNotificationsText("ostrel_stg_push_title", "Maximum Energy reached"),
          VorlNotificationsText("ostrel_stg_push_body", "You have accumulated maximum energy, come back and continue your adventure!"));
}

void VorlNotifications::ClearEnergyNotifications() { Cancel(energyMaxNotificationId); }

void VorlNotifications::ClearAccountNotifications() {
  // Clears the whole schedule instead of going through single ids, so a reminder that is still
  // wanted has to be scheduled again afterwards.
  if (PushNotifications* push = Push()) push->UnScheduleAndDeleteAll();
}

std::string VorlNotifications::GetPetNotificationId(const Config::Pet& pet) {
  // The id comes from the subtype, whereas the feed text is chosen by type, so pets of one type
  // can share a text and still have their own reminders.
  return petFeedNotificationPrefix + std::to_string(pet.subtype);
}

void VorlNotifications::CheckPetFeedNotification(const Config::Pet& pet, int64_t delay) {
  GameConfig* config = Configuration();
  // A delay of 0 means there is nothing to wait for; the method returns without touching an
  // earlier reminder.
  if (!config || !config->petsEnabled() || !config->petsConfig() || delay == 0) return;
#ifndef NDEBUG
  Logg::LogError("Pet Feed notification after " + std::to_string(delay));
#endif
  // The minutes are drawn anew on each call but count only for a time before 10:00: due at 05:00
  // with a draw of 45, the reminder rings at 10:45. The whole message is passed as the title and
  // the body stays empty.
  ScheduleReplacing(GetPetNotificationId(pet), RandomMorningRule(delay, DrawMinutes()),
          Vorl::Utils::TextUtils::ReplaceAll(VorlNotificationsText("ostrel_notification_pets_feed_" + std::to_string(pet.type),
                       "{name} is waiting for sweets and attention from you! Treat a girl and she will thank you!"),
                  "{name}", pet.name),
          std::string());
}

// Builds the id the same way as the scheduling call, which is how the pet's entry is found.
void VorlNotifications::ClearPetNotifications(const Config::Pet& pet) { Cancel(GetPetNotificationId(pet)); }

}  // namespace Vorl
