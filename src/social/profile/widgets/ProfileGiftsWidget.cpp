/*
 * Fills two icon rows from a profile and keeps them current as gifts are sent, sends fail or
 * collections are completed. SetProfile is the entry: it binds parts, leaves the former profile's
 * events, chooses packs or icons, fills the rows and subscribes to the new profile. Both rows
 * share one path, in which an icon comes from the pool or the template, goes in at the front and
 * gets a target x that Update moves it towards. The shop reports back through OnGiftsSent and
 * OnGiftsSendFailed, which change the rows without reading the profile's gift list again.
 */
#include "social/profile/widgets/ProfileGiftsWidget.h"

#include <algorithm>

#include "data/config/Collections.h"
#include "data/config/GameConfig.h"
#include "net/records/GiftCatalogueRecords.h"
#include "data/config/InventoryConfig.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/NameWithIconsData.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/profile/widgets/GiftPacksWidget.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/GiftShop.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(GiftPacksWidget);

using UI::Dialogs::SetShown;

namespace {
// An icon's picture when the icon's own object carries none.
struct GiftIconParts : UI::DeclaredParts {
  VORL_OPTIONAL_PART(::RemoteRawImage, _image);
};

// Registration happens as a side effect of initialising this constant, whose value is not read;
// hence maybe_unused.
[[maybe_unused]] const bool kProfileGiftsRegistered = [] {
  engine::ComponentRegistry::Register<ProfileGiftsWidget>("ProfileGiftsWidget");
  return true;
}();

// Null while no configuration exists, so callers test it and fall back to the icon row or to an
// empty picture address.
const GameConfig* GiftsConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
}  // namespace

ProfileGiftsWidget::~ProfileGiftsWidget() { DropProfileEvents(); }

void ProfileGiftsWidget::OnCreated() { Bind(); }

void ProfileGiftsWidget::Bind() {
  // Components of inner objects are added after this one wakes: parts still missing are looked
  // up again on use.
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The placeholder is looked up inside _defaultGiftsWidget, so this must follow the binding above
  // that finds that object.
  if (_defaultGiftsWidget) _defaultGifts.BindDeclaredParts(engine::TemplateParts(_defaultGiftsWidget));
  // Bind runs again with each accepted profile. Without this latch every run would add further
  // listeners, and one press would open the shop several times.
  if (_buttonsBound) return;
  _buttonsBound = true;
  // The listeners hold a weak handle, so a press that comes after the block is gone finds null and
  // does nothing.
  auto self = weak<ProfileGiftsWidget>();
  if (_addGiftsButton)
    _addGiftsButton->onClick.AddListener([self] {
      if (auto* w = self.get()) w->OnAddGiftsPressed();
    });
  if (_addCollectionsButton)
    _addCollectionsButton->onClick.AddListener([self] {
      if (auto* w = self.get()) w->OnAddCollectionsPresed();
    });
}

// ---- Setting a profile

void ProfileGiftsWidget::SetProfile(const ProfileReadOnly* profile) {
  // A profile without its full part is ignored as a whole: the rows, the packs and the
  // subscriptions of the former profile stay as they were.
  if (!profile || !profile->full()) return;
  Bind();
  const GameConfig* config = GiftsConfig();
  const bool packs = config && config->isProfileGiftsRedesignEnabled();
  // Must come before the slots are filled again below, because the stored handler ids belong to
  // the former profile's slots.
  DropProfileEvents();
  // Set before SetCollections, which reads the gender from it to choose the reward pictures.
  _playerProfile = profile;
  if (_giftPacksWidget) _giftPacksWidget->SetActive(packs);
  SetShown(_defaultGiftsWidget, !packs);
  if (packs && _giftPacksWidget) _giftPacksWidget->Initialize(profile);
  else SetGifts(profile->gifts());
  SetCollections(profile->collections());
  auto self = weak<ProfileGiftsWidget>();
  _collectionSlot.emplace(profile->onCollectionCompleted());
  _collectionHandler = _collectionSlot->Add([self](const Config::Collection& c) {
    if (auto* w = self.get()) w->OnCollectionCompleted(c);
  });
  _giftsCountSlot.emplace(profile->onGiftsCountChanged());
  _giftsCountHandler = _giftsCountSlot->Add([self] {
    if (auto* w = self.get()) w->OnGiftsCountChanged();
  });
}

