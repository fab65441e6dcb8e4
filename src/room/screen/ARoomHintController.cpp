/*
 * Answers questions about the current quest's hints by passing them to the provider given in
 * Initialize, and hides the hint popup. Both pointers are borrowed; until they are set, the
 * queries give false or null and hiding does nothing.
 */
#include "room/screen/ARoomHintController.h"

#include "analytics/Statistic.h"
#include "data/config/IHintInfoProvider.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"

namespace Vorl::Room {

void ARoomHintController::Initialize(Widgets::PopupWithTextInfo* popupWithTextInfo, IHintInfoProvider* hintInfoProvider) {
  _popupWithTextInfo = popupWithTextInfo;
  _hintInfoProvider = hintInfoProvider;
}

bool ARoomHintController::isActive() const { return _hintInfoProvider && _hintInfoProvider->isActive(); }

const Config::IHintInfo* ARoomHintController::hintInfo() const { return _hintInfoProvider ? _hintInfoProvider->hintInfo() : nullptr; }

bool ARoomHintController::IsHintInQuest(const std::string& hintType) const {
  return _hintInfoProvider && _hintInfoProvider->IsHintInQuest(hintType);
}

void ARoomHintController::HideAndStopAllHints() {
  if (_popupWithTextInfo) _popupWithTextInfo->Hide();
}

// Without a provider the event is still sent, with an empty last argument.
void ARoomHintController::SendStatistic(const std::string& hintType) const {
  Statistic::Send("hint_show", hintType, _hintInfoProvider ? _hintInfoProvider->GetStatisticPlc() : std::string());
}

}  // namespace Vorl::Room
