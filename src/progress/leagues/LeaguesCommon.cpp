/*
 * Gives the league views their name and photo display, reuse of scene objects, and the decision
 * when to promote room effects. That decision rests on two preferences, a bit mask of shows and
 * the last seen league end, which is compared before it is overwritten.
 */
#include "progress/leagues/LeaguesCommon.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/player/SocialStores.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "engine/ui/Prefab.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::LeaguesCommon {

void ShowName(Widgets::NameWithAdditionInfo* line, const ShortProfile& user) {
  if (line) line->SetNameWithAdditionInfo(user.GetNameWithIconsAndClanEmblemData(IconSize::Small, 0), &user.achievementMedals);
}

void ShowPhoto(Widgets::PlayerAvatar* avatar, const ShortProfile* user) {
  if (!avatar) return;
  PlayerStats* stats = PlayerStats::Current();
  if (!user || (stats && stats->blackList().IsPlayerInBlackList(user->userId))) avatar->Reset();
  else avatar->LoadAvatar(user->photo, false);
}

engine::SceneObject* TakeOrMake(std::vector<engine::SceneObject*>& pool, engine::SceneObject* prefab,
                                engine::SceneObject* container) {
  engine::SceneObject* object = nullptr;
  if (!pool.empty()) {
    object = pool.front();
    pool.erase(pool.begin());
  } else if (prefab && container) {
    object = engine::Instantiate(prefab, container);
  }
  if (!object) return nullptr;
  // A copy of a hidden template starts hidden.
  object->SetActive(true);
  // Moving each object as it is taken makes the children follow the order of the calls, whether
  // pooled or new.
  object->MoveToFront();
  return object;
}

int64_t PromoEffectsLeagueEnd(double leagueExpire) {
  // With a server time of 1000, a local time of 40 and 500 seconds left, the end is 960 + 500 =
  // 1460.
  const int64_t reference = static_cast<int64_t>(Network::ServerTime::time()) - Network::ServerTime::localTime();
  return reference + static_cast<int64_t>(std::max(0.0, leagueExpire));
}

bool IsLeagueFirstSession(double leagueExpire) {
  const std::string text = engine::Preferences::GetString(kPromoEffectsExpirationKey);
  // A stored end that is no number (none yet, or a text of an older build) counts as the earliest.
  char* end = nullptr;
  const long long stored = text.empty() ? 0 : std::strtoll(text.c_str(), &end, 10);
  const bool number = !text.empty() && end && *end == '\0';
  const int64_t current = PromoEffectsLeagueEnd(leagueExpire);
  constexpr int64_t kHalfDay = 12 * 3600;
  if (!number) return true;
  // A difference of 43199 seconds is still the same period, 43200 is a new one; the direction of
  // the move does not matter.
  return std::llabs(current - static_cast<int64_t>(stored)) >= kHalfDay;
}

void CacheExpirationTimeInfo(double leagueExpire) {
  engine::Preferences::SetString(kPromoEffectsExpirationKey, std::to_string(PromoEffectsLeagueEnd(leagueExpire)));
  engine::Preferences::Save();
}

bool NeedToShowPromoEffects(double leagueExpire) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->effectsEnabled) return false;
  int shows = engine::Preferences::GetInt(kPromoEffectsShowsKey, 0);
  // Has to be read before CacheExpirationTimeInfo runs, which would make both ends equal.
  const bool newPeriod = IsLeagueFirstSession(leagueExpire);
  // The mask grows 0, 1, 3, 7: the first step ignores the period, the next two need a new one, and
  // at 7 nothing more shows.
  if (!(shows & 1)) shows |= 1;
  else if (newPeriod && !(shows & 2)) shows |= 2;
  else if (newPeriod && !(shows & 4)) shows |= 4;
  else {
    // Stored on a refusal too, so the next check compares with this one and not with the last
    // show.
    CacheExpirationTimeInfo(leagueExpire);
    return false;
  }
  engine::Preferences::SetInt(kPromoEffectsShowsKey, shows);
  CacheExpirationTimeInfo(leagueExpire);
  return true;
}

}  // namespace Vorl::LeaguesCommon
