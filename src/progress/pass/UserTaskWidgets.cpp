/*
 * Shows user tasks as a novice card with one step, or as a full card with a row per step, and
 * turns presses into skip, take, help and league callbacks for the owner. SetTask copies the task
 * and Setup redraws the card from that copy. The two cards take a reward in opposite order: the
 * novice card flies the prize and itself away before it sends the request, while the full card
 * sends the request first and then flies the prize. Waits and dialogs can outlast a card, so the
 * code after them reaches it through a weak handle.
 */
#include "progress/pass/UserTaskWidgets.h"

#include <utility>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Extensions.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/RewardsPanel.h"
#include "progress/pass/PassViewParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::ARewardItem);
VORL_PART_BINDING(::RemoteRawImage);

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using PassViews::BindComponent;
using Widgets::BindPart;

namespace {

// The pointer leads into the task's own rewards, so it must not be kept once the task is replaced
// or cleared. It is null without a task or without rewards.
const Products* UserTaskFirstReward(const std::optional<TaskReadOnly>& task) {
  return task && !task->rewards().empty() ? &task->rewards().front() : nullptr;
}

// Without the openers no question is asked and the answer callback never runs, so the task is not
// skipped.
void AskToSkipTask(std::function<void()> yes) {
  if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->ShowTaskConfirmationPopup(std::move(yes));
}

}  // namespace

// ---- The novice task card

void NoviceTaskWidget::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_rectTransform) _rectTransform = engine::RectTransform::Of(root);
  if (!_animator) _animator = root->FindComponentInChildren<engine::Animator>(true);
}

// The routines run on a shared host and not on the card, so they have to be stopped here or they
// would go on waiting after the card is destroyed.
void NoviceTaskWidget::OnDestroying() {
  CoroutinesHost::StopCoroutine(_prizeAnimation);
  CoroutinesHost::StopCoroutine(_flyAwayAnimation);
  CoroutinesHost::StopCoroutine(_flyInAnimation);
}

void NoviceTaskWidget::SetTask(const TaskReadOnly& task) {
  _task = task;
  Setup();
}

void NoviceTaskWidget::Setup() {
  BindParts();
  if (!_task) return;
  // The card has room for one step, so just the first subtask supplies the description, the
  // progress and the info button. A task with no subtasks shows an empty description and zero
  // counts.
  const Subtask* step = _task->subtasks().empty() ? nullptr : &_task->subtasks().front();
  const bool finished = _task->isFinished();
  // Server texts, shown as they stand.
  if (_titleText) _titleText->SetText(_task->title());
  if (_descriptionText) _descriptionText->SetText(step ? step->description : std::string());
  if (const Products* reward = UserTaskFirstReward(_task); reward && _rewardView) _rewardView->Initialize(ProductBasic{reward->count, reward->type});
  // Info is offered for an unfinished step that names gifts; the reward button and the check mark
  // take over once the task is finished.
  UI::Dialogs::SetShown(_infoBtn, !finished && step && !step->giftIds.empty());
  UI::Dialogs::SetShown(_rewardBtn, finished);
  // The card can be reused for another task, so the button is made pressable again whatever state
  // the previous one left it in.
  if (_rewardBtn) _rewardBtn->SetInteractable(true);
  UI::Dialogs::SetShown(_checkMark, finished);
  UI::Dialogs::SetShown(_progressText, !finished);
  UpdateSkipButton();
  if (!finished && _progressText)
    _progressText->SetText(Utils::Extensions::ToStringShort(step ? step->count : 0u, 0) + "/" +
                           Utils::Extensions::ToStringShort(step ? step->total : 0u, 0));
}

void NoviceTaskWidget::UpdateSkipButton() {
  UI::Dialogs::SetShown(_skipButton, _task && _task->isCanCancel() && !_task->isFinished());
}

void NoviceTaskWidget::Reset() {
  onTakeRewardPressed = nullptr;
  onInfoPressed = nullptr;
}

// The same check is made before the question and again in the answer, since the card may be
// destroyed or start an animation while the popup is open.
void NoviceTaskWidget::OnSkipButtonPressed() {
  if (!_task || isPrizeAnimationPlaying()) return;
  auto self = weak<NoviceTaskWidget>();
  AskToSkipTask([self] {
    auto* card = self.get();
    if (!card || card->isPrizeAnimationPlaying()) return;
    // Tells FlyAway to end in the skip handler and not in the take request.
    card->_isTakeReward = false;
    card->StartDeleteAnim();
  });
}

