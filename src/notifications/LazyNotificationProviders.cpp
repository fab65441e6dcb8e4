/*
 * Supplies the concrete notices, each made of fixed looks plus a rule that yields on or off and an
 * occasion number. Time-bound and new-season notices are polled; prize notices subscribe to an
 * event of their league or controller and evaluate when it is raised. Both ways end in SetActive,
 * which passes on only real changes. The occasion number decides how long a dismissal lasts, so
 * each rule derives it from something that stays the same for one league tour, season or prize.
 * Game objects are looked up again through the links whenever they may have gone.
 */
#include <cmath>

#include "core/utils/text/LocalizationData.h"
#include "net/records/EventContestRecords.h"
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "data/config/GameConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/backend/ServerTime.h"
#include "notifications/LazyNotificationController.h"
#include "notifications/NotificationsCollaborators.h"
#include "progress/events/EventContestController.h"
#include "progress/pass/VorlPassController.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/procedural/ProceduralUIMethods.h"

namespace Vorl {

namespace {
using engine::Color;

struct Palette {
  Color icon, background;
};
const Palette kPrize{Color::FromBytes(255, 163, 24), Color::FromBytes(254, 245, 232)};
const Palette kEndsSoon{Color::FromBytes(248, 56, 0), Color::FromBytes(255, 242, 245)};
const Palette kNew{Color::FromBytes(28, 184, 109), Color::FromBytes(234, 246, 240)};

std::string LazyText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// Deadlines are the server's: the league's end is the server time of the options load plus the
// seconds it had left then, whole hours, so repeated loads during one tour give one occasion.
int64_t EndHour(uint64_t secondsLeftAtLoad) {
  // Server time now minus the local seconds since startup gives a fixed base, as both grow
  // together. With time 10000, 400 seconds since startup and 5000 seconds left, the base is 9600,
  // the end 14600, and the integer division rounds it down to 14400. Small differences between
  // loads vanish unless they cross a full hour.
  const int64_t loadedAt = static_cast<int64_t>(Network::ServerTime::time()) - Network::ServerTime::localTimeSinceStartup();
  return (loadedAt + static_cast<int64_t>(secondsLeftAtLoad)) / 3600 * 3600;
}
// The time is cast to a signed type before the subtraction, so the result turns negative once the
// hour has passed and does not wrap round. For an end of 14400 at time 10000 it is about 1.22.
double HoursLeft(int64_t endHour) { return (endHour - static_cast<int64_t>(Network::ServerTime::time())) / 3600.0; }

// A controller of the app's record; none without links or once the app let it go.
template <class T>
T* LazyCollaborator(const UI::AppLinks* links, T* NotificationsCollaborators::*field) {
  const NotificationsCollaborators* app = NotificationsCollaborators::Of(links);
  return app ? app->*field : nullptr;
}

// The playerStats entry of the record serves only as a gate; the league itself comes from the
// PlayerStats singleton. Both have to be present, or the caller gets null.
LeagueReadOnly* PlayersLeague(const UI::AppLinks* links) {
  return LazyCollaborator(links, &NotificationsCollaborators::playerStats) && Vorl::PlayerStats::hasInstance()
             ? Vorl::PlayerStats::readOnly()->league()
             : nullptr;
}
ClanLeagueReadOnly* PlayersClanLeague(const UI::AppLinks* links) {
  return LazyCollaborator(links, &NotificationsCollaborators::playerStats) && Vorl::PlayerStats::hasInstance()
             ? Vorl::PlayerStats::readOnly()->clanLeague()
             : nullptr;
}

// The default value means that there is no deadline; exists has to be checked before the other two
// fields mean anything.
struct Occasion {
  bool exists = false;
  double hoursLeft = 0;
  int64_t sourceId = -1;
};
// Existence is passed separately because zero seconds left is a valid input for a league that does
// exist.
Occasion LeagueEnd(bool exists, uint64_t secondsLeftAtLoad) {
  if (!exists) return {};
  const int64_t end = EndHour(secondsLeftAtLoad);
  return {true, HoursLeft(end), end};
}

// A provider with its looks fixed at construction.
template <class Base>
class Described : public Base {
 public:
  // Keeps the character pointers without copying the text, so the arguments have to outlive the
  // provider, as string literals do.
  Described(const UI::AppLinks* links, const char* type, Palette palette, const char* icon, const char* headerKey, const char* header,
            const char* textKey, const char* text)
      : Base(links), _type(type), _icon(icon), _headerKey(headerKey), _header(header), _textKey(textKey), _text(text), _palette(palette) {}
  // The identity of the notice, not just a label. The controller keeps one entry per type and
  // stores it with dismissals and the seen marker, so changing the string cuts the notice off from
  // what earlier runs saved.
  std::string type() const override { return _type; }

