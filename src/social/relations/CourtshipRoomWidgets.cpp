/*
 * Fills three courtship widgets of the room's player card from profile and relationship records
 * and passes taps back through callbacks. Each widget binds its parts once, on creation or at the
 * first fill, whichever comes first, and each fill then overwrites what the last one showed. A tap
 * on a courting button goes through StartCourtshipPress, which takes the price stored by the last
 * fill, hands it to the card's callback and turns the started-or-not answer into done or failed.
 * The dating panel adds a second mode, where the same button toggles a level hint and sends no
 * courtship, and opens the love house screen itself.
 */
#include "social/relations/CourtshipRoomWidgets.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "net/records/RelationshipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProfileCarriedRecords.h"
#include "social/relations/LoveHouseScreen.h"
#include "social/relations/RelationshipProfileWidgets.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"

namespace Vorl {
namespace {

std::string GroupedPrice(int price) { return Utils::Extensions::ToStringNumberFormat(static_cast<int32_t>(price), " ", "N0"); }

// Gives 0 when the scene has no PlayerStats, so callers must not take 0 for a real player.
uint64_t CourtshipRoomWidgetsOwnUserId() {
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats ? stats->profile().userId : 0;
}

engine::RectTransform* RectOf(engine::SceneObject* object) { return object ? engine::RectTransform::Of(object) : nullptr; }

// A template without the key gives an empty string, the same as a key set to empty text.
std::string TemplateText(const engine::SceneObject* object, const char* key) {
  auto value = engine::TemplateValue(object, key);
  return value ? *value : std::string();
}

}  // namespace

std::string WeddingAdviceText(Gender gender, const std::string& firstName) {
  const bool female = gender == Gender::Female;
  std::string text = female ? UI::Dialogs::Loc("ostrel_flirtation_hint_wedding_advice_female", "Propose to {name} so no one else can court her!")
                            : UI::Dialogs::Loc("ostrel_flirtation_hint_wedding_advice_male", "Propose to {name} so no one else can court him!");
  // Replaces the first placeholder alone; 6 is the length of "{name}". In the English text the
  // placeholder starts at index 11, so characters 11 to 16 give way to the name. A translation
  // without the placeholder comes back unchanged, and a name that itself contains "{name}" is not
  // expanded again.
  if (auto at = text.find("{name}"); at != std::string::npos) text.replace(at, 6, firstName);
  return text;
}

// ---- Courting button

void FlirtationRoomButton::OnCreated() { Bind(); }

// Runs from both OnCreated and Initialize, as the card may fill the button before its creation
// hook has run. The flag is set first, so the parts are bound a single time.
void FlirtationRoomButton::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void FlirtationRoomButton::Initialize(const std::shared_ptr<Config::FlirtationConfig>& flirtationConfig, bool isMe,
                                      AdmirePressed onPressed) {
  Bind();
  _onPressed = std::move(onPressed);
  // A press leaves the button off until its answer, so a refill has to turn it on again here.
  if (_button) _button->SetInteractable(true);
  // A missing config counts as not offered, which makes the dereference below the early return
  // valid.
  const bool offered = flirtationConfig && flirtationConfig->canAdmire && !isMe;
  SetActive(offered);
  // The spacer is the button's opposite: exactly one of the two is active after a fill.
  UI::Dialogs::SetShown(_spacer, !offered);
  // Price and label keep their earlier values when nothing is offered; they are out of sight with
  // the button.
  if (!offered) return;
  _price = flirtationConfig->price;
  if (_priceText)
    _priceText->SetMarkup(engine::Markup::Format(UI::Dialogs::Loc("ostrel_flirtation_room_button_text", "TO COURT {amount}"),
                                                 {{"{amount}", engine::Markup(":coins: ") + engine::Markup::Plain(GroupedPrice(_price))}}));
}

namespace {

// One courtship at a time: the button is off until the answer, which initialises it again.
void StartCourtshipPress(UI::RequestControls& presses, engine::Button* button, AdmirePressed pressed, int price,
                 engine::Weak<engine::Component> widget) {
  // The callback arrives by value and moves into the request, so a refill that replaces the
  // widget's own callback while an answer is pending does not destroy the one in use. The price is
  // fixed at the press in the same way. The holder keeps just a weak reference, through which it
  // can tell that the widget is gone when a late answer comes.
  if (!button || !pressed) return;
  presses.StartCallback(
      button,
      [pressed = std::move(pressed), price](std::function<void()> done, std::function<void(const std::string&)> failed) {
        pressed(price, [done, failed](bool started) {
          if (started) done();
          else failed("refused");
        });
      },
      UI::RequestControls::Holder{nullptr, [widget] { return widget.get() != nullptr; }});
}

}  // namespace

void FlirtationRoomButton::OnPressed() { StartCourtshipPress(_presses, _button, _onPressed, _price, weak<engine::Component>()); }

void FlirtationRoomButton::SetActive(bool value) { sceneObject()->SetActive(value); }
// Without a dedicated anchor the hint points at the button's own object, so the result does not
// depend on the optional part.
engine::RectTransform* FlirtationRoomButton::hintRt() const { return RectOf(_hintRt ? _hintRt : sceneObject()); }
bool FlirtationRoomButton::isOffered() const { return sceneObject()->isActive(); }
std::string FlirtationRoomButton::priceText() const { return _priceText ? _priceText->text() : ""; }

// ---- Partner badge of the card's seat

void FlirtationRoomPartnerView::OnCreated() { Bind(); }

void FlirtationRoomPartnerView::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The two frame names come from the template's values, so the look of each frame is set there
  // and not in code.
  _admirerFrameSprite = TemplateText(sceneObject(), "admirerFrameSprite");
  _partnerFrameSprite = TemplateText(sceneObject(), "partnerFrameSprite");
}

