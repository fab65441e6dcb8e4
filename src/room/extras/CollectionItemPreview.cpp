/*
 * Fills the reward bubble and its slot variants from a profile and a list of goods.
 * CollectionItemPreview::Show reuses the slots already under its container, makes more from the
 * template when they run out, and gives each slot one good. Parts are looked up at first use and
 * not at creation, so the entry points call their bind step before touching a part. The two slot
 * kinds with a press callback pass the good and its screen rectangle to the caller.
 */
#include "room/extras/CollectionItemPreview.h"

#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "dialogs/shop/ValueOffersGoodView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "net/records/GoodsRecords.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/widgets/player/GoodViews.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(Vorl::Widgets::PlayerIcon);
VORL_PART_BINDING(Vorl::Widgets::RaritySticker);
VORL_PART_BINDING(Vorl::ValueOffersGoodView);

namespace Vorl {

// ---- ShopLevelWidget

// The text is looked up at the first use, once the template's objects all exist.
void ShopLevelWidget::OnCreated() {}

// Tries the binding again on each call while the text is missing, and can still return null; Show
// and Hide both go through it.
engine::Text* ShopLevelWidget::levelText() {
  if (!_levelText) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  return _levelText;
}

void ShopLevelWidget::Show(uint32_t level) {
  if (!levelText()) return;
  _levelText->sceneObject()->SetActive(level != 0);
  std::string text = LocalizationData::instance().GetString("ostrel_reward_level", "Level {value}");
  const std::string key = "{value}";
  // Only the first placeholder is replaced: "Level {value}" with level 3 becomes "Level 3". A
  // translation without the placeholder is shown as it stands.
  if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(level));
  _levelText->SetText(text);
}

void ShopLevelWidget::Hide() {
  if (levelText()) _levelText->sceneObject()->SetActive(false);
}

// ---- CollectionItemPreviewSlot

void CollectionItemPreviewSlot::OnCreated() {}

// The flag is set before the lookup, so the parts are searched for once even when some are absent;
// each use therefore tests its part for null.
void CollectionItemPreviewSlot::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void CollectionItemPreviewSlot::Initialize(const std::shared_ptr<UserPhoto>& photo, Gender gender, const std::string& name,
                                           const ExpiredGood* frame, const ExpiredGood* hat, const ExpiredGood* icon,
                                           uint32_t rarity) {
  Bind();
  if (_icon) _icon->Initialize(photo, gender, frame, hat);
  if (_nameField) {
    // The name icon is shown as its own mark before the name.
    _nameField->SetText(icon ? "✨ " + name : name);
  }
  // Rarity 0 hides the background. A rarity with no record shows it with the sprite it already
  // had.
  if (_rarityBg) {
    _rarityBg->sceneObject()->SetActive(rarity > 0);
    if (rarity > 0)
      if (const Widgets::FrameRarityData* data = Widgets::FrameRarityData::instance())
        if (const Widgets::RarityInfo* info = data->Find(rarity)) _rarityBg->SetSprite(info->frame);
  }
}

// ---- CollectionItemPreviewSlotWithHint

void CollectionItemPreviewSlotWithHint::Initialize(const std::shared_ptr<UserPhoto>& photo, Gender gender, const std::string& name,
                                                   const ExpiredGood* frame, const ExpiredGood* hat, const ExpiredGood* icon,
                                                   uint32_t rarity, Pressed onPressed) {
  // The callback is replaced at each initialization, while the button's listener is added once and
  // reads the current callback when pressed.
  _onPressed = std::move(onPressed);
  // The slot keeps its own copy of the frame, because the press comes later, when the caller's
  // good may no longer exist.
  _frame = frame ? std::make_shared<ExpiredGood>(*frame) : nullptr;
  // Slots are reused between showings: without this flag each initialization would add a listener,
  // and one press would call back several times.
  if (!_pressBound) {
    _pressBound = true;
    if (auto* button = sceneObject()->FindComponent<engine::Button>())
      button->onClick.AddListener([self = weak<CollectionItemPreviewSlotWithHint>()] {
        if (auto* slot = self.get()) slot->OnPressed();
      });
  }
  CollectionItemPreviewSlotTMP::Initialize(photo, gender, name, frame, hat, icon, rarity);
}

void CollectionItemPreviewSlotWithHint::OnPressed() {
  if (!_onPressed) return;
  const engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  // A slot with no frame still reports its press, with a null good; the callback has to accept
  // that.
  _onPressed(_frame ? _frame->readOnly() : nullptr, rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect());
}

// ---- CollectionItemMultiplePreviewSlot

