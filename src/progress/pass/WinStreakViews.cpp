/*
 * Fills the win-streak widgets from plain data: texts and prize, avatars, stage pictures and the
 * countdown. The game field passes statuses to its stage views and players to its avatars, then
 * moves the group of avatars onto the active stage. Each component looks up its parts on creation
 * and again in Initialize, and parts missing from a layout are skipped. Initialize can be called
 * repeatedly on the same widgets, so it also hides what an earlier call had shown.
 */
#include "progress/pass/WinStreakViews.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "ui/widgets/TimerBase.h"
#include "progress/pass/PassViewParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

// The header only forward-declares the part types, so their bindings stand here, where the full
// types are included. A new type used in a VORL_DECLARED_OPTIONAL_PART needs its line too.
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);
VORL_PART_BINDING(Vorl::Widgets::Timer);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Text);

namespace Vorl {


// ---- Header

void WinStreakHeader::OnCreated() { BindParts(); }

void WinStreakHeader::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void WinStreakHeader::Initialize(const std::string& title, const std::string& description, const std::optional<ProductBasic>& product) {
  BindParts();
  if (_titleText) _titleText->SetText(title);
  if (_descriptionText) _descriptionText->SetText(description);
  // A tour without a main prize shows an empty prize slot rather than a stale one.
  UI::Dialogs::SetShown(_productView, product.has_value());
  // The old picture and count stay in their texts, but the slot around them is hidden by now.
  if (!product) return;
  if (_productIcon) _productIcon->SetText(VorlPassProductIcon(product->id));
  // A count of 3 reads "x3".
  if (_productCount) _productCount->SetText("x" + std::to_string(product->count));
}

void WinStreakHeader::ShowHint() {
  BindParts();
  // The hint needs both the popup and the rectangle it points at; without either, the press does
  // nothing.
  if (!_popupWithText || !_targetRectHint) return;
  const std::string text = Shell::LocalizationData::instance().GetString("ostrel_win_strike_hint_title",
                                                                         "The main prize will be divided between the winners!");
  // The rectangle is measured at each press, so the popup follows the current layout.
  _popupWithText->Show(Utils::Extensions::GetScreenRect(_targetRectHint), engine::Markup::Plain(text), true, false, nullptr);
}

// ---- One player

void WinStreakUserAvatar::OnCreated() { BindParts(); }

void WinStreakUserAvatar::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void WinStreakUserAvatar::Initialize(const ShortProfile& profile) {
  BindParts();
  // The field switches off slots without a player, so a reused slot has to be switched on again.
  sceneObject()->SetActive(true);
  if (_avatar) _avatar->LoadAvatar(profile.photo, false);
  const Profile* own = PlayerStats::OwnProfile();
  // The frame marks the player's own avatar. Before the own profile is known, no avatar is marked.
  UI::Dialogs::SetShown(_selectedFrame, own && own->userId == profile.userId);
}

bool WinStreakUserAvatar::selected() const {
  // The slot itself is checked as well, because a slot that was switched off may still have its
  // frame on from an earlier player.
  return sceneObject()->isActive() && _selectedFrame && _selectedFrame->isActive();
}

// ---- Stages

const WinStreakStageDataInfo* WinStreakStageData::GetDataInfo(WinStreakStageStatus status) const {
  // The returned pointer leads into _dataInfos, so it is good only until that list changes.
  for (const auto& info : _dataInfos)
    if (info.status == status) return &info;
  return nullptr;
}

void WinStreakStageView::OnCreated() { BindParts(); }

void WinStreakStageView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void WinStreakStageView::Initialize(WinStreakStageStatus status) {
  BindParts();
  const WinStreakStageDataInfo* info = _stageData.GetDataInfo(status);
  // A status without an entry clears the picture, so the one from an earlier status doesn't
  // remain.
  if (_stagePlace) _stagePlace->SetSprite(info ? info->icon : std::string());
  UI::Dialogs::SetShown(_loseIconContainer, status == WinStreakStageStatus::Passed);
}

bool WinStreakStageView::loseIconShown() const { return _loseIconContainer && _loseIconContainer->isActive(); }

const std::string& WinStreakStageView::shownIcon() const {
  // The method returns a reference, so the empty string must outlive the call.
  static const std::string kNone;
  return _stagePlace ? _stagePlace->sprite() : kNone;
}

// ---- The field

void WinStreakGameField::OnCreated() { BindParts(); }

void WinStreakGameField::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The children are collected only while the list is empty, so repeated binding adds no
  // duplicates. Once some are found, children added later are not picked up.
  if (_stageViews.empty())
    for (int i = 1;; ++i) {
      engine::SceneObject* stage = root->FindChild("_stage" + std::to_string(i));
      auto* view = stage ? stage->FindComponent<WinStreakStageView>() : nullptr;
      // Numbering must have no gaps: with _stage1, _stage2 and _stage4, the list ends after two. A
      // child without the component ends it as well.
      if (!view) break;
      _stageViews.push_back(view);
    }
  if (_usersList.empty())
    for (int i = 1;; ++i) {
      engine::SceneObject* user = root->FindChild("_user" + std::to_string(i));
      auto* avatar = user ? user->FindComponent<WinStreakUserAvatar>() : nullptr;
      // The same rule holds for the players' slots.
      if (!avatar) break;
      _usersList.push_back(avatar);
    }
}