// The raw pointers taken here point into the caller's record and are used within this call alone;
// what outlives it is the shown user's id.
void FlirtationRoomPartnerView::Initialize(const std::shared_ptr<Config::RelationshipProfileData>& data, uint64_t userId) {
  Bind();
  _userId = userId;
  _shownUserId = 0;
  const ShortProfile* admirer = data && data->flirtation ? data->flirtation->admirer.get() : nullptr;
  const ShortProfile* partner = nullptr;
  if (data && data->loveHouse) {
    const auto& partners = data->loveHouse->partners;
    // The house lists its partners together, the card's player possibly among them, so the first
    // one with another id is taken. With partners 7 and 9 and userId 7 the badge shows 9.
    auto it = std::find_if(partners.begin(), partners.end(), [userId](const ShortProfile& p) { return p.userId != userId; });
    if (it != partners.end()) partner = &*it;
  }
  const bool hasHouse = data && data->loveHouse;
  SetActive(data && (admirer || hasHouse));
  if (!data) return;
  auto show = [this](const ShortProfile& who, const std::string& frame) {
    _shownUserId = who.userId;
    if (_frameImage) _frameImage->SetSprite(frame);
    if (_avatar) {
      // Someone without a photo clears the texture; otherwise the previous user's face would stay
      // under the new frame.
      if (who.photo) UI::Dialogs::LoadRemoteImage(_avatar, who.photo->x100);
      else _avatar->SetTexture(nullptr);
    }
  };
  if (admirer) show(*admirer, _admirerFrameSprite);
  // The love-house partner is applied second: with both, the partner shows.
  if (partner) show(*partner, _partnerFrameSprite);
}

void FlirtationRoomPartnerView::SetActive(bool value) { sceneObject()->SetActive(value); }
std::string FlirtationRoomPartnerView::frameSprite() const { return _frameImage ? _frameImage->sprite() : ""; }

// ---- Relationship panel of the dating form

void RelationshipRoomDatingAppPanel::OnCreated() { Bind(); }

// The flag matters more here than for plain parts: a second pass would add the click listeners
// again and one tap would count twice.
void RelationshipRoomDatingAppPanel::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_admireButton) _admireButton->onClick.AddListener([this] { OnAdmirePressed(); });
  // The house widget reports its own button's taps; a card without it has a plain button.
  if (_loveHouseWidget && !_loveHouseWidget->FindComponent<LoveHouseRoomWidget>())
    if (_loveHouseButton) _loveHouseButton->onClick.AddListener([this] { OnHousePressed(); });
}