void NoviceTaskWidget::OnTakeRewardButtonPressed() {
  // A skip's fly-away under way: the card is going.
  if (!_task || isPrizeAnimationPlaying()) return;
  auto self = weak<NoviceTaskWidget>();
  _presses.StartCallback(
      _rewardBtn,
      [self](std::function<void()> done, std::function<void(const std::string&)> failed) {
        auto* card = self.get();
        if (!card) return failed("The card is gone");
        // The prize leaves first; the take request goes after the card's fly-away.
        card->_isTakeReward = true;
        // Both outcome callbacks wait on the card until FlyAway hands them to the owner, so the
        // request stays open through the prize flight, the pause and the fly-away.
        card->_takeDone = std::move(done);
        card->_takeFailed = std::move(failed);
        // Covers the flight itself, when neither routine is running yet. Without it a second press
        // or a skip could start during the flight.
        card->_prizeFlying = true;
        const ProductBasic product = card->_rewardView ? card->_rewardView->rewardProduct() : ProductBasic{};
        PassViews::FlyProduct(product.id, product.count, card->_rewardIcon, [self] {
          auto* flown = self.get();
          if (!flown) return;
          CoroutinesHost::StopCoroutine(flown->_prizeAnimation);
          flown->_prizeAnimation = CoroutinesHost::StartCoroutine(flown->AfterPrizeFlight());
        });
      },
      UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }});
}

engine::Routine NoviceTaskWidget::AfterPrizeFlight() {
  auto self = weak<NoviceTaskWidget>();
  co_await engine::WaitSeconds(1.0f);
  // The card may have been destroyed during the wait, so it is looked up again and no member is
  // touched before that.
  auto* card = self.get();
  if (!card) co_return;
  card->_prizeFlying = false;
  card->StartDeleteAnim();
}

// An earlier fly-away is stopped first, so two of them cannot both reach the handlers at the end.
void NoviceTaskWidget::StartDeleteAnim() {
  CoroutinesHost::StopCoroutine(_flyAwayAnimation);
  _flyAwayAnimation = CoroutinesHost::StartCoroutine(FlyAway());
}

// Plays the leaving animation, waits for its length, then calls either the skip handler or the
// take handler, as _isTakeReward says. If the card or its task is gone by then, neither is called.
engine::Routine NoviceTaskWidget::FlyAway() {
  auto self = weak<NoviceTaskWidget>();
  if (_animator) _animator->SetTrigger("deleteQuest");
  co_await engine::WaitSeconds(_animFlyAwayTime);
  auto* card = self.get();
  if (!card || !card->_task) co_return;
  // Cleared before the handlers run, so that a handler which sets up the card again does not find
  // this routine still counted as a playing animation.
  card->_flyAwayAnimation = {};
  const TaskReadOnly task = *card->_task;
  // Copies: the dialog may reuse the card for the next task from inside the handler.
  if (!card->_isTakeReward) {
    TaskAction skip = card->onSkipPressed;
    if (skip) skip(task);
    co_return;
  }
  TaskTakeRequest take = card->onTakeRewardPressed;
  // The callbacks are moved off the card before the request starts, so each is handed over once
  // and a later press can store its own.
  auto done = std::exchange(card->_takeDone, nullptr);
  auto failed = std::exchange(card->_takeFailed, nullptr);
  // With no take handler set, the request is ended as failed; otherwise it would never get an
  // answer.
  if (take) take(task, std::move(done), std::move(failed));
  else if (failed) failed("Nobody takes the reward");
}

void NoviceTaskWidget::StartAddAnim() {
  CoroutinesHost::StopCoroutine(_flyInAnimation);
  _flyInAnimation = CoroutinesHost::StartCoroutine(FlyIn());
}

// Nothing on the card is used after the wait, so this routine needs no weak handle. The running
// time merely marks how long the entrance takes.
engine::Routine NoviceTaskWidget::FlyIn() {
  if (_animator) _animator->SetTrigger("replaceQuest");
  co_await engine::WaitSeconds(_animFlyInTime);
}

void NoviceTaskWidget::OnInfoPressed() {
  if (_task && onInfoPressed) onInfoPressed(*_task);
}

// The three terms follow the stages of a take: the flight, the pause after it and the fly-away. A
// skip goes through the last one only. While one of them holds, skip and take presses are ignored.
bool NoviceTaskWidget::isPrizeAnimationPlaying() const {
  return _prizeFlying || _prizeAnimation.IsRunning() || _flyAwayAnimation.IsRunning();
}