void WinStreakGameField::Initialize(const std::vector<WinStreakStageStatus>& statuses, const std::vector<ShortProfile>& players) {
  BindParts();
  // A field laid out with more stages than the tour has leaves the extra ones as they were.
  engine::SceneObject* activeContainer = nullptr;
  // Stops at the shorter list: 5 views and 3 statuses set the first 3 views. If no stage among
  // them is active, the players' container stays under its present parent.
  for (size_t i = 0; i < _stageViews.size() && i < statuses.size(); ++i) {
    _stageViews[i]->Initialize(statuses[i]);
    if (statuses[i] == WinStreakStageStatus::Active) activeContainer = _stageViews[i]->userAvatarContainer();
  }
  // The players stand on the active stage.
  if (activeContainer && _usersContainer && _usersContainer->parent() != activeContainer) _usersContainer->SetParent(activeContainer);
  // Each slot is visited, so those left from a larger group are hidden: 5 slots and 3 players hide
  // the last 2. Players beyond the slots are not drawn.
  for (size_t i = 0; i < _usersList.size(); ++i) {
    if (i < players.size()) _usersList[i]->Initialize(players[i]);
    else _usersList[i]->sceneObject()->SetActive(false);
  }
}

// ---- Room button

void WinStreakRoomButton::OnCreated() { BindParts(); }

void WinStreakRoomButton::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void WinStreakRoomButton::Initialize(const WinStreakService* winStreakService, std::function<void()> onPressed) {
  BindParts();
  _winStreakService = winStreakService;
  _onPressed = std::move(onPressed);
  // The end time is worked out once here, so a changed tour needs another Initialize. It is marked
  // as UTC because Unix seconds count from a UTC moment.
  if (_timer && _winStreakService)
    _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(_winStreakService->GetFinishTime(), Utils::DateTimeKind::Utc));
}

void WinStreakRoomButton::Press() {
  // A button set up without a callback ignores the press.
  if (_onPressed) _onPressed();
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation and registers each component under its class name.
// The constant exists only to trigger that call, and a new component of these views needs its own
// line here.
[[maybe_unused]] const bool kWinStreakViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WinStreakHeader>("WinStreakHeader");
  engine::ComponentRegistry::Register<Vorl::WinStreakUserAvatar>("WinStreakUserAvatar");
  engine::ComponentRegistry::Register<Vorl::WinStreakStageView>("WinStreakStageView");
  engine::ComponentRegistry::Register<Vorl::WinStreakGameField>("WinStreakGameField");
  engine::ComponentRegistry::Register<Vorl::WinStreakRoomButton>("WinStreakRoomButton");
  return true;
}();
}  // namespace
