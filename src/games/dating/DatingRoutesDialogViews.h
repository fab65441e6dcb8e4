#pragma once
// The dialog player's views: the four line views (a plain line, one with the speaker's name, one
// with answers), the answers (a plain and a coloured one that shows what an answer costs and turns
// the colour of its rank once chosen), the character's picture and the flirt-points bar. Each wraps
// a part of the screen's layout; a missing part is skipped, so a view also works without one.
// No view keeps a pointer into the routes' record: what it shows is copied when it is given.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Markup.h"
#include "games/dating/DatingRoutesViewPool.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;
namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl {

class DatingRoutesDialogsGirlEmotions;
namespace Config {
struct DatingRoutesAnswer;
struct DatingRoutesEmotionAnimation;
}  // namespace Config

// A line of the dialog: its text, hidden while there is none.
class DatingRoutesLineBase : public virtual UI::DeclaredParts {
 public:
  static constexpr const char* _userName = "{user_name}";
  virtual ~DatingRoutesLineBase();
  // Finds the parts under `object` ("_text" and what the kind adds); null keeps only the state.
  void Bind(engine::SceneObject* object, engine::SceneObject* answerPrefab = nullptr);
  void Initialize(const engine::Markup& text);
  void SetActive(bool value);
  bool active() const { return _active; }
  const std::string& shownText() const { return _shownText; }
  engine::SceneObject* sceneObject() const { return _object; }

 protected:
  virtual void BindParts(engine::SceneObject* object, engine::SceneObject* answerPrefab);
  engine::SceneObject* _object = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  std::string _shownText;
  bool _active = false;
};

class DatingRoutesLineWithName : public DatingRoutesLineBase {
 public:
  void Initialize(const engine::Markup& text, const std::string& actorName);
  const std::string& shownName() const { return _shownName; }

 protected:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  std::string _shownName;
};

// An answer of the line. A tap calls back with the answer's index among the line's answers.
class DatingRoutesAnswerView : public virtual UI::DeclaredParts {
 public:
  using ClickCallback = std::function<void(int answerIndex, DatingRoutesAnswerView& view)>;
  explicit DatingRoutesAnswerView(engine::SceneObject* object);
  virtual ~DatingRoutesAnswerView();
  DatingRoutesAnswerView(const DatingRoutesAnswerView&) = delete;
  DatingRoutesAnswerView& operator=(const DatingRoutesAnswerView&) = delete;

  virtual void Initialize(int answerIndex, const Config::DatingRoutesAnswer& answer, const engine::Markup& text, ClickCallback click);
  void SetActive(bool value);
  void OnAnswerPressed();
  void ReturnToPool();
  int answerIndex() const { return _answerIndex; }
  bool shown() const { return _shown; }
  const std::string& shownText() const { return _shownText; }
  engine::SceneObject* sceneObject() const { return _object; }

 protected:
  engine::SceneObject* _object = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  engine::Button* _button = nullptr;
  int _answerIndex = -1;
  ClickCallback _clickCallback;
  std::string _shownText;
  bool _shown = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

class DatingRoutesAnswerColoredView : public DatingRoutesAnswerView {
 public:
  // Remembers the background's, the paid background's and the text's colours as the layout gives them.
  explicit DatingRoutesAnswerColoredView(engine::SceneObject* object);
  float _colorChangeDuration = 0.3f;

  void Initialize(int answerIndex, const Config::DatingRoutesAnswer& answer, const engine::Markup& text, ClickCallback click) override;
  void SetToDefaultState();
  void InitializePaidInfo(const Config::DatingRoutesAnswer& answer);
  // Turns the background (the paid one for a paid answer) to `target` over `_colorChangeDuration`,
  // and a free answer's text to white.
  void SetColor(engine::Color targetColor);
  void StopColorChange();
  // Where the answer's points start their flight.
  engine::RectTransform* beginAnimationRect() const;
  bool isPaid() const { return _isPaid; }
  bool adsIconShown() const { return _adsShown; }
  const std::string& priceText() const { return _priceText; }
  engine::Color backgroundColor() const;

 private:
  engine::Routine ChangeColorRoutine(engine::Color target, engine::Graphic* targetImage, engine::Color defaultTargetImageColor,
                                     bool isAnimText);
  VORL_OPTIONAL_PART(engine::SceneObject, _adsIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _background);
  VORL_OPTIONAL_PART(engine::SceneObject, _paidPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _paidBackground);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _productPrice);
  VORL_OPTIONAL_PART(engine::SceneObject, _beginAnimationRect);
  engine::Color _defaultColor, _defaultPaidColor, _defaultTextColor;
  engine::RoutineHandle _colorRoutine;
  bool _isPaid = false, _adsShown = false;
  std::string _priceText;
};

// A line with its answers, pooled under "_answersContent" from the answer template.
class DatingRoutesLineWithAnswers : public DatingRoutesLineWithName {
 public:
  using TextOf = std::function<engine::Markup(const Config::DatingRoutesAnswer&)>;
  void Initialize(const engine::Markup& text, const std::string& actorName, const std::vector<Config::DatingRoutesAnswer>& answers,
                  const TextOf& textOf, DatingRoutesAnswerView::ClickCallback onAnswerSelected);
  void InitAnswers(const std::vector<Config::DatingRoutesAnswer>& answers, const TextOf& textOf);
  void RemoveAllAnswers();
  DatingRoutesAnswerColoredView& GetAnswerViewItem();
  std::vector<DatingRoutesAnswerColoredView*> answerViews() const { return _answerViewsPool.shown(); }

 protected:
  void BindParts(engine::SceneObject* object, engine::SceneObject* answerPrefab) override;

 private:
  engine::SceneObject* _answerPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _answersContent);
  DatingRoutesViewPool<DatingRoutesAnswerColoredView> _answerViewsPool;
  DatingRoutesAnswerView::ClickCallback _onAnswerSelected;
};

