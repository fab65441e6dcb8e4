#pragma once
#include "ui/widgets/effects/AButtonElementView.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class DatingRoutesController;
class GameConfig;
class VorlPassController;

// The season pass button: shown while the pass runs (inside the dating routes only where their
// current location allows it); counts a waiting reward, warns, and marks a sale.
class VorlPassButtonElementData : public Widgets::ButtonPanelElementData {
 public:
  VorlPassButtonElementData(const DatingRoutesController* datingRoutesController, const VorlPassController* vorlPassController,
                            const GameConfig* config);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::vorlPass; }
  bool isButtonActive() const override;
  int rewardCount() const;
  bool isWarningCounterActive() const;
  bool isSaleStickerActive() const;

 private:
  const DatingRoutesController* _datingRoutesController;
  const VorlPassController* _vorlPassController;
  const GameConfig* _config;
};

class VorlPassButtonElementView : public Widgets::AButtonElementView, public virtual UI::DeclaredParts {
 public:
  // The button's own parts, or the generic ones of a side button.
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassCounter);
  VORL_OPTIONAL_PART(engine::SceneObject, _counter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _counterText);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassCounterWarning);
  VORL_OPTIONAL_PART(engine::SceneObject, _warningCounter);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassSaleSticker);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::vorlPass; }
  void Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) override {
    BindParts();
    if (std::dynamic_pointer_cast<VorlPassButtonElementData>(data)) _baseData = std::move(data);
  }
  void UpdateButton() override;

 protected:
  void BindParts() override;
};

}  // namespace Vorl
