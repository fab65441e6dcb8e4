/*
 * Shows a profile's courtship block and its mini variant, and reports taps to callbacks handed in
 * by the owner. Initialize stores the config and callbacks and fills the parts, and the listeners
 * added once in Bind read those stored values at the moment of a tap. Whether a tap on the
 * courting button courts or toggles the hint is decided separately, by SetAdmireButtonDisabled, so
 * the owner needs both calls to set the block up. A courtship request runs through _presses until
 * the owner's callback answers.
 */
#include "social/relations/FlirtationProfileWidgets.h"

#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

// The header knows these two types by forward declaration; their bindings stand here, after the
// includes that define them.
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Text);



namespace {
std::string Loc(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
// Takes null, since the parts are optional and a template may leave some out.
void FlirtationProfileWidgetsShow(engine::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

// ---- Courtship widget

void FlirtationProfileWidget::OnCreated() { Bind(); }

// Called from OnCreated and from the public methods that need the parts, in whatever order they
// come. The flag keeps the listeners from being added twice, which would make one tap act twice.
void FlirtationProfileWidget::Bind() {
  if (_bound) return;
  _bound = true;
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<FlirtationProfileWidget>();
  if (_admireButton)
    _admireButton->onClick.AddListener([self] {
      if (auto* w = self.get()) w->OnAdmirePressed();
    });
  if (_listButton)
    _listButton->onClick.AddListener([self] {
      auto* w = self.get();
      // The callback is looked up at the tap, not captured here, so a later Initialize takes
      // effect without binding again.
      if (w && w->_listButtonPressed) w->_listButtonPressed();
    });
  if (_admirerButton)
    _admirerButton->onClick.AddListener([self] {
      auto* w = self.get();
      // A tap before the first fill, or on a profile nobody courts, finds no config or no admirer
      // and is ignored.
      if (w && w->_config && w->_config->admirer && w->_admirerPressed) w->_admirerPressed(w->_config->admirer);
    });
}

void FlirtationProfileWidget::SetActive(bool active) { sceneObject()->SetActive(active); }

void FlirtationProfileWidget::SetAdmireButtonDisabled(bool isEnabled, bool isShowHint) {
  Bind();
  // Hint mode needs both a wish for the hint and a disabled button. (false, true) gives a tappable
  // button at half alpha that opens the hint; (true, true) gives full alpha and a tap that courts;
  // with isShowHint false, isEnabled alone decides and a tap never opens the hint.
  _isShowHint = isShowHint && !isEnabled;
  if (!_admireButton) return;
  if (isShowHint) {
    // The button stays tappable to show the hint; it only looks disabled.
    _admireButton->SetInteractable(true);
    if (auto* graphic = _admireButton->sceneObject()->FindComponent<engine::Graphic>()) graphic->SetAlpha(isEnabled ? 1.0f : 0.5f);
  } else {
    _admireButton->SetInteractable(isEnabled);
  }
}

// The order of the cases decides the text. The own profile comes first, then the viewer as the
// admirer, and only then canAdmire. So with admirer 7, viewer 7 and canAdmire true, the text
// praises the viewer's own courting and does not invite them to begin.
engine::Markup FlirtationProfileWidget::Description(const Config::FlirtationConfig& config, Gender sex, bool isMe,
                                                    uint64_t viewerId) {
  const bool female = sex == Gender::Female;
  const auto& admirer = config.admirer;
  std::string text;
  if (isMe) {
    text = admirer ? Loc("ostrel_flirtation_i_have_admirer", "{name} has been courting you for {amount} days!")
                   : Loc("ostrel_flirtation_i_have_not_admirer", "No one is looking after you!");
  } else if (admirer && admirer->userId == viewerId) {
    text = female ? Loc("ostrel_flirtation_already_i_admire_female", "You've been courting her for {amount} days, keep it up!")
                  : Loc("ostrel_flirtation_already_i_admire_male", "You've been looking after him for {amount} days, keep it up!");
  } else if (admirer && config.canAdmire) {
    text = female ? Loc("ostrel_flirtation_already_can_admire_female", "Take care of her and show your attention!")
                  : Loc("ostrel_flirtation_already_can_admire_male", "Take care of him and show your attention!");
  } else if (admirer) {
    text = female ? Loc("ostrel_flirtation_already_can_not_admire_female", "{name} has been courting her for {amount} days!")
                  : Loc("ostrel_flirtation_already_can_not_admire_male", "{name} has been looking after him for {amount} days!");
  } else if (config.canAdmire) {
    text = female ? Loc("ostrel_flirtation_can_admire_female", "No one cares for her! Be the first!")
                  : Loc("ostrel_flirtation_can_admire_male", "Nobody cares for him! Be the first!");
  } else {
    text = female ? Loc("ostrel_flirtation_can_not_admire_female", "No one cares for her!")
                  : Loc("ostrel_flirtation_can_not_admire_male", "Nobody cares for him!");
  }
  // Both values are offered to whichever text was chosen, and a text without a placeholder simply
  // does not use it. A duration of 12 turns "for {amount} days" into "for 12 days".
  return engine::Markup::Format(text, {{"{name}", admirer ? admirer->firstName : std::string()},
                                       {"{amount}", std::to_string(config.duration)}});
}

void FlirtationProfileWidget::Initialize(std::shared_ptr<const Config::FlirtationConfig> config, Gender sex, bool isMe,
                                         std::function<void(int, std::function<void(bool)>)> admireButtonPressed,
                                         std::function<void()> listButtonPressed, AdmirerAction admirerPressed,
                                         int flirtRewardLevel) {
  Bind();
  // Without a config the earlier config and callbacks stay stored and just the object is hidden. A
  // later call with a config shows the main panel but does not switch the object itself back on;
  // that is left to SetActive.
  if (!config) {
    SetActive(false);
    return;
  }
  _config = std::move(config);
  _admireButtonPressed = std::move(admireButtonPressed);
  _listButtonPressed = std::move(listButtonPressed);
  _admirerPressed = std::move(admirerPressed);
  FlirtationProfileWidgetsShow(_mainPanel, true);
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // Falls back to 0 without PlayerStats, so an admirer with a real id is not mistaken for the
  // viewer.
  const uint64_t viewer = stats ? stats->profile().userId : 0;
  if (_description) _description->SetMarkup(Description(*_config, sex, isMe, viewer));
  const auto& admirer = _config->admirer;
  // The stub and the avatar take turns: the stub stands in while there is no admirer.
  FlirtationProfileWidgetsShow(_partnerStub, !admirer);
  if (_admirerAvatar) {
    _admirerAvatar->sceneObject()->SetActive(admirer != nullptr);
    if (admirer) _admirerAvatar->LoadAvatar(admirer->photo, false);
  }
  // The empty string wipes the name left by an earlier fill.
  if (_admirerName) _admirerName->SetText(admirer ? admirer->firstName : std::string());
  const std::string price =
      Utils::Extensions::ToStringNumberFormat(static_cast<int32_t>(_config->price), " ", "N0");
  // Both price texts are filled, and canAdmire picks the one on view: on the button when courting
  // is possible, in the plain group when it is not.
  if (_buttonPriceText) _buttonPriceText->SetText(price);
  if (_plainPriceText) _plainPriceText->SetText(price);
  FlirtationProfileWidgetsShow(_plainPriceGroup, !_config->canAdmire);
  if (_admireButton) _admireButton->sceneObject()->SetActive(_config->canAdmire);
  FlirtationProfileWidgetsShow(_admirersListPanel, isMe);
  // The colour tags belong to the localized template, so the text goes in as markup; with a reward
  // level of 5 the coloured part reads 5.
  if (_flirtationHintText)
    _flirtationHintText->SetMarkup(engine::Markup::Format(
        Loc("ostrel_flirtation_hint_text", "Develop the relationship to level <color=#EF2058>{level}</color>, to access courtship!"),
        {{"{level}", std::to_string(flirtRewardLevel)}}));
  // A refill closes a hint the player had open.
  FlirtationProfileWidgetsShow(_flirtationHint, false);
}

void FlirtationProfileWidget::OnAdmirePressed() {
  if (_isShowHint) {
    // Each tap flips the hint, and the statistic goes out on opening alone.
    const bool visible = !(_flirtationHint && _flirtationHint->isActive());
    FlirtationProfileWidgetsShow(_flirtationHint, visible);
    if (visible) Statistic::Send("hint_show", "flirtation", "");
    return;
  }
  if (!_admireButtonPressed || !_config) return;
  // One courtship at a time: the button is off until the answer; the screen's refill sets it then.
  auto self = weak<FlirtationProfileWidget>();
  // Callback and price are copied into the request, so an Initialize that arrives before the
  // answer changes neither. The holder's weak reference lets it notice that the widget is gone.
  _presses.StartCallback(
      _admireButton,
      [pressed = _admireButtonPressed, price = _config->price](std::function<void()> done,
                                                              std::function<void(const std::string&)> failed) {
        pressed(price, [done, failed](bool started) {
          if (started) done();
          else failed("refused");
        });
      },
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }});
}

// ---- Mini widget

void FlirtationProfileMiniWidget::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void FlirtationProfileMiniWidget::SetActive(bool active) { sceneObject()->SetActive(active); }

// Binds on each call without a flag; no listeners are added here, so repeating it cannot double a
// tap. A null admirer leaves the photo as it was.
void FlirtationProfileMiniWidget::Initialize(std::shared_ptr<const ShortProfile> admirer) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_avatar && admirer) _avatar->LoadAvatar(admirer->photo, false);
}

}  // namespace Vorl

namespace {
// Registers both classes by name during static initialisation; the constant is just the means to
// run that code.
[[maybe_unused]] const bool kFlirtationWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FlirtationProfileWidget>("FlirtationProfileWidget");
  engine::ComponentRegistry::Register<Vorl::FlirtationProfileMiniWidget>("FlirtationProfileMiniWidget");
  return true;
}();
}  // namespace
