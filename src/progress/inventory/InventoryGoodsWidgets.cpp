/*
 * Draws the inventory's goods and effects as cells and passes taps on them to the owner's
 * handlers. A strip's SetData stores the list, binds the cells it already has and makes or queues
 * the rest; each cell gets its item and handlers in OnInstantiateElementView. In the effects panel
 * the category tiles share one grid: a tap on a tile opens the panel with an animation and fills
 * the grid from the lists copied into that tile. Parts are looked up when first needed and may be
 * missing, so they are tested before use.
 */
#include "progress/inventory/InventoryGoodsWidgets.h"

#include <algorithm>
#include <limits>

#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TimeSpan.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/GradientUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Openers.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/inventory/InventoryScreen.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "core/reactive/Event.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);

namespace {

// The initialiser runs once, during static initialisation, and registers the components under
// their class names. Nothing reads the flag itself; it exists so that the lambda has something to
// initialise.
[[maybe_unused]] const bool kInventoryStripsRegistered = [] {
  engine::ComponentRegistry::Register<ExpiredGoodView>("ExpiredGoodView");
  engine::ComponentRegistry::Register<MessageColorGoodView>("MessageColorGoodView");
  engine::ComponentRegistry::Register<NameColorGoodView>("NameColorGoodView");
  engine::ComponentRegistry::Register<MessageFrameGoodView>("MessageFrameGoodView");
  engine::ComponentRegistry::Register<ExpiredGoodsWidget>("ExpiredGoodsWidget");
  engine::ComponentRegistry::Register<FramesWidget>("FramesWidget");
  engine::ComponentRegistry::Register<HatsWidget>("HatsWidget");
  engine::ComponentRegistry::Register<IconsWidget>("IconsWidget");
  engine::ComponentRegistry::Register<BottlesWidget>("BottlesWidget");
  engine::ComponentRegistry::Register<BackgroundsWidget>("BackgroundsWidget");
  engine::ComponentRegistry::Register<EmptyItemGoodsWidget>("EmptyItemGoodsWidget");
  engine::ComponentRegistry::Register<EmptyNameColorGoodsWidget>("EmptyNameColorGoodsWidget");
  engine::ComponentRegistry::Register<EmptyMessageColorGoodsWidget>("EmptyMessageColorGoodsWidget");
  engine::ComponentRegistry::Register<EmptyMessageFrameGoodsWidget>("EmptyMessageFrameGoodsWidget");
  engine::ComponentRegistry::Register<EffectView>("EffectView");
  engine::ComponentRegistry::Register<EffectsListWidget>("EffectsListWidget");
  engine::ComponentRegistry::Register<EffectInventory>("EffectInventory");
  engine::ComponentRegistry::Register<EffectsWidget>("EffectsWidget");
  engine::ComponentRegistry::Register<CategoryView>("CategoryView");
  engine::ComponentRegistry::Register<EffectGoodView>("EffectGoodView");
  engine::ComponentRegistry::Register<ExpiredGoodsEmptyPlaceholder>("ExpiredGoodsEmptyPlaceholder");
  engine::ComponentRegistry::Register<EmptyItemGoodView>("EmptyItemGoodView");
  engine::ComponentRegistry::Register<EmptyItemGoodViewNameColor>("EmptyItemGoodViewNameColor");
  engine::ComponentRegistry::Register<PromoEffectView>("PromoEffectView");
  return true;
}();




// Without player stats, or with a user id of 0, the answer is Male, so a picture's address can
// still be asked for.
Gender OwnGender() {
  PlayerStats* stats = PlayerStats::Current();
  return stats && stats->profile().userId != 0 ? stats->profile().gender : Gender::Male;
}

// A picture for a good the catalogue does not draw: the kind's emoji.
const char* KindEmoji(Artifact::Type type) {
  switch (type) {
    case Artifact::Type::Frames: return "🖼";
    case Artifact::Type::Hats: return "🎩";
    case Artifact::Type::Icons: return "⭐";
    case Artifact::Type::Bottles: return "🍾";
    case Artifact::Type::Backgrounds:
    case Artifact::Type::AnimatedBackground: return "🌄";
    case Artifact::Type::Badges: return "🏅";
    case Artifact::Type::NameColors: return "🔤";
    case Artifact::Type::MessageColors: return "💬";
    case Artifact::Type::MessageFrame: return "🗨";
    case Artifact::Type::RoomBackground: return "🏙";
    case Artifact::Type::MutualVorlAnimation: return "💞";
  }
  // Reached only by a value outside the cases above, for example one cast from a number.
  return "🎁";
}

const char* EffectEmoji(EffectType type) {
  switch (type) {
    case EffectType::RoomEnter: return "🚪";
    case EffectType::RoomExit: return "👋";
    case EffectType::MoveToCenter: return "🎯";
    case EffectType::PlayerChoose: return "💘";
  }
  return "✨";
}

std::string CategoryTitle(EffectType type) {
  std::string name = GetTypeString(type);
  std::string key = "ostrel_inventory_effects_category_";
  // The cast to unsigned char matters: std::tolower is undefined for a negative char other than
  // EOF. A type string "RoomEnter" would give a key ending in "roomenter".
  for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The last branch serves MoveToCenter and also a type outside the known ones.
  const char* fallback = type == EffectType::RoomEnter  ? "Room Enter"
                         : type == EffectType::RoomExit ? "Room Exit"
                         : type == EffectType::PlayerChoose ? "Player Choose"
                                                            : "Move to Center";
  return UI::Dialogs::Loc(key.c_str(), fallback);
}

// The result points into the inventory passed in, so it is good only as long as that inventory is.
// Null means there is no inventory or the type is unknown; callers that keep the bag copy it.
const std::vector<EffectInventoryItem>* OwnedOf(const EffectsInventoryReadOnly* owned, EffectType type) {
  if (!owned) return nullptr;
  switch (type) {
    case EffectType::RoomEnter: return &owned->roomEnterBag();
    case EffectType::RoomExit: return &owned->roomExitBag();
    case EffectType::MoveToCenter: return &owned->moveToCenterBag();
    case EffectType::PlayerChoose: return &owned->playerChooseBag();
  }
  return nullptr;
}

// The inventory screen, while it is the screen shown.
InventoryScreen* ShownInventoryScreen() {
  UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  // The cast gives null when another screen is shown, so callers can treat "no manager" and
  // "another screen" alike.
  return manager ? dynamic_cast<InventoryScreen*>(manager->currentScreen()) : nullptr;
}

// Both times are Unix seconds. A finish at 1000 seen at 940 gives 60 seconds, and seen at 1010
// gives 0 rather than a negative span.
std::string TimeLeftText(int64_t finishTime) {
  const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
  const int64_t left = finishTime > now ? finishTime - now : 0;
  return Utils::TimeSpanExtentions::FormatTimeLeft(Utils::TimeSpan::FromSeconds(left));
}

}  // namespace

// ---- The generic cell

template <class TItem>
void BaseGoodView<TItem>::BindParts() {
  // The flag makes repeated calls cheap, so methods that touch the parts can call this first
  // without asking whether the cell was bound before.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _rectTransfrom = engine::RectTransform::Of(sceneObject());
}

// Shows one item in the cell, which may be fresh or may have shown another item before. The item
// is stored before the rest because Setup and GetRarityId read it from _item, and the selected and
// new marks are written on both true and false so that nothing stays from the previous item.
template <class TItem>
void BaseGoodView<TItem>::SetData(const TItem& item, bool active, bool isNew, bool isLocked) {
  BindParts();
  _item = item;
  Setup();
  ShowSelectedContainer(active);
  ShowNewItemContainer(isNew);
  if (_lockedItemContainerObject) ShowLockedItemContainer(isLocked);
  ShowRarity(GetRarityId());
}

// The base step loads the icon alone, and only when an inventory config exists and the cell's kind
// wants a picture. ExpiredGoodView::Setup calls it as a part of its own, longer reset.
template <class TItem>
void BaseGoodView<TItem>::Setup() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->inventory && isShowIcon()) ShowIcon();
}

