/*
 * Shows room music in two lists: videos to choose from, in a recycling scroller, and the room's
 * queue, in pooled rows. The selection page builds a data list of videos with a loader at its end,
 * and the row views subscribe to the data item they currently show. Clicks come back from the
 * scroller as data items and are passed on with their index. The queue page keeps its views in the
 * order of the queue, because additions and removals reach it by index.
 */
#include "room/extras/RoomMusicPages.h"

#include <algorithm>

#include "core/utils/ui/ObjectPool.h"
#include "net/records/NameWithIconsData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);
VORL_PART_BINDING(Vorl::Widgets::NameWithAdditionInfo);

namespace Vorl {

namespace {
[[maybe_unused]] const bool kRoomMusicPagesRegistered = [] {
  engine::ComponentRegistry::Register<RoomMusicSelectionItemView>("RoomMusicSelectionItemView");
  engine::ComponentRegistry::Register<RoomMusicScrollLoaderView>("RoomMusicScrollLoaderView");
  engine::ComponentRegistry::Register<RoomMusicNotFoundStubView>("RoomMusicNotFoundStubView");
  engine::ComponentRegistry::Register<RoomMusicQueueItemView>("RoomMusicQueueItemView");
  return true;
}();

constexpr float kThumbnailFade = 0.3f;
using Utils::Pooling::ObjectPool;
}  // namespace

// ---- Selection row

void RoomMusicSelectionItemView::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RoomMusicSelectionItemView::OnDestroying() { Unbind(); }

void RoomMusicSelectionItemView::Unbind() {
  // The token belongs to the item in _data, so this has to run before _data is replaced.
  if (_data && _token) _data->onSelectChanged.RemoveRegistration(_token);
  _token = 0;
}

void RoomMusicSelectionItemView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  // A row may be given one item after another; without this it would still react to selections of
  // the earlier one.
  Unbind();
  _data = std::dynamic_pointer_cast<RoomMusicScrollSelectionItem>(data);
  if (!_data) return;
  // A row's inner components may come after its own.
  if (!_thumbnail) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_title) _title->SetText(_data->data ? _data->data->title : std::string());
  if (_thumbnail && _data->data) _thumbnail->Load(_data->data->thumbnail, kThumbnailFade);
  // The present state is applied by hand, since the event reports later changes alone.
  if (_selectedBackground) _selectedBackground->SetActive(_data->isSelected);
  // The item can outlive the row, so the callback holds the row weakly and does nothing once it is
  // gone.
  _token = _data->onSelectChanged.Add([self = weak<RoomMusicSelectionItemView>()](const bool& selected) {
    RoomMusicSelectionItemView* view = self.get();
    if (view && view->_selectedBackground) view->_selectedBackground->SetActive(selected);
  });
}

bool RoomMusicSelectionItemView::isSelectedShown() const { return _selectedBackground && _selectedBackground->isActive(); }

// ---- Loader row

void RoomMusicScrollLoaderView::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _layoutElement = sceneObject()->FindComponent<engine::LayoutElement>();
}

void RoomMusicScrollLoaderView::OnDestroying() {
  // The registration and both tweens refer to this row or its spinner, so they end before the row
  // does.
  Unbind();
  _fade.Kill();
  _turn.Kill();
}

void RoomMusicScrollLoaderView::Unbind() {
  if (_data && _token) _data->onNeedToShowChanged.RemoveRegistration(_token);
  _token = 0;
}

void RoomMusicScrollLoaderView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  Unbind();
  _data = std::dynamic_pointer_cast<RoomMusicScrollLoader>(data);
  if (!_data) return;
  // A row may be bound long after the loader was switched on, so it first takes the flag and then
  // follows the event.
  Apply(_data->isNeedToShow);
  _token = _data->onNeedToShowChanged.Add([self = weak<RoomMusicScrollLoaderView>()](const bool& show) {
    if (RoomMusicScrollLoaderView* view = self.get()) view->Apply(show);
  });
}

