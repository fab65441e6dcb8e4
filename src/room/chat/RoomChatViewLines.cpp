// The lines the room chat view makes itself: gifts and gift stacks, quiz, topic and chance lines,
// promotion and notice lines, and the lock of the last line.
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/config/PopupsConfigRecords.h"
#include "data/config/AdvertRecords.h"
#include "net/records/RoomMusicRecords.h"
#include "net/records/VipRecords.h"
#include "engine/net/HostAllowList.h"
#include "platform/UrlOpener.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "room/chat/ChatMessageParts.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/game/RoomState.h"
#include "room/chat/RoomChatView.h"
#include "ui/widgets/ChatScrollerOSA.h"

namespace Vorl::Chat {

namespace {
// The stack constants are fallbacks. The reset threshold is used when the room's configuration has
// no stack section, the two times also when the configured value is zero or negative. With these
// defaults a stack takes no more gifts after 25 seconds and its line leaves at 30, so even the
// last gift added is on show for about 5 seconds.
constexpr int kStackResetThreshold = 4;
constexpr float kStackLifetime = 30.0f;
constexpr float kStackAdditionOpen = 25.0f;
std::string RoomChatViewLinesText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
// Statistics for the chat's own lines share one event name: `value` tells the kind of line and
// `stage` what happened to it. Lines that report an extra detail, such as a user or room id, call
// `Statistic::Send` directly.
void AdminStat(const std::string& value, const std::string& stage) { Statistic::Send("admin_message_in_chat", value, stage); }
}  // namespace

// A room without a specific configuration counts as having notices off, so the callers may read
// this as the single switch and need no null check of their own.
bool RoomChatView::NoticesOn() const { return _roomSpecificConfig && _roomSpecificConfig->isAllNotificationEnabled; }

// Builds the row for one gift and ties its presses to the view. The gift must not be null, since
// its id becomes the line's id, which `OnUserGifted` later raises with `onMentioned`.
std::shared_ptr<GiftProfileMessageData> RoomChatView::MakeGiftLine(const std::shared_ptr<ChatGiftMessageData>& gift,
                                                                   const std::shared_ptr<ShortProfile>& sender) {
  auto line = std::make_shared<GiftProfileMessageData>();
  line->id = gift->id;
  line->chatGiftMessageData = gift;
  line->profile = sender;
  // The handlers hold the view weakly, because a line is shared and may outlive it; a press after
  // that does nothing. Each handler gets the line as its argument instead of capturing it, as a
  // line owning a handler that owns the line would never be freed.
  auto self = weak<RoomChatView>();
  line->onMsgPressed = [self](const std::shared_ptr<GiftProfileMessageData>& l) {
    RoomChatView* view = self.get();
    if (!view) return;
    AdminStat("gift_profile", "visited");
    view->onGiftProfileMsgClicked.Invoke(l->profile);
  };
  line->onAvatarPressed = [self](const std::shared_ptr<GiftProfileMessageData>& l) {
    RoomChatView* view = self.get();
    if (!view) return;
    AdminStat("gift_profile_avatar", "visited");
    view->onGiftAvatarClicked.Invoke(l->profile);
  };
  line->onReply = [self](const std::shared_ptr<ChatReplyMessageDataBase>& l) {
    if (RoomChatView* view = self.get()) view->ReplyMessage(l);
  };
  return line;
}

void RoomChatView::OnUserGifted(const std::vector<Vorl::ChatGiftMessageData>& gifts, const std::shared_ptr<ShortProfile>& sender) {
  std::vector<std::shared_ptr<ChatGiftMessageData>> lines;
  // A gift that cannot be read comes back null and is left out, and the rest of the push still
  // shows.
  for (const auto& wire : gifts)
    if (auto gift = ReadGiftLine(wire)) lines.push_back(std::move(gift));
  OnUserGifted(lines, sender);
}

// Splits a push in up to three steps: the room's settings drop gifts, the stack takes those meant
// for other players, and what is left gets a line each. The order matters, since a dropped gift
// must not reach the stack either.
void RoomChatView::OnUserGifted(const std::vector<std::shared_ptr<ChatGiftMessageData>>& input, const std::shared_ptr<ShortProfile>& sender) {
  BindParts();
  const uint64_t me = OwnUserId();
  // The push's own list is never changed: later listeners see it whole.
  std::vector<std::shared_ptr<ChatGiftMessageData>> gifts;
  for (const auto& g : input)
    if (g) gifts.push_back(g);
  // With gift lines switched off or no configuration, only gifts to this player remain. The next
  // filter also keeps the ones this player sent. For player 7 and the gifts 3 to 7, 7 to 5 and 3
  // to 5, this filter keeps the first, while the next one alone keeps the first two.
  if (!_roomSpecificConfig || !_roomSpecificConfig->isGiftEnabled) std::erase_if(gifts, [me](const auto& g) { return g->receiverId != me; });
  if (_roomSpecificConfig && _roomSpecificConfig->isOnlyDoubleSideGiftEnable)
    std::erase_if(gifts, [me](const auto& g) { return g->receiverId != me && g->senderId != me; });
  if (_roomSpecificConfig && _roomSpecificConfig->stack && _roomSpecificConfig->stack->enabled) {
    std::vector<std::shared_ptr<GiftProfileMessageData>> stacked;
    // Walking from the end lets the erase below move only elements already visited, and the test
    // before the decrement ends the loop at index 0 and skips an empty list. The stack therefore
    // gets the gifts in reverse: receivers me, 5, 8 give a stack of 8, 5 and leave only the gift
    // to me.
    for (size_t i = gifts.size(); i-- > 0;)
      if (gifts[i]->receiverId != me) {
        stacked.push_back(MakeGiftLine(gifts[i], sender));
        gifts.erase(gifts.begin() + static_cast<std::ptrdiff_t>(i));
      }
    // Runs before the notices check below, so a stack and its timers start even while notices are
    // off; `ProcessStackGiftedMessages` makes that check itself before it adds a line.
    if (!stacked.empty()) ProcessStackGiftedMessages(std::move(stacked));
  }
  if (!NoticesOn() || gifts.empty()) return;
  std::vector<std::shared_ptr<GiftProfileMessageData>> lines;
  for (const auto& g : gifts) lines.push_back(MakeGiftLine(g, sender));
  // One push raises at most one mention, for the first gift addressed to this player, however many
  // of its gifts are.
  for (const auto& l : lines)
    if (l->chatGiftMessageData->receiverId == me) {
      onMentioned.Invoke(l->id);
      break;
    }
  // The lines go in without scrolling and the scroll check runs once after the last, so a push of
  // several gifts moves the list at most once.
  for (const auto& l : lines) AddLine(l, false);
  CheckScrollingToNewMessage();
}

// Either extends the stack that is still open for additions or starts a new one. It needs
// `_roomSpecificConfig` to be set, which `OnUserGifted` has checked before calling.
void RoomChatView::ProcessStackGiftedMessages(std::vector<std::shared_ptr<GiftProfileMessageData>> stacked) {
  const auto& stack = _roomSpecificConfig->stack;
  const int threshold = stack ? stack->resetThreshold : kStackResetThreshold;
  if (_stackResetCount >= threshold) {
    _stackResetCount = 0;
    _isStackAdditionOpen = false;
  } else if (_isStackAdditionOpen && _chatScroller) {
    // An open stack grows by a fresh line object that carries the old id, and the scroller finds
    // the shown row by that id. Returning early leaves both timers alone: a gift added at second
    // 20 extends neither the stack's lifetime nor its addition window.
    _currentStack.insert(_currentStack.end(), stacked.begin(), stacked.end());
    auto line = std::make_shared<GiftStackProfileMessageData>();
    line->id = _currentStackId;
    line->stack = _currentStack;
    // A stack the player opened stays open as it grows.
    if (auto shown = _chatScroller->FindMessage<GiftStackProfileMessageData>(
            [this](const GiftStackProfileMessageData& d) { return d.id == _currentStackId; }))
      line->isExpanded = shown->isExpanded;
    auto self = weak<RoomChatView>();
    line->onExpandPressed = [self](const std::string& id, bool expand) {
      if (RoomChatView* view = self.get()) view->OnStackExpandPressed(id, expand);
    };
    _chatScroller->UpdateElementById(line);
    return;
  }
  _currentStack = stacked;
  // The index goes up with each new stack and `ResetStacks` does not set it back, so a later stack
  // cannot share an id with a line of an earlier one. The first ids are stack_message_0 and
  // stack_message_1.
  _currentStackId = "stack_message_" + std::to_string(_stackMessageIdx++);
  auto line = std::make_shared<GiftStackProfileMessageData>();
  line->id = _currentStackId;
  line->stack = _currentStack;
  auto self = weak<RoomChatView>();
  line->onExpandPressed = [self](const std::string& id, bool expand) {
    if (RoomChatView* view = self.get()) view->OnStackExpandPressed(id, expand);
  };
  if (NoticesOn()) AddLine(line);
  const float lifetime = stack && stack->lifetime > 0 ? stack->lifetime : kStackLifetime;
  // The handle is stored beside the id so that `ResetStacks` can stop the timer. Several stacks
  // may be alive at once, each with its own entry, though only the newest takes additions.
  _stackLifetimes.push_back({_currentStackId, StartRoutine(StackLifetime(_currentStackId, lifetime))});
  // There is one addition flag for all stacks, so an earlier window must be stopped first. With 25
  // second windows, one opened at 0 and another at 10, the old routine would clear the flag at 25
  // instead of 35 and close the new stack early.
  if (!_stackAdditionOpen.empty()) StopRoutine(_stackAdditionOpen);
  const float window = stack && stack->additionOpen > 0 ? stack->additionOpen : kStackAdditionOpen;
  _stackAdditionOpen = StartRoutine(StackAdditionOpen(window));
}

// The id is taken by value because the routine resumes long after the call, when `_currentStackId`
// may already name another stack.
engine::Routine RoomChatView::StackLifetime(std::string id, float seconds) {
  co_await engine::WaitSeconds{seconds};
  // The entry goes first, so `ResetStacks` never finds the handle of a stack that has already
  // expired.
  std::erase_if(_stackLifetimes, [&](const StackLifetimeData& d) { return d.id == id; });
  if (_chatScroller) _chatScroller->DeleteMessageById(id);
}

// The flag is true just while this routine waits. Stopping the routine skips its last line, so
// whoever stops it must clear the flag or start a new window, as `ResetStacks` and
// `ProcessStackGiftedMessages` do.
engine::Routine RoomChatView::StackAdditionOpen(float seconds) {
  _isStackAdditionOpen = true;
  co_await engine::WaitSeconds{seconds};
  _isStackAdditionOpen = false;
}

void RoomChatView::OnStackExpandPressed(const std::string& id, bool expand) {
  Statistic::Send("admin_message_in_chat", "gift_stack_profile", "visited", expand ? "expand" : "collapse");
  if (_chatScroller) _chatScroller->RefreshElementById(id);
  onStackMessageClicked.Invoke(expand);
}

// Drops the timers and the bookkeeping of all stacks, but leaves the lines already in the list
// untouched. The routines are stopped before their handles are cleared, since a lost handle would
// let an old timer run on into the next room.
void RoomChatView::ResetStacks() {
  if (!_stackAdditionOpen.empty()) StopRoutine(_stackAdditionOpen);
  _stackAdditionOpen = {};
  for (auto& s : _stackLifetimes)
    if (!s.routine.empty()) StopRoutine(s.routine);
  _stackLifetimes.clear();
  // A new room starts its own stacks: nothing of the last room's stack carries over.
  _isStackAdditionOpen = false;
  _currentStack.clear();
  _currentStackId.clear();
  _stackResetCount = 0;
}

// The lock's timer runs on the shared coroutine host and not on this component, so it is ended
// through `UnlockLastMessage`, which also takes back the expand handler.
void RoomChatView::ClearCoroutines() {
  ResetStacks();
  UnlockLastMessage();
}

// Works in two passes. The first keeps the removable lines, the press handlers and the statistics
// up to date even when notices are off; the second only shows the lines.
void RoomChatView::OnSpeakersRoomUserGifted(const std::vector<std::shared_ptr<GiftAnswerMessageData>>& gifts) {
  const uint64_t me = OwnUserId();
  auto self = weak<RoomChatView>();
  for (const auto& gift : gifts) {
    if (!gift) continue;
    // `_deletableLocalMessages` is keyed by the other player's id. A free novice gift from player
    // 42 is stored under 42; when this player later sends a gift to 42, the receiver id matches
    // and the line, its purpose served, leaves the list. An invitation from
    // `ShowSendNoviceGiftMessage` is removed the same way.
    if (gift->senderId == me && _deletableLocalMessages.count(gift->receiverId)) {
      if (_chatScroller) _chatScroller->DeleteMessage(_deletableLocalMessages[gift->receiverId]);
      _deletableLocalMessages.erase(gift->receiverId);
    } else if (gift->isFreeNovice) {
      _deletableLocalMessages[gift->senderId] = gift;
    }
    gift->onMsgPressed = [self](const std::shared_ptr<GiftAnswerMessageData>& g) {
      if (RoomChatView* view = self.get()) view->onGiftAnswerMsgClicked.Invoke(g);
    };
    // Counts only gifts this player received from someone else, and does so before the notices
    // check, so the statistic does not depend on the line being shown.
    if (gift->receiverId == me && gift->senderId != me) Statistic::Send("admin_message_in_chat", "gift_answer", "sent", std::to_string(gift->senderId));
  }
  if (!NoticesOn()) return;
  for (const auto& gift : gifts)
    if (gift) AddLine(gift, false);
  CheckScrollingToNewMessage();
}

void RoomChatView::OnQuizReceived(const Vorl::QuizMessageData& quiz) { OnQuizReceived(MakeQuizLine(quiz)); }

void RoomChatView::OnQuizReceived(const std::shared_ptr<QuizMessageData>& quiz) {
  BindParts();
  if (quiz) AddLine(quiz);
}

void RoomChatView::OnTopicReceived(const Vorl::TopicMessageData& topic) {
  if (auto line = ReadTopicLine(topic)) OnTopicReceived(line);
}

void RoomChatView::OnTopicReceived(const std::shared_ptr<TopicMessageData>& topic) {
  BindParts();
  if (!topic || !_chatScroller) return;
  AdminStat("topic_chat_message", "sent");
  // The previous topic leaves before the new one is added, so the list holds at most one topic
  // line. The null check above comes first, so a missing topic does not remove the one on show.
  _chatScroller->DeleteAllMessagesOfType(ChatMessageDataType::ChatTopicMessage);
  AddLine(topic);
}

void RoomChatView::OnUserChanceIncreased(const ShortProfileReadOnly* player) {
  if (!NoticesOn() || !player) return;
  auto line = std::make_shared<ChatSystemMessageData>();
  const std::string text = player->gender() == Gender::Male ? RoomChatViewLinesText("increased_chance_male", "{name} increased chance")
                                                             : RoomChatViewLinesText("increased_chance_female", "{name} increased chance");
  line->text = Vorl::Utils::TextUtils::ReplaceAll(text, "{name}", player->firstName());
  AddLine(line);
}

// Adds the line whatever the room's notice setting is; each caller decides whether to ask
// `NoticesOn` first. An empty `statValue` means the showing is not reported.
void RoomChatView::AddNotice(const std::shared_ptr<ChatMessageDataBase>& line, const std::string& statValue) {
  if (!statValue.empty()) AdminStat(statValue, "sent");
  AddLine(line);
}

// The event is passed as a pointer to a member and looked up on the view at the moment of the
// press. A reference to the event itself would dangle once the view is gone, while here the weak
// handle is tested first.
std::function<void()> RoomChatView::NoticePress(const std::string& statValue, const std::string& stage, Utils::Event<> RoomChatView::*event) {
  auto self = weak<RoomChatView>();
  return [self, statValue, stage, event] {
    RoomChatView* view = self.get();
    if (!view) return;
    AdminStat(statValue, stage);
    (view->*event).Invoke();
  };
}

namespace {
// Works for line types whose `text` is a string and whose `onMsgPressed` takes no arguments. Lines
// whose press passes a value, such as the novice gift or the competition line, are built by hand.
template <class T>
std::shared_ptr<T> Notice(std::string text, std::function<void()> onPressed = nullptr) {
  auto line = std::make_shared<T>();
  line->text = std::move(text);
  line->onMsgPressed = std::move(onPressed);
  return line;
}
}  // namespace

// Has three outcomes: a rewarded line, nothing at all when rewards are on but the room chat has no
// advert point, and the plain advert line when rewards are off or not configured.
void RoomChatView::ShowAdsChatMessage() {
  if (!NoticesOn()) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->adRewardEnabled() && config->adRewardConfig()) {
    // The rewarded line needs the chat's advert point; without it no advert line shows.
    const auto& points = config->adPoints;
    auto point = std::find_if(points.begin(), points.end(), [](const AdPoint& p) { return p.point == "room_chat"; });
    if (point == points.end()) return;
    auto line = std::make_shared<AdsRewardedMessageData>();
    line->text = "ostrel_ad_reward_text";
    line->adPoint = *point;
    AddNotice(line, "");
    return;
  }
  AddNotice(Notice<AdsMessageData>(RoomChatViewLinesText("ads_chat", "Get coins for free!")), "");
}

