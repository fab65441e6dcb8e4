#pragma once
// The hall-of-fame page of the league screen: the month's top with each player's cups and the
// current tour's top, each at least ten places long, with a countdown to the shown period's end.

#include <cstdint>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/LeaguesClansRecords.h"

namespace engine {
class Text;
}

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl {

class HallOfFamePanel : public engine::Component {
 public:
  static constexpr size_t kLeastPlaces = 10;

  void Initialize(const HallOfFameTop& top);
  void ChangeTab(bool isMonth);
  void OnTabChanged(int index);
  bool isMonth() const { return _isMonth; }
  // The rows shown: their name texts in place order (a free place shows its placeholder text).
  std::vector<std::string> shownNames() const;
  uint64_t shownFinishTime() const { return _isMonth ? _monthlyFinishTime : _tourFinishTime; }

 protected:
  void OnCreated() override;

 private:
  // The page starts hidden: its parts are found when it is first filled.
  void Bind();
  bool _bound = false;
  engine::SceneObject* Row(size_t index);
  void FillMonth();
  void FillTour();
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _rowTemplate = nullptr;
  engine::Text* _title = nullptr;
  Widgets::Timer* _timer = nullptr;
  std::vector<engine::SceneObject*> _rows;
  std::vector<Config::HallOfFameUserTop> _month;
  std::vector<Config::HallOfFameUserTopShort> _tour;
  uint64_t _monthlyFinishTime = 0;
  uint64_t _tourFinishTime = 0;
  bool _isMonth = true;
};

}  // namespace Vorl
