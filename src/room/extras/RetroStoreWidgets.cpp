/*
 * Fills the widgets of the retro store screen from config records and passes presses back through
 * callbacks. A row gives each of its slots one box; the slot copies the box, shows its picture and
 * price, and reports presses together with a screen rectangle. Template parts may turn up later
 * than the widget that uses them, so they are looked up when a widget is filled, not when it is
 * created. The balance panel also listens to the own profile and has to be unsubscribed before it
 * goes.
 */
#include "room/extras/RetroStoreWidgets.h"

#include "core/utils/text/DateTime.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::TimerEx);

namespace Vorl {

namespace {

// Exists for the side effect of its initializer, which runs during static initialization; the
// value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kRetroStoreWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<RetroStoreLootBoxView>("RetroStoreLootBoxView");
  engine::ComponentRegistry::Register<RetroStoreLootBoxTitleView>("RetroStoreLootBoxTitleView");
  engine::ComponentRegistry::Register<RetroStoreGeneralWidget>("RetroStoreGeneralWidget");
  engine::ComponentRegistry::Register<RetroStoreSeasonWidget>("RetroStoreSeasonWidget");
  engine::ComponentRegistry::Register<RetroStoreProbabilityView>("RetroStoreProbabilityView");
  engine::ComponentRegistry::Register<RetroStoreProbabilitiesHint>("RetroStoreProbabilitiesHint");
  engine::ComponentRegistry::Register<RetroStoreValuePanel>("RetroStoreValuePanel");
  return true;
}();

constexpr int kCrystals = 78;

// A missing object, or one without a RectTransform, gives an empty rectangle, so callers may pass
// null.
engine::Rect ScreenRectOf(engine::SceneObject* object) {
  const engine::RectTransform* rt = object ? engine::RectTransform::Of(object) : nullptr;
  return rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{};
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// ---- Loot box

void RetroStoreLootBoxView::OnCreated() {}

// The parts' own components come after this one's creation: they are looked up at first use.
void RetroStoreLootBoxView::Bind() {
  // The flag is raised before the lookup, so later calls return at once even if a part was still
  // missing then.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RetroStoreLootBoxView::OnBuyPressed() {
  // The press can outlast the view, so the holder's test asks a weak handle whether the view still
  // exists.
  auto self = weak<RetroStoreLootBoxView>();
  _presses.StartCallback(
      _buyButton,
      [this](std::function<void()> done, std::function<void(const std::string&)> failed) {
        // With no handler set, nobody else would answer this press; failing it here ends the
        // request.
        if (!_onBuyPressed) return failed("no purchase");
        _onBuyPressed(_lootBox, ScreenRectOf(_buyButton->sceneObject()), std::move(done), std::move(failed));
      },
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }}, UI::AfterSuccess::TakesPresses);
}

void RetroStoreLootBoxView::Initialize(const Config::RetroStoreLootBox& lootBox, LootBoxBuy onBuyPressed,
                                       LootBoxAction onHintPressed) {
  Bind();
  // The view keeps its own copy, so a later press does not depend on the caller's record.
  _lootBox = lootBox;
  _onBuyPressed = std::move(onBuyPressed);
  _onHintPressed = std::move(onHintPressed);
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_image) _image->Load(config ? config->GetRetroStoreLootBoxImageUrl(lootBox.id) : std::string(), 0.3f);
  SetupPrice();
  // A slot can be filled again after its button was switched off, so each filling switches it back
  // on.
  SetBuyInteractable(true);
}

// A box without a price shows 0.
void RetroStoreLootBoxView::SetupPrice() { SetText(_priceText, std::to_string(_lootBox.price ? _lootBox.price->count : 0)); }

void RetroStoreLootBoxView::SetBuyInteractable(bool interactable) {
  if (_buyButton) _buyButton->SetInteractable(interactable);
}

bool RetroStoreLootBoxView::buyInteractable() const { return _buyButton && _buyButton->interactable(); }

engine::Rect RetroStoreLootBoxView::hintAnchor() const {
  // Without a hint button the whole box serves as the anchor.
  return ScreenRectOf(_hintButton ? _hintButton->sceneObject() : sceneObject());
}

void RetroStoreLootBoxTitleView::Initialize(const Config::RetroStoreLootBox& lootBox, LootBoxBuy onBuyPressed,
                                            LootBoxAction onHintPressed) {
  // The base call comes first: it stores the box and makes the first lookup of the parts, the
  // title among them.
  RetroStoreLootBoxView::Initialize(lootBox, std::move(onBuyPressed), std::move(onHintPressed));
  // The title's component may come after the box's first binding: looked up again while missing.
  if (!_titleText) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  SetText(_titleText, lootBox.name);
}

// ---- Rows

std::vector<RetroStoreLootBoxView*> RetroStoreGeneralWidget::slots() const {
  std::vector<RetroStoreLootBoxView*> found;
  sceneObject()->FindComponentsInChildren<RetroStoreLootBoxView>(found, true);
  return found;
}