template <class TItem>
void BaseGoodView<TItem>::ShowIcon() {
  if (_goodIconImage) _goodIconImage->Load(GetStaticUrl(_item), 0.3f);
}

template <class TItem>
void BaseGoodView<TItem>::ShowRarity(uint32_t rarity) {
  if (!_rarityBg) return;
  Widgets::FrameRarityData* rarities = Widgets::FrameRarityData::instance();
  const Widgets::RarityInfo* info = rarities ? rarities->Find(rarity) : nullptr;
  // A kept cell shows many goods over its life: one without a rarity of its own gets the
  // template's frame back, never the frame of the good it showed before.
  _rarityBg->SetSprite(info ? info->frame : std::string());
}

template <class TItem>
void BaseGoodView<TItem>::ShowSelectedContainer(bool shown) { UI::Dialogs::SetShown(_selectedCheckmark, shown); }
template <class TItem>
void BaseGoodView<TItem>::ShowNewItemContainer(bool shown) { UI::Dialogs::SetShown(_newItemContainerObject, shown); }
template <class TItem>
void BaseGoodView<TItem>::ShowLockedItemContainer(bool shown) { UI::Dialogs::SetShown(_lockedItemContainerObject, shown); }
// The checkmark's visibility is the state itself; there is no separate flag. A cell whose template
// lacks the checkmark therefore reports false.
template <class TItem>
bool BaseGoodView<TItem>::selected() const { return _selectedCheckmark && _selectedCheckmark->isActive(); }
template <class TItem>
bool BaseGoodView<TItem>::isNewShown() const { return _newItemContainerObject && _newItemContainerObject->isActive(); }

// Works before BindParts has run too, by looking the transform up on the spot. Without a transform
// the result is an empty rectangle.
template <class TItem>
engine::Rect BaseGoodView<TItem>::screenRect() const {
  const engine::RectTransform* rt = _rectTransfrom ? _rectTransfrom : engine::RectTransform::Of(const_cast<BaseGoodView*>(this)->sceneObject());
  return rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{};
}

template <class TItem>
void BaseGoodView<TItem>::OnPressed() {
  // Measured once, before the handlers run, so both receive the rectangle the cell had when it was
  // tapped, even if the first handler moves the cell.
  const engine::Rect rect = screenRect();
  // Copies: a handler may fill the strip again.
  if (ItemPressed pressed = onItemPressed) pressed(_item, rect);
  if (ViewPressed pressed = onViewPressed) pressed(*this, rect);
}

// The template bodies live in this source file, so the item types other files use have to be
// instantiated here. A strip over a new item type needs its own line, or linking fails.
template class BaseGoodView<ExpiredGood>;
template class BaseGoodView<EffectItem>;

// ---- The generic strip

template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The prefab may lie inside the strip's own layout, where it would look like one more cell. It
  // is hidden here, and ShowView switches each cell made from it on.
  if (_laidOutItemPrefab) _laidOutItemPrefab->SetActive(false);
}

// A prefab held in _itemPrefab wins over the template of that name found from the strip's own
// object. Null is a valid answer: SetupItemsList then leaves the strip empty.
template <class TView, class TItem>
engine::SceneObject* CommonGoodsWidget<TView, TItem>::ItemPrefab() const {
  if (_itemPrefab) return _itemPrefab;
  return engine::Prefabs::FindTemplate(const_cast<CommonGoodsWidget*>(this)->sceneObject(), "_itemPrefab");
}

// Replaces the content of the strip. The three fields must be in place before SetupItemsList,
// which reads the list for the order and, through the cell setup, the active and new ids for the
// marks.
template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::SetData(std::vector<TItem> items, std::optional<std::string> activeGoodId,
                                               std::vector<std::string> newGoodIdList) {
  Bind();
  _goodsListModel = std::move(items);
  _activeGoodId = std::move(activeGoodId);
  _newGoodIdList = std::move(newGoodIdList);
  SetupItemsList();
}

// Stores the new data without touching the cells on screen. SetData rebuilds them, and
// SetActiveElement moves the checkmark.
template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::UpdateData(std::vector<TItem> items, std::optional<std::string> activeGoodId) {
  _goodsListModel = std::move(items);
  _activeGoodId = std::move(activeGoodId);
}

template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::SetActiveElement(std::optional<std::string> activeGoodId) {
  _activeGoodId = std::move(activeGoodId);
  UpdateActiveElement();
}

template <class TView, class TItem>
bool CommonGoodsWidget<TView, TItem>::IsItemNew(const TItem& item) const {
  const std::string id = GetItemId(item);
  return std::find(_newGoodIdList.begin(), _newGoodIdList.end(), id) != _newGoodIdList.end();
}

// An active id without a value means nothing is worn, and then no item counts as equipped.
template <class TView, class TItem>
bool CommonGoodsWidget<TView, TItem>::IsItemEquipped(const TItem& item) const {
  return _activeGoodId && *_activeGoodId == GetItemId(item);
}

// _itemsView holds the newest cell first, so walking it backwards visits the cells in the order
// they were shown. Of several cells with the same id the earliest shown one is returned. A good
// whose cell is still pending gives null.
template <class TView, class TItem>
TView* CommonGoodsWidget<TView, TItem>::GetItemView(const TItem& item) const {
  const std::string id = GetItemId(item);
  for (auto it = _itemsView.rbegin(); it != _itemsView.rend(); ++it)
    if (TView* view = it->get(); view && GetItemId(*view) == id) return view;
  return nullptr;
}

// Returns the shown cells in display order and leaves out those already destroyed. The pointers
// are plain ones for immediate use; ask again after the strip has been rebuilt.
template <class TView, class TItem>
std::vector<TView*> CommonGoodsWidget<TView, TItem>::views() const {
  std::vector<TView*> out;
  for (auto it = _itemsView.rbegin(); it != _itemsView.rend(); ++it)
    if (TView* view = it->get()) out.push_back(view);
  return out;
}

template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::ClearCurrentItems() {
  // _cells lists the cells kept for reuse, while _itemsView lists those that show a good now. A
  // keeping strip hides its cells and forgets only the second list; another strip destroys the
  // cells and forgets both.
  if (_keepsCells) {
    // Kept for the next showing, which binds them again; only hidden here.
    for (auto& weak : _cells)
      if (TView* view = weak.get()) view->sceneObject()->SetActive(false);
  } else {
    for (auto& weak : _itemsView)
      if (TView* view = weak.get()) {
        // Taken out of the parent first, so the content no longer counts the old cell as a child
        // beside the new ones.
        view->sceneObject()->SetParent(nullptr);
        engine::SceneObject::Destroy(view->sceneObject());
      }
    _cells.clear();
  }
  _itemsView.clear();
}

// Lays the list out with new goods first, each group in its own order. For A, B, C, D with B and D
// new, the indices are 1, 3, 0, 2. If three kept cells exist, they show B, D and A at once, and
// index 2, the good C, goes to _pending.
template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::SetupItemsList() {
  ClearCurrentItems();
  _pending.clear();
  _nextPending = 0;
  // This test comes after the clearing, so a strip without a prefab ends up empty instead of still
  // showing its former goods.
  if (!ItemPrefab()) return;
  std::vector<size_t> ordered;
  for (size_t i = 0; i < _goodsListModel.size(); ++i)
    if (ItemIsNew(_goodsListModel[i])) ordered.push_back(i);
  for (size_t i = 0; i < _goodsListModel.size(); ++i)
    if (!ItemIsNew(_goodsListModel[i])) ordered.push_back(i);
  // Kept cells are bound again in their order, at once; the cells the strip lacks are made now
  // or over the next frames, and those left over stay hidden.
  std::erase_if(_cells, [](const engine::Weak<TView>& weak) { return weak.get() == nullptr; });
  // Dead entries were dropped just above, which is why the cells can be dereferenced below without
  // a test.
  size_t next = 0;
  for (size_t index : ordered) {
    if (next < _cells.size()) ShowView(_cells[next++].get(), _goodsListModel[index]);
    else _pending.push_back(index);
  }
  // The two limits are as large as their types allow, so the strip is complete on return. A strip
  // that makes its cells over frames stops here and waits for calls to MakePendingCells with a
  // budget.
  if (!_makesCellsOverFrames) MakePendingCells(std::numeric_limits<int>::max(), std::numeric_limits<size_t>::max());
}

