#include "progress/inventory/InventoryGoodsWidgets.h"

#include <algorithm>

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
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "core/reactive/Event.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);

namespace {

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
  return true;
}();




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
  for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* fallback = type == EffectType::RoomEnter  ? "Room Enter"
                         : type == EffectType::RoomExit ? "Room Exit"
                         : type == EffectType::PlayerChoose ? "Player Choose"
                                                            : "Move to Center";
  return UI::Dialogs::Loc(key.c_str(), fallback);
}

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

std::string TimeLeftText(int64_t finishTime) {
  const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
  const int64_t left = finishTime > now ? finishTime - now : 0;
  return Utils::TimeSpanExtentions::FormatTimeLeft(Utils::TimeSpan::FromSeconds(left));
}

}  // namespace

// ---- One good

void ExpiredGoodView::OnCreated() { Bind(); }

void ExpiredGoodView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ExpiredGoodView::SetData(const ExpiredGood& good, bool active, bool isNew, bool isLocked) {
  Bind();
  _good = good;
  _shownSecond = -1;
  const bool colourSample = good.type == Artifact::Type::NameColors || good.type == Artifact::Type::MessageColors ||
                            good.type == Artifact::Type::MessageFrame;
  _showIcon = isShowIcon() && !colourSample;
  if (_emojiText) {
    _emojiText->SetText(KindEmoji(good.type));
    UI::Dialogs::SetShown(_emojiText, true);
  }
  UI::Dialogs::SetShown(_sampleImage, false);
  UI::Dialogs::SetShown(_sampleText, false);
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_goodIconImage) {
    UI::Dialogs::SetShown(_goodIconImage, _showIcon);
    if (_showIcon && config && config->inventory) _goodIconImage->Load(config->inventory->GetGoodStaticUrl(good.type, good.id, OwnGender()), 0.3f);
  }
  ShowSelectedContainer(active);
  ShowNewItemContainer(isNew);
  ShowLockedItemContainer(isLocked);
  if (_rarityBg) {
    Widgets::FrameRarityData* rarities = Widgets::FrameRarityData::instance();
    const uint32_t rarity = GetRarityId();
    const Widgets::RarityInfo* info = rarities ? rarities->Find(rarity) : nullptr;
    // A kept cell shows many goods over its life: one without a rarity of its own gets the
    // template's frame back, never the frame of the good it showed before.
    _rarityBg->SetSprite(info ? info->frame : std::string());
  }
  SetupLevelText();
  ShowTimeLeft();
  sceneObject()->SetActive(true);
}

uint32_t ExpiredGoodView::GetRarityId() const {
  const Artifact artifact(*const_cast<ExpiredGood&>(_good).readOnly());
  return Widgets::FrameRarityData::GetRarityOfGood(&artifact);
}

