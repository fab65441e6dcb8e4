#pragma once
// The own task of a truth-or-dare round, over the table's seats while the player does it: a header
// with the task's text and the stage's countdown in the colours of the choice, and below it the way
// to answer: a player to pick, a look-alike player for a picture, a picture, or one of the prepared
// answers; a task in words shows a message icon (or the player it is about) and the keyboard
// button of the room chat. While a typed answer is checked its spinner shows, and its refusal.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Gradient.h"
#include "games/room_games/ToDCentralInfoPanel.h"
#include "net/records/TruthOrDareSpyRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
class SceneObject;
class TemplateParts;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class Profile;
class ShortProfile;
struct UserPhoto;

namespace Widgets {
class PlayerAvatar;
}

namespace Config {
struct ToDActivity;
struct ToDActivityDataBase;
struct ToDPrescript;
}  // namespace Config

// The header's colours for each choice.
struct ToDChoiceDataInfo {
  ToDTypeEnum type = ToDTypeEnum::None;
  engine::Gradient gradient;
};

struct ToDChoiceData {
  std::vector<ToDChoiceDataInfo> entries;
  // The gradient of the first entry of that choice, else the first entry's; none without entries.
  const engine::Gradient* GetGradient(ToDTypeEnum type) const;
  // The table's own colours: green for Truth, red for Dare.
  static const ToDChoiceData& Default();
};

// The task's text, its countdown in the choice's colours and, when given, a player's avatar.
class ToDHeaderPanel : public UI::DeclaredParts {
 public:
  void Bind(const engine::TemplateParts& parts);
  void Initialize(int time, const std::string& infoText, ToDTypeEnum choice, const std::shared_ptr<ShortProfile>& profile);
  void SetShown(bool shown);
  void Tick(float seconds) { _timer.Tick(seconds); }
  bool isShown() const;
  std::string infoText() const { return _timer.infoLine(); }
  int secondsShown() const { return _timer.secondsShown(); }
  bool isAvatarShown() const;

 private:
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _root, "_headerPanel");
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _headerBackground);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _headerAvatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _headerCountdown);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _headerInfoText);
  ToDTimerInfoPanel _timer;
  ToDChoiceData _choiceData = ToDChoiceData::Default();
};

// A player to pick: avatar and gender icon.
class ToDSelectPlayerItem : public UI::DeclaredParts {
 public:
  void Bind(engine::SceneObject* item);
  void Initialize(const std::shared_ptr<Profile>& player, bool isInBlackList, std::function<void(uint64_t)> onPressed);
  void Hide();
  bool isShown() const;
  uint64_t userId() const { return _userId; }
  engine::SceneObject* sceneObject() const { return _item; }

 private:
  engine::SceneObject* _item = nullptr;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _maleSprite, "_maleIcon");
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _femaleSprite, "_femaleIcon");
  std::function<void(uint64_t)> _onPressed;
  uint64_t _userId = 0;
};

// The players of the table other than the player, each at its place in the room's list.
class ToDSelectPlayerPanel : public UI::DeclaredParts {
 public:
  void Bind(const engine::TemplateParts& parts);
  // `ownUserId` is left out; a missing player or one without a profile hides its item.
  void Initialize(const std::vector<std::shared_ptr<Profile>>& players, uint64_t ownUserId, std::function<void(uint64_t)> onPressed);
  void SetShown(bool shown);
  bool isShown() const;
  std::vector<ToDSelectPlayerItem>& items() { return _items; }

 private:
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _root, "_selectPlayerPanel");
  std::vector<ToDSelectPlayerItem> _items;
};

// A player of the look-alike task with its selected mark.
class ToDSelectablePlayerItem : public UI::DeclaredParts {
 public:
  void Bind(engine::SceneObject* item);
  void Initialize(const std::shared_ptr<Profile>& player, int index, std::function<void(uint64_t, int)> onSelected);
  void Hide();
  // Selects the item as the pager does, without moving it.
  void Select();
  void SetSelected(bool selected);
  bool isShown() const;
  bool isSelected() const;
  // 0 without a player.
  uint64_t userId() const { return _userId; }
  engine::SceneObject* sceneObject() const { return _item; }
  int index = -1;

 private:
  engine::SceneObject* _item = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedMark);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  std::function<void(uint64_t, int)> _onSelected;
  uint64_t _userId = 0;
};

// Who looks like the picture: the picture, the players to choose from and the confirmation.
class ToDLookLikeImagePanel : public UI::DeclaredParts {
 public:
  // The element the panel pre-selects a moment after it opens.
  static constexpr int PRESELECTED_ELEMENT = 3;
  static constexpr float PRESELECT_DELAY = 0.1f;

  // `owner` runs the pre-selection's wait.
  void Bind(const engine::TemplateParts& parts, engine::Component* owner);
  void Initialize(const std::vector<std::shared_ptr<Profile>>& players, uint64_t ownUserId, std::function<void(uint64_t)> onPressed,
                  const std::string& url);
  void SetShown(bool shown);
  // The pager's page change: selects the item shown there.
  void OnPageChanged(int index);
  void OnUserSelected(uint64_t userId, std::optional<int> index);
  void OnConfirmPressed();
  void Stop();
  bool isShown() const;
  bool isConfirmEnabled() const;
  uint64_t currentPlayerId() const { return _currentPlayerId; }
  int currentPage() const { return _page; }
  std::vector<ToDSelectablePlayerItem>& items() { return _items; }