// Makes cells for waiting goods until the budget is used up, the strip shows upTo cells or nothing
// is pending, and returns how many were made. With 3 cells shown, 5 goods pending, a budget of 4
// and an upTo of 6, it makes 3.
template <class TView, class TItem>
int CommonGoodsWidget<TView, TItem>::MakePendingCells(int budget, size_t upTo) {
  engine::SceneObject* prefab = ItemPrefab();
  engine::SceneObject* parent = _contentTransform ? _contentTransform.get() : sceneObject();
  int made = 0;
  while (made < budget && hasPendingCells() && _itemsView.size() < upTo && prefab) {
    // The position moves on before the cell is made, so a prefab that yields no view skips its
    // good and the loop still ends. Such a failure does not count against the budget.
    const size_t index = _pending[_nextPending++];
    engine::SceneObject* fresh = engine::Instantiate(prefab, parent);
    TView* view = fresh ? fresh->FindComponent<TView>() : nullptr;
    if (!view) {
      if (fresh) engine::SceneObject::Destroy(fresh);
      continue;
    }
    // Only a keeping strip records the cell for reuse; for another strip _itemsView is enough,
    // since ClearCurrentItems destroys what it lists.
    if (_keepsCells) _cells.push_back(view->template weak<TView>());
    ShowView(view, _goodsListModel[index]);
    ++made;
  }
  return made;
}

template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::ShowView(TView* view, const TItem& item) {
  view->sceneObject()->SetActive(true);
  // Newest first, as the strip keeps its views.
  _itemsView.insert(_itemsView.begin(), view->template weak<TView>());
  // Despite its name this also runs for a kept cell that is bound again, so an override has to set
  // whatever an earlier good may have changed.
  OnInstantiateElementView(*view, item);
}

template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::OnInstantiateElementView(TView& view, const TItem& item) {
  const std::string id = GetItemId(item);
  view.SetData(item, _activeGoodId && *_activeGoodId == id, IsItemNew(item), GetItemIsLocked(view));
  // The handlers hold the strip weakly: a tap that arrives after the strip is gone finds null and
  // does nothing.
  auto self = this->template weak<CommonGoodsWidget>();
  view.onItemPressed = [self](const TItem& pressed, engine::Rect rect) {
    if (auto* w = self.get()) w->OnItemPressed(pressed, rect);
  };
  view.onViewPressed = [self](BaseGoodView<TItem>& pressed, engine::Rect rect) {
    // The cast down is valid because this strip installs the handler only on cells of type TView.
    if (auto* w = self.get()) w->OnViewPressed(static_cast<TView&>(pressed), rect);
  };
}

template <class TView, class TItem>
void CommonGoodsWidget<TView, TItem>::UpdateActiveElement() {
  for (auto& weak : _itemsView)
    if (TView* view = weak.get()) {
      // The checkmark is set both ways, but the new mark is only ever taken away here: a good the
      // player wears no longer counts as new on its cell.
      const bool current = ItemIsCurrent(*view);
      view->ShowSelectedContainer(current);
      if (current) view->ShowNewItemContainer(false);
    }
}

// As with the cells above, each pairing of view and item used elsewhere needs an instantiation
// here.
template class CommonGoodsWidget<ExpiredGoodView, ExpiredGood>;
template class CommonGoodsWidget<EffectView, EffectItem>;

// ---- One good

bool ExpiredGoodView::isShowIcon() const {
  // These three kinds have no picture of their own to load. The strip shows them through
  // SetSample, as a gradient, a name or a frame sprite.
  return _item.type != Artifact::Type::NameColors && _item.type != Artifact::Type::MessageColors &&
         _item.type != Artifact::Type::MessageFrame;
}

std::string ExpiredGoodView::GetStaticUrl(const ExpiredGood& item) const {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The picture can depend on the player's gender, so the own gender goes into the lookup. Without
  // an inventory config the address is empty.
  return config && config->inventory ? config->inventory->GetGoodStaticUrl(item.type, item.id, OwnGender()) : std::string();
}

// Brings a fresh or kept cell to its plain look: emoji on, samples off. A strip that wants a
// sample calls SetSample after this has run, or the sample would be hidden again.
void ExpiredGoodView::Setup() {
  const bool showIcon = isShowIcon();
  UI::Dialogs::SetShown(_goodIconImage, showIcon);
  BaseGoodView<ExpiredGood>::Setup();
  // No clock reading equals -1, so the next Update handles the time at once. With the value of the
  // former good it could skip the new one for the rest of that second.
  _shownSecond = -1;
  if (_emojiText) {
    _emojiText->SetText(KindEmoji(_item.type));
    UI::Dialogs::SetShown(_emojiText, true);
  }
  UI::Dialogs::SetShown(_sampleImage, false);
  UI::Dialogs::SetShown(_sampleText, false);
  SetupLevelText();
  ShowTimeLeft();
  // A kept cell its good's time hid shows again for its next good.
  sceneObject()->SetActive(true);
}

uint32_t ExpiredGoodView::GetRarityId() const {
  // readOnly is called through a cast because _item is const inside this method. The Artifact is a
  // local value made only for the lookup.
  const Artifact artifact(*const_cast<ExpiredGood&>(_item).readOnly());
  return Widgets::FrameRarityData::GetRarityOfGood(&artifact);
}

// Call it after SetData for the same good: it reads the good's type from _item, and Setup hides
// the samples. A null gradient leaves the tint as it is, and an empty sprite name leaves the
// sprite as it is, so each kind passes only what it has.
void ExpiredGoodView::SetSample(const ColorGradient* gradient, const std::string& firstName, const std::string& frameSprite) {
  BindParts();
  if (_sampleImage) {
    UI::Dialogs::SetShown(_sampleImage, true);
    if (!frameSprite.empty()) _sampleImage->SetSprite(frameSprite);
    if (auto* tint = _sampleImage->sceneObject()->FindComponent<engine::UiGradient>(); tint && gradient)
      Util::GradientUtils::SetupGradient(tint, gradient);
  }
  // Only a name colour is shown on the player's name; message colours and frames use the image
  // alone.
  if (_sampleText && _item.type == Artifact::Type::NameColors) {
    UI::Dialogs::SetShown(_sampleText, true);
    // The player's name is shown as text, never read as markup.
    _sampleText->SetText(firstName);
    if (auto* tint = _sampleText->sceneObject()->FindComponent<engine::UiGradient>(); tint && gradient)
      Util::GradientUtils::SetupGradient(tint, gradient);
  }
  if (_emojiText) UI::Dialogs::SetShown(_emojiText, false);
}