void RoomChatView::ShowSVipChatMessage() {
  if (!NoticesOn()) return;
  auto line = std::make_shared<SVipMessageData>();
  const bool subscription = GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>();
  line->text = subscription ? RoomChatViewLinesText("ostrel_vip_subscription_chat_message",
                                   "Players with a VIP Subscription win the league <b>{percent}% more often</b>'")
                            : RoomChatViewLinesText("ostrel_super_vip_success", "Players with Diamond status win the league by <b>{percent}% more </b>");
  // The redesigned promotion rotates through the configured texts, one a showing.
  if (auto vip = GameConfig::ModuleConfig<Config::VipSubscriptionConfig>();
      vip && vip->vipSubscriptionDesignType == Config::VipRedesignType::redesign) {
    line->isRedesign = true;
    if (!vip->adminMessageTexts.empty()) {
      // The modulo keeps the index in range even if the list has become shorter since the last
      // showing, and the emptiness check above keeps it from dividing by zero. With three texts
      // the index goes 0, 1, 2 and back to 0.
      const size_t at = _currentVipSubAdminMsgTxtShowIndex % vip->adminMessageTexts.size();
      if (!vip->adminMessageTexts[at].empty()) {
        line->text = vip->adminMessageTexts[at];
        line->isConfiguredText = true;
      }
      // The index moves on even when the text at this place is empty. That showing keeps the
      // default text, and the next one tries the following entry instead of stopping at the empty
      // one.
      _currentVipSubAdminMsgTxtShowIndex = (at + 1) % vip->adminMessageTexts.size();
    }
  }
  const auto superVip = GameConfig::hasInstance() ? GameConfig::instance()->superVipConfig : nullptr;
  // Done last, so the percentage is filled in whichever text won, the localized or the configured
  // one. A success percent of 20 turns "{percent}% more" into "20% more"; without the
  // configuration it reads 0.
  line->text = Vorl::Utils::TextUtils::ReplaceAll(line->text, "{percent}", std::to_string(superVip ? superVip->successPercent : 0));
  AddNotice(line, "");
}