void RetroStoreGeneralWidget::Initialize(const std::vector<Config::RetroStoreLootBox>* lootBoxes, LootBoxBuy onBuyPressed,
                                         LootBoxAction onHintPressed) {
  const std::vector<RetroStoreLootBoxView*> views = slots();
  for (size_t i = 0; i < views.size(); ++i) {
    // A null list hides every slot. With 4 slots and 2 boxes, slots 0 and 1 are shown and 2 and 3
    // hidden; with 6 boxes, boxes 4 and 5 get no slot.
    const bool shown = lootBoxes && i < lootBoxes->size();
    views[i]->sceneObject()->SetActive(shown);
    // The callbacks are copied, not moved: each slot keeps its own, and a move would leave the
    // next slot with empty ones.
    if (shown) views[i]->Initialize((*lootBoxes)[i], onBuyPressed, onHintPressed);
  }
}

void RetroStoreSeasonWidget::SetSeason(const std::string& title, uint64_t endTime) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  SetText(_seasonTitle, title);
  // The end time is in Unix seconds and read as UTC: 86400 is midnight at the start of 2 January
  // 1970.
  if (_timer)
    _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(endTime), Utils::DateTimeKind::Utc));
}

// ---- Drop chances

void RetroStoreProbabilityView::Initialize(const std::string& title, const std::string& value) {
  if (!_titleText && !_valueText) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  SetText(_titleText, title);
  SetText(_valueText, value);
}

void RetroStoreProbabilitiesHint::OnCreated() { PopupWithArrow::OnCreated(); }

size_t RetroStoreProbabilitiesHint::rows() const { return _container ? _container->children().size() : 0; }

void RetroStoreProbabilitiesHint::Show(const Config::RetroStoreLootBox& lootBox, engine::Rect anchor) {
  if (!_partsFound) {
    BindDeclaredParts(engine::TemplateParts(sceneObject()));
    // The container decides whether the lookup counts as done; until it is found, each showing
    // searches again.
    _partsFound = _container != nullptr;
  }
  SetText(_title, lootBox.name);
  SetText(_description, lootBox.description);
  // A box without listed chances opens no popup: the call ends before the base class shows
  // anything.
  if (lootBox.probabilities.empty()) return;
  // Rows of the previous showing go first, otherwise the chances of two boxes would add up in one
  // list.
  if (_container)
    for (engine::SceneObject* row : _container->children()) engine::SceneObject::Destroy(row);
  engine::SceneObject* rowTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_rowTemplate");
  if (rowTemplate && _container)
    for (const auto& probability : lootBox.probabilities) {
      engine::SceneObject* row = engine::Instantiate(rowTemplate, _container);
      if (!row) continue;
      row->SetActive(true);
      // A group "Rare" with the chance "5%" becomes the texts "Rare -" and "5%"; the chance is
      // passed on as text, without rounding.
      if (auto* view = row->FindComponent<RetroStoreProbabilityView>())
        view->Initialize(probability.groupName + " -", probability.percent);
    }
  PopupWithArrow::Show(anchor, false);
}

// ---- Balance

void RetroStoreValuePanel::OnCreated() {}
// The profile's event holds a pointer to this panel, so the registration must be gone before the
// panel is.
void RetroStoreValuePanel::OnDestroying() { Unsubscribe(); }

void RetroStoreValuePanel::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Needs a bound hint button; it is called from that button's own press handler.
engine::Rect RetroStoreValuePanel::HintRect() const { return ScreenRectOf(_hintButton->sceneObject()); }

void RetroStoreValuePanel::Initialize(std::function<void(engine::Rect)> onHintPressed) {
  Bind();
  // Leaves the profile of an earlier call before the current one is looked up, as the two may
  // differ.
  Unsubscribe();
  _onHintPressed = std::move(onHintPressed);
  if ((_profile = PlayerStats::OwnProfile())) {
    // The weak token shows later whether the profile's event still exists, which the raw pointer
    // cannot tell.
    _profileLife = _profile->onCrystalCountChanged.lifetime();
    // Removing before adding keeps a single registration, so one change updates the text once.
    _profile->onCrystalCountChanged.Remove({this, &RetroStoreValuePanel::UpdateValue});
    _profile->onCrystalCountChanged.Add({this, &RetroStoreValuePanel::UpdateValue});
  }
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_icon && config) _icon->Load(config->GetProductImageUrl(kCrystals, ProductSize::middle), 0.3f);
  // The event reports later changes, so the present balance is written here.
  UpdateValue();
}

void RetroStoreValuePanel::Unsubscribe() {
  // An expired token means the profile has been destroyed; its pointer is then dropped without
  // being followed.
  if (_profile && !_profileLife.expired()) _profile->onCrystalCountChanged.Remove({this, &RetroStoreValuePanel::UpdateValue});
  _profile = nullptr;
  _profileLife.reset();
}

void RetroStoreValuePanel::UpdateValue() {
  // Reads the profile afresh instead of using _profile, so it also works without a subscription;
  // with no profile the balance shown is 0.
  const Profile* own = PlayerStats::OwnProfile();
  SetText(_valueText, std::to_string(own ? own->crystalCount : 0));
}

std::string RetroStoreValuePanel::shownValue() const { return _valueText ? _valueText->text() : std::string(); }

}  // namespace Vorl
