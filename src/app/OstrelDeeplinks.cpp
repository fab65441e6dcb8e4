/*
 * Turns an activated link or a clicked push notification into one pending target, which waits
 * until CheckLinkingToScreen opens it through the Navigator. Links and pushes write the same
 * _linkScreen, so a later match replaces an earlier one, while _userProfile and _spyUserId carry
 * the extra data some targets need. Start subscribes to links and SetupDependencies to push
 * clicks; OnDestroying drops both subscriptions. CheckLinkingToScreen takes the pending values and
 * clears them before it opens anything, so a target is tried once.
 */
#include "app/OstrelDeeplinks.h"

#include "social/profile/screen/ProfileScreen.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "app/DebugLinks.h"
#include "app/shell/PushNotifications.h"
#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "net/records/ShortProfile.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "platform/UrlOpener.h"
#include "ui/framework/UiTypes.h"
#include "ui/facade/VorlUI.h"

namespace Vorl {
namespace {

// Empty until a test sets it; Nav() then falls back to the framework's navigator.
std::unique_ptr<OstrelDeeplinks::Navigator>& TestNavigator() {
  static std::unique_ptr<OstrelDeeplinks::Navigator> navigator;
  return navigator;
}

// The character goes through unsigned char because std::tolower is undefined for negative values
// other than EOF, which bytes above 127 can be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Both the word and the link are lowercased before the search, so mixed case such as "dialogsList"
// still matches.
struct Keyword {
  const char* word;
  GameScreens screen;
};
// Tested in this order: the first that appears anywhere in the link wins.
constexpr Keyword kKeywords[] = {
    {"bank", GameScreens::Bank},          {"league", GameScreens::Leagues},          {"contest", GameScreens::Contest},
    {"lobby", GameScreens::Lobby},        {"contacts", GameScreens::Contacts},       {"dialogsList", GameScreens::DialogsList},
    {"inventory", GameScreens::Inventory}, {"wheel", GameScreens::WheelOfFortune},   {"profile", GameScreens::Profile},
};

struct PushType {
  const char* type;
  GameScreens screen;
};
// Compared as whole, case-sensitive strings, unlike the link keywords. The entries that lead to
// Profile or PersonalDialog open nothing unless a readable user is pending too.
constexpr PushType kPushTypes[] = {
    {"gift", GameScreens::Profile},
    {"visitor", GameScreens::Profile},
    {"friend_online", GameScreens::Profile},
    {"friend_collect_collection", GameScreens::Profile},
    {"friend_ask_gift", GameScreens::Profile},
    {"league_help_friend", GameScreens::Profile},
    {"league_friends", GameScreens::Profile},
    {"wheel_fortune", GameScreens::WheelOfFortune},
    {"league_overtaken", GameScreens::Leagues},
    {"win_streak_drop", GameScreens::Leagues},
    {"contest", GameScreens::Contest},
    {"newbie_gift", GameScreens::Room},
    {"new_message_not_online", GameScreens::PersonalDialog},
    {"vorl_pass", GameScreens::VorlPass},
    {"carrom_matchmaking_revanche", GameScreens::CarromMatchmakingRevanche},
};

// Accepts the text only if all of it is one decimal number that fits 64 bits. "42" gives 42; "42a"
// stops before the end, "-1" has no digit at the start, and 18446744073709551616 overflows, so
// these three give nullopt.
std::optional<uint64_t> ParseUnsigned(const std::string& text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

const char* GameScreensName(GameScreens screen) {
  switch (screen) {
    case GameScreens::Nothing: return "Nothing";
    case GameScreens::Bank: return "Bank";
    case GameScreens::Leagues: return "Leagues";
    case GameScreens::Contest: return "Contest";
    case GameScreens::Lobby: return "Lobby";
    case GameScreens::Contacts: return "Contacts";
    case GameScreens::DialogsList: return "DialogsList";
    case GameScreens::PersonalDialog: return "PersonalDialog";
    case GameScreens::Inventory: return "Inventory";
    case GameScreens::WheelOfFortune: return "WheelOfFortune";
    case GameScreens::Profile: return "Profile";
    case GameScreens::Room: return "Room";
    case GameScreens::VorlPass: return "VorlPass";
    case GameScreens::CarromMatchmakingRevanche: return "CarromMatchmakingRevanche";
    case GameScreens::SpyRoom: return "SpyRoom";
  }
  return "Nothing";
}

// ---- The framework's navigator

bool OstrelDeeplinks::Navigator::ShowScreen(const std::string& screen, std::any parameter, bool progressAlways) {
  // A missing UI and a screen name unknown to UiTypes end the same way: a warning and false, with
  // the parameter unused.
  auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr;
  if (!ui || !UI::UiTypes::FindByName(screen)) {
    Logg::LogWarning("[Deeplinks] The screen " + screen + " is not available in this build");
    return false;
  }
  if (progressAlways) ui->ShowScreenNamedWithProgress(screen, std::move(parameter));
  else ui->ShowScreenNamed(screen, std::move(parameter));
  return true;
}

bool OstrelDeeplinks::Navigator::OpenLobby() {
  auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr;
  if (!ui) return false;
  ui->OpenLobbyScreen();
  return true;
}

// True means that the request reached the UI, not that the room has finished opening; false means
// that there is no UI instance.
bool OstrelDeeplinks::Navigator::OpenRoom(const std::string& from) {
  auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr;
  if (!ui) return false;
  ui->OpenRoomScreen({}, from, "");
  return true;
}

bool OstrelDeeplinks::Navigator::OpenMiniGamesLobbyByInvite(uint64_t userId) {
  auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr;
  if (!ui) return false;
  ui->OpenMiniGamesLobbyByInvite(userId);
  return true;
}

bool OstrelDeeplinks::Navigator::OpenLink(const std::string& url) { return platform::UrlOpener::Open(url); }

// Passing null brings the framework's navigator back. The previous test navigator is destroyed
// here, so a reference obtained from Nav() must not be kept across this call.
void OstrelDeeplinks::SetNavigatorForTests(std::unique_ptr<Navigator> navigator) {
  TestNavigator() = std::move(navigator);
}

OstrelDeeplinks::Navigator& OstrelDeeplinks::Nav() {
  static Navigator framework;
  return TestNavigator() ? *TestNavigator() : framework;
}

// ---- Lifecycle

void OstrelDeeplinks::OnCreated() { SingletonComponent<OstrelDeeplinks>::OnCreated(); }

void OstrelDeeplinks::Start() {
  // The handler holds a weak reference, so an activation that arrives after the component is gone
  // does nothing.
  auto self = weak<OstrelDeeplinks>();
  _linkSubscription = platform::DeepLinks::Subscribe([self](const platform::DeepLinks::Activation& activation) {
    if (auto* links = self.get()) links->Instance_LinkActivated(activation);
  });
}

void OstrelDeeplinks::OnDestroying() {
  if (_linkSubscription) platform::DeepLinks::Unsubscribe(_linkSubscription);
  _linkSubscription = 0;
  // The push component may be destroyed before this one, so it is looked up again instead of being
  // kept as a pointer.
  if (_pushSubscription && Notifications::PushNotifications::hasInstance())
    Notifications::PushNotifications::instance()->onPushClicked.RemoveRegistration(_pushSubscription);
  _pushSubscription = 0;
}

void OstrelDeeplinks::SetupDependencies(Game* game) {
  _game = game;
  // Without a push component no clicks are subscribed to until this method is called again.
  if (!Notifications::PushNotifications::hasInstance()) return;
  auto* push = Notifications::PushNotifications::instance();
  // A repeated call replaces the registration; otherwise one click would be handled twice.
  if (_pushSubscription) push->onPushClicked.RemoveRegistration(_pushSubscription);
  auto self = weak<OstrelDeeplinks>();
  _pushSubscription = push->onPushClicked.Add([self](const Notifications::NotificationData& data) {
    if (auto* links = self.get()) links->CheckPushLink(&data);
  });
}

// ---- Links

void OstrelDeeplinks::Instance_LinkActivated(const platform::DeepLinks::Activation& activation) {
  const std::string& url = activation.url;
  if (verboseLogging) Logg::Log("Deeplink: " + url);
  // Facebook's own app links are the Facebook deep links' concern.
  if (url.find("facebook") != std::string::npos) return;
  std::string parameter = url.size() > appScheme.size() ? url.substr(appScheme.size()) : std::string();
  if (parameter.rfind("://", 0) == 0) parameter.erase(0, 3);
  // The order is a priority: a screen keyword in the link keeps the query parameters from being
  // looked at, and the debug parameter is tried last.
  if (CheckScreenParameter(parameter)) return;
  if (CheckAppParameters(activation.queryString)) return;
  CheckDebugParameter(parameter);
}

// Finds keywords anywhere in the text, so "profile?from=lobby" gives Lobby, which stands earlier
// in the table. Without a match the pending screen is reset to Nothing, which also drops one left
// by an earlier link or push.
bool OstrelDeeplinks::CheckScreenParameter(const std::string& text) {
  const std::string lower = Lower(text);
  for (const Keyword& keyword : kKeywords) {
    if (lower.find(Lower(keyword.word)) == std::string::npos) continue;
    _linkScreen = keyword.screen;
    return true;
  }
  _linkScreen = GameScreens::Nothing;
  return false;
}

bool OstrelDeeplinks::CheckAppParameters(const std::map<std::string, std::string>& query) {
  auto it = query.find(SPY_USER_PARAM);
  if (it == query.end()) return false;
  const auto id = ParseUnsigned(it->second);
  // An unreadable id leaves the pending target as it is. Zero does parse and is refused later,
  // when the target is opened.
  if (!id) return false;
  _linkScreen = GameScreens::SpyRoom;
  _spyUserId = *id;
  return true;
}

bool OstrelDeeplinks::CheckDebugParameter(const std::string& text) {
#ifndef NDEBUG
  return DebugLinks::Apply(text, [this](const std::string& name, double seconds, std::function<void()> action) {
    RunDelayedOnce(name, seconds, std::move(action));
  });
#else
  (void)text;
  return false;
#endif
}

void OstrelDeeplinks::RunDelayedOnce(const std::string& name, double seconds, std::function<void()> action) {
  // While a wait under this name is running, a further request is dropped together with its
  // action.
  if (_pendingDelayed[name]) return;
  _pendingDelayed[name] = true;
  auto self = weak<OstrelDeeplinks>();
  // The lambda captures nothing and takes its values as parameters: those are copied into the
  // coroutine's frame and outlive the suspension, whereas captures would die with the temporary
  // lambda.
  StartRoutine([](engine::Weak<OstrelDeeplinks> self, std::string name, double seconds,
                    std::function<void()> action) -> engine::Routine {
    // The link may come again once this wait is over, also when a logout stops it first.
    struct Clear {
      engine::Weak<OstrelDeeplinks> self;
      // Refers to the coroutine's own copy of the name, which outlives this object.
      const std::string& name;
      ~Clear() {
        if (auto* links = self.get()) links->_pendingDelayed[name] = false;
      }
    };
    {
      // The inner block ends before the action runs, so the name is already free and the action
      // may schedule itself again under it.
      Clear clear{self, name};
      co_await engine::WaitSeconds(seconds);
    }
    action();
  }(self, name, seconds, std::move(action)));
}

// ---- Pushes

void OstrelDeeplinks::CheckPushLink(const std::map<std::string, std::string>* notificationData) {
  if (!notificationData) return;
  const auto& data = *notificationData;
  // The values carry players' names, ids and texts: even the diagnostic lines name only the keys.
  if (verboseLogging)
    for (const auto& [key, value] : data)
      Logg::Log("Push key and value: " + key + " (" + std::to_string(value.size()) + " characters)");
  if (auto type = data.find(Notifications::PushNotifications::TypeKey); type != data.end()) {
    // This type opens the store at once and leaves the pending screen alone.
    if (type->second == "new_version") {
      GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
      if (config) Nav().OpenLink(config->GetStoreUrl());
    } else {
      // A type missing from the table also keeps the earlier pending screen.
      for (const PushType& entry : kPushTypes)
        if (type->second == entry.type) _linkScreen = entry.screen;
    }
  }
  // Read whatever the push type is; the profile then waits for a target that uses it.
  if (auto user = data.find("user"); user != data.end()) {
    auto profile = std::make_shared<ShortProfile>();
    std::string error;
    // A user that does not read as a profile is refused; the earlier one stays pending.
    if (Records::ReadJson(user->second, *profile, error) && error.empty() && profile->userId != 0)
      _userProfile = std::move(profile);
    else
      Logg::LogWarning("[Deeplinks] The push's user is not a readable profile");
  }
}

// ---- Opening

bool OstrelDeeplinks::CheckLinkingToScreen() {
  // Local copies, because the pending members are cleared before the switch uses these values.
  const GameScreens target = _linkScreen;
  std::shared_ptr<ShortProfile> user = _userProfile;
  const uint64_t spyUserId = _spyUserId;
  if (verboseLogging) {
    Logg::Log(std::string("Link screen: ") + GameScreensName(target));
    // The id is enough to follow a case; the player's name stays out of the log.
    if (user) Logg::Log("User profile: " + std::to_string(user->userId));
  }
  // Returns before the clearing, so a pending profile survives a pass that has no target.
  if (target == GameScreens::Nothing) return false;
  // Used once: a later pass of the first-screen choice (a reconnection, a re-login) must not
  // reopen it.
  _linkScreen = GameScreens::Nothing;
  _userProfile.reset();
  _spyUserId = 0;

  Navigator& nav = Nav();
  switch (target) {
    case GameScreens::Nothing: return false;
    case GameScreens::Bank:
    case GameScreens::Lobby: return nav.OpenLobby();
    case GameScreens::Leagues: return nav.ShowScreen("LeaguesScreen", {}, true);
    case GameScreens::Contest: return nav.ShowScreen("ContestScreen", {}, true);
    case GameScreens::Contacts: return nav.ShowScreen("ContactsScreen", {}, true);
    case GameScreens::DialogsList: return nav.ShowScreen("DialogsScreen", {}, true);
    case GameScreens::Inventory: return nav.ShowScreen("InventoryScreen", {}, true);
    case GameScreens::WheelOfFortune: return nav.ShowScreen("WheelOfFortuneScreen", {}, true);
    case GameScreens::PersonalDialog:
    case GameScreens::Profile: {
      if (!user) return false;
      // The dialog below receives a raw pointer obtained from this profile. With _userProfile
      // already reset, this member keeps the profile alive after the local pointer goes.
      _shownUserProfile = user;
      if (target == GameScreens::Profile)
        // A copy of the card: the screen's back history keeps its parameter after this link is gone.
        return nav.ShowScreen("ProfileScreen",
                              ProfileScreen::ShowParameters{std::make_shared<const ShortProfile>(ShortProfile::CopyCard(*user)), false, ""},
                              true);
      ShortProfileReadOnly* view = user->readOnly();
      return nav.ShowScreen("PersonalDialogScreen", view, true);
    }
    case GameScreens::Room: return nav.OpenRoom(STAT_PLACE);
    // Made a std::string explicitly because std::any stores the exact type it is given, and a
    // reader has to ask for that same type.
    case GameScreens::VorlPass: return nav.ShowScreen("VorlPassScreen", std::string(STAT_PLACE), false);
    case GameScreens::CarromMatchmakingRevanche:
      return nav.ShowScreen("CarromMatchmakingScreen",
                            MiniGames::CarromMatchmakingScreen::ShowParameters{true, STAT_PLACE}, false);
    case GameScreens::SpyRoom:
      // Checked before the statistic is sent, so an invitation without a user id is not counted.
      if (spyUserId == 0) return false;
      Statistic::Send("invited_to_spy_game", std::to_string(spyUserId), "");
      return nav.OpenMiniGamesLobbyByInvite(spyUserId);
  }
  return false;
}

}  // namespace Vorl
