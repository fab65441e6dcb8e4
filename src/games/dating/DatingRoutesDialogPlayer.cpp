/*
 * Walks the player through one dialog line by line: a tap or chosen answer is gated, paid for if
 * needed, reported to the controller, animated into the progress bar, and then leads to the next
 * line or the end. Initialize remembers the location, girl and dialog by id, and later calls look
 * the records up again, because a module update may replace them. An index past the last line is
 * how a dialog ends. Clear replaces the _life token, which makes waiting routines and callbacks
 * give up.
 */
#include "games/dating/DatingRoutesDialogPlayer.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/player/IAdverts.h"
#include "data/player/PlayerStats.h"
#include "games/dating/DatingRoutesController.h"
#include "net/records/Profile.h"
#include "dialogs/social/DatingRoutesPaidPhotoDialog.h"
#include "ui/framework/Openers.h"

namespace Vorl {

// The routes' records by their own names; a directive would reach the sources batched after this one.
using Config::DatingRoutesAdsContent;
using Config::DatingRoutesAnswer;
using Config::DatingRoutesDialog;
using Config::DatingRoutesDialogStatus;
using Config::DatingRoutesGirl;
using Config::DatingRoutesLine;
using Config::DatingRoutesLineParameters;
using Config::DatingRoutesLocation;
using Config::DatingRoutesProgressBar;
using Merovint::Utils::CoroutinesHost;

namespace {

// The advert point a rewarded video of an answer plays at.
constexpr const char* kDatingAnswerAdvertPoint = "dating_routes_answer";
// The pause while a chosen answer's colour and points play.
constexpr double kDatingAnswerAnimationSeconds = 1.3;

// Paid info with no sku, no price and no advert flag counts as free. TryBuyAnswer relies on this
// check: it dereferences paidInfo, and treats whatever has neither sku nor price as an advert
// answer.
bool DatingAnswerIsPaid(const DatingRoutesAnswer& answer) {
  return answer.paidInfo && (!answer.paidInfo->sku.empty() || answer.paidInfo->price || answer.paidInfo->isAds);
}

}  // namespace

// Splits the points as evenly as whole numbers allow, the first graphics taking the remainder, so
// the shares add up to flirtPoints. If kMaxGraphics were 5, 7 points would give a share of 1 and a
// rest of 2: 2, 2, 1, 1, 1.
DatingRoutesFlyingPoints DatingRoutesFlyingPoints::For(int32_t flirtPoints) {
  DatingRoutesFlyingPoints result;
  // Without this return, zero points would give zero graphics and a division by zero below.
  if (flirtPoints <= 0) return result;
  result.graphics = std::min(flirtPoints, kMaxGraphics);
  const int32_t share = flirtPoints / result.graphics;
  int32_t rest = flirtPoints % result.graphics;
  for (int32_t i = 0; i < result.graphics; ++i) result.pointsPerGraphic.push_back(share + (rest-- > 0 ? 1 : 0));
  return result;
}

// Only the name goes through Format; the server's own text is added in Plain pieces. The search
// runs over serverText alone, so a name that itself contains the placeholder is not replaced
// again.
engine::Markup DatingRoutesTextWithName(const std::string& serverText, const std::string& userName) {
  static constexpr std::string_view kPlaceholder = "{user_name}";
  engine::Markup result;
  size_t from = 0;
  for (size_t at = serverText.find(kPlaceholder); at != std::string::npos; at = serverText.find(kPlaceholder, from)) {
    result += engine::Markup::Plain(std::string_view(serverText).substr(from, at - from));
    result += engine::Markup::Format("{user_name}", {{"{user_name}", userName}});
    from = at + kPlaceholder.size();
  }
  // The tail after the last placeholder; with no placeholder at all, from is still 0 and this is
  // the whole text.
  result += engine::Markup::Plain(std::string_view(serverText).substr(from));
  return result;
}

DatingRoutesDialogPlayer::~DatingRoutesDialogPlayer() = default;

// Order matters: Clear retires the previous run and leaves _ended true, the ids must be set before
// anything looks up the dialog, and _ended must be false before the first line is shown, or
// currentLine would answer null.
void DatingRoutesDialogPlayer::Initialize(DatingRoutesController* controller,
                                          std::function<void(InternalLinkType)> onOpenInternalLink,
                                          std::function<void()> onDialogHide) {
  Clear();
  _controller = controller;
  _onOpenInternalLink = std::move(onOpenInternalLink);
  _onDialogHide = std::move(onDialogHide);
  _locationId.clear();
  _girlId.clear();
  _dialogCode.clear();
  if (_controller) {
    if (DatingRoutesLocation* location = _controller->GetCurrentLocation()) _locationId = location->id;
    if (DatingRoutesGirl* girl = _controller->GetCurrentGirl()) _girlId = girl->id;
    if (DatingRoutesDialog* dialog = _controller->GetCurrentDialog()) _dialogCode = dialog->code;
  }
  _lineCount = 0;
  _linesShown.assign(static_cast<size_t>(linesTotal()), false);
  _ended = false;
  const auto record = _controller ? _controller->config() : nullptr;
  // The inner max keeps a negative pointsCount from giving clamp a reversed range. With a
  // pointsCount of 100, 130 current points start the display at 100.
  _barPoints = record && record->progressBar ? std::clamp(record->progressBar->currentPoints, 0, std::max(record->progressBar->pointsCount, 0)) : 0;
  // With no dialog to play this ends at once and calls _onDialogHide from inside Initialize, so
  // the callbacks are stored before it.
  InitCurrentLine(true);
  // A bar that is already full rewards here, and CheckProgressBar then shows the remainder itself;
  // otherwise an active bar is shown as it stands.
  if (!CheckProgressBar() && record && record->progressBar && record->progressBar->active) ShowBar(_barPoints);
}

// Changes only the displayed points, never the record's. Without a bar the limit is 0, and the
// listener is told 0 of 0.
void DatingRoutesDialogPlayer::ShowBar(int32_t points) {
  const auto record = _controller ? _controller->config() : nullptr;
  const int32_t max = record && record->progressBar ? std::max(record->progressBar->pointsCount, 0) : 0;
  _barPoints = std::clamp(points, 0, max);
  if (onBarPoints) onBarPoints(_barPoints, max);
}

engine::Routine DatingRoutesDialogPlayer::LandPointsRoutine(DatingRoutesFlyingPoints flight, int32_t max) {
  std::weak_ptr<char> life = _life;
  // Each graphic adds its share as it lands; a full bar takes no more (the reward comes after the animation).
  for (int32_t share : flight.pointsPerGraphic) {
    co_await engine::WaitSeconds(kGraphicLandingSeconds);
    if (life.expired()) co_return;
    LandShare(share, max);
  }
}

// Counts one graphic as landed and adds its share, in 64 bits so the sum cannot overflow before it
// is capped: 95 plus 10 with a limit of 100 shows 100. The check on the counter keeps a graphic
// that lands after the routine stopped waiting from driving it below zero.
void DatingRoutesDialogPlayer::LandShare(int32_t share, int32_t max) {
  if (_graphicsInFlight > 0) --_graphicsInFlight;
  const int64_t next = static_cast<int64_t>(_barPoints) + share;
  ShowBar(static_cast<int32_t>(std::min<int64_t>(next, max)));
}

// Stops the run silently: neither _onDialogHide nor onLineShown is called. Routines and callbacks
// hold the old _life only weakly, so replacing it expires them.
void DatingRoutesDialogPlayer::Clear() {
  _life = std::make_shared<char>(0);
  _graphicsInFlight = 0;
  _isAnimatedAnswers = false;
  _waiting = false;
  _nextStepLocation.clear();
  _ended = true;
}

// Searched anew on each call, so the pointer should not be kept across a wait or a module update.
// If codes repeat, the first match wins.
DatingRoutesDialog* DatingRoutesDialogPlayer::Dialog() const {
  DatingRoutesGirl* girl = Girl();
  if (!girl || _dialogCode.empty()) return nullptr;
  for (auto& dialog : girl->dialogs)
    if (dialog.code == _dialogCode) return &dialog;
  return nullptr;
}

// Answers null once the controller's current location is no longer the one this run began in,
// which makes Dialog and currentLine null too.
DatingRoutesGirl* DatingRoutesDialogPlayer::Girl() const {
  DatingRoutesLocation* location = _controller ? _controller->GetCurrentLocation() : nullptr;
  if (!location || location->id != _locationId) return nullptr;
  for (auto& girl : location->girls)
    if (girl.id == _girlId) return &girl;
  return nullptr;
}

// Null is the end signal: InitCurrentLine ends the dialog when it gets it, and _lineCount may
// equal the number of lines for that purpose.
const DatingRoutesLine* DatingRoutesDialogPlayer::currentLine() const {
  if (_ended) return nullptr;
  const DatingRoutesDialog* dialog = Dialog();
  if (!dialog || _lineCount < 0 || static_cast<size_t>(_lineCount) >= dialog->lines.size()) return nullptr;
  return &dialog->lines[static_cast<size_t>(_lineCount)];
}

// An index of -1, as a tap on the panel sends, means no answer and gives null.
const DatingRoutesAnswer* DatingRoutesDialogPlayer::Answer(int answerIndex) const {
  const DatingRoutesLine* line = currentLine();
  if (!line || answerIndex < 0 || static_cast<size_t>(answerIndex) >= line->answers.size()) return nullptr;
  return &line->answers[static_cast<size_t>(answerIndex)];
}

int32_t DatingRoutesDialogPlayer::linesTotal() const {
  const DatingRoutesDialog* dialog = Dialog();
  return dialog ? static_cast<int32_t>(dialog->lines.size()) : 0;
}

// The player and the narrator are recognised first, so an opponent set on such a line does not
// change who speaks.
DatingRoutesDialogPlayer::Speaker DatingRoutesDialogPlayer::speaker() const {
  const DatingRoutesLine* line = currentLine();
  if (!line) return Speaker::none;
  if (line->actor == DatingRoutesActorsType::me || line->actor == DatingRoutesActorsType::meWoman) return Speaker::player;
  if (line->actor == DatingRoutesActorsType::narrator) return Speaker::narrator;
  return line->opponent ? Speaker::opponent : Speaker::character;
}

std::string DatingRoutesDialogPlayer::GetUserName() const {
  if (!_controller || !_controller->playerStats()) return {};
  return _controller->playerStats()->profile().firstName;
}

std::string DatingRoutesDialogPlayer::speakerName() const {
  switch (speaker()) {
    case Speaker::player: return GetUserName();
    case Speaker::narrator: return GetNarratorName();
    // Speaker::opponent is returned only for a line that exists and has an opponent, hence no null
    // checks.
    case Speaker::opponent: return currentLine()->opponent->girlName;
    case Speaker::character: {
      const DatingRoutesGirl* girl = Girl();
      return girl ? girl->name : std::string();
    }
    case Speaker::none: break;
  }
  return {};
}

engine::Markup DatingRoutesDialogPlayer::lineText() const {
  const DatingRoutesLine* line = currentLine();
  return line ? DatingRoutesTextWithName(line->text, GetUserName()) : engine::Markup();
}

engine::Markup DatingRoutesDialogPlayer::answerText(const DatingRoutesAnswer& answer) const {
  return DatingRoutesTextWithName(answer.text, GetUserName());
}

// Counts from one: _lineCount 2 in a dialog of 10 lines reads "3/10". It shows the position in the
// record, so a jump to another line makes the number jump too.
std::string DatingRoutesDialogPlayer::counterText() const {
  const auto record = _controller ? _controller->config() : nullptr;
  if (!record || record->isHideDialogCounter || !Dialog() || _ended) return {};
  return std::to_string(_lineCount + 1) + "/" + std::to_string(linesTotal());
}

// The colour follows the answer's rank by points, not its place on screen: answers worth 5, 0 and
// 10 get indexes 1, 0 and 2, the 10 also counting as last. Equal points keep the record's order.
// The answer is found by address, so it must be the current line's own element; a copy gets the
// colour of index 0.
std::string DatingRoutesDialogPlayer::AnswerColor(const DatingRoutesAnswer& answer) const {
  const DatingRoutesLine* line = currentLine();
  if (!line) return DatingRoutesController::GetColorByAnswerId(0, false);
  std::vector<const DatingRoutesAnswer*> order;
  for (const auto& a : line->answers) order.push_back(&a);
  std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return a->flirtPoints < b->flirtPoints; });
  const auto at = std::find(order.begin(), order.end(), &answer);
  if (at == order.end()) return DatingRoutesController::GetColorByAnswerId(0, false);
  const int index = static_cast<int>(at - order.begin());
  return DatingRoutesController::GetColorByAnswerId(index, index + 1 == static_cast<int>(order.size()));
}

