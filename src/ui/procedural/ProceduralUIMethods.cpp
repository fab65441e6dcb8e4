/*
 * Resolves a procedural name to something that opens, and an app screen class back to a procedural
 * name. GotoScreen tries its sources in a fixed order: the procedural screens, the destinations
 * opened by other code, then the statistic table with "SuperVip" chosen by a module switch. The
 * first source that knows the name ends the search, even when it can't open anything at that
 * moment. The registered destinations are a single pointer shared by the whole process, not owned
 * here and possibly null.
 */
#include "ui/procedural/ProceduralUIMethods.h"

#include <any>
#include <array>
#include <utility>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "net/records/VipRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"
#include "ui/procedural/IProceduralDestinations.h"
#include "ui/procedural/ProceduralNames.h"

namespace Vorl::Procedural {

namespace {

// Columns follow ProceduralScreenRoute: name, screen class, statistic, value, place. "DialogsList"
// and "CarromRating" both send "screen_open", but the first fixes the place to "DialogsScreen"
// while the second sends "CarromRatingsScreen" as the value and keeps the caller's place. The
// array size must match the rows: too many don't compile, and too few leave blank rows that an
// empty name would match.
constexpr std::array<ProceduralScreenRoute, 14> kProceduralScreenRoutes{{
    {"VorlPass", "VorlPassScreen", "vorl_pass_screen_click", "", ""},
    {"Pets", "PetsScreen", "pets_screen_click", "", ""},
    {"Rating", "RatingsScreen", "rating_screen_opened", "", ""},
    {"Settings", "ProfileSettingsScreen", "profile_settings_click", "", ""},
    {"VipSystem", "VipSystemScreen", "vip_system_screen_click", "", ""},
    {"Albums", "AlbumScreen", "albums_screen_visit", "", ""},
    {"League", "LeaguesScreen", "league_screen_click", "", ""},
    {"Support", "FeedbackScreen", "popup_feedback_shown", "", ""},
    {"WheelOfFortune", "WheelOfFortuneScreen", "wheel_screen_click", "", ""},
    {"DialogsList", "DialogsScreen", "screen_open", "", "DialogsScreen"},
    {"ClanLeague", "ClanLeagueScreen", "club_league_screen_opened", "", ""},
    {"Contacts", "UserSubscriptionsScreen", "user_subscriptions_screen_open", "", ""},
    {"Inventory", "InventoryScreen", "inventory_screen_click", "", ""},
    {"CarromRating", "CarromRatingsScreen", "screen_open", "CarromRatingsScreen", ""},
}};

// Tested in this order; two classes share "LoveHouse".
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kProceduralNamesByScreenType{{
    {"LeaguesScreen", "League"},
    {"ClanLeagueScreen", "ClanLeague"},
    {"UserSubscriptionsScreen", "Contacts"},
    {"DialogsScreen", "DialogsList"},
    {"InventoryScreen", "Inventory"},
    {"WheelOfFortuneScreen", "WheelOfFortune"},
    {"VorlPassScreen", "VorlPass"},
    {"RatingsScreen", "Rating"},
    {"VoiceGameLobbyScreen", "VoiceLobby"},
    {"SuperVipScreen", "SuperVip"},
    {"VipSubscriptionScreen", "VipSubscription"},
    {"VipSystemScreen", "VipSystem"},
    {"LoveHouseScreen", "LoveHouse"},
    {"WeddingScreen", "LoveHouse"},
    {"AlbumScreen", "Albums"},
    {"GuestsScreen", "Guests"},
    {"FeedbackScreen", "Support"},
    {"ProfileSettingsScreen", "Settings"},
    {"FreeMentorsScreen", "Mentors"},
    {"PetsScreen", "Pets"},
    {"CarromRatingsScreen", "CarromRating"},
}};

// Not owned: whoever registers an object must clear it before that object dies, because the calls
// below go straight through this pointer.
IProceduralDestinations* gProceduralDestinations = nullptr;

// The names opened by another feature (through the registered destinations) or by a facade
// opener with fixed arguments; false for the names routed otherwise.
bool ProceduralOpenOtherDestination(const std::string& screenName, const std::string& plc) {
  // The task list's tab panel "none" and its first page.
  constexpr int32_t kProceduralTasksNoTab = 10;
  constexpr int32_t kProceduralTasksPage = 1;
  if (screenName == "Tasks") {
    // The name counts as handled even without openers, so GotoScreen stops here instead of
    // searching the table and logging it as unavailable.
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowTaskListDialog(std::any(), plc, kProceduralTasksNoTab, kProceduralTasksPage);
    return true;
  }
  using Open = void (*)(IProceduralDestinations&, const std::string&);
  // The lambdas capture nothing, so they convert to plain function pointers and the table can be
  // constexpr. An entry that needs state has to get it through its two arguments.
  static constexpr std::pair<std::string_view, Open> kOpens[] = {
      {"Events", [](IProceduralDestinations& d, const std::string& p) { d.ShowEventContestDialog(p); }},
      {"Mentors", [](IProceduralDestinations& d, const std::string& p) { d.OpenMentorsScreen(p); }},
      {"LoveHouse", [](IProceduralDestinations& d, const std::string& p) { d.OpenLoveHouseScreen(p); }},
      {"Guests", [](IProceduralDestinations& d, const std::string& p) { d.OpenGuestsScreen(p); }},
      {"Shop", [](IProceduralDestinations& d, const std::string& p) { d.OpenShop(p); }},
      {"CarromFreeRewards", [](IProceduralDestinations& d, const std::string& p) { d.ShowCarromFreeRewards(p); }},
      {"VoiceLobby",
       [](IProceduralDestinations& d, const std::string& p) {
         // Sent inside the entry, so it is counted only when destinations are registered and the
         // lobby is really asked for.
         Statistic::Send("voice_game_lobby_screen_open", "", p);
         d.OpenVoiceLobby(p);
       }},
      {"CarromTokenShop", [](IProceduralDestinations& d, const std::string&) { d.ShowCarromTokenShop(); }},
      {"CarromDailyTasks", [](IProceduralDestinations& d, const std::string& p) { d.ShowCarromDailyTasks(p); }},
      {"HallOfFame",
       [](IProceduralDestinations& d, const std::string& p) {
         // Shares its statistic with the "League" row of the route table; the value "hall_of_fame"
         // tells the two apart.
         Statistic::Send("league_screen_click", "hall_of_fame", p);
         d.OpenHallOfFame(p);
       }},
  };
  for (const auto& [name, open] : kOpens) {
    if (name != screenName) continue;
    // Without registered destinations a known name is logged and still returns true, which spares
    // a second warning from GotoScreen.
    if (gProceduralDestinations) open(*gProceduralDestinations, plc);
    else Logg::LogWarning("[ProceduralUIMethods] The destination " + screenName + " is not reachable here (" + plc + ")");
    return true;
  }
  // False sends GotoScreen on to the route table.
  return false;
}

}  // namespace

void ProceduralUIMethods::SetDestinations(IProceduralDestinations* destinations) { gProceduralDestinations = destinations; }

// The comparison matters when owners overlap: if A registers, then B registers, and A clears last,
// B's pointer stays.
void ProceduralUIMethods::ClearDestinations(IProceduralDestinations* destinations) {
  if (gProceduralDestinations == destinations) gProceduralDestinations = nullptr;
}

// Callers must check for null, which they get whenever no destinations are registered.
IProceduralSales* ProceduralUIMethods::Sales() { return gProceduralDestinations ? gProceduralDestinations->Sales() : nullptr; }

// Matches the exact, case-sensitive name. The result points into a constant table, so it can be
// kept for as long as the program runs.
const ProceduralScreenRoute* ProceduralUIMethods::FindScreenRoute(std::string_view screenName) {
  for (const ProceduralScreenRoute& route : kProceduralScreenRoutes)
    if (route.name == screenName) return &route;
  return nullptr;
}

// Not a one-to-one inverse of the routes: "LoveHouseScreen" and "WeddingScreen" both give
// "LoveHouse". "UNKNOWN" is returned as an ordinary string, and the controller publishes it as the
// active screen name like any other.
std::string ProceduralUIMethods::GetScreenNameByType(std::string_view screenType) {
  for (const auto& [type, name] : kProceduralNamesByScreenType)
    if (type == screenType) return std::string(name);
  Logg::LogWarning("[ProceduralUI] Unknown screen type " + std::string(screenType) +
                   " to ProceduralScreenName convertion");
  return "UNKNOWN";
}

void ProceduralUIMethods::GotoScreen(const std::string& screenName, const std::string& plc) {
  // The seven procedural screens are built in the hosting screen.
  if (ProceduralScreenName::IsProcedural(screenName.c_str())) {
    // This path sends no statistic and does not pass `plc` on. It returns even without openers, so
    // a procedural name never falls through to the other sources.
    if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProceduralScreen(screenName);
    return;
  }
  if (ProceduralOpenOtherDestination(screenName, plc)) return;
  // Null for "SuperVip", which has no row in the table; the choice below fills it in.
  const ProceduralScreenRoute* route = FindScreenRoute(screenName);
  // "SuperVip" is the subscription's screen where that module is on, else the super-VIP screen.
  static constexpr ProceduralScreenRoute kSubscriptionRoute{"SuperVip", "VipSubscriptionScreen",
                                                            "vip_subscription_screen_click", "", ""};
  static constexpr ProceduralScreenRoute kSuperVipRoute{"SuperVip", "SuperVipScreen", "super_vip_screen_click", "", ""};
  // The module switch is read on every call, so a configuration that changes while the app runs
  // takes effect at the next tap.
  if (screenName == "SuperVip")
    route = Config::ModulesConfig::instance().GetModuleEnabled<Config::VipSubscriptionConfig>() ? &kSubscriptionRoute
                                                                                                 : &kSuperVipRoute;
  if (!route) {
    Logg::LogWarning("[ProceduralUIMethods] The destination " + screenName + " is not available in this build (" + plc +
                     ")");
    return;
  }
  const std::string screen(route->screenType);
  // Checked before the statistic is sent, so a screen that can't be opened is not counted as
  // visited.
  if (!UI::UiTypes::FindByName(screen) || !UI::Openers::hasInstance()) {
    Logg::LogWarning("[ProceduralUIMethods] The screen " + screen + " of " + screenName +
                     " is not available in this build (" + plc + ")");
    return;
  }
  // The row's place replaces the caller's in the statistic only. For "DialogsList" called with
  // "home", the statistic gets "DialogsScreen" while the opened screen still receives "home".
  const std::string place = route->place.empty() ? plc : std::string(route->place);
  Statistic::Send(std::string(route->statistic), std::string(route->value), place);
  // The argument is a std::string wrapped in std::any, so the receiving screen has to cast it back
  // to exactly that type.
  UI::Openers::instance()->ShowScreenNamed(screen, std::any(plc));
}

}  // namespace Vorl::Procedural