void ExpiredGoodView::SetupLevelText() {
  if (!_levelText) return;
  const bool frame = _item.type == Artifact::Type::Frames;
  UI::Dialogs::SetShown(_levelText, frame);
  // Only frames carry a level. With the fallback text, a displayLevel of 7 reads "7 lvl.".
  if (frame) _levelText->SetText(UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_level_abb_title", "{amount} lvl."), "{amount}", std::to_string(_item.displayLevel)));
}

// A finishTime of 0 or less means the good has no end, so its timer is hidden.
void ExpiredGoodView::ShowTimeLeft() {
  if (!_timerText) return;
  UI::Dialogs::SetShown(_timerText, _item.finishTime > 0);
  if (_item.finishTime > 0) _timerText->SetText(TimeLeftText(_item.finishTime));
}

// Does its work at most once for each clock second, however many times it is called. For a good
// that ends at 100, a call at 98 writes two seconds left, and one at 100 goes to OnTimerEnded
// instead.
void ExpiredGoodView::Update() {
  if (_item.finishTime <= 0) return;
  const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
  if (now == _shownSecond) return;
  _shownSecond = now;
  if (now >= _item.finishTime) OnTimerEnded();
  else ShowTimeLeft();
}

// Hides the cell only; the good stays in the strip's list, and the next Setup of this cell
// switches it on again.
void ExpiredGoodView::OnTimerEnded() {
  if (_item.finishTime > 0) sceneObject()->SetActive(false);
}

void EffectGoodView::EquipEffect() {
  // A locked good cannot be put on, and the tap is dropped without a message. For others the
  // request goes through the inventory screen, and only while that is the current one.
  if (_item.isLocked) return;
  if (InventoryScreen* screen = ShownInventoryScreen()) screen->EquipItem(_item);
}

// ---- The empty placeholder and the empty cell

void ExpiredGoodsEmptyPlaceholder::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ExpiredGoodsEmptyPlaceholder::SetText(const std::string& text) {
  Bind();
  if (_text) _text->SetText(text);
}

void ExpiredGoodsEmptyPlaceholder::onButtonPressed() { onPlaceholderPressed.Invoke(); }

void EmptyItemGoodView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Safe to repeat: the action and the checkmark are both replaced. The strip passes active as true
// when no good is worn, so the checkmark here stands for "nothing chosen".
void EmptyItemGoodView::SetData(std::function<void()> action, bool active) {
  Bind();
  _action = std::move(action);
  UI::Dialogs::SetShown(_selectedCheckmark, active);
}

void EmptyItemGoodView::OnPressed() {
  // A copy: the action may set the cell again.
  if (std::function<void()> action = _action) action();
}

bool EmptyItemGoodView::selected() const { return _selectedCheckmark && _selectedCheckmark->isActive(); }

void EmptyItemGoodViewNameColor::SetData(std::function<void()> action, bool active) {
  EmptyItemGoodView::SetData(std::move(action), active);
  // The own first name in the default colours, as text.
  if (_nameWithColor) _nameWithColor->SetText(_firstName);
}

// ---- A strip

ExpiredGoodsWidget::ExpiredGoodsWidget() {
  // Both flags steer the generic code: the first makes ClearCurrentItems hide cells instead of
  // destroying them, the second makes SetupItemsList leave missing cells pending. They are set in
  // the constructor because the first SetData already depends on them.
  _keepsCells = true;
  _makesCellsOverFrames = true;
}

// Bind works only once, and the placeholder or the empty cell may not have been there to find at
// that moment. The lookup is therefore repeated until both are known; a strip that lacks one of
// them looks again at each call.
void ExpiredGoodsWidget::BindLateParts() {
  Bind();
  if (!_emptyPlaceholder || !_emptyItem) BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The strip reads these fields at the moment of a tap, so handlers set after the cells were made
// still take effect.
void ExpiredGoodsWidget::SetHandlers(ItemPressed itemPressed, std::function<void()> placeholderPressed) {
  _itemPressed = std::move(itemPressed);
  _placeholderPressed = std::move(placeholderPressed);
}

// Shows a bag, or an empty strip when the bag is null. The goods are copied, but the bag's pointer
// is kept and OnEmptyItemPressed reads its type later, so the bag must live as long as the strip
// shows it.
void ExpiredGoodsWidget::SetData(const InventoryBagReadOnly* bag, std::optional<std::string> activeGoodId,
                                 std::vector<std::string> newGoodIdList) {
  BindLateParts();
  _inventoryBag = bag;
  std::vector<ExpiredGood> goods;
  if (bag)
    for (ExpiredGoodReadOnly* good : bag->goods()) {
      goods.emplace_back(*good);
      // The lock and the title are taken from the bag's own getters and written onto the copy,
      // which the cells then work from.
      goods.back().isLocked = good->isLocked();
      goods.back().title = good->title();
    }
  CommonGoodsWidget::SetData(std::move(goods), std::move(activeGoodId), std::move(newGoodIdList));
  Setup();
  // Named after its kind, so a script finds the empty cell of a strip.
  if (_emptyItem && bag)
    if (engine::Button* button = _emptyItem->button()) button->sceneObject()->SetName("_emptyItem_" + std::to_string(static_cast<int>(bag->type())));
  // Runs last because it gives the empty cell its action and checkmark, which need the active id
  // stored above.
  UpdateActiveElement();
}

// The placeholder appears only when there is neither a good nor an empty cell to show. A strip
// with an empty cell always has something to tap, so it goes without.
void ExpiredGoodsWidget::Setup() {
  // The generic SetData has rebuilt the strip: here the placeholder and the empty cell.
  UI::Dialogs::SetShown(_emptyPlaceholder, _goodsListModel.empty() && !hasEmptyItem());
  if (_emptyPlaceholder) {
    // SetData runs again at each showing. Without removing the former registration, one tap would
    // call the handler once for each time the strip was filled.
    _emptyPlaceholder->onPlaceholderPressed.RemoveRegistration(_placeholderRegistration);
    _placeholderRegistration = _emptyPlaceholder->onPlaceholderPressed.Add([self = weak<ExpiredGoodsWidget>()] {
      if (auto* w = self.get()) w->OnPlaceholderPressed();
    });
  }
  UI::Dialogs::SetShown(_emptyItem, hasEmptyItem());
}

// Changes what the strip remembers, not what it shows: the copied goods stay, and the checkmarks
// follow at the next UpdateActiveElement.
void ExpiredGoodsWidget::UpdateData(const InventoryBagReadOnly* bag, std::optional<std::string> activeGoodId) {
  _inventoryBag = bag;
  _activeGoodId = std::move(activeGoodId);
}

void ExpiredGoodsWidget::SetPlaceholderText(const std::string& text) {
  BindLateParts();
  if (_emptyPlaceholder) _emptyPlaceholder->SetText(text);
}

// The result points into _inventoryList, so use it before that list changes. Null covers both a
// strip without colours and an unknown id; the cell then keeps its emoji.
const GoodColorEntry* ExpiredGoodsWidget::FindColor(const std::string& id) const {
  if (!_hasColors) return nullptr;
  for (const GoodColorEntry& entry : _inventoryList)
    if (entry.id == id) return &entry;
  return nullptr;
}

// Does the whole setup itself instead of calling the generic version, so the tap handler has to be
// installed here as well.
void ExpiredGoodsWidget::OnInstantiateElementView(ExpiredGoodView& view, const ExpiredGood& good) {
  // Named after its good, so a script finds the cell of a good.
  view.sceneObject()->SetName("_good_" + std::to_string(static_cast<int>(good.type)) + "_" + good.id);
  const bool active = IsItemEquipped(good);
  // A good that is worn is never marked new, even when its id is in the list of new ones.
  view.SetData(good, active, IsItemNew(good) && !active, good.isLocked);
  // The samples come after SetData, which has just hidden those of the cell's former good. Kinds
  // not named here keep the picture and emoji.
  switch (_kind) {
    case GoodsStripKind::MessageColor:
    case GoodsStripKind::NameColor:
      if (const GoodColorEntry* entry = FindColor(good.id)) view.SetSample(entry->gradient.get(), _ownFirstName, {});
      break;
    case GoodsStripKind::MessageFrame:
      if (const std::string sprite = FindFrame(good.id); !sprite.empty()) view.SetSample(nullptr, {}, sprite);
      break;
    default: break;
  }
  view.onItemPressed = [self = weak<ExpiredGoodsWidget>()](const ExpiredGood& g, engine::Rect rect) {
    if (auto* w = self.get()) w->OnItemPressed(g, rect);
  };
  view.onViewPressed = nullptr;
}

void ExpiredGoodsWidget::OnItemPressed(const ExpiredGood& item, engine::Rect rect) {
  // Called through a copy, so a handler that sets new handlers on the strip does not destroy
  // itself while it runs.
  if (ItemPressed pressed = _itemPressed) pressed(item, rect);
}

// Adds the empty cell to the generic work: it is checked exactly when the active id has no value.
// It can be called on its own after UpdateData.
void ExpiredGoodsWidget::UpdateActiveElement() {
  CommonGoodsWidget::UpdateActiveElement();
  if (!hasEmptyItem()) return;
  BindLateParts();
  if (!_emptyItem) return;
  // The name goes in before SetData, because that call writes it to the label. Strips of other
  // kinds pass an empty name, so no old name stays behind.
  if (auto* named = dynamic_cast<EmptyItemGoodViewNameColor*>(_emptyItem.get()))
    named->SetFirstName(_kind == GoodsStripKind::NameColor ? _ownFirstName : std::string());
  _emptyItem->SetData([self = weak<ExpiredGoodsWidget>()] {
    if (auto* w = self.get()) w->OnEmptyItemPressed();
  }, !_activeGoodId.has_value());
}

ExpiredGoodView* ExpiredGoodsWidget::GetItemView(const std::string& id) const {
  for (ExpiredGoodView* view : views())
    if (view->good().id == id) return view;
  return nullptr;
}

bool ExpiredGoodsWidget::emptyItemSelected() const { return _emptyItem && _emptyItem->selected(); }
bool ExpiredGoodsWidget::placeholderShown() const { return _emptyPlaceholder && _emptyPlaceholder->sceneObject()->isActive(); }

void ExpiredGoodsWidget::OnEmptyItemPressed() {
  // The bag's type tells the handler which kind to take off, so without a bag the tap does
  // nothing.
  if (_emptyItemPressed && _inventoryBag) _emptyItemPressed(_inventoryBag->type());
}

void ExpiredGoodsWidget::OnPlaceholderPressed() {
  if (_placeholderPressed) _placeholderPressed();
}

// ---- Effects: one cell

void EffectView::SetTimerOrCounter(const EffectInventoryItem* owned) {
  // Uses go before time. An effect with 3 uses and an end time shows the counter "3" only; with 0
  // uses and the same end time it shows the timer. With neither, or when not owned, both parts are
  // hidden.
  const bool hasTimer = owned && owned->countUsages < 1 && owned->endTime > 0;
  const bool hasUses = owned && owned->countUsages >= 1;
  UI::Dialogs::SetShown(_timerExpand, hasTimer);
  UI::Dialogs::SetShown(_usagesExpand, hasUses);
  if (hasTimer && _timeLeft) {
    _timeLeft->SetText(TimeLeftText(owned->endTime));
    // The effect's time runs down on its cell while the inventory is open.
    const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
    // The text was already written above, so the label is right before the timer's first tick. An
    // end time in the past keeps that zero text and starts no timer.
    if (owned->endTime > now)
      if (Widgets::TimerBase* timer = Widgets::TimerBase::On(
              _timeLeft, this, [](Utils::TimeSpan left) { return Utils::TimeSpanExtentions::FormatTimeLeft(left); }))
        timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(owned->endTime - now));
  }
  if (hasUses && _usagesLeft) _usagesLeft->SetText(std::to_string(owned->countUsages));
}

void EffectView::SetLockState(bool locked) { UI::Dialogs::SetShown(_lockImage, locked); }

// The checkmark is always cleared here; SetEquippedEffect switches it on afterwards for the effect
// that is worn.
void EffectView::SetNewFrameAndCheckbox(const EffectInventoryItem* owned) {
  UI::Dialogs::SetShown(_newItemContainerObject, owned && owned->isNew);
  UI::Dialogs::SetShown(_selectedCheckmark, false);
}

// Puts the cell into its closed state for one effect. A null owned means the player lacks it: the
// cell shows the lock and offers the way to get it instead of the equip button. The effect is
// treated as not worn, so SetEquippedEffect has to follow when it is.
void EffectView::SetData(const EffectItem& item, const EffectInventoryItem* owned) {
  BindParts();
  _item = item;
  // The entry is copied because the grid replaces its own list of owned effects on an update while
  // this cell lives on.
  _inventoryEffectItem = owned ? std::optional<EffectInventoryItem>(*owned) : std::nullopt;
  _thisEffectIsActive = false;
  SetTimerOrCounter(owned);
  SetLockState(!owned);
  SetNewFrameAndCheckbox(owned);
  UI::Dialogs::SetShown(_previewButton, true);
  UI::Dialogs::SetShown(_howToGetButton, !owned);
  UI::Dialogs::SetShown(_equipButton, owned != nullptr);
  UI::Dialogs::SetShown(_fakeButton, false);
  UI::Dialogs::SetShown(_lockedTextMessage, false);
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->effects) {
    ShowIcon();
    ShowRarity(GetRarityId());
  }
  // The buttons show once the cell is opened.
  StopViewRoutines();
  // Cleared after the routines were stopped: a selection still waiting for its frame would
  // otherwise open the cell again.
  _viewIsSelected = false;
  UI::Dialogs::SetShown(_fades, false);
  UI::Dialogs::SetShown(_expandableView, false);
  SetOverNeighbours(false);
  if (_cellButton) _cellButton->sceneObject()->SetName("_effect_cell_" + std::to_string(item.effectId));
  sceneObject()->SetActive(true);
}

