#include "room/chat/ChatNoticeLineViews.h"

#include <algorithm>
#include <sstream>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "engine/ui/Markup.h"
#include "data/config/TruthOrDareRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "games/room_games/ToDCompetitionLeadersAvatarsView.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/chat/ChatMessageDataBase.h"
#include "room/chat/ChatParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "shop/offers/Advertising.h"
#include "ui/facade/VorlUI.h"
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
      ShowNameWithInfo(win->user.get(), true);
    }
  } else if (auto* system = dynamic_cast<ChatSystemMessageData*>(data.get())) {
    text = system->text;
  } else if (auto* background = dynamic_cast<RoomChangeBackgroundMessageData*>(data.get())) {
    text = Utils::TextUtils::ReplaceFirst(Text("ostrel_room_back_change_chat_msg_title", "{user} changed the background in the room"),
                                          "{user}", background->user ? background->user->firstName : std::string());
    ShowAvatar(background->user);
  } else {
    return;
  }
  // A notice may carry a player's name or a server's text: shown as it is.
  if (_text) _text->SetText(text);
  SetShown(_msgButton, static_cast<bool>(press));
  Wire(_msgButton, press);
}

namespace {
Advertising* Adverts() { return engine::Scene::FindFirstOfType<Advertising>(true); }
}  // namespace

void AdsChatMessageView::WireAdvert() {
  // The button's only action is the video; it takes presses once one has loaded.
  SetShown(_msgButton, true);
  Wire(_msgButton, [] {
    if (Advertising* ads = Adverts()) ads->ShowRewarded(kAdPoint);
  });
  Advertising* ads = Adverts();
  if (_msgButton) _msgButton->SetInteractable(ads && ads->IsRewardedLoaded());
}

void AdsChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<AdsMessageData>(data);
  if (!line) return;
  WireAdvert();
  if (_text) _text->SetText(line->text);
}

void AdsChatMessageView::OnRewardedLoaded() {
  if (_msgButton) _msgButton->SetInteractable(true);
}

bool AdsChatMessageView::isButtonInteractable() const { return _msgButton && _msgButton->interactable(); }

void AdsChatMessageView::OnEnable() {
  ChatLineViewParts::OnEnable();
  Advertising* ads = Adverts();
  if (!ads || _rewardedLoaded) return;
  auto self = weak<AdsChatMessageView>();
  _rewardedLoaded = ads->onRewardedLoaded.Add([self] {
    if (AdsChatMessageView* view = self.get()) view->OnRewardedLoaded();
  });
}

void AdsChatMessageView::OnDisable() {
  if (Advertising* ads = Adverts(); ads && _rewardedLoaded) ads->onRewardedLoaded.RemoveRegistration(_rewardedLoaded);
  _rewardedLoaded = 0;
  ChatLineViewParts::OnDisable();
}

void AdsRewardChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<AdsRewardedMessageData>(data);
  if (!line || !GameConfig::hasInstance()) return;
  const auto& points = GameConfig::instance()->adPoints;
  auto point = std::find_if(points.begin(), points.end(), [](const AdPoint& p) { return p.point == kAdPoint; });
  if (point == points.end()) return;
  WireAdvert();
  if (_text)
    _text->SetText(Utils::TextUtils::ReplaceFirst(Text(line->text.c_str(), "Watch a video and get {count} coins!"), "{count}",
                                                  std::to_string(point->count)));
}

void SVipChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<SVipMessageData>(data);
  if (!line) return;
  if (_text) {
    _text->SetColor(line->isRedesign ? _redesignTextColor : _defTextColor);
    // Our localised promotion carries its own emphasis; a configured text is shown as it is.
    if (line->isRedesign) _text->SetText(line->text);
    else _text->SetMarkup(engine::Markup(line->text));
  }
  SetShown(_msgButton, true);
  Wire(_msgButton, [] {
    if (auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr) ui->ShowVipScreen("fromChat", "");
  });
}

