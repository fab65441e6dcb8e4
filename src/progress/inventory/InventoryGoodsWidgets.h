#pragma once
// The strips of the inventory screen: one horizontal row of cells per bag of goods, new goods
// first, the worn one checked; the optional kinds start with an empty cell that stands for
// wearing none; the colour and message-frame kinds show a sample of their colour or frame in
// place of a picture. And the effects panel: one tile per category that opens the category's
// whole catalogue in a grid of three a row, owned effects equippable.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/GoodsRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "core/reactive/Event.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class InventoryBagReadOnly;
class EffectsInventoryReadOnly;

// ---- One good

// One cell: the good's picture, the worn check mark, the new marker, the lock of a promo good,
// its level (frames) and the time it has left. A good whose time runs out while it is shown
// hides itself; one that never expires stays.
class ExpiredGoodView : public engine::Component, public UI::DeclaredParts {
 public:
  using Pressed = std::function<void(const ExpiredGood&, engine::Rect)>;
  void SetData(const ExpiredGood& good, bool active, bool isNew, bool isLocked);
  void ShowSelectedContainer(bool shown);
  void ShowNewItemContainer(bool shown);
  void ShowLockedItemContainer(bool shown);
  void OnPressed();
  void OnTimerEnded();
  void SetOnPressed(Pressed pressed) { _onPressed = std::move(pressed); }
  const ExpiredGood& good() const { return _good; }
  bool selected() const;
  bool isNewShown() const;
  // Where the cell is, in the full-screen reference rectangle.
  engine::Rect screenRect() const;
  // The sample a colour or message-frame cell shows: a gradient or a frame sprite.
  void SetSample(const ColorGradient* gradient, const std::string& firstName, const std::string& frameSprite);
  // The good's rarity in the rarity tables (0 for none).
  virtual uint32_t GetRarityId() const;

 protected:
  void OnCreated() override;
  void Update() override;
  virtual bool isShowIcon() const { return true; }

 private:
  void Bind();
  void SetupLevelText();
  void ShowTimeLeft();
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _goodIconImage);
  VORL_OPTIONAL_PART(engine::Text, _emojiText);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedCheckmark);
  VORL_OPTIONAL_PART(engine::SceneObject, _newItemContainerObject);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedItemContainerObject);
  VORL_OPTIONAL_PART(engine::Image, _rarityBg);
  VORL_OPTIONAL_PART(engine::Text, _levelText);
  VORL_OPTIONAL_PART(engine::Text, _timerText);
  VORL_OPTIONAL_PART(engine::Image, _sampleImage);
  VORL_OPTIONAL_PART(engine::Text, _sampleText);
  VORL_OPTIONAL_BUTTON(_button, OnPressed());
  ExpiredGood _good;
  Pressed _onPressed;
  bool _bound = false;
  bool _showIcon = true;
  int64_t _shownSecond = -1;
};

// The cells of the kinds a picture cannot show: a message colour's sample bubble, a name colour's
// own first name, a message frame's chat sprite.
class MessageColorGoodView : public ExpiredGoodView {
 protected:
  bool isShowIcon() const override { return false; }
};
class NameColorGoodView : public ExpiredGoodView {
 protected:
  bool isShowIcon() const override { return false; }
};
class MessageFrameGoodView : public ExpiredGoodView {
 protected:
  bool isShowIcon() const override { return false; }
};

// ---- A strip

enum class GoodsStripKind {
  Plain,          // frames, hats, icons, bottles, backgrounds
  OptionalItem,   // badges, room backgrounds, mutual-vorl animations: an empty cell first
  MessageColor,   // the optional kind whose cells show a tinted bubble
  NameColor,      // the optional kind whose cells show the own name in the colour
  MessageFrame,   // the optional kind whose cells show the chat frame
};

// A colour a name-colour or message-colour good stands for: a VIP level's id or a benefit's id.
struct GoodColorEntry {
  std::string id;
  std::shared_ptr<ColorGradient> gradient;
};
// The message colours' and the name colours' lists share the one shape.
using MessageColorInventoryData = GoodColorEntry;
using NameColorInventoryData = GoodColorEntry;

