#include <cmath>

#include "app/Game.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/EventContestRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/backend/ServerTime.h"
#include "notifications/LazyNotificationController.h"
#include "progress/events/EventContestController.h"
#include "ui/facade/VorlUI.h"
#include "ui/procedural/ProceduralUIMethods.h"

namespace Vorl {

namespace {
using engine::Color;

struct Palette {
  Color icon, background;
};
const Palette kPrize{Color::FromBytes(255, 163, 24), Color::FromBytes(254, 245, 232)};
const Palette kEndsSoon{Color::FromBytes(248, 56, 0), Color::FromBytes(255, 242, 245)};

std::string LazyText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// Deadlines are the server's: the league's end is the server time of the options load plus the
// seconds it had left then, whole hours, so repeated loads during one tour give one occasion.
int64_t EndHour(uint64_t secondsLeftAtLoad) {
  const int64_t loadedAt = static_cast<int64_t>(Network::ServerTime::time()) - Network::ServerTime::localTimeSinceStartup();
  return (loadedAt + static_cast<int64_t>(secondsLeftAtLoad)) / 3600 * 3600;
}
double HoursLeft(int64_t endHour) { return (endHour - static_cast<int64_t>(Network::ServerTime::time())) / 3600.0; }

LeagueReadOnly* PlayersLeague(Game* game) {
  return game && game->playerStats && Vorl::PlayerStats::hasInstance() ? Vorl::PlayerStats::readOnly()->league() : nullptr;
}
ClanLeagueReadOnly* PlayersClanLeague(Game* game) {
  return game && game->playerStats && Vorl::PlayerStats::hasInstance() ? Vorl::PlayerStats::readOnly()->clanLeague() : nullptr;
}

struct Occasion {
  bool exists = false;
  double hoursLeft = 0;
  int64_t sourceId = -1;
};
Occasion LeagueEnd(bool exists, uint64_t secondsLeftAtLoad) {
  if (!exists) return {};
  const int64_t end = EndHour(secondsLeftAtLoad);
  return {true, HoursLeft(end), end};
}

// A provider with its looks fixed at construction.
template <class Base>
class Described : public Base {
 public:
  Described(Game* game, const char* type, Palette palette, const char* icon, const char* headerKey, const char* header,
            const char* textKey, const char* text)
      : Base(game), _type(type), _palette(palette), _icon(icon), _headerKey(headerKey), _header(header), _textKey(textKey), _text(text) {}
  std::string type() const override { return _type; }

 protected:
  Color iconColor() const override { return _palette.icon; }
  Color iconBgColor() const override { return _palette.background; }
  std::string iconName() const override { return _icon; }
  std::string localizedHeader() const override { return LazyText(_headerKey, _header); }
  std::string localizedText() const override { return ReplaceName(LazyText(_textKey, _text)); }
  std::string ReplaceName(std::string text) const {
    auto config = GameConfig::hasInstance() ? GameConfig::instance()->eventContestConfig() : nullptr;
    const std::string name = config ? config->name : std::string();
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
  explicit LazyNotificationProviderLeaguePrize(Game* g)
      : Described(g, "LazyNotificationProviderLeaguePrize", kPrize, "LeaguesRewardIcon.png", "ostrel_lazyn_league_prize_header",
                  "Claim league prize", "ostrel_lazyn_league_prize", "League is finished. Claim your prize!") {}
  ~LazyNotificationProviderLeaguePrize() override { Deactivate(); }
  void Activate() override {
    Deactivate();
    _league = PlayersLeague(game);
    if (!_league) return;
    _rewards = _league->onRewardsChanged().Add([this] { Update(); });
    _status = _league->onStatusChanged().Add([this] { Update(); });
  }
  void Deactivate() override {
    // The league may have gone with the player state already (a new one, or the app's end).
    if (_league && PlayersLeague(game) == _league) {
      _league->onRewardsChanged().RemoveRegistration(_rewards);
      _league->onStatusChanged().RemoveRegistration(_status);
    }
    _league = nullptr;
  }
  void Update() {
    if (!_league) return SetActive(false, -1);
    SetActive(!_league->rewards().empty(), EndHour(static_cast<uint64_t>(_league->expire())));
  }

 protected:
  std::function<void()> activateAction() const override {
    return [] {
      if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->CheckLeaguesReward(false, nullptr);
    };
  }

 private:
  LeagueReadOnly* _league = nullptr;
  uint64_t _rewards = 0, _status = 0;
};

template <class Source>
class EndsSoon : public Described<BasePollingLazyNotificationProvider> {
 public:
  EndsSoon(Game* g, const char* type, const char* icon, const char* hk, const char* h, const char* tk, const char* t, const char* destination,
           float interval, double hours, Source source)
      : Described(g, type, kEndsSoon, icon, hk, h, tk, t), _destination(destination), _interval(interval), _hours(hours), _source(source) {}
  float pollingInterval() const override { return _interval; }
  void Poll() override {
    const Occasion o = _source(game);
    if (!o.exists) return SetActive(false, -1);
    SetActive(o.hoursLeft <= _hours, o.sourceId);
  }

