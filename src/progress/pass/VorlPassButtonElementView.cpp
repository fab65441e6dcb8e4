/*
 * Decides whether the season pass button is shown and fills its counter, warning and sale sticker.
 * The data object reads the config and controllers afresh on each call, so UpdateButton shows the
 * state of that moment. The view finds the data in `_baseData`, which its Init fills only with the
 * matching type.
 */
#include "progress/pass/VorlPassButtonElementView.h"

#include "data/config/GameConfig.h"
#include "net/records/SeasonPassRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "progress/pass/VorlPassController.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl {

// The pointers are not owned and must outlive this object; each may be null.
VorlPassButtonElementData::VorlPassButtonElementData(const DatingRoutesController* datingRoutesController,
                                                     const VorlPassController* vorlPassController, const GameConfig* config)
    : _datingRoutesController(datingRoutesController), _vorlPassController(vorlPassController), _config(config) {}

bool VorlPassButtonElementData::isButtonActive() const {
  if (!_config) return false;
  // A pass that is off shows no button, also while the dating routes are off.
  if (!_config->vorlPassEnabled() || !_config->vorlPassConfig()) return false;
  if (!_config->datingRoutesConfig() || !_config->datingRoutesEnabled()) return true;
  // With the routes on, a missing controller hides the button.
  return _datingRoutesController && _datingRoutesController->CheckVorlPassInDatingRoutesActive();
}

int VorlPassButtonElementData::rewardCount() const {
  const auto config = _config ? _config->vorlPassConfig() : nullptr;
  // A flag drawn as a number: 1 means a reward waits, not how many.
  return config && config->seasonInfo && config->seasonInfo->hasReward ? 1 : 0;
}

bool VorlPassButtonElementData::isWarningCounterActive() const {
  return _vorlPassController && _vorlPassController->CheckVorlPassRoomWarningCount();
}

bool VorlPassButtonElementData::isSaleStickerActive() const {
  const auto config = _config ? _config->vorlPassConfig() : nullptr;
  // Both sales must run; the premium sale alone gives no sticker.
  return config && config->saleInfo && config->saleInfo->isPremiumSaleEnabled && config->saleInfo->isLevelsSaleEnabled;
}

void VorlPassButtonElementView::BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void VorlPassButtonElementView::UpdateButton() {
  AButtonElementView::UpdateButton();
  auto data = std::dynamic_pointer_cast<VorlPassButtonElementData>(_baseData);
  // An inactive button returns here, so its counter, warning and sticker keep their last state.
  if (!data || !data->isButtonActive()) return;
  ShowCounter(_vorlPassCounter ? _vorlPassCounter.get() : _counter.get(), _counterText, data->rewardCount());
  if (auto* warning = _vorlPassCounterWarning ? _vorlPassCounterWarning.get() : _warningCounter.get())
    warning->SetActive(data->isWarningCounterActive());
  if (auto* sticker = _vorlPassSaleSticker ? _vorlPassSaleSticker.get() : _saleSticker.get()) sticker->SetActive(data->isSaleStickerActive());
}

}  // namespace Vorl

namespace {
// Registers the component during static initialisation; the returned true only gives the constant
// a value.
[[maybe_unused]] const bool kVorlPassButtonElementViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VorlPassButtonElementView>("VorlPassButtonElementView");
  return true;
}();
}  // namespace