// Also run by the destructor. The slots are reset at the end, so a second call finds them empty
// and does nothing.
void ProfileGiftsWidget::DropProfileEvents() {
  // A profile that is already gone took its handlers with it.
  if (_collectionSlot && !_collectionSlot->lifetime().expired()) _collectionSlot->RemoveRegistration(_collectionHandler);
  if (_giftsCountSlot && !_giftsCountSlot->lifetime().expired()) _giftsCountSlot->RemoveRegistration(_giftsCountHandler);
  _collectionSlot.reset();
  _giftsCountSlot.reset();
}

void ProfileGiftsWidget::SetGifts(const std::vector<GiftReadOnly*>& gifts) {
  // Old icons go to the pool first, so the fill below can use the same objects again instead of
  // instantiating new ones.
  EmptyRow(_giftsWidgets);
  if (gifts.empty()) {
    EnableGiftsPlaceholder(true);
    return;
  }
  // With eight gifts the index runs from 4 down to 0. Each icon goes in at the front, so the row
  // reads entries 0 to 4 from the left and entries 5 to 7 are not shown. Null entries are skipped
  // but still use up one of the five places.
  EnableGiftsPlaceholder(false);
  // Each goes in at the left, so the last added, entry 0, ends at the left as the list has it.
  for (size_t i = std::min(gifts.size(), _maxGiftsCount); i-- > 0;)
    if (gifts[i]) AddGiftToWidget(gifts[i]->giftId());
  // Puts a freshly filled row straight at its targets; the slide is left for icons that join
  // later.
  SnapToTargets(_giftsWidgets);
}

// Unlike the gifts, collections are added in list order, and each goes in at the front: A, B, C
// ends as C, B, A from the left. Only entries with a count above zero are considered, and they
// alone use up the limit of five.
void ProfileGiftsWidget::SetCollections(const std::vector<CollectionReadOnly*>& collections) {
  EmptyRow(_collectionsWidgets);
  const bool any = std::any_of(collections.begin(), collections.end(), [](const CollectionReadOnly* c) { return c && c->count() > 0; });
  if (!any) {
    EnableCollectionsPlaceholder(true);
    return;
  }
  EnableCollectionsPlaceholder(false);
  size_t added = 0;
  for (const CollectionReadOnly* c : collections) {
    if (added == _maxCollectionsCount) break;
    if (!c || c->count() == 0) continue;
    AddCollectionToWidget(c->id());
    ++added;
  }
  SnapToTargets(_collectionsWidgets);
}

void ProfileGiftsWidget::EnableGiftsPlaceholder(bool enable) { SetShown(_defaultGifts._emptyGiftsPlaceholder, enable); }
void ProfileGiftsWidget::EnableCollectionsPlaceholder(bool enable) { SetShown(_emptyCollectionsPlaceholder, enable); }

// The new icon is not snapped, so it slides in from the left edge while the others move one place
// to the right.
void ProfileGiftsWidget::OnCollectionCompleted(const Config::Collection& collection) {
  EnableCollectionsPlaceholder(false);
  AddCollectionToWidget(collection.collectionId);
}

// Only the placeholder changes here; the icons themselves are added by OnGiftsSent.
void ProfileGiftsWidget::OnGiftsCountChanged() { EnableGiftsPlaceholder(false); }

// ---- Rows

void ProfileGiftsWidget::AddGiftToWidget(uint32_t giftId) {
  AddToRow(_giftsWidgets, _giftsParent, giftId, Config::Gift::GetUrl(giftId));
}

void ProfileGiftsWidget::AddCollectionToWidget(uint32_t collectionId) {
  // A collection completed again while it is already leftmost adds no second icon. Only the front
  // is compared, so the same id further along does not stop a new one.
  if (!_collectionsWidgets.empty() && _collectionsWidgets.front().id == collectionId) return;
  const Gender gender = _playerProfile ? _playerProfile->gender() : Gender::Female;
  AddToRow(_collectionsWidgets, _collectionsParent, collectionId, UrlForCollectionReward(collectionId, gender));
}

// Shared by both rows. The new icon takes index 0 and the targets of the whole row are worked out
// again. The row may grow past the five of the first fill up to _maxWidgets: an eighth icon sends
// the rightmost, thus the oldest, back to the pool.
void ProfileGiftsWidget::AddToRow(std::vector<GiftWidget>& row, engine::SceneObject* parent, uint32_t id, const std::string& url) {
  GiftWidget widget = GetGiftWidget(parent);
  if (!widget.giftObject) return;
  if (widget.giftIcon) {
    // A pooled icon may still carry the picture of its former use, so an id without a picture must
    // clear it.
    if (url.empty()) widget.giftIcon->Reset();
    else widget.giftIcon->Load(url, kFadeIn);
  }
  widget.id = id;
  row.insert(row.begin(), widget);
  PlaceFrom(row, 0);
  if (row.size() > _maxWidgets) {
    AddWidgetToPool(row.back());
    row.pop_back();
  }
}

