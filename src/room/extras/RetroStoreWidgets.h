#pragma once
// The parts of the retro store screen: a loot box with its picture, price and buy and hint
// controls; the general and the season rows of boxes; the drop-chance popup; the crystal balance.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/OffersConfigRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/RequestControls.h"
#include "ui/widgets/popups/PopupWithArrow.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl::Widgets {
class TimerEx;
}

namespace Vorl {

class Profile;

// Reports the box and the screen rectangle of the control that was pressed.
using LootBoxAction = std::function<void(const Config::RetroStoreLootBox& lootBox, engine::Rect rect)>;
// A box's purchase: as the action, with its answer (`done` or `failed`, once).
using LootBoxBuy = std::function<void(const Config::RetroStoreLootBox& lootBox, engine::Rect rect, std::function<void()> done,
                                      std::function<void(const std::string&)> failed)>;

class RetroStoreLootBoxView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_image", "_buyButton", "_priceText", "_hintButton" (its rectangle anchors
  // the hints); "_titleText" in the season's boxes.
  virtual void Initialize(const Config::RetroStoreLootBox& lootBox, LootBoxBuy onBuyPressed, LootBoxAction onHintPressed);
  virtual void SetupPrice();
  void SetBuyInteractable(bool interactable);
  bool buyInteractable() const;
  const Config::RetroStoreLootBox& lootBox() const { return _lootBox; }
  engine::Button* buyButton() const { return _buyButton; }
  engine::Button* hintButton() const { return _hintButton; }
  engine::Rect hintAnchor() const;

 protected:
  void OnCreated() override;
  void Bind();

  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  VORL_OPTIONAL_BUTTON(_buyButton, OnBuyPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_OPTIONAL_BUTTON(_hintButton, if (_onHintPressed) _onHintPressed(_lootBox, hintAnchor()));
  Config::RetroStoreLootBox _lootBox;
  LootBoxBuy _onBuyPressed;
  LootBoxAction _onHintPressed;
  UI::RequestControls _presses;

 private:
  // Off until the answer, so a second tap cannot buy twice; a box may be bought again after it.
  void OnBuyPressed();
  bool _bound = false;
};

class RetroStoreLootBoxTitleView : public RetroStoreLootBoxView {
 public:
  void Initialize(const Config::RetroStoreLootBox& lootBox, LootBoxBuy onBuyPressed, LootBoxAction onHintPressed) override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
};

// A fixed row of box slots: slot i shows box i when there is one, and is hidden otherwise.
class RetroStoreGeneralWidget : public engine::Component {
 public:
  void Initialize(const std::vector<Config::RetroStoreLootBox>* lootBoxes, LootBoxBuy onBuyPressed, LootBoxAction onHintPressed);
  std::vector<RetroStoreLootBoxView*> slots() const;
};

class RetroStoreSeasonWidget : public RetroStoreGeneralWidget, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_seasonTitle" and "_timer" (a countdown).
  void SetSeason(const std::string& title, uint64_t endTime);

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _seasonTitle);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
};

// One row of the drop chances: the group's name and its chance as the server wrote it.
class RetroStoreProbabilityView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_titleText", "_valueText".
  void Initialize(const std::string& title, const std::string& value);

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);
};

// The drop chances of a general box, one row per group.
class RetroStoreProbabilitiesHint : public Widgets::PopupWithArrow {
 public:
  // Template parts: "_title", "_description", "_container" and the row template "_rowTemplate"
  // (a `RetroStoreProbabilityView`).
  void Show(const Config::RetroStoreLootBox& lootBox, engine::Rect anchor);
  size_t rows() const;
  using PopupWithArrow::Show;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  // Set once the rows' container was found at a showing (the texts' components come after the
  // popup's own, so the parts are looked up again at the showing).
  bool _partsFound = false;
};

// The crystal balance, kept up to date while it is subscribed.
class RetroStoreValuePanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_icon", "_valueText", "_hintButton".
  void Initialize(std::function<void(engine::Rect anchor)> onHintPressed);
  void Unsubscribe();
  void UpdateValue();
  std::string shownValue() const;
  engine::Button* hintButton() const { return _hintButton; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);
  VORL_OPTIONAL_BUTTON(_hintButton, if (_onHintPressed) _onHintPressed(HintRect()));
  engine::Rect HintRect() const;
  std::function<void(engine::Rect)> _onHintPressed;
  Profile* _profile = nullptr;
  std::weak_ptr<const void> _profileLife;
};

}  // namespace Vorl
