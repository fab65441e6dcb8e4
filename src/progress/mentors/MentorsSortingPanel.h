#pragma once
// The switch that orders a mentor's ward conversations: by the last message's date or by the
// wards' progress. It reports the chosen order; the list orders itself.

#include <functional>

#include "engine/loop/Scene.h"

namespace engine {
class Button;
}

namespace Vorl {

enum class WardSortType { byDate = 0, byProgress = 1 };

class MentorsSortingPanel : public engine::Component {
 public:
  void SetActive(bool active);
  void SetOnSortClicked(std::function<void(WardSortType)> onSortSelected) { _onSortClicked = std::move(onSortSelected); }
  WardSortType current() const { return _current; }
  // As a press of that order's button: marks it and reports it.
  void Select(WardSortType sortType);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void ShowCurrent();
  engine::Button* _byDateButton = nullptr;
  engine::Button* _byProgressButton = nullptr;
  engine::SceneObject* _byDateMark = nullptr;
  engine::SceneObject* _byProgressMark = nullptr;
  std::function<void(WardSortType)> _onSortClicked;
  WardSortType _current = WardSortType::byDate;
};

}  // namespace Vorl