void RoomChatView::ShowVipSystemChatMessage() {
  if (!NoticesOn()) return;
  AddNotice(Notice<VipSystemPromoChatMessageData>(RoomChatViewLinesText("ostrel_vip_system_promo_room_msg", "Join the VIP Club and get exclusive benefits"),
                                                  NoticePress("vip_system", "visited", &RoomChatView::onVipSystemMsgClicked)),
            "");
}

void RoomChatView::ShowVorlPassChatMessage() {
  if (!NoticesOn()) return;
  AddNotice(Notice<VorlPassMessageData>(RoomChatViewLinesText("ostrel_vorlpass_chat_promo", "Get a whole mountain of prizes with Vorl Pass!")), "");
}

void RoomChatView::ShowEntertainersChatMessage(const std::string& roomLabel) {
  if (!NoticesOn() || roomLabel.empty()) return;
  AddNotice(Notice<EntertainersChatMessageData>(roomLabel), "");
}

// This line does not depend on the notice setting. With a label everyone sees the label; without
// one only the owner gets a line, a hint to write it, and other players get none.
void RoomChatView::ShowSpeakersRoomAdminMessage(const std::string& roomLabel, bool isOwner) {
  if (roomLabel.empty() && !isOwner) return;
  std::string text = roomLabel;
  if (text.empty())
    text = Vorl::Utils::TextUtils::ReplaceAll(RoomChatViewLinesText("ostrel_speaker_room_admin_msg_text",
                        "You should write a room alert that will be displayed in this chat every {amount} minutes. Click on this "
                        "alert or the call icon to enter a message!"),
                   "{amount}", "5");
  AddNotice(Notice<SpeakersRoomChatMessageData>(text,
                                                NoticePress("speakers_room", "visited", &RoomChatView::onSpeakersRoomAdminMsgClicked)),
            "speakers_room");
}