// Shows an offer line again from the live record, after making this dialog the current one there.
// Other lines are left alone. The tutorial is not raised again by a redraw.
void DatingRoutesDialogPlayer::RedrawCurrentLine() {
  const DatingRoutesLine* line = currentLine();
  if (_ended || !_controller || !line || !line->isShowOffer) return;
  DatingRoutesLocation* location = _controller->GetCurrentLocation();
  if (!location) return;
  auto girl = std::find_if(location->girls.begin(), location->girls.end(), [&](const DatingRoutesGirl& g) { return g.id == _girlId; });
  if (girl == location->girls.end()) return;
  auto dialog = std::find_if(girl->dialogs.begin(), girl->dialogs.end(), [&](const DatingRoutesDialog& d) { return d.code == _dialogCode; });
  if (dialog == girl->dialogs.end()) return;
  _controller->SetCurrentDialog(*girl, *dialog);
  InitCurrentLine(false);
}

// Shows the line at _lineCount, or ends the dialog when there is none. Callers set _lineCount
// first.
void DatingRoutesDialogPlayer::InitCurrentLine(bool canShowTutorial) {
  const DatingRoutesLine* line = currentLine();
  _tutorialShown = false;
  if (!line) {
    EndDialog();
    return;
  }
  _tutorialShown = canShowTutorial && line->isPaidContentTutorial;
  // GetNextLineIndex reads these marks to refuse a jump back. The vector was sized at Initialize,
  // and a replaced record may have more lines, hence the bound.
  if (static_cast<size_t>(_lineCount) < _linesShown.size()) _linesShown[static_cast<size_t>(_lineCount)] = true;
  // Kept until EndDialog moves the player there; a later line that names a location overrides an
  // earlier one.
  if (!line->nextStepLocation.empty()) _nextStepLocation = line->nextStepLocation;
  if (onLineShown) onLineShown();
}