std::string EffectView::GetStaticUrl(const EffectItem& item) const {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->effects ? config->effects->GetEffectImgUrl(item) : std::string();
}

uint32_t EffectView::GetRarityId() const {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // A rarity of 0 stands for unknown, when the effects config is absent.
  return config && config->effects ? config->effects->GetEffectRarity(_item) : 0;
}

// Compares type as well as id, so the same number under another type is no match. Passing the worn
// effect to each cell of a type marks one and unmarks the rest; null unmarks the cell.
void EffectView::SetEquippedEffect(const ActiveEffect* equipped) {
  _thisEffectIsActive = equipped && equipped->effectId == _item.effectId && equipped->effectType == _item.type;
  UI::Dialogs::SetShown(_selectedCheckmark, _thisEffectIsActive);
  UI::Dialogs::SetShown(_fakeButton, _thisEffectIsActive);
  // The equip button and its fake twin exclude each other: a worn effect shows the fake one, an
  // owned effect not worn shows the real one.
  UI::Dialogs::SetShown(_equipButton, owned() && !_thisEffectIsActive);
}

void EffectView::EquipEffect() {
  // The guard repeats the condition under which the button is visible, so a call from elsewhere
  // cannot ask for an effect that is worn already or not owned.
  if (owned() && !_thisEffectIsActive && onEquip) onEquip(_item);
}

void EffectView::ShowHowToGetDialog() {
  if (onHowToGet) onHowToGet(_item);
}

void EffectView::ShowPreviewDialog() {
  if (onPreview) onPreview(_item, *this);
}

void EffectView::StopViewRoutines() {
  if (!_selectRoutine.empty()) StopRoutine(_selectRoutine);
  if (!_unselectRoutine.empty()) StopRoutine(_unselectRoutine);
  // The handles are emptied so that a later call does not stop the same routine twice.
  _selectRoutine = {};
  _unselectRoutine = {};
}

void EffectView::SetOverNeighbours(bool over) {
  // An opened cell is larger than its place in the grid, so it is drawn at order 1 above
  // neighbours at order 0.
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) rect->SetDrawOrder(over ? 1.0f : 0.0f);
}

void EffectView::FocusView() {
  // Stops a closing that still waits for its frame. Of two quick taps the later one decides, since
  // only one of the two routines can be waiting.
  StopViewRoutines();
  _selectRoutine = StartRoutine(SelectViewRoutine());
}

void EffectView::UnfocusView(bool onlyDisableCanvas) {
  // The short form only lowers the draw order at once. It leaves routines and opened parts alone;
  // EffectsWidget::OnHidden uses it through UnselectAll.
  if (onlyDisableCanvas) {
    SetOverNeighbours(false);
    return;
  }
  StopViewRoutines();
  _unselectRoutine = StartRoutine(UnselectViewRoutine());
}

