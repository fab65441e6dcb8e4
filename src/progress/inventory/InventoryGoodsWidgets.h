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
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class InventoryBagReadOnly;
class EffectsInventoryReadOnly;
struct LeagueConfig;

// ---- The generic cell and strip

// One cell of a strip of goods, generic over the item it shows: the item's picture, the worn
// check mark, the new marker, the lock and the rarity frame. A tap hands the item (and the cell)
// on with the cell's place on screen.
template <class TItem>
class BaseGoodView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using ItemPressed = std::function<void(const TItem&, engine::Rect)>;
  using ViewPressed = std::function<void(BaseGoodView<TItem>&, engine::Rect)>;

  void SetData(const TItem& item, bool active, bool isNew, bool isLocked);
  void ShowSelectedContainer(bool shown);
  void ShowNewItemContainer(bool shown);
  void ShowLockedItemContainer(bool shown);
  // The frame of that rarity; a rarity the tables do not know gives the template's own frame.
  void ShowRarity(uint32_t rarity);
  void ShowIcon();
  void OnPressed();
  const TItem& item() const { return _item; }
  bool selected() const;
  bool isNewShown() const;
  // Where the cell is, in the full-screen reference rectangle.
  engine::Rect screenRect() const;
  // The item's rarity in the rarity tables (0 for none).
  virtual uint32_t GetRarityId() const { return 0; }
  ItemPressed onItemPressed;
  ViewPressed onViewPressed;

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts();
  virtual bool isShowIcon() const { return true; }
  virtual std::string GetStaticUrl(const TItem& item) const = 0;
  // By default: the picture, when the inventory's catalogue has come.
  virtual void Setup();
  TItem _item{};
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _goodIconImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedCheckmark);
  VORL_OPTIONAL_PART(engine::SceneObject, _newItemContainerObject);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedItemContainerObject);
  VORL_OPTIONAL_PART(engine::Image, _rarityBg);
  VORL_OPTIONAL_BUTTON(_button, OnPressed());
  // The cell's own rectangle, taken once when the cell is made.
  engine::RectTransform* _rectTransfrom = nullptr;

 private:
  bool _bound = false;
};

// Both cells are made once, in the strips' own source.
extern template class BaseGoodView<ExpiredGood>;
extern template class BaseGoodView<EffectItem>;

// A strip of cells, generic over the cell and the item: one cell an item, new items first, the
// worn one checked; taps go to the subclass. The cells of a strip may be kept between showings
// (bound again, the rest hidden) and those it lacks made over frames (MakePendingCells), so that a
// first show of a full bag does not stall a frame; a strip that keeps none makes its cells afresh,
// all at once.
template <class TView, class TItem>
class CommonGoodsWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetData(std::vector<TItem> items, std::optional<std::string> activeGoodId, std::vector<std::string> newGoodIdList);
  // Keeps the items and the worn id for the next rebuild; the cells stay as they are.
  void UpdateData(std::vector<TItem> items, std::optional<std::string> activeGoodId);
  void SetActiveElement(std::optional<std::string> activeGoodId);
  TView* GetItemView(const TItem& item) const;
  bool IsItemNew(const TView& view) const { return IsItemNew(view.item()); }
  bool IsItemNew(const TItem& item) const;
  bool IsItemEquipped(const TView& view) const { return IsItemEquipped(view.item()); }
  bool IsItemEquipped(const TItem& item) const;
  void ClearCurrentItems();
  // Makes at most `budget` of the cells still lacking, in their order, while the strip has
  // fewer than `upTo` cells shown; returns how many it made.
  int MakePendingCells(int budget, size_t upTo);
  bool hasPendingCells() const { return _nextPending < _pending.size(); }
  // The template of one cell, where it is not the strip's own "_itemPrefab".
  void SetPrefab(engine::SceneObject* prefab) { _itemPrefab = prefab; }
  // The cells in the order they stand on screen.
  std::vector<TView*> views() const;
  const std::optional<std::string>& activeGoodId() const { return _activeGoodId; }

 protected:
  void OnCreated() override { Bind(); }
  void Bind();
  virtual void OnItemPressed(const TItem& item, engine::Rect rect) = 0;
  virtual void OnViewPressed(TView& /*view*/, engine::Rect /*rect*/) {}
  virtual void SetupItemsList();
  virtual std::string GetItemId(const TView& view) const = 0;
  virtual bool GetItemIsLocked(const TView& view) const = 0;
  virtual std::string GetItemId(const TItem& item) const = 0;
  // Decides the order of the strip.
  virtual bool ItemIsNew(const TItem& item) const { return IsItemNew(item); }
  // Decides the check mark.
  virtual bool ItemIsCurrent(const TView& view) const { return IsItemEquipped(view); }
  virtual void OnInstantiateElementView(TView& view, const TItem& item);
  // The check marks of the cells shown (a checked cell loses its new marker).
  virtual void UpdateActiveElement();
  engine::SceneObject* ItemPrefab() const;
  VORL_OPTIONAL_PART(engine::SceneObject, _contentTransform);
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  std::vector<TItem> _goodsListModel;
  std::optional<std::string> _activeGoodId;
  std::vector<std::string> _newGoodIdList;
  // The cells shown, newest first.
  std::vector<engine::Weak<TView>> _itemsView;
  // Kept cells are bound again at the next showing; the others are destroyed.
  bool _keepsCells = false;
  // The cells a showing lacks wait for MakePendingCells; otherwise they are made at once.
  bool _makesCellsOverFrames = false;

 private:
  void ShowView(TView* view, const TItem& item);
  engine::SceneObject* _itemPrefab = nullptr;
  // A cell laid out in the strip's template as its sample, hidden at binding.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _laidOutItemPrefab, "_itemPrefab");
  bool _bound = false;
  // Every cell the strip has made and keeps, in the order they stand.
  std::vector<engine::Weak<TView>> _cells;
  // The items whose cells are still to be made, in the order they stand.
  std::vector<size_t> _pending;
  size_t _nextPending = 0;
};

