#pragma once
// The quests that unlock a private conversation with another player: single quests with their
// own progress, or groups of goals with one progress each. While the other player is in reach (in
// the same room, or a room that may be joined) a quest's button takes the player there to do it;
// otherwise the quests are shown inactive with a note.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/DatingMessengerRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class ShortProfile;
}

namespace Vorl::FeatureDialogs {

struct DialogLockQuestsDialogShowParameters {
  std::shared_ptr<ShortProfile> profile;
  // 1: single quests, 2: groups of goals; anything else lists nothing.
  int32_t type = 0;
  bool canJoinToUser = false;
  bool inSameRoom = false;
  std::vector<Network::DialogLockQuest> quests;
  std::vector<Network::DialogLockMultiQuest> multiQuests;
  // Takes the player to the other player for a quest: the user id, the place it comes from and
  // the quest's kind. The locked conversations' service answers it.
  std::function<void(uint64_t, const std::string&, Network::DialogLockTransitionType)> joinToUser;
};

// The icon of one kind of quest; a kind without an entry has none.
struct DialogLockIconInfo {
  std::string sprite;
  Network::DialogLockTransitionType type = Network::DialogLockTransitionType::None;
};
// The first entry of `icons` for `type`; empty when there is none.
std::string DialogLockIconOf(const std::vector<DialogLockIconInfo>& icons, Network::DialogLockTransitionType type);

using DialogLockPressed = std::function<void(Network::DialogLockTransitionType)>;

class DialogLockQuestView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(bool isActive, const Network::DialogLockQuest& quest, DialogLockPressed onPressed);
  void Press();
  bool isCompleted() const { return _completed; }
  bool takesPresses() const { return static_cast<bool>(_onPressed); }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _btnIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressBar);
  VORL_OPTIONAL_PART(engine::Button, _button);
  engine::Color _completedTxtColor = engine::Color::FromBytes(46, 204, 113);
  VORL_OPTIONAL_PART(engine::SceneObject, _completedBtnImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _inactiveBtnImage);
  std::vector<DialogLockIconInfo> _btnSprites;
  Network::DialogLockTransitionType _type = Network::DialogLockTransitionType::None;
  DialogLockPressed _onPressed;
  bool _completed = false;
  bool _hooked = false;
};

class DialogLockQuestGoalView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(bool isActive, const Network::DialogLockMultiQuestGoal& goal, DialogLockPressed onPressed);
  void Press();
  bool takesPresses() const { return static_cast<bool>(_onPressed); }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _btnIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _questIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_OPTIONAL_PART(engine::SceneObject, _inactiveBtnImage);
  std::vector<DialogLockIconInfo> _btnSprites;
  std::vector<DialogLockIconInfo> _questSprites;
  Network::DialogLockTransitionType _type = Network::DialogLockTransitionType::None;
  DialogLockPressed _onPressed;
  bool _hooked = false;
};

class DialogLockMultiQuestView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(bool isActive, const Network::DialogLockMultiQuest& multiQuest, DialogLockPressed onPressed);
  const std::vector<DialogLockQuestGoalView*>& goals() const { return _goals; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressBar);
  engine::SceneObject* _questGoalPrefab = nullptr;
  std::vector<DialogLockQuestGoalView*> _goals;
};

class DialogLockQuestsDialogView;

class DialogLockQuestsDialog : public UI::ADialogWith<DialogLockQuestsDialogShowParameters, DialogLockQuestsDialogView> {
 public:
  VORL_UI_MODEL(DialogLockQuestsDialog)
  using ShowParameters = DialogLockQuestsDialogShowParameters;
  static constexpr int32_t kQuestList = 1;
  static constexpr int32_t kMultiQuest = 2;
  // Goes to the other player for the quest, once, and closes.
  void JoinToUserByQuestButton(Network::DialogLockTransitionType transitionType);

 protected:
  void OnParameter(const DialogLockQuestsDialogShowParameters& parameters) override;

 private:
  int32_t _lockType = 0;
  std::shared_ptr<ShortProfile> _profile;
  bool _joined = false;
};

class DialogLockQuestsDialogView : public UI::AnimatedAppearDialogView<DialogLockQuestsDialog> {
 public:
  void Fill(const DialogLockQuestsDialogShowParameters& parameters);
  void OnJoinToUserPressed(Network::DialogLockTransitionType transitionType);
  const std::vector<DialogLockQuestView*>& questViews() const { return _questViews; }
  const std::vector<DialogLockMultiQuestView*>& multiQuestViews() const { return _multiQuestViews; }

 private:
  void Clear();
  VORL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::SceneObject, _notActiveBubble);
  VORL_PART(engine::SceneObject, _container);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<DialogLockQuestView*> _questViews;
  std::vector<DialogLockMultiQuestView*> _multiQuestViews;
};

}  // namespace Vorl::FeatureDialogs