void RoomChatView::ShowGoToSpeakersRoomChatMessage() {
  if (!NoticesOn()) return;
  AddNotice(Notice<GoToSpeakersRoomChatMessageData>(
                RoomChatViewLinesText("ostrel_speakers_room_bottle_room_admin_message", "Do you want some fun? Join the voice rooms!"),
                NoticePress("go_to_speakers_room", "visited", &RoomChatView::onGoToSpeakersRoomMsgClicked)),
            "go_to_speakers_room");
}

void RoomChatView::ShowLinkChatMessage() {
  if (!NoticesOn() || !GameConfig::hasInstance()) return;
  auto link = GameConfig::instance()->linkChatMessageConfig();
  if (!link) return;
  // The configured address opens only as an https address on the content hosts.
  std::string uri = link->SafeUri();
  // An empty address skips the check, so a link without one logs no error. The line still shows
  // when its address is refused, and its press is still counted.
  if (!uri.empty() && !engine::IsAddressOnHosts(uri, GameConfig::instance()->dependencies().contentHosts)) {
    Logg::LogError("[RoomChatView] The link line's address is not on the content hosts; its press opens nothing");
    uri.clear();
  }
  // The handler captures only the checked address and not the view, so it needs no weak handle.
  // Checking here rather than at the press means the address that was checked is the one that
  // opens.
  auto line = Notice<LinkChatMessageData>(link->text, [uri] {
    AdminStat("link_chat_message", "visited");
    if (!uri.empty()) platform::UrlOpener::Open(uri);
  });
  line->product = link->product;
  AddNotice(line, "link_chat_message");
}