// The flirt-points bar: "points/max" and a fill that moves to the points (0.1 s for a landing
// point, 1 s when set); every end of a move raises `onAnimationFinished`.
class DatingRoutesProgressBarView : public virtual UI::DeclaredParts {
 public:
  static constexpr float kIncrementSeconds = 0.1f;
  static constexpr float kSetSeconds = 1.f;
  ~DatingRoutesProgressBarView();
  void Bind(engine::SceneObject* object);
  void Initialize(int32_t maxFlirtPoints, int32_t currentFlirtPoints, const ProductBasic& reward);
  void Clear();
  void SetFlirtPoints(int32_t currentFlirtPoints);
  // Adds `points`; with `isMaxLimit` a full bar takes none and the rest stops at its maximum.
  void IncrementFlirtPoints(int32_t points, bool isMaxLimit);
  void SetActive(bool value);
  void OnClickActiveHint();
  // The hint's text: the reward's amount and its product's picture.
  engine::Markup HintText() const;
  std::function<void()> onAnimationFinished;

  int32_t currentPoints() const { return _currentPoints; }
  int32_t maxPoints() const { return _max; }
  float fill() const { return _fill; }
  engine::SceneObject* indicator() const { return _indicator; }

 private:
  void Animate(float seconds);
  engine::Routine MoveRoutine(float from, float to, float seconds);
  void ShowFill(float value);
  engine::SceneObject* _object = nullptr;
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Text, _text, "_progressBarText");
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _fillObject, "_progressBarFill");
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _indicator, "_progressBarIndicator");
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Button, _button, "_progressBarButton");
  ProductBasic _reward;
  int32_t _currentPoints = 0, _max = 0;
  float _fill = 0;
  engine::RoutineHandle _move;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

// The local pictures a dialog may name by its sprite id.
enum class DatingRoutesLocalSpriteType { sad_kitten_1 = 0 };

