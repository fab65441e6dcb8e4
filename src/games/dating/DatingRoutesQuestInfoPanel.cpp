/*
 * Turns a quest record into the panel's texts, progress, picture and buttons, keeping the state in
 * members even where a layout part is absent. Bind comes first: it stores the parts and wraps the
 * layout's own buttons in views, which the pool then owns. Initialize fills everything for one
 * quest and draws button views from that pool, making more from the template when none is idle. A
 * tap runs from the view's OnPressed to the panel's OnButtonPressed, which may hide the panel
 * before it calls the screen's callback.
 */
#include "games/dating/DatingRoutesQuestInfoPanel.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesGenderComponents.h"
#include "games/dating/DatingRoutesViewPool.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::UiGradient);

namespace {

// The instance is checked first, so the panel can also be filled before a GameConfig exists. The
// offer counts as running only when it is both enabled and has a config.
bool QuestPanelTripleOfferRunning() {
  return GameConfig::hasInstance() && GameConfig::instance()->tripleOfferEnabled() && GameConfig::instance()->tripleOfferConfig();
}

// A gradient of the button's settings, or `fallback` when the layout gives none that reads.
engine::Gradient QuestButtonGradient(engine::SceneObject* object, const char* name, const engine::Gradient& fallback) {
  if (!object) return fallback;
  const auto authored = engine::TemplateValue(object, name);
  // The fallback serves two cases: the object has no such setting, or it has one that does not
  // parse as a gradient.
  const auto gradient = authored ? DatingRoutesGradientOf(*authored) : std::nullopt;
  return gradient ? *gradient : fallback;
}

void QuestPanelText(engine::Text* part, const std::string& text) {
  if (part) part->SetText(text);
}

}  // namespace

// Cuts at each ";" and then at the first "=" of the entry, so a value may itself hold "=". An
// entry with nothing before "=" is skipped too: "a=x;b;=y;c=p=q" gives (a, x) and (c, p=q).
// Duplicates are kept in order.
std::vector<std::pair<std::string, std::string>> DatingRoutesLayoutList(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> entries;
  size_t from = 0;
  // The bound includes the size itself, where substr still gives an empty entry that the check
  // below skips. The last entry sets `end` to the size, so `from` becomes size + 1 and the loop
  // ends; an empty text takes one pass and yields nothing.
  while (from <= text.size()) {
    size_t end = text.find(';', from);
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(from, end - from);
    const size_t eq = entry.find('=');
    if (eq != std::string::npos && eq > 0) entries.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
    from = end + 1;
  }
  return entries;
}

// ---- Progress

void DatingRoutesQuestInfoProgressPanel::Bind(const Parts& parts, std::vector<DatingRoutesQuestIconType> questIconTypes) {
  _parts = parts;
  _questIconTypes = std::move(questIconTypes);
}

void DatingRoutesQuestInfoProgressPanel::SetActive(bool value) {
  _shown = value;
  DatingRoutesPartActive(_parts.root, value);
}

// A quest without progress reads "0/0".
void DatingRoutesQuestInfoProgressPanel::Initialize(const Config::DatingRoutesQuest& quest) {
  const int32_t current = quest.questProgress ? quest.questProgress->current : 0;
  const int32_t max = quest.questProgress ? quest.questProgress->max : 0;
  _progressText = std::to_string(current) + "/" + std::to_string(max);
  QuestPanelText(_parts.progressText, _progressText);
  // The icon is cleared and hidden before the search, so a type the layout does not list shows
  // none instead of the previous quest's.
  _iconSprite.clear();
  if (_parts.icon) _parts.icon->sceneObject()->SetActive(false);
  for (const auto& entry : _questIconTypes) {
    if (entry.type != quest.type) continue;
    _iconSprite = entry.spriteRef;
    if (_parts.icon) {
      _parts.icon->SetSprite(entry.spriteRef);
      _parts.icon->sceneObject()->SetActive(true);
    }
    // The first entry of a type wins.
    break;
  }
}

