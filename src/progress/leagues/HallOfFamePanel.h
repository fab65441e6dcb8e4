#pragma once
// The hall-of-fame page of the league screen: the month's top with each player's cups and the
// current tour's top, each at least ten places long, with a countdown to the shown period's end.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Widgets {
class TabChanger;
class Timer;
}  // namespace Vorl::Widgets

namespace Vorl {

class HallOfFameMonthPanel;
class HallOfFameTourPanel;

class HallOfFamePanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const HallOfFameTop& top);
  void ChangeTab(bool isMonth);
  void OnTabChanged(int index);
  bool isMonth() const { return _isMonth; }
  // The names of the shown list's places in order (a free place shows its placeholder text).
  std::vector<std::string> shownNames() const;
  uint64_t shownFinishTime() const { return _isMonth ? _monthlyFinishTime : _tourFinishTime; }
  HallOfFameMonthPanel* monthTop() const { return _monthTop; }
  HallOfFameTourPanel* tourTop() const { return _tourTop; }
  engine::Text* tourTitle() const { return _tourTitle; }

 protected:
  void OnCreated() override;

 private:
  // The page starts hidden: its parts are found when it is first filled.
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(Widgets::TabChanger, _tabs);
  VORL_DECLARED_OPTIONAL_PART(HallOfFameMonthPanel, _monthTop);
  VORL_DECLARED_OPTIONAL_PART(HallOfFameTourPanel, _tourTop);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_PART(engine::Text, _monthTitleBig);
  VORL_OPTIONAL_PART(engine::Text, _monthTitleSmall);
  VORL_OPTIONAL_PART(engine::Text, _tourTitle);
  uint64_t _monthlyFinishTime = 0;
  uint64_t _tourFinishTime = 0;
  uint64_t _tabToken = 0;
  bool _isMonth = true;
};

}  // namespace Vorl
