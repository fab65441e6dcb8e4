#pragma once
// What the routes screen shows over the location when a dialog ends with a quest: the title, the
// annotation, the main text, the progress with its icon, the character's picture and the buttons
// leading to where the quest is done or buying its skip. Each part draws itself when the layout
// gives it; without a layout only the state is kept.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/DatingRoutesConfigRecords.h"
#include "engine/ui/Gradient.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class UiGradient;
}  // namespace engine

namespace Vorl {

// A character's picture on the quest panel, as the layout lists them.
struct DatingRoutesGirlsInfoType {
  std::string girlsId;
  std::string spriteRef;
};
// A quest type's icon beside its progress, as the layout lists them.
struct DatingRoutesQuestIconType {
  std::string type;
  std::string spriteRef;
};
// "id=sprite;id=sprite" as a layout writes its list; an entry without "=" is skipped.
std::vector<std::pair<std::string, std::string>> DatingRoutesLayoutList(const std::string& text);

// The quest's progress, "current/max", with the icon of its type.
class DatingRoutesQuestInfoProgressPanel {
 public:
  struct Parts {
    engine::SceneObject* root = nullptr;
    engine::Text* progressText = nullptr;
    engine::Image* icon = nullptr;
  };
  void Bind(const Parts& parts, std::vector<DatingRoutesQuestIconType> questIconTypes);
  void Initialize(const Config::DatingRoutesQuest& quest);
  void SetActive(bool value);

  bool shown() const { return _shown; }
  const std::string& progressText() const { return _progressText; }
  // The icon's picture; empty while it is hidden.
  const std::string& iconSprite() const { return _iconSprite; }

 private:
  Parts _parts;
  std::vector<DatingRoutesQuestIconType> _questIconTypes;
  bool _shown = false;
  std::string _progressText, _iconSprite;
};

// One button of the quest panel: its text, the price or the advert mark of paid content, and its
// gradient (the routes' variant's, or the paid one's).
class DatingRoutesButtonLinkView : public virtual UI::DeclaredParts {
 public:
  using ClickCallback = std::function<void(InternalLinkType, const std::shared_ptr<Config::DatingRoutesAdsContent>&)>;
  // Finds its parts under `object` ("_linkText", "_paidText", "_adsIcon", "_gradient"); the three
  // gradients are the object's settings "gradientDefault", "gradientForWomanDefault" and
  // "gradientPaid" ("#from,#to").
  explicit DatingRoutesButtonLinkView(engine::SceneObject* object);
  ~DatingRoutesButtonLinkView();
  DatingRoutesButtonLinkView(const DatingRoutesButtonLinkView&) = delete;
  DatingRoutesButtonLinkView& operator=(const DatingRoutesButtonLinkView&) = delete;

  void Initialize(const std::string& text, InternalLinkType internalLinkType, ClickCallback clickCallback,
                  std::shared_ptr<Config::DatingRoutesAdsContent> paidContent);
  // No price, no advert mark, the variant's own gradient.
  void Reset();
  void InitPaidInfo(const Config::DatingRoutesAdsContent& paidContent);
  static bool IsForWoman();
  void SetActive(bool value);
  void OnPressed();

  engine::SceneObject* sceneObject() const { return _object; }
  bool shown() const { return _shown; }
  const std::string& text() const { return _text; }
  const std::string& paidText() const { return _paidTextValue; }
  bool adsIconShown() const { return _adsIconShown; }
  const engine::Gradient& gradient() const { return *_gradientShown; }
  InternalLinkType internalLinkType() const { return _internalLinkType; }
  const std::shared_ptr<Config::DatingRoutesAdsContent>& paidContent() const { return _paidContent; }

 private:
  void ShowGradient(const engine::Gradient& gradient);
  engine::SceneObject* _object = nullptr;
  engine::Button* _button = nullptr;
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Text, _textPart, "_linkText");
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _paidText);
  VORL_OPTIONAL_PART(engine::SceneObject, _adsIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::UiGradient, _gradient);
  engine::Gradient _gradientDefault, _gradientForWomanDefault, _gradientPaid;
  const engine::Gradient* _gradientShown = &_gradientDefault;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
  ClickCallback _clickCallback;
  InternalLinkType _internalLinkType = InternalLinkType::Nothing;
  std::shared_ptr<Config::DatingRoutesAdsContent> _paidContent;
  std::string _text, _paidTextValue;
  bool _shown = false, _adsIconShown = false;
};