 protected:
  Color iconColor() const override { return _palette.icon; }
  Color iconBgColor() const override { return _palette.background; }
  std::string iconName() const override { return _icon; }
  std::string localizedHeader() const override { return LazyText(_headerKey, _header); }
  std::string localizedText() const override { return ReplaceName(LazyText(_textKey, _text)); }
  std::string ReplaceName(std::string text) const {
    // Without a config the name is empty and the placeholder simply disappears from the text.
    auto config = GameConfig::hasInstance() ? GameConfig::instance()->eventContestConfig() : nullptr;
    const std::string name = config ? config->name : std::string();
    // Resumes behind the inserted name, so a name that itself contains the placeholder cannot make
    // the loop endless. In the text Event "{name}" ends, the placeholder starts at 7; with the
    // name Gala its 6 characters become 4 and the search goes on from 11.
    for (size_t at = text.find("{name}"); at != std::string::npos; at = text.find("{name}", at + name.size()))
      text.replace(at, 6, name);
    return text;
  }

 private:
  const char *_type, *_icon, *_headerKey, *_header, *_textKey, *_text;
  Palette _palette;
};

class LazyNotificationProviderLeaguePrize : public Described<BaseLazyNotificationProvider> {
 public:
  explicit LazyNotificationProviderLeaguePrize(const UI::AppLinks* g)
      : Described(g, "LazyNotificationProviderLeaguePrize", kPrize, "LeaguesRewardIcon.png", "ostrel_lazyn_league_prize_header",
                  "Claim league prize", "ostrel_lazyn_league_prize", "League is finished. Claim your prize!") {}
  // Needed in the final class, since Deactivate is pure in the base and could not be called from
  // there. The handlers capture this and have to be removed before the provider goes.
  ~LazyNotificationProviderLeaguePrize() override { Deactivate(); }
  void Activate() override {
    // Drops earlier registrations first, so activating twice does not leave two handlers on the
    // same event.
    Deactivate();
    _league = PlayersLeague(links);
    if (!_league) return;
    // Activation only subscribes; the first evaluation comes with the first raise of either event.
    _rewards = _league->onRewardsChanged().Add([this] { Update(); });
    _status = _league->onStatusChanged().Add([this] { Update(); });
  }
  void Deactivate() override {
    // The league may have gone with the player state already (a new one, or the app's end).
    if (_league && PlayersLeague(links) == _league) {
      _league->onRewardsChanged().RemoveRegistration(_rewards);
      _league->onStatusChanged().RemoveRegistration(_status);
    }
    // Null marks the provider as unsubscribed, so another Deactivate, from Activate or the
    // destructor, does nothing.
    _league = nullptr;
  }
  void Update() {
    if (!_league) return SetActive(false, -1);
    // On while rewards remain. The end hour is the occasion, so several reward changes in one tour
    // belong to the same notice, and one dismissal covers them.
    SetActive(!_league->rewards().empty(), EndHour(static_cast<uint64_t>(_league->expire())));
  }