void RoomChatView::ShowFruitRouletteChatMessage(const std::shared_ptr<ShortProfile>& profile, uint64_t amount) {
  if (!NoticesOn()) return;
  auto line = Notice<FruitRouletteWinMessageData>("", NoticePress("fruit_roulette_message", "visited", &RoomChatView::onFruitRouletteMsgClicked));
  line->user = profile;
  line->winAmount = amount;
  AddNotice(line, "fruit_roulette_message");
}

void RoomChatView::ShowRoomBackgroundChangeChatMessage(const std::shared_ptr<ShortProfile>& profile) {
  if (!profile) {
    Logg::LogError("ShowRoomBackgroundChangeChatMessage Profile is null");
    return;
  }
  auto line = std::make_shared<RoomChangeBackgroundMessageData>();
  line->user = profile;
  AddNotice(line, "room_background");
}

// The video data is only read during the call; the line keeps the finished text and no pointer to
// it. A video without a requesting user gets an empty name.
void RoomChatView::ShowRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo* videoInfo) {
  if (!videoInfo) {
    Logg::LogError("[RoomChatView] ShowRoomMusicPlayChatMessage: Video data is null");
    return;
  }
  std::string text = RoomChatViewLinesText("ostrel_room_music_chat_play_message", "By request {name} plays {title}");
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{name}", videoInfo->user ? videoInfo->user->firstName : std::string());
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{title}", videoInfo->title);
  ShowRoomMusicChatMessage(text, "room_music_play");
}