void ExpiredGoodView::SetSample(const ColorGradient* gradient, const std::string& firstName, const std::string& frameSprite) {
  Bind();
  if (_sampleImage) {
    UI::Dialogs::SetShown(_sampleImage, true);
    if (!frameSprite.empty()) _sampleImage->SetSprite(frameSprite);
    if (auto* tint = _sampleImage->sceneObject()->FindComponent<engine::UiGradient>(); tint && gradient)
      Util::GradientUtils::SetupGradient(tint, gradient);
  }
  if (_sampleText && _good.type == Artifact::Type::NameColors) {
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
  const bool frame = _good.type == Artifact::Type::Frames;
  UI::Dialogs::SetShown(_levelText, frame);
  if (frame) _levelText->SetText(UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_level_abb_title", "{amount} lvl."), "{amount}", std::to_string(_good.displayLevel)));
}

void ExpiredGoodView::ShowTimeLeft() {
  if (!_timerText) return;
  UI::Dialogs::SetShown(_timerText, _good.finishTime > 0);
  if (_good.finishTime > 0) _timerText->SetText(TimeLeftText(_good.finishTime));
}

void ExpiredGoodView::Update() {
  if (_good.finishTime <= 0) return;
  const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
  if (now == _shownSecond) return;
  _shownSecond = now;
  if (now >= _good.finishTime) OnTimerEnded();
  else ShowTimeLeft();
}

void ExpiredGoodView::OnTimerEnded() {
  if (_good.finishTime > 0) sceneObject()->SetActive(false);
}

void ExpiredGoodView::ShowSelectedContainer(bool shown) { UI::Dialogs::SetShown(_selectedCheckmark, shown); }
void ExpiredGoodView::ShowNewItemContainer(bool shown) { UI::Dialogs::SetShown(_newItemContainerObject, shown); }
void ExpiredGoodView::ShowLockedItemContainer(bool shown) { UI::Dialogs::SetShown(_lockedItemContainerObject, shown); }
bool ExpiredGoodView::selected() const { return _selectedCheckmark && _selectedCheckmark->isActive(); }
bool ExpiredGoodView::isNewShown() const { return _newItemContainerObject && _newItemContainerObject->isActive(); }

engine::Rect ExpiredGoodView::screenRect() const {
  const engine::RectTransform* rt = engine::RectTransform::Of(const_cast<ExpiredGoodView*>(this)->sceneObject());
  return rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{};
}

void ExpiredGoodView::OnPressed() {
  if (_onPressed) _onPressed(_good, screenRect());
}

// ---- A strip

void ExpiredGoodsWidget::OnCreated() { Bind(); }

void ExpiredGoodsWidget::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (engine::SceneObject* laidOut = engine::TemplateParts(sceneObject()).FindObject("_itemPrefab")) laidOut->SetActive(false);
}

void ExpiredGoodsWidget::SetHandlers(ItemPressed itemPressed, std::function<void()> placeholderPressed) {
  _itemPressed = std::move(itemPressed);
  _placeholderPressed = std::move(placeholderPressed);
}

void ExpiredGoodsWidget::SetData(const InventoryBagReadOnly* bag, std::optional<std::string> activeGoodId,
                                 std::vector<std::string> newGoodIdList) {
  Bind();
  _bag = bag;
  _activeGoodId = std::move(activeGoodId);
  _newGoodIdList = std::move(newGoodIdList);
  _goods.clear();
  if (bag)
    for (ExpiredGoodReadOnly* good : bag->goods()) _goods.emplace_back(*good), _goods.back().isLocked = good->isLocked(),
                                                                               _goods.back().title = good->title();
  UI::Dialogs::SetShown(_emptyPlaceholder, _goods.empty() && !hasEmptyItem());
  SetupItemsList();
  UI::Dialogs::SetShown(_emptyItem, hasEmptyItem());
  // Named after its kind, so a script finds the empty cell of a strip.
  if (_emptyItemButton && bag) _emptyItemButton->sceneObject()->SetName("_emptyItem_" + std::to_string(static_cast<int>(bag->type())));
  UpdateActiveElement();
}

void ExpiredGoodsWidget::UpdateData(const InventoryBagReadOnly* bag, std::optional<std::string> activeGoodId) {
  _bag = bag;
  _activeGoodId = std::move(activeGoodId);
}

void ExpiredGoodsWidget::SetActiveElement(std::optional<std::string> activeGoodId) {
  _activeGoodId = std::move(activeGoodId);
  UpdateActiveElement();
}

void ExpiredGoodsWidget::SetPlaceholderText(const std::string& text) {
  Bind();
  if (_placeholderText) _placeholderText->SetText(text);
}

void ExpiredGoodsWidget::ClearCurrentItems() {
  // The cells stay for the next showing, which binds them again; only hidden here.
  for (auto& weak : _cells)
    if (auto* view = weak.get()) view->sceneObject()->SetActive(false);
  _itemsView.clear();
}

const GoodColorEntry* ExpiredGoodsWidget::FindColor(const std::string& id) const {
  if (!_hasColors) return nullptr;
  for (const GoodColorEntry& entry : _inventoryList)
    if (entry.id == id) return &entry;
  return nullptr;
}

bool ExpiredGoodsWidget::IsNew(const ExpiredGood& good) const {
  return std::find(_newGoodIdList.begin(), _newGoodIdList.end(), good.id) != _newGoodIdList.end();
}

void ExpiredGoodsWidget::SetupItemsList() {
  ClearCurrentItems();
  _pending.clear();
  _nextPending = 0;
  if (!engine::Prefabs::FindTemplate(sceneObject(), "_itemPrefab")) return;
  std::vector<size_t> ordered;
  for (size_t i = 0; i < _goods.size(); ++i)
    if (IsNew(_goods[i])) ordered.push_back(i);
  for (size_t i = 0; i < _goods.size(); ++i)
    if (!IsNew(_goods[i])) ordered.push_back(i);
  // Cells kept from an earlier showing are bound again in their order, at once; the cells the
  // strip lacks are made later, and those left over stay hidden.
  std::erase_if(_cells, [](const engine::Weak<ExpiredGoodView>& weak) { return weak.get() == nullptr; });
  size_t next = 0;
  for (size_t index : ordered) {
    if (next < _cells.size()) ShowCell(_cells[next++].get(), _goods[index]);
    else _pending.push_back(index);
  }
}

int ExpiredGoodsWidget::MakePendingCells(int budget, size_t upTo) {
  engine::SceneObject* prefab = engine::Prefabs::FindTemplate(sceneObject(), "_itemPrefab");
  engine::SceneObject* parent = _contentTransform ? _contentTransform : sceneObject();
  int made = 0;
  while (made < budget && hasPendingCells() && _itemsView.size() < upTo && prefab) {
    const ExpiredGood& good = _goods[_pending[_nextPending++]];
    engine::SceneObject* fresh = engine::Instantiate(prefab, parent);
    ExpiredGoodView* view = fresh ? fresh->FindComponent<ExpiredGoodView>() : nullptr;
    if (!view) continue;
    _cells.push_back(view->weak<ExpiredGoodView>());
    ShowCell(view, good);
    ++made;
  }
  return made;
}

void ExpiredGoodsWidget::ShowCell(ExpiredGoodView* view, const ExpiredGood& good) {
  engine::SceneObject* made = view->sceneObject();
  made->SetActive(true);
  // Named after its good, so a script finds the cell of a good.
  made->SetName("_good_" + std::to_string(static_cast<int>(good.type)) + "_" + good.id);
  const bool active = _activeGoodId && *_activeGoodId == good.id;
  view->SetData(good, active, IsNew(good) && !active, good.isLocked);
  switch (_kind) {
    case GoodsStripKind::MessageColor:
    case GoodsStripKind::NameColor:
      if (const GoodColorEntry* entry = FindColor(good.id)) view->SetSample(entry->gradient.get(), _ownFirstName, {});
      break;
    case GoodsStripKind::MessageFrame:
      if (const std::string sprite = FindFrame(good.id); !sprite.empty()) view->SetSample(nullptr, {}, sprite);
      break;
    default: break;
  }
  view->SetOnPressed([self = weak<ExpiredGoodsWidget>()](const ExpiredGood& g, engine::Rect rect) {
    if (auto* w = self.get(); w && w->_itemPressed) w->_itemPressed(g, rect);
  });
  // Newest first, as the strip keeps its views.
  _itemsView.insert(_itemsView.begin(), view->weak<ExpiredGoodView>());
}

void ExpiredGoodsWidget::UpdateActiveElement() {
  for (auto& weak : _itemsView)
    if (auto* view = weak.get()) {
      const bool current = _activeGoodId && *_activeGoodId == view->good().id;
      view->ShowSelectedContainer(current);
      if (current) view->ShowNewItemContainer(false);
    }
  if (hasEmptyItem()) {
    UI::Dialogs::SetShown(_emptyItemCheckmark, !_activeGoodId.has_value());
    if (_emptyItemName) _emptyItemName->SetText(_kind == GoodsStripKind::NameColor ? _ownFirstName : std::string());
  }
}

ExpiredGoodView* ExpiredGoodsWidget::GetItemView(const std::string& id) const {
  for (auto it = _itemsView.rbegin(); it != _itemsView.rend(); ++it)
    if (auto* view = it->get(); view && view->good().id == id) return view;
  return nullptr;
}

std::vector<ExpiredGoodView*> ExpiredGoodsWidget::views() const {
  // In the order they stand on screen.
  std::vector<ExpiredGoodView*> out;
  for (auto it = _itemsView.rbegin(); it != _itemsView.rend(); ++it)
    if (auto* view = it->get()) out.push_back(view);
  return out;
}

bool ExpiredGoodsWidget::emptyItemSelected() const { return _emptyItemCheckmark && _emptyItemCheckmark->isActive(); }
bool ExpiredGoodsWidget::placeholderShown() const { return _emptyPlaceholder && _emptyPlaceholder->isActive(); }

void ExpiredGoodsWidget::OnEmptyItemPressed() {
  if (_emptyItemPressed && _bag) _emptyItemPressed(_bag->type());
}

void ExpiredGoodsWidget::OnPlaceholderPressed() {
  if (_placeholderPressed) _placeholderPressed();
}

// ---- Effects: one cell

void EffectView::OnCreated() { Bind(); }

void EffectView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EffectView::SetTimerOrCounter(const EffectInventoryItem* owned) {
  const bool hasTimer = owned && owned->countUsages < 1 && owned->endTime > 0;
  const bool hasUses = owned && owned->countUsages >= 1;
  UI::Dialogs::SetShown(_timerExpand, hasTimer);
  UI::Dialogs::SetShown(_usagesExpand, hasUses);
  if (hasTimer && _timeLeft) _timeLeft->SetText(TimeLeftText(owned->endTime));
  if (hasUses && _usagesLeft) _usagesLeft->SetText(std::to_string(owned->countUsages));
}

void EffectView::SetLockState(bool locked) { UI::Dialogs::SetShown(_lockImage, locked); }

void EffectView::SetNewFrameAndCheckbox(const EffectInventoryItem* owned) {
  UI::Dialogs::SetShown(_newItemContainerObject, owned && owned->isNew);
  UI::Dialogs::SetShown(_selectedCheckmark, false);
}

void EffectView::SetData(const EffectItem& item, const EffectInventoryItem* owned) {
  Bind();
  _item = item;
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
  if (_goodIconImage && config && config->effects) _goodIconImage->Load(config->effects->GetEffectImgUrl(item), 0.3f);
  // The buttons show once the cell is opened.
  StopViewRoutines();
  _viewIsSelected = false;
  UI::Dialogs::SetShown(_fades, false);
  UI::Dialogs::SetShown(_expandableView, false);
  SetOverNeighbours(false);
  if (_cellButton) _cellButton->sceneObject()->SetName("_effect_cell_" + std::to_string(item.effectId));
  sceneObject()->SetActive(true);
}

void EffectView::SetEquippedEffect(const ActiveEffect* equipped) {
  _thisEffectIsActive = equipped && equipped->effectId == _item.effectId && equipped->effectType == _item.type;
  UI::Dialogs::SetShown(_selectedCheckmark, _thisEffectIsActive);
  UI::Dialogs::SetShown(_fakeButton, _thisEffectIsActive);
  UI::Dialogs::SetShown(_equipButton, owned() && !_thisEffectIsActive);
}

void EffectView::EquipEffect() {
  if (owned() && !_thisEffectIsActive && onEquip) onEquip(_item);
}

void EffectView::ShowHowToGetDialog() {
  if (onHowToGet) onHowToGet(_item);
}

void EffectView::ShowPreviewDialog() {
  if (onPreview) onPreview(_item, *this);
}

void EffectView::OnPressed() {
  if (onPressed) onPressed(_item);
}

void EffectView::StopViewRoutines() {
  if (!_selectRoutine.empty()) StopCoroutine(_selectRoutine);
  if (!_unselectRoutine.empty()) StopCoroutine(_unselectRoutine);
  _selectRoutine = {};
  _unselectRoutine = {};
}

void EffectView::SetOverNeighbours(bool over) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) rect->SetDrawOrder(over ? 1.0f : 0.0f);
}