// ---- Expiring goods

// One cell of an expiring good: the generic cell with the good's level (frames) and the time it
// has left. A good whose time runs out while it is shown hides itself; one that never expires
// stays.
class ExpiredGoodView : public BaseGoodView<ExpiredGood> {
 public:
  using Pressed = std::function<void(const ExpiredGood&, engine::Rect)>;
  void OnTimerEnded();
  const ExpiredGood& good() const { return _item; }
  // The sample a colour or message-frame cell shows: a gradient or a frame sprite.
  void SetSample(const ColorGradient* gradient, const std::string& firstName, const std::string& frameSprite);
  uint32_t GetRarityId() const override;

 protected:
  void Update() override;
  bool isShowIcon() const override;
  std::string GetStaticUrl(const ExpiredGood& item) const override;
  void Setup() override;

 private:
  void SetupLevelText();
  void ShowTimeLeft();
  VORL_OPTIONAL_PART(engine::Text, _emojiText);
  VORL_OPTIONAL_PART(engine::Text, _levelText);
  VORL_OPTIONAL_PART(engine::Text, _timerText);
  VORL_OPTIONAL_PART(engine::Image, _sampleImage);
  VORL_OPTIONAL_PART(engine::Text, _sampleText);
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

// A good's cell with a button of its own that wears it, while the inventory is the screen shown
// and the good is not locked.
class EffectGoodView : public ExpiredGoodView {
 public:
  void EquipEffect();

 private:
  VORL_OPTIONAL_BUTTON(_equipButton, EquipEffect());
};

// What an empty strip shows: its text, and a tap that leads where such goods are won.
class ExpiredGoodsEmptyPlaceholder : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetText(const std::string& text);
  void onButtonPressed();
  Utils::Event<> onPlaceholderPressed;

 protected:
  void OnCreated() override { Bind(); }

 private:
  friend class ExpiredGoodsWidget;
  void Bind();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::Text, _text);
  VORL_OPTIONAL_BUTTON(_placeholderButton, onButtonPressed());
};

// The first cell of an optional kind's strip: wearing none of the kind. Checked while nothing of
// the kind is worn.
class EmptyItemGoodView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The tap's action (none: the tap does nothing) and whether the cell is checked.
  virtual void SetData(std::function<void()> action, bool active);
  void OnPressed();
  bool selected() const;
  // The cell's button, named by the strip so a script finds it.
  engine::Button* button() const { return _button; }

 protected:
  void OnCreated() override { Bind(); }
  void Bind();

 private:
  bool _bound = false;
  std::function<void()> _action;
  VORL_OPTIONAL_BUTTON(_button, OnPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedCheckmark);
};

