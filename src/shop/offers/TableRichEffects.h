#pragma once
// The players' rich enter and exit effects over another table: the table's effects layer carries
// the room's effects player, which this service drives for the table.

#include "ui/framework/TableRichEffects.h"

namespace Vorl::UI::RichEffects {

class TableRichEffects final : public ITableRichEffects {
 public:
  void ShowTable(engine::SceneObject* layer) override;
  void HideTable(engine::SceneObject* layer) override;
  void PlayerEntered(engine::SceneObject* layer, std::shared_ptr<const Profile> profile) override;
  void PlayerLeft(engine::SceneObject* layer, std::shared_ptr<const Profile> profile) override;
  void PlayerGone(engine::SceneObject* layer, uint64_t userId) override;
  std::vector<std::string> PlayedEffects(const engine::SceneObject* layer) const override;
};

}  // namespace Vorl::UI::RichEffects