 private:
  engine::Routine PreselectAfterDelay();
  engine::Component* _owner = nullptr;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _root, "_lookLikeImagePanel");
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _lookLikeImage);
  VORL_NAMED_OPTIONAL_BUTTON(_confirmButton, "_lookLikeConfirmButton", OnConfirmPressed());
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _confirmGlow, "_lookLikeConfirmGlow");
  std::vector<ToDSelectablePlayerItem> _items;
  size_t _shownCount = 0;
  std::function<void(uint64_t)> _onPressed;
  uint64_t _currentPlayerId = 0;
  int _page = -1;
  engine::RoutineHandle _preselect;
};

// The task's pictures, one answer each.
class ToDSelectImageItem : public UI::DeclaredParts {
 public:
  void Bind(engine::SceneObject* item);
  void Initialize(const std::string& imageId, std::function<void(const std::string&)> onPressed);
  void Hide();
  bool isShown() const;
  const std::string& imageId() const { return _imageId; }

 private:
  engine::SceneObject* _item = nullptr;
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  std::function<void(const std::string&)> _onPressed;
  std::string _imageId;
};

class ToDSelectImagePanel : public UI::DeclaredParts {
 public:
  void Bind(const engine::TemplateParts& parts);
  void Initialize(const std::vector<std::string>& imageIds, std::function<void(const std::string&)> onPressed);
  void SetShown(bool shown);
  bool isShown() const;
  std::vector<ToDSelectImageItem>& items() { return _items; }

 private:
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _root, "_selectImagePanel");
  std::vector<ToDSelectImageItem> _items;
};

// A prepared answer.
class ToDSelectTextItem {
 public:
  explicit ToDSelectTextItem(engine::SceneObject* item);
  void Initialize(const Config::ToDPrescript& prescript, std::function<void(int)> onPressed);
  void Hide();
  engine::SceneObject* sceneObject() const { return _item; }
  std::string text() const;
  int prescriptId() const { return _prescriptId; }

 private:
  engine::SceneObject* _item = nullptr;
  engine::Text* _text = nullptr;
  std::function<void(int)> _onPressed;
  int _prescriptId = 0;
};

// The prepared answers, made from the template as many as the task has; spare ones wait hidden.
class ToDSelectTextPanel : public UI::DeclaredParts {
 public:
  void Bind(const engine::TemplateParts& parts);
  void Initialize(const std::vector<Config::ToDPrescript>& prescripts, std::function<void(int)> onPressed);
  void SetShown(bool shown);
  bool isShown() const;
  const std::vector<std::unique_ptr<ToDSelectTextItem>>& shownItems() const { return _shown; }
  size_t pooledCount() const { return _pool.size(); }

 private:
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _root, "_selectTextPanel");
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _content, "_selectTextContent");
  engine::SceneObject* _template = nullptr;
  std::vector<std::unique_ptr<ToDSelectTextItem>> _pool;
  std::vector<std::unique_ptr<ToDSelectTextItem>> _shown;
};

class ToDPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The room chat's message button: sends the typed text while the keyboard shows, opens it otherwise.
  std::function<void()> onMessageButtonPressed;

  void Show();
  void Hide();
  void HideAll();
  void SetupActivityDoingPhase(int time, ToDTypeEnum choice, const Config::ToDActivity* activity,
                               const std::shared_ptr<Config::ToDActivityDataBase>& activityData);
  void SetupSelectPlayerPhase(const std::vector<std::shared_ptr<Profile>>& players, uint64_t ownUserId,
                              std::function<void(uint64_t)> onPlayerPressed);
  void SetupLookLikeImagePanel(const std::vector<std::shared_ptr<Profile>>& players, uint64_t ownUserId,
                               std::function<void(uint64_t)> onPressed, const std::string& url);
  void SetupSelectImagePanel(const std::vector<std::string>& imageIds, std::function<void(const std::string&)> onPressed);
  void SetupSelectTextPanel(const std::vector<Config::ToDPrescript>& prescripts, std::function<void(int)> onPressed);
  void OnMessageButtonPressed();
  void ShowSpinner();
  void HideSpinner();
  void ShowModerationError();

  bool isShown() const;
  bool isSpinnerShown() const;
  bool isModerationErrorShown() const;
  bool isKeyboardButtonShown() const;
  bool isTextMessageIconShown() const;
  // The player a task in words is about, as its icon shows it; empty while none shows.
  std::string playerIconName() const;
  // The background of the choice: true for the dare's.
  bool isDareBackground() const;
  ToDHeaderPanel& headerPanel() { return _headerPanel; }
  ToDSelectPlayerPanel& selectPlayerPanel() { return _selectPlayerPanel; }
  ToDLookLikeImagePanel& lookLikeImagePanel() { return _lookLikeImagePanel; }
  ToDSelectImagePanel& selectImagePanel() { return _selectImagePanel; }
  ToDSelectTextPanel& selectTextPanel() { return _selectTextPanel; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;
  void Update() override;

 private:
  void BindParts();
  bool _bound = false;
  ToDHeaderPanel _headerPanel;
  ToDSelectPlayerPanel _selectPlayerPanel;
  ToDLookLikeImagePanel _lookLikeImagePanel;
  ToDSelectImagePanel _selectImagePanel;
  ToDSelectTextPanel _selectTextPanel;
  ToDSpriteSelector _background;
  VORL_OPTIONAL_PART(engine::SceneObject, _truthBackground);
  VORL_OPTIONAL_PART(engine::SceneObject, _dareBackground);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerIconAvatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _playerIconName);
  VORL_NAMED_BUTTON(_keyboardPress, "_keyboardButton", OnMessageButtonPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _moderationError);
  VORL_OPTIONAL_PART(engine::SceneObject, _keyboardButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _textMessageIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _playerIcon);
};

}  // namespace Vorl
