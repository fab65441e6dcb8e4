/*
 * Turns configured gift groups into pages of scrollable gift rows and forwards presses on the
 * cells to the caller's callbacks. Data runs one way: the pages widget filters the groups by
 * gender and blocked keys, a list cuts a group's gifts into row data, and a line widget fills its
 * cells from one row. Multipliers, the tutorial lock and callbacks live in the row data, so a
 * change is written to the rows and then shown by binding them again. The rows must be built
 * before the view values are set, because those values are stored in them.
 */
#include "room/extras/GiftsGroupsWidget.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/extras/GiftItemView.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl {

namespace {

// The lambda runs during static initialisation, so the four components are registered by name
// without an explicit call. Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool kGiftsGroupsWidgetRegistered = [] {
  engine::ComponentRegistry::Register<GiftsItemsLineView>("GiftsItemsLineView");
  engine::ComponentRegistry::Register<GiftsGroupCaptionView>("GiftsGroupCaptionView");
  engine::ComponentRegistry::Register<GiftsScrollList>("GiftsScrollList");
  engine::ComponentRegistry::Register<GiftsGroupsWidget>("GiftsGroupsWidget");
  return true;
}();

// Row building, cell binding and GetElementById share this number. A change needs templates with
// matching parts, at present _icon0 to _icon3, or gifts past the last bound cell of a row are not
// shown.
constexpr int kGiftsPerLine = 4;

// Null while no config instance exists; both callers handle that.
GameConfig* GiftGroupsConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

bool HasGroupKey(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Adds or removes a blocked key; true when the list changed.
bool SetGroupBlocked(std::vector<std::string>& blocked, const std::string& key, bool isAvailable) {
  // A key is added when it is absent, so the list holds no duplicates, and repeating a call
  // returns false. GiftsGroupsWidget::SetAccessGifts relies on that result to notice real changes.
  const auto it = std::find(blocked.begin(), blocked.end(), key);
  if (isAvailable && it != blocked.end()) {
    blocked.erase(it);
    return true;
  }
  if (!isAvailable && it == blocked.end()) {
    blocked.push_back(key);
    return true;
  }
  return false;
}

engine::Rect CaptionScreenRect(engine::SceneObject* object) {
  const engine::RectTransform* rt = object ? engine::RectTransform::Of(object) : nullptr;
  return rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{};
}

}  // namespace

// Without a profile the shop falls back to the female groups.
Gender ShopProfileGender(const ProfileReadOnly* profile) { return profile ? profile->gender() : Gender::Female; }

// ---- A line of gifts

void GiftsItemsLineView::OnCreated() {
  AScrollElementWidget::OnCreated();
  Bind();
}

// Runs from OnCreated and again from SetupData until cells are found; _bound then keeps later
// calls from searching the template again.
void GiftsItemsLineView::Bind() {
  if (_bound) return;
  engine::TemplateParts parts(sceneObject());
  std::vector<GiftItemView*> icons;
  for (int i = 0; i < kGiftsPerLine; ++i)
    if (auto* icon = parts.Find<GiftItemView>("_icon" + std::to_string(i))) icons.push_back(icon);
  // The cells' components may come after the line's; it looks again at its first data.
  if (icons.empty()) return;
  _bound = true;
  _icons = std::move(icons);
  for (GiftItemView* icon : _icons) {
    // The callbacks hold a weak reference, so a press that arrives after the line is gone does
    // nothing.
    auto self = weak<GiftsItemsLineView>();
    icon->onPressed = [self](GiftItemView* item) {
      if (auto* line = self.get()) line->OnPressed(item, false);
    };
    icon->onLongPressed = [self](GiftItemView* item) {
      if (auto* line = self.get()) line->OnPressed(item, true);
    };
  }
}