bool NoviceTaskWidget::skipShown() const { return PassViews::IsShown(_skipButton); }
bool NoviceTaskWidget::infoShown() const { return PassViews::IsShown(_infoBtn); }
bool NoviceTaskWidget::rewardButtonShown() const { return PassViews::IsShown(_rewardBtn); }
bool NoviceTaskWidget::checkMarkShown() const { return PassViews::IsShown(_checkMark); }
std::string NoviceTaskWidget::progressText() const { return _progressText && PassViews::IsShown(_progressText) ? _progressText->text() : std::string(); }

// ---- A step of a user task

void SubtaskWidget::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The row keeps its own copy of the step, which the help press later passes on.
void SubtaskWidget::SetSubtask(const Subtask& subtask) {
  _subtask = subtask;
  Setup();
}

void SubtaskWidget::Setup() {
  BindParts();
  const bool done = _subtask.count == _subtask.total;
  // Server text, shown as it stands.
  if (_descriptionText) {
    _descriptionText->SetText(_subtask.description);
    _descriptionText->SetColor(done ? _descriptionDoneColor : _descriptionUndoneColor);
  }
  if (_countText) {
    _countText->SetText(std::to_string(_subtask.count) + "/" + std::to_string(_subtask.total));
    // Zero is tested first: with a total of 5, a count of 0 gets the undone colour, 2 the
    // in-progress colour and 5 the done colour.
    _countText->SetColor(_subtask.count == 0 ? _undoneColor : done ? _doneColor : _inProgressColor);
  }
  // An unfinished step with gifts gets the question sprite, matching the condition under which a
  // help press is passed on.
  if (_checkboxImage)
    _checkboxImage->SetSprite(done ? _checkboxFullSprite : !_subtask.giftIds.empty() ? _checkboxQuestionSprite : _checkboxEmptySprite);
}

// A finished step or one without gifts ignores the press, even if a handler is set.
void SubtaskWidget::OnHelpButtonPressed() {
  if (_subtask.count < _subtask.total && !_subtask.giftIds.empty() && onHelpPressed) onHelpPressed(_subtask);
}

engine::Color SubtaskWidget::countColor() const { return _countText ? _countText->color() : engine::Color(); }
engine::Color SubtaskWidget::descriptionColor() const { return _descriptionText ? _descriptionText->color() : engine::Color(); }
std::string SubtaskWidget::countText() const { return _countText ? _countText->text() : std::string(); }
std::string SubtaskWidget::checkbox() const { return _checkboxImage ? _checkboxImage->sprite() : std::string(); }

// ---- The user task card

void UserTaskWidget::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void UserTaskWidget::OnDestroying() { CoroutinesHost::StopCoroutine(_prizeAnimation); }

// Looked up on first use and then cached, so it can be asked for before a task is set.
engine::RectTransform* UserTaskWidget::rectTransform() {
  if (!_rectTransform) _rectTransform = engine::RectTransform::Of(sceneObject());
  return _rectTransform;
}

void UserTaskWidget::SetTask(const TaskReadOnly& task) {
  _task = task;
  Setup();
}

