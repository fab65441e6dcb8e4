/*
 * Tracks which message stickers the player owns, holds newly won ones as pending and unlocks them.
 * A server event or the configuration fills the pending list and opens the reward dialog;
 * GetReward then asks the server to confirm, and only a positive answer reaches AddRewards, which
 * marks the stickers, tells the listeners and empties the list. AddStickers takes the short way
 * and unlocks at once. The sticker data lives in the shared configuration, which Initialize has to
 * fetch before the other methods have any effect.
 */
#include "room/extras/MessageStickersController.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/AppLinks.h"

#include <algorithm>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/EmojiMatcher.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/PathTemplateRecords.h"
#include "dialogs/social/MessageStickersRewardDialog.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;
using Network::BackendEventDispatch;
using Network::Events::MessageStickersGot;

namespace {

const GameConfig* TheConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

}  // namespace

MessageStickersController::MessageStickersController() = default;
MessageStickersController::~MessageStickersController() { Clear(); }

// Runs from the destructor and at the start of Initialize. The listener is removed with the same
// object and method pair it was added with, and _listening limits that to the case where it was
// added, so a repeated call does nothing more.
void MessageStickersController::Clear() {
  _isNeedSortReward = false;
  if (_listening) BackendEventDispatch::RemoveListener<MessageStickersGot>({this, &MessageStickersController::OnMessageStickersGot});
  _listening = false;
  initialized = false;
}

void MessageStickersController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  const GameConfig* config = TheConfig();
  _messageStickersConfig = config ? config->messageStickersConfig() : nullptr;
  // With stickers switched off the controller still counts as initialized, but it neither listens
  // for the event nor opens the dialog.
  if (!messageStickersEnabled()) return;
  BackendEventDispatch::AddEventsListener<MessageStickersGot>({this, &MessageStickersController::OnMessageStickersGot});
  _listening = true;
  if (!_messageStickersConfig->rewards.empty()) ShowRewardDialog();
}

// Needs both the configuration kept by Initialize and the current switch, so it is false before
// Initialize and follows the switch if that changes later.
bool MessageStickersController::messageStickersEnabled() const {
  const GameConfig* config = TheConfig();
  return _messageStickersConfig && config && config->messageStickersEnabled();
}

bool MessageStickersController::CheckShowNewToolTip() const {
  return messageStickersEnabled() && engine::Preferences::GetInt(PlayerPrefsKeys::messageStickersNewShownActive, 0) == 1;
}

// Returns a pointer into the configuration's own list. Do not keep it across SortStickers, which
// may leave a different sticker in that place. Unlike the pack lookup below, this works with the
// feature switched off.
const Config::MessageSticker* MessageStickersController::GetStickerByStickerId(int32_t stickerId) const {
  if (!_messageStickersConfig) return nullptr;
  for (const auto& sticker : _messageStickersConfig->stickers)
    if (sticker.id == stickerId) return &sticker;
  return nullptr;
}

// Zero stands for no pack: the feature is off or the id is unknown.
int32_t MessageStickersController::GetPackIdByStickerId(int32_t stickerId) const {
  if (!messageStickersEnabled()) return 0;
  const Config::MessageSticker* sticker = GetStickerByStickerId(stickerId);
  return sticker ? sticker->packId : 0;
}

std::string MessageStickersController::GetCategoryImageUrl(int32_t id) const {
  return _messageStickersConfig ? UI::FillStickerTemplate(_messageStickersConfig->packUrl, std::to_string(id)) : std::string();
}

// Gives an empty string without a configuration, which MessageStickerView takes as nothing to
// load.
std::string MessageStickersController::GetStickerImageUrl(int32_t id) const {
  return _messageStickersConfig ? UI::FillStickerTemplate(_messageStickersConfig->baseUrl, std::to_string(id)) : std::string();
}

std::string MessageStickersController::GetStickerPreviewImageUrl(int32_t id) const {
  return _messageStickersConfig ? UI::FillStickerTemplate(_messageStickersConfig->previewUrl, std::to_string(id)) : std::string();
}