// Data of another row type leaves _data null: the cells keep their looks, but OnPressed then
// ignores them.
void GiftsItemsLineView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  Bind();
  _data = std::dynamic_pointer_cast<GiftsItemsLineData>(data);
  if (!_data) return;
  const GiftsItemsLineData& line = *_data;
  // Price and points both grow with this product. With 3 receivers and a base multiplier of 2 it
  // is 6, so a cost multiplier of 0.5 reaches the cell as 3 and a points multiplier of 2 as 12.
  const float receivers = static_cast<float>(line.receiversCount) * static_cast<float>(line.baseMultiplier);
  for (size_t i = 0; i < _icons.size(); ++i) {
    GiftItemView* icon = _icons[i];
    // A short last row hides its spare cells: with 2 gifts, cells 0 and 1 are shown and 2 and 3
    // are switched off. Hidden cells keep their old gift, which is why the lookups below test for
    // active objects.
    const bool shown = i < line.gifts.size();
    icon->sceneObject()->SetActive(shown);
    if (!shown) continue;
    const Config::Gift& gift = line.gifts[i];
    // One multiplier applies per gift, and the contest flag wins when a gift is marked both
    // contest and clan.
    const float kind = gift.isContestGift ? line.contestPointsMultiplier
                       : gift.isClanGift  ? line.clanPointsMultiplier
                                          : line.tourPointsMultiplier;
    const bool selected = std::find(line.selectedGiftList.begin(), line.selectedGiftList.end(),
                                    static_cast<int>(gift.giftId)) != line.selectedGiftList.end();
    // OnPressed leaves this mark on the cell under the tutorial lock, so binding clears it before
    // the cell is used for another gift.
    icon->isTutorial = false;
    icon->Initialize(gift, line.costMultiplier * receivers, kind * receivers, line.isMyStore, selected);
  }
}

void GiftsItemsLineView::OnPressed(GiftItemView* item, bool longPress) {
  if (!_data || !item) return;
  // The press callbacks may change the list; the line's own data is kept alive meanwhile.
  const std::shared_ptr<GiftsItemsLineData> line = _data;
  // Set before the callback, which receives the item and can read the mark. Despite the field's
  // name, short presses are marked too.
  if (line->isTutorialLongPressed) item->isTutorial = true;
  const GiftPressed& callback = longPress ? line->onIconLongPressed : line->onIconPressed;
  if (callback) callback(item);
}

// Null for an index out of range and also for a cell hidden in a short row.
GiftItemView* GiftsItemsLineView::GetIconById(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _icons.size()) return nullptr;
  GiftItemView* icon = _icons[size_t(index)];
  return icon && icon->sceneObject()->isActive() ? icon : nullptr;
}

// ---- A group's caption

void GiftsGroupCaptionView::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Data of another row type is ignored, so the earlier text and help callback stay.
void GiftsGroupCaptionView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto caption = std::dynamic_pointer_cast<GiftsGroupCaptionData>(data);
  if (!caption) return;
  if (_text) _text->SetText(caption->text);
  _onHelpBtnPressed = caption->onHelpBtnPressed;
}

void GiftsGroupCaptionView::OnHelpButtonPressed() {
  if (_onHelpBtnPressed) _onHelpBtnPressed(CaptionScreenRect(sceneObject()));
}

std::string GiftsGroupCaptionView::shownText() const { return _text ? _text->text() : std::string(); }

// ---- A page

void GiftsScrollList::Initialize(const std::vector<Config::GiftGroup>& giftsGroups, Widgets::AnimatedTabButton* tabButton,
                                 float costMultiplier, float tourPointsMultiplier, float contestPointsMultiplier,
                                 float clanPointsMultiplier, int receiversCount, int baseMultiplier, GiftPressed onGiftPressed,
                                 GiftPressed onGiftLongPressed, GiftPressed onVipGiftPressed, GiftPressed onVipGiftLongPressed,
                                 Widgets::PopupWithText* hint, bool isMyProfile) {
  // Rows first, then their view values: the second call writes into the rows the first one made.
  // The empty list at its end means no gift is shown as selected.
  InitializeData(giftsGroups, tabButton);
  InitializeView(costMultiplier, tourPointsMultiplier, contestPointsMultiplier, clanPointsMultiplier, receiversCount, baseMultiplier,
                 std::move(onGiftPressed), std::move(onGiftLongPressed), std::move(onVipGiftPressed),
                 std::move(onVipGiftLongPressed), hint, isMyProfile, {});
}

