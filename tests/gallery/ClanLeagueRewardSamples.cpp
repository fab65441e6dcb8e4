// The club league result once its prizes have flown, while the season pass holds a reward: the
// pass's panel in place of the button.
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "gallery/GalleryRecords.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI::GallerySamples {
namespace {

using FeatureDialogs::ClanLeagueRewardsDialog;
using FeatureDialogs::ClanLeagueRewardsDialogView;

// The flight's end as the dialog hears of it (the gallery has no flying prizes).
void PrizesLanded() {
  if (!UIManager::hasInstance()) return;
  for (IDialogViewModel* model : UIManager::instance()->visibleDialogs())
    if (auto* result = dynamic_cast<ClanLeagueRewardsDialog*>(model))
      if (auto* view = dynamic_cast<ClanLeagueRewardsDialogView*>(result->view())) view->OnAnimationCompleted();
}

}  // namespace

VORL_GALLERY_THEN(ClanLeagueRewardsDialog, "vorl_pass", PrizesLanded)

}  // namespace Vorl::UI::GallerySamples