// ---- One button

DatingRoutesButtonLinkView::DatingRoutesButtonLinkView(engine::SceneObject* object) : _object(object) {
  // The look without a layout: green, pink for the women's variant, orange when it costs.
  const auto colours = [](const char* text) { return *DatingRoutesGradientOf(text); };
  // The fallback texts are parsed and dereferenced before the layout is asked, so each literal
  // must be one DatingRoutesGradientOf can read, even when the layout brings its own gradient.
  _gradientDefault = QuestButtonGradient(object, "gradientDefault", colours("#5BD85F,#2E9E3A"));
  _gradientForWomanDefault = QuestButtonGradient(object, "gradientForWomanDefault", colours("#FF8DB5,#D9487E"));
  _gradientPaid = QuestButtonGradient(object, "gradientPaid", colours("#F5B342,#E0802A"));
  // The gradients are set before this return because a view without an object still reports the
  // one it would show.
  if (!object) return;
  _button = object->FindComponent<engine::Button>();
  BindDeclaredParts(engine::TemplateParts(object));
  // The layout may outlive the view or go first: the listener only checks the view still stands.
  std::weak_ptr<char> life = _life;
  if (_button) _button->onClick.AddListener([this, life] {
    if (!life.expired()) OnPressed();
  });
}

// Destroying `_life` with the other members is what expires the weak pointer held by the click
// listener.
DatingRoutesButtonLinkView::~DatingRoutesButtonLinkView() = default;

bool DatingRoutesButtonLinkView::IsForWoman() { return DatingRoutesIsForWoman(); }

void DatingRoutesButtonLinkView::ShowGradient(const engine::Gradient& gradient) {
  // Only the address is kept, for gradient() to return. The argument must therefore be one of the
  // view's own gradient members; a temporary would leave the pointer dangling.
  _gradientShown = &gradient;
  if (_gradient) _gradient->SetEffectGradient(gradient);
}

void DatingRoutesButtonLinkView::Reset() {
  _adsIconShown = false;
  _paidTextValue.clear();
  DatingRoutesPartActive(_adsIcon, false);
  if (_paidText) {
    _paidText->SetText({});
    _paidText->sceneObject()->SetActive(false);
  }
  ShowGradient(IsForWoman() ? _gradientForWomanDefault : _gradientDefault);
}

void DatingRoutesButtonLinkView::InitPaidInfo(const Config::DatingRoutesAdsContent& paidContent) {
  // An advert goes before a price: content with both shows the icon and no amount.
  if (paidContent.isAds) {
    _adsIconShown = true;
    DatingRoutesPartActive(_adsIcon, true);
  } else if (paidContent.price) {
    // The price as the server gives it, followed by the coins' icon.
    const engine::Markup price = engine::Markup::Format("{count} :coins:", {{"{count}", std::to_string(paidContent.price->count)}});
    // The same text kept as state, so paidText() gives "25 :coins:" for a price of 25 even without
    // a text part.
    _paidTextValue = std::to_string(paidContent.price->count) + " :coins:";
    if (_paidText) {
      _paidText->SetMarkup(price);
      _paidText->sceneObject()->SetActive(true);
    }
  }
  // Content with neither an advert nor a price shows only that it is paid: no missing price is read.
  ShowGradient(_gradientPaid);
}

void DatingRoutesButtonLinkView::Initialize(const std::string& text, InternalLinkType internalLinkType, ClickCallback clickCallback,
                                            std::shared_ptr<Config::DatingRoutesAdsContent> paidContent) {
  // A view from the pool may still carry its last price, advert icon and paid gradient. Resetting
  // has to come before InitPaidInfo, which paints over the default look.
  Reset();
  _text = text;
  _internalLinkType = internalLinkType;
  _clickCallback = std::move(clickCallback);
  _paidContent = std::move(paidContent);
  QuestPanelText(_textPart, text);
  if (_paidContent) InitPaidInfo(*_paidContent);
  SetActive(true);
}