engine::Routine EffectView::SelectViewRoutine() {
  // The frame the cell's fade takes to settle.
  co_await engine::NextFrame{};
  // The buttons are chosen after the wait, so a change of the worn effect during that frame is
  // already taken into account.
  UI::Dialogs::SetShown(_howToGetButton, !owned());
  UI::Dialogs::SetShown(_equipButton, owned() && !_thisEffectIsActive);
  UI::Dialogs::SetShown(_fakeButton, _thisEffectIsActive);
  UI::Dialogs::SetShown(_expandableView, true);
  UI::Dialogs::SetShown(_fades, true);
  SetOverNeighbours(true);
  // Set last: from here on UnselectViewRoutine has something to close.
  _viewIsSelected = true;
}

engine::Routine EffectView::UnselectViewRoutine() {
  co_await engine::NextFrame{};
  // The closing stopped a selection that had not yet opened the cell, so there is nothing to undo.
  if (!_viewIsSelected) co_return;
  UI::Dialogs::SetShown(_fades, false);
  UI::Dialogs::SetShown(_expandableView, false);
  _viewIsSelected = false;
  SetOverNeighbours(false);
}

// ---- Effects: the grid

const EffectInventoryItem* EffectsListWidget::FindOwned(int effectId, EffectType type) const {
  // The result points into _inventoryList and is good until the next SetData or UpdateData. Null
  // means the player does not own the effect, which the cell shows as locked.
  for (const EffectInventoryItem& o : _inventoryList)
    if (o.effectId == effectId && o.type == type) return &o;
  return nullptr;
}

// Hands the worn effect to the view only if its id equals idText and the player owns it. While a
// cell is being made, idText is the cell's own id, so only the worn one passes. From UpdateData it
// is the worn id, so every cell of the type passes and SetEquippedEffect sorts out which one to
// mark.
void EffectsListWidget::CheckEquippedEffect(EffectView* view, EffectType type, const std::string& idText) {
  const ActiveEffect* worn = equipped ? equipped(type) : nullptr;
  if (!worn || std::to_string(worn->effectId) != idText) return;
  if (!FindOwned(worn->effectId, type)) return;
  view->SetEquippedEffect(worn);
}

void EffectsListWidget::SetData(std::vector<EffectItem> items, std::vector<EffectInventoryItem> owned, const ActiveEffect* active,
                                std::vector<std::string> newIds) {
  // Filled before the generic SetData below, since that makes the cells, and each cell looks its
  // owned entry up in this list.
  _inventoryList = std::move(owned);
  // The items are taken to be of one category, so the first one names it. An empty list keeps the
  // former category.
  if (!items.empty()) activeCategory = items.front().type;
  // The focused cell belongs to the former content; without this reset the next tap would be
  // compared with it.
  _focusedElementView = {};
  CommonGoodsWidget::SetData(std::move(items), active ? std::optional<std::string>(std::to_string(active->effectId)) : std::optional<std::string>(std::string()),
                             std::move(newIds));
}

namespace {
// The buttons of an effect's cell, named after the effect once it is made.
struct EffectCellButtons : virtual UI::DeclaredParts {
  VORL_OPTIONAL_PART(engine::Button, _equipButton);
  VORL_OPTIONAL_PART(engine::Button, _howToGetButton);
  VORL_OPTIONAL_PART(engine::Button, _previewButton);
};
}  // namespace

void EffectsListWidget::OnInstantiateElementView(EffectView& view, const EffectItem& item) {
  // The generic step comes first and installs the tap handler that leads to OnItemPressed. The
  // second SetData below then adds what only effects have: the lock, the uses or the timer, and
  // the closed state.
  CommonGoodsWidget::OnInstantiateElementView(view, item);
  view.sceneObject()->SetName("_effect_" + std::to_string(item.effectId));
  view.SetData(item, FindOwned(item.effectId, item.type));
  // Named after their effect, so a script finds a cell's buttons.
  EffectCellButtons buttons;
  buttons.BindDeclaredParts(engine::TemplateParts(view.sceneObject()));
  if (buttons._equipButton) buttons._equipButton->sceneObject()->SetName("_equip_effect_" + std::to_string(item.effectId));
  if (buttons._howToGetButton) buttons._howToGetButton->sceneObject()->SetName("_how_to_get_effect_" + std::to_string(item.effectId));
  if (buttons._previewButton) buttons._previewButton->sceneObject()->SetName("_preview_effect_" + std::to_string(item.effectId));
  // Has to come after SetData, which resets the cell to not worn.
  CheckEquippedEffect(&view, item.type, std::to_string(item.effectId));
  // The panel's own handlers, which hold the panel weakly.
  view.onEquip = onEquip;
  view.onHowToGet = onHowToGet;
  view.onPreview = onPreview;
}

void EffectsListWidget::UpdateData(std::vector<EffectInventoryItem> owned, EffectType type, const std::string& activeItemId) {
  // Replaced before the loop, because CheckEquippedEffect searches this list. Cells are not made
  // again here; only the worn marks change.
  _inventoryList = std::move(owned);
  _activeGoodId = activeItemId;
  for (EffectView* view : views())
    if (view->item().type == type) CheckEquippedEffect(view, type, activeItemId);
}

void EffectsListWidget::UnselectAll(bool onlyDisableCanvas) {
  // The focused cell is included although selected() may still be false: its opening can be
  // waiting for the next frame and has to be stopped too.
  for (EffectView* view : views())
    if (view->selected() || view == focused()) view->UnfocusView(onlyDisableCanvas);
  _focusedElementView = {};
}

// Keeps at most one cell focused. A tap on A opens it, a tap on B closes A and opens B, and
// another tap on B closes it and leaves none focused.
void EffectsListWidget::OnItemPressed(const EffectItem& item, engine::Rect) {
  EffectView* pressed = nullptr;
  for (EffectView* view : views())
    if (view->item().effectId == item.effectId && view->item().type == item.type) pressed = view;
  if (!pressed) return;
  EffectView* current = focused();
  if (current && current != pressed) current->UnfocusView(false);
  if (current == pressed) {
    // A second tap closes the cell.
    pressed->UnfocusView(false);
    _focusedElementView = {};
    return;
  }
  pressed->FocusView();
  _focusedElementView = pressed->weak<EffectView>();
}

// ---- Effects: a category tile

void CategoryView::OnCreated() { Bind(); }

void CategoryView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void CategoryView::SetData(CategoryInfo info, const EffectsList* catalogue) {
  Bind();
  _info = std::move(info);
  if (_categoryName) _categoryName->SetText(CategoryTitle(_info.type));
  if (_categoryEmoji) _categoryEmoji->SetText(EffectEmoji(_info.type));
  if (_categoryIconImage && catalogue) {
    EffectItem shown;
    shown.type = _info.type;
    // The tile pictures the worn effect of its category. When none is worn it uses effect 1 of
    // that type with version None.
    shown.effectId = _info.activeEffect ? _info.activeEffect->effectId : 1;
    shown.version = _info.activeEffect ? _info.activeEffect->version : EffectVersion::None;
    _categoryIconImage->Load(catalogue->GetEffectImgUrl(shown), 0.3f);
  }
  // Named after its category, so a script finds a category's tile.
  if (_categoryButton) _categoryButton->sceneObject()->SetName("_category_" + std::to_string(static_cast<int>(_info.type)));
}

void CategoryView::ShowBackground(bool isActive) {
  UI::Dialogs::SetShown(_back, isActive);
  UI::Dialogs::SetShown(_backInactive, !isActive);
}

void CategoryView::HideBackground() {
  UI::Dialogs::SetShown(_back, false);
  UI::Dialogs::SetShown(_backInactive, false);
}

void CategoryView::OnPressed() {
  // A copy: the handlers may make the tiles again.
  const CategoryInfo pressed = _info;
  // The callback stored in the tile's info runs before the subscribers of the event, and both
  // receive the same copy.
  if (pressed.onCategoryItemPressed) pressed.onCategoryItemPressed(pressed);
  onCategoryPressed.Invoke(pressed);
}

