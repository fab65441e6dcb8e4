/*
 * Pairs the super-VIP button's data, which answers from borrowed configuration, player and sale
 * objects, with the view that draws it. Init must come before UpdateButton, since it binds the
 * sticker and stores the data that UpdateButton reads.
 */
#pragma once
#include "ui/widgets/effects/AButtonElementView.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class GameConfig;
class PlayerStats;
class VipController;

// Shown while super VIP can be bought by a player who is not super VIP yet.
class SuperVipButtonElementData : public Widgets::ButtonPanelElementData {
 public:
  SuperVipButtonElementData(const GameConfig* config, const PlayerStats* playerStats, const VipController* vipController);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::supervip; }
  bool isButtonActive() const override;
  bool isStickerActive() const;

 private:
  const GameConfig* _config;
  const PlayerStats* _playerStats;
  const VipController* _vipController;
};

class SuperVipButtonElementView : public Widgets::AButtonElementView, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _superVipSaleSticker);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::supervip; }
  void Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) override {
    BindParts();
    // Data of another type is ignored and the earlier _baseData stays, so UpdateButton's cast has
    // to allow for null.
    if (std::dynamic_pointer_cast<SuperVipButtonElementData>(data)) _baseData = std::move(data);
  }
  void UpdateButton() override;

 protected:
  void BindParts() override;
};

}  // namespace Vorl