// A given answer decides alone: if its nextStep is empty, the following line comes next, even when
// the line itself names a step. So from index 2 an empty step gives 3. Returning the number of
// lines ends the dialog.
int32_t DatingRoutesDialogPlayer::GetNextLineIndex(const DatingRoutesAnswer* answer) const {
  const DatingRoutesDialog* dialog = Dialog();
  if (!dialog) return _lineCount + 1;
  std::string next;
  if (answer) next = answer->nextStep;
  else if (const DatingRoutesLine* line = currentLine()) next = line->nextStep;
  if (next.empty()) return _lineCount + 1;
  for (size_t i = 0; i < dialog->lines.size(); ++i) {
    if (dialog->lines[i].code != next) continue;
    // A step back to a line this run has shown would go round for ever, reporting the same
    // lines and points each time: the dialog ends here instead.
    if (i < _linesShown.size() && _linesShown[i]) {
      Logg::LogError("[DatingRoutesDialogsPanel] the next line " + next + " was already shown; the dialog ends");
      return static_cast<int32_t>(dialog->lines.size());
    }
    return static_cast<int32_t>(i);
  }
  // Starting over would report the same lines and points again: the dialog ends here instead.
  Logg::LogError("[DatingRoutesDialogsPanel] Cant Find next line with code: " + next + "; the dialog ends");
  return static_cast<int32_t>(dialog->lines.size());
}

