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

class WinStreakHeader : public engine::Component {
 public:
  void Initialize(const std::string& title, const std::string& description, const std::optional<ProductBasic>& product);
  void ShowHint();
  engine::Text* titleText() const { return _titleText; }
  engine::Text* descriptionText() const { return _descriptionText; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  engine::Text* _titleText = nullptr;
  engine::Text* _descriptionText = nullptr;
  // The main prize: its picture and count.
  engine::Text* _productIcon = nullptr;
  engine::Text* _productCount = nullptr;
  engine::SceneObject* _productView = nullptr;
  engine::RectTransform* _targetRectHint = nullptr;
  engine::Button* _infoButton = nullptr;
  Widgets::PopupWithText* _popupWithText = nullptr;
};

class WinStreakUserAvatar : public engine::Component {
 public:
  void Initialize(const ShortProfile& profile);
  bool selected() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::SceneObject* _selectedFrame = nullptr;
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

class WinStreakStageView : public engine::Component {
 public:
  void Initialize(WinStreakStageStatus status);
  engine::SceneObject* userAvatarContainer() const { return _userAvatarContainer; }
  bool loseIconShown() const;
  const std::string& shownIcon() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  engine::Image* _stagePlace = nullptr;
  WinStreakStageData _stageData;
  engine::SceneObject* _loseIconContainer = nullptr;
  engine::SceneObject* _userAvatarContainer = nullptr;
};

class WinStreakGameField : public engine::Component {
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
  engine::SceneObject* _usersContainer = nullptr;
};

// The room's tour button: the countdown to the tour's end.
class WinStreakRoomButton : public engine::Component {
 public:
  void Initialize(const WinStreakService* winStreakService, std::function<void()> onPressed);
  Widgets::Timer* timer() const { return _timer; }
  void Press();

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  Widgets::Timer* _timer = nullptr;
  engine::Button* _button = nullptr;
  const WinStreakService* _winStreakService = nullptr;
  std::function<void()> _onPressed;
};

}  // namespace Vorl