void EffectView::FocusView() {
  StopViewRoutines();
  _selectRoutine = StartCoroutine(SelectViewRoutine());
}

void EffectView::UnfocusView(bool onlyDisableCanvas) {
  if (onlyDisableCanvas) {
    SetOverNeighbours(false);
    return;
  }
  StopViewRoutines();
  _unselectRoutine = StartCoroutine(UnselectViewRoutine());
}

engine::Routine EffectView::SelectViewRoutine() {
  // The frame the cell's fade takes to settle.
  co_await engine::NextFrame{};
  UI::Dialogs::SetShown(_howToGetButton, !owned());
  UI::Dialogs::SetShown(_equipButton, owned() && !_thisEffectIsActive);
  UI::Dialogs::SetShown(_fakeButton, _thisEffectIsActive);
  UI::Dialogs::SetShown(_expandableView, true);
  UI::Dialogs::SetShown(_fades, true);
  SetOverNeighbours(true);
  _viewIsSelected = true;
}

engine::Routine EffectView::UnselectViewRoutine() {
  co_await engine::NextFrame{};
  if (!_viewIsSelected) co_return;
  UI::Dialogs::SetShown(_fades, false);
  UI::Dialogs::SetShown(_expandableView, false);
  _viewIsSelected = false;
  SetOverNeighbours(false);
}

