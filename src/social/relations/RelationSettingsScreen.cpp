/*
 * Shows the settings of a pair, opens one setting's dialog and keeps the accepted choice.
 * OnShowing copies the parameters into _screenParameters and the view builds one element per
 * setting from that copy. A press travels from the element through the view to OnSettingPressed,
 * whose dialog calls back into OnSettingApply. The relations service then answers, and
 * OnRequestSuccess writes the new id into _screenParameters and builds the list again. Callbacks
 * that may come late hold a weak reference to _life, or a weak handle to the view, and do nothing
 * once it has gone.
 */
#include "social/relations/RelationSettingsScreen.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "dialogs/social/RelationSettingsDialog.h"
#include "social/relations/RelationItemsSettings.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "social/SocialCollaborators.h"
#include "social/relations/AdvancedRelationsScreen.h"
#include "social/relations/RelationsService.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::Relations {

using Network::RelationSettingType;

VORL_SCREEN_RESOURCE(RelationSettingsScreen, "RelationSettingsScreen", RelationSettingsScreenView)

namespace {

// Null while no Openers instance exists, so each caller tests it and then opens or leaves nothing.
UI::Openers* RelationSettingsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The gallery's pair: four settings, the partner's name with markup.
RelationSettingsScreenParameters GalleryRelationSettings() {
  RelationSettingsScreenParameters p;
  p.otherProfile = std::make_shared<ShortProfile>();
  p.otherProfile->userId = 7002;
  p.otherProfile->firstName = "<b>Bold</b> Ben";
  const std::pair<RelationSettingType, const char*> kinds[] = {{RelationSettingType::VorlAnimation, "Mutual vorl"},
                                                               {RelationSettingType::MoveCenterAnimation, "Move to the centre"},
                                                               {RelationSettingType::IncreaseChance, "Chance increase"},
                                                               {RelationSettingType::PrivateBackground, "Chat background"}};
  for (const auto& [type, name] : kinds) {
    Network::RelationSetting setting;
    setting.settingType = type;
    setting.title = name;
    setting.values = {{true, 1, 1}, {false, 2, 3}};
    setting.currentSettingId = 1;
    p.settings.push_back(setting);
  }
  return p;
}

}  // namespace

VORL_GALLERY_SAMPLE(RelationSettingsScreen, "default", [] { return std::any(GalleryRelationSettings()); })

// ---- Icons

const IconSettings& IconSettings::Default() {
  // Built on the first call and kept for the whole run, so pointers into its list stay valid.
  static const IconSettings settings{{{RelationSettingType::VorlAnimation, "💞"},
                                      {RelationSettingType::MoveCenterAnimation, "✨"},
                                      {RelationSettingType::IncreaseChance, "🍀"},
                                      {RelationSettingType::PrivateBackground, "🖼"}}};
  return settings;
}

// The first entry of the type wins. The pointer leads into iconSettings, so it lasts only while
// that vector is unchanged, and callers must test it for null.
const IconSetting* IconSettings::GetIconSettingsByType(RelationSettingType settingType) const {
  for (const IconSetting& setting : iconSettings)
    if (setting.settingType == settingType) return &setting;
  Logg::LogError("[IconSettings] Unable to find icon settings for type:" + std::to_string(static_cast<int>(settingType)) +
                 ", default returned!");
  return nullptr;
}

// ---- Element

void RelationSettingElement::Init(const Network::RelationSetting& setting,
                                  std::function<void(const Network::RelationSetting&)> onValueChanged) {
  // Bound here as well as in OnCreated, so the writes to title and icon below don't depend on
  // OnCreated having run.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A copy, not a link to the screen's list: a later change there reaches this element only
  // through another Init.
  _setting = setting;
  _onValueChanged = std::move(onValueChanged);
  // The server's title: plain.
  if (title) title->SetText(setting.title);
  // A type without an entry leaves the icon's text as it was; the title is set either way.
  if (const IconSetting* entry = IconSettings::Default().GetIconSettingsByType(setting.settingType))
    if (icon) icon->SetText(entry->icon);
}