 protected:
  std::function<void()> activateAction() const override {
    // Captures nothing and looks up the openers when tapped. A listed notice keeps a copy of this
    // action, which may run after its provider has been replaced, so it must not refer to the
    // provider.
    return [] {
      if (UI::Openers::hasInstance()) UI::Openers::instance()->CheckLeaguesReward(false, nullptr);
    };
  }

 private:
  LeagueReadOnly* _league = nullptr;
  uint64_t _rewards = 0, _status = 0;
};

// What a provider's evaluation found: whether its notice is on, and for which occasion.
struct Notice {
  // The default is off with no occasion, which is what the rules return when their controller is
  // missing.
  bool on = false;
  int64_t sourceId = -1;
};
// The limit is included: exactly 12 hours left counts as within 12. A deadline already past has
// negative hours and counts as well.
Notice EndsWithin(const Occasion& o, double hours) { return o.exists ? Notice{o.hoursLeft <= hours, o.sourceId} : Notice{}; }

std::function<void()> GoTo(const char* destination, std::string plc) {
  // The lambda owns copies of both strings, so it does not depend on the provider that made it.
  return [destination = std::string(destination), plc = std::move(plc)] { Procedural::ProceduralUIMethods::GotoScreen(destination, plc); };
}

// Polled every `interval` seconds of engine time.
class Polled : public Described<BasePollingLazyNotificationProvider> {
 public:
  using Source = Notice (*)(const UI::AppLinks*);
  // The source is a plain function pointer, so a rule passed as a lambda cannot capture anything
  // and gets what it needs from the links. No destructor is needed here, as the polling base stops
  // its routine in its own.
  Polled(const UI::AppLinks* g, const char* type, Palette palette, const char* icon, const char* hk, const char* h, const char* tk, const char* t,
         const char* destination, float interval, Source source)
      : Described(g, type, palette, icon, hk, h, tk, t), _destination(destination), _interval(interval), _source(source) {}
  float pollingInterval() const override { return _interval; }
  // Runs on each round, yet an unchanged result ends in SetActive's early return. An exception
  // from the source is caught by the polling loop.
  void Poll() override {
    const Notice n = _source(links);
    SetActive(n.on, n.sourceId);
  }

 protected:
  std::function<void()> activateAction() const override { return GoTo(_destination, plc()); }

 private:
  const char* _destination;
  float _interval;
  Source _source;
};

// Follows one event of a controller of the record: it evaluates at each raise (not at
// activation), and leaves the event when deactivated unless the controller went first.
template <class Controller>
class Watching : public Described<BaseLazyNotificationProvider> {
 public:
  using Field = Controller* NotificationsCollaborators::*;
  using EventOf = Utils::Event<>& (*)(Controller&);
  using Evaluate = Notice (*)(const Controller&);
  // Takes the controller's field, its event and its rule as separate arguments, so a new prize
  // notice needs no subscription code of its own. The palette is fixed to kPrize.
  Watching(const UI::AppLinks* g, const char* type, const char* icon, const char* hk, const char* h, const char* tk, const char* t,
           const char* destination, Field field, EventOf eventOf, Evaluate evaluate)
      : Described(g, type, kPrize, icon, hk, h, tk, t), _destination(destination), _field(field), _eventOf(eventOf), _evaluate(evaluate) {}
  ~Watching() override { Deactivate(); }
  void Activate() override {
    Deactivate();
    // Remembers which controller was subscribed to. If there is none at activation, nothing is
    // registered until Activate is called again.
    _watched = Current();
    if (_watched) _registration = _eventOf(*_watched).Add([this] { Update(); });
  }
  void Deactivate() override {
    // Compares addresses before touching the controller: only if the record still holds the one
    // subscribed to may it be dereferenced, since the pointer kept here does not keep the
    // controller alive.
    if (_watched && Current() == _watched) _eventOf(*_watched).RemoveRegistration(_registration);
    _watched = nullptr;
    _registration = 0;
  }
  void Update() {
    // Evaluates the controller that raised the event, not whichever one the record holds now.
    const Notice n = _watched ? _evaluate(*_watched) : Notice{};
    SetActive(n.on, n.sourceId);
  }

