#pragma once
// The win-streak tour as the dialogs draw it: the header with the main prize and its hint, the
// field of stages with the tour's players standing on the active one, and the room's countdown
// button.

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "engine/loop/Scene.h"
#include "progress/pass/WinStreakService.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerAvatar;
class PopupWithText;
class Timer;
}  // namespace Vorl::Widgets

namespace Vorl {

class ShortProfile;
class VorlPassPrizeWidget;

class WinStreakHeader : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::string& title, const std::string& description, const std::optional<ProductBasic>& product);
  void ShowHint();
  engine::Text* titleText() const { return _titleText; }
  engine::Text* descriptionText() const { return _descriptionText; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  // The main prize: its picture and count.
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _productIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _productCount);
  VORL_OPTIONAL_PART(engine::SceneObject, _productView);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _targetRectHint);
  VORL_OPTIONAL_BUTTON(_infoButton, ShowHint());
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _popupWithText);
};

class WinStreakUserAvatar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ShortProfile& profile);
  bool selected() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedFrame);
};

struct WinStreakStageDataInfo {
  WinStreakStageStatus status = WinStreakStageStatus::Locked;
  // A picture of the assets, or "emoji:" and a glyph.
  std::string icon;
};

// The stage pictures by status.
class WinStreakStageData {
 public:
  std::vector<WinStreakStageDataInfo> _dataInfos = {{WinStreakStageStatus::Locked, "emoji:🔒"},
                                                    {WinStreakStageStatus::Active, "emoji:⚔️"},
                                                    {WinStreakStageStatus::Passed, "emoji:🏆"}};
  // The first entry of that status; null when there is none.
  const WinStreakStageDataInfo* GetDataInfo(WinStreakStageStatus status) const;
};

class WinStreakStageView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(WinStreakStageStatus status);
  engine::SceneObject* userAvatarContainer() const { return _userAvatarContainer; }
  bool loseIconShown() const;
  const std::string& shownIcon() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _stagePlace);
  WinStreakStageData _stageData;
  VORL_OPTIONAL_PART(engine::SceneObject, _loseIconContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _userAvatarContainer);
};

class WinStreakGameField : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::vector<WinStreakStageStatus>& statuses, const std::vector<ShortProfile>& players);
  const std::vector<WinStreakStageView*>& stageViews() const { return _stageViews; }
  const std::vector<WinStreakUserAvatar*>& usersList() const { return _usersList; }
  engine::SceneObject* usersContainer() const { return _usersContainer; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  // In layout order: "_stage1", "_stage2", ... and "_user1", "_user2", ...
  std::vector<WinStreakStageView*> _stageViews;
  std::vector<WinStreakUserAvatar*> _usersList;
  VORL_OPTIONAL_PART(engine::SceneObject, _usersContainer);
};

// The room's tour button: the countdown to the tour's end.
class WinStreakRoomButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const WinStreakService* winStreakService, std::function<void()> onPressed);
  Widgets::Timer* timer() const { return _timer; }
  void Press();

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  // The tile's own button, or a part of that name.
  VORL_BUTTON_OR_OWN(_button, Press());
  const WinStreakService* _winStreakService = nullptr;
  std::function<void()> _onPressed;
};

}  // namespace Vorl
