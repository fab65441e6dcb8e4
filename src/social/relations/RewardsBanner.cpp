/*
 * Moves the relations banner between its hints and plays each hint's picture. Creation fills the
 * settings list from the bound template parts, and a button press searches that list by kind,
 * showing the hint together with the press catcher. Both the list and the current position are
 * shared by showing and hiding, so the position is only meaningful while the list keeps its order.
 */
#include "social/relations/RewardsBanner.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::SkeletonAnimation);

void RewardsBanner::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Settings filled in beforehand win over the template's hints. The binding above must run first,
  // because it supplies the hint pointers read below.
  if (!buttonSettings.empty()) return;
  // The order must match the enum's numbers, since the index is cast to the kind: courtshipHint at
  // 5 becomes Courtship.
  engine::SceneObject* const hints[] = {photoHint,           bottleAnimationHint, voiceMessagesHint, chanceIncreaseHint,
                                        moveCenterAnimationHint, courtshipHint,  weddingsHint};
  // Absent hints are skipped, so a position can differ from its kind: without voiceMessagesHint,
  // ChanceIncrease (3) sits at position 2.
  for (int i = 0; i < 7; ++i)
    if (hints[i]) buttonSettings.push_back({static_cast<BannerButtonType>(i), hints[i]});
  HideAll();
}

void RewardsBanner::OnShown() { HideAll(); }

void RewardsBanner::HideAll() {
  if (hidePanel) hidePanel->SetActive(false);
  for (const auto& setting : buttonSettings)
    if (setting.hint) setting.hint->SetActive(false);
  _current = -1;
}

engine::Button* RewardsBanner::buttonFor(BannerButtonType type) const {
  const UI::DeclaredButton* buttons[] = {&photoButton,         &bottleAnimationButton,       &voiceMessagesButton, &chanceIncreaseButton,
                                         &moveCenterAnimationButton, &courtshipButton, &weddingsButton};
  // A value outside 0 to 6 gives null instead of reading past the array.
  const int index = static_cast<int>(type);
  return index >= 0 && index < 7 ? buttons[index]->get() : nullptr;
}

void RewardsBanner::ShowHint(BannerButtonType type) {
  // Another kind's hint is closed before the new one opens; pressing the same kind again leaves
  // its hint up.
  if (const ButtonSetting* shown = currentHint(); shown && shown->buttonType != type) HideHint();
  for (size_t i = 0; i < buttonSettings.size(); ++i) {
    const ButtonSetting& setting = buttonSettings[i];
    if (setting.buttonType != type) continue;
    _current = static_cast<int>(i);
    if (!setting.hint) continue;
    setting.hint->SetActive(true);
    break;
  }
  if (hidePanel) hidePanel->SetActive(true);
}

void RewardsBanner::HideHint() {
  if (hidePanel) hidePanel->SetActive(false);
  if (const ButtonSetting* shown = currentHint(); shown && shown->hint) shown->hint->SetActive(false);
}

// A hint wakes when it first shows: its picture is made by then.
void HintWithGraphic::OnShown() {
  if (_woke) return;
  _woke = true;
  Wake();
}

void HintWithGraphic::Wake() {
  // Parts are bound here on first need; a graphic that is already set is kept.
  if (!skeletonGraphic) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!skeletonGraphic) return;
  if (!skeletonDataAsset) {
    skeletonGraphic->sceneObject()->SetActive(false);
    return;
  }
  skeletonGraphic->sceneObject()->SetActive(true);
  skeletonGraphic->SetSkeletonData(skeletonDataAsset);
  skeletonGraphic->Initialize(true);
  skeletonGraphic->SetAnimation(0, "animation", true);
  skeletonGraphic->SetSkin(skinName);
  skeletonGraphic->SetSlotsToSetupPose();
  skeletonGraphic->UpdatePose();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kRewardsBannerRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RewardsBanner>("RewardsBanner");
  engine::ComponentRegistry::Register<Vorl::HintWithGraphic>("HintWithGraphic");
  return true;
}();
}  // namespace
