#pragma once
// The routes screen's dialog player as drawn: the speaker's line among the four line views, the
// character's picture with its emotions, the line counter, the flirt-points bar with the points
// flying to it from the chosen answer, the bar's rewards flying off to the coins, and the
// paid-content tutorial. The rules (which line, what an answer costs and where it leads) are the
// dialog player's; this panel draws what it says and hands it the taps.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "games/dating/DatingRoutesDialogPlayer.h"
#include "games/dating/DatingRoutesDialogViews.h"
#include "games/dating/DatingRoutesDialogsGirlEmotions.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

namespace Widgets {
class FlyingItemsAnimator;
}
namespace Config {
struct DatingRoutesConfig;
}

class DatingRoutesDialogsPanel {
 public:
  // The line views by speaker: the narrator, the player, the character, another character.
  enum LineKind { narratorLine, userLine, girlLine, opponentLine, kLineKinds };
  // The flying copies of each reward product.
  static constexpr int32_t itemCountAnimation = DatingRoutesDialogPlayer::kRewardCopies;
  // The panel's parts in the screen's layout; any may be missing (then only the state is kept).
  struct Parts {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* lines[kLineKinds] = {};
    engine::SceneObject* answerPrefab = nullptr;
    engine::SceneObject* girlPanelContainer = nullptr;
    std::vector<DatingRoutesDialogsGirlInfo> girlsPrefabs;
    engine::Text* counter = nullptr;
    engine::SceneObject* progressBar = nullptr;
    engine::Text* flirtPointsText = nullptr;
    engine::Text* girlEmotion = nullptr;
    engine::SceneObject* tutorialPanel = nullptr;
    // The flying graphic's template and the parent of new copies.
    engine::SceneObject* graphicFlyingItemPrefab = nullptr;
    engine::SceneObject* flyingItemContent = nullptr;
    // Shows the products the bar's reward brought.
    engine::Text* productsRewardAppearPanel = nullptr;
    // Where the reward copies fly to.
    engine::SceneObject* coinsPanel = nullptr;
  };
  void Bind(const Parts& parts);
  // Asked when a line has an answer that costs coins: the screen shows them.
  std::function<void()> onCoinsNeeded;

  // Starts the controller's current dialog; an advert answer goes on only after `adverts`' reward.
  void Initialize(DatingRoutesController* datingRoutesController, IAdverts* adverts,
                  std::function<void(InternalLinkType)> onOpenInternalLink, std::function<void()> onDialogHide);
  // Flights, the reward's text and the picture end; late landings change nothing.
  void Clear();
  void SetActive(bool value);
  bool shown() const;
  void RedrawCurrentLine() { _player.RedrawCurrentLine(); }
  void OnPressDialogPanel() { _player.OnPressDialogPanel(); }
  void OnTutorialContinuePressed() { _player.OnTutorialContinuePressed(); }
  // A tap on the answer at `index` of the shown line; the answer takes its rank's colour while the
  // bar takes its points.
  void OnAnswerSelected(int index, DatingRoutesAnswerView& answerView);
  // The character's picture and face go; the emotions stop.
  void HideGirlsElements();
  // The testers' bar reward: 2 s later the controller handles an empty reward event (it credits
  // nothing and shows the reward as the server's event does).
  void ProgressBarRewardDebug();
  ~DatingRoutesDialogsPanel();

  // The gallery's samples: a record's first line with its answers, and the paid-content tutorial.
  void ShowSample(const Config::DatingRoutesConfig& record);
  void ShowSampleTutorial(const Config::DatingRoutesConfig& record);

  DatingRoutesDialogPlayer& player() { return _player; }
  DatingRoutesLineWithAnswers& lineView(LineKind kind) { return _lines[kind]; }
  DatingRoutesProgressBarView& barView() { return _progressBar; }
  DatingRoutesDialogsGirlPanel& girlPanel() { return _girlPanel; }
  DatingRoutesDialogsGirlEmotions& emotions() { return _emotions; }
  // The text of the line shown; empty without one.
  std::string lineText() const;

 private:
  // Draws the line the player stands on (none: the lines hide).
  void ShowCurrentLine();
  void UpdateCounter();
  // A line explaining the paid content shows only the tutorial, without the picture.
  void ShowTutorialPanel(bool shown);
  void SetColorAnswered(const std::string& color, DatingRoutesAnswerView& answerView);
  void ShowBarPoints(int32_t points, int32_t max);
  bool StartFlirtPointsAnimation(const DatingRoutesFlyingPoints& flight, int answerIndex, const DatingRoutesDialogPlayer::Landing& land);
  // An idle flying graphic showing `markup`, or a new copy of the template (none without it).
  engine::Text* GetGraphicFlyingItem(const std::string& markup);
  // A landed graphic waits hidden for the next flight.
  void HideFlyingItem(engine::Text* item);
  void FlyGraphic(Widgets::FlyingItemsAnimator& animator, engine::Text* graphic, engine::RectTransform* from, engine::RectTransform* to,
                  std::function<void()> landed);
  // Each reward product's copies fly off the bar to the coins, then the rewards show.
  void ReceiveProgressBarRewardLocal(const std::vector<ProductBasic>& rewards);
  void OnProgressBarRewardLocalAnimationCompleted(const std::string& shown);
  engine::Routine HideRewardLater();
  engine::Routine ProgressBarRewardDebugLater(std::weak_ptr<char> life);
  // The testers' commands while a dialog plays (debug builds).
  void RegisterDebugCommands();
  engine::RoutineHandle _rewardDebug;

  Parts _parts;
  DatingRoutesController* _datingRoutesController = nullptr;
  DatingRoutesDialogPlayer _player;
  DatingRoutesLineWithAnswers _lines[kLineKinds];
  DatingRoutesDialogsGirlPanel _girlPanel;
  DatingRoutesDialogsGirlEmotions _emotions;
  DatingRoutesProgressBarView _progressBar;
  // Where the answer's points fly to and the bar's rewards fly from.
  engine::RectTransform* _progressBarIndicator = nullptr;
  engine::Text* _productsRewardAppearPanel = nullptr;
  bool _barShown = false;
  std::vector<engine::Text*> _flyingGraphicItemsPool;
  engine::RoutineHandle _rewardHide;
  // Replaced at every Clear: flights still under way land nothing after it.
  std::shared_ptr<char> _flightsLife = std::make_shared<char>(0);
};

}  // namespace Vorl
