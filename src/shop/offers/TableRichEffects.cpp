/*
 * Passes a table's events on to the effects player found on the given layer. Nothing is stored, so
 * the layer is searched on each call, and without a layer or a player the calls have no effect
 * beyond ShowTable's log line.
 */
#include "shop/offers/TableRichEffects.h"

#include "core/utils/log/Logg.h"
#include "shop/offers/RichEffectsRoomPlayer.h"

namespace Vorl::UI::RichEffects {

namespace {
RichEffectsRoomPlayer* TableEffectsPlayerOf(const engine::SceneObject* layer) {
  return layer ? layer->FindComponent<RichEffectsRoomPlayer>() : nullptr;
}
}  // namespace

void TableRichEffects::ShowTable(engine::SceneObject* layer) {
  // A missing player is reported here alone, so the log is not filled by each player who enters or
  // leaves. A null layer stays silent.
  if (RichEffectsRoomPlayer* player = TableEffectsPlayerOf(layer)) player->Initialize();
  else if (layer) Logg::LogError("[TableRichEffects] The table's layer " + layer->name() + " has no effects player");
}

void TableRichEffects::HideTable(engine::SceneObject* layer) {
  if (RichEffectsRoomPlayer* player = TableEffectsPlayerOf(layer)) player->Clear();
}

void TableRichEffects::PlayerEntered(engine::SceneObject* layer, std::shared_ptr<const Profile> profile) {
  if (RichEffectsRoomPlayer* player = TableEffectsPlayerOf(layer)) player->OnUserEnter(std::move(profile));
}

void TableRichEffects::PlayerLeft(engine::SceneObject* layer, std::shared_ptr<const Profile> profile) {
  if (RichEffectsRoomPlayer* player = TableEffectsPlayerOf(layer)) player->OnUserExit(std::move(profile));
}

void TableRichEffects::PlayerGone(engine::SceneObject* layer, uint64_t userId) {
  if (RichEffectsRoomPlayer* player = TableEffectsPlayerOf(layer)) player->RemoveUserEffects(userId);
}

std::vector<std::string> TableRichEffects::PlayedEffects(const engine::SceneObject* layer) const {
  const RichEffectsRoomPlayer* player = TableEffectsPlayerOf(layer);
  // Returns a copy, so effects played later do not change it; empty also stands for no player.
  return player ? player->played : std::vector<std::string>{};
}

}  // namespace Vorl::UI::RichEffects
