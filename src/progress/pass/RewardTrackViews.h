#pragma once
// A reward track drawn as a ladder of level rows, the first level at the bottom: each row with
// its number, progress, prize and collect button. Ocean and Space have a walking character on
// the player's level and an info strip; the sticker tracks list their rows from a pool. A track
// that must be shown first scrolls through the whole ladder, then walks to the level reached.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "progress/pass/RewardTrackModel.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class ScrollPane;
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl {

namespace UI {
class ProductsRewardPanel;
class ProductViewAdditionalImage;
}  // namespace UI

// What a level's prize shows: its effect, its one product, its products, or its pet box.
class RewardTrackPrizeView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  enum class Shown { none, effect, product, products, petBox };
  void InitPrize(const std::shared_ptr<PrizesBasic>& prizes, EffectPressed onEffectPressed);
  // Flies what the prize shows to the counters.
  void AddToAnimateRewards();
  engine::RectTransform* productRect() const;
  Shown shown() const { return _shown; }
  UI::ProductsRewardPanel* productsPanel() const { return _productsPanel; }

 protected:
  void OnCreated() override { BindParts(); }
  void BindParts();
  void OnEffectPressed();

  UI::ProductViewAdditionalImage* _productView = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _effectView);
  // The effect's picture is its button too.
  VORL_NAMED_OPTIONAL_BUTTON(_effectButton, "_effectView", OnEffectPressed());
  UI::ProductsRewardPanel* _productsPanel = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _petBoxView);
  std::shared_ptr<PrizesBasic> _prizes;
  EffectPressed _onEffectPressed;
  Shown _shown = Shown::none;
};

// The prize of a track row: it bobs while it waits for collection.
class RewardTrackPrizeViewMove : public RewardTrackPrizeView {
 public:
  void InitPrize(const std::shared_ptr<PrizesBasic>& prizes, EffectPressed onEffectPressed, bool isMove);
  bool isMove() const { return _isMove; }

 protected:
  void Update() override;

 private:
  bool _isMove = false;
  float _time = 0;
};

class RewardTrackLevelView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  std::string _defaultBackground = "emoji:🫧";
  std::string _effectBackground = "emoji:✨";
  std::string _topBackground = "emoji:🏁";
  engine::Color _completedTextColor{1.0f, 0.79f, 0.25f, 1};
  engine::Color _defaultTextColor{1, 1, 1, 1};

  void Initialize(const RewardTrackLevel& level, int index, ReceiveLevelReward onReceivePressed, EffectPressed onEffectPressed);
  void UpdateLevel(const RewardTrackLevel& level);
  void OnReceivePressed();
  bool isRewardMove() const;
  int32_t levelId() const { return _level.level; }
  int index() const { return _index; }
  const RewardTrackLevel& level() const { return _level; }
  // What the row shows.
  bool collectShown() const;
  bool receivedShown() const;
  const std::string& background() const;
  RewardTrackPrizeViewMove* prizeView() const { return _prizeView; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  template <class Row>
  friend void PressReceive(Row* row);
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _background);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelNumber);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressBar);
  RewardTrackPrizeViewMove* _prizeView = nullptr;
  VORL_OPTIONAL_BUTTON(_collectButton, OnReceivePressed());
  UI::RequestControls _presses;
  VORL_OPTIONAL_PART(engine::SceneObject, _receivedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _particleEffect);
  ReceiveLevelReward _onReceivePressed;
  EffectPressed _onEffectPressed;
  RewardTrackLevel _level;
  int _index = 0;
};

// The character that walks up the ladder to the player's level.
class RewardTrackAnimationCharacter : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float OFFSET = 110;
  static constexpr float ONE_LEVEL_HEIGHT = 276;
  static constexpr const char* IDLE_STATE = "idle";
  static constexpr const char* ACTION_STATE = "action";
  float moveSpeed = 0.5f;

  // Walks to `position` (a height in the container's units); returns the walk's duration.
  float MoveToTargetAnimation(float position);
  void SetPosition(float position);
  float height() const;

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  engine::Routine Walk(float from, float to, float duration);
  // The rectangle that grows with the walk: a part of its own, or the character's.
  VORL_PART_OR_OWN(engine::RectTransform, _container);
  engine::Animator* _animation = nullptr;
  engine::RoutineHandle _walk;
};