void RoomChatView::ShowRoomMusicChatMessage(const std::string& text, const std::string& statVal) {
  AdminStat(statVal, "sent");
  AddLine(Notice<RoomMusicPlayChatMessageData>(text), false);
}

void RoomChatView::ShowSpeakersRoomJoinSlotMessage() {
  CheckScrollingToNewMessage();
  AdminStat("speakers_room_join_slot", "sent");
  AddLine(Notice<SpeakersRoomJoinSlotMessageData>("",
                                                  NoticePress("speakers_room_join_slot", "clicked", &RoomChatView::onSpeakersRoomJoinSlotMsgClicked)),
          false);
}

// Shown whatever the notice setting is. The line is remembered under the invited player's id, so
// that `OnSpeakersRoomUserGifted` can remove it once this player sends that player a gift.
void RoomChatView::ShowSendNoviceGiftMessage(const std::shared_ptr<ShortProfile>& user) {
  if (!user) return;
  auto line = std::make_shared<SendNoviceGiftMessageData>();
  line->user = user;
  auto self = weak<RoomChatView>();
  line->onMsgPressed = [self](uint64_t userId) {
    RoomChatView* view = self.get();
    if (!view) return;
    Statistic::Send("admin_message_in_chat", "send_novice_gift", "clicked", std::to_string(userId));
    view->onSendNoviceGiftMsgClicked.Invoke(userId);
  };
  // A second invitation for the same player replaces the first one.
  if (auto old = _deletableLocalMessages.find(user->userId); old != _deletableLocalMessages.end() && _chatScroller)
    _chatScroller->DeleteMessage(old->second);
  // Stored only after the old line has been deleted, because this assignment overwrites the map's
  // only reference to it.
  _deletableLocalMessages[user->userId] = line;
  Statistic::Send("admin_message_in_chat", "send_novice_gift", "sent", std::to_string(user->userId));
  AddLine(line);
}

