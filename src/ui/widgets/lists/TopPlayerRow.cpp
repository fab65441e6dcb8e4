/*
 * Fills one ranking row from a place, points and an optional profile. Each call sets every bound
 * part again, so a reused row keeps nothing of its last entry.
 */
#include "ui/widgets/lists/TopPlayerRow.h"

#include <string>

#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::Widgets {

void TopPlayerRow::ShowTopRow(int64_t place, int64_t points, const ShortProfile* profile, bool blocked) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_place) _place->SetText(std::to_string(place) + ".");
  if (_points) _points->SetText(std::to_string(points));
  // A name is player text: shown as typed, never as markup.
  if (_name) _name->SetText(profile ? profile->firstName : std::string());
  // False only with a profile at hand, which is why the else branch below may read its photo.
  _avatarReset = !profile || blocked;
  if (_avatar) {
    if (_avatarReset) _avatar->Reset();
    else _avatar->LoadAvatar(profile->photo, false);
  }
  const PlayerStats* stats = PlayerStats::Current();
  // 0 means no own player is known; such an id highlights no row.
  const uint64_t own = stats && stats->sharedProfile() ? stats->profile().userId : 0;
  if (_select) _select->SetActive(own != 0 && profile && profile->userId == own);
}

}  // namespace Vorl::Widgets
