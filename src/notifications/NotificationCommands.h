#pragma once
// Everything that happens to a shown toast travels as a command through its kind's invoker: the
// invoker applies it to the displayed model and then tells its listeners (the processor base, the
// kind's processor, the kind's view, in that order), which tell the commands apart by role.

#include <functional>
#include <memory>

#include "core/reactive/Event.h"
#include "notifications/NotificationModels.h"

namespace Vorl {

enum class NotificationCommandRole { Show, Hide, Tap, Close, Timer, VorlMyAnswer, VorlPartnerAnswer };

template <class M>
class INotificationCommand {
 public:
  virtual ~INotificationCommand() = default;
  virtual void Execute(M& model) const = 0;
  virtual NotificationCommandRole role() const = 0;
};

template <class M, NotificationCommandRole R>
class NotificationCommandWithRole : public INotificationCommand<M> {
 public:
  void Execute(M&) const override {}
  NotificationCommandRole role() const override { return R; }
};

// Copies the queued model it carries into the displayed model.
template <class M>
class NotificationCommandShow : public INotificationCommand<M> {
 public:
  explicit NotificationCommandShow(std::shared_ptr<M> model) : _model(std::move(model)) {}
  void Execute(M& model) const override {
    if (_model) CopyShownFields(model, *_model);
  }
  NotificationCommandRole role() const override { return NotificationCommandRole::Show; }
  const std::shared_ptr<M>& queued() const { return _model; }

 private:
  std::shared_ptr<M> _model;
};

template <class M>
using NotificationCommandHide = NotificationCommandWithRole<M, NotificationCommandRole::Hide>;
template <class M>
using NotificationCommandTap = NotificationCommandWithRole<M, NotificationCommandRole::Tap>;
// The toast is to end: the processor base turns it into the closed event.
template <class M>
using NotificationCommandClose = NotificationCommandWithRole<M, NotificationCommandRole::Close>;

// One tick of the vorl count-down: the seconds left.
class NotificationCommandTimer : public INotificationCommand<NotificationModelVorl> {
 public:
  explicit NotificationCommandTimer(float time) : time(time) {}
  void Execute(NotificationModelVorl& model) const override { model.timer = time; }
  NotificationCommandRole role() const override { return NotificationCommandRole::Timer; }
  float time;
};

class NotificationCommandVorlPartnerAnswer : public INotificationCommand<NotificationModelVorl> {
 public:
  explicit NotificationCommandVorlPartnerAnswer(PlayerAnswer answer) : _answer(answer) {}
  void Execute(NotificationModelVorl& model) const override { model.partnerVorlAnswer = _answer; }
  NotificationCommandRole role() const override { return NotificationCommandRole::VorlPartnerAnswer; }

 private:
  PlayerAnswer _answer;
};

// The player's own answer given on the room screen. It carries the answer, so that a "No" given
// there is not shown as a yes in the toast.
class NotificationCommandVorlMyAnswer : public INotificationCommand<NotificationModelVorl> {
 public:
  explicit NotificationCommandVorlMyAnswer(PlayerAnswer answer = PlayerAnswer::Yes) : answer(answer) {}
  void Execute(NotificationModelVorl&) const override {}
  NotificationCommandRole role() const override { return NotificationCommandRole::VorlMyAnswer; }
  PlayerAnswer answer;
};

// The gift tap stores the tapped avatar's rectangle in the displayed model.
class NotificationCommandGift : public INotificationCommand<NotificationModelGift> {
 public:
  explicit NotificationCommandGift(engine::Rect receiver) : _receiver(receiver) {}
  void Execute(NotificationModelGift& model) const override { model.giftReceiver = _receiver; }
  NotificationCommandRole role() const override { return NotificationCommandRole::Tap; }