void RoomMusicScrollLoaderView::Apply(bool show) {
  // Running tweens are stopped before anything is set, or they would go on overwriting the alpha
  // and the angle written below.
  _fade.Kill();
  _turn.Kill();
  _shown = show;
  engine::RectTransform* spinnerRect = _spinner ? engine::RectTransform::Of(_spinner->sceneObject()) : nullptr;
  if (!show) {
    if (_spinner) _spinner->SetAlpha(0);
    // A hidden loader stays in the list and gives up its minimum height instead of being removed.
    if (_layoutElement) _layoutElement->SetMinHeight(0);
    return;
  }
  if (_layoutElement) _layoutElement->SetMinHeight(kShownHeight);
  if (!_spinner) return;
  // Each showing begins transparent and fades in over 0.2 s, also when the loader was already
  // visible.
  _spinner->SetAlpha(0);
  _fade = engine::Tweens::Fade(_spinner, 1, 0.2f).SetLink(this);
  if (spinnerRect) {
    // Turning starts from 0 each time. At linear speed the angle is -90 after 0.2 s, and the end
    // at -360 looks the same as the start, so the loop has no visible jump.
    spinnerRect->SetLocalEulerZ(0);
    // A full clockwise turn every 0.8 s, for as long as it shows.
    _turn = engine::Tweens::Value(0, -360, 0.8f, [spinnerRect](float z) { spinnerRect->SetLocalEulerZ(z); })
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1)
                .SetLink(this);
  }
}

// ---- Selection page

RoomMusicSelectionPage::RoomMusicSelectionPage() = default;

void RoomMusicSelectionPage::SetScroller(Widgets::VerticalScrollerOsaAdapter* scroller) {
  // The page does not own the scroller and holds it weakly. Set it before Initialize, which
  // registers on the scroller present at that time; Dispose removes the registrations through the
  // one set when it runs.
  _scroller = scroller ? scroller->weak<Widgets::VerticalScrollerOsaAdapter>() : engine::Weak<Widgets::VerticalScrollerOsaAdapter>();
}
RoomMusicSelectionPage::~RoomMusicSelectionPage() { Dispose(); }

void RoomMusicSelectionPage::Initialize(ClickedHandler onElementClicked, std::function<void()> onBottomReached) {
  // Must come before the handlers are stored, because Dispose clears them; it also removes earlier
  // registrations.
  Dispose();
  _onElementClicked = std::move(onElementClicked);
  _onBottomReached = std::move(onBottomReached);
  if (!scroller()) return;
  // The callbacks capture this directly, which holds because the destructor removes them through
  // Dispose.
  _clickedToken = scroller()->onElementClicked.Add([this](const Widgets::VerticalScrollerOsaAdapter::Data& data) { OnClicked(data); });
  _bottomToken = scroller()->onBottomReached.Add([this] {
    if (_onBottomReached) _onBottomReached();
  });
}

void RoomMusicSelectionPage::Fill(const std::vector<RoomMusicVideo>& videos) {
  // The old selection points to an item of the list being replaced.
  _selectedItem.reset();
  std::vector<Widgets::VerticalScrollerOsaAdapter::Data> data;
  data.reserve(videos.size() + 1);
  for (const auto& video : videos) data.push_back(std::make_shared<RoomMusicScrollSelectionItem>(video));
  // The loader is the last row, after all videos: 3 videos give 4 rows, with the loader at index
  // 3.
  data.push_back(_loader);
  if (scroller()) scroller()->SetData(data);
}

void RoomMusicSelectionPage::InsertVideo(const RoomMusicVideo& video, int index) {
  if (!scroller()) return;
  // Index of the loader, or 0 for an empty list. With 3 videos and the loader, an index of 10
  // becomes 3: the video takes that place and the loader moves to 4. Negative indices become 0.
  const int last = std::max(0, scroller()->count() - 1);
  scroller()->InsertDataAtIndex(std::clamp(index, 0, last), std::make_shared<RoomMusicScrollSelectionItem>(video));
}

void RoomMusicSelectionPage::FillSearchResults(const std::vector<RoomMusicVideo>& videos, bool isSuccess) {
  Fill(videos);
  // The stub goes above whatever videos were passed: two of them give stub, video, video, loader.
  if (!isSuccess && scroller()) scroller()->AddDataToTop(Widgets::VerticalScrollerOsaAdapter::Data(_notFound));
}

void RoomMusicSelectionPage::SetLoader(bool show) {
  // The flag is set before the event: rows bound later read the flag, rows already bound hear the
  // event.
  _loader->isNeedToShow = show;
  _loader->onNeedToShowChanged.Invoke(show);
}

void RoomMusicSelectionPage::OnClicked(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto item = std::dynamic_pointer_cast<RoomMusicScrollSelectionItem>(data);
  // Loader and stub rows are not selection items, so clicks on them end here.
  if (!item || !scroller()) return;
  // The index is found by identity of the data object and counts all rows, a stub on top included;
  // it stays -1 if the item has left the list.
  int index = -1;
  for (int i = 0; i < scroller()->count(); ++i)
    if (scroller()->GetItem(i) == data) index = i;
  if (_onElementClicked) _onElementClicked(item, index);
}

