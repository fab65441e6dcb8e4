#include "room/chat/ChatNoticeLineViews.h"

#include <sstream>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/Gifts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/chat/ChatMessageDataBase.h"
#include "room/chat/ChatParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::Chat {

using UI::Dialogs::SetShown;

namespace {
std::string Text(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// "1 234 567": the groups of three digits apart.
std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

std::string GiftImage(uint32_t giftId) { return Config::Gifts::GetGiftImageUrl(std::to_string(giftId)); }

// The gift text with the player's own first name highlighted once; the rest as typed.
engine::Markup GiftText(const std::string& text) {
  const Profile* me = SignedInProfile();
  return me ? Utils::TextUtils::MentionUserInChat(text, me->firstName, "") : engine::Markup::Plain(text);
}
}  // namespace

void TechChatMessageView::SetupData(const LineData& data) {
  BindParts();
  std::string text;
  std::function<void()> press;
  if (auto* notice = dynamic_cast<ChatNoticeMessageData*>(data.get())) {
    text = notice->text;
    press = notice->onMsgPressed;
    if (auto* win = dynamic_cast<FruitRouletteWinMessageData*>(notice)) {
      const std::string key = win->user && win->user->gender == Gender::Male ? "ostrel_fruit_roulette_big_win_chat_m"
                                                                             : "ostrel_fruit_roulette_big_win_chat_w";
      const std::string amount = "🪙 " + Grouped(win->winAmount);
      text = Utils::TextUtils::ReplaceFirst(Text(key.c_str(), "Won {amount}"), "{amount}", amount);
      if (_name) _name->SetText(win->user ? win->user->firstName : std::string());
    }
  } else if (auto* system = dynamic_cast<ChatSystemMessageData*>(data.get())) {
    text = system->text;
  } else if (auto* background = dynamic_cast<RoomChangeBackgroundMessageData*>(data.get())) {
    text = Utils::TextUtils::ReplaceFirst(Text("ostrel_room_back_change_chat_msg_title", "{user} changed the background in the room"),
                                          "{user}", background->user ? background->user->firstName : std::string());
    ShowAvatar(background->user);
  } else if (auto* competition = dynamic_cast<ToDCompetitionMessageData*>(data.get())) {
    text = competition->messageType;
    auto on = competition->onMsgPressed;
    std::string type = competition->messageType, id = competition->competitionId;
    if (type != "cancel" && on) press = [on, type, id] { on(type, id); };
  } else {
    return;
  }
  // A notice may carry a player's name or a server's text: shown as it is.
  if (_text) _text->SetText(text);
  SetShown(_msgButton, static_cast<bool>(press));
  Wire(_msgButton, press);
}

void GiftProfileMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts(sceneObject()).BindOptional(_giftCountText, "_giftCountText");
}

void GiftProfileMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<GiftProfileMessageData>(data);
  if (!line || !line->chatGiftMessageData) return;
  const auto& gift = *line->chatGiftMessageData;
  if (_picture) _picture->Load(GiftImage(gift.giftId), 0.3f);
  if (_giftCountText) _giftCountText->SetText("x" + std::to_string(gift.count));
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed) line->onAvatarPressed(line);
  });
  const uint64_t me = SignedInUserId();
  // Only the receiver can press the line (to thank with a gift).
  SetShown(_msgButton, me != 0 && gift.receiverId == me);
  Wire(_msgButton, [line] {
    if (line->onMsgPressed) line->onMsgPressed(line);
  });
  ShowAvatar(line->profile);
  if (_name) _name->SetText(line->profile ? line->profile->firstName : gift.senderName);
  if (_text) _text->SetMarkup(GiftText(gift.text));
}

void GiftStackProfileMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_giftCountText, "_giftCountText");
  parts.BindOptional(_expandText, "_expandText");
  parts.BindOptional(_expandPanel, "_expandPanel");
  parts.BindOptional(_stackElements, "_stackElements");
  BindOptionalButton(parts, "_expandButton", [this] { StackExpand(); });
  BindOptionalButton(parts, "_collapseButton", [this] { StackCollapse(); });
}