void MessageStickersController::ShowRewardDialog() {
  if (!_messageStickersConfig || _messageStickersConfig->rewards.empty()) {
    Logg::LogError("[MessageStickersController] ShowRewardDialog error rewards = null or count = 0");
    return;
  }
  // Without openers the rewards simply stay pending in the configuration.
  if (!_openers) return;
  // One shown already takes the new ones into its list rather than staying behind the server's.
  if (UI::AppLinks* links = _openers->links(); links && links->uiManager) {
    auto* shown = dynamic_cast<FeatureDialogs::MessageStickersRewardDialog*>(
        links->uiManager->FindCachedDialog(&UI::UiTypes::Of<FeatureDialogs::MessageStickersRewardDialog>()));
    if (shown && shown->isVisible()) {
      // The dialog has to merge first, because the next step copies its list back. If it shows 3
      // and 5 and the event brought 7, the pending list holds just 7 until that copy.
      shown->AddRewards(_messageStickersConfig->rewards);
      // The pending list is what the dialog shows, so the accept marks every one of them.
      _messageStickersConfig->SetRewards(shown->parameters().rewards);
      return;
    }
  }
  _openers->ShowDialogImmediately<FeatureDialogs::MessageStickersRewardDialog>(
      std::any(FeatureDialogs::MessageStickersRewardDialogParameters{_messageStickersConfig->rewards, this}), false, false);
}

void MessageStickersController::OnMessageStickersGot(const MessageStickersGot& event) {
  if (!_messageStickersConfig) return;
  // The event's list replaces the pending one, and nothing is unlocked yet. An empty list gets as
  // far as ShowRewardDialog, which logs an error and opens nothing.
  _messageStickersConfig->SetRewards(event.rewards);
  _isNeedSortReward = true;
  ShowRewardDialog();
}

void MessageStickersController::AddStickers(const std::vector<int32_t>& rewards) {
  if (!messageStickersEnabled()) return;
  _messageStickersConfig->SetRewards(rewards);
  // Must be set before AddRewards, which sorts only when it is on. It stays on until Clear.
  _isNeedSortReward = true;
  AddRewards(rewards);
}

void MessageStickersController::RevokeStickers(const std::vector<int32_t>& stickerIds) {
  if (!_messageStickersConfig) return;
  for (int32_t id : stickerIds)
    for (auto& sticker : _messageStickersConfig->stickers)
      if (sticker.id == id) {
        sticker.isAvailable = false;
        break;
      }
  // One sort after all the changes, since sorting inside the loops would reorder the list being
  // walked. Ids that match no sticker are ignored.
  _messageStickersConfig->SortStickers();
}

// Taken by value because GetReward passes the configuration's own pending list, which is cleared
// at the end of this method. An id without a sticker unlocks nothing but is still passed to the
// listeners.
void MessageStickersController::AddRewards(std::vector<int32_t> rewards) {
  if (!_messageStickersConfig) return;
  for (int32_t id : rewards)
    for (auto& sticker : _messageStickersConfig->stickers)
      if (sticker.id == id) {
        sticker.isAvailable = true;
        break;
      }
  if (_isNeedSortReward) _messageStickersConfig->SortStickers();
  // This is the flag CheckShowNewToolTip reads; saving it at once lets the hint outlast a restart.
  engine::Preferences::SetInt(PlayerPrefsKeys::messageStickersNewShownActive, 1);
  engine::Preferences::Save();
  // The listeners get their own list: the pending one is emptied right after.
  onRewardsAdded.Invoke(rewards);
  _messageStickersConfig->rewards.clear();
}