// The strip of one bag. Its cells are bound again by SetData only (made only where the strip
// has fewer cells than goods, the rest hidden); UpdateData keeps the bag and the
// worn id for the next rebuild; SetActiveElement moves the check marks at once. SetData binds
// the cells the strip kept at once; the cells it lacks wait for MakePendingCells, which its
// screen calls over frames so that a first show of a full bag does not stall a frame.
class ExpiredGoodsWidget : public engine::Component, public UI::DeclaredParts {
 public:
  using ItemPressed = std::function<void(const ExpiredGood&, engine::Rect)>;
  void SetKind(GoodsStripKind kind) { _kind = kind; }
  GoodsStripKind kind() const { return _kind; }
  void SetData(const InventoryBagReadOnly* bag, std::optional<std::string> activeGoodId, std::vector<std::string> newGoodIdList);
  void UpdateData(const InventoryBagReadOnly* bag, std::optional<std::string> activeGoodId);
  void SetActiveElement(std::optional<std::string> activeGoodId);
  // Makes at most `budget` of the cells still lacking, in their order, while the strip has
  // fewer than `upTo` cells shown; returns how many it made.
  int MakePendingCells(int budget, size_t upTo);
  bool hasPendingCells() const { return _nextPending < _pending.size(); }
  void SetPlaceholderText(const std::string& text);
  // A tap on a cell and on the empty placeholder.
  void SetHandlers(ItemPressed itemPressed, std::function<void()> placeholderPressed);
  // The optional kinds: the empty cell's tap (takes the kind off).
  void SetEmptyItemPressed(std::function<void(Artifact::Type)> emptyItemPressed) { _emptyItemPressed = std::move(emptyItemPressed); }
  // The colours the colour kinds look their goods up in (first match wins); the frame sprites
  // of the message-frame kind by good id.
  void SetupInventoryList(std::vector<GoodColorEntry> list) { _inventoryList = std::move(list); _hasColors = true; }
  void SetFrameLookup(std::function<std::string(const std::string&)> lookup) { _frameLookup = std::move(lookup); }
  void SetOwnFirstName(std::string name) { _ownFirstName = std::move(name); }

  const GoodColorEntry* FindColor(const std::string& id) const;
  std::string FindFrame(const std::string& id) const { return _frameLookup ? _frameLookup(id) : std::string(); }
  ExpiredGoodView* GetItemView(const std::string& id) const;
  std::vector<ExpiredGoodView*> views() const;
  const std::optional<std::string>& activeGoodId() const { return _activeGoodId; }
  const InventoryBagReadOnly* bag() const { return _bag; }
  bool emptyItemSelected() const;
  bool placeholderShown() const;
  void OnEmptyItemPressed();
  void OnPlaceholderPressed();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetupItemsList();
  void ClearCurrentItems();
  void ShowCell(ExpiredGoodView* view, const ExpiredGood& good);
  bool IsNew(const ExpiredGood& good) const;
  void UpdateActiveElement();
  bool hasEmptyItem() const { return _kind != GoodsStripKind::Plain; }
  VORL_OPTIONAL_PART(engine::SceneObject, _contentTransform);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyPlaceholder);
  VORL_OPTIONAL_PART(engine::Text, _placeholderText);
  VORL_OPTIONAL_BUTTON(_placeholderButton, OnPlaceholderPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyItem);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyItemCheckmark);
  VORL_OPTIONAL_PART(engine::Text, _emptyItemName);
  VORL_OPTIONAL_BUTTON(_emptyItemButton, OnEmptyItemPressed());
  bool _bound = false;
  GoodsStripKind _kind = GoodsStripKind::Plain;
  const InventoryBagReadOnly* _bag = nullptr;
  std::vector<ExpiredGood> _goods;
  std::optional<std::string> _activeGoodId;
  std::vector<std::string> _newGoodIdList;
  std::vector<engine::Weak<ExpiredGoodView>> _itemsView;
  // Every cell the strip has made, in the order they stand; kept between showings.
  std::vector<engine::Weak<ExpiredGoodView>> _cells;
  // The goods (in _goods) whose cells are still to be made, in the order they stand.
  std::vector<size_t> _pending;
  size_t _nextPending = 0;
  ItemPressed _itemPressed;
  std::function<void()> _placeholderPressed;
  std::function<void(Artifact::Type)> _emptyItemPressed;
  std::vector<GoodColorEntry> _inventoryList;
  bool _hasColors = false;
  std::function<std::string(const std::string&)> _frameLookup;
  std::string _ownFirstName;
};