void RelationshipRoomDatingAppPanel::Init(const ProfileReadOnly& profile, AdmirePressed admireButtonPressed,
                                          int flirtRewardLevel, bool isWeddingRewardsEnabled) {
  Bind();
  _admireButtonPressed = std::move(admireButtonPressed);
  _userId = profile.userId();
  // The check against 0 keeps a profile without an id from passing as the viewer's own when
  // PlayerStats is missing and the own id is 0 too.
  _isMe = _userId != 0 && _userId == CourtshipRoomWidgetsOwnUserId();
  const auto relationship = profile.relationship();
  const auto flirtation = relationship ? relationship->flirtation : nullptr;
  UI::Dialogs::SetShown(_flirtationWidget, flirtation != nullptr);
  // A refill closes an open hint and leaves hint mode; the mode is worked out anew below, and
  // stays off without a courtship.
  UI::Dialogs::SetShown(_levelHint, false);
  _showHint = false;
  if (flirtation) {
    const auto progress = profile.GetRelationProgressState();
    // No progress record counts as level 0, so any positive reward level is still ahead.
    const int level = progress ? progress->level : 0;
    // With a reward level of 5, a relation at level 3 is not enabled and gets the hint if wedding
    // rewards are on, or no button if they are off. At level 5 the hint is off, and the button
    // depends on canAdmire and on the card not being the viewer's own. The two flags are never
    // true together.
    const bool enabled = level >= flirtRewardLevel && !_isMe && flirtation->canAdmire;
    _showHint = isWeddingRewardsEnabled && level < flirtRewardLevel;
    _price = flirtation->price;
    // An admirer's name is the admirer's own text: shown plain.
    if (_admirerName) _admirerName->SetText(flirtation->admirer ? flirtation->admirer->firstName : std::string());
    if (_description) {
      const bool female = profile.gender() == Gender::Female;
      const std::string text =
          flirtation->admirer ? UI::Dialogs::Loc(female ? "ostrel_flirtation_already_can_admire_female" : "ostrel_flirtation_already_can_admire_male",
                                                 female ? "Take care of her and show your attention!" : "Take care of him and show your attention!")
                              : UI::Dialogs::Loc(female ? "ostrel_flirtation_can_admire_female" : "ostrel_flirtation_can_admire_male",
                                                 female ? "No one cares for her! Be the first!" : "Nobody cares for him! Be the first!");
      _description->SetText(text);
    }
    // The coin token is markup, while the number goes in as plain text, so nothing in it is read
    // as markup.
    if (_admirePriceText) _admirePriceText->SetMarkup(engine::Markup(":coins: ") + engine::Markup::Plain(GroupedPrice(_price)));
    if (_admireButton) {
      // In hint mode the button stays pressable and explains the level instead of courting.
      UI::Dialogs::SetShown(_admireButton->sceneObject(), enabled || _showHint);
      _admireButton->SetInteractable(enabled || _showHint);
    }
  }
  UI::Dialogs::SetShown(_loveHouseWidget, relationship && relationship->loveHouse);
  // The house widget keeps the callback, so it gets a weak reference and a tap after the panel is
  // gone does nothing.
  if (relationship && relationship->loveHouse && _loveHouseWidget)
    if (auto* house = _loveHouseWidget->FindComponent<LoveHouseRoomWidget>())
      house->Init(*relationship->loveHouse, _userId, [self = weak<RelationshipRoomDatingAppPanel>()] {
        if (auto* panel = self.get()) panel->OnHousePressed();
      });
}

void RelationshipRoomDatingAppPanel::OnAdmirePressed() {
  // A press that reaches this handler while the button is off, as during a pending courtship, ends
  // here.
  if (!_admireButton || !_admireButton->interactable()) return;
  if (_showHint) {
    // Taps toggle the hint, and the statistic is sent on opening, not on closing. The return keeps
    // a tap in hint mode from ever starting a courtship.
    const bool show = !(_levelHint && _levelHint->isActive());
    UI::Dialogs::SetShown(_levelHint, show);
    if (show) Statistic::Send("hint_show", "flirtation", "");
    return;
  }
  StartCourtshipPress(_presses, _admireButton, _admireButtonPressed, _price, weak<engine::Component>());
}

void RelationshipRoomDatingAppPanel::OnHousePressed() {
  // The statistic records the tap itself: it is sent even when there is no Openers instance to
  // show the screen.
  Statistic::Send("love_house_screen_open", std::to_string(_userId), "fromPlayerHud");
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowScreenWithParameter<LoveHouseScreen>(LoveHouseScreenShowParameters{_isMe, _userId});
}

void RelationshipRoomDatingAppPanel::SetActive(bool value) { sceneObject()->SetActive(value); }
engine::RectTransform* RelationshipRoomDatingAppPanel::hintRt() const { return RectOf(_hintRt ? _hintRt : sceneObject()); }
bool RelationshipRoomDatingAppPanel::isAdmireOffered() const { return _admireButton && _admireButton->sceneObject()->isActive(); }
bool RelationshipRoomDatingAppPanel::isLoveHouseShown() const { return _loveHouseWidget && _loveHouseWidget->isActive(); }
std::string RelationshipRoomDatingAppPanel::admirerName() const { return _admirerName ? _admirerName->text() : ""; }

}  // namespace Vorl

namespace {
// The constant exists for its initialiser, which registers the three classes under their names
// while the program loads. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kCourtshipRoomWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FlirtationRoomButton>("FlirtationRoomButton");
  engine::ComponentRegistry::Register<Vorl::FlirtationRoomPartnerView>("FlirtationRoomPartnerView");
  engine::ComponentRegistry::Register<Vorl::RelationshipRoomDatingAppPanel>("RelationshipRoomDatingAppPanel");
  return true;
}();
}  // namespace