namespace {
// Looks the room up at each call, so a press is reported with the room at that moment and not the
// one where the line was added. Without a room the id is "0".
std::string CurrentRoomId() {
  auto* room = engine::Scene::FindFirstOfType<RoomState>(true);
  return std::to_string(room ? room->roomId : 0);
}
}  // namespace

void RoomChatView::ShowTodCompetitionChatMessage(const std::string& messageType, const std::string& competitionId,
                                                 std::shared_ptr<Config::ToDCompetitionLeaderPair> leaderPair,
                                                 std::shared_ptr<Config::ToDCompetitionUserRankItem> myResult) {
  // A task line locked at the bottom would otherwise hold its place there, so the lock is released
  // before the competition line is added.
  UnlockLastMessage();
  auto line = std::make_shared<ToDCompetitionMessageData>();
  line->messageType = messageType;
  line->competitionId = competitionId;
  line->leaderPair = std::move(leaderPair);
  line->myResult = std::move(myResult);
  auto self = weak<RoomChatView>();
  const std::string statValue = "tod_competition_message_" + messageType;
  line->onMsgPressed = [self, statValue](const std::string& type, const std::string& id) {
    RoomChatView* view = self.get();
    if (!view) return;
    Statistic::Send("admin_message_in_chat", statValue, "visited", CurrentRoomId());
    view->onTodCompetitionMsgClicked.Invoke(type, id);
  };
  Statistic::Send("admin_message_in_chat", statValue, "sent", CurrentRoomId());
  AddLine(line);
}

