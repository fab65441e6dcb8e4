#pragma once
// The dialog player's rules, apart from its look: which line shows, who speaks it, what a chosen
// answer costs and where it leads, how many point graphics fly to the bar, and how a dialog ends.
// The panel draws what it says; the controller holds the record it walks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Markup.h"
#include "net/records/InternalLinkType.h"
#include "net/records/ProductBasic.h"

namespace Vorl {

class DatingRoutesController;
class IAdverts;
namespace Config {
struct DatingRoutesAnswer;
struct DatingRoutesLine;
struct DatingRoutesDialog;
struct DatingRoutesGirl;
struct DatingRoutesLocation;
}  // namespace Config

// The flying point graphics of one answer: at most `kMaxGraphics`, sharing the points.
struct DatingRoutesFlyingPoints {
  static constexpr int32_t kMaxGraphics = 10;
  int32_t graphics = 0;
  // The points each graphic adds, in flight order; they sum to the answer's points.
  std::vector<int32_t> pointsPerGraphic;
  static DatingRoutesFlyingPoints For(int32_t flirtPoints);
};

// Server text with "{user_name}" put in as the player's name; both are shown as typed.
engine::Markup DatingRoutesTextWithName(const std::string& serverText, const std::string& userName);

class DatingRoutesDialogPlayer {
 public:
  enum class Speaker { none, player, narrator, character, opponent };
  // What a chosen answer did.
  enum class Choice { ignored, went_on, waits_for_purchase, waits_for_advert, not_enough_money, unavailable };

  ~DatingRoutesDialogPlayer();

  // Starts the controller's current dialog at its first line. `onLineShown` runs on every line
  // shown (and once when the dialog ends, with no line).
  void Initialize(DatingRoutesController* controller, std::function<void(InternalLinkType)> onOpenInternalLink,
                  std::function<void()> onDialogHide);
  void SetAdverts(IAdverts* adverts) { _adverts = adverts; }
  void Clear();
  std::function<void()> onLineShown;
  // The missing coins of a priced answer the player cannot pay.
  std::function<void(uint64_t missing)> onNotEnoughMoney;
  // The points an answer sends flying (at most ten graphics), before the bar moves.
  std::function<void(const DatingRoutesFlyingPoints&)> onPointsFlying;
  // Lands one graphic's share on the bar; does nothing once the dialog has moved on or cleared.
  using Landing = std::function<void(int32_t share)>;
  // Flies the graphics itself (true), calling the landing once per graphic as it arrives; without
  // it, or when it cannot (false), they land one every `kGraphicLandingSeconds`.
  std::function<bool(const DatingRoutesFlyingPoints&, int answerIndex, Landing)> flyPoints;
  // The longest the next line waits for graphics still in flight after the answer's animation.
  static constexpr double kMaxFlightWaitSeconds = 3.0;
  // The bar as shown: its points and maximum, after each graphic lands and after a reward.
  std::function<void(int32_t points, int32_t max)> onBarPoints;
  // The bar filled: each reward product flies `kRewardCopies` times, then the rewards show.
  std::function<void(const std::vector<ProductBasic>& rewards)> onBarReward;
  static constexpr int32_t kRewardCopies = 3;
  // The seconds between one graphic landing on the bar and the next (the first lands after one step).
  static constexpr double kGraphicLandingSeconds = 0.1;

  // ---- What shows
  const Config::DatingRoutesLine* currentLine() const;
  int32_t lineCount() const { return _lineCount; }
  int32_t linesTotal() const;
  bool ended() const { return _ended; }
  bool isAnimatedAnswers() const { return _isAnimatedAnswers; }
  Speaker speaker() const;
  std::string speakerName() const;
  engine::Markup lineText() const;
  engine::Markup answerText(const Config::DatingRoutesAnswer& answer) const;
  // "3/5", empty when the record hides the counter or there is no dialog.
  std::string counterText() const;
  // The colour of an answer once chosen, by its rank among the line's answers by points.
  std::string AnswerColor(const Config::DatingRoutesAnswer& answer) const;
  std::string GetUserName() const;
  static std::string GetNarratorName() { return "..."; }