 protected:
  std::function<void()> activateAction() const override {
    return [destination = std::string(_destination), plc = plc()] { Procedural::ProceduralUIMethods::GotoScreen(destination, plc); };
  }

 private:
  const char* _destination;
  float _interval;
  double _hours;
  Source _source;
};

template <class Source>
std::unique_ptr<BaseLazyNotificationProvider> MakeEndsSoon(Game* g, const char* type, const char* icon, const char* hk, const char* h,
                                                           const char* tk, const char* t, const char* destination, float interval,
                                                           double hours, Source source) {
  return std::make_unique<EndsSoon<Source>>(g, type, icon, hk, h, tk, t, destination, interval, hours, source);
}

}  // namespace

std::vector<std::unique_ptr<BaseLazyNotificationProvider>> MakeLazyNotificationProviders(Game* game) {
  std::vector<std::unique_ptr<BaseLazyNotificationProvider>> list;
  list.push_back(std::make_unique<LazyNotificationProviderLeaguePrize>(game));
  list.push_back(MakeEndsSoon(game, "LazyNotificationProviderLeagueEndsSoon", "LeaguesEndIcon.png", "ostrel_lazyn_league_ends_title",
                              "League ends today", "ostrel_lazyn_league_ends", "Hurry up, not much time left!", "League", 1, 12,
                              [](Game* g) {
                                LeagueReadOnly* league = PlayersLeague(g);
                                return LeagueEnd(league != nullptr, league ? static_cast<uint64_t>(league->expire()) : 0);
                              }));
  list.push_back(MakeEndsSoon(game, "LazyNotificationProviderClanLeagueEndsSoon", "ClubLeaguesEndIcon.png",
                              "ostrel_lazyn_club_league_ends_title", "Club league ends today", "ostrel_lazyn_club_league_ends",
                              "Results will be determined soon. Take you chance to acquire more points!", "ClanLeague", 1, 12,
                              [](Game* g) {
                                ClanLeagueReadOnly* league = PlayersClanLeague(g);
                                return LeagueEnd(league != nullptr, league ? league->timeLeft() : 0);
                              }));
  list.push_back(MakeEndsSoon(game, "LazyNotificationProviderEventEndsSoon", "EventEndIcon.png", "ostrel_lazyn_event_ends_title",
                              "Season ends soon", "ostrel_lazyn_event_ends",
                              "Event \"{name}\" ends. You still have a chance to win prizes", "Events", 10, 48, [](Game* g) {
                                EventContestController* events = g ? g->eventContestController.get() : nullptr;
                                if (!events || !events->IsActive()) return Occasion{};
                                auto config = GameConfig::hasInstance() ? GameConfig::instance()->eventContestConfig() : nullptr;
                                return Occasion{true, events->GetLeftTimer() / 3600.0, config ? config->type : -1};
                              }));
  return list;
}

}  // namespace Vorl