// The name colours' empty cell: the own first name without a colour.
class EmptyItemGoodViewNameColor : public EmptyItemGoodView {
 public:
  void SetData(std::function<void()> action, bool active) override;
  void SetFirstName(std::string name) { _firstName = std::move(name); }

 private:
  std::string _firstName;
  VORL_OPTIONAL_PART(engine::Text, _nameWithColor);
};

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

extern template class CommonGoodsWidget<ExpiredGoodView, ExpiredGood>;

// The strip of one bag: the generic strip over expiring goods, with an empty placeholder. Its
// cells are kept between showings and bound again by SetData only; the cells it lacks wait for
// MakePendingCells, which its screen calls over frames. UpdateData keeps the bag and the worn id
// for the next rebuild; SetActiveElement moves the check marks at once.
class ExpiredGoodsWidget : public CommonGoodsWidget<ExpiredGoodView, ExpiredGood> {
 public:
  using ItemPressed = std::function<void(const ExpiredGood&, engine::Rect)>;
  ExpiredGoodsWidget();
  void SetKind(GoodsStripKind kind) { _kind = kind; }
  GoodsStripKind kind() const { return _kind; }
  virtual void SetData(const InventoryBagReadOnly* bag, std::optional<std::string> activeGoodId, std::vector<std::string> newGoodIdList);
  void UpdateData(const InventoryBagReadOnly* bag, std::optional<std::string> activeGoodId);
  using CommonGoodsWidget::SetActiveElement;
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
  const InventoryBagReadOnly* bag() const { return _inventoryBag; }
  bool emptyItemSelected() const;
  bool placeholderShown() const;
  void OnEmptyItemPressed();
  virtual void OnPlaceholderPressed();

 protected:
  void OnItemPressed(const ExpiredGood& item, engine::Rect rect) override;
  std::string GetItemId(const ExpiredGoodView& view) const override { return view.good().id; }
  bool GetItemIsLocked(const ExpiredGoodView& view) const override { return view.good().isLocked; }
  std::string GetItemId(const ExpiredGood& item) const override { return item.id; }
  void OnInstantiateElementView(ExpiredGoodView& view, const ExpiredGood& item) override;
  void UpdateActiveElement() override;
  // The placeholder shown for an empty bag, its tap handled once.
  void Setup();

 private:
  bool hasEmptyItem() const { return _kind != GoodsStripKind::Plain; }
  // The placeholder's and the empty cell's components are made after the strip's own: taken
  // when first needed.
  void BindLateParts();
  VORL_OPTIONAL_PART(ExpiredGoodsEmptyPlaceholder, _emptyPlaceholder);
  VORL_OPTIONAL_PART(EmptyItemGoodView, _emptyItem);
  uint64_t _placeholderRegistration = 0;
  GoodsStripKind _kind = GoodsStripKind::Plain;
  const InventoryBagReadOnly* _inventoryBag = nullptr;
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
class EffectView : public BaseGoodView<EffectItem> {
 public:
  using BaseGoodView<EffectItem>::SetData;
  void SetData(const EffectItem& item, const EffectInventoryItem* owned);
  void SetEquippedEffect(const ActiveEffect* equipped);
  bool owned() const { return _inventoryEffectItem.has_value(); }
  const std::optional<EffectInventoryItem>& inventoryEffectItem() const { return _inventoryEffectItem; }
  bool equipped() const { return _thisEffectIsActive; }
  std::function<void(const EffectItem&)> onEquip;
  std::function<void(const EffectItem&)> onHowToGet;
  std::function<void(const EffectItem&, EffectView&)> onPreview;
  void EquipEffect();
  void ShowHowToGetDialog();
  void ShowPreviewDialog();
  // Opens the cell: its buttons show and it is drawn over its neighbours.
  void FocusView();
  // Closes the cell; with `onlyDisableCanvas` it only stops drawing over its neighbours, at once.
  void UnfocusView(bool onlyDisableCanvas);
  // The catalogue's rarity of the effect.
  uint32_t GetRarityId() const override;

 protected:
  std::string GetStaticUrl(const EffectItem& item) const override;
  // The picture is loaded by SetData(item, owned), from the effects' catalogue.
  void Setup() override {}

