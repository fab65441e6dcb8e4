#include "progress/leagues/HallOfFamePanel.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

namespace {
engine::Text* TextOf(engine::SceneObject* row, const char* name) {
  engine::SceneObject* o = row ? row->FindChild(name) : nullptr;
  return o ? o->FindComponent<engine::Text>() : nullptr;
}
void SetText(engine::SceneObject* row, const char* name, const std::string& text) {
  if (auto* t = TextOf(row, name)) t->SetText(text);
}
void Shown(engine::SceneObject* row, const char* name, bool show) {
  if (engine::SceneObject* o = row ? row->FindChild(name) : nullptr) o->SetActive(show);
}
}  // namespace

void HallOfFamePanel::OnCreated() { Bind(); }

void HallOfFamePanel::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_content, "_hofContent");
  parts.BindOptional(_title, "_hofTitle");
  parts.BindOptional(_timer, "_hofTimer");
  _rowTemplate = parts.GetTemplate("_hofRowTemplate");
  if (auto* month = parts.Find<engine::Button>("_monthTab"))
    month->onClick.AddListener([self = weak<HallOfFamePanel>()] {
      if (auto* p = self.get()) p->OnTabChanged(0);
    });
  if (auto* tour = parts.Find<engine::Button>("_tourTab"))
    tour->onClick.AddListener([self = weak<HallOfFamePanel>()] {
      if (auto* p = self.get()) p->OnTabChanged(1);
    });
}

void HallOfFamePanel::Initialize(const HallOfFameTop& top) {
  Bind();
  _month = top.monthly ? top.monthly->userList : std::vector<Config::HallOfFameUserTop>{};
  _tour = top.tour ? top.tour->userList : std::vector<Config::HallOfFameUserTopShort>{};
  _monthlyFinishTime = top.monthly ? top.monthly->finishTime : 0;
  _tourFinishTime = top.tour ? top.tour->finishTime : 0;
  ChangeTab(true);
}

void HallOfFamePanel::OnTabChanged(int index) {
  ChangeTab(index == 0);
  Statistic::Send("hall_of_tab_click", index == 0 ? "month" : "tour", "");
}

void HallOfFamePanel::ChangeTab(bool isMonth) {
  _isMonth = isMonth;
  if (_title) {
    std::string tourTitle;
    uint32_t highest = 0;
    if (GameConfig::hasInstance())
      for (const auto& league : GameConfig::instance()->leaguesConfig)
        if (league.leagueId >= highest) {
          highest = league.leagueId;
          tourTitle = league.name;
        }
    _title->SetText(isMonth ? LocalizationData::instance().GetString("hall_of_fame_month", "Best of the month") : tourTitle);
  }
  if (_timer) _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(shownFinishTime()));
  for (engine::SceneObject* row : _rows) row->SetActive(false);
  if (isMonth) FillMonth();
  else FillTour();
}

engine::SceneObject* HallOfFamePanel::Row(size_t index) {
  while (_rows.size() <= index && _rowTemplate && _content) _rows.push_back(engine::Instantiate(_rowTemplate, _content));
  if (index >= _rows.size()) return nullptr;
  engine::SceneObject* row = _rows[index];
  row->SetActive(true);
  return row;
}

namespace {
void FillRow(engine::SceneObject* row, size_t place, const Config::HallOfFameUserTopShort* entry, const int32_t* cups,
             const char* period) {
  SetText(row, "_place", std::to_string(place));
  auto* button = row->FindComponent<engine::Button>();
  if (button) button->onClick.RemoveAllListeners();
  Shown(row, "_infoPanel", entry != nullptr);
  auto* avatar = row->FindComponentInChildren<Widgets::PlayerAvatar>(true);
  if (!entry || !entry->shortProfile) {
    SetText(row, "_playerName", LocalizationData::instance().GetString("ostrel_hall_of_fame_month_empty_item", "Place is free"));
    if (avatar) avatar->Reset();
    return;
  }
  const auto profile = entry->shortProfile;
  SetText(row, "_playerName", profile->firstName);
  SetText(row, "_points", std::to_string(entry->points) + " ❤");
  Shown(row, "_cupsPanel", cups != nullptr);
  if (cups) SetText(row, "_cupsAmount", std::to_string(*cups));
  if (avatar) avatar->LoadAvatar(profile->photo, false);
  if (button)
    button->onClick.AddListener([profile, place, period] {
      Statistic::Send("hall_of_fame_screen_player_click", period, std::to_string(place), std::to_string(profile->userId));
      if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->OpenProfileScreen(std::any(profile), profile->userId);
    });
}
}  // namespace

void HallOfFamePanel::FillMonth() {
  const size_t count = std::max(_month.size(), kLeastPlaces);
  for (size_t i = 0; i < count; ++i)
    if (engine::SceneObject* row = Row(i))
      FillRow(row, i + 1, i < _month.size() ? &_month[i] : nullptr, i < _month.size() ? &_month[i].cupsAmount : nullptr,
              "month");
}

void HallOfFamePanel::FillTour() {
  const size_t count = std::max(_tour.size(), kLeastPlaces);
  for (size_t i = 0; i < count; ++i)
    if (engine::SceneObject* row = Row(i)) FillRow(row, i + 1, i < _tour.size() ? &_tour[i] : nullptr, nullptr, "tour");
}

std::vector<std::string> HallOfFamePanel::shownNames() const {
  std::vector<std::string> names;
  for (engine::SceneObject* row : _rows)
    if (row->isActive())
      if (auto* t = TextOf(row, "_playerName")) names.push_back(t->text());
  return names;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kHallOfFamePanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::HallOfFamePanel>("HallOfFamePanel");
  return true;
}();
}  // namespace
