/*
 * Lets the player give a pass to another player or ask for one, and shows the player's own VIP
 * badge. The panel chooses its buttons from who already has premium and reports a press to the
 * handler as true for give and false for request. The small pair of buttons hides the same two
 * choices behind an expand button and collapses after each. The badge stays hidden unless the VIP
 * system is on and a level source is given.
 */
#include "room/screen/VorlPassRequestGivePanel.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "net/records/SeasonPassRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "shop/payments/VipSystemController.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Room {

VORL_PART_BINDING(Widgets::PopupWithText);
namespace {

// Null before the config exists; the callers treat that like a switched-off feature and hide
// themselves.
const GameConfig* VorlPassRequestGivePanelConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

// Returns 0 when the scene has no player stats, which SetupInteractability takes as an unknown
// player.
uint64_t OwnUserId() {
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats ? stats->profile().userId : 0;
}

// A request button that cannot ask again is dimmed; it still takes taps, which explain why.
constexpr float kDimmedAlpha = 0.5f;

void Dim(engine::Button* button, bool dimmed) {
  if (!button) return;
  if (auto* graphic = button->sceneObject()->FindComponent<engine::Graphic>()) graphic->SetAlpha(dimmed ? kDimmedAlpha : 1.0f);
}

}  // namespace

// ---- The request-or-give panel

void VorlPassRequestGivePanel::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  auto self = weak<VorlPassRequestGivePanel>();
  // Connects a button only if the template has it. The click holds a weak reference, so a tap that
  // arrives after the panel is gone does nothing.
  auto on = [self](engine::Button* button, auto action) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (auto* panel = self.get()) action(*panel);
    });
  };
  on(_giveVpBtnTop, [](VorlPassRequestGivePanel& p) { p.OnGiveButtonPressed(); });
  on(_giveVpBtnBottom, [](VorlPassRequestGivePanel& p) { p.OnGiveButtonPressed(); });
  // Each request button passes itself along, so that the bubble about an earlier request appears
  // at the one that was tapped.
  on(_requestVpBtnTop, [](VorlPassRequestGivePanel& p) { p.ClickRequestVpButtonTrigger(p._requestVpBtnTop); });
  on(_requestVpBtnBottom, [](VorlPassRequestGivePanel& p) { p.ClickRequestVpButtonTrigger(p._requestVpBtnBottom); });
  if (_showMoreToggle)
    _showMoreToggle->onValueChanged.AddListener([self](bool value) {
      if (auto* panel = self.get()) panel->OnShowMoreButtonPressed(value);
    });
}

void VorlPassRequestGivePanel::SetActive(bool active) { sceneObject()->SetActive(active); }

void VorlPassRequestGivePanel::Setup(const ProfileReadOnly* targetPlayer, std::function<void(bool)> pressRequestGiveBtnHandler) {
  const GameConfig* config = VorlPassRequestGivePanelConfig();
  if (!config || !config->requestVorlPassEnabled() || !config->vorlPassEnabled()) {
    SetActive(false);
    return;
  }
  _pressRequestGiveBtnHandler = std::move(pressRequestGiveBtnHandler);
  _targetPlayer = targetPlayer;
  const auto pass = config->vorlPassConfig();
  const bool ownPremium = pass && pass->seasonInfo && pass->seasonInfo->premium;
  const auto targetPass = targetPlayer ? targetPlayer->vorlPassParams() : nullptr;
  const bool targetPremium = targetPass && targetPass->premium;
  // Both premium: nothing to offer, the panel hides. Exactly one premium: a single button.
  // Neither: both choices. A missing pass or target counts as not premium, so a null target with
  // an own premium gives the single give button.
  const VpRequestPanelState state = ownPremium && targetPremium ? VpRequestPanelState::none
                                    : ownPremium != targetPremium ? VpRequestPanelState::single
                                                                  : VpRequestPanelState::doubleChoice;
  SetPanelState(state, ownPremium);
  SetupInteractability();
}