// ---- Effects: the grid

void EffectsListWidget::Clear() {
  for (auto& weak : _views)
    if (auto* view = weak.get()) {
      view->sceneObject()->SetParent(nullptr);
      engine::SceneObject::Destroy(view->sceneObject());
    }
  _views.clear();
  _focusedElementView = {};
}

const EffectInventoryItem* EffectsListWidget::FindOwned(int effectId, EffectType type) const {
  for (const EffectInventoryItem& o : _inventoryList)
    if (o.effectId == effectId && o.type == type) return &o;
  return nullptr;
}

void EffectsListWidget::CheckEquippedEffect(EffectView* view, EffectType type, const std::string& idText) {
  const ActiveEffect* worn = equipped ? equipped(type) : nullptr;
  if (!worn || std::to_string(worn->effectId) != idText) return;
  if (!FindOwned(worn->effectId, type)) return;
  view->SetEquippedEffect(worn);
}

void EffectsListWidget::SetData(std::vector<EffectItem> items, std::vector<EffectInventoryItem> owned, const ActiveEffect* active,
                                std::vector<std::string> newIds) {
  _items = std::move(items);
  _inventoryList = std::move(owned);
  _newGoodIdList = std::move(newIds);
  _activeItemId = active ? std::to_string(active->effectId) : std::string();
  if (!_items.empty()) activeCategory = _items.front().type;
  Clear();
  if (!_prefab) return;
  for (const EffectItem& item : _items) {
    engine::SceneObject* made = engine::Instantiate(_prefab, sceneObject());
    auto* view = made ? made->FindComponent<EffectView>() : nullptr;
    if (!view) {
      if (made) engine::SceneObject::Destroy(made);
      continue;
    }
    made->SetActive(true);
    made->SetName("_effect_" + std::to_string(item.effectId));
    view->SetData(item, FindOwned(item.effectId, item.type));
    if (auto* equip = engine::TemplateParts(made).Find<engine::Button>("_equipButton"))
      equip->sceneObject()->SetName("_equip_effect_" + std::to_string(item.effectId));
    CheckEquippedEffect(view, item.type, std::to_string(item.effectId));
    view->onPressed = [self = weak<EffectsListWidget>()](const EffectItem& e) {
      if (auto* w = self.get()) w->OnItemPressed(e);
    };
    // The panel's own handlers, which hold the panel weakly.
    view->onEquip = onEquip;
    view->onHowToGet = onHowToGet;
    view->onPreview = onPreview;
    _views.push_back(view->weak<EffectView>());
  }
}