// Replaces the rows and group keys but does not show them; InitializeView does that once prices
// and callbacks are in place.
void GiftsScrollList::InitializeData(const std::vector<Config::GiftGroup>& giftsGroups, Widgets::AnimatedTabButton* tabButton) {
  SetTabButton(tabButton);
  // The widget leaves out the groups the player may not use before it makes the pages; a list
  // keeps its own blocked keys for callers that hand it several groups.
  GameConfig* config = GiftGroupsConfig();
  // Without a config the lookup below finds nothing, so the groups yield no gift lines.
  const std::vector<uint32_t> hidden = config ? config->giftsHiddenInShop : std::vector<uint32_t>{kDefaultHiddenGiftId};
  data.clear();
  _groupKeys.clear();
  for (const Config::GiftGroup& group : giftsGroups) {
    // Blocked keys are read here, so a later SetAccessGifts on this list changes nothing until the
    // rows are built again.
    if (HasGroupKey(_blockedGiftsGroups, group.group)) continue;
    _groupKeys.push_back(group.group);
    // The count is that of the groups passed in, before blocking: of two groups with one blocked,
    // the other still gets its caption. A single group has none, its name being on the tab.
    if (giftsGroups.size() > 1) {
      auto caption = std::make_shared<GiftsGroupCaptionData>();
      caption->text = group.name;
      caption->group = group.group;
      caption->onHelpBtnPressed = [self = weak<GiftsScrollList>()](engine::Rect rect) {
        if (auto* list = self.get()) list->OnCaptionHelpBtnPressed(rect);
      };
      data.push_back(caption);
    }
    std::vector<Config::Gift> gifts;
    for (uint32_t id : group.giftIds) {
      if (std::find(hidden.begin(), hidden.end(), id) != hidden.end()) continue;
      const Config::Gift* gift = config && config->gifts ? config->gifts->Find(id) : nullptr;
      // A group may name a gift the catalogue lacks: it is left out (the catalogue logged it).
      if (gift) gifts.push_back(*gift);
    }
    // Ten gifts make rows of 4, 4 and 2. A group left with no gifts adds no line, though its key
    // stays in _groupKeys.
    for (size_t at = 0; at < gifts.size(); at += kGiftsPerLine) {
      auto line = std::make_shared<GiftsItemsLineData>();
      // The row owns copies of the gifts, so it does not point into the catalogue.
      line->gifts.assign(gifts.begin() + static_cast<long>(at),
                         gifts.begin() + static_cast<long>(std::min(gifts.size(), at + kGiftsPerLine)));
      // InitializeView compares this key with kVipGroup to pick the callbacks.
      line->group = group.group;
      data.push_back(line);
    }
  }
}

// Can be called again on the same rows to change prices, selection or callbacks without building
// them anew. It overwrites earlier changes made by SetCostsZero, SetReceiversCount or
// SetBaseCostMultiplier.
void GiftsScrollList::InitializeView(float costMultiplier, float tourPointsMultiplier, float contestPointsMultiplier,
                                     float clanPointsMultiplier, int receiversCount, int baseMultiplier, GiftPressed onGiftPressed,
                                     GiftPressed onGiftLongPressed, GiftPressed onVipGiftPressed, GiftPressed onVipGiftLongPressed,
                                     Widgets::PopupWithText* hint, bool isMyProfile, const std::vector<int>& selectedGiftList) {
  _hint = hint;
  for (auto& row : data) {
    auto* line = dynamic_cast<GiftsItemsLineData*>(row.get());
    // Caption rows carry no prices or gift callbacks.
    if (!line) continue;
    line->costMultiplier = costMultiplier;
    line->tourPointsMultiplier = tourPointsMultiplier;
    line->contestPointsMultiplier = contestPointsMultiplier;
    line->clanPointsMultiplier = clanPointsMultiplier;
    line->receiversCount = receiversCount;
    line->baseMultiplier = baseMultiplier;
    line->selectedGiftList = selectedGiftList;
    line->isMyStore = isMyProfile;
    const bool vip = line->group == kVipGroup;
    // Copied, not moved, since the same callbacks go into several rows.
    line->onIconPressed = vip ? onVipGiftPressed : onGiftPressed;
    line->onIconLongPressed = vip ? onVipGiftLongPressed : onGiftLongPressed;
  }
  // Their cells may be flying gifts: the same rows are bound again in place.
  ShowData();
}