void RelationSettingElement::Press() {
  if (_onValueChanged) _onValueChanged(_setting);
}

// ---- Model

RelationsService* RelationSettingsScreen::Service() const {
  // Looked up afresh on each call, and null when the links give no collaborators, so callers check
  // the result before use.
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  return social ? social->relationsService : nullptr;
}

// The pointer form of any_cast gives null for an empty or foreign parameter instead of throwing.
// In that case the screen goes back, yet the base OnShowing below still runs, and openOnStart
// stays Default so no dialog follows.
engine::Routine RelationSettingsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  const auto* given = std::any_cast<RelationSettingsScreenParameters>(&parameter);
  RelationSettingType openOnStart = RelationSettingType::Default;
  if (!given) {
    GoToPreviousScreen();
  } else {
    _screenParameters = *given;
    // Taken out now because `given` points into `parameter`, which is moved away before the value
    // is needed.
    openOnStart = given->settingOpenedOnStart;
    if (auto* view = _view()) view->Init(_screenParameters.otherProfile, _screenParameters.settings);
  }
  // The screen may be destroyed while the base routine is suspended. The check after the co_await
  // must come before any member is touched.
  std::weak_ptr<char> life = _life;
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
  // Default stands for no setting to open. Any other type opens its dialog only after the base
  // showing has finished.
  if (life.expired() || openOnStart == RelationSettingType::Default) co_return;
  const auto& settings = _screenParameters.settings;
  // Only the first setting of that type is opened; if the list has none, the screen just stays on
  // the list.
  auto first = std::find_if(settings.begin(), settings.end(),
                            [openOnStart](const Network::RelationSetting& s) { return s.settingType == openOnStart; });
  if (first != settings.end()) OnSettingPressed(*first);
}

// An empty list counts like a missing configuration: with {5, 8} the price is 5, with {} it is 3.
int RelationSettingsScreen::BaseIncrementPrice() const {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || config->incrementChancesData.empty()) return BASE_INC_PRICE;
  return config->incrementChancesData.front();
}

// Makes a new object on each call and never returns null. Without the items table the looks keep
// their own defaults and an empty settingsData.
std::shared_ptr<const SettingItemLooks> RelationSettingsScreen::ItemLooks() {
  auto made = std::make_shared<SettingItemLooks>();
  if (const RelationItemsSettings* settings = RelationItemsSettings::instance()) {
    made->defaultIcon = settings->GetDefaultIcon();
    made->defaultColor = settings->GetDefaultColor();
    for (const SettingData& d : settings->settingsData)
      made->settingsData.push_back({d.id, d.icon, d.color, d.type, d.skeletonDataAsset, d.isDefault});
  }
  return made;
}

// Gives the dialog its own copy of the setting, so rebuilding the list, which destroys the pressed
// element, doesn't disturb an open dialog.
void RelationSettingsScreen::OnSettingPressed(const Network::RelationSetting& setting) {
  FeatureDialogs::RelationSettingsDialogParameters params;
  params.profile = _screenParameters.profile;
  params.otherProfile = _screenParameters.otherProfile;
  params.setting = setting;
  params.baseIncrementPrice = BaseIncrementPrice();
  params.itemsSettings = ItemLooks();
  // The dialog may call back after this screen has gone, so the lambda tests `life` before it uses
  // `this`.
  std::weak_ptr<char> life = _life;
  params.onSettingApply = [this, life](int settingId, RelationSettingType settingType) {
    if (!life.expired()) OnSettingApply(settingId, settingType);
  };
  if (UI::Openers* ui = RelationSettingsUi()) ui->ShowDialogImmediately<FeatureDialogs::RelationSettingsDialog>(std::any(params));
}

