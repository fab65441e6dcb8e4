#pragma once
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/paging/ScrollUtilities.h"

namespace engine {
class VirtualList;
}

namespace Vorl::Widgets {

// The multi-template vertical list of chats and element lists over the engine's virtualising
// list: each element's `type` picks the row template of the same kind (the prefab's delegate
// choice), rows are recycled while scrolling, elements given while the list is inactive are kept
// and shown when it becomes active, and the last element can be held at the bottom.
class VerticalScrollerOsaAdapter : public engine::Component {
 public:
  using Data = std::shared_ptr<AScrollElementData>;

  Vorl::Utils::Event<Data> onElementClicked;
  Vorl::Utils::Event<Data> onElementUpdateVh;
  Vorl::Utils::Event<> onTopReached;
  Vorl::Utils::Event<> onBottomReached;

  void InsertItemsAtEnd(const std::vector<Data>& items, bool keepEndEdge = true);
  void InsertItemsAtStart(const std::vector<Data>& items);
  void RemoveItem(int index);
  void ClearData();
  void SetBottomElementLocked(bool locked) { _isBottomElementLocked = locked; }
  void ScrollToEnd();
  // The element at an index; none for an index outside the list (-1 included).
  Data GetItem(int index) const;
  int count() const { return static_cast<int>(_data.size()); }
  size_t buffered() const { return _buffer.size(); }
  engine::VirtualList* list() const { return _list; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Bind(engine::GameObject* row, int index);
  void Insert(int at, const std::vector<Data>& items, bool keepEndEdge);

  engine::VirtualList* _list = nullptr;
  std::vector<Data> _data;
  std::vector<Data> _buffer;
  bool _topReachedFired = false;
  bool _bottomReachedFired = false;
  bool _isBottomElementLocked = false;
  int _endPending = 0;
};

}  // namespace Vorl::Widgets