void EffectsListWidget::UpdateData(std::vector<EffectInventoryItem> owned, EffectType type, const std::string& activeItemId) {
  _inventoryList = std::move(owned);
  _activeItemId = activeItemId;
  for (EffectView* view : views())
    if (view->item().type == type) CheckEquippedEffect(view, type, activeItemId);
}

void EffectsListWidget::UnselectAll(bool onlyDisableCanvas) {
  for (EffectView* view : views())
    if (view->selected() || view == focused()) view->UnfocusView(onlyDisableCanvas);
  _focusedElementView = {};
}

void EffectsListWidget::OnItemPressed(const EffectItem& item) {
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

std::vector<EffectView*> EffectsListWidget::views() const {
  std::vector<EffectView*> out;
  for (auto& weak : _views)
    if (auto* view = weak.get()) out.push_back(view);
  return out;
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
  if (pressed.onCategoryItemPressed) pressed.onCategoryItemPressed(pressed);
  onCategoryPressed.Invoke(pressed);
}

// ---- Effects: the panel

void EffectsWidget::OnCreated() { Bind(); }

void EffectsWidget::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  for (const char* name : {"_categoryPrefab", "_effectPrefab"})
    if (engine::SceneObject* laidOut = engine::TemplateParts(sceneObject()).FindObject(name)) laidOut->SetActive(false);
  UI::Dialogs::SetShown(_gridPanel, false);
}