 private:
  engine::Rect _receiver;
};

// The kinds' commands by their own names.
using NotificationCommandMessageShow = NotificationCommandShow<NotificationModelMessage>;
using NotificationCommandMessageHide = NotificationCommandHide<NotificationModelMessage>;
using NotificationCommandMessage = NotificationCommandTap<NotificationModelMessage>;
using NotificationCommandVorlShow = NotificationCommandShow<NotificationModelVorl>;
using NotificationCommandVorlHide = NotificationCommandHide<NotificationModelVorl>;
using NotificationCommandVorl = NotificationCommandTap<NotificationModelVorl>;
using NotificationCommandGiftShow = NotificationCommandShow<NotificationModelGift>;
using NotificationCommandGiftHide = NotificationCommandHide<NotificationModelGift>;
using NotificationCommandChatShow = NotificationCommandShow<NotificationModelChat>;
using NotificationCommandChatHide = NotificationCommandHide<NotificationModelChat>;
using NotificationCommandChat = NotificationCommandTap<NotificationModelChat>;
using NotificationCommandRewardShow = NotificationCommandShow<NotificationModelReward>;
using NotificationCommandRewardHide = NotificationCommandHide<NotificationModelReward>;
using NotificationCommandAlbumStickerShow = NotificationCommandShow<NotificationModelAlbumSticker>;
using NotificationCommandAlbumStickerHide = NotificationCommandHide<NotificationModelAlbumSticker>;
using NotificationCommandAlbumSticker = NotificationCommandTap<NotificationModelAlbumSticker>;
using NotificationCommandTextShow = NotificationCommandShow<NotificationModelText>;
using NotificationCommandTextHide = NotificationCommandHide<NotificationModelText>;
using NotificationCommandMentorShow = NotificationCommandShow<NotificationModelMentor>;
using NotificationCommandMentorHide = NotificationCommandHide<NotificationModelMentor>;
using NotificationCommandMentor = NotificationCommandTap<NotificationModelMentor>;
using NotificationCommandAddFoodShow = NotificationCommandShow<NotificationModelAddFood>;
using NotificationCommandAddFoodHide = NotificationCommandHide<NotificationModelAddFood>;
using NotificationCommandSpeakerInviteShow = NotificationCommandShow<NotificationModelSpeakerInvite>;
using INotificationCommandSpeakersInviteShow = NotificationCommandSpeakerInviteShow;
using NotificationCommandSpeakersInviteHide = NotificationCommandHide<NotificationModelSpeakerInvite>;
using NotificationCommandSpeakerInvite = NotificationCommandTap<NotificationModelSpeakerInvite>;
using NotificationCommandModerationErrorShow = NotificationCommandShow<NotificationModelModerationError>;
using NotificationCommandModerationErrorHide = NotificationCommandHide<NotificationModelModerationError>;
using NotificationCommandVoiceGameGlobalGiftShow = NotificationCommandShow<NotificationModelVoiceGameGlobalGift>;
using NotificationCommandVoiceGameGlobalGiftHide = NotificationCommandHide<NotificationModelVoiceGameGlobalGift>;
using NotificationCommandVoiceGameGlobalGift = NotificationCommandTap<NotificationModelVoiceGameGlobalGift>;
using NotificationCommandTodOpenRoomShow = NotificationCommandShow<NotificationModelToDOpenRoom>;
using INotificationCommandToDOpenRoomShow = NotificationCommandTodOpenRoomShow;
using NotificationCommandToDOpenRoomHide = NotificationCommandHide<NotificationModelToDOpenRoom>;
using NotificationCommandToDOpenRoom = NotificationCommandTap<NotificationModelToDOpenRoom>;
using NotificationCommandToDVoteInfoShow = NotificationCommandShow<NotificationModelToDVoteInfo>;
using NotificationCommandToDVoteInfoHide = NotificationCommandHide<NotificationModelToDVoteInfo>;
using NotificationCommandRelationNewLevelShow = NotificationCommandShow<NotificationModelRelationNewLevel>;
using NotificationCommandRelationNewLevelHide = NotificationCommandHide<NotificationModelRelationNewLevel>;
using NotificationCommandRelationNewLevel = NotificationCommandTap<NotificationModelRelationNewLevel>;

// Holds a kind's displayed model and runs commands on it.
template <class M>
class NotificationCommandsInvoker {
 public:
  using Command = INotificationCommand<M>;
  using Listener = Vorl::Utils::Delegate<void(const Command* const&, M* const&)>;

  NotificationCommandsInvoker() : _model(std::make_shared<M>()) {}

  M& model() const { return *_model; }
  // Expires with the invoker: a view that outlives it must not reach it.
  std::weak_ptr<void> lifeToken() const { return _model; }
  uint64_t AddOnUpdated(Listener listener) { return _onUpdated.Add(std::move(listener)); }
  void RemoveOnUpdated(uint64_t registration) { _onUpdated.RemoveRegistration(registration); }
  // Synchronous: when it returns the model holds the command's effect and every listener reacted.
  void Execute(const Command& command) {
    command.Execute(*_model);
    const Command* sent = &command;
    M* model = _model.get();
    _onUpdated.Invoke(sent, model);
  }

 private:
  std::shared_ptr<M> _model;
  Vorl::Utils::Event<const Command*, M*> _onUpdated;
};

}  // namespace Vorl