void RoomMusicSelectionPage::Press(int index) {
  // Takes the same path as a click, so the same rows are ignored.
  if (scroller()) OnClicked(scroller()->GetItem(index));
}

void RoomMusicSelectionPage::Dispose() {
  // The scroller may be gone before the page, in which case its registrations went with it.
  if (scroller()) {
    scroller()->onElementClicked.RemoveRegistration(_clickedToken);
    scroller()->onBottomReached.RemoveRegistration(_bottomToken);
  }
  _clickedToken = _bottomToken = 0;
  _selectedItem.reset();
  _onElementClicked = nullptr;
  _onBottomReached = nullptr;
  // The loader object is reused by the next Fill, so it is switched off here to start hidden.
  _loader->isNeedToShow = false;
  _loader->onNeedToShowChanged.Invoke(false);
  if (scroller()) scroller()->Clear();
}

std::string RoomMusicSelectionPage::currentSelectedVideoId() const {
  return _selectedItem && _selectedItem->data ? _selectedItem->data->videoId : std::string();
}

std::vector<std::string> RoomMusicSelectionPage::kinds() const {
  std::vector<std::string> out;
  if (scroller())
    for (const auto& d : scroller()->data()) out.push_back(d ? d->type() : std::string());
  return out;
}

std::vector<std::string> RoomMusicSelectionPage::videoIds() const {
  std::vector<std::string> out;
  if (scroller())
    for (const auto& d : scroller()->data())
      if (auto item = std::dynamic_pointer_cast<RoomMusicScrollSelectionItem>(d); item && item->data) out.push_back(item->data->videoId);
  return out;
}

// ---- Queue

void RoomMusicQueueItemView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RoomMusicQueueItemView::SetData(const RoomMusicQueueEntry& entry) {
  Bind();
  _entry = entry;
  if (!entry) return;
  if (_title) _title->SetText(entry->title);
  if (_thumbnail) _thumbnail->Load(entry->thumbnail, kThumbnailFade);
  if (entry->user) {
    if (_avatar) _avatar->LoadAvatar(entry->user->photo, false);
    if (_name) _name->SetNameWithAdditionInfo(entry->user->GetNameWithIconsData(IconSize::Small, 0), nullptr);
  }
}

RoomMusicQueueItemView* RoomMusicQueuePage::Take(const RoomMusicQueueEntry& entry) {
  if (!_template || !_container) return nullptr;
  // The row comes from the pool and may have been used before, so it is switched on and filled
  // anew.
  engine::SceneObject* object = ObjectPool::Take(_template, _container);
  if (!object) return nullptr;
  object->SetActive(true);
  auto* view = object->FindComponent<RoomMusicQueueItemView>();
  // A template without the view component gets one here.
  if (!view) view = object->MakeComponent<RoomMusicQueueItemView>();
  view->SetData(entry);
  return view;
}

void RoomMusicQueuePage::Fill(const std::vector<RoomMusicQueueEntry>& entries) {
  // Current rows go back first, so the pool can hand them out again below.
  Dispose();
  for (const auto& entry : entries)
    if (RoomMusicQueueItemView* view = Take(entry)) _items.push_back(view);
}

void RoomMusicQueuePage::OnAdded(const RoomMusicQueueEntry& entry, int index) {
  if (index < 0) return;
  RoomMusicQueueItemView* view = Take(entry);
  if (!view) return;
  // An index past the end appends: with 2 rows, index 5 becomes 2.
  const size_t at = std::min(static_cast<size_t>(index), _items.size());
  _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), view);
  // The object's place among its siblings must match its place in _items, or the rows would appear
  // in another order than the queue.
  if (auto* rect = engine::RectTransform::Of(view->sceneObject())) rect->SetSiblingIndex(static_cast<int>(at));
}

void RoomMusicQueuePage::OnRemoved(int index) {
  if (index < 0 || index >= static_cast<int>(_items.size())) return;
  // The view is taken out before the erase, which removes the list's pointer to it.
  RoomMusicQueueItemView* view = _items[static_cast<size_t>(index)];
  _items.erase(_items.begin() + index);
  ObjectPool::ReturnOrDestroy(view->sceneObject());
}

void RoomMusicQueuePage::Dispose() {
  // Rows go back to the pool before the list is emptied, as it holds the page's pointers to them.
  for (RoomMusicQueueItemView* view : _items) ObjectPool::ReturnOrDestroy(view->sceneObject());
  _items.clear();
}

}  // namespace Vorl
