/*
 * Builds a bubble of prize items, each drawing one good on the current player's picture or name.
 * Show hides the items left from earlier calls, then takes them again in the order of the goods
 * and makes more from the template when they run out, so items are kept, not destroyed. Each item
 * binds its parts on its first Initialize and is filled anew at each showing. shownItems and
 * itemsMade look under the same parent that Show fills: the container or, without one, the popup
 * itself.
 */
#include "progress/inventory/AlbumPrizePreviewPopup.h"

#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/backend/RoomStatus.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/widgets/player/NameFaders.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::PlayerIcon);
VORL_PART_BINDING(Vorl::Widgets::NameFaderTMP);

namespace Vorl {

// ---- One prize

void AlbumPrizeItemView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AlbumPrizeItemView::Initialize(const std::shared_ptr<UserPhoto>& photo, Gender gender, const std::string& name,
                                    const ExpiredGood* frame, const ExpiredGood* hat, const ExpiredGood* icon, uint32_t rarity) {
  Bind();
  if (_icon) _icon->Initialize(photo, gender, frame, hat);
  // The own name is player text: shown as typed.
  if (_nameField) _nameField->SetNameWithFader(name, icon, nullptr, IconSize::Small);
  if (!_rarityBg) return;
  // Set both ways because items are reused: one that showed a good without rarity may now get a
  // rare one, and the background must come back on.
  _rarityBg->sceneObject()->SetActive(rarity > 0);
  if (rarity == 0) return;
  // A rarity the table does not hold keeps the frame the item shows.
  if (const Widgets::FrameRarityData* data = Widgets::FrameRarityData::instance())
    if (const Widgets::RarityInfo* info = data->Find(rarity)) _rarityBg->SetSprite(info->frame);
}

// ---- The bubble

void AlbumPrizePreviewPopup::OnCreated() {
  PopupWithArrow::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AlbumPrizePreviewPopup::Show(engine::Rect at, const std::vector<ExpiredGood>& goods) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::SceneObject* parent = _container ? _container : sceneObject();
  // The items of an earlier showing are hidden and taken again in order; only those lacking are made.
  std::vector<AlbumPrizeItemView*> kept;
  parent->FindComponentsInChildren<AlbumPrizeItemView>(kept, true);
  for (AlbumPrizeItemView* item : kept) item->sceneObject()->SetActive(false);
  engine::SceneObject* prefab = engine::Prefabs::FindTemplate(sceneObject(), "_itemPrefab");
  const PlayerStats* stats = PlayerStats::Current();
  const Profile* own = stats ? &stats->profile() : nullptr;
  size_t next = 0;
  for (const ExpiredGood& good : goods) {
    // With three items kept and five goods, the first three goods take kept items and the last two
    // get new ones; with one good, the other two items stay hidden.
    AlbumPrizeItemView* item = next < kept.size() ? kept[next++] : nullptr;
    if (!item) {
      engine::SceneObject* made = prefab ? engine::Instantiate(prefab, parent) : nullptr;
      item = made ? made->FindComponent<AlbumPrizeItemView>() : nullptr;
      // Without a template, or with one that lacks the item component, the good is skipped and the
      // rest go on.
      if (!item) continue;
    }
    item->sceneObject()->SetActive(true);
    // The type of the good picks at most one of the three places, and the others get null. Without
    // a current player the picture is empty, the gender female and the name blank.
    item->Initialize(own ? own->photo : nullptr, own ? own->gender : Gender::Female, own ? own->firstName : std::string(),
                     good.type == Artifact::Type::Frames ? &good : nullptr, good.type == Artifact::Type::Hats ? &good : nullptr,
                     good.type == Artifact::Type::Icons ? &good : nullptr, good.rarity);
  }
  PopupWithArrow::Show(at, false);
}

std::vector<AlbumPrizeItemView*> AlbumPrizePreviewPopup::shownItems() const {
  std::vector<AlbumPrizeItemView*> all, shown;
  const engine::SceneObject* parent = _container ? _container : const_cast<AlbumPrizePreviewPopup*>(this)->sceneObject();
  const_cast<engine::SceneObject*>(parent)->FindComponentsInChildren<AlbumPrizeItemView>(all, true);
  for (AlbumPrizeItemView* item : all)
    if (item->sceneObject()->isActive()) shown.push_back(item);
  return shown;
}

size_t AlbumPrizePreviewPopup::itemsMade() const {
  std::vector<AlbumPrizeItemView*> all;
  engine::SceneObject* parent = _container ? _container : const_cast<AlbumPrizePreviewPopup*>(this)->sceneObject();
  parent->FindComponentsInChildren<AlbumPrizeItemView>(all, true);
  return all.size();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kAlbumPrizePreviewPopupRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AlbumPrizeItemView>("AlbumPrizeItemView");
  engine::ComponentRegistry::Register<Vorl::AlbumPrizePreviewPopup>("AlbumPrizePreviewPopup");
  return true;
}();
}  // namespace
