#pragma once
// What the routes screen shows over the location when a dialog ends with a quest: the title, the
// annotation, the main text, the progress and the buttons leading to where the quest is done or
// buying its skip. The screen draws it; this holds what is shown and answers the taps.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/DatingRoutesConfigRecords.h"

namespace Vorl {

class DatingRoutesQuestInfoPanel {
 public:
  struct Button {
    std::string text;
    InternalLinkType link = InternalLinkType::Nothing;
    std::shared_ptr<Config::DatingRoutesAdsContent> paid;
  };
  using PressedCallback =
      std::function<void(InternalLinkType, const std::shared_ptr<Config::DatingRoutesAdsContent>&)>;

  // The character names the quest ("{girlName}" in its title and annotation).
  void Initialize(const Config::DatingRoutesGirl& girl, const Config::DatingRoutesQuest& quest, PressedCallback onButtonPressed);
  void InitButtons(const std::vector<Config::DatingRoutesQuestButton>& questButtons);
  void ClearButtons();
  // A tap passes the link and the price on; a button that costs nothing also closes the panel.
  void OnButtonPressed(size_t index);
  void Hide() { _shown = false; }

  bool shown() const { return _shown; }
  const std::string& titleText() const { return _titleText; }
  const std::string& annotationText() const { return _annotationText; }
  const std::string& mainText() const { return _mainText; }
  bool bottomPanelShown() const { return _bottomPanel; }
  bool topPanelShown() const { return _topPanel; }
  bool progressShown() const { return _progressShown; }
  const std::string& progressText() const { return _progressText; }
  const std::vector<Button>& buttons() const { return _buttons; }
  // Some button costs something: the screen shows its coins.
  bool coinsPanelVisible() const { return _coinsPanelVisible; }

 private:
  PressedCallback _onButtonPressed;
  std::string _titleText, _annotationText, _mainText, _progressText;
  bool _shown = false, _bottomPanel = false, _topPanel = false, _progressShown = false, _coinsPanelVisible = false;
  std::vector<Button> _buttons;
};

}  // namespace Vorl