  // ---- Input
  // A tap on an answer (by index among the current line's), or on the line without answers.
  Choice OnAnswerSelected(int answerIndex);
  void OnPressDialogPanel();
  // The paid-content tutorial's button: the line's tutorial is done and the line itself shows.
  void OnTutorialContinuePressed();
  // The testers' jump to the dialog's last line (shown without the paid-content tutorial).
  void SetLastLine();
  // A line that first explains the paid content shows only the tutorial panel until its button.
  bool tutorialShown() const { return _tutorialShown; }
  // After a module refresh, on a line that shows an offer: the refreshed record's character and
  // dialog (found again by id and code) become the current dialog and the same line shows again,
  // so what the offer unlocked shows. Any other line is left as it stands.
  void RedrawCurrentLine();
  // The index the answer (or, without one, the current line) leads to; past the end when the
  // wanted line is missing (the dialog then ends rather than starting over).
  int32_t GetNextLineIndex(const Config::DatingRoutesAnswer* answer) const;
  // Raises the bar's reward once the record's points reach a positive `pointsCount`; true when it did.
  bool CheckProgressBar();
  int32_t barRewardsShown() const { return _barRewardsShown; }
  // The points the bar shows: what has landed so far, never above its maximum.
  int32_t barPoints() const { return _barPoints; }

 private:
  void InitCurrentLine(bool canShowTutorial);
  // A paid answer: sold by its offer (`buyComplete` once the purchase is verified), paid with the
  // coins, or unlocked by a rewarded advert (`buyComplete` at its reward). `isStop` stays true while
  // the answer waits or cannot be had; false when it goes on at once.
  Choice TryBuyAnswer(const Config::DatingRoutesAnswer& answer, std::function<void()> buyComplete, bool& isStop);
  // The coins the server reported pay the price; otherwise what is missing is told.
  bool TryBuyAnswerByMoney(const Config::DatingRoutesAnswer& answer);
  void EndDialog();
  void GoOn(int answerIndex);
  engine::Routine AnswerSelectedRoutine(int answerIndex);
  // Reports the line and the chosen answer (none: the line was tapped through) with its points.
  void SendServerLineShown(const Config::DatingRoutesLine& line, const Config::DatingRoutesAnswer* answer);
  // The answer's points have landed (or there were none to fly): the next line shows, then the bar
  // may reward.
  void OnFlirtPointsAnimationCompleted(int32_t nextLine);
  engine::Routine LandPointsRoutine(DatingRoutesFlyingPoints flight, int32_t max);
  void ShowBar(int32_t points);
  Config::DatingRoutesDialog* Dialog() const;
  Config::DatingRoutesGirl* Girl() const;
  const Config::DatingRoutesAnswer* Answer(int answerIndex) const;

  DatingRoutesController* _controller = nullptr;
  IAdverts* _adverts = nullptr;
  std::function<void(InternalLinkType)> _onOpenInternalLink;
  std::function<void()> _onDialogHide;
  std::string _locationId, _girlId, _dialogCode, _nextStepLocation;
  int32_t _lineCount = 0;
  // The lines this run has shown, by index: a step back to one of them ends the dialog.
  std::vector<bool> _linesShown;
  bool _ended = true;
  bool _isAnimatedAnswers = false;
  bool _tutorialShown = false;
  // A purchase or an advert is out for this answer: a second tap does nothing until it ends.
  bool _waiting = false;
  int32_t _barRewardsShown = 0;
  // Graphics of the current answer not landed yet.
  int32_t _graphicsInFlight = 0;
  void LandShare(int32_t share, int32_t max);
  int32_t _barPoints = 0;
  // Replaced at every start and Clear: a late purchase, advert or wait of an earlier dialog changes nothing.
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