 protected:
  std::function<void()> activateAction() const override { return GoTo(_destination, plc()); }

 private:
  Controller* Current() const { return LazyCollaborator(links, _field); }
  const char* _destination;
  Field _field;
  EventOf _eventOf;
  Evaluate _evaluate;
  Controller* _watched = nullptr;
  uint64_t _registration = 0;
};

// The club league's prize: follows the status of the club league current at activation.
class LazyNotificationProviderClanLeaguePrize : public Described<BaseLazyNotificationProvider> {
 public:
  explicit LazyNotificationProviderClanLeaguePrize(const UI::AppLinks* g)
      : Described(g, "LazyNotificationProviderClanLeaguePrize", kPrize, "ClubLeaguesRewardIcon.png", "ostrel_lazyn_club_league_prize_title",
                  "Claim club league prize", "ostrel_lazyn_club_league_prize", "Club league prize awaits you!") {}
  ~LazyNotificationProviderClanLeaguePrize() override { Deactivate(); }
  void Activate() override {
    Deactivate();
    // Held as a plain pointer for comparison on deactivation; a club league that replaces this one
    // is not followed until the next activation.
    _league = PlayersClanLeague(links);
    if (_league) _status = _league->statusChanged().Add([this] { Update(); });
  }
  void Deactivate() override {
    if (_league && PlayersClanLeague(links) == _league) _league->statusChanged().RemoveRegistration(_status);
    _league = nullptr;
  }
  void Update() {
    if (!_league) return SetActive(false, -1);
    // The same scheme as the league's prize: on while rewards are left, with the rounded end hour
    // as the occasion.
    SetActive(!_league->clanLeagueRewards().empty(), EndHour(_league->timeLeft()));
  }

 protected:
  std::function<void()> activateAction() const override {
    // Captures the links, not the provider or the league. The league is looked up again at the tap
    // because it may have changed or its rewards been claimed since the notice was listed.
    return [links = links] {
      ClanLeagueReadOnly* league = PlayersClanLeague(links);
      // The emptiness test has to precede front() below, which is undefined on an empty container.
      if (!league || league->clanLeagueRewards().empty() || !UI::UIManager::hasInstance()) return;
      // Only the first reward is passed, as a copy held in the std::any, so the dialog's argument
      // does not point into the league's own list.
      UI::UIManager::instance()->ShowDialogOnce<FeatureDialogs::ClanLeagueRewardsDialog>(std::any(ClanLeagueRewards(*league->clanLeagueRewards().front())));
    };
  }