void VorlPassRequestGivePanel::SetPanelState(VpRequestPanelState state, bool ownPremium) {
  _panelState = state;
  if (state == VpRequestPanelState::none) {
    SetActive(false);
    return;
  }
  SetActive(true);
  // The single button uses the bottom sub-panel with the top one hidden: give if the own pass is
  // premium, otherwise request. No order is read or stored in this state.
  if (state == VpRequestPanelState::single) {
    UI::Dialogs::SetShown(_commonTopSubPanel, false);
    UI::Dialogs::SetShown(_commonBottomSubPanel, true);
    UI::Dialogs::SetShown(_giveVpBtnBottom, ownPremium);
    UI::Dialogs::SetShown(_requestVpBtnBottom, !ownPremium);
    return;
  }
  UI::Dialogs::SetShown(_commonTopSubPanel, true);
  UI::Dialogs::SetShown(_commonBottomSubPanel, false);
  // The bottom sub-panel starts closed, so the toggle is reset to match, without a notification
  // that would run OnShowMoreButtonPressed.
  if (_showMoreToggle) _showMoreToggle->SetIsOnWithoutNotify(false);
  // The stored order is 1 when request goes on top; anything else, including nothing stored yet,
  // puts give there.
  _isGiveBtnOnTop = engine::Preferences::GetInt(kModeKey, 0) != 1;
  OrderButtons();
}

// Top and bottom each hold both buttons, and just one of each is shown, so give and request never
// appear twice.
void VorlPassRequestGivePanel::OrderButtons() {
  UI::Dialogs::SetShown(_giveVpBtnTop, _isGiveBtnOnTop);
  UI::Dialogs::SetShown(_requestVpBtnTop, !_isGiveBtnOnTop);
  UI::Dialogs::SetShown(_giveVpBtnBottom, !_isGiveBtnOnTop);
  UI::Dialogs::SetShown(_requestVpBtnBottom, _isGiveBtnOnTop);
}

void VorlPassRequestGivePanel::SetupInteractability() {
  const auto params = _targetPlayer ? _targetPlayer->requestVpParams() : nullptr;
  const uint64_t me = OwnUserId();
  // The check for 0 keeps an unknown own id from matching an entry in the list. The result stays
  // in _alreadyRequested until the next Setup.
  const bool asked = params && me != 0 &&
                     std::find(params->alreadyRequestedVpUsers.begin(), params->alreadyRequestedVpUsers.end(), me) !=
                         params->alreadyRequestedVpUsers.end();
  _alreadyRequested = asked;
  Dim(_requestVpBtnTop, asked);
  Dim(_requestVpBtnBottom, asked);
}

bool VorlPassRequestGivePanel::IsGiveLower() const { return !_isGiveBtnOnTop; }

// Moves the lower choice to the top and remembers it. The value is stored before the flip: with
// give on top, 1 is written and the flag turns false, and the next Setup reads 1 and puts request
// on top again. The toggle is reset silently, so the bottom sub-panel has to be closed here by
// hand.
void VorlPassRequestGivePanel::Swap() {
  engine::Preferences::SetInt(kModeKey, _isGiveBtnOnTop ? 1 : 0);
  _isGiveBtnOnTop = !_isGiveBtnOnTop;
  OrderButtons();
  if (_showMoreToggle) _showMoreToggle->SetIsOnWithoutNotify(false);
  UI::Dialogs::SetShown(_commonBottomSubPanel, false);
}

void VorlPassRequestGivePanel::OnGiveButtonPressed() {
  // Using the lower button makes it the upper one from then on. In the single state the order is
  // left alone, so a press there does not change the stored preference.
  if (_panelState == VpRequestPanelState::doubleChoice && IsGiveLower()) Swap();
  if (_pressRequestGiveBtnHandler) _pressRequestGiveBtnHandler(true);
}

void VorlPassRequestGivePanel::OnRequestButtonPressed() {
  if (_panelState == VpRequestPanelState::doubleChoice && _isGiveBtnOnTop) Swap();
  if (_pressRequestGiveBtnHandler) _pressRequestGiveBtnHandler(false);
}

void VorlPassRequestGivePanel::OnShowMoreButtonPressed(bool value) {
  // Only opening is counted; closing the list sends nothing.
  if (value) Statistic::Send("show_more_vp_click", _targetPlayer ? std::to_string(_targetPlayer->userId()) : "", "premium");
  UI::Dialogs::SetShown(_commonBottomSubPanel, value);
}