 private:
  engine::Routine SelectViewRoutine();
  engine::Routine UnselectViewRoutine();
  void StopViewRoutines();
  void SetOverNeighbours(bool over);
  // The time left (an effect owned for a time) or the uses left (one owned for a number of uses).
  void SetTimerOrCounter(const EffectInventoryItem* owned);
  void SetLockState(bool locked);
  void SetNewFrameAndCheckbox(const EffectInventoryItem* owned);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockImage);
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
  std::optional<EffectInventoryItem> _inventoryEffectItem;
  bool _thisEffectIsActive = false;
  bool _viewIsSelected = false;
  engine::RoutineHandle _selectRoutine;
  engine::RoutineHandle _unselectRoutine;

 public:
  bool selected() const { return _viewIsSelected; }
};

extern template class CommonGoodsWidget<EffectView, EffectItem>;

// The open category's grid of effects, three to a row, in catalogue order; at most one cell is
// open at a time. The generic strip over effects: no effect is new or locked there, and the cells
// are made afresh at each filling.
class EffectsListWidget : public CommonGoodsWidget<EffectView, EffectItem> {
 public:
  // The category's catalogue and owned effects, the equipped one, and the ids shown as new.
  void SetData(std::vector<EffectItem> items, std::vector<EffectInventoryItem> owned, const ActiveEffect* active,
               std::vector<std::string> newIds);
  // After the equipped effect changed: its cell is checked and the others given back their button.
  void UpdateData(std::vector<EffectInventoryItem> owned, EffectType type, const std::string& activeItemId);
  void UnselectAll(bool onlyDisableCanvas);
  void OnItemPressed(const EffectItem& item) { OnItemPressed(item, engine::Rect{}); }
  EffectView* focused() const { return _focusedElementView.get(); }
  // The category of the grid's effects (kept when a category has none).
  EffectType activeCategory = EffectType::RoomEnter;
  // The profile's equipped effect of a category; set by the panel.
  std::function<const ActiveEffect*(EffectType)> equipped;
  std::function<void(const EffectItem&)> onEquip;
  std::function<void(const EffectItem&)> onHowToGet;
  std::function<void(const EffectItem&, EffectView&)> onPreview;

 protected:
  void OnItemPressed(const EffectItem& item, engine::Rect rect) override;
  std::string GetItemId(const EffectView& view) const override { return std::to_string(view.item().effectId); }
  bool GetItemIsLocked(const EffectView&) const override { return false; }
  std::string GetItemId(const EffectItem& item) const override { return std::to_string(item.effectId); }
  bool ItemIsNew(const EffectItem&) const override { return false; }
  void OnInstantiateElementView(EffectView& view, const EffectItem& item) override;

 private:
  const EffectInventoryItem* FindOwned(int effectId, EffectType type) const;
  void CheckEquippedEffect(EffectView* view, EffectType type, const std::string& idText);
  std::vector<EffectInventoryItem> _inventoryList;
  engine::Weak<EffectView> _focusedElementView;
};

// An effect card of the leagues' promotion: the effect's picture and kind, the league that gives
// it (its cup and name) and the effect's rarity; its buttons preview the effect and tell how to
// get it.
class PromoEffectView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetData(const EffectItem& item, const LeagueConfig& league);
  void Preview();
  void HowToGet();
  std::function<void(const EffectItem&)> onPreview;
  const EffectItem& item() const { return _item; }
  uint32_t rarity() const { return _rarity; }

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  void ShowEffectIcon();
  void ShowLeagueIcon();
  void InitializeRarity();
  bool _bound = false;
  EffectItem _item;
  uint32_t _leagueId = 0;
  uint32_t _rarity = 0;
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _effectIconImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leagueIconImage);
  VORL_OPTIONAL_PART(engine::Text, _leagueText);
  VORL_OPTIONAL_PART(engine::Text, _effectTypeHeaderText);
  VORL_OPTIONAL_PART(engine::Image, _rarityImage);
  VORL_OPTIONAL_BUTTON(_previewButton, Preview());
  VORL_OPTIONAL_BUTTON(_howToGetButton, HowToGet());
};

// Marks the inventory's effects section; it holds no state of its own.
class EffectInventory : public engine::Component {};

// One category tile of the effects panel: its name, the picture of its equipped effect (the first
// one without), and the look of the open tile, of the others while one is open, or of none open.
class CategoryView : public engine::Component, public virtual UI::DeclaredParts {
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
class EffectsWidget : public engine::Component, public virtual UI::DeclaredParts {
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
  std::function<void(const EffectItem&, EffectView&)> onPreview;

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