// Without a service or a partner profile nothing is sent and no toast is shown, since the request
// needs the partner's userId.
void RelationSettingsScreen::OnSettingApply(int settingId, RelationSettingType settingType) {
  RelationsService* relations = Service();
  if (!relations || !_screenParameters.otherProfile) return;
  // The answer arrives later, so both callbacks check that the screen still exists; after it has
  // gone, even the failure toast is left out.
  std::weak_ptr<char> life = _life;
  // Only the server's acceptance changes the choice; a refusal keeps the old one.
  relations->SetRelationSetting(_screenParameters.otherProfile->userId, settingId, settingType,
                                [this, life](int id, RelationSettingType type) {
                                  if (!life.expired()) OnRequestSuccess(id, type);
                                },
                                [life] {
                                  if (!life.expired()) UI::Dialogs::ShowActionFailedToast();
                                });
}

// Records the choice in the screen's own copy first, then rebuilds the view from it. For example,
// a setting with currentSettingId 1 and an accepted id of 2 becomes 2, and its new element carries
// 2 into the next dialog. An unknown type changes no setting, but the list is still rebuilt.
void RelationSettingsScreen::OnRequestSuccess(int settingId, RelationSettingType settingType) {
  auto& settings = _screenParameters.settings;
  auto first = std::find_if(settings.begin(), settings.end(),
                            [settingType](const Network::RelationSetting& s) { return s.settingType == settingType; });
  if (first != settings.end()) first->currentSettingId = settingId;
  // The elements keep the setting they were made with: the next press must see the new choice.
  if (auto* view = _view()) view->Init(_screenParameters.otherProfile, settings);
}

// Reached from the back button and from OnShowing when its parameter doesn't fit, so the statistic
// is sent in both cases.
void RelationSettingsScreen::GoToPreviousScreen() {
  Statistic::Send(AdvancedRelationsScreen::kButtonClickStat, kBackStatValue, "");
  if (UI::Openers* ui = RelationSettingsUi()) ui->ShowPreviousScreen();
}

// ---- View

void RelationSettingsScreenView::Init(const std::shared_ptr<ShortProfile>& profile,
                                      const std::vector<Network::RelationSetting>& settings) {
  // A player's name: as typed.
  if (playerName) playerName->SetText(profile ? profile->firstName : std::string());
  // Looked up once and kept, because Init runs again after every accepted change.
  if (!_settingElementPrefab) _settingElementPrefab = engine::TemplateParts(sceneObject()).GetTemplate("settingElementPrefab");
  // Comes before the check below, so old elements go even when no new ones can be built, and a
  // repeated Init doesn't double the list.
  Clear();
  if (!settingsContainer || !_settingElementPrefab) return;
  // A press may arrive when the view or its model has gone; the weak handle and the null tests in
  // the callback then drop it.
  auto self = weak<RelationSettingsScreenView>();
  for (const Network::RelationSetting& setting : settings) {
    engine::SceneObject* made = engine::Instantiate(_settingElementPrefab, settingsContainer);
    if (!made) continue;
    // Switches the instance on whatever state the template was left in.
    made->SetActive(true);
    auto* element = made->FindComponent<RelationSettingElement>();
    // An instance without the component isn't listed in _createdSettings, but it stays in the
    // container until Clear.
    if (!element) continue;
    element->Init(setting, [self](const Network::RelationSetting& pressed) {
      auto* v = self.get();
      if (auto* m = v ? v->_viewModel() : nullptr) m->OnSettingPressed(pressed);
    });
    _createdSettings.push_back(element);
  }
}

// Walks the container's children rather than _createdSettings, so instances that never got an
// element go too. The loop runs over a copy of the child list, as destroying a child may change
// the original. The stored pointers own nothing and are dropped along with their objects.
void RelationSettingsScreenView::Clear() {
  if (settingsContainer)
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(settingsContainer->children())) engine::SceneObject::Destroy(child);
  _createdSettings.clear();
}

// Hiding empties the list, so the next showing has to call Init to fill it again.
void RelationSettingsScreenView::OnHide() { Clear(); }

}  // namespace Vorl::Relations

namespace {
// The initializer runs at program start and registers the component by name; the constant exists
// only to trigger that and is never read.
[[maybe_unused]] const bool kRelationSettingElementRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::RelationSettingElement>("RelationSettingElement");
  return true;
}();
}  // namespace