void ProfileGiftsWidget::PlaceFrom(std::vector<GiftWidget>& row, size_t from) {
  // With the default 60 size and 20 space, index 0 goes to x 80, index 1 to 160 and index 6 to
  // 560. Only the target is written here; Update or SnapToTargets moves the icon.
  for (size_t i = from; i < row.size(); ++i) row[i].giftIconPositionX = (_giftSpace + _giftSize) * static_cast<float>(i + 1);
}

void ProfileGiftsWidget::SnapToTargets(std::vector<GiftWidget>& row) {
  for (GiftWidget& w : row)
    if (w.giftIconRect) w.giftIconRect->SetAnchoredPosition({w.giftIconPositionX, w.giftIconRect->anchoredPosition().y});
}

void ProfileGiftsWidget::EmptyRow(std::vector<GiftWidget>& row) {
  for (GiftWidget& w : row) AddWidgetToPool(w);
  row.clear();
}

// Returns a widget with a null giftObject when the pool is empty and there is no template, parent
// or instance; AddToRow tests for that. A pooled widget still has its old id, which AddToRow
// overwrites.
GiftWidget ProfileGiftsWidget::GetGiftWidget(engine::SceneObject* parent) {
  GiftWidget widget;
  if (!_widgetsPool.empty()) {
    widget = _widgetsPool.front();
    _widgetsPool.erase(_widgetsPool.begin());
    widget.giftObject->SetActive(true);
    // The icon may have been in the other row before, so it is always moved under the requested
    // parent.
    if (widget.giftIconRect) widget.giftIconRect->SetParent(parent, false);
  } else {
    engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_giftIconPrefab");
    if (!tmpl || !parent) return widget;
    widget.giftObject = engine::Instantiate(tmpl, parent);
    if (!widget.giftObject) return widget;
    widget.giftObject->SetActive(true);
    widget.giftIconRect = engine::RectTransform::Of(widget.giftObject);
    widget.giftIcon = widget.giftObject->FindComponent<::RemoteRawImage>();
    if (!widget.giftIcon) {
      GiftIconParts icon;
      icon.BindDeclaredParts(engine::TemplateParts(widget.giftObject));
      widget.giftIcon = icon._image;
    }
    if (widget.giftIconRect) {
      // Anchors and pivot at the left make the anchored x the distance of the icon's left edge
      // from the parent's left edge, which is what PlaceFrom counts in. It is done once, as pooled
      // icons keep these settings.
      widget.giftIconRect->SetAnchorMin({0, 0.5f});
      widget.giftIconRect->SetAnchorMax({0, 0.5f});
      widget.giftIconRect->SetPivot({0, widget.giftIconRect->pivot().y});
    }
  }
  // A new icon starts at the left edge and slides to its place.
  if (widget.giftIconRect) widget.giftIconRect->SetAnchoredPosition({0, 0});
  widget.giftIconPositionX = 0;
  return widget;
}

void ProfileGiftsWidget::AddWidgetToPool(GiftWidget widget) {
  // Keeps objectless widgets out of the pool, so GetGiftWidget can use a pooled giftObject without
  // a test.
  if (!widget.giftObject) return;
  widget.giftObject->SetActive(false);
  _widgetsPool.push_back(widget);
}

void ProfileGiftsWidget::Update() {
  // Each frame covers a share of the distance that is left, so icons slow down as they arrive. At
  // 0.02 seconds and speed 5 the share is 0.1: from 0 towards 80 the icon goes to 8, then to 15.2.
  // The upper limit of 1 keeps a frame longer than 0.2 seconds from overshooting.
  const float t = std::clamp(engine::Time::deltaTime() * _animationSpeed, 0.0f, 1.0f);
  for (auto* row : {&_giftsWidgets, &_collectionsWidgets})
    for (GiftWidget& w : *row) {
      if (!w.giftIconRect) continue;
      const engine::Vector2 at = w.giftIconRect->anchoredPosition();
      if (at.x == w.giftIconPositionX) continue;
      w.giftIconRect->SetAnchoredPosition({at.x + (w.giftIconPositionX - at.x) * t, at.y});
    }
}

// ---- Collection pictures