// The strips by kind: each template names the class of its strip, and the class gives its kind.
// The bags with requests of their own (frames, hats, icons, bottles, backgrounds) are plain
// strips; the optional kinds start with an empty cell, the colour and message-frame kinds show a
// sample in each cell.
template <GoodsStripKind K>
class GoodsStripOfKind : public ExpiredGoodsWidget {
 public:
  GoodsStripOfKind() { SetKind(K); }
};
class FramesWidget : public GoodsStripOfKind<GoodsStripKind::Plain> {};
class HatsWidget : public GoodsStripOfKind<GoodsStripKind::Plain> {};
class IconsWidget : public GoodsStripOfKind<GoodsStripKind::Plain> {};
class BottlesWidget : public GoodsStripOfKind<GoodsStripKind::Plain> {};
class BackgroundsWidget : public GoodsStripOfKind<GoodsStripKind::Plain> {};
class EmptyItemGoodsWidget : public GoodsStripOfKind<GoodsStripKind::OptionalItem> {};
class EmptyNameColorGoodsWidget : public GoodsStripOfKind<GoodsStripKind::NameColor> {};
class EmptyMessageColorGoodsWidget : public GoodsStripOfKind<GoodsStripKind::MessageColor> {};
class EmptyMessageFrameGoodsWidget : public GoodsStripOfKind<GoodsStripKind::MessageFrame> {};

// ---- Effects

// One effect of the open category's grid: its picture, the lock of an effect not owned, its uses
// or time left, and the buttons to equip it, to see it and to learn how to get it.
class EffectView : public engine::Component, public UI::DeclaredParts {
 public:
  void SetData(const EffectItem& item, const EffectInventoryItem* owned);
  void SetEquippedEffect(const ActiveEffect* equipped);
  const EffectItem& item() const { return _item; }
  bool owned() const { return _inventoryEffectItem.has_value(); }
  bool equipped() const { return _thisEffectIsActive; }
  std::function<void(const EffectItem&)> onEquip;
  std::function<void(const EffectItem&)> onHowToGet;
  std::function<void(const EffectItem&, const EffectView&)> onPreview;
  void EquipEffect();
  void ShowHowToGetDialog();
  void ShowPreviewDialog();
  // A tap on the cell; the grid focuses it, or closes it when it is the focused one.
  std::function<void(const EffectItem&)> onPressed;
  void OnPressed();
  // Opens the cell: its buttons show and it is drawn over its neighbours.
  void FocusView();
  // Closes the cell; with `onlyDisableCanvas` it only stops drawing over its neighbours, at once.
  void UnfocusView(bool onlyDisableCanvas);
  bool selected() const { return _viewIsSelected; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::Routine SelectViewRoutine();
  engine::Routine UnselectViewRoutine();
  void StopViewRoutines();
  void SetOverNeighbours(bool over);
  // The time left (an effect owned for a time) or the uses left (one owned for a number of uses).
  void SetTimerOrCounter(const EffectInventoryItem* owned);
  void SetLockState(bool locked);
  void SetNewFrameAndCheckbox(const EffectInventoryItem* owned);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _goodIconImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedCheckmark);
  VORL_OPTIONAL_PART(engine::SceneObject, _newItemContainerObject);
  VORL_OPTIONAL_PART(engine::SceneObject, _timerExpand);
  VORL_OPTIONAL_PART(engine::Text, _timeLeft);
  VORL_OPTIONAL_PART(engine::SceneObject, _usagesExpand);
  VORL_OPTIONAL_PART(engine::Text, _usagesLeft);
  // Stands where the equip button was while the effect is equipped; it takes no press.
  VORL_OPTIONAL_PART(engine::SceneObject, _fakeButton);
  VORL_OPTIONAL_BUTTON(_equipButton, EquipEffect());
  VORL_OPTIONAL_BUTTON(_howToGetButton, ShowHowToGetDialog());
  VORL_OPTIONAL_BUTTON(_previewButton, ShowPreviewDialog());
  VORL_OPTIONAL_BUTTON(_cellButton, OnPressed());
  // The open cell's part, and the group of its buttons within it.
  VORL_OPTIONAL_PART(engine::SceneObject, _expandableView);
  VORL_OPTIONAL_PART(engine::SceneObject, _fades);
  // Kept hidden: a locked effect says how to get it through its button.
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedTextMessage);
  bool _bound = false;
  EffectItem _item;
  std::optional<EffectInventoryItem> _inventoryEffectItem;
  bool _thisEffectIsActive = false;
  bool _viewIsSelected = false;
  engine::RoutineHandle _selectRoutine;
  engine::RoutineHandle _unselectRoutine;
};

