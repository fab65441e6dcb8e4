/*
 * Shows one hidden quest with its text, a go button and, when the quest carries a price, a button
 * to skip it for coins. Init stores the callbacks and SetQuest fills the controls; both presses
 * act on the quest set last. The view only compares the price with the coins and reports the
 * outcome through the callbacks, so it charges nothing itself.
 */
#include "games/story/StgHiddenQuestView.h"

#include <string>

#include "app/shell/LocalizationData.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/TaskRecords.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl {

namespace {

std::string HiddenQuestText(const char* key, const char* text) { return Shell::LocalizationData::instance().GetString(key, text); }

uint64_t SkipPrice(const StgHiddenQuestView::Quest& quest) {
  return quest && quest->paidInfo && quest->paidInfo->price ? quest->paidInfo->price->count : 0;
}

}  // namespace

void StgHiddenQuestView::Init(std::function<void(const Quest&)> onGoToQuest, std::function<void(uint32_t)> onSkipQuest,
                              std::function<uint64_t()> coins, std::function<void(uint64_t)> onNotEnoughCoins) {
  _onGoToQuest = std::move(onGoToQuest);
  _onSkipQuest = std::move(onSkipQuest);
  _coins = std::move(coins);
  _onNotEnoughCoins = std::move(onNotEnoughCoins);
}

void StgHiddenQuestView::SetQuest(Quest quest) {
  _quest = std::move(quest);
  SetQuestData();
  SetSkipButton();
}

void StgHiddenQuestView::SetQuestData() {
  // Without a quest the old texts stay, while SetSkipButton still hides the skip controls.
  if (!_quest) return;
  _comment->SetText(_quest->description.empty() ? _quest->title : _quest->description);
  const bool ownText = _quest->options && !_quest->options->buttonText.empty();
  _mainButtonText->SetText(ownText ? _quest->options->buttonText : HiddenQuestText("stg_quest_go", "Go"));
  _questButton->SetInteractable(true);
}

void StgHiddenQuestView::SetSkipButton() {
  // The presence of a price record decides, not its amount: a count of 0 still shows the button,
  // and its press passes the coin check.
  const bool paid = _quest && _quest->paidInfo && _quest->paidInfo->price;
  _coinsPanel->SetActive(paid);
  _skipButton->sceneObject()->SetActive(paid);
  if (!paid) return;
  _skipButton->SetInteractable(true);
  std::string text = HiddenQuestText("stg_skip", "Skip for {cost}");
  const std::string cost = std::to_string(SkipPrice(_quest)) + " " + HiddenQuestText("coins", "coins");
  // Only the first "{cost}" is replaced, 6 being its length: with the built-in texts a price of 50
  // gives "Skip for 50 coins". A text without the mark is shown unchanged.
  if (const size_t at = text.find("{cost}"); at != std::string::npos) text.replace(at, 6, cost);
  _skipButtonText->SetText(text);
}

void StgHiddenQuestView::SetActive(bool value) {
  sceneObject()->SetActive(value);
  if (_bg) _bg->sceneObject()->SetActive(value);
}

void StgHiddenQuestView::OnGoToQuestPressed() {
  if (_quest && _onGoToQuest) _onGoToQuest(_quest);
}

void StgHiddenQuestView::OnSkipQuestPressed() {
  if (!_quest || !_quest->paidInfo || !_quest->paidInfo->price) return;
  const uint64_t price = SkipPrice(_quest);
  const uint64_t coins = _coins ? _coins() : 0;
  // A missing coins callback counts as 0 coins. The comparison must precede the unsigned
  // subtraction, which would otherwise wrap: price 50 with 30 coins reports 20 missing.
  if (coins < price) {
    if (_onNotEnoughCoins) _onNotEnoughCoins(price - coins);
    return;
  }
  // The skip goes out once: the button stays off until the view is filled again (a refused skip
  // turns it back on through the screen's request).
  if (_onSkipQuest) _onSkipQuest(_quest->taskId);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStgHiddenQuestViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StgHiddenQuestView>("StgHiddenQuestView");
  return true;
}();
}  // namespace