void VorlPassChatMessageView::SetupData(const LineData& data) {
  BindParts();
  SetShown(_msgButton, true);
  Wire(_msgButton, [] {
    if (auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr) ui->OpenVorlPassScreen("from_chat_adv");
  });
  auto line = std::dynamic_pointer_cast<VorlPassMessageData>(data);
  if (line && _text) _text->SetText(line->text);
}

void ToDCompetitionChatMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  Parts();
}

void ToDCompetitionChatMessageView::Parts() {
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_backgroundImage, "_backgroundImage");
  parts.BindOptional(_buttonContainer, "_buttonContainer");
  parts.BindOptional(_myResultContainer, "_myResultContainer");
  parts.BindOptional(_leadersAvatarsView, "_leadersAvatarsView");
  parts.BindOptional(_rankView, "_rankView");
  parts.BindOptional(_placeView, "_placeView");
  if (_messageInfoData._messageInfos.empty())
    if (auto table = engine::TemplateValue(sceneObject(), "messageInfos")) _messageInfoData.ReadTable(*table);
}

void ToDCompetitionChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<ToDCompetitionMessageData>(data);
  if (!line) return;
  // The small views' own components may be made after the row's.
  if (!_leadersAvatarsView || !_rankView || !_placeView) Parts();
  if (const auto* info = _messageInfoData.GetDataInfo(line->messageType)) {
    if (_text) _text->SetText(Text(info->textLocalizationKey.c_str(), info->defaultText.c_str()));
    if (_backgroundImage) {
      _backgroundImage->SetSprite(info->sprite);
      // A glyph has no native size of its own: it keeps the template's.
      if (const auto size = _backgroundImage->nativeSize(); size.x > 0 && size.y > 0) _backgroundImage->SetNativeSize();
    }
  } else if (_text) {
    _text->SetText({});
  }
  // A cancelled competition has nothing left to open.
  const bool cancelled = line->messageType == "cancel";
  SetShown(_buttonContainer, !cancelled);
  SetShown(_msgButton, !cancelled);
  Wire(_msgButton, [line] {
    if (line->onMsgPressed) line->onMsgPressed(line->messageType, line->competitionId);
  });
  if (line->leaderPair) SetupLeadersPair(line->leaderPair);
  else HideLeaders();
  if (line->myResult) SetupMyResult(line->myResult);
  else HideMyResult();
}

void ToDCompetitionChatMessageView::SetupLeadersPair(const std::shared_ptr<Config::ToDCompetitionLeaderPair>& leaderPair) {
  if (!_leadersAvatarsView) return;
  SetShown(_leadersAvatarsView, true);
  _leadersAvatarsView->Initialize(leaderPair->male ? leaderPair->male->user : nullptr, leaderPair->female ? leaderPair->female->user : nullptr);
}

void ToDCompetitionChatMessageView::HideLeaders() { SetShown(_leadersAvatarsView, false); }

void ToDCompetitionChatMessageView::SetupMyResult(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& myResult) {
  if (_rankView) _rankView->Initialize(myResult->rankInfo);
  if (_placeView) _placeView->Initialize(myResult->leader ? myResult->leader->place : 0);
  SetShown(_myResultContainer, true);
}

void ToDCompetitionChatMessageView::HideMyResult() { SetShown(_myResultContainer, false); }

bool ToDCompetitionChatMessageView::isButtonShown() const { return _msgButton && _msgButton->sceneObject()->isActive(); }
bool ToDCompetitionChatMessageView::areLeadersShown() const { return _leadersAvatarsView && _leadersAvatarsView->sceneObject()->isActive(); }
bool ToDCompetitionChatMessageView::isMyResultShown() const { return _myResultContainer && _myResultContainer->isActive(); }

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
  if (line->profile) ShowNameWithInfo(line->profile.get(), true);
  else ShowPlainName(gift.senderName);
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
  if (last->profile) ShowNameWithInfo(last->profile.get(), true);
  else ShowPlainName(last->chatGiftMessageData->senderName);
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
  ComponentRegistry::Register<AdsRewardChatMessageView>("AdsRewardChatMessageView");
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
