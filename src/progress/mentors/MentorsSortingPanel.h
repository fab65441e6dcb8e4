#pragma once
// The switch that orders a mentor's ward conversations: by the last message's date or by the
// wards' progress. It reports the chosen order; the list orders itself.

#include <functional>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
}

namespace Vorl {

enum class WardSortType { byDate = 0, byProgress = 1 };

class MentorsSortingPanel : public engine::Component, public virtual UI::DeclaredParts {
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
  VORL_OPTIONAL_BUTTON(_byDateButton, Select(WardSortType::byDate));
  VORL_OPTIONAL_BUTTON(_byProgressButton, Select(WardSortType::byProgress));
  VORL_OPTIONAL_PART(engine::SceneObject, _byDateMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _byProgressMark);
  std::function<void(WardSortType)> _onSortClicked;
  WardSortType _current = WardSortType::byDate;
};

}  // namespace Vorl