// ---- Effects: the panel

void EffectsWidget::OnCreated() { Bind(); }

void EffectsWidget::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // These are the templates that FindTemplate later hands out for copying. The laid-out ones stay
  // hidden, and the copies are switched on one by one.
  for (const char* name : {"_categoryPrefab", "_effectPrefab"})
    if (engine::SceneObject* laidOut = engine::TemplateParts(sceneObject()).FindObject(name)) laidOut->SetActive(false);
  UI::Dialogs::SetShown(_gridPanel, false);
}

void EffectsWidget::WireList() {
  // The grid's component is made after the panel's: taken at the first Init.
  if (!_effectsListWidget) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_effectsListWidget) {
    // The lambdas read the panel's fields when they are called, not when they are made. The owner
    // may therefore replace the panel's handlers later without wiring the grid again.
    _effectsListWidget->equipped = [self = weak<EffectsWidget>()](EffectType type) -> const ActiveEffect* {
      auto* w = self.get();
      return w && w->_equipped ? w->_equipped(type) : nullptr;
    };
    _effectsListWidget->onEquip = [self = weak<EffectsWidget>()](const EffectItem& e) {
      if (auto* w = self.get(); w && w->onEquip) w->onEquip(e);
    };
    _effectsListWidget->onHowToGet = [self = weak<EffectsWidget>()](const EffectItem& e) {
      if (auto* w = self.get(); w && w->onHowToGet) w->onHowToGet(e);
    };
    _effectsListWidget->onPreview = [self = weak<EffectsWidget>()](const EffectItem& e, EffectView& v) {
      if (auto* w = self.get(); w && w->onPreview) w->onPreview(e, v);
    };
  }
}

CategoryView* EffectsWidget::FindCategory(EffectType type) const {
  for (const auto& weak : _categories)
    if (CategoryView* c = weak.get(); c && c->type() == type) return c;
  return nullptr;
}

// Returns a list apart from _categories, so Init can destroy tiles while walking through it.
std::vector<CategoryView*> EffectsWidget::categories() const {
  std::vector<CategoryView*> out;
  for (const auto& weak : _categories)
    if (CategoryView* c = weak.get()) out.push_back(c);
  return out;
}

// Makes the tile of one category, with copies of the catalogue's effects of that type and of the
// owned ones. Because they are copies, UpdateData has to refresh the owned list when the inventory
// changes.
void EffectsWidget::InitCategory(EffectType type, const EffectsList* catalogue, const EffectsInventoryReadOnly* owned) {
  if (CategoryInited(type)) return;
  CategoryView::CategoryInfo info;
  info.type = type;
  if (catalogue)
    for (const EffectItem& item : const_cast<EffectsList*>(catalogue)->allEffects())
      if (item.type == type) info.allItemsBag.push_back(item);
  if (const auto* bag = OwnedOf(owned, type)) info.inInventoryBag = *bag;
  // Needs _equipped, which is why Init stores it before any tile is made.
  if (const ActiveEffect* worn = _equipped ? _equipped(type) : nullptr) info.activeEffect = *worn;
  info.onCategoryItemPressed = [self = weak<EffectsWidget>()](const CategoryView::CategoryInfo& pressed) {
    if (auto* w = self.get()) w->OnCategoryPressed(pressed);
  };
  info.index = _lastIndex++;
  engine::SceneObject* prefab = engine::Prefabs::FindTemplate(sceneObject(), "_categoryPrefab");
  engine::SceneObject* parent = _categoryContentTransform ? _categoryContentTransform : sceneObject();
  engine::SceneObject* tile = prefab ? engine::Instantiate(prefab, parent) : nullptr;
  CategoryView* view = tile ? tile->FindComponent<CategoryView>() : nullptr;
  if (!view) {
    // A prefab without the component is useless as a tile. The copy is destroyed, and the category
    // is simply absent from the panel.
    if (tile) engine::SceneObject::Destroy(tile);
    return;
  }
  // The template was hidden by Bind, so its copy is switched on explicitly.
  tile->SetActive(true);
  view->SetData(std::move(info), catalogue);
  _categories.push_back(view->weak<CategoryView>());
}

// Has to run before the tiles can be used, and may be repeated. Parts and grid wiring come first,
// then the old tiles go and new ones are made, and no category is open at the end.
void EffectsWidget::Init(const EffectsList* catalogue, const EffectsInventoryReadOnly* owned,
                         std::function<const ActiveEffect*(EffectType)> equipped) {
  Bind();
  WireList();
  _equipped = std::move(equipped);
  // Made again at each showing: what the player owns now is what the tiles and grids show.
  for (CategoryView* c : categories()) {
    c->sceneObject()->SetParent(nullptr);
    engine::SceneObject::Destroy(c->sceneObject());
  }
  _categories.clear();
  // Numbering starts again with each rebuild, so the tiles of a new showing count from 1.
  _lastIndex = 1;
  for (EffectType type : {EffectType::RoomEnter, EffectType::RoomExit, EffectType::MoveToCenter, EffectType::PlayerChoose})
    InitCategory(type, catalogue, owned);
  _activeCategory.reset();
  ShowTileStates();
}

// Refreshes the tiles' copies and, only while a category is open, the grid. Without an inventory
// the tiles keep their lists, while the open grid receives an empty one.
void EffectsWidget::UpdateData(const EffectsInventoryReadOnly* owned) {
  for (CategoryView* c : categories())
    if (const auto* bag = OwnedOf(owned, c->type())) c->UpdateInventoryInfo(*bag);
  if (_activeCategory && _effectsListWidget) {
    const EffectType type = _effectsListWidget->activeCategory;
    std::vector<EffectInventoryItem> bag;
    if (const auto* ownedBag = OwnedOf(owned, type)) bag = *ownedBag;
    _effectsListWidget->UpdateData(std::move(bag), type, GetActiveItemId());
  }
}

std::string EffectsWidget::GetActiveItemId() const {
  if (!_effectsListWidget || !_equipped) return {};
  const ActiveEffect* worn = _equipped(_effectsListWidget->activeCategory);
  return worn ? std::to_string(worn->effectId) : std::string();
}

void EffectsWidget::ShowTileStates() {
  for (CategoryView* c : categories()) {
    const bool open = _activeCategory && *_activeCategory == c->type();
    // The open tile keeps the look of the tiles when none is open; the others go dim.
    if (!_activeCategory || open) c->ShowBackground(true);
    else c->ShowBackground(false);
  }
}

// Opens a category, switches the panel to another one or closes the one already open. A tap on A
// and then on B keeps the panel open and fills the grid with B; a second tap on B closes it.
void EffectsWidget::OnCategoryPressed(EffectType type) {
  CategoryView* category = FindCategory(type);
  if (!category) return;
  if (_activeCategory && *_activeCategory == type) {
    Collapse();
    // The open tile's tap clears the open category even when the closing waits for a running animation.
    _activeCategory.reset();
    ShowTileStates();
    return;
  }
  // Choosing a category withdraws a closing that was waiting for the opening to end.
  _collapsePending = false;
  // A copy, so that the lists stay valid while the panel and the grid work with them.
  const CategoryView::CategoryInfo info = category->info();
  Expand(info);
  SetActiveCategory(info);
}

void EffectsWidget::Expand(const CategoryView::CategoryInfo& category) {
  // _lastExpand names the last direction that finished, so this returns only while a closing runs.
  // During an opening the call goes on, and the running routine aims at the new height from its
  // next step, since it reads the maximum each time.
  if (_expandInProgress && _lastExpand != ExpandType::Collapse) return;
  _expandedOffsetMaxValue = GetMaxOffset(static_cast<int>(category.allItemsBag.size()));
  UI::Dialogs::SetShown(_gridPanel, true);
  // A new animation starts only from a panel that is fully closed and at rest.
  if (_lastExpand == ExpandType::Collapse && !_expandInProgress) {
    if (!_expandRoutine.empty()) StopRoutine(_expandRoutine);
    _expandRoutine = StartRoutine(ExpandRoutine(ExpandType::Expand));
  }
}