// The open category's grid of effects, three to a row, in catalogue order; at most one cell is
// open at a time.
class EffectsListWidget : public engine::Component {
 public:
  void SetPrefab(engine::SceneObject* prefab) { _prefab = prefab; }
  // The category's catalogue and owned effects, the equipped one, and the ids shown as new.
  void SetData(std::vector<EffectItem> items, std::vector<EffectInventoryItem> owned, const ActiveEffect* active,
               std::vector<std::string> newIds);
  // After the equipped effect changed: its cell is checked and the others given back their button.
  void UpdateData(std::vector<EffectInventoryItem> owned, EffectType type, const std::string& activeItemId);
  void UnselectAll(bool onlyDisableCanvas);
  void OnItemPressed(const EffectItem& item);
  std::vector<EffectView*> views() const;
  EffectView* focused() const { return _focusedElementView.get(); }
  // The category of the grid's effects (kept when a category has none).
  EffectType activeCategory = EffectType::RoomEnter;
  // The profile's equipped effect of a category; set by the panel.
  std::function<const ActiveEffect*(EffectType)> equipped;
  std::function<void(const EffectItem&)> onEquip;
  std::function<void(const EffectItem&)> onHowToGet;
  std::function<void(const EffectItem&, const EffectView&)> onPreview;

 private:
  void Clear();
  const EffectInventoryItem* FindOwned(int effectId, EffectType type) const;
  void CheckEquippedEffect(EffectView* view, EffectType type, const std::string& idText);
  engine::SceneObject* _prefab = nullptr;
  std::vector<EffectItem> _items;
  std::vector<EffectInventoryItem> _inventoryList;
  std::string _activeItemId;
  std::vector<std::string> _newGoodIdList;
  std::vector<engine::Weak<EffectView>> _views;
  engine::Weak<EffectView> _focusedElementView;
};

// Marks the inventory's effects section; it holds no state of its own.
class EffectInventory : public engine::Component {};

// One category tile of the effects panel: its name, the picture of its equipped effect (the first
// one without), and the look of the open tile, of the others while one is open, or of none open.
class CategoryView : public engine::Component, public UI::DeclaredParts {
 public:
  struct CategoryInfo {
    EffectType type = EffectType::RoomEnter;
    // The catalogue's effects of the category, and those the player owns.
    std::vector<EffectItem> allItemsBag;
    std::vector<EffectInventoryItem> inInventoryBag;
    std::optional<ActiveEffect> activeEffect;
    std::function<void(const CategoryInfo&)> onCategoryItemPressed;
    // 1 for the first tile, counting on.
    int index = 0;
  };
  void SetData(CategoryInfo info, const EffectsList* catalogue);
  // Open or none open (`isActive`), or another tile open.
  void ShowBackground(bool isActive);
  // The open tile's look.
  void HideBackground();
  void OnPressed();
  void UpdateInventoryInfo(std::vector<EffectInventoryItem> owned) { _info.inInventoryBag = std::move(owned); }
  EffectType type() const { return _info.type; }
  const CategoryInfo& info() const { return _info; }
  // Raised with the tile's info when it is pressed.
  Utils::Event<CategoryInfo> onCategoryPressed;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::Text, _categoryName);
  VORL_OPTIONAL_PART(engine::Text, _categoryEmoji);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _categoryIconImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _back);
  VORL_OPTIONAL_PART(engine::SceneObject, _backInactive);
  VORL_OPTIONAL_BUTTON(_categoryButton, OnPressed());
  CategoryInfo _info;
};