DatingRoutesDialogPlayer::Choice DatingRoutesDialogPlayer::OnAnswerSelected(int answerIndex) {
  // Each of these states already has a step pending or nothing to step from; a second answer would
  // report the line twice.
  if (_isAnimatedAnswers || _waiting || _ended || _tutorialShown) return Choice::ignored;
  const DatingRoutesLine* line = currentLine();
  if (!line) return Choice::ignored;
  const DatingRoutesAnswer* answer = Answer(answerIndex);
  // A wrong index on a line with answers is dropped, while on a line without answers any index
  // simply goes on.
  if (!answer && !line->answers.empty()) return Choice::ignored;
  if (!answer || !DatingAnswerIsPaid(*answer)) {
    GoOn(answerIndex);
    return Choice::went_on;
  }
  bool isStop = false;
  // For an sku or an advert, GoOn runs later through the callback and isStop stays true; a price
  // the player can pay clears isStop, and GoOn runs below instead. Only one of the two happens.
  const Choice choice = TryBuyAnswer(*answer, [this, answerIndex] { GoOn(answerIndex); }, isStop);
  if (isStop) return choice;
  GoOn(answerIndex);
  return Choice::went_on;
}

// The first kind found decides, in the order sku, price, advert. An answer with both an sku and a
// price opens the offer, with the price passed as its product, and no coins are checked.
DatingRoutesDialogPlayer::Choice DatingRoutesDialogPlayer::TryBuyAnswer(const DatingRoutesAnswer& answer, std::function<void()> buyComplete,
                                                                         bool& isStop) {
  const DatingRoutesAdsContent& paid = *answer.paidInfo;
  std::weak_ptr<char> life = _life;
  isStop = true;
  if (!paid.sku.empty()) {
    // The offer sells it; the answer goes on only once the purchase is verified, and only while
    // this line still waits for it.
    UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
    if (!ui) return Choice::unavailable;
    const DatingRoutesLine* line = currentLine();
    const std::string lineCode = line ? line->code : std::string();
    FeatureDialogs::DatingRoutesPaidPhotoDialogParameters offer;
    offer.sku = paid.sku;
    offer.product = paid.price;
    // _waiting is not set while the offer is open, so the dialog may have moved on before the
    // purchase completes. The line's code was copied beforehand for this comparison, since the
    // line's record may be gone by then.
    offer.onBuyComplete = [this, life, lineCode, buyComplete] {
      if (life.expired() || _isAnimatedAnswers || _ended) return;
      const DatingRoutesLine* current = currentLine();
      if (current && current->code == lineCode) buyComplete();
    };
    ui->ShowDialogImmediately<FeatureDialogs::DatingRoutesPaidPhotoDialog>(std::any(std::move(offer)));
    return Choice::waits_for_purchase;
  }
  if (paid.price) {
    // Only compares the balance; no coins are taken on this side.
    if (!TryBuyAnswerByMoney(answer)) return Choice::not_enough_money;
    // The server takes the price with the line's report; the balance moves with its answer.
    isStop = false;
    return Choice::went_on;
  }
  // An advert answer goes on only after a rewarded video has played to its reward.
  if (!_adverts || !_adverts->IsRewardedLoaded()) {
    Logg::Log("[DatingRoutesDialogsPanel] no rewarded advert to show for answer " + answer.code);
    return Choice::unavailable;
  }
  // Blocks taps and SetLastLine until the reward arrives.
  _waiting = true;
  // The handler needs its own registration number, which is known only after Add returns, so both
  // share it through this pointer.
  auto token = std::make_shared<uint64_t>(0);
  std::weak_ptr<char> adverts = _adverts->advertsLifetime();
  IAdverts* source = _adverts;
  *token = _adverts->onRewardReceived.Add([this, life, token, adverts, source, buyComplete](ProductType, uint64_t) {
    // The registration serves one reward, and is removed even when the run it belonged to is over.
    // The adverts' lifetime is checked first because source is a bare pointer.
    if (!adverts.expired()) source->onRewardReceived.RemoveRegistration(*token);
    if (life.expired()) return;
    _waiting = false;
    buyComplete();
  });
  _adverts->ShowRewarded(kDatingAnswerAdvertPoint);
  return Choice::waits_for_advert;
}