void CollectionItemMultiplePreviewSlot::BindViews() {
  if (_viewsBound) return;
  _viewsBound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Photo, gender, name and rarity are ignored here; only the goods and the callback matter.
void CollectionItemMultiplePreviewSlot::Initialize(const std::shared_ptr<UserPhoto>&, Gender, const std::string&,
                                                   const ExpiredGood* frame, const ExpiredGood* hat, const ExpiredGood* icon,
                                                   uint32_t, Pressed onPressed) {
  BindViews();
  _onPressed = std::move(onPressed);
  auto self = weak<CollectionItemMultiplePreviewSlot>();
  const std::pair<ValueOffersGoodView*, const ExpiredGood*> views[] = {{_frameView, frame}, {_hatView, hat}, {_iconView, icon}};
  for (const auto& [view, good] : views) {
    if (!view) continue;
    // Each view is hidden and loses its old callback first, so a reused slot keeps nothing of a
    // good that is not given this time.
    view->sceneObject()->SetActive(false);
    view->onPressed = nullptr;
    if (!good) continue;
    // The view's callback goes through OnClickItem and reads `_onPressed` at the tap, so it
    // follows the latest initialization.
    view->onPressed = [self](const ExpiredGoodReadOnly* pressed, engine::Rect rect) {
      if (auto* slot = self.get()) slot->OnClickItem(pressed, rect);
    };
    view->sceneObject()->SetActive(true);
    // The frame is shown as it is; the hat and name icon carry their locked mark.
    if (view == _frameView) {
      view->SetData(*good, true, true);
    } else {
      ExpiredGood shown(*good);
      view->SetData(shown.readOnly(), true, true, good->isLocked);
    }
  }
}

void CollectionItemMultiplePreviewSlot::OnClickItem(const ExpiredGoodReadOnly* good, engine::Rect rect) {
  if (_onPressed) _onPressed(good, rect);
}

// ---- CollectionItemPreview

void CollectionItemPreview::OnCreated() { PopupWithArrow::OnCreated(); }

void CollectionItemPreview::Bind() {
  if (_bound) return;
  _bound = true;
  // Bound again at the first showing: the popup's own binding at its creation may come before
  // its parts' components.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _itemPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_itemPrefab");
}

// Shows one slot per good, in the order of `goods`. A null profile is allowed: the slots then get
// no photo, an empty name and the female gender.
void CollectionItemPreview::Show(engine::Rect point, const ProfileReadOnly* profile, const std::vector<ExpiredGood>& goods,
                                 uint32_t rarity, CollectionItemView* collectionItemView) {
  (void)collectionItemView;
  Bind();
  std::vector<CollectionItemPreviewSlot*> slots;
  if (_container)
    for (engine::SceneObject* child : _container->children())
      if (auto* slot = child->FindComponent<CollectionItemPreviewSlot>()) {
        // All existing slots are switched off first and only those needed come back on. With five
        // slots and two goods, the last three stay hidden.
        child->SetActive(false);
        slots.push_back(slot);
      }
  size_t next = 0;
  for (const ExpiredGood& good : goods) {
    CollectionItemPreviewSlot* slot = nullptr;
    if (next < slots.size()) {
      slot = slots[next++];
    } else if (_itemPrefab && _container) {
      engine::SceneObject* made = engine::Instantiate(_itemPrefab, _container);
      slot = made->FindComponent<CollectionItemPreviewSlot>();
      // A template without a slot component cannot serve any later good either, so the made object
      // is destroyed and the filling ends.
      if (!slot) {
        engine::SceneObject::Destroy(made);
        break;
      }
      slots.push_back(slot);
      ++next;
    }
    // Reached with null when the slots have run out and there is no template or container; the
    // remaining goods are not shown.
    if (!slot) break;
    slot->sceneObject()->SetActive(true);
    const bool isFrame = good.type == Artifact::Type::Frames;
    // At most one of the frame, hat and icon pointers is set, by the good's type; a good of
    // another type leaves the avatar bare. The rarity is passed as 0, which hides the slot's own
    // rarity background, since the bubble shows the rarity for the whole set.
    slot->Initialize(profile ? profile->photo() : nullptr, profile ? profile->gender() : Gender::Female,
                     profile ? profile->firstName() : std::string(), isFrame ? &good : nullptr,
                     good.type == Artifact::Type::Hats ? &good : nullptr, good.type == Artifact::Type::Icons ? &good : nullptr, 0);
    std::vector<ShopLevelWidget*> levels;
    slot->sceneObject()->FindComponentsInChildren<ShopLevelWidget>(levels, true);
    // Only a frame shows its level. The others are hidden explicitly, because a reused slot may
    // still carry the level of an earlier frame.
    for (ShopLevelWidget* level : levels) {
      if (isFrame) level->Show(good.level);
      else level->Hide();
    }
  }
  if (_raritySticker) {
    _raritySticker->sceneObject()->SetActive(rarity > 0);
    if (rarity > 0) _raritySticker->Initialize(rarity);
  }
  if (_dialogBackground)
    if (const Widgets::FrameRarityData* data = Widgets::FrameRarityData::instance())
      if (const Widgets::RarityInfo* info = data->Find(rarity)) _dialogBackground->SetSprite(info->dialogBg);
  // The bubble's size follows its slots: they are laid out before it is placed.
  sceneObject()->SetActive(true);
  if (auto* row = _container ? _container->FindComponent<engine::LayoutGroup>() : nullptr) row->ForceRebuild();
  PopupWithArrow::Show(point, false);
}

// Derived from the container's children, not from a stored list: a slot counts when its object is
// active, which is how Show marks the ones in use.
std::vector<CollectionItemPreviewSlot*> CollectionItemPreview::shownSlots() const {
  std::vector<CollectionItemPreviewSlot*> out;
  if (_container)
    for (engine::SceneObject* child : _container->children())
      if (auto* slot = child->FindComponent<CollectionItemPreviewSlot>(); slot && child->isActive()) out.push_back(slot);
  return out;
}

}  // namespace Vorl

namespace {
// The constant exists for its initializer, which registers the component types by name during
// static initialization.
[[maybe_unused]] const bool kCollectionItemPreviewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ShopLevelWidget>("ShopLevelWidget");
  engine::ComponentRegistry::Register<Vorl::CollectionItemPreviewSlot>("CollectionItemPreviewSlot");
  engine::ComponentRegistry::Register<Vorl::CollectionItemPreviewSlotTMP>("CollectionItemPreviewSlotTMP");
  engine::ComponentRegistry::Register<Vorl::CollectionItemPreviewSlotWithHint>("CollectionItemPreviewSlotWithHint");
  engine::ComponentRegistry::Register<Vorl::CollectionItemMultiplePreviewSlot>("CollectionItemMultiplePreviewSlot");
  engine::ComponentRegistry::Register<Vorl::CollectionItemPreview>("CollectionItemPreview");
  return true;
}();
}  // namespace
