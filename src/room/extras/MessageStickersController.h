#pragma once
// The message sticker catalogue of the "sticker" module: lookups and picture addresses for every
// screen that shows stickers, the unlocking of rewarded stickers (server push, prizes, or the
// reward dialog's accept request), the "new stickers" marker and the recent emoji of the room
// chat. Runs on the main thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/text/EmojiMatcher.h"
#include "ui/framework/MessageStickers.h"

namespace Vorl {

namespace Config {
struct MessageStickersConfig;
struct MessageSticker;
}  // namespace Config
namespace Network {
class BackendConnection;
namespace Events {
struct MessageStickersGot;
}
}  // namespace Network
namespace UI {
class Openers;
}

class MessageStickersController final : public UI::IMessageStickers {
 public:
  // Emoji per line of the recent-emoji view.
  static constexpr int kEmojiPerLine = 9;

  MessageStickersController();
  ~MessageStickersController();
  MessageStickersController(const MessageStickersController&) = delete;
  MessageStickersController& operator=(const MessageStickersController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, UI::Openers* openers) {
    _backendConnection = backendConnection;
    _openers = openers;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  UI::Openers* openers() const { return _openers; }

  // The sticker ids just unlocked (a copy: listeners may keep it).
  Utils::Event<std::vector<int32_t>> onRewardsAdded;
  // The number of lines the recent-emoji view has to add; 0 when only the order changed.
  Utils::Event<int> onRecentEmojiChanged;
  Utils::Event<std::vector<int32_t>>& rewardsAdded() override { return onRewardsAdded; }
  Utils::Event<int>& recentEmojiChanged() override { return onRecentEmojiChanged; }

  // Repeatable at every options load: takes the module record, listens for rewards pushed by the
  // server and offers the pending rewards.
  void Initialize();
  void Clear();

  // The module is on and its record is there.
  bool messageStickersEnabled() const;
  // Stickers are on and newly unlocked ones have not been looked at.
  bool CheckShowNewToolTip() const override;
  // The catalogue record, none before the module arrived.
  std::shared_ptr<Config::MessageStickersConfig> config() const override { return _messageStickersConfig; }

  const Config::MessageSticker* GetStickerByStickerId(int32_t stickerId) const override;
  // 0 when stickers are off or no sticker has that id.
  int32_t GetPackIdByStickerId(int32_t stickerId) const override;
  // The record's templates with "{id}" and "{resolution}" filled; empty without record or template.
  std::string GetCategoryImageUrl(int32_t id) const override;
  std::string GetStickerImageUrl(int32_t id) const override;
  std::string GetStickerPreviewImageUrl(int32_t id) const override;
  // A sticker's full picture for callers without the controller at hand (the room chat's lines),
  // from the configuration's current sticker record.
  static std::string GetStickerImageUrl(const std::string& id) { return UI::CurrentStickerImageUrl(id); }

  // Opens the reward dialog with the pending rewards; logs and opens nothing without them.
  void ShowRewardDialog();
  // Stickers won among prizes: unlocked at once (only while stickers are on).
  void AddStickers(const std::vector<int32_t>& rewards);
  // Accepts the pending rewards with the server. A failed request, or an answer that does not
  // confirm them, calls `onFailed` and unlocks nothing; the rewards stay pending.
  void GetReward(std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) override;
  // Moves the emoji of a sent room chat line to the front of the recent emoji.
  void CheckRecentEmojis(const std::string& text);
  // Takes back stickers unlocked by AddStickers when the prize that brought them is undone.
  void RevokeStickers(const std::vector<int32_t>& stickerIds);

  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void OnMessageStickersGot(const Network::Events::MessageStickersGot& event);
  void AddRewards(std::vector<int32_t> rewards);

  // One emoji of the Unicode Emoji 13.1 sequences, compiled once for every chat line checked.
  const std::wstring _emojiPattern = Utils::EmojiMatcher::Pattern();
  const Utils::EmojiMatcher _emojiRegex{_emojiPattern};
  Network::BackendConnection* _backendConnection = nullptr;
  UI::Openers* _openers = nullptr;
  std::shared_ptr<Config::MessageStickersConfig> _messageStickersConfig;
  bool _isNeedSortReward = false;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
