/*
 * Shows one relation in a list row and reports the row's button presses. Initialize binds the
 * parts, stores the item and its callback, then sets the name, level, buttons, tags and colour
 * from the model. A married pair gets the heart and ring, another pair gets the progress panel.
 * Rows are reused, so the parts are switched off as well as on, and tags return to a pool before
 * new ones are taken. Most parts may be absent from the template, hence the null checks.
 */
#include "social/relations/UserRelationScrollItemView.h"

#include <algorithm>
#include <string>

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"
#include "social/relations/UserRelationProgressViewModel.h"
#include "ui/widgets/PartSwitches.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Relations {

VORL_PART_BINDING(ProgressPanel);
VORL_PART_BINDING(WeddingInfo);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

void UserRelationScrollItemView::OnCreated() { Bind(); }

void UserRelationScrollItemView::OnButtonPressed(ButtonType type) {
  // Without a callback the press is ignored, and the room button stays visible too.
  if (!onButtonPressed) return;
  // The room opens once: its button goes before the join starts.
  if (type == ButtonType::Room && roomButton) roomButton->sceneObject()->SetActive(false);
  onButtonPressed(data, type);
}

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void UserRelationScrollItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void UserRelationScrollItemView::SetColorByType(RelationColorType type) {
  // Kept even when no setting is found for the type, so colorType() reports the type last asked
  // for, not necessarily the colours on screen.
  _colorType = type;
  const RelationColorSetting* setting = colorSettings ? colorSettings->Find(type) : nullptr;
  if (!setting) return;
  if (background) background->SetColor(setting->bgColor);
  if (stroke) {
    stroke->SetColor(setting->strokeColor);
    // A setting that has no sprite changes just the stroke's colour.
    if (!setting->strokeSprite.empty()) stroke->SetSprite(setting->strokeSprite);
  }
}

void UserRelationScrollItemView::ShowTags(const UserRelationProgressViewModel& relation) {
  // Tags of the item shown before go back first, so the pool can hand them out again below.
  _tagPool.GiveBack(cachedTags);
  if (!relation.isMarried) {
    for (const ActionTag& tag : relation.actionTagsInfo.tags) {
      RelationTagComponent* shown = _tagPool.Take(sceneObject(), "tagPrefab", tagsRoot);
      // When the pool can't supply a tag, the remaining ones are left out, but the row still gets
      // its colour.
      if (!shown) break;
      shown->Initialize(tag.text, tag.type == ActionTagType::Decline ? RelationTagType::Bad : RelationTagType::Uncompleted);
      cachedTags.push_back(shown);
    }
  }
  // Judged from the tag data, not from the tags on screen, so a married pair with a Decline tag
  // also turns Bad here, until ShowRing finds a ring.
  SetColorByType(relation.actionTagsInfo.Has({ActionTagType::Decline}) ? RelationColorType::Bad : RelationColorType::Default);
}

// With no ring id, or an id the config doesn't know, the wedding info stays cleared and the colour
// set by ShowTags remains.
void UserRelationScrollItemView::ShowRing(const UserRelationProgressViewModel& relation) {
  if (weddingInfo) weddingInfo->Clear();
  if (relation.ringId <= 0) return;
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  const Config::WeddingRing* ring = record && record->weddingRings ? record->weddingRings->GetRingById(relation.ringId) : nullptr;
  if (!ring) return;
  if (weddingInfo) weddingInfo->Init(ring->id, ring->title, 0);
  SetColorByType(RelationColorType::Wedding);
}

void UserRelationScrollItemView::Initialize(const Item& item, std::function<void(const Item&, ButtonType)> pressed) {
  Bind();
  data = item;
  onButtonPressed = std::move(pressed);
  const std::shared_ptr<ShortProfile> profile = item ? item->GetProfile() : nullptr;
  // A name is player text: it shows as typed, never as markup.
  if (name) name->SetText(profile ? profile->firstName : std::string());
  // A null item gives a null cast, so an empty row ends here with its name already cleared.
  const auto* relation = dynamic_cast<const UserRelationProgressViewModel*>(item.get());
  if (!relation) return;
  if (relationLevel) relationLevel->SetText(std::to_string(relation->GetCurrentProgressLevel()));
  const ActionTagsInfo& tags = relation->actionTagsInfo;
  // Sets the state both ways, so a button shown for the previous item is hidden when the new one
  // lacks its tag. This also brings back a room button that an earlier press hid.
  auto show = [](engine::Button* button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
  };
  show(roomButton, tags.Has({ActionTagType::JoinUserRoom}));
  show(messageButton, tags.Has({ActionTagType::ReceiveMessage, ActionTagType::SendMessage}));
  show(giftButton, tags.Has({ActionTagType::SendGift}));
  show(inviteButton, tags.Has({ActionTagType::SendInvite}));
  show(chatMessageButton, tags.Has({ActionTagType::SendChatMessage}));
  show(rewardButton, relation->HasUncollectedReward());
  // Must run before ShowRing: both set the row's colour, and the wedding colour has to be the last
  // one applied.
  ShowTags(*relation);
  show(settingsButton, relation->isSettingsAvailable);
  Widgets::SetShown(heartBg, relation->isMarried);
  if (weddingInfo) weddingInfo->sceneObject()->SetActive(relation->isMarried);
  if (progressPanel) progressPanel->sceneObject()->SetActive(!relation->isMarried);
  if (relation->isMarried) {
    ShowRing(*relation);
    return;
  }
  if (!progressPanel) return;
  auto state = profile ? profile->GetDatingGoalsProgress() : nullptr;
  // The panel's handler holds a weak reference, so a press that comes after the row is gone does
  // nothing.
  auto self = weak<UserRelationScrollItemView>();
  progressPanel->Init(state ? *state : Network::Events::RelationProgressState{}, relation->stages,
                      [self](ButtonType type) {
                        auto* v = self.get();
                        // Reads the item at the time of the press, so a reused row reports the one
                        // it shows now. This calls the callback directly, without the room button
                        // step of OnButtonPressed.
                        if (v && v->onButtonPressed) v->onButtonPressed(v->data, type);
                      },
                      relation->isLastRewardHintAvailable);
}

}  // namespace Vorl::Relations

namespace {
// The initialiser runs during static initialisation and registers the component under its name;
// the flag exists just to make that happen.
[[maybe_unused]] const bool kUserRelationScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::UserRelationScrollItemView>("UserRelationScrollItemView");
  return true;
}();
}  // namespace