std::string ProfileGiftsWidget::UrlForCollectionReward(uint32_t collectionId, Gender gender) {
  const GameConfig* config = GiftsConfig();
  if (!config || !config->inventory || !config->collections) return "";
  const Config::Collection* collection = config->collections->CollectionWithIdAndGender(collectionId, gender);
  if (!collection || !collection->reward) return "";
  const EstimatedGood& good = *collection->reward;
  // Only these three kinds of reward have a picture here. Others give an empty address, for which
  // AddToRow clears the icon.
  switch (good.type) {
    case Artifact::Type::Frames: return config->inventory->GetFrameStaticUrl(good.id, gender);
    case Artifact::Type::Hats: return config->inventory->GetHatStaticUrl(good.id, gender);
    case Artifact::Type::Icons: return config->inventory->GetIconUrl(good.id, IconSize::Large);
    default: return "";
  }
}

// ---- The shop

void ProfileGiftsWidget::OnAddGiftsPressed() { OpenShop("", false); }
void ProfileGiftsWidget::OnAddCollectionsPresed() { OpenShop("", true); }
void ProfileGiftsWidget::OpenGiftShopOnShow(const std::string& category) { OpenShop(category, false); }

void ProfileGiftsWidget::OpenShop(const std::string& category, bool collectionsTab) {
  if (!_screenViewModel) return;
  // The answer to a send can come after the block is gone, so both callbacks go through a weak
  // handle.
  auto self = weak<ProfileGiftsWidget>();
  _screenViewModel->ShowGiftsAndCollectionsShop(
      ProfileScreen::FROM_PLACE,
      [self](uint64_t receiverId, const std::vector<GiftPack>& packs) {
        if (auto* w = self.get()) w->OnGiftsSent(receiverId, packs);
      },
      [self](uint64_t receiverId, const std::vector<GiftPack>& packs) {
        if (auto* w = self.get()) w->OnGiftsSendFailed(receiverId, packs);
      },
      category);
  // The tab is chosen after the shop has been asked for. With no openers or no shop, this step is
  // left out.
  auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (std::shared_ptr<UI::GiftShop> shop = ui ? ui->giftShop() : nullptr) {
    if (collectionsTab) shop->SetCollectionsTabVisible();
    else shop->SetGiftsTabVisible();
  }
}

void ProfileGiftsWidget::OnGiftsSent(uint64_t receiverId, const std::vector<GiftPack>& packs) {
  (void)receiverId;
  // The packs form hides the icon row but keeps it up to date.
  for (const GiftPack& pack : packs) AddGiftToWidget(pack.giftId);
  // An empty list must not hide the placeholder, since no icon was added for it.
  if (!packs.empty()) EnableGiftsPlaceholder(false);
  const GameConfig* config = GiftsConfig();
  if (config && config->isProfileGiftsRedesignEnabled() && _giftPacksWidget) {
    // One id per pack, so two packs of the same gift pass its id twice.
    std::vector<uint32_t> ids;
    for (const GiftPack& pack : packs) ids.push_back(pack.giftId);
    _giftPacksWidget->OnGiftSent(ids);
  }
}

void ProfileGiftsWidget::OnGiftsSendFailed(uint64_t receiverId, const std::vector<GiftPack>& packs) {
  (void)receiverId;
  // Exactly what the failed send added goes: one icon per pack, the newest of its gift, so
  // earlier receipts of the same gift stay.
  for (const GiftPack& pack : packs) {
    // New icons go in at the front, so the first match from the left is the newest. A pack whose
    // icon has already been pushed out by the row limit finds nothing and is passed over.
    auto it = std::find_if(_giftsWidgets.begin(), _giftsWidgets.end(), [&](const GiftWidget& w) { return w.id == pack.giftId; });
    if (it == _giftsWidgets.end()) continue;
    // Taken before the erase, which makes the iterator invalid. Icons left of this index keep
    // their targets; those to the right close the gap, so the one aimed at 240 now aims at 160
    // when index 1 goes.
    const size_t at = static_cast<size_t>(it - _giftsWidgets.begin());
    AddWidgetToPool(*it);
    _giftsWidgets.erase(it);
    PlaceFrom(_giftsWidgets, at);
  }
  if (_giftsWidgets.empty()) EnableGiftsPlaceholder(true);
  // The profile has taken the counts back already: the packs show it again as it is.
  const GameConfig* config = GiftsConfig();
  if (config && config->isProfileGiftsRedesignEnabled() && _giftPacksWidget && _playerProfile)
    _giftPacksWidget->Initialize(_playerProfile);
}

}  // namespace Vorl