void RoomChatView::ShowToDMessage(std::shared_ptr<Config::ShortToDContext> context, float lockTime, std::shared_ptr<ToDVoting> voting,
                                  bool canVoteOther) {
  BindParts();
  auto line = std::make_shared<ChatToDMessageData>();
  line->context = std::move(context);
  // The line refers to the pool weakly, so a line that is still held somewhere does not keep the
  // pool's pieces alive.
  if (_messagePartsPool) line->partsPool = _messagePartsPool->weak<ChatMessagePartsPool>();
  line->voting = std::move(voting);
  line->canVoteOther = canVoteOther;
  auto self = weak<RoomChatView>();
  line->onAvatarPressed = [self](const std::shared_ptr<ShortProfile>& user) {
    RoomChatView* view = self.get();
    if (!view || !user) return;
    // The event carries a full `Profile` while the line knows only the short one, so a new profile
    // is built from the short one's data at each press.
    view->onAvatarClicked.Invoke(std::make_shared<Profile>(*user->readOnly()));
  };
  line->onZoomPicture = [self](const Config::ToDZoomPictureInfo& info, const std::shared_ptr<UserPhoto>& photo) {
    if (RoomChatView* view = self.get()) view->onToDZoomPictureClicked.Invoke(info.dialogText, info.imageId, photo);
  };
  AddLine(line);
  // Must follow `AddLine`, since the lock applies to whatever line is last. A lock time of zero or
  // less leaves the current lock state as it is.
  if (lockTime > 0) LockLastMessage(lockTime);
}

// Ends any earlier lock first, so there is never more than one timer and one expand handler. With
// a 10 second lock at 0 and another at 6, the first timer would otherwise release the second lock
// at 10 instead of 16.
void RoomChatView::LockLastMessage(float seconds) {
  UnlockLastMessage();
  auto self = weak<RoomChatView>();
  // Opening the whole chat lets the newest lines flow again.
  _unlockOnExpand = onChatExpanded.Add([self] {
    if (RoomChatView* view = self.get()) view->UnlockLastMessage();
  });
  if (_chatScroller) _chatScroller->SetLastBottomMessageLocked(true);
  // The view and the time are parameters and not captures: a coroutine copies its parameters into
  // its own frame, while captures would live in the temporary lambda, which is gone when this
  // statement ends. The view is weak because the host may outlive it.
  _lockRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<RoomChatView> view, float wait) -> engine::Routine {
    co_await engine::WaitSeconds{wait};
    if (RoomChatView* v = view.get()) v->UnlockLastMessage();
  }(self, seconds));
}

// May be called with no lock in place: the handle and the registration are tested, then cleared,
// so a second call only repeats the unlocking to the scroller. A registration of 0 means none. The
// timer, the opening of the chat, a new lock and a room reset all end here.
void RoomChatView::UnlockLastMessage() {
  if (!_lockRoutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_lockRoutine);
  _lockRoutine = {};
  if (_unlockOnExpand) onChatExpanded.RemoveRegistration(_unlockOnExpand);
  _unlockOnExpand = 0;
  if (_chatScroller) _chatScroller->SetLastBottomMessageLocked(false);
}

}  // namespace Vorl::Chat