void GiftStackProfileMessageView::SetupData(const LineData& data) {
  BindParts();
  _data = std::dynamic_pointer_cast<GiftStackProfileMessageData>(data);
  if (!_data || _data->stack.empty()) return;
  const auto& last = _data->stack.back();
  if (!last || !last->chatGiftMessageData) return;
  const uint32_t giftId = last->chatGiftMessageData->giftId;
  int count = 0;
  for (const auto& e : _data->stack)
    if (e && e->chatGiftMessageData && e->chatGiftMessageData->giftId == giftId) count += e->chatGiftMessageData->count;
  if (_picture) _picture->Load(GiftImage(giftId), 0.3f);
  if (_giftCountText) _giftCountText->SetText("x" + std::to_string(count));
  if (_name) _name->SetText(last->profile ? last->profile->firstName : last->chatGiftMessageData->senderName);
  ShowAvatar(last->profile);
  const bool many = _data->stack.size() > 1;
  SetShown(_expandPanel, many);
  SetShown(_text, !many || _data->isExpanded);
  if (_text) _text->SetMarkup(GiftText(last->chatGiftMessageData->text));
  if (_expandText)
    _expandText->SetText(Utils::TextUtils::ReplaceFirst(Text("ostrel_stack_messages_expand", "and {amount} more messages"), "{amount}",
                                                        std::to_string(_data->stack.size())));
  SetShown(_stackElements, _data->isExpanded);
}

void GiftStackProfileMessageView::StackExpand() {
  if (!_data) return;
  _data->isExpanded = true;
  if (_data->onExpandPressed) _data->onExpandPressed(_data->id, true);
}

void GiftStackProfileMessageView::StackCollapse() {
  if (!_data) return;
  _data->isExpanded = false;
  if (_data->onExpandPressed) _data->onExpandPressed(_data->id, false);
}

void QuizMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_questionPanel, "_questionPanel");
  parts.BindOptional(_answerPanel, "_answerPanel");
  parts.BindOptional(_questionTitleText, "_questionTitleText");
  parts.BindOptional(_answerText, "_answerText");
  parts.BindOptional(_winLoseText, "_winLoseText");
}

void QuizMessageView::SetupData(const LineData& data) {
  auto quiz = std::dynamic_pointer_cast<QuizMessageData>(data);
  if (!quiz) return;
  const bool question = quiz->quizType == Config::QuizType::QuizStart || quiz->quizType == Config::QuizType::QuizHint;
  SetShown(_questionPanel, question);
  SetShown(_answerPanel, !question);
  if (question) {
    if (_questionTitleText) _questionTitleText->SetText(quiz->emojiText + " " + quiz->titleText + "\n" + quiz->descriptionText);
    return;
  }
  if (_answerText) _answerText->SetText(quiz->descriptionText);
  std::string result;
  if (quiz->quizType == Config::QuizType::QuizLose) result = Text("ostrel_quiz_answer_no_winner", "Alas, no one gave the correct answer");
  else if (quiz->winner && quiz->winner->gender == Gender::Female) result = Text("ostrel_quiz_answer_winner_female", "Be the first to guess and win");
  else result = Text("ostrel_quiz_answer_winner_male", "Be the first to guess and win");
  if (_winLoseText) _winLoseText->SetText(quiz->winner ? quiz->winner->firstName + ": " + result : result);
}

void TopicMessageView::SetupData(const LineData& data) {
  BindParts();
  auto topic = std::dynamic_pointer_cast<TopicMessageData>(data);
  if (topic && _text) _text->SetText(topic->message);
}

[[maybe_unused]] const bool kChatNoticeLineViewsRegistered = [] {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<TechChatMessageView>("TechChatMessageView");
  ComponentRegistry::Register<AdsChatMessageView>("AdsChatMessageView");
  ComponentRegistry::Register<SVipChatMessageView>("SVipChatMessageView");
  ComponentRegistry::Register<VorlPassChatMessageView>("VorlPassChatMessageView");
  ComponentRegistry::Register<VipSystemChatMessageView>("VipSystemChatMessageView");
  ComponentRegistry::Register<LinkChatMessageView>("LinkChatMessageView");
  ComponentRegistry::Register<GoToSpeakersRoomChatMessageView>("GoToSpeakersRoomChatMessageView");
  ComponentRegistry::Register<SpeakersRoomAdminChatMessageView>("SpeakersRoomAdminChatMessageView");
  ComponentRegistry::Register<EntertainersChatMessageView>("EntertainersChatMessageView");
  ComponentRegistry::Register<RoomMusicPlayChatMessageView>("RoomMusicPlayChatMessageView");
  ComponentRegistry::Register<FruitRouletteWinChatMessageView>("FruitRouletteWinChatMessageView");
  ComponentRegistry::Register<RoomChangeBackgroundMessageView>("RoomChangeBackgroundMessageView");
  ComponentRegistry::Register<ToDCompetitionChatMessageView>("ToDCompetitionChatMessageView");
  ComponentRegistry::Register<GiftProfileMessageView>("GiftProfileMessageView");
  ComponentRegistry::Register<GiftStackProfileMessageView>("GiftStackProfileMessageView");
  ComponentRegistry::Register<QuizMessageView>("QuizMessageView");
  ComponentRegistry::Register<TopicMessageView>("TopicMessageView");
  return true;
}();

}  // namespace Vorl::Chat