// A missing balance counts as 0 coins, and a missing price as 0. With a price of 50 and 30 coins,
// the listener is told 20 are lacking; the subtraction cannot wrap, as coins are below the price
// here.
bool DatingRoutesDialogPlayer::TryBuyAnswerByMoney(const DatingRoutesAnswer& answer) {
  const uint64_t price = answer.paidInfo && answer.paidInfo->price ? answer.paidInfo->price->count : 0;
  const uint64_t coins = _controller && _controller->playerStats() ? _controller->playerStats()->money().value() : 0;
  if (coins >= price) return true;
  if (onNotEnoughMoney) onNotEnoughMoney(price - coins);
  return false;
}

// Jumps without reporting the lines in between or marking them as shown. It is refused during an
// animation, whose routine has already fixed its next index and would overwrite this one.
void DatingRoutesDialogPlayer::SetLastLine() {
  const DatingRoutesDialog* dialog = Dialog();
  if (_ended || _isAnimatedAnswers || _waiting || !dialog || dialog->lines.empty()) return;
  _lineCount = static_cast<int32_t>(dialog->lines.size()) - 1;
  InitCurrentLine(false);
}

// Marks the tutorial done on the record's line, then shows the same line again; _lineCount does
// not move.
void DatingRoutesDialogPlayer::OnTutorialContinuePressed() {
  if (!_tutorialShown || _ended) return;
  DatingRoutesDialog* dialog = Dialog();
  if (dialog && _lineCount >= 0 && static_cast<size_t>(_lineCount) < dialog->lines.size())
    dialog->lines[static_cast<size_t>(_lineCount)].SetLineTutorialComplete();
  InitCurrentLine(true);
}

