#include "progress/leagues/LeaguesCommon.h"

#include "data/player/SocialStores.h"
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
  object->MoveToFront();
  return object;
}

}  // namespace Vorl::LeaguesCommon