void EffectsWidget::Collapse() {
  // Asked while the panel is still opening: it closes as soon as the opening ends, so a quick
  // second tap never leaves an open panel without an open category.
  if (_expandInProgress && _runningDirection == ExpandType::Expand) {
    _collapsePending = true;
    return;
  }
  // Past this line the panel is fully open and at rest; one that is closed or already closing
  // needs nothing.
  if (_lastExpand != ExpandType::Expand || _expandInProgress) return;
  if (!_expandRoutine.empty()) StopRoutine(_expandRoutine);
  _expandRoutine = StartRoutine(ExpandRoutine(ExpandType::Collapse));
  if (_effectsListWidget) _effectsListWidget->UnselectAll(false);
}

void EffectsWidget::SetActiveCategory(const CategoryView::CategoryInfo& category) {
  _activeCategory = category.type;
  ShowTileStates();
  if (!_effectsListWidget) return;
  // The prefab is set before SetData, which may make cells at once and needs it for that.
  _effectsListWidget->SetPrefab(engine::Prefabs::FindTemplate(sceneObject(), "_effectPrefab"));
  const ActiveEffect* worn = _equipped ? _equipped(category.type) : nullptr;
  // The list of new ids is empty on purpose: an effect's new mark comes from the isNew of its
  // owned entry.
  _effectsListWidget->SetData(category.allItemsBag, category.inInventoryBag, worn, {});
}

std::vector<EffectView*> EffectsWidget::gridViews() const {
  return _effectsListWidget ? _effectsListWidget->views() : std::vector<EffectView*>{};
}

void EffectsWidget::CacheCollapsedOffsetValues() {
  if (!_collapsedOffsetMinValue) _collapsedOffsetMinValue = 0.0f;
}

// Turns the progress t, from 0 to 1, into a height. At t = 0.5 the eased value is 0.25 * 2 = 0.5,
// so an opening to 300 from a closed height of 0 stands at 150, and a closing from 200 stands at
// 100. An opening ignores from and starts at the closed height.
float EffectsWidget::GetMinOffset(ExpandType direction, float t, float from) const {
  // Ease in and out; a closing runs from where the panel stood to its closed height.
  const float eased = t * t * (3 - 2 * t);
  const float closed = _collapsedOffsetMinValue.value_or(0.0f);
  return direction == ExpandType::Expand ? closed + (_expandedOffsetMaxValue - closed) * eased : closed + (from - closed) * (1 - eased);
}

void EffectsWidget::UpdateExpanding(float extra) {
  // The grid's panel grows from nothing to its rows (the offset above one row's is the row's
  // own height less the panel's margin); the panel's card and the strips below follow it.
  _currentExtra = std::max(0.0f, extra);
  auto* layout = _gridPanel ? _gridPanel->FindComponent<engine::LayoutElement>() : nullptr;
  if (!layout) return;
  // Scales the progress to the height of the rows. With a maximum of 500 and a ZERO_LINE_HEIGHT of
  // 100, say, an extra of 250 would give 250 / 500 * 400 = 200. The test for a maximum above 0
  // avoids a division by zero before a category has been opened.
  const float full = _expandedOffsetMaxValue - ZERO_LINE_HEIGHT;
  const float shown = _expandedOffsetMaxValue > 0 ? _currentExtra / _expandedOffsetMaxValue * full : 0.0f;
  layout->SetPreferredHeight(shown);
}

// Runs one opening or closing. _expandInProgress and _runningDirection describe the run while it
// lasts, and _lastExpand changes only at its end, so Expand and Collapse can tell a moving panel
// from a resting one.
engine::Routine EffectsWidget::ExpandRoutine(ExpandType direction) {
  _expandInProgress = true;
  _runningDirection = direction;
  if (direction == ExpandType::Expand) _collapsePending = false;
  CacheCollapsedOffsetValues();
  // Read before the loop, because UpdateExpanding overwrites _currentExtra at each step.
  const float from = _currentExtra;
  // Counting from 1 to kSteps makes the last step use t = 1, so the panel ends exactly at its
  // final height.
  for (int step = 1; step <= kSteps; ++step) {
    UpdateExpanding(GetMinOffset(direction, static_cast<float>(step) / kSteps, from));
    co_await engine::WaitSeconds(_expandDuration / kSteps);
  }
  _expandInProgress = false;
  _lastExpand = direction;
  // The grid is hidden only after the last step, so its shrinking can be seen.
  if (direction == ExpandType::Collapse) UI::Dialogs::SetShown(_gridPanel, false);
  // Carries out a closing that was asked for during the opening. The test of _activeCategory keeps
  // the panel open if a category has been chosen since.
  if (direction == ExpandType::Expand && _collapsePending && !_activeCategory) {
    _collapsePending = false;
    _expandRoutine = StartRoutine(ExpandRoutine(ExpandType::Collapse));
    if (_effectsListWidget) _effectsListWidget->UnselectAll(false);
  }
}

void EffectsWidget::OnHidden() {
  // Closed at once: no animation of this panel outlives its showing.
  if (_effectsListWidget) _effectsListWidget->UnselectAll(true);
  if (!_expandRoutine.empty()) StopRoutine(_expandRoutine);
  // A stopped routine never reaches its closing lines, so the flags it would have set are put back
  // by hand here. With _lastExpand at Collapse and no run in progress, the next tap on a tile can
  // open the panel again.
  _expandRoutine = {};
  _expandInProgress = false;
  _collapsePending = false;
  _lastExpand = ExpandType::Collapse;
  _activeCategory.reset();
  UpdateExpanding(0);
  UI::Dialogs::SetShown(_gridPanel, false);
  ShowTileStates();
}

// ---- Effects: a league's promotion card

void PromoEffectView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The item and league id are stored first because the icon and rarity steps read them from the
// fields. Set onPreview before this call: whether the preview button shows is decided here and not
// looked at again.
void PromoEffectView::SetData(const EffectItem& item, const LeagueConfig& league) {
  Bind();
  _item = item;
  _leagueId = league.leagueId;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->effects) ShowEffectIcon();
  ShowLeagueIcon();
  // The league's name as the server sends it, shown as text.
  if (_leagueText) _leagueText->SetText(league.name);
  if (_effectTypeHeaderText) _effectTypeHeaderText->SetText(CategoryTitle(item.type));
  InitializeRarity();
  // Only where the card's owner has a preview to open.
  UI::Dialogs::SetShown(_previewButton, static_cast<bool>(onPreview));
}

void PromoEffectView::ShowEffectIcon() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_effectIconImage && config && config->effects) _effectIconImage->Load(config->effects->GetEffectImgUrl(_item), 0.3f);
}

void PromoEffectView::ShowLeagueIcon() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_leagueIconImage && config) _leagueIconImage->Load(config->GetLeagueCupImageUrl(static_cast<int>(_leagueId)), 0.3f);
}

void PromoEffectView::InitializeRarity() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // A rarity of 0 means none is known, and the frame image is then hidden instead of keeping the
  // frame of an earlier effect.
  _rarity = config && config->effects ? config->effects->GetEffectRarity(_item) : 0;
  if (!_rarityImage) return;
  UI::Dialogs::SetShown(_rarityImage, _rarity != 0);
  Widgets::FrameRarityData* rarities = Widgets::FrameRarityData::instance();
  // A rarity the tables do not know keeps the template's frame.
  if (const Widgets::RarityInfo* info = rarities && _rarity != 0 ? rarities->Find(_rarity) : nullptr) _rarityImage->SetSprite(info->frame);
}

void PromoEffectView::Preview() {
  // Runs on a copy, so the handler may replace onPreview while it is being called.
  if (std::function<void(const EffectItem&)> preview = onPreview) preview(_item);
}

void PromoEffectView::HowToGet() {
  // Without the openers the tap does nothing.
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->OpenHowToGetEffectsDialog();
}

}  // namespace Vorl