void DatingRoutesButtonLinkView::SetActive(bool value) {
  // This flag is also the pool's mark of use: GetButtonItem hands out any view that is not shown.
  _shown = value;
  DatingRoutesPartActive(_object, value);
}

void DatingRoutesButtonLinkView::OnPressed() {
  if (!_shown || !_clickCallback) return;
  // The callback may clear the buttons: it runs on copies.
  ClickCallback callback = _clickCallback;
  // The callback takes this by reference. Passing the member itself would let the content change
  // under the callback if it initializes this view again.
  const auto paidContent = _paidContent;
  callback(_internalLinkType, paidContent);
}

// ---- The panel

void DatingRoutesQuestInfoPanel::Bind(const Parts& parts, std::vector<DatingRoutesGirlsInfoType> girlInfoTypes,
                                      std::vector<DatingRoutesQuestIconType> questIconTypes) {
  // The list holds bare pointers into the pool, so the two are emptied together.
  _buttonList.clear();
  _pool.clear();
  _parts = parts;
  _girlInfoTypes = std::move(girlInfoTypes);
  _girlImage = parts.girlImage;
  _manImage = parts.manImage;
  _progressPanel.Bind(parts.progress, std::move(questIconTypes));
  // The layout's own buttons are the first views.
  if (parts.buttonsContainer)
    for (engine::SceneObject* child : parts.buttonsContainer->children())
      if (child->FindComponent<engine::Button>()) {
        _pool.push_back(std::make_unique<DatingRoutesButtonLinkView>(child));
        // A new view already counts as idle; this call hides its object in the layout as well.
        _pool.back()->SetActive(false);
      }
}

void DatingRoutesQuestInfoPanel::Initialize(const Config::DatingRoutesGirl& girl, const Config::DatingRoutesQuest& quest,
                                            PressedCallback onButtonPressed) {
  _onButtonPressed = std::move(onButtonPressed);
  std::string title = quest.titleText.empty()
                          ? Vorl::LocalizationData::instance().GetString("ostrel_dating_routes_quest_info_title", "Mission")
                          : quest.titleText;
  // The placeholder is replaced in the title and the annotation, while the main text is taken as
  // it is. "Help {girlName}" with the name Mira becomes "Help Mira".
  _titleText = Vorl::Utils::TextUtils::ReplaceAll(std::move(title), _girlName, girl.name);
  _annotationText = Vorl::Utils::TextUtils::ReplaceAll(quest.annotationText, _girlName, girl.name);
  _mainText = quest.mainText;
  QuestPanelText(_parts.titleText, _titleText);
  QuestPanelText(_parts.annotationText, _annotationText);
  QuestPanelText(_parts.mainText, _mainText);
  _bottomPanelShown = !_mainText.empty();
  // While the triple offer runs the annotation's part stays hidden, though its text is still set
  // and kept.
  _topPanelShown = !_annotationText.empty() && !QuestPanelTripleOfferRunning();
  DatingRoutesPartActive(_parts.bottomPanel, _bottomPanelShown);
  DatingRoutesPartActive(_parts.topPanel, _topPanelShown);
  // A hidden progress keeps its last text.
  _progressPanel.SetActive(!quest.isHideProgress);
  if (!quest.isHideProgress) _progressPanel.Initialize(quest);
  ShowPicture(girl);
  // A quest without a button list gets one button from its own text and link. Its paid info is
  // null, so a tap on it closes the panel.
  if (quest.questButtons.empty())
    InitButtons({Config::DatingRoutesQuestButton{quest.buttonText, nullptr, quest.internalLink}});
  else
    InitButtons(quest.questButtons);
  _shown = true;
  DatingRoutesPartActive(_parts.root, true);
}