void EffectsWidget::WireList() {
  // The grid's component is made after the panel's: taken at the first Init.
  if (!_effectsListWidget) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_effectsListWidget) {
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
    _effectsListWidget->onPreview = [self = weak<EffectsWidget>()](const EffectItem& e, const EffectView& v) {
      if (auto* w = self.get(); w && w->onPreview) w->onPreview(e, v);
    };
  }
}

CategoryView* EffectsWidget::FindCategory(EffectType type) const {
  for (const auto& weak : _categories)
    if (CategoryView* c = weak.get(); c && c->type() == type) return c;
  return nullptr;
}

std::vector<CategoryView*> EffectsWidget::categories() const {
  std::vector<CategoryView*> out;
  for (const auto& weak : _categories)
    if (CategoryView* c = weak.get()) out.push_back(c);
  return out;
}

void EffectsWidget::InitCategory(EffectType type, const EffectsList* catalogue, const EffectsInventoryReadOnly* owned) {
  if (CategoryInited(type)) return;
  CategoryView::CategoryInfo info;
  info.type = type;
  if (catalogue)
    for (const EffectItem& item : const_cast<EffectsList*>(catalogue)->allEffects())
      if (item.type == type) info.allItemsBag.push_back(item);
  if (const auto* bag = OwnedOf(owned, type)) info.inInventoryBag = *bag;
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
    if (tile) engine::SceneObject::Destroy(tile);
    return;
  }
  tile->SetActive(true);
  view->SetData(std::move(info), catalogue);
  _categories.push_back(view->weak<CategoryView>());
}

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
  _lastIndex = 1;
  for (EffectType type : {EffectType::RoomEnter, EffectType::RoomExit, EffectType::MoveToCenter, EffectType::PlayerChoose})
    InitCategory(type, catalogue, owned);
  _activeCategory.reset();
  ShowTileStates();
}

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
  _collapsePending = false;
  const CategoryView::CategoryInfo info = category->info();
  Expand(info);
  SetActiveCategory(info);
}