void DatingRoutesDialogPlayer::OnPressDialogPanel() {
  const DatingRoutesLine* line = currentLine();
  // The tutorial's panel waits for its own button; a tutorial line shown without it (redrawn after
  // a refresh) takes the tap like any other, so the dialog never stands still.
  if (line && line->answers.empty() && !_tutorialShown) OnAnswerSelected(-1);
}

void DatingRoutesDialogPlayer::GoOn(int answerIndex) { CoroutinesHost::StartCoroutine(AnswerSelectedRoutine(answerIndex)); }

// Reports the line, plays the points and steps on. The next index is worked out before the first
// wait, and the line and answer are not read after it, because the record may be replaced
// meanwhile.
engine::Routine DatingRoutesDialogPlayer::AnswerSelectedRoutine(int answerIndex) {
  std::weak_ptr<char> life = _life;
  const DatingRoutesLine* line = currentLine();
  if (!line || !_controller) co_return;
  const DatingRoutesAnswer* answer = Answer(answerIndex);
  const int32_t next = GetNextLineIndex(answer);
  const auto record = _controller->config();
  // A line with a single answer, or a bar that is missing or inactive, skips both the flight and
  // the pause.
  if (record && record->progressBar && record->progressBar->active && answer && line->answers.size() > 1) {
    _isAnimatedAnswers = true;
    const auto flight = DatingRoutesFlyingPoints::For(answer->flirtPoints);
    if (onPointsFlying) onPointsFlying(flight);
    const int32_t max = std::max(record->progressBar->pointsCount, 0);
    // Set before the flight starts, since a view may land a graphic at once.
    _graphicsInFlight = flight.graphics;
    Landing land = [this, life, max](int32_t share) {
      if (!life.expired()) LandShare(share, max);
    };
    // flyPoints returning true means the view will call land for each graphic; otherwise the timed
    // routine does.
    if (flight.graphics > 0 && !(flyPoints && flyPoints(flight, answerIndex, land)))
      CoroutinesHost::StartCoroutine(LandPointsRoutine(flight, max));
  }
  // Sent before the pause, so the report goes out even if the player is cleared during the
  // animation.
  SendServerLineShown(*line, answer);
  if (_isAnimatedAnswers) {
    co_await engine::WaitSeconds(kDatingAnswerAnimationSeconds);
    if (life.expired()) co_return;
    // The bar takes the last graphics before it may reward; a flight that never lands holds it only so long.
    for (double waited = 0; _graphicsInFlight > 0 && waited < kMaxFlightWaitSeconds; waited += kGraphicLandingSeconds) {
      co_await engine::WaitSeconds(kGraphicLandingSeconds);
      if (life.expired()) co_return;
    }
    _graphicsInFlight = 0;
  }
  OnFlirtPointsAnimationCompleted(next);
}