void DatingRoutesQuestInfoPanel::ShowPicture(const Config::DatingRoutesGirl& girl) {
  for (const auto& entry : _girlInfoTypes) {
    if (entry.girlsId != girl.id) continue;
    _girlSprite = entry.spriteRef;
    const bool forWoman = DatingRoutesIsForWoman();
    // The entry's one sprite goes to whichever image belongs to the variant, and the other image
    // is hidden so the two never show together.
    engine::Image* shown = forWoman ? _manImage : _girlImage;
    engine::Image* hidden = forWoman ? _girlImage : _manImage;
    if (shown) {
      shown->SetSprite(entry.spriteRef);
      shown->sceneObject()->SetActive(true);
    }
    if (hidden) hidden->sceneObject()->SetActive(false);
    return;
  }
  // Without an entry both pictures stay as they are.
}

void DatingRoutesQuestInfoPanel::InitButtons(const std::vector<Config::DatingRoutesQuestButton>& datingRoutesQuestButtons) {
  // Returns the views of the last quest to the pool before new ones are asked for, and lowers the
  // coins flag that the loop raises again for an entry with paid info.
  ClearButtons();
  for (const auto& entry : datingRoutesQuestButtons) {
    DatingRoutesButtonLinkView* view = GetButtonItem();
    if (!view) {
      Logg::LogWarning("[DatingRoutesQuestInfoPanel] No button left for \"" + entry.buttonText + "\"");
      // The buttons made so far stay; the remaining entries are not tried.
      break;
    }
    // Initialize marks the view as shown. It must run before the next GetButtonItem, which would
    // otherwise return the same view again.
    view->Initialize(entry.buttonText, entry.internalLink,
                     [this](InternalLinkType link, const std::shared_ptr<Config::DatingRoutesAdsContent>& paid) { OnButtonPressed(link, paid); },
                     entry.paidInfo);
    _buttonList.push_back(view);
    if (entry.paidInfo) _coinsPanelVisible = true;
  }
}

void DatingRoutesQuestInfoPanel::ClearButtons() {
  // The views are only hidden, not destroyed, so the next quest reuses them.
  for (DatingRoutesButtonLinkView* view : _buttonList) view->SetActive(false);
  _buttonList.clear();
  _coinsPanelVisible = false;
}

DatingRoutesButtonLinkView* DatingRoutesQuestInfoPanel::GetButtonItem() {
  for (auto& view : _pool)
    if (!view->shown()) {
      if (view->sceneObject()) view->sceneObject()->SetSiblingIndex(-1);
      return view.get();
    }
  engine::SceneObject* made = nullptr;
  if (_parts.buttonPrefab && _parts.buttonsContainer) made = engine::Instantiate(_parts.buttonPrefab, _parts.buttonsContainer);
  // With a layout a button needs an object; without one the views keep the state alone.
  if (!made && _parts.root) return nullptr;
  // The pool holds each view by unique_ptr, so the bare pointers in `_buttonList` stay valid when
  // the vector grows.
  _pool.push_back(std::make_unique<DatingRoutesButtonLinkView>(made));
  return _pool.back().get();
}

void DatingRoutesQuestInfoPanel::OnButtonPressed(InternalLinkType internalLink,
                                                 const std::shared_ptr<Config::DatingRoutesAdsContent>& paidContent) {
  // Hide leaves the button views marked as shown, so this check is what stops a second tap after
  // the panel has closed.
  if (!_shown) return;
  // Hiding comes before the callback so that a callback which opens the panel for another quest
  // does not find it closed again afterwards.
  if (!paidContent) Hide();
  if (_onButtonPressed) _onButtonPressed(internalLink, paidContent);
}

void DatingRoutesQuestInfoPanel::OnButtonPressed(size_t index) {
  if (index >= _buttonList.size()) return;
  // Goes through the view, so it meets the same checks as a tap on the layout's button.
  _buttonList[index]->OnPressed();
}

void DatingRoutesQuestInfoPanel::Hide() {
  _shown = false;
  DatingRoutesPartActive(_parts.root, false);
}

}  // namespace Vorl
