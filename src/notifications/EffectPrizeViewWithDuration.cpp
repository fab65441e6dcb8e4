/*
 * Fills one effect prize from an EffectItem: the declared parts are bound, the item is kept, and
 * the picture and time are set from it. The parts and the game config may each be missing, and the
 * step that needs one is then skipped.
 */
#include "notifications/EffectPrizeViewWithDuration.h"

#include "core/utils/common/Extensions.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);

namespace Vorl {

void EffectPrizeViewWithDuration::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EffectPrizeViewWithDuration::Initialize(const EffectItem& effectVal) {
  BindParts();
  _effect = effectVal;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_effectView && config && config->effects) _effectView->Load(config->effects->GetEffectImgUrl(_effect));
  // A duration of 0 marks an untimed effect: the panel is hidden and the text is left as it was.
  if (_timePanel) _timePanel->SetActive(_effect.duration != 0);
  if (_time && _effect.duration != 0) _time->SetText(Vorl::Utils::Extensions::IntToLocalizeApproxTimeString(_effect.duration));
}

engine::RectTransform* EffectPrizeViewWithDuration::imageRect() const {
  // Without a picture part the view's own rect stands in.
  return engine::RectTransform::Of(_effectView ? _effectView->sceneObject() : sceneObject());
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEffectPrizeViewWithDurationRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EffectPrizeViewWithDuration>("EffectPrizeViewWithDuration");
  return true;
}();
}  // namespace
