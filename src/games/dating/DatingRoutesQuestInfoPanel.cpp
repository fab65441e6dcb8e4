#include "games/dating/DatingRoutesQuestInfoPanel.h"

#include "app/shell/LocalizationData.h"
#include "data/config/GameConfig.h"

namespace Vorl {

namespace {
std::string QuestPanelNameGirl(std::string text, const std::string& name) {
  static const std::string placeholder = "{girlName}";
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + name.size()))
    text.replace(at, placeholder.size(), name);
  return text;
}

bool QuestPanelTripleOfferRunning() {
  return GameConfig::hasInstance() && GameConfig::instance()->tripleOfferEnabled() && GameConfig::instance()->tripleOfferConfig();
}
}  // namespace

void DatingRoutesQuestInfoPanel::Initialize(const Config::DatingRoutesGirl& girl, const Config::DatingRoutesQuest& quest,
                                            PressedCallback onButtonPressed) {
  _onButtonPressed = std::move(onButtonPressed);
  std::string title = quest.titleText.empty()
                          ? Shell::LocalizationData::instance().GetString("ostrel_dating_routes_quest_info_title", "Mission")
                          : quest.titleText;
  _titleText = QuestPanelNameGirl(std::move(title), girl.name);
  _annotationText = QuestPanelNameGirl(quest.annotationText, girl.name);
  _mainText = quest.mainText;
  _bottomPanel = !_mainText.empty();
  _topPanel = !_annotationText.empty() && !QuestPanelTripleOfferRunning();
  _progressShown = !quest.isHideProgress;
  if (_progressShown) {
    int32_t current = quest.questProgress ? quest.questProgress->current : 0;
    int32_t max = quest.questProgress ? quest.questProgress->max : 0;
    _progressText = std::to_string(current) + "/" + std::to_string(max);
  }
  if (quest.questButtons.empty())
    InitButtons({Config::DatingRoutesQuestButton{quest.buttonText, nullptr, quest.internalLink}});
  else
    InitButtons(quest.questButtons);
  _shown = true;
}

void DatingRoutesQuestInfoPanel::InitButtons(const std::vector<Config::DatingRoutesQuestButton>& questButtons) {
  ClearButtons();
  for (const auto& entry : questButtons) {
    _buttons.push_back({entry.buttonText, entry.internalLink, entry.paidInfo});
    if (entry.paidInfo) _coinsPanelVisible = true;
  }
}

void DatingRoutesQuestInfoPanel::ClearButtons() {
  _buttons.clear();
  _coinsPanelVisible = false;
}

void DatingRoutesQuestInfoPanel::OnButtonPressed(size_t index) {
  if (!_shown || index >= _buttons.size()) return;
  Button button = _buttons[index];
  if (!button.paid) _shown = false;
  if (_onButtonPressed) _onButtonPressed(button.link, button.paid);
}

}  // namespace Vorl