// A line passed without an answer is reported as "skip" with 0 points. The ids are those
// remembered at Initialize.
void DatingRoutesDialogPlayer::SendServerLineShown(const DatingRoutesLine& line, const DatingRoutesAnswer* answer) {
  DatingRoutesLineParameters lineParameters;
  lineParameters.girl = _girlId;
  lineParameters.dialog = _dialogCode;
  lineParameters.line = line.code;
  lineParameters.answer = answer ? answer->code : "skip";
  lineParameters.location = _locationId;
  lineParameters.flirtPoints = answer ? answer->flirtPoints : 0;
  _controller->SendLineShown(lineParameters);
}

// The next line is shown, or the dialog ended, before the bar is checked, so a reward earned by
// the last answer still appears.
void DatingRoutesDialogPlayer::OnFlirtPointsAnimationCompleted(int32_t nextLine) {
  _isAnimatedAnswers = false;
  _lineCount = nextLine;
  InitCurrentLine(true);
  CheckProgressBar();
}

// Takes one full bar off the record's points and keeps the rest: 130 of 100 leaves 30. Only one
// reward is given per call, so 250 leaves 150, shown as 100, and the next check rewards again.
bool DatingRoutesDialogPlayer::CheckProgressBar() {
  const auto record = _controller ? _controller->config() : nullptr;
  if (!record || !record->progressBar || !record->progressBar->active) return false;
  DatingRoutesProgressBar& bar = *record->progressBar;
  // A bar of no points would reward after every animation.
  if (bar.pointsCount <= 0 || bar.currentPoints < bar.pointsCount) return false;
  bar.SetCurrentPoints(bar.currentPoints - bar.pointsCount);
  ++_barRewardsShown;
  // The rewards only show here: the server's reward event credits them.
  if (onBarReward) onBarReward(bar.rewards);
  ShowBar(bar.currentPoints);
  return true;
}

// A quest dialog is not marked completed or cleared here; it opens the quest's link unless the
// features flag is on. Any other dialog is completed and cleared, silently when a next location
// follows. If the record no longer holds the dialog, only the clearing is done.
void DatingRoutesDialogPlayer::EndDialog() {
  if (_ended) return;
  // Set before any callback, so a nested call returns at once.
  _ended = true;
  DatingRoutesDialog* dialog = Dialog();
  DatingRoutesGirl* girl = Girl();
  if (!dialog) {
    if (girl && _controller) _controller->ClearCurrentDialog(*girl, !_nextStepLocation.empty());
  } else if (dialog->quest) {
    const auto record = _controller ? _controller->config() : nullptr;
    const bool features = record && record->ds61Data && record->ds61Data->featuresEnabled;
    if (!features && _onOpenInternalLink) _onOpenInternalLink(dialog->quest->internalLink);
  } else {
    dialog->status = DatingRoutesDialogStatus::completed;
    if (girl && _controller) _controller->ClearCurrentDialog(*girl, !_nextStepLocation.empty());
  }
  if (_onDialogHide) _onDialogHide();
  if (!_nextStepLocation.empty() && _controller) {
    // Moved out and cleared before the controller is called, so a call back into the player finds
    // no location pending.
    const std::string location = std::move(_nextStepLocation);
    _nextStepLocation.clear();
    _controller->SetCurrentLocationById(location);
  }
  // By now currentLine is null, so a view that redraws gets no speaker, no text and no counter.
  if (onLineShown) onLineShown();
}

}  // namespace Vorl
