#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"

namespace Vorl::Widgets {

enum class ButtonTypes {
  tasks = 0,
  multipleGifts = 1,
  magicbox = 2,
  magicvorl = 3,
  ads = 4,
  albums = 5,
  messanger = 6,
  stickerBooster = 7,
  leaguepass = 8,
  supervip = 9,
  offersBlock = 10,
  vorlPass = 11,
  submenu = 12,
  eventContest = 13,
  fruitRoulette = 14,
};

struct RoomButton {
  ButtonTypes type = ButtonTypes::tasks;
  engine::GameObject* buttonObj = nullptr;
  // Higher is more important.
  uint32_t priority = 0;
};

// The room's side column of feature buttons: at most `_maxButtonsCount` show at once, and when
// more want a place the least important gives way (never to one of equal priority).
class RoomButtonPanel : public engine::Component {
 public:
  uint32_t _maxButtonsCount = 8;
  std::vector<RoomButton> _roomButtons;

  void ActivateButton(ButtonTypes type);
  void DeactivateButton(ButtonTypes type);
  const std::vector<RoomButton>& activatedButtons() const { return _activatedButtons; }
  // Hides every configured button (done on waking; again after the buttons were set by code).
  void HideAll();

 protected:
  void Awake() override { HideAll(); }

 private:
  void TrySwapButtons(ButtonTypes type);
  const RoomButton* Configured(ButtonTypes type) const;
  std::vector<RoomButton> _activatedButtons;
};

// Whether a feature's button should show.
class ButtonPanelElementData {
 public:
  virtual ~ButtonPanelElementData() = default;
  virtual ButtonTypes buttonType() const { return _buttonType; }
  virtual bool isButtonActive() const { return _isButtonActive; }
  ButtonTypes _buttonType = ButtonTypes::tasks;
  bool _isButtonActive = false;
};

class SubmenuButtonElementData : public ButtonPanelElementData {
 public:
  ButtonTypes buttonType() const override { return ButtonTypes::submenu; }
};

// Turns a feature's data into showing or hiding its button.
class AButtonElementView : public engine::Component {
 public:
  ButtonTypes _buttonTypeSetting = ButtonTypes::tasks;
  virtual ButtonTypes buttonType() const { return _buttonTypeSetting; }
  void SetupButtonPanel(RoomButtonPanel* panel) { _buttonPanel = panel; }
  virtual void Init(std::shared_ptr<ButtonPanelElementData> data) { _baseData = std::move(data); }
  virtual void UpdateButton();

 protected:
  std::shared_ptr<ButtonPanelElementData> _baseData;
  RoomButtonPanel* _buttonPanel = nullptr;
};

// The sub-menu button shows as soon as it is set up and stays.
class SubmenuButtonElementView : public AButtonElementView {
 public:
  ButtonTypes buttonType() const override { return ButtonTypes::submenu; }
  void Init(std::shared_ptr<ButtonPanelElementData> data) override;
  void UpdateButton() override {}
};

}  // namespace Vorl::Widgets
