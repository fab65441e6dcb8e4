/*
 * Fills the player's card from the current profile and keeps its counters current. Start
 * subscribes to product changes, wires the hint buttons and draws the avatar and stats; after that
 * a product change reruns UpdateStats. One table, kHints, ties counters to hint texts and serves
 * tap wiring, hint lookup and zeroing. BindParts runs again before most work, because parts may
 * turn up later than the panel itself, and missing parts are skipped. OnDestroying has to undo the
 * subscription made in Start.
 */
#include "ui/lobby/widgets/ProfilePanel.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/common/Extensions.h"
#include "data/config/Editions.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/ProductType.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/PopupWithAds.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/lobby/top/TopPanelOpen.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl::UI {

namespace {
// Finds the object by name under root and takes its T component. A field already set is kept, so
// repeated calls are harmless; when the object or component is missing the field stays null and a
// later call tries again.
template <class T>
void ProfilePanelBindComponent(T*& field, engine::SceneObject* root, const char* name) {
  if (field) return;
  if (engine::SceneObject* o = engine::TemplateParts(root).FindObject(name)) field = o->FindComponent<T>();
}

// Holds a pointer to member rather than a panel, so one constant table works for any ProfilePanel
// and reads the field as it is bound at that moment.
struct HintRow {
  StatPanel* ProfilePanel::*panel;
  const char* key;
  const char* text;
  AdsRewardType reward;
};
// A counter without a row here gets no tap handler, no hint and no zeroing when the profile is
// missing. Rows with a reward other than none pass it on to the hint popup.
constexpr HintRow kHints[] = {
    {&ProfilePanel::_todPointsStatsPanel, "ostrel_hint_tod_points", "Number of tod points received", AdsRewardType::none},
    {&ProfilePanel::_vorlesStatsPanel, "hint_vorl", "Number of vorles received", AdsRewardType::none},
    {&ProfilePanel::_giftsStatsPanel, "hint_gift", "Number of gifts received", AdsRewardType::none},
    {&ProfilePanel::_kickStatsPanel, "hint_kick", "Number of \"Kick\" bonuses", AdsRewardType::kick},
    {&ProfilePanel::_chancesStatsPanel, "hint_chance", "Number of bonuses \"Increased chances\"", AdsRewardType::chance},
    {&ProfilePanel::_wheelsStatsPanel, "hint_wheel", "Number of bonuses \"Wheel of Fortune\"", AdsRewardType::wheelOfFortune},
    {&ProfilePanel::_robberStatsPanel, "ostrel_robber_tooltip", "Number of \"Robber\" bonuses", AdsRewardType::none},
};
}  // namespace

// ---- StatPanel

void StatPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void StatPanel::SetCount(uint64_t count) {
  // Stored before the text check, so count() is right even for a layout without a count text.
  _count = count;
  if (_countText) _countText->SetText(Vorl::Utils::Extensions::ToStringShort(count, 0));
}

// ---- ProfilePanel

void ProfilePanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  ProfilePanelBindComponent(_playerIcon, root, "_playerIcon");
  ProfilePanelBindComponent(_nameText, root, "_nameText");
  ProfilePanelBindComponent(_vorlesStatsPanel, root, "_vorlesStatsPanel");
  ProfilePanelBindComponent(_todPointsStatsPanel, root, "_todPointsStatsPanel");
  ProfilePanelBindComponent(_giftsStatsPanel, root, "_giftsStatsPanel");
  ProfilePanelBindComponent(_kickStatsPanel, root, "_kickStatsPanel");
  ProfilePanelBindComponent(_chancesStatsPanel, root, "_chancesStatsPanel");
  ProfilePanelBindComponent(_wheelsStatsPanel, root, "_wheelsStatsPanel");
  ProfilePanelBindComponent(_robberStatsPanel, root, "_robberStatsPanel");
  ProfilePanelBindComponent(_hint, root, "_hint");
}