// The request buttons stay tappable after a request. Instead of calling the handler again, the tap
// shows a bubble at the button saying that this player was already asked.
void VorlPassRequestGivePanel::ClickRequestVpButtonTrigger(engine::Button* button) {
  if (!_alreadyRequested) {
    OnRequestButtonPressed();
    return;
  }
  // The bubble starts hidden, so it may not have been found when the panel woke.
  if (!_requestVpHint) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_requestVpHint || !button) return;
  const std::string text =
      UI::Dialogs::Loc("ostrel_vorlpass_request_hint_already_asked", "You already requested Vorl Pass from this player");
  _requestVpHint->Show(Utils::Extensions::GetScreenRect(button->rectTransform()), engine::Markup::Plain(text), true, false, nullptr);
}

// ---- The collapsible pair

void VorlPassHudButtons::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Starts collapsed, so a pair used for another player does not stay open from the last one.
void VorlPassHudButtons::Init(const ProfileReadOnly* targetPlayer, std::function<void(bool)> onRequestVpPressed) {
  _targetPlayer = targetPlayer;
  _onRequestVpPressed = std::move(onRequestVpPressed);
  OnCollapseButtonPressed();
}

bool VorlPassHudButtons::isExpanded() const { return _vpButtonsPanel && _vpButtonsPanel->isActive(); }

// Exact mirror of the collapse: the container and the expand button are shown together, and the
// two-choice panel only while both are hidden.
void VorlPassHudButtons::OnExpandButtonPressed() {
  UI::Dialogs::SetShown(_buttonsContainer, false);
  UI::Dialogs::SetShown(_expandButton, false);
  UI::Dialogs::SetShown(_vpButtonsPanel, true);
}

void VorlPassHudButtons::OnCollapseButtonPressed() {
  UI::Dialogs::SetShown(_buttonsContainer, true);
  UI::Dialogs::SetShown(_expandButton, true);
  UI::Dialogs::SetShown(_vpButtonsPanel, false);
}

void VorlPassHudButtons::OnGiveButtonPressed() {
  // The handler runs before the collapse, so it still finds the pair as the player left it.
  if (_onRequestVpPressed) _onRequestVpPressed(true);
  OnCollapseButtonPressed();
}

void VorlPassHudButtons::OnRequestButtonPressed() {
  if (_onRequestVpPressed) _onRequestVpPressed(false);
  OnCollapseButtonPressed();
}

// ---- The local player's VIP badge

void VipSystemBadgePanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Sprites already filled in are kept; the template's table is parsed only when there are none.
  if (_vipSystemBadgeData._badgeInfos.empty())
    if (auto table = engine::TemplateValue(sceneObject(), "badgeSprites"))
      _vipSystemBadgeData = Widgets::VipSystemBadgeData::Parse(*table);
}

void VipSystemBadgePanel::Initialize(const VipSystemController* vipSystemController, Widgets::VipSystemBadgeSize badgeSize) {
  InitializeBadge(vipSystemController, badgeSize);
}

void VipSystemBadgePanel::InitializeBadge(const IVipLevelSource* levelSource, Widgets::VipSystemBadgeSize badgeSize) {
  // Hidden first, so each early return below leaves no badge. Calling it again after the feature
  // goes off therefore removes a badge shown before.
  sceneObject()->SetActive(false);
  const GameConfig* config = VorlPassRequestGivePanelConfig();
  if (!config || !config->vipSystemEnabled() || !levelSource) return;
  _vipSystemController = levelSource;
  // If no sprite matches the level and size, the image keeps the one it has and the badge is still
  // shown.
  if (_image)
    if (auto sprite = _vipSystemBadgeData.GetSprite(levelSource->currentLevelNumber(), badgeSize)) _image->SetSprite(*sprite);
  sceneObject()->SetActive(true);
}

}  // namespace Vorl::Room

namespace {
// The initializer runs once as the program loads and registers the three components by name; the
// bool exists only to give it a place to run.
[[maybe_unused]] const bool kVorlPassPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::VorlPassRequestGivePanel>("VorlPassRequestGivePanel");
  engine::ComponentRegistry::Register<Vorl::Room::VorlPassHudButtons>("VorlPassHudButtons");
  engine::ComponentRegistry::Register<Vorl::Room::VipSystemBadgePanel>("VipSystemBadgePanel");
  return true;
}();
}  // namespace
