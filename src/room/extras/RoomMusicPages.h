#pragma once
// The two pages of the room music panel: Selection, the videos of a category or of a search in
// the app's virtualising list (with a loader row at the bottom and a not-found row on top after
// a search without results), and Queue, the room's waiting videos with the players who queued them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/ui/Tween.h"
#include "room/extras/RoomMusicModel.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class LayoutElement;
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;
namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets

namespace Vorl {

// ---- Elements of the Selection list

class RoomMusicScrollSelectionItem : public Widgets::AScrollElementData {
 public:
  explicit RoomMusicScrollSelectionItem(RoomMusicVideo video) : data(std::move(video)) {}
  std::string type() const override { return "Selection"; }
  RoomMusicVideo data;
  bool isSelected = false;
  Utils::Event<bool> onSelectChanged;
  void SetSelected(bool selected) {
    isSelected = selected;
    onSelectChanged.Invoke(selected);
  }
};

class RoomMusicScrollLoader : public Widgets::AScrollElementData {
 public:
  std::string type() const override { return "Loader"; }
  bool isNeedToShow = false;
  Utils::Event<bool> onNeedToShowChanged;
};

class RoomMusicNotFoundStub : public Widgets::AScrollElementData {
 public:
  std::string type() const override { return "NotFoundStub"; }
};

class RoomMusicSelectionItemView : public Widgets::AScrollElementWidget, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_title", "_thumbnail" (RemoteRawImage), "_selectedBackground", "_button".
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  bool isSelectedShown() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Unbind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _thumbnail);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedBackground);
  VORL_BUTTON_OR_OWN(_button, if (_data && onClicked) onClicked(_data));
  std::shared_ptr<RoomMusicScrollSelectionItem> _data;
  uint64_t _token = 0;
};

class RoomMusicScrollLoaderView : public Widgets::AScrollElementWidget, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_spinner" (Image); the root's LayoutElement.
  static constexpr float kShownHeight = 160;
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  bool isSpinnerShown() const { return _shown; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Apply(bool show);
  void Unbind();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _spinner);
  engine::LayoutElement* _layoutElement = nullptr;
  std::shared_ptr<RoomMusicScrollLoader> _data;
  uint64_t _token = 0;
  engine::Tween _fade;
  engine::Tween _turn;
  bool _shown = false;
};

class RoomMusicNotFoundStubView : public Widgets::AScrollElementWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>&) override {}
};

// ---- Selection page

class RoomMusicSelectionPage {
 public:
  using ClickedHandler = std::function<void(const std::shared_ptr<RoomMusicScrollSelectionItem>&, int)>;

  RoomMusicSelectionPage();
  ~RoomMusicSelectionPage();
  RoomMusicSelectionPage(const RoomMusicSelectionPage&) = delete;
  RoomMusicSelectionPage& operator=(const RoomMusicSelectionPage&) = delete;

  void SetScroller(Widgets::VerticalScrollerOsaAdapter* scroller);
  // None once the list is gone (it may go before the page's owner).
  Widgets::VerticalScrollerOsaAdapter* scroller() const { return _scroller.get(); }
  // Attaches the element-clicked and bottom-reached handlers.
  void Initialize(ClickedHandler onElementClicked, std::function<void()> onBottomReached);
  // One "Selection" element per video, then the loader at the bottom; the selection is forgotten.
  void Fill(const std::vector<RoomMusicVideo>& videos);
  // At `index` clamped to 0 .. element count - 1, so above the loader.
  void InsertVideo(const RoomMusicVideo& video, int index);
  void FillSearchResults(const std::vector<RoomMusicVideo>& videos, bool isSuccess);
  void SetLoader(bool show);
  void SetSelected(const std::shared_ptr<RoomMusicScrollSelectionItem>& item) { _selectedItem = item; }
  void Dispose();

  std::shared_ptr<RoomMusicScrollSelectionItem> selectedItem() const { return _selectedItem; }
  std::string currentSelectedVideoId() const;
  const std::shared_ptr<RoomMusicScrollLoader>& loader() const { return _loader; }
  // The kinds of the elements, from the top ("Selection", "Loader", "NotFoundStub").
  std::vector<std::string> kinds() const;
  // The videos of the "Selection" elements, from the top.
  std::vector<std::string> videoIds() const;
  // Presses the element at `index` as a tap would.
  void Press(int index);

 private:
  void OnClicked(const std::shared_ptr<Widgets::AScrollElementData>& data);
  engine::Weak<Widgets::VerticalScrollerOsaAdapter> _scroller;
  std::shared_ptr<RoomMusicScrollSelectionItem> _selectedItem;
  ClickedHandler _onElementClicked;
  std::function<void()> _onBottomReached;
  std::shared_ptr<RoomMusicScrollLoader> _loader = std::make_shared<RoomMusicScrollLoader>();
  std::shared_ptr<RoomMusicNotFoundStub> _notFound = std::make_shared<RoomMusicNotFoundStub>();
  uint64_t _clickedToken = 0;
  uint64_t _bottomToken = 0;
};

// ---- Queue page

class RoomMusicQueueItemView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_avatar" (PlayerAvatar), "_name" (NameWithAdditionInfo), "_thumbnail"
  // (RemoteRawImage), "_title".
  void SetData(const RoomMusicQueueEntry& entry);
  const RoomMusicQueueEntry& entry() const { return _entry; }

 private:
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _name);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _thumbnail);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  RoomMusicQueueEntry _entry;
};

class RoomMusicQueuePage {
 public:
  void SetParts(engine::SceneObject* container, engine::SceneObject* itemTemplate) {
    _container = container;
    _template = itemTemplate;
  }
  void Fill(const std::vector<RoomMusicQueueEntry>& entries);
  void OnAdded(const RoomMusicQueueEntry& entry, int index);
  void OnRemoved(int index);
  void OnReset(const std::vector<RoomMusicQueueEntry>& entries) { Fill(entries); }
  void Dispose();
  const std::vector<RoomMusicQueueItemView*>& items() const { return _items; }

 private:
  RoomMusicQueueItemView* Take(const RoomMusicQueueEntry& entry);
  engine::SceneObject* _container = nullptr;
  engine::SceneObject* _template = nullptr;
  std::vector<RoomMusicQueueItemView*> _items;
};

}  // namespace Vorl