void GiftsScrollList::SetAccessGifts(const std::string& group, bool isAvailable) { SetGroupBlocked(_blockedGiftsGroups, group, isAvailable); }

template <class F>
void GiftsScrollList::ForEachLine(F&& f) {
  for (auto& row : data)
    if (auto* line = dynamic_cast<GiftsItemsLineData*>(row.get())) f(*line);
}

// Changing a row does not touch its cells; they take the new values when SetupData runs again.
void GiftsScrollList::Rebind() { ShowData(); }

void GiftsScrollList::SetCostsZero() {
  // Zero survives later changes of receivers or base multiplier, because both only multiply it.
  // Points are unaffected.
  ForEachLine([](GiftsItemsLineData& line) { line.costMultiplier = 0; });
  Rebind();
}

void GiftsScrollList::SetReceiversCount(int count) {
  ForEachLine([count](GiftsItemsLineData& line) { line.receiversCount = count; });
  Rebind();
}

void GiftsScrollList::SetBaseCostMultiplier(int baseMultiplier) {
  ForEachLine([baseMultiplier](GiftsItemsLineData& line) { line.baseMultiplier = baseMultiplier; });
  Rebind();
}

void GiftsScrollList::SetLockPressed(bool value) {
  ForEachLine([value](GiftsItemsLineData& line) { line.isTutorialLongPressed = value; });
  Rebind();
}

GiftItemView* GiftsScrollList::GetElementById(int id) const {
  if (id < 0 || !_scroller) return nullptr;
  auto* line = _scroller->FindVisibleWidget<GiftsItemsLineView>(id / kGiftsPerLine);
  return line ? line->GetIconById(id % kGiftsPerLine) : nullptr;
}

// Skips cells hidden in short rows and cells without a gift.
std::vector<GiftItemView*> GiftsScrollList::visibleItems() const {
  std::vector<GiftItemView*> items;
  for (Widgets::AScrollElementWidget* widget : visibleWidgetsInOrder())
    if (auto* line = dynamic_cast<GiftsItemsLineView*>(widget))
      for (GiftItemView* icon : line->icons())
        if (icon->sceneObject()->isActive() && icon->hasGift()) items.push_back(icon);
  return items;
}

void GiftsScrollList::OnCaptionHelpBtnPressed(engine::Rect rect) {
  if (!_hint) return;
  _hint->Show(rect,
              engine::Markup::Plain(LocalizationData::instance().GetString(
                  "ostrel_action_role_shop_help", "To unlock gifts of this category, get the corresponding role")),
              false, false, nullptr);
}

// ---- The pages

void GiftsGroupsWidget::OnCreated() {
  // Keyed by group key, not by the displayed name; InitGroupScroll puts the value before the tab's
  // text.
  _categoryImage = {{"clan_league", ":clanPoint:"}, {"event_actions_contest", ":actionPoint:"}, {"event_contest", ":contestPoint:"}};
}

void GiftsGroupsWidget::Initialize(const ProfileReadOnly* profile, const GiftsGroupWidgetParams& parameters) {
  Initialize(ShopProfileGender(profile), parameters);
}

void GiftsGroupsWidget::Initialize(Gender shown, const GiftsGroupWidgetParams& parameters) {
  // Access comes before the pages are made, because GetGroupsDataFromGameConfig leaves out the
  // blocked keys.
  SetAccessClanGifts(parameters.isClanGiftsAvailable);
  SetAccessVipGifts(parameters.isVipGiftsAvailable);
  SetAccessRelationshipGifts(parameters.isRelationshipGiftsAvailable);
  InitializeForGender(shown, nullptr, parameters);
}

// Filters by the current gender, so that must be set first. The result is empty without a config
// or catalogue, or when no entry matches.
std::vector<Config::GiftGroup> GiftsGroupsWidget::GetGroupsDataFromGameConfig() {
  std::vector<Config::GiftGroup> groups;
  GameConfig* config = GiftGroupsConfig();
  if (!config || !config->gifts) return groups;
  for (const Config::GenderGiftGroupsConfig& entry : config->gifts->groupsByGender) {
    if (entry.gender != gender) continue;
    for (const Config::GiftGroup& group : entry.groups)
      if (!HasGroupKey(_blockedGiftsGroups, group.group)) groups.push_back(group);
    // The first entry for a gender is used; a second one would be ignored.
    break;
  }
  return groups;
}

