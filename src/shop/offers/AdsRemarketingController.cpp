#include "shop/offers/AdsRemarketingController.h"

#include "dialogs/shop/MonetisationDialogs.h"
#include "ui/facade/VorlUI.h"

namespace Vorl {

void AdsRemarketingController::ShowRemarketingBoxDialog(const std::string& fromPlc) {
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowDialogImmediately<FeatureDialogs::RemarketingBoxDialog>(fromPlc);
}

}  // namespace Vorl
