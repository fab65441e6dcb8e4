#include "social/relations/RelationshipProfileWidgets.h"

#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/config/ModulesConfig.h"
#include "social/relations/LoveHouseScreen.h"
#include "social/relations/RelationshipController.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(WeddingRingView);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Text);

// ---- Defenders

void DefendersCounterWidget::OnCreated() { Bind(); }

// A child's button may come after this component: looked up until found, listened to once.
void DefendersCounterWidget::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void DefendersCounterWidget::Initialize(int32_t count, std::function<void()> buttonPressed) {
  Bind();
  _count = count;
  _buttonPressed = std::move(buttonPressed);
  if (_countText) _countText->SetText(std::to_string(count));
}

// ---- Proposal

void WeddingProposalWidget::OnCreated() { Bind(); }

// A child's button may come after this component: looked up until found, listened to once.
void WeddingProposalWidget::Bind() {
  if (!_makeProposalButton) BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void WeddingProposalWidget::Initialize(std::function<void()> onProposalButtonPressed) {
  Bind();
  _onProposalButtonPressed = std::move(onProposalButtonPressed);
}

// ---- Love house

void LoveHouseProfileWidget::OnCreated() { Bind(); }

void LoveHouseProfileWidget::Bind() {
  // The avatar's, the ring's and the button's components may come after this one's creation:
  // looked up until found (the button listened to once).
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void LoveHouseProfileWidget::Initialize(uint64_t userId, const Config::LoveHouseConfig& house, std::function<void()> onPressed) {
  Bind();
  _onPressed = std::move(onPressed);
  // The partner is the first one who is not the profile's owner.
  const ShortProfile* partner = nullptr;
  for (const auto& p : house.partners)
    if (p.userId != userId) {
      partner = &p;
      break;
    }
  if (_partnerAvatar && partner) _partnerAvatar->LoadAvatar(partner->photo, false);
  if (_ringView) _ringView->Init(house.publicRing, WeddingRingTier::Static);
  if (_pointsText) _pointsText->SetText(WeddingShortPoints(house.lovePoints));
}

// ---- Love house on a room's card

void LoveHouseRoomWidget::OnCreated() { Bind(); }

void LoveHouseRoomWidget::Bind() {
  // A child's button may come after this component: looked up until found, listened to once.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

const ShortProfile* LoveHouseRoomWidget::CardPartner(const Config::LoveHouseConfig& config, uint64_t cardUserId) {
  for (const ShortProfile& partner : config.partners)
    if (partner.userId != cardUserId) return &partner;
  return nullptr;
}

void LoveHouseRoomWidget::Init(const Config::LoveHouseConfig& config, uint64_t cardUserId, std::function<void()> onGoLoveHousePressed) {
  Bind();
  _onGoLoveHousePressed = std::move(onGoLoveHousePressed);
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  const std::string urlTemplate =
      record && record->loveHouseInfo ? record->loveHouseInfo->houseMiniImageUrlTemplate : std::string();
  if (_background) _background->Load(LoveHouseImageUrl(urlTemplate, config.currentLevel), 0.3f);
  if (_ringView) _ringView->Init(config.publicRing, WeddingRingTier::Static);
  // The card's player is one of the couple: the other is shown, and nobody without one.
  const ShortProfile* partner = CardPartner(config, cardUserId);
  if (_avatar) {
    UI::Dialogs::SetShown(_avatar->sceneObject(), partner != nullptr);
    if (partner) _avatar->LoadAvatar(partner->photo, false);
  }
  if (_name) _name->SetText(partner ? partner->firstName : std::string());
  if (_description)
    _description->SetText(UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_love_house_days_together", "{days} days together"),
                                                  "{days}", std::to_string(LoveHouseDaysTogether(config.coupleTime))));
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kRelationshipProfileWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DefendersCounterWidget>("DefendersCounterWidget");
  engine::ComponentRegistry::Register<Vorl::WeddingProposalWidget>("WeddingProposalWidget");
  engine::ComponentRegistry::Register<Vorl::LoveHouseProfileWidget>("LoveHouseProfileWidget");
  engine::ComponentRegistry::Register<Vorl::LoveHouseRoomWidget>("LoveHouseRoomWidget");
  return true;
}();
}  // namespace