// The effects panel: four category tiles; a tap opens the category (the panel grows to fit its
// rows of three) and a tap on the open tile closes it. The tiles are made again at every Init,
// so an effect won since the last showing shows owned; the growing runs on the panel's own
// routine and stops with it; hiding the panel closes it at once.
class EffectsWidget : public engine::Component, public UI::DeclaredParts {
 public:
  enum class ExpandType { Expand = 1, Collapse = 2 };
  static constexpr float SINGLE_LINE_HEIGHT = 140;
  static constexpr float ZERO_LINE_HEIGHT = -126;
  static constexpr int kSteps = 25;

  // The equipped effect of each category comes from the profile at the time of the call.
  void Init(const EffectsList* catalogue, const EffectsInventoryReadOnly* owned, std::function<const ActiveEffect*(EffectType)> equipped);
  void UpdateData(const EffectsInventoryReadOnly* owned);
  void OnCategoryPressed(EffectType type);
  void OnCategoryPressed(const CategoryView::CategoryInfo& category) { OnCategoryPressed(category.type); }
  void Collapse();
  // The grid's height for n catalogue items: rows of three.
  static float GetMaxOffset(int linesAmount) { return ((linesAmount + 2) / 3) * SINGLE_LINE_HEIGHT + ZERO_LINE_HEIGHT; }
  // The grid's height at progress t of an animation in that direction, eased in and out (a
  // closing starts from the height `from`).
  float GetMinOffset(ExpandType direction, float t, float from) const;
  // The equipped effect's id of the grid's category, as text ("" when none).
  std::string GetActiveItemId() const;

  std::optional<EffectType> activeCategory() const { return _activeCategory; }
  ExpandType lastExpand() const { return _lastExpand; }
  bool expandInProgress() const { return _expandInProgress; }
  float expandedHeight() const { return _expandedOffsetMaxValue; }
  float currentExtra() const { return _currentExtra; }
  size_t categoriesCount() const { return _categories.size(); }
  std::vector<CategoryView*> categories() const;
  std::vector<EffectView*> gridViews() const;
  // What a cell's buttons do; set by the screen.
  std::function<void(const EffectItem&)> onEquip;
  std::function<void(const EffectItem&)> onHowToGet;
  std::function<void(const EffectItem&, const EffectView&)> onPreview;

 protected:
  void OnCreated() override;
  void OnHidden() override;

 private:
  void Bind();
  void WireList();
  // The category's tile with its catalogue, owned effects and equipped effect (once a showing).
  void InitCategory(EffectType type, const EffectsList* catalogue, const EffectsInventoryReadOnly* owned);
  bool CategoryInited(EffectType type) const { return FindCategory(type) != nullptr; }
  void Expand(const CategoryView::CategoryInfo& category);
  // The open tile's look and the grid of its effects.
  void SetActiveCategory(const CategoryView::CategoryInfo& category);
  void ShowTileStates();
  engine::Routine ExpandRoutine(ExpandType direction);
  // The first animation's start: the panel's height with no category open.
  void CacheCollapsedOffsetValues();
  void UpdateExpanding(float extra);
  CategoryView* FindCategory(EffectType type) const;
  VORL_OPTIONAL_PART(engine::SceneObject, _categoryContentTransform);
  VORL_OPTIONAL_PART(EffectsListWidget, _effectsListWidget);
  VORL_OPTIONAL_PART(engine::SceneObject, _gridPanel);
  bool _bound = false;
  std::vector<engine::Weak<CategoryView>> _categories;
  std::function<const ActiveEffect*(EffectType)> _equipped;
  std::optional<EffectType> _activeCategory;
  ExpandType _lastExpand = ExpandType::Collapse;
  bool _expandInProgress = false;
  ExpandType _runningDirection = ExpandType::Collapse;
  bool _collapsePending = false;
  float _expandedOffsetMaxValue = -30;
  std::optional<float> _collapsedOffsetMinValue;
  float _expandDuration = 0.25f;
  int _lastIndex = 1;
  float _currentExtra = 0;
  engine::RoutineHandle _expandRoutine;
};

}  // namespace Vorl