class RewardTrackView : public engine::Component {
 public:
  void Initialize(RewardTrackModel* model, ReceiveLevelReward onReceivePressed, EffectPressed onEffectPressed, bool isNeedScroll);
  void UpdateLevelView(const RewardTrackLevel& level);
  RewardTrackLevelView* TyrGetLevelViewById(int32_t levelId) const;
  int LoadLevelFromPlayerPrefs() const;
  void SaveLevelToPlayerPrefs(int32_t levelId) const;
  const std::vector<RewardTrackLevelView*>& rows() const { return _rows; }
  RewardTrackAnimationCharacter* character() const { return _character; }
  engine::ScrollPane* scroll() const { return _scroll; }

 protected:
  void OnDestroying() override;

 private:
  void BindParts();
  engine::Routine Show();
  engine::ScrollPane* _scroll = nullptr;
  std::vector<RewardTrackLevelView*> _rows;
  RewardTrackAnimationCharacter* _character = nullptr;
  RewardTrackLevelView* _targetView = nullptr;
  RewardTrackModel* _model = nullptr;
  bool isNeedScroll = false;
  engine::RoutineHandle _show;
};

// The strip under an Ocean or Space track: what gives points, how many there are, time left.
class RewardTrackDialogInfoView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const RewardTrackModel& model, bool isQuestsAvailable, std::function<void()> onButtonPressed);
  void OnButtonPressed();

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  RemoteRawImage* _productIcon = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_BUTTON(_button, OnButtonPressed());
  Widgets::Timer* _timer = nullptr;
  std::function<void()> _onButtonPressed;
};

class StickerRushLevelView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  std::string _currentBackground = "emoji:🌟";
  std::string _receivedBackground = "emoji:✅";
  std::string _availableBackground = "emoji:🎁";
  std::string _lockedBackground = "emoji:🔒";

  void Initialize(const RewardTrackLevel& level, int index, ReceiveLevelReward onReceivePressed, LevelPressed onItemPressed);
  void UpdateLevel(const RewardTrackLevel& level);
  void OnReceivePressed();
  void OnItemPressed();
  engine::RectTransform* productRect() const;
  int32_t levelId() const { return _level.level; }
  int index() const { return _index; }
  bool collectShown() const;
  bool receivedShown() const;
  bool lockedShown() const;
  bool progressBackShown() const;
  engine::Button* collectButton() const { return _collectButton; }
  const std::string& background() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  template <class Row>
  friend void PressReceive(Row* row);
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _background);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelNumber);
  VORL_OPTIONAL_PART(engine::SceneObject, _progressBack);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _fullProgress);
  RewardTrackPrizeView* _prizeView = nullptr;
  VORL_OPTIONAL_BUTTON(_collectButton, OnReceivePressed());
  UI::RequestControls _presses;
  engine::Button* _itemButton = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _receivedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardShine);
  ReceiveLevelReward _onReceivePressed;
  LevelPressed _onItemPressed;
  RewardTrackLevel _level;
  int _index = 0;
};

class StickerRushView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The row's prefab, made in the scroll content when the pool is empty.
  std::string _rowTemplate = "Widgets/hdpi/StickerRushLevelView";

  void Initialize(RewardTrackModel* model, ReceiveLevelReward onReceivePressed, LevelPressed onItemPressed, bool isNeedScroll);
  void UpdateLevelView(const RewardTrackLevel& level);
  StickerRushLevelView* TyrGetLevelViewById(int32_t levelId) const;
  const std::vector<StickerRushLevelView*>& rows() const { return _levelViews; }
  engine::ScrollPane* scroll() const { return _scroll; }

 protected:
  void OnDestroying() override;

 private:
  void BindParts();
  engine::Routine Show();
  engine::ScrollPane* _scroll = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  std::vector<StickerRushLevelView*> _pool;
  std::vector<StickerRushLevelView*> _levelViews;
  StickerRushLevelView* _currentView = nullptr;
  RewardTrackModel* _model = nullptr;
  bool isNeedScroll = false;
  engine::RoutineHandle _show;
};

}  // namespace Vorl
