/*
 * Runs the mutual and partner animations over the table and decides when their promotion may show.
 * Setup has to come first, since it stores the view and creates the layer in which the player, the
 * hint and the provider are looked up. OnShow then starts the mutual controller, which calls back
 * with an effect id for the promotion check, and OnHide clears both controllers but keeps them for
 * the next showing.
 */
#include "room/screen/RoomTableAnimations.h"

#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "room/game/RoomState.h"
#include "room/screen/MutualVorlRoomController.h"
#include "room/screen/RelationshipPartnerAnimator.h"
#include "room/screen/RoomScreenView.h"
#include "social/relations/RelationsService.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

// Constructor and destructor are defined here because the unique_ptr members point to types the
// header only declares; deleting them needs the full types.
RoomTableAnimations::RoomTableAnimations() = default;
RoomTableAnimations::~RoomTableAnimations() = default;

void RoomTableAnimations::Setup(RoomScreenView* view) {
  _view = view;
  // A repeated call updates the view but makes no second layer. If the layer has been destroyed,
  // the weak handle is empty and a new one is made.
  if (!view || _layer.get()) return;
  engine::SceneObject* layer = engine::Prefabs::Instantiate(kPrefab, view->sceneObject());
  if (!layer) return;
  if (auto* rect = engine::RectTransform::Of(layer)) rect->FillParent();
  _layer = layer->weak();
}

MutualVorlAnimationPlayer* RoomTableAnimations::player() const {
  engine::SceneObject* layer = _layer.get();
  return layer ? layer->FindComponentInChildren<MutualVorlAnimationPlayer>(true) : nullptr;
}

MutualVorlAnimatedHint* RoomTableAnimations::hint() const {
  engine::SceneObject* layer = _layer.get();
  return layer ? layer->FindComponentInChildren<MutualVorlAnimatedHint>(true) : nullptr;
}

void RoomTableAnimations::OnShow(const RoomCollaborators* game, RoomState* room) {
  _game = game;
  engine::SceneObject* layer = _layer.get();
  // The controller is made once and initialised again at each show, as the room may differ.
  if (!_mutual) _mutual = std::make_unique<MutualVorlRoomController>();
  auto* provider = layer ? layer->FindComponentInChildren<MutualVorlAnimationSoProvider>(true) : nullptr;
  _mutual->Initialize(_view, room, player(), provider, [this](int id) { CheckPromoMutualVorlAnimationHint(id); });
}

void RoomTableAnimations::CheckRelationshipPartnerAnimatedController(bool isResuming) {
  const auto relationship = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  // A missing config or missing flirtation info counts as interval 0, which starts no partner
  // animation.
  const int interval = relationship && relationship->flirtationInfo ? relationship->flirtationInfo->roomAnimationInterval : 0;
  if (interval >= 1 && _view) {
    if (!_partners) _partners = std::make_unique<RelationshipPartnerAnimator>();
    _partners->Initialize(_view->playerSlots(), interval, isResuming);
  }
}

void RoomTableAnimations::OnHide() {
  if (_mutual) _mutual->Clear();
  if (_partners) _partners->Clear();
  if (auto* p = player()) p->SetActive(false);
}

void RoomTableAnimations::CheckPromoMutualVorlAnimationHint(int effectId) {
  RelationsService* relations = _game ? _game->relationsService : nullptr;
  const int maximum = relations ? relations->mutualVorlAnimationHintMaxShownAmount() : 0;
  // The limit is 0 without a relations service, and also before OnShow has supplied the
  // collaborators.
  if (maximum == 0) return;
  const char* key = PlayerPrefsKeys::mutualVorlAnimationHintShownAmount;
  const int count = engine::Preferences::GetInt(key, 0);
  if (count >= maximum) return;
  // The count is kept in the preferences, so it lasts between sessions. With a maximum of 3,
  // stored counts 0, 1 and 2 each allow a showing and write 1, 2 and 3; the next call finds 3 and
  // returns.
  engine::Preferences::SetInt(key, count + 1);
  Statistic::Send("hint_show", "PromoMutualVorlAnimation", "Room");
  MutualVorlAnimatedHint* promotion = hint();
  if (!promotion) return;
  const RoomCollaborators* game = _game;
  // The callback captures plain values and not this object. Writing the maximum makes the count
  // check above fail from then on: a press at count 1 of 3 stores 3.
  promotion->Show([game, effectId, maximum, key] {
    // One press and the promotion is done for good.
    engine::Preferences::SetInt(key, maximum);
    if (game && game->openers) game->openers->OpenHowToGetMutualVorlAnimatedDialog(effectId, "Room");
  });
}

}  // namespace Vorl::Room