class DatingRoutesQuestInfoPanel {
 public:
  using PressedCallback =
      std::function<void(InternalLinkType, const std::shared_ptr<Config::DatingRoutesAdsContent>&)>;
  struct Parts {
    engine::SceneObject* root = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* annotationText = nullptr;
    engine::Text* mainText = nullptr;
    // The parts holding the annotation and the main text.
    engine::SceneObject* topPanel = nullptr;
    engine::SceneObject* bottomPanel = nullptr;
    DatingRoutesQuestInfoProgressPanel::Parts progress;
    // The character's picture in the men's and in the women's variant of the routes.
    engine::Image* girlImage = nullptr;
    engine::Image* manImage = nullptr;
    // The buttons' parent (its children with a button are the first views) and the template of more.
    engine::SceneObject* buttonsContainer = nullptr;
    engine::SceneObject* buttonPrefab = nullptr;
  };
  // The layout's lists of pictures by character and icons by quest type.
  void Bind(const Parts& parts, std::vector<DatingRoutesGirlsInfoType> girlInfoTypes,
            std::vector<DatingRoutesQuestIconType> questIconTypes);

  // The character names the quest ("{girlName}" in its title and annotation).
  void Initialize(const Config::DatingRoutesGirl& girl, const Config::DatingRoutesQuest& quest, PressedCallback onButtonPressed);
  void InitButtons(const std::vector<Config::DatingRoutesQuestButton>& datingRoutesQuestButtons);
  void ClearButtons();
  // An idle button view, or one made from the template (none without either).
  DatingRoutesButtonLinkView* GetButtonItem();
  // A tap passes the link and the price on; a button that costs nothing also closes the panel.
  void OnButtonPressed(InternalLinkType internalLink, const std::shared_ptr<Config::DatingRoutesAdsContent>& paidContent);
  // The tap of the shown button at `index`.
  void OnButtonPressed(size_t index);
  void Hide();

  bool shown() const { return _shown; }
  const std::string& titleText() const { return _titleText; }
  const std::string& annotationText() const { return _annotationText; }
  const std::string& mainText() const { return _mainText; }
  bool bottomPanelShown() const { return _bottomPanelShown; }
  bool topPanelShown() const { return _topPanelShown; }
  bool progressShown() const { return _progressPanel.shown(); }
  const std::string& progressText() const { return _progressPanel.progressText(); }
  const DatingRoutesQuestInfoProgressPanel& progressPanel() const { return _progressPanel; }
  // The shown buttons in order.
  const std::vector<DatingRoutesButtonLinkView*>& buttons() const { return _buttonList; }
  // The character's picture as shown; empty while the layout lists none for her.
  const std::string& girlSprite() const { return _girlSprite; }
  // Some button costs something: the screen shows its coins.
  bool coinsPanelVisible() const { return _coinsPanelVisible; }

 private:
  void ShowPicture(const Config::DatingRoutesGirl& girl);
  static constexpr const char* _girlName = "{girlName}";
  Parts _parts;
  std::vector<DatingRoutesGirlsInfoType> _girlInfoTypes;
  engine::Image* _girlImage = nullptr;
  engine::Image* _manImage = nullptr;
  DatingRoutesQuestInfoProgressPanel _progressPanel;
  PressedCallback _onButtonPressed;
  std::string _titleText, _annotationText, _mainText, _girlSprite;
  bool _shown = false, _bottomPanelShown = false, _topPanelShown = false, _coinsPanelVisible = false;
  // Every button view made, idle or shown; the shown ones in order.
  std::vector<std::unique_ptr<DatingRoutesButtonLinkView>> _pool;
  std::vector<DatingRoutesButtonLinkView*> _buttonList;
};

}  // namespace Vorl