void ProfilePanel::OnCreated() {
  BindParts();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Can run before or after Start, since it binds for itself. The robber counter is shown only while
// its config module is enabled.
void ProfilePanel::Initialize() {
  BindParts();
  if (_robberStatsPanel) _robberStatsPanel->sceneObject()->SetActive(GameConfig::ModuleEnabled<Config::RobberConfig>());
}

void ProfilePanel::Start() {
  BindParts();
  _player = PlayerView();
  // The returned id is kept for RemoveRegistration; 0 stands for no subscription.
  if (_player) _productSubscription = _player->onProductChanged().Add({this, &ProfilePanel::OnProductChanged});
  SetupHints();
  UpdateAvatar();
  UpdateStats();
}

void ProfilePanel::OnDestroying() {
  // The subscription is taken out only while the player state still exists.
  if (_player && _productSubscription && PlayerStats::Current()) _player->onProductChanged().RemoveRegistration(_productSubscription);
  // Clearing both the id and the pointer makes a second call do nothing.
  _productSubscription = 0;
  _player.reset();
}

// The changed product and amount are ignored: any change redraws the name and counters from the
// profile, so the card can't drift from it by adding up differences.
void ProfilePanel::OnProductChanged(const ProductType&, const uint64_t&) { UpdateStats(); }

void ProfilePanel::SetupHints() {
  for (const HintRow& row : kHints) {
    StatPanel* panel = this->*row.panel;
    auto* button = panel ? panel->sceneObject()->FindComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // Clears earlier listeners first, so running this twice still leaves one hint per tap.
    button->onClick.RemoveAllListeners();
    // The listener holds weak handles to both the panel and the counter, so a tap that comes after
    // either is gone does nothing instead of using a dangling pointer.
    auto self = weak<ProfilePanel>();
    auto target = panel->weak<StatPanel>();
    button->onClick.AddListener([self, target] {
      if (auto* p = self.get())
        if (auto* t = target.get()) p->ShowHint(t);
    });
  }
}

void ProfilePanel::ShowHint(StatPanel* panel) {
  if (!_hint || !panel) return;
  // Finds the row by comparing panel pointers. The null check above matters here: a null argument
  // would otherwise match the first counter that isn't bound.
  for (const HintRow& row : kHints)
    if (this->*row.panel == panel) {
      _hint->Show(panel->sceneObject(), Shell::LocalizationData::instance().GetString(row.key, row.text), row.reward);
      return;
    }
}

// Works from a freshly fetched player view, not from _player, so it can be called before Start.
// Without a profile the name is blanked and the counters drop to 0, while the visibility of the
// two edition counters stays as it was.
void ProfilePanel::UpdateStats() {
  BindParts();
  auto player = PlayerView();
  ProfileReadOnly* profile = player ? player->profile() : nullptr;
  auto set = [](StatPanel* panel, uint64_t count) {
    if (panel) panel->SetCount(count);
  };
  if (!profile) {
    if (_nameText) {
      NameWithIconsData empty("", std::string(), false, IconSize::Small, nullptr, 0);
      _nameText->SetNameWithIcons(&empty, false);
    }
    for (const HintRow& row : kHints) set(this->*row.panel, 0);
    return;
  }
  if (_nameText) {
    const NameWithIconsData data = profile->GetNameWithIconsData(IconSize::Large);
    _nameText->SetNameWithIcons(&data, false);
  }
  // The two counters share one slot by edition. In the Party edition the tod points panel is shown
  // and gets todPointsCount, while the vorles panel is hidden and its number isn't updated; in
  // other editions it is the reverse.
  const bool todEdition = GameConfig::IsEdition(Config::Edition::Party);
  if (_todPointsStatsPanel) _todPointsStatsPanel->sceneObject()->SetActive(todEdition);
  if (_vorlesStatsPanel) _vorlesStatsPanel->sceneObject()->SetActive(!todEdition);
  set(todEdition ? _todPointsStatsPanel : _vorlesStatsPanel, todEdition ? profile->todPointsCount() : profile->vorlesCount());
  set(_giftsStatsPanel, profile->giftsCount());
  set(_kickStatsPanel, profile->GetProductsAmount(ProductType::Kick));
  set(_chancesStatsPanel, profile->GetProductsAmount(ProductType::Chance));
  set(_wheelsStatsPanel, profile->GetProductsAmount(ProductType::WheelOfFortune));
  set(_robberStatsPanel, profile->GetProductsAmount(ProductType::Robber));
}

// Leaves the picture untouched when there is no icon, player or profile yet.
void ProfilePanel::UpdateAvatar() {
  BindParts();
  auto player = PlayerView();
  if (_playerIcon && player && player->profile()) _playerIcon->Initialize(player->profile());
}

void ProfilePanel::OnHide() {
  if (_playerIcon) _playerIcon->UnsubscribeFromActiveGoodsChanges();
}

void ProfilePanel::OpenVipSystem() { TopPanelOpen::Open("VipSystemScreen"); }

}  // namespace Vorl::UI

namespace {
// Runs during static initialisation purely for its side effect: the component names become known
// to the registry before they are looked up. The names are strings, so renaming a class doesn't
// rename its key.
[[maybe_unused]] const bool kProfilePanelRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<StatPanel>("StatPanel");
  engine::ComponentRegistry::Register<ProfilePanel>("ProfilePanel");
  return true;
}();
}  // namespace