void MessageStickersController::GetReward(std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) {
  // The routine takes its arguments by value: a coroutine must not read the captures of a lambda
  // that may be gone when it resumes.
  using Task = Merovint::Utils::FunctionalTaskWithParameters<MessageStickersController*, std::weak_ptr<char>>;
  auto task = std::make_shared<Task>([](ProgressStatePtr state, MessageStickersController* self,
                                        std::weak_ptr<char> life) -> engine::Routine {
    if (!self->_backendConnection) {
      state->OnFailed("No backend connection");
      co_return;
    }
    using Response = Network::MessageStickersGetRewardResponse;
    auto child = state->SubProgressWithResult<std::shared_ptr<Response>>(1);
    co_await self->_backendConnection->SendServerRequestAsync<Network::MessageStickersGetRewardRequest, Response>(
        child, Network::MessageStickersGetRewardRequest());
    // The controller may be destroyed while the request is under way. The weak pointer is
    // therefore checked before self is touched again.
    if (life.expired()) {
      state->OnFailed("canceled");
      co_return;
    }
    const auto& answer = child->result();
    if (!child->isFailed() && answer && answer->result) {
      child->Complete();
      if (self->_messageStickersConfig) self->AddRewards(self->_messageStickersConfig->rewards);
      co_return;
    }
    // An answer that does not confirm the rewards unlocks nothing and is reported as a failure, so
    // the dialog lets the player try again.
    const std::string error = child->isFailed() ? child->error() : "result == false";
    Logg::LogError("[MessageStickersController] MessageStickersGetRewardRequest error=" + error);
    // The parent progress may already have failed along with the request, and the check avoids
    // failing it a second time.
    if (!state->isFailed()) state->OnFailed(error);
  }, this, std::weak_ptr<char>(_life));
  // Two of the callbacks below need the same function, and it can be moved only once, so they
  // share it. It may be empty, hence the test before each call.
  auto failed = std::make_shared<std::function<void(const std::string&)>>(std::move(onFailed));
  task->Start(
      [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      },
      [failed](const std::string& error) {
        if (*failed) (*failed)(error);
      },
      [failed](int32_t, const std::string& error) {
        if (*failed) (*failed)(error);
      });
}

void MessageStickersController::CheckRecentEmojis(const std::string& text) {
  if (!_messageStickersConfig || !_messageStickersConfig->emoji || !_messageStickersConfig->emoji->enabled) return;
  std::vector<std::string>& recent = _messageStickersConfig->emoji->recentEmoji;
  const std::vector<std::string> collected = _emojiRegex.Distinct(text);
  const int before = static_cast<int>(recent.size());
  int moved = 0;
  for (const std::string& emoji : collected) {
    if (auto it = std::find(recent.begin(), recent.end(), emoji); it != recent.end()) {
      recent.erase(it);
      ++moved;
    }
    // Each emoji goes to the front, so the last one collected ends up first. One already listed
    // was taken out above and moves rather than appearing twice.
    recent.insert(recent.begin(), emoji);
  }
  int trimmed = 0;
  const int max = _messageStickersConfig->emoji->recentMax;
  // A negative maximum means no trimming. The oldest entries sit at the end, so cutting there
  // drops them.
  if (max >= 0 && static_cast<int>(recent.size()) > max) {
    trimmed = static_cast<int>(recent.size()) - max;
    recent.resize(static_cast<size_t>(max));
  }
  // The net change in length: 5 collected with 2 moved and 1 trimmed give 2. When the list has not
  // grown, listeners get 0 if something moved.
  const int growth = (static_cast<int>(collected.size()) - moved) - trimmed;
  if (growth < 1) {
    if (moved >= 1) onRecentEmojiChanged.Invoke(0);
    return;
  }
  // Zero or a negative number: minus the empty cells in the last line before the change. With 8
  // per line and 10 emojis before, 10 % 8 - 8 gives -6. Growth of 6 then fills the line and
  // reports 0 new lines, while growth of 7 leaves 1 / 8, rounded up to 1.
  const int free = before % kEmojiPerLine == 0 ? 0 : before % kEmojiPerLine - kEmojiPerLine;
  const int lines = static_cast<int>(std::ceil(static_cast<double>(growth + free) / kEmojiPerLine));
  onRecentEmojiChanged.Invoke(lines);
}

}  // namespace Vorl
