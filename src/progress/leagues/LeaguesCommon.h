#pragma once
// Small shared helpers of the league, clan, rating and contest views.

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Scene.h"

namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl::LeaguesCommon {

inline const GameConfig* TheConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

inline uint64_t OwnUserId() {
  PlayerStats* stats = PlayerStats::Current();
  return stats ? stats->profile().userId : 0;
}

// The leagues' room effects promotion's show rule (the promotion dialog's own): at most three
// shows on the device, the first at the first check, the others at the first check of each of two
// later league periods; false with effects off (then nothing is stored). `leagueExpire` is the
// player's league's seconds left as the options load told them.
inline constexpr const char* kPromoEffectsShowsKey = "effectsPromoShows";
inline constexpr const char* kPromoEffectsExpirationKey = "leagueExpirationTime";
bool NeedToShowPromoEffects(double leagueExpire);
// The league's end moved by at least half a day since the last check: a new league period.
bool IsLeagueFirstSession(double leagueExpire);
// Stores the league's end, in Unix seconds on the server clock.
void CacheExpirationTimeInfo(double leagueExpire);
// The league's end on the server clock: the options' reference time plus `leagueExpire`, so the
// time the app has run since does not move it.
int64_t PromoEffectsLeagueEnd(double leagueExpire);

inline void Shown(engine::SceneObject* o, bool show) {
  if (o) o->SetActive(show);
}

inline std::string Localized(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// Plain replacement of every occurrence: the values are never read as a pattern.
inline std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  if (what.empty()) return text;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The list views rebuild by reuse: the front of a pool is shown and moved to the end of its
// container; with the pool empty a copy of the template is made there.
// A player's name line with icons and clan emblem at small size, and the medals under it.
void ShowName(Widgets::NameWithAdditionInfo* line, const ShortProfile& user);
// The player's photo, or the unknown avatar for none or a player in the own black list.
void ShowPhoto(Widgets::PlayerAvatar* avatar, const ShortProfile* user);

engine::SceneObject* TakeOrMake(std::vector<engine::SceneObject*>& pool, engine::SceneObject* prefab,
                                engine::SceneObject* container);

// Every child of `container` carrying a T, hidden, as the spare list new cells are taken from.
template <class T>
std::vector<engine::SceneObject*> SpareCells(engine::SceneObject* container) {
  std::vector<engine::SceneObject*> spare;
  if (!container) return spare;
  for (engine::SceneObject* child : container->children())
    if (child->FindComponent<T>()) {
      child->SetActive(false);
      spare.push_back(child);
    }
  return spare;
}

// Rebuilds `count` rows parted by separators: every child of the container but `keep` is hidden
// and pooled (children with a TRow as rows, all others as separators); then each row is taken or
// made, a separator before every row but the first, and handed to `setup` with its index.
template <class TRow, class TSetup>
void ShowRowsWithSeparators(engine::SceneObject* container, engine::SceneObject* rowTemplate,
                            engine::SceneObject* separatorTemplate, size_t count, TSetup&& setup,
                            engine::SceneObject* keep = nullptr) {
  if (!container) return;
  std::vector<engine::SceneObject*> rowPool;
  std::vector<engine::SceneObject*> separatorPool;
  for (engine::SceneObject* child : container->children()) {
    if (child == keep) continue;
    child->SetActive(false);
    (child->FindComponent<TRow>() ? rowPool : separatorPool).push_back(child);
  }
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) TakeOrMake(separatorPool, separatorTemplate, container);
    engine::SceneObject* object = TakeOrMake(rowPool, rowTemplate, container);
    if (TRow* row = object ? object->FindComponent<TRow>() : nullptr) setup(i, row);
  }
}

}  // namespace Vorl::LeaguesCommon
