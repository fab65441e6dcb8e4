#pragma once
// The truth-or-dare effects a player carries for a while, listed in a bubble beside the player
// card's button: each with its picture, its name and the time it has left.

#include <functional>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class TimerBase;
}

namespace Vorl {

class ToDActivityStatusView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* EFFECT_DESCRIPTION_COLOR_CODE = "#1C1C1C";

  void Initialize(const ToDActivityInfo& info, std::function<void()> onStatusEnded);
  void Reset();
  std::string description() const;

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();

  VORL_OPTIONAL_PART(engine::Image, _image);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerBase, _timer);
  uint64_t _endToken = 0;
  std::function<void()> _onStatusEnded;
  bool _bound = false;
};

class ToDActivityStatusesPanel : public Widgets::PopupWithArrow {
 public:
  static constexpr int minSize = 1;
  static constexpr int maxSize = 20;

  using Widgets::PopupWithArrow::Show;
  void Show(engine::Rect point, const std::vector<ToDActivityInfo>& activityInfos);
  void Hide() override;
  const std::vector<ToDActivityStatusView*>& shownViews() const { return _shown; }

 private:
  ToDActivityStatusView* TakeView();
  void Release(ToDActivityStatusView* view);

  // Taken with the popup's own parts at its first row.
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  engine::Rect _showRect;
  std::vector<ToDActivityStatusView*> _pool;
  std::vector<ToDActivityStatusView*> _shown;
};

}  // namespace Vorl