void EffectsWidget::Expand(const CategoryView::CategoryInfo& category) {
  if (_expandInProgress && _lastExpand != ExpandType::Collapse) return;
  _expandedOffsetMaxValue = GetMaxOffset(static_cast<int>(category.allItemsBag.size()));
  UI::Dialogs::SetShown(_gridPanel, true);
  if (_lastExpand == ExpandType::Collapse && !_expandInProgress) {
    if (!_expandRoutine.empty()) StopCoroutine(_expandRoutine);
    _expandRoutine = StartCoroutine(ExpandRoutine(ExpandType::Expand));
  }
}

void EffectsWidget::Collapse() {
  // Asked while the panel is still opening: it closes as soon as the opening ends, so a quick
  // second tap never leaves an open panel without an open category.
  if (_expandInProgress && _runningDirection == ExpandType::Expand) {
    _collapsePending = true;
    return;
  }
  if (_lastExpand != ExpandType::Expand || _expandInProgress) return;
  if (!_expandRoutine.empty()) StopCoroutine(_expandRoutine);
  _expandRoutine = StartCoroutine(ExpandRoutine(ExpandType::Collapse));
  if (_effectsListWidget) _effectsListWidget->UnselectAll(false);
}

void EffectsWidget::SetActiveCategory(const CategoryView::CategoryInfo& category) {
  _activeCategory = category.type;
  ShowTileStates();
  if (!_effectsListWidget) return;
  _effectsListWidget->SetPrefab(engine::Prefabs::FindTemplate(sceneObject(), "_effectPrefab"));
  const ActiveEffect* worn = _equipped ? _equipped(category.type) : nullptr;
  _effectsListWidget->SetData(category.allItemsBag, category.inInventoryBag, worn, {});
}

std::vector<EffectView*> EffectsWidget::gridViews() const {
  return _effectsListWidget ? _effectsListWidget->views() : std::vector<EffectView*>{};
}

void EffectsWidget::CacheCollapsedOffsetValues() {
  if (!_collapsedOffsetMinValue) _collapsedOffsetMinValue = 0.0f;
}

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
  const float full = _expandedOffsetMaxValue - ZERO_LINE_HEIGHT;
  const float shown = _expandedOffsetMaxValue > 0 ? _currentExtra / _expandedOffsetMaxValue * full : 0.0f;
  layout->SetPreferredHeight(shown);
}

engine::Routine EffectsWidget::ExpandRoutine(ExpandType direction) {
  _expandInProgress = true;
  _runningDirection = direction;
  if (direction == ExpandType::Expand) _collapsePending = false;
  CacheCollapsedOffsetValues();
  const float from = _currentExtra;
  for (int step = 1; step <= kSteps; ++step) {
    UpdateExpanding(GetMinOffset(direction, static_cast<float>(step) / kSteps, from));
    co_await engine::WaitSeconds(_expandDuration / kSteps);
  }
  _expandInProgress = false;
  _lastExpand = direction;
  if (direction == ExpandType::Collapse) UI::Dialogs::SetShown(_gridPanel, false);
  if (direction == ExpandType::Expand && _collapsePending && !_activeCategory) {
    _collapsePending = false;
    _expandRoutine = StartCoroutine(ExpandRoutine(ExpandType::Collapse));
    if (_effectsListWidget) _effectsListWidget->UnselectAll(false);
  }
}

void EffectsWidget::OnHidden() {
  // Closed at once: no animation of this panel outlives its showing.
  if (_effectsListWidget) _effectsListWidget->UnselectAll(true);
  if (!_expandRoutine.empty()) StopCoroutine(_expandRoutine);
  _expandRoutine = {};
  _expandInProgress = false;
  _collapsePending = false;
  _lastExpand = ExpandType::Collapse;
  _activeCategory.reset();
  UpdateExpanding(0);
  UI::Dialogs::SetShown(_gridPanel, false);
  ShowTileStates();
}

}  // namespace Vorl