void GiftsGroupsWidget::InitGroupScroll(GiftsScrollList* groupScroll, const Config::GiftGroup& groupData,
                                        Widgets::AnimatedTabButton* groupTab) {
  const auto image = _categoryImage.find(groupData.group);
  // A group "clan_league" named "Clan" gets the caption ":clanPoint: Clan"; a group without an
  // image shows its plain name.
  if (groupTab) groupTab->SetCaption(image == _categoryImage.end() ? groupData.name : image->second + " " + groupData.name);
  groupScroll->InitializeData({groupData}, groupTab);
}

void GiftsGroupsWidget::InitializeCategoryScrollList(GiftsScrollList* scroll, const ProfileReadOnly*,
                                                     const GiftsGroupWidgetParams& parameters) {
  scroll->InitializeView(parameters.costMultiplier, parameters.tourPointsMultiplier, parameters.contestPointsMultiplier,
                         parameters.clanPointsMultiplier, parameters.receiversCount, parameters.baseMultiplier,
                         parameters.onGiftPressed, parameters.onGiftLongPressed, parameters.onVipGiftPressed,
                         parameters.onVipGiftLongPressed, parameters.hint, parameters.isMyProfile, parameters.selectedGiftList);
}

void GiftsGroupsWidget::SetAccessGifts(const std::string& groupName, bool isAvailable) {
  // Raised on a real change only, and not lowered here, so a repeated call cannot hide an earlier
  // change.
  if (SetGroupBlocked(_blockedGiftsGroups, groupName, isAvailable)) _groupsChanged = true;
}

// This and the next three setters reach the lists shown now; the values are kept in those lists'
// rows, not in this widget.
void GiftsGroupsWidget::SetReceiversCount(int count) {
  for (GiftsScrollList* list : shownLists()) list->SetReceiversCount(count);
}
void GiftsGroupsWidget::SetCostsZero() {
  for (GiftsScrollList* list : shownLists()) list->SetCostsZero();
}
void GiftsGroupsWidget::SetBaseCostMultiplier(int baseMultiplier) {
  for (GiftsScrollList* list : shownLists()) list->SetBaseCostMultiplier(baseMultiplier);
}
void GiftsGroupsWidget::SetLockPressed(bool value) {
  for (GiftsScrollList* list : shownLists()) list->SetLockPressed(value);
}

// Positions start at 0 on each page, so the first page in order with a visible cell at that
// position wins.
GiftItemView* GiftsGroupsWidget::GetElementById(int id) const {
  for (GiftsScrollList* list : shownLists())
    if (GiftItemView* item = list->GetElementById(id)) return item;
  return nullptr;
}

// A list without keys still adds an entry, so index i here matches index i of shownLists.
std::vector<std::string> GiftsGroupsWidget::groupKeys() const {
  std::vector<std::string> keys;
  for (GiftsScrollList* list : shownLists()) keys.push_back(list->groupKeys().empty() ? std::string() : list->groupKeys().front());
  return keys;
}

// Read from the tabs, so names include any image prefix.
std::vector<std::string> GiftsGroupsWidget::groupNames() const {
  std::vector<std::string> names;
  for (GiftsScrollList* list : shownLists()) names.push_back(list->tabButton() ? list->tabButton()->caption() : std::string());
  return names;
}

GiftsScrollList* GiftsGroupsWidget::currentList() {
  const std::vector<GiftsScrollList*>& lists = shownLists();
  const int page = currentPage();
  // The sign is tested before the cast, which would turn -1 into a huge index.
  return page >= 0 && static_cast<size_t>(page) < lists.size() ? lists[size_t(page)] : nullptr;
}

std::vector<GiftItemView*> GiftsGroupsWidget::visibleItems() {
  GiftsScrollList* list = currentList();
  return list ? list->visibleItems() : std::vector<GiftItemView*>{};
}

}  // namespace Vorl