// A picture drawn from the app's own art: the entry named by the sprite id shows, and 3 s later a
// hand points at it.
class DatingRoutesLocalSpriteHelper : public virtual UI::DeclaredParts {
 public:
  struct DatingRoutesLocalSpriteInfo {
    std::string sprite;
    DatingRoutesLocalSpriteType type = DatingRoutesLocalSpriteType::sad_kitten_1;
  };
  ~DatingRoutesLocalSpriteHelper();
  // The picture's "_image" text and "_handHelp" under `root`.
  void Bind(engine::SceneObject* root);
  // An unknown sprite id leaves the picture as it is; the hand points 3 s later either way.
  void Initialize(const std::string& spriteId);
  void ShowHandHelp();
  void SetActive(bool value);
  void Clear();

 private:
  engine::Routine ShowHandLater(std::weak_ptr<char> life);
  engine::SceneObject* _root = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _image);
  VORL_OPTIONAL_PART(engine::SceneObject, _handHelp);
  std::vector<DatingRoutesLocalSpriteInfo> _spriteInfos{{"🐱", DatingRoutesLocalSpriteType::sad_kitten_1}};
  engine::RoutineHandle _hand;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

// The character's picture: one kind of picture per `prefabId` ("RemoteSprite", "RemoteSpriteBig",
// "LocalSpriteCenter"), made again only when the kind, the sprite or the mirroring changes.
// The kinds of character picture a dialog's or a line's `prefabId` names.
enum class DatingRoutesDialogsGirlType { RemoteSprite = 0, RemoteSpriteBig = 1, LocalSpriteCenter = 2 };
// The layout's template of one kind of picture.
struct DatingRoutesDialogsGirlInfo {
  DatingRoutesDialogsGirlType id = DatingRoutesDialogsGirlType::RemoteSprite;
  engine::SceneObject* prefab = nullptr;
};

class DatingRoutesDialogsGirlPanel {
 public:
  ~DatingRoutesDialogsGirlPanel();
  void Bind(engine::SceneObject* container, std::vector<DatingRoutesDialogsGirlInfo> girlsPrefabs, DatingRoutesDialogsGirlEmotions* emotions);
  // Shows the kind named `prefabId` with `spriteId`, mirrored for another character, and plays the
  // line's emotion; an empty or unknown kind changes nothing, the same picture only plays.
  void LoadPrefabById(const std::string& prefabId, const std::string& spriteId, bool isOpponent,
                      const Config::DatingRoutesEmotionAnimation* emotion);
  void SetActive(bool value);
  void Clear();
  // The picture's address: the record's template filled in; empty unless it is on a content host and has no "..".
  static std::string SpriteUrl(const std::string& spriteId);

  const std::string& currentPrefabId() const { return _currentPrefabId; }
  const std::string& currentSpriteId() const { return _currentSpriteId; }
  bool isOpponent() const { return _isOpponent; }
  bool active() const { return _active; }
  const std::string& loadingUrl() const { return _loadingUrl; }

 private:
  void TryPlayAnimation(bool withFade);
  // The local picture's helper shows the art its sprite id names.
  void LoadLocalSprite(engine::SceneObject* girlGo, const std::string& spriteId);
  // Loads the character's remote sprite into the picture's image, `loaded` once it is there or has
  // failed; false when there is no image or no allowed address (nothing loads).
  bool LoadRemoteSprite(engine::SceneObject* girlGo, const std::string& spriteId, std::function<void()> loaded);
  // The remote sprite, then the line's emotion on it.
  void LoadRemoteSpriteWithEmotion(engine::SceneObject* girlGo, const std::string& spriteId);
  DatingRoutesLocalSpriteHelper _localSprite;
  engine::SceneObject* _container = nullptr;
  engine::SceneObject* _shown = nullptr;
  std::vector<DatingRoutesDialogsGirlInfo> _girlsPrefabs;
  DatingRoutesDialogsGirlEmotions* _emotionController = nullptr;
  std::shared_ptr<Config::DatingRoutesEmotionAnimation> _currentEmotion;
  std::string _currentPrefabId, _currentSpriteId, _loadingUrl;
  bool _isOpponent = false, _active = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