 private:
  ClanLeagueReadOnly* _league = nullptr;
  uint64_t _status = 0;
};

// Used as the occasion of the event notices; -1 stands for no event config.
int32_t EventType() {
  auto config = GameConfig::hasInstance() ? GameConfig::instance()->eventContestConfig() : nullptr;
  return config ? config->type : -1;
}

// ---- The notices by kind

class LazyNotificationProviderLeagueEndsSoon : public Polled {
 public:
  explicit LazyNotificationProviderLeagueEndsSoon(const UI::AppLinks* g)
      : Polled(g, "LazyNotificationProviderLeagueEndsSoon", kEndsSoon, "LeaguesEndIcon.png", "ostrel_lazyn_league_ends_title",
               "League ends today", "ostrel_lazyn_league_ends", "Hurry up, not much time left!", "League", 1, [](const UI::AppLinks* links) {
                 LeagueReadOnly* league = PlayersLeague(links);
                 // Without a league the seconds passed are 0, but exists is false and they are not
                 // used. As the end is rounded down to the hour, the notice can appear up to an
                 // hour earlier than 12 hours before the exact end.
                 return EndsWithin(LeagueEnd(league != nullptr, league ? static_cast<uint64_t>(league->expire()) : 0), 12);
               }) {}
};

class LazyNotificationProviderClanLeagueEndsSoon : public Polled {
 public:
  explicit LazyNotificationProviderClanLeagueEndsSoon(const UI::AppLinks* g)
      : Polled(g, "LazyNotificationProviderClanLeagueEndsSoon", kEndsSoon, "ClubLeaguesEndIcon.png", "ostrel_lazyn_club_league_ends_title",
               "Club league ends today", "ostrel_lazyn_club_league_ends",
               "Results will be determined soon. Take you chance to acquire more points!", "ClanLeague", 1, [](const UI::AppLinks* links) {
                 ClanLeagueReadOnly* league = PlayersClanLeague(links);
                 return EndsWithin(LeagueEnd(league != nullptr, league ? league->timeLeft() : 0), 12);
               }) {}
};

class LazyNotificationProviderNewVorlPass : public Polled {
 public:
  explicit LazyNotificationProviderNewVorlPass(const UI::AppLinks* g)
      : Polled(g, "LazyNotificationProviderNewVorlPass", kNew, "VorlPassNewIcon.png", "ostrel_lazyn_vorlpass_new_title",
               "New VorlPass has started", "ostrel_lazyn_vorlpass_new", "Check out the new season with great prizes", "VorlPass", 10,
               [](const UI::AppLinks* links) {
                 VorlPassController* pass = LazyCollaborator(links, &NotificationsCollaborators::vorlPassController);
                 // On for as long as the pass is available, with the season index as the occasion:
                 // a dismissal holds for the whole season, and the next index brings the notice
                 // back.
                 return pass ? Notice{pass->isAvailable(), pass->GetSeasonIndex()} : Notice{};
               }) {}
};

class LazyNotificationProviderVorlPassPrize : public Watching<VorlPassController> {
 public:
  explicit LazyNotificationProviderVorlPassPrize(const UI::AppLinks* g)
      : Watching(g, "LazyNotificationProviderVorlPassPrize", "VorlPassRewardIcon.png", "ostrel_lazyn_vorlpass_prize_title",
                 "Claim VorlPass prize", "ostrel_lazyn_vorlpass_prize", "You have a prize to claim", "VorlPass", &NotificationsCollaborators::vorlPassController,
                 [](VorlPassController& pass) -> Utils::Event<>& { return pass.onLevelsDataChanged; },
                 [](const VorlPassController& pass) {
                   // A negative level means there is nothing to claim and switches the notice off.
                   // Otherwise season and level share one number: season 3 with level 7 gives
                   // 30007, and level 8 gives 30008, a new occasion that a dismissal of level 7
                   // does not hide. Seasons stay apart as long as levels are below 10000, and the
                   // cast makes the multiplication 64-bit.
                   const int32_t level = pass.GetFirstNotPickedUpPrizeLevel();
                   return Notice{level >= 0, level + static_cast<int64_t>(pass.GetSeasonIndex()) * 10000};
                 }) {}
};

class LazyNotificationProviderVorlPassEndsSoon : public Polled {
 public:
  explicit LazyNotificationProviderVorlPassEndsSoon(const UI::AppLinks* g)
      : Polled(g, "LazyNotificationProviderVorlPassEndsSoon", kEndsSoon, "VorlPassEndIcon.png", "ostrel_lazyn_vorlpass_ends_title",
               "VorlPass ends soon", "ostrel_lazyn_vorlpass_ends", "Only several hours left. Don't miss your chance to get prizes",
               "VorlPass", 10, [](const UI::AppLinks* links) {
                 VorlPassController* pass = LazyCollaborator(links, &NotificationsCollaborators::vorlPassController);
                 // The limit is three days in seconds, 259200. The bare season index can be the
                 // same as in the new-season notice without a clash, because dismissals are
                 // matched together with the type.
                 return pass ? Notice{pass->IsSeasonEndingSoon(72 * 3600), pass->GetSeasonIndex()} : Notice{};
               }) {}
};

class LazyNotificationProviderEventNew : public Polled {
 public:
  explicit LazyNotificationProviderEventNew(const UI::AppLinks* g)
      : Polled(g, "LazyNotificationProviderEventNew", kNew, "EventNewIcon.png", "ostrel_lazyn_event_new_title", "New season has started",
               "ostrel_lazyn_event_new", "Event \"{name}\" has revealed its awesome prizes", "Events", 10, [](const UI::AppLinks* links) {
                 EventContestController* events = LazyCollaborator(links, &NotificationsCollaborators::eventContestController);
                 // The event's type is the occasion, so a dismissal lasts until the config names
                 // another type.
                 return events ? Notice{events->IsEventNew(), EventType()} : Notice{};
               }) {}
};

class LazyNotificationProviderEventPrize : public Watching<EventContestController> {
 public:
  explicit LazyNotificationProviderEventPrize(const UI::AppLinks* g)
      : Watching(g, "LazyNotificationProviderEventPrize", "EventRewardIcon.png", "ostrel_lazyn_event_prize_title", "You can claim rewards",
                 "ostrel_lazyn_event_prize", "Rewards for event \"{name}\" are waiting for you", "Events", &NotificationsCollaborators::eventContestController,
                 [](EventContestController& events) -> Utils::Event<>& { return events.onCurrencyChanged; },
                 [](const EventContestController& events) {
                   // The same packing as for the pass: event type 2 with point 15 gives 20015, so
                   // the next unclaimed point is a new occasion. Whether the notice is on depends
                   // on CanClaimSomeReward alone, not on the number.
                   return Notice{events.CanClaimSomeReward(), events.GetFirstUnclaimedPointId() + static_cast<int64_t>(EventType()) * 10000};
                 }) {}
};

class LazyNotificationProviderEventEndsSoon : public Polled {
 public:
  explicit LazyNotificationProviderEventEndsSoon(const UI::AppLinks* g)
      : Polled(g, "LazyNotificationProviderEventEndsSoon", kEndsSoon, "EventEndIcon.png", "ostrel_lazyn_event_ends_title", "Season ends soon",
               "ostrel_lazyn_event_ends", "Event \"{name}\" ends. You still have a chance to win prizes", "Events", 10, [](const UI::AppLinks* links) {
                 EventContestController* events = LazyCollaborator(links, &NotificationsCollaborators::eventContestController);
                 // An inactive event is ruled out first, so its timer is not even read.
                 if (!events || !events->IsActive()) return Notice{};
                 // The limit of 172800 seconds is excluded: at exactly 48 hours the notice is
                 // still off, one second later it is on.
                 return Notice{events->GetLeftTimer() < 48 * 3600, EventType()};
               }) {}
};

}  // namespace

// Only constructs the providers; nothing is subscribed or polled until the controller activates
// them, in this order. The caller owns the result, while the links are shared and have to stay
// valid as long as the providers do. An added provider needs a type string of its own, since two
// with the same type would compete for one entry in the list.
std::vector<std::unique_ptr<BaseLazyNotificationProvider>> MakeLazyNotificationProviders(const UI::AppLinks* links) {
  std::vector<std::unique_ptr<BaseLazyNotificationProvider>> list;
  list.push_back(std::make_unique<LazyNotificationProviderLeaguePrize>(links));
  list.push_back(std::make_unique<LazyNotificationProviderLeagueEndsSoon>(links));
  list.push_back(std::make_unique<LazyNotificationProviderClanLeaguePrize>(links));
  list.push_back(std::make_unique<LazyNotificationProviderClanLeagueEndsSoon>(links));
  list.push_back(std::make_unique<LazyNotificationProviderNewVorlPass>(links));
  list.push_back(std::make_unique<LazyNotificationProviderVorlPassPrize>(links));
  list.push_back(std::make_unique<LazyNotificationProviderVorlPassEndsSoon>(links));
  list.push_back(std::make_unique<LazyNotificationProviderEventNew>(links));
  list.push_back(std::make_unique<LazyNotificationProviderEventPrize>(links));
  list.push_back(std::make_unique<LazyNotificationProviderEventEndsSoon>(links));
  return list;
}

}  // namespace Vorl