// Redraws the whole card from the stored task. Without a task it binds the parts and leaves their
// contents alone.
void UserTaskWidget::Setup() {
  BindParts();
  if (!_task) return;
  const bool finished = _task->isFinished();
  // Server text, shown as it stands.
  if (_titleText) _titleText->SetText(_task->title());
  const Products* reward = UserTaskFirstReward(_task);
  if (_rewardIcon && reward)
    if (auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr)
      _rewardIcon->Load(config->GetProductImageUrl(static_cast<int>(reward->type), static_cast<int>(Gender::Male)), 0.3f);
  if (_rewardCountText) _rewardCountText->SetText(reward ? std::to_string(reward->count) : std::string());
  if (_medalImage) _medalImage->SetSprite(finished ? _coloredMedalTexture : _grayMedalTexture);
  UpdateSkipButton();
  UI::Dialogs::SetShown(_takeRewardContainer, finished);
  // League buttons and the take container never show together: the first need an unfinished task,
  // the second a finished one.
  UI::Dialogs::SetShown(_leagueButtonsContainer, !finished && _task->isLeagueTask());
  if (_takeButton) _takeButton->SetInteractable(true);
  // The rows are rebuilt on every Setup, so a row pointer kept from before a SetTask call must not
  // be used after it.
  for (SubtaskWidget* row : subtaskWidgetsList)
    if (row) engine::SceneObject::Destroy(row->sceneObject());
  subtaskWidgetsList.clear();
  if (_subtasksTransform)
    for (const Subtask& step : _task->subtasks()) {
      engine::SceneObject* made = engine::Prefabs::Instantiate(_subtaskTemplate, _subtasksTransform);
      SubtaskWidget* row = made ? made->FindComponent<SubtaskWidget>() : nullptr;
      if (!row) continue;
      row->SetSubtask(step);
      auto self = weak<UserTaskWidget>();
      // The row forwards to the card's handler as it is at the time of the press, so the owner may
      // set or reset it after the rows are made.
      row->onHelpPressed = [self](const Subtask& pressed) {
        auto* card = self.get();
        if (card && card->onHelpPressed) card->onHelpPressed(pressed);
      };
      subtaskWidgetsList.push_back(row);
    }
  // Done after the loop, so the layout is computed once with all the new rows in place.
  if (_subtasksTransform)
    if (auto* layout = _subtasksTransform->FindComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

void UserTaskWidget::UpdateSkipButton() { UI::Dialogs::SetShown(_skipButton, _task && _task->isCanCancel()); }

void UserTaskWidget::Reset() {
  onSkipPressed = nullptr;
  onTakeRewardPressed = nullptr;
  onLeagueRulesPressed = nullptr;
  onMyLeaguePressed = nullptr;
  onHelpPressed = nullptr;
}

void UserTaskWidget::OnCloseButtonPressed() {
  if (!_task) return;
  auto self = weak<UserTaskWidget>();
  // The answer can come long after the press, so the card, its task and the handler are all
  // checked again, and the task passed on is the one the card holds by then.
  AskToSkipTask([self] {
    auto* card = self.get();
    if (card && card->_task && card->onSkipPressed) card->onSkipPressed(*card->_task);
  });
}

void UserTaskWidget::OnTakeRewardButtonPressed() {
  if (!_task || !onTakeRewardPressed) return;
  // The prize is read before the dialog hears of it: taking it may remove the task it points into.
  const Products* first = UserTaskFirstReward(_task);
  const ProductType rewardType = first ? first->type : ProductType::Unknown;
  const auto rewardCount = first ? first->count : 0;
  auto self = weak<UserTaskWidget>();
  // The dialog hears of it first, then the prize flies.
  const bool sent = _presses.StartCallback(
      _takeButton,
      [take = onTakeRewardPressed, task = *_task](std::function<void()> done, std::function<void(const std::string&)> failed) {
        take(task, std::move(done), std::move(failed));
      },
      UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }});
  // The handler may remove the card while the request starts, so the card is checked before its
  // members are touched. A press that was not sent starts no prize flight.
  if (!sent || !self.get()) return;
  // Stays set through the flight and for 1.5 seconds after it, until PrizeAnimationEnd clears it.
  _prizeAnimationPlaying = true;
  auto* from = _rewardIcon ? engine::RectTransform::Of(_rewardIcon->sceneObject()) : nullptr;
  PassViews::FlyProduct(rewardType, rewardCount, from, [self] {
    auto* card = self.get();
    if (!card) return;
    CoroutinesHost::StopCoroutine(card->_prizeAnimation);
    card->_prizeAnimation = CoroutinesHost::StartCoroutine(card->PrizeAnimationEnd());
  });
}

// Clears the playing flag after the pause, if the card still exists by then.
engine::Routine UserTaskWidget::PrizeAnimationEnd() {
  auto self = weak<UserTaskWidget>();
  co_await engine::WaitSeconds(1.5f);
  if (auto* card = self.get()) card->_prizeAnimationPlaying = false;
}

void UserTaskWidget::OnLeagueRulesButtonPressed() {
  if (onLeagueRulesPressed) onLeagueRulesPressed();
}

void UserTaskWidget::OnMyLeagueButtonPressed() {
  if (onMyLeaguePressed) onMyLeaguePressed();
}

std::string UserTaskWidget::medal() const { return _medalImage ? _medalImage->sprite() : std::string(); }
bool UserTaskWidget::skipShown() const { return PassViews::IsShown(_skipButton); }
bool UserTaskWidget::takeRewardShown() const { return PassViews::IsShown(_takeRewardContainer); }
bool UserTaskWidget::leagueButtonsShown() const { return PassViews::IsShown(_leagueButtonsContainer); }
std::string UserTaskWidget::rewardCountText() const { return _rewardCountText ? _rewardCountText->text() : std::string(); }

}  // namespace Vorl

namespace {
// Registers the two cards and the step row. Setup looks for the row's component on each
// instantiated template.
[[maybe_unused]] const bool kUserTaskWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::NoviceTaskWidget>("NoviceTaskWidget");
  engine::ComponentRegistry::Register<Vorl::SubtaskWidget>("SubtaskWidget");
  engine::ComponentRegistry::Register<Vorl::UserTaskWidget>("UserTaskWidget");
  return true;
}();
}  // namespace
