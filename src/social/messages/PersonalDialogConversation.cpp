/*
 * Runs a one-to-one chat: the model half reaches the game's services and the partner's data, and
 * the view half drives the message list, input bar, sticker picker, voice, popup menus and
 * translation tutorial. Presses in the list come back through handlers bound in the view's
 * constructor, which go on to the view or to the model fetched at that moment. StartSend passes
 * outgoing text, stickers and pictures to the model as a routine, while SendWithEcho shows a
 * message, waits for the answer and marks failures. Late callbacks test a weak life token before
 * touching their owner. StartConversation opens a conversation on a partner, and Stop undoes its
 * subscriptions, timers and menus.
 */
#include "social/messages/PersonalDialogConversation.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "social/SocialCollaborators.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/DatingMessengerRecords.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationCreator.h"
#include "progress/leagues/ClansService.h"
#include "ui/framework/MessageTranslation.h"
#include "ui/framework/MessageStickers.h"
#include "ui/widgets/WidgetParts.h"
#include "data/player/ModerationController.h"
#include "social/relations/RelationsService.h"
#include "ui/widgets/RemoteRawImage.h"
#include "social/messages/ChatImageButton.h"
#include "social/messages/ChatImageController.h"
#include "social/messages/MessageStickersPanel.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/MicRecordPanel.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/effects/AnimatedComponents.h"
#include "ui/widgets/InputLayoutComponents.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/relations/WeddingScreen.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>

namespace Vorl {

using MessagesViews::Shown;
using MessagesViews::Text;

// ---- The model side

MessagesController* PersonalDialogConversationModel::messagesController() const {
  // The collaborators are asked for on each call and nothing is cached, so a pointer obtained here
  // is good for immediate use and has to be tested for null.
  const SocialCollaborators* g = app();
  return g ? g->messagesController : nullptr;
}

bool PersonalDialogConversationModel::partnerCanUploadImage() const { return partner() && partner()->canUploadImage; }

// The result tells the caller whether the open conversation was concerned. With partner 9 open, an
// event for user 7 changes nothing and returns false, so no button is refreshed.
bool PersonalDialogConversationModel::ActivateImageUploadFor(uint64_t userId) {
  if (!partner() || partner()->userId != userId) return false;
  partner()->canUploadImage = true;
  return true;
}

// Follows the same rule as ActivateImageUploadFor, with the allowed length handed on to the
// partner's profile.
bool PersonalDialogConversationModel::ActivateVoiceMessagingFor(uint64_t userId, float maxDuration) {
  if (!partner() || partner()->userId != userId) return false;
  partner()->ActivateVoiceMessaging(maxDuration);
  return true;
}

// Registers for the controller's and the player's events and appends closures to unsubscribe that
// take the registrations back. Either source may be null, and its part is then skipped. The two
// player callbacks also use this model, so life has to expire before the model goes.
void PersonalDialogConversationModel::FollowConversation(MessagesController* messages, PlayerStats* player,
                                                         std::weak_ptr<char> life, FollowedEvents events,
                                                         std::vector<std::function<void()>>& unsubscribe) {
  // Five callbacks need the same handler set, so it moves into one shared object that lasts as
  // long as the last registration holding it.
  auto shared = std::make_shared<FollowedEvents>(std::move(events));
  if (messages) {
    const uint64_t received = messages->onMessageReceived.Add([shared, life](const std::shared_ptr<Network::Events::MessageData>& d, const bool&) {
      if (!life.expired() && shared->onMessageReceived) shared->onMessageReceived(d);
    });
    const uint64_t loaded = messages->onMessagesLoaded.Add([shared, life](const std::vector<Message>& m, const bool& atStart) {
      if (!life.expired() && shared->onMessagesLoaded) shared->onMessagesLoaded(m, atStart);
    });
    const uint64_t background = messages->onDialogBackgroundChanged.Add([shared, life](const int32_t& bgId) {
      if (!life.expired() && shared->onBackgroundChanged) shared->onBackgroundChanged(bgId);
    });
    // The closure may run after the controller has gone. Its lifetime token is tested first,
    // because the raw pointer says nothing about that.
    unsubscribe.push_back([messages, received, loaded, background, alive = messages->lifetime()] {
      if (alive.expired()) return;
      messages->onMessageReceived.RemoveRegistration(received);
      messages->onMessagesLoaded.RemoveRegistration(loaded);
      messages->onDialogBackgroundChanged.RemoveRegistration(background);
    });
  }
  if (!player) return;
  // The order of the conditions matters: the flag is set on the partner first, and the button is
  // refreshed only if the event was for this partner, so the refresh sees the new state.
  const uint64_t image = player->onActivateImageUpload.Add([this, shared, life](const uint64_t& userId) {
    if (!life.expired() && ActivateImageUploadFor(userId) && shared->refreshImageButton) shared->refreshImageButton();
  });
  const uint64_t voice = player->onActivateVoiceMessaging.Add([this, shared, life](const uint64_t& userId, const float& max) {
    if (!life.expired() && ActivateVoiceMessagingFor(userId, max) && shared->refreshVoiceButton) shared->refreshVoiceButton();
  });
  // A weak handle stands in for the player here, so unsubscribing after the player's end does
  // nothing.
  unsubscribe.push_back([held = player->weak<PlayerStats>(), image, voice] {
    if (auto* alive = held.get()) {
      alive->onActivateImageUpload.RemoveRegistration(image);
      alive->onActivateVoiceMessaging.RemoveRegistration(voice);
    }
  });
}

// Without collaborators the struct comes back as default-built, the same thing the view's
// constructor passes when it has no model.
VoiceServices PersonalDialogConversationModel::voiceServices() const {
  VoiceServices services;
  const SocialCollaborators* g = app();
  if (!g) return services;
  services.recorder = g->voiceRecordService;
  services.playback = g->voicePlaybackService;
  services.storage = g->voiceFileStorageService;
  services.permission = g->microphonePermissionProvider;
  return services;
}

UI::IMessageStickers* PersonalDialogConversationModel::stickerCatalogue() const {
  const SocialCollaborators* g = app();
  return g ? g->messageStickersController : nullptr;
}

// An empty weak_ptr counts as expired, so without collaborators a holder of this token sees the
// game as already gone.
std::weak_ptr<char> PersonalDialogConversationModel::gameLifetime() const {
  const SocialCollaborators* g = app();
  return g ? std::weak_ptr<char>(g->lifetime) : std::weak_ptr<char>();
}

void PersonalDialogConversationModel::OpenLinkDataUrl(const std::string& url) {
  if (MessagesController* c = messagesController()) c->OpenLinkDataUrl(url);
}

// A null partner is passed on when no conversation is open; the link itself is still opened.
void PersonalDialogConversationModel::OpenInternalLink(InternalLinkType linkType, std::any parameter) {
  MessagesController* c = messagesController();
  if (!c) return;
  c->OpenInternalLink(linkType, partner() ? partner()->readOnly() : nullptr, std::move(parameter));
}

void PersonalDialogConversationModel::ShowZoomImage(const std::string& url, uint64_t userId) {
  if (url.empty() || !UI::Openers::hasInstance()) return;
  UI::Openers::instance()->ShowZoomImageDialog(url, userId, "message");
}

// The invite is looked up by the partner's id together with inviteId, so it can be accepted only
// while that partner's conversation is open.
void PersonalDialogConversationModel::OnClanInviteAccepted(uint32_t inviteId, const ClanShortInfo* fromClanInfo,
                                                           const ClanShortInfo& toClanInfo) {
  const SocialCollaborators* g = app();
  if (g && clansService() && partner()) clansService()->TryAcceptClanInvite(partner()->userId, inviteId, fromClanInfo, toClanInfo);
}

void PersonalDialogConversationModel::OnClanInviteRejected(uint32_t messageId, int32_t clanId) {
  const SocialCollaborators* g = app();
  if (g && clansService() && partner()) clansService()->RejectClanInvite(partner()->userId, messageId, clanId, nullptr, nullptr);
}

// The condition groups as (g && controller) ? creator : nullptr, so a missing step at either level
// gives null.
INotificationCreator* PersonalDialogConversationModel::notificationCreator() const {
  const SocialCollaborators* g = app();
  return g && g->inGameNotificationController ? g->inGameNotificationController->notificationCreator() : nullptr;
}

// Failure is reported through state in both cases, and a failed request also raises a
// notification. The shared pointer keeps state alive across the wait; the model itself must
// outlast the wait too, since notificationCreator() is called on it afterwards.
engine::Routine PersonalDialogConversationModel::ClearHistory(std::shared_ptr<Merovint::Utils::ProgressState> state) {
  MessagesController* messages = messagesController();
  if (!messages) {
    state->OnFailed("no messages controller");
    co_return;
  }
  co_await messages->ClearStory(state);
  if (!state->isFailed()) co_return;
  Logg::LogError("Failed to clear the history: " + state->error());
  if (INotificationCreator* notices = notificationCreator())
    notices->CreateNotification(NotificationBuilder::CreateNotificationSetting()
                                    .AddMessage(Text("text_popup_clear_chat_error", "The history could not be cleared"))
                                    .Build());
}

ClansService* PersonalDialogConversationModel::clansService() const {
  const SocialCollaborators* g = app();
  return g ? g->clansService : nullptr;
}

UI::IMessageTranslation* PersonalDialogConversationModel::translationService() const {
  const SocialCollaborators* g = app();
  return g ? g->translationService : nullptr;
}

bool PersonalDialogConversationModel::isAutoTranslationOn() const {
  const SocialCollaborators* g = app();
  return g && translationService() && translationService()->isAutoTranslationOn();
}

// Without a service onFailed runs at once, inside this call, so a message waiting for its
// translation is released. Callers must be ready for the answer to come before this returns.
void PersonalDialogConversationModel::SendMsgToTranslator(const std::string& msg, const std::string& lang,
                                                          const std::string& place,
                                                          std::function<void(const std::string&)> onTranslated,
                                                          std::function<void()> onFailed) {
  const SocialCollaborators* g = app();
  if (!g || !translationService()) {
    if (onFailed) onFailed();
    return;
  }
  translationService()->SendMsgToTranslator(msg, lang, place, std::move(onTranslated), std::move(onFailed));
}

// The first dialog with this user decides, even when it has no customization and the result is
// empty. Entries without userInfo are skipped.
std::string PersonalDialogConversationModel::DialogBadgeText(const PlayerStats* playerStats, uint64_t userId) {
  if (!playerStats) return "";
  for (const Dialog& d : playerStats->dialogsInfo)
    if (d.userInfo && d.userInfo->userId == userId) return d.dialogCustomization ? d.dialogCustomization->badgeText : "";
  return "";
}

// Text and stickers get a row before the request goes out, and that row is marked if sending
// fails; a picture gets its row from the server's message after success. Parameters are taken by
// value because the coroutine's frame must own them over the wait. body() finds the current view
// and stillShows tells whether it is still on the same partner.
engine::Routine PersonalDialogConversationModel::SendWithEcho(MessagesController* messages, std::shared_ptr<ShortProfile> partner,
                                                              std::string msg, int32_t stickerId,
                                                              std::shared_ptr<Network::FileVorl> image,
                                                              Config::MessengerSource source, std::weak_ptr<char> life,
                                                              std::function<PersonalDialogConversation*()> body,
                                                              std::function<bool(uint64_t)> stillShows,
                                                              std::function<void(bool delivered)> onAnswered) {
  // Without a view nothing is sent, since the echo and any failure mark need a list to live in.
  PersonalDialogConversation* view = body();
  if (!messages || !partner || !view) co_return;
  const bool isImage = image && image->hasData();
  view->SetDialogsStubActive(false);
  PersonalDialogMessageList::Element echo;
  // The returned element is kept so that a failure can mark exactly this row. For a picture it
  // stays null, and MarkIncorrectMessage is told so through isImage.
  if (!isImage) echo = view->AddNewMessages({MessageHelper::CreateMessageByType("", msg, false, stickerId)}, false);
  PrivateMessageData data;
  data.userId = partner->userId;
  data.profile = partner;
  data.msg = msg;
  data.stickerId = stickerId;
  data.canAskGiftedVorlPass = messages->IsVpRequestMessageLimitReached();
  if (isImage) data.image = *image;
  data.place = source;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::DialogSendMessageResponse>>>();
  co_await messages->SendPersonalMessage(state, data);
  // Nothing of the owner may be touched once life has expired, so onAnswered is not called in that
  // case either.
  if (life.expired()) co_return;
  // The view is asked for again because the pointer from before the wait may belong to a view that
  // has since been closed.
  view = body();
  // The answer is shown only where this partner's conversation still is.
  const bool shown = view && stillShows(partner->userId);
  const auto& answer = state->result();
  // Delivery takes three things: a successful request, an answer, and a message inside it. A
  // successful request whose answer carries an error text counts as not delivered.
  const bool delivered = state->isSuccess() && answer && answer->message;
  if (delivered) {
    // Text and stickers have their echo on screen already, and adding the server's copy would show
    // them twice.
    if (isImage && shown) view->AddNewMessages({*answer->message}, false);
  } else if (state->isSuccess() && answer && answer->error.empty()) {
    // Here the request succeeded, but the answer holds neither a message nor an error text, so the
    // user gets a general notice in place of a reason.
    Logg::LogError("Failed to send message - " + state->error());
    Statistic::Send("messageErrSend", "messenger", "");
    if (shown) view->MarkIncorrectMessage(echo, isImage);
    if (INotificationCreator* notices = notificationCreator())
      notices->CreateNotification(
          NotificationBuilder::CreateNotificationSetting().AddMessage(Text("text_popup_chat_error", "Message could not be sent")).Build());
  } else {
    // The answer's own error text is used when there is an answer; a request that ended without
    // one falls back to the state's error.
    const std::string error = answer ? answer->error : state->error();
    Logg::LogError("Failed to send message error:" + error);
    Statistic::Send("messageErrSend", "messenger", error);
    if (shown) view->MarkIncorrectMessage(echo, isImage);
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowErrorNotification(error);
  }
  // Runs even when the partner's conversation is no longer shown, so the caller can finish its own
  // bookkeeping after a switch to another dialog.
  if (onAnswered) onAnswered(delivered);
}

// ---- The view side

PersonalDialogConversation::PersonalDialogConversation(engine::Component* host, PersonalDialogConversationParts parts,
                                                       ModelGetter model, VoicePlaces places)
    : _host(host),
      _hostAlive(host ? host->lifeToken() : std::weak_ptr<void>()),
      _parts(parts),
      _model(std::move(model)),
      _statisticPlace(places.playback) {
  // The bar binds its field when it first wakes, which may come later than this.
  if (!_parts.inputField && _parts.advancedInputPanel)
    _parts.inputField = engine::TemplateParts(_parts.advancedInputPanel->sceneObject()).Find<engine::InputField>("_input");
  // The scroller is held as a raw pointer, and this token is how later code tells whether it still
  // exists.
  if (_parts.scroller) _scrollerAlive = _parts.scroller->lifeToken();
  std::weak_ptr<char> life = _life;
  // The handlers below are stored by other objects and may fire after this one is gone. self()
  // tests the token before giving out the pointer, so a late call ends in null instead of a dead
  // object.
  auto self = [this, life]() -> PersonalDialogConversation* { return life.expired() ? nullptr : this; };
  PersonalDialogListHandlers handlers;
  handlers.onErrorPressed = [self](const std::shared_ptr<PersonalDialogMyMessageData>& e) {
    if (auto* c = self()) c->OnErrorPressed(e);
  };
  handlers.onLinkPressed = [self](const std::shared_ptr<PersonalDialogLinkMessageData>& e) {
    if (auto* c = self()) c->OnLinkMessagePressed(e);
  };
  handlers.onWeddingPressed = [self](const std::shared_ptr<PersonalDialogLinkMessageData>& e) {
    if (auto* c = self()) c->OnWeddingMessagePressed(e);
  };
  // The model is fetched at the moment of the press, so a model that is missing or was exchanged
  // since construction is dealt with here.
  handlers.onImagePressed = [self](const std::string& url, uint64_t userId) {
    auto* c = self();
    if (auto* m = c ? c->_model() : nullptr) m->ShowZoomImage(url, userId);
  };
  handlers.onClanInviteAccepted = [self](uint32_t inviteId, const ClanShortInfo* from, const ClanShortInfo& to) {
    auto* c = self();
    if (auto* m = c ? c->_model() : nullptr) m->OnClanInviteAccepted(inviteId, from, to);
  };
  handlers.onClanInviteRejected = [self](uint32_t messageId, int32_t clanId) {
    auto* c = self();
    if (auto* m = c ? c->_model() : nullptr) m->OnClanInviteRejected(messageId, clanId);
  };
  // A press on a sticker in the conversation opens the picker at that sticker's pack. ShowStickers
  // has to come first, since it gives the panel its catalogue. It is called with false because the
  // press did not come from the input bar, and the saved caret must stay as it was.
  handlers.onStickerPressed = [self](const std::shared_ptr<MessageStickerMessageData>& sticker) {
    auto* c = self();
    if (!c || !sticker) return;
    c->ShowStickers(false);
    auto* model = c->_model();
    auto* catalogue = model ? model->stickerCatalogue() : nullptr;
    if (auto* panel = c->stickersPanel(); panel && catalogue) panel->ScrollToCategory(catalogue->GetPackIdByStickerId(sticker->stickerId));
  };
  // The list receives this handler before _voice exists, hence the null test.
  handlers.onVoicePressed = [self](bool mine, const std::shared_ptr<AttachmentVoice>& a, VoiceMessageViewState state) {
    if (auto* c = self(); c && c->_voice) c->_voice->OnVoiceMessageButtonPressed(mine, a, state);
  };
  handlers.onForeignMsgPressed = [self](const std::shared_ptr<PersonalDialogYourMessageData>& e) {
    if (auto* c = self()) c->OnForeignMsgPressed(e);
  };
  handlers.isAutoTranslationOn = [self] {
    auto* c = self();
    auto* m = c ? c->_model() : nullptr;
    return m && m->isAutoTranslationOn();
  };
  // Until the voice driver is built, a file counts as still to be downloaded.
  handlers.voiceFileState = [self](const std::string& guid, uint64_t ts) {
    auto* c = self();
    return c && c->_voice ? c->_voice->FileState(guid, ts) : VoiceFileState::AvailableForDownload;
  };
  handlers.ownUserId = [self]() -> uint64_t {
    auto* c = self();
    auto* model = c ? c->_model() : nullptr;
    const SocialCollaborators* g = model ? model->app() : nullptr;
    return g && g->playerStats ? g->playerStats->profile().userId : 0;
  };
  // Copied out before handlers is moved into the list, because the voice driver needs the same
  // lookup further down.
  auto ownUserId = handlers.ownUserId;
  _list = std::make_unique<PersonalDialogMessageList>(_parts.scroller, std::move(handlers));
  if (auto* panel = micRecordPanel()) {
    panel->BindRecordPanel(_parts.recordPanel);
    // While the finger records, the input bar gives its room to the recording's overlay.
    panel->_disableOnActivate = {_parts.inputField ? _parts.inputField->sceneObject() : nullptr, _parts.imageButton};
    // Either part may be missing from the layout, so nulls are dropped and the panel gets real
    // objects alone.
    std::erase(panel->_disableOnActivate, nullptr);
  }
  PersonalDialogConversationModel* m = _model();
  // The driver takes the list's raw pointer, so the list must be built before it. places is moved
  // here, after the initializer list has already copied its playback name into _statisticPlace.
  _voice = std::make_unique<VoiceMessagesDriver>(
      m ? m->voiceServices() : VoiceServices{}, micRecordPanel(), voiceMessageHint(), _list.get(), std::move(places),
      ownUserId);
  if (auto* hide = _parts.hideButton ? _parts.hideButton->FindComponent<engine::Button>() : nullptr)
    hide->onClick.AddListener([self] {
      if (auto* c = self()) c->OnHideButtonPressed();
    });
  // The cover starts hidden; OnBeginEdit and the rising keyboard bring it up.
  Shown(_parts.hideButton, false);
  if (auto* changer = _parts.moreButtonImage ? _parts.moreButtonImage->FindComponent<UI::ColorChanger>() : nullptr) {
    // A dim disc while the menu is closed, the accent while it is open.
    changer->_startColor = engine::Color{0, 0, 0, 0.2f};
    changer->_endColor = engine::Color{0.94f, 0.13f, 0.35f, 1};
    changer->_swapColorSpeed = 12.0f;
    // The colour is also set directly, so the closed look is there before the first ShowColor
    // call.
    if (auto* image = _parts.moreButtonImage->FindComponent<engine::Image>()) image->SetColor(changer->_startColor);
  }
  // The menu passes its chat line, which goes unused: the handlers take their message from
  // _currentTranslatorData or _currentErrorData, set when the menu was opened.
  auto call = [self](void (PersonalDialogConversation::*handler)()) {
    return [self, handler](const Chat::ChatLine&) {
      if (auto* c = self()) (c->*handler)();
    };
  };
  auto cancel = [self] {
    if (auto* c = self()) c->OnCancelButtonPressed();
  };
  Chat::ChatPopupMenuSettingsFactory factory;
  // Both settings are members and are later told apart by address in PopupMenuShown, so they must
  // stay where they are while a menu is open.
  _messagePopupSettings = factory.CreatePersonalSettings(cancel, call(&PersonalDialogConversation::OnTranslateButtonPressed),
                                                         call(&PersonalDialogConversation::OnShowOriginalTextButtonPressed));
  _errorPopupSettings = factory.CreateErrorSettings(cancel, call(&PersonalDialogConversation::OnRetryButtonPressed),
                                                    call(&PersonalDialogConversation::OnDeleteButtonPressed));
}

// Opens the shared menu beside the row that shows element. The row has to be on screen, since its
// place is measured from its widget; otherwise the method returns and leaves _shownPopup
// untouched.
void PersonalDialogConversation::ShowPopupMenu(const PersonalDialogMessageList::Element& element,
                                               const Chat::ChatPopupMenuSettings& settings) {
  auto* scroller = _parts.scroller;
  engine::RectTransform* parent = _host ? engine::RectTransform::Of(_host->sceneObject()) : nullptr;
  if (!scroller || !parent || _hostAlive.expired()) return;
  Widgets::AScrollElementWidget* widget = nullptr;
  for (auto* w : scroller->visibleWidgets())
    if (scroller->GetItem(w->index) == element) widget = w;
  auto* rowRect = widget ? engine::RectTransform::Of(widget->sceneObject()) : nullptr;
  auto* listRect = engine::RectTransform::Of(scroller->sceneObject());
  if (!rowRect || !listRect) return;
  // Opposite corners go through min and max, so it does not matter which of them is the lower or
  // the left one.
  const auto row = rowRect->worldCorners();
  const auto list = listRect->worldCorners();
  const float bottom = std::min(row[0].y, row[2].y), top = std::max(row[0].y, row[2].y);
  const float middle = (list[0].y + list[2].y) / 2;
  // With a list from 0 to 1000 the middle is 500. A row from 100 to 200 has its centre at 150 and
  // is on the low side, so the menu's lower edge goes to 200 + DROPDOWN_SHIFT, above the row. A
  // row from 700 to 800 gets a menu below it: at height 150 the lower edge is 700 - 150 -
  // DROPDOWN_SHIFT. CheckTutorial reads this flag as well.
  _lowSide = (bottom + top) / 2 < middle;
  const float left = std::min(row[0].x, row[2].x);
  _shownPopup = &settings;
  // The menu's height depends on the row height it passes in, so the position is worked out in
  // this callback. The measured edges are copied, while settings is held by reference and must
  // outlive the menu.
  Chat::ChatPopupMenu::Show(element, settings, parent, [=, &settings, lowSide = _lowSide](float rowHeight) {
    const float height = settings.ShownHeight(element, rowHeight);
    return engine::Vector2{left + 20, lowSide ? top + DROPDOWN_SHIFT : bottom - height - DROPDOWN_SHIFT};
  });
}

// Both tests are needed: the menu is shared and may be closed or taken over elsewhere, which
// leaves _shownPopup pointing at settings that are no longer on screen.
bool PersonalDialogConversation::PopupMenuShown(const Chat::ChatPopupMenuSettings& settings) const {
  return _shownPopup == &settings && Chat::ChatPopupMenu::isShown();
}

// Closes the menu only if it was opened with these settings, so hiding the error menu leaves an
// open translation menu alone.
void PersonalDialogConversation::HidePopupMenu(const Chat::ChatPopupMenuSettings& settings) {
  if (!PopupMenuShown(settings)) return;
  _shownPopup = nullptr;
  Chat::ChatPopupMenu::Hide();
}

PersonalDialogConversation::~PersonalDialogConversation() {
  UnsubscribeFromScrollerEvents();
  // The shared menu must not call back into a conversation that is gone.
  if (_shownPopup && Chat::ChatPopupMenu::isShown()) Chat::ChatPopupMenu::Hide();
}

// Looked up afresh on each call, like the other part getters below. A missing object and a missing
// component both give null, so callers test one result.
MicRecordPanel* PersonalDialogConversation::micRecordPanel() const {
  return _parts.micRecordPanel ? _parts.micRecordPanel->FindComponent<MicRecordPanel>() : nullptr;
}

VoiceMessageHint* PersonalDialogConversation::voiceMessageHint() const {
  return _parts.voiceMessageHint ? _parts.voiceMessageHint->FindComponent<VoiceMessageHint>() : nullptr;
}

MessageStickersPanel* PersonalDialogConversation::stickersPanel() const {
  return _parts.stickersPanel ? _parts.stickersPanel->FindComponent<MessageStickersPanel>() : nullptr;
}

ChatImageButton* PersonalDialogConversation::imageButton() const {
  return _parts.imageButton ? _parts.imageButton->FindComponent<ChatImageButton>() : nullptr;
}

// Prepares the view for a partner. With a null partner the list and the voice driver keep their
// previous one, while stickers and scrolling are set up all the same. It may run again without
// Stop, because SubscribeOnScrollerEvents ignores a second call.
void PersonalDialogConversation::StartConversation(const std::shared_ptr<ShortProfile>& partner, bool isWard) {
  if (_list && partner) _list->SetConversation(partner->userId, isWard);
  HidePopupMenu(_errorPopupSettings);
  // Dropped together with its menu, so that Retry or Delete cannot act on a message from the
  // previous conversation.
  _currentErrorData = nullptr;
  if (_voice && partner) _voice->Start(partner);
  InitializeMessageStickers();
  SubscribeOnScrollerEvents();
}

// Ends what StartConversation and later presses began. The object stays usable, and
// StartConversation can be called on it again.
void PersonalDialogConversation::Stop() {
  UnsubscribeFromScrollerEvents();
  // A check still waiting would otherwise open the tutorial over a conversation that has already
  // stopped.
  if (!_tutorialCheck.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_tutorialCheck);
  _tutorialCheck = {};
  HideTutorial();
  HideStickers();
  // The full cancel is used here, not just hiding the menu, because the message must also lose its
  // selection and leave the in-progress state.
  if (translateMenuShown()) OnCancelButtonPressed();
  if (_voice) _voice->Stop();
  HidePopupMenu(_errorPopupSettings);
}

void PersonalDialogConversation::CancelRecording() {
  if (_voice) _voice->OnStopRecordRequest(true);
}

void PersonalDialogConversation::SetDialogsStubActive(bool isActive) { Shown(_parts.dialogStub, isActive); }

// Replaces the whole list. The stub stands in when nothing could be shown, and the tutorial check
// is started only with rows on screen, since it looks for a partner's message among them.
void PersonalDialogConversation::InitCachedMessages(const std::vector<Message>& messages) {
  if (!_list) return;
  _list->Clear();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto messenger = config ? config->messengerConfig() : nullptr;
  const bool shown = _list->InitCachedMessages(messages, messenger && messenger->isShowComfortableMessage);
  SetDialogsStubActive(!shown);
  if (shown) CheckTutorialLater();
}

// Returns the list's element so a sender can mark it later, or null without a list. The stub
// follows the count after the addition, so an empty batch on an empty list keeps it visible.
PersonalDialogMessageList::Element PersonalDialogConversation::AddNewMessages(const std::vector<Message>& messages,
                                                                              bool isCheckPrepend) {
  if (!_list) return nullptr;
  auto element = _list->AddNewMessages(messages, isCheckPrepend);
  SetDialogsStubActive(_list->messagesCount() == 0);
  return element;
}

void PersonalDialogConversation::AddUploadedMessages(const std::vector<Message>& messages) {
  if (_list) _list->AddUploadedMessages(messages);
  SetDialogsStubActive(!_list || _list->messagesCount() == 0);
}

void PersonalDialogConversation::MarkIncorrectMessage(const PersonalDialogMessageList::Element& element, bool isImage) {
  if (_list) _list->MarkIncorrectMessage(element, isImage);
}

void PersonalDialogConversation::StartSend(std::string msg, int32_t stickerId, std::shared_ptr<Network::FileVorl> image,
                                           bool isInvite) {
  PersonalDialogConversationModel* model = _model();
  // The host is a raw pointer, so its token is tested before the routine is started on it.
  if (!model || _hostAlive.expired() || !_host) return;
  // Hosted by the view: a send that outlives the view's scene ends with it.
  _host->StartRoutine(model->SendMessageInDialog(std::move(msg), stickerId, std::move(image), isInvite));
}

void PersonalDialogConversation::OnSendPressedFromInput(const std::string& msg, bool isInvite) {
  if (msg.empty()) return;
  Statistic::Send("personal_chat_send_message_click");
  // The text is copied into the send before the field is cleared below, which matters if msg
  // refers to the field's own string. Clearing does not wait for the answer.
  StartSend(msg, 0, nullptr, isInvite);
  if (_parts.inputField) _parts.inputField->SetText("");
  HideStickers();
}

void PersonalDialogConversation::InitializeInputPanel(std::function<void(const std::string&)> onSend,
                                                      std::function<void(bool)> initializeExtraButtons,
                                                      std::function<void(float)> onKeyboardMoved) {
  // Stored before the panel is tested, so the callback is kept even in a layout without an input
  // bar.
  _onKeyboardMoved = std::move(onKeyboardMoved);
  Chat::AdvancedInputPanel* panel = _parts.advancedInputPanel;
  if (!panel) return;
  std::weak_ptr<char> life = _life;
  auto self = [this, life]() -> PersonalDialogConversation* { return life.expired() ? nullptr : this; };
  // The callbacks are told apart by position: send, stickers, keyboard button, extra buttons,
  // keyboard height, an unused slot, and start of editing. All that lead back here go through
  // self(), since the panel may outlast the conversation.
  panel->Initialize(
      std::move(onSend),
      [self] {
        if (auto* c = self()) c->OnMessageStickersPressedFromInput();
      },
      [self] {
        if (auto* c = self()) c->OnShowKeyboardPressed();
      },
      std::move(initializeExtraButtons),
      [self](Chat::KeyboardState state, float y) {
        if (auto* c = self()) c->OnKeyboardHeightChanged(state, y);
      },
      nullptr,
      [self](Chat::BeginEditReason reason) {
        if (auto* c = self()) c->OnBeginEdit(reason);
      });
}

void PersonalDialogConversation::OnMessageStickersPressedFromInput() {
  ShowStickers(true);
  Statistic::Send("chat_sticker_panel_tapped");
}

// The keyboard and the picker share one place, so asking for one closes the other.
void PersonalDialogConversation::OnShowKeyboardPressed() { HideStickers(); }

// A tap on the cover undoes one thing at a time. With the picker open it closes just that, and
// this method leaves _isInputActive and the cover as they are; the next tap ends the typing.
void PersonalDialogConversation::OnHideButtonPressed() {
  if (!_isInputActive) return;
  if (stickersShown()) {
    HideStickers();
    return;
  }
  // Without the sticker panel the cover stands for the keyboard alone. Where no keyboard comes
  // and goes (a desktop), nothing else would lift it, and every tap on the messages (an
  // invitation's Join, a link) would land on it: the tap ends the typing, as the keyboard's going
  // down does on a phone.
  if (_parts.inputField) _parts.inputField->DeactivateInputField();
  _isInputActive = false;
  Shown(_parts.hideButton, false);
}

void PersonalDialogConversation::OnBeginEdit(Chat::BeginEditReason) {
  if (stickersShown()) HideStickers();
  _isInputActive = true;
  Shown(_parts.hideButton, true);
}

// Keeps the panels, the cover and the keyboard listener in step with the keyboard. The position is
// passed on first, before any early return, so the outer layout follows every reported move.
void PersonalDialogConversation::OnKeyboardHeightChanged(Chat::KeyboardState state, float positionY) {
  if (_onKeyboardMoved) _onKeyboardMoved(positionY);
  // Either sign is enough. PENDING_SHOW at height 0 already counts as up, so the panels give way
  // before the keyboard arrives; a height of 120 counts as up whatever the state, so they stay
  // away until it is fully down.
  if (positionY > 0 || state == Chat::KeyboardState::PENDING_SHOW || state == Chat::KeyboardState::VISIBLE) {
    Shown(_parts.panelOfPanels, false);
    // The listener takes whole units, so the fraction is cut off: 312.7 becomes 312.
    if (_parts.mobileKeyboardListener) _parts.mobileKeyboardListener->SetManuallyChange(static_cast<int>(positionY));
    _isInputActive = true;
    Shown(_parts.hideButton, true);
    Shown(_parts.shakeButton, false);
    return;
  }
  // The keyboard went down; the sticker panel, while it shows, keeps the input open in its place.
  if (stickersShown()) return;
  // The button was hidden while the keyboard was up. Whether it may return is the model's
  // decision, so it is not simply shown here.
  if (auto* model = _model()) model->InitializeShakeButton();
  Shown(_parts.panelOfPanels, true);
  if (_parts.mobileKeyboardListener) _parts.mobileKeyboardListener->CancelManualChanging();
  _isInputActive = false;
  Shown(_parts.hideButton, false);
}

// While the input is active the list is held at its end, so the newest message stays in sight
// above the keyboard. The scroll value itself is not used.
void PersonalDialogConversation::OnScrollingNormalized(float) {
  if (!_isInputActive || !_list || _list->messagesCount() == 0) return;
  _list->ScrollToBottom(0);
}

void PersonalDialogConversation::OnScrollerTopReached() {
  if (auto* model = _model()) model->LoadHistoryMessages();
}

void PersonalDialogConversation::SubscribeOnScrollerEvents() {
  // _topToken doubles as the subscribed flag, with 0 for none. Without this test a second
  // StartConversation would register twice, and one arrival at the top would load history twice.
  if (!_parts.scroller || _topToken) return;
  std::weak_ptr<char> life = _life;
  auto self = [this, life]() -> PersonalDialogConversation* { return life.expired() ? nullptr : this; };
  _topToken = _parts.scroller->onTopReached.Add([self] {
    if (auto* c = self()) c->OnScrollerTopReached();
  });
  _scrollToken = _parts.scroller->onScrollingNormalized.Add([self](const float& value) {
    if (auto* c = self()) c->OnScrollingNormalized(value);
  });
}

void PersonalDialogConversation::UnsubscribeFromScrollerEvents() {
  if (!_topToken || !_parts.scroller || _scrollerAlive.expired()) {
    // The tokens are cleared even when there is nothing to remove, so a later subscription is not
    // refused because of an old token.
    _topToken = _scrollToken = 0;
    return;
  }
  _parts.scroller->onTopReached.RemoveRegistration(_topToken);
  _parts.scroller->onScrollingNormalized.RemoveRegistration(_scrollToken);
  _topToken = _scrollToken = 0;
}

// The animator's "visible" flag is the record of the menu's state that settingsDropdownActive
// reads back. ShowColor gets the opposite value, because the changer's start colour belongs to the
// closed menu.
void PersonalDialogConversation::SetSettingsDropdownActive(bool isActive) {
  Shown(_parts.dialogDropdownAnimator, isActive);
  if (auto* animator = _parts.dialogDropdownAnimator ? _parts.dialogDropdownAnimator->FindComponent<engine::Animator>() : nullptr)
    animator->SetBool("visible", isActive);
  if (auto* changer = _parts.moreButtonImage ? _parts.moreButtonImage->FindComponent<UI::ColorChanger>() : nullptr)
    changer->ShowColor(!isActive);
}

// Without an animator the menu counts as closed, even if its object is active.
bool PersonalDialogConversation::settingsDropdownActive() const {
  auto* animator = _parts.dialogDropdownAnimator ? _parts.dialogDropdownAnimator->FindComponent<engine::Animator>() : nullptr;
  return animator && animator->GetBool("visible");
}

void PersonalDialogConversation::SendMessageImage(const Network::FileVorl& image) {
  if (!image.hasData()) return;
  if (_list) _list->ShowSendImageTechMessage(false);
  // The stub goes away at once, although the picture's own row may come later.
  SetDialogsStubActive(false);
  // The file is copied into shared ownership because the routine runs on after the caller's
  // reference has ended.
  StartSend("image", 0, std::make_shared<Network::FileVorl>(image), false);
}

// Ends in one of three states: hidden, working, or shown as disabled with an explanation on press.
// It can be called again whenever the partner's rights change.
void PersonalDialogConversation::InitializeMessageImagesButton(bool visible, bool isShowDisabled) {
  ChatImageButton* button = imageButton();
  if (!button) return;
  PersonalDialogConversationModel* model = _model();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto record = config ? config->chatImageConfig() : nullptr;
  // Pictures open up in two ways: for everyone through the config, or for this partner through
  // canUploadImage. Both need the config record. With the general switch off, a partner who has
  // the right still gets a working button; without a record neither way works, and isShowDisabled
  // alone can keep the button visible.
  const bool forEveryone = config && config->chatImageEnabled() && record;
  const bool canUploadImage = model && model->partnerCanUploadImage() && record;
  const bool isNeedShowHint = record && record->isLeagueHintEnabled;
  if (!visible || !model || (!forEveryone && !canUploadImage && !isShowDisabled)) {
    Shown(_parts.imageButton, false);
    return;
  }
  Shown(_parts.imageButton, true);
  // The button gets its services before either Init below.
  if (const SocialCollaborators* game = model->app())
    button->SetupDependencies({game->chatImageController, game->moderationController, game->lifetime});
  std::weak_ptr<char> life = _life;
  auto send = [this, life](const Network::FileVorl& file) {
    if (!life.expired()) SendMessageImage(file);
  };
  if (forEveryone || canUploadImage) {
    button->Init(send, canUploadImage, isNeedShowHint, nullptr);
    // The hint is meant for a right held with this partner, so a button that is open to everyone
    // alone does not start it. The host must be enabled in the tree to run the routine.
    if (canUploadImage && _host && !_hostAlive.expired() && _host->isEnabledInTree()) {
      // A repeated call within the half second replaces the waiting hint, so two are not pending
      // at once.
      if (!_photoHint.empty() && _photoHint.IsRunning()) _host->StopRoutine(_photoHint);
      _photoHint = _host->StartRoutine(ShowSendPhotoHintLater());
    }
    return;
  }
  // The partner cannot receive pictures yet: the button explains what the relation still lacks.
  auto pressed = [this, life](int buttonId) {
    if (!life.expired() && _onDisabledImageButtonPressed) _onDisabledImageButtonPressed(buttonId);
  };
  button->Init(send, false, true, pressed);
  const SocialCollaborators* game = model->app();
  button->SetDisabledState(true, game && game->relationsService && game->relationsService->IsExtendedRewardsEnabled());
}

// Null settings count as background 0, which clears the picture left by the previous dialog.
void PersonalDialogConversation::InitDialogSettings(const PersonalDialogSettings* settings) {
  UpdateDialogBgById(settings ? settings->bgId : 0);
}

void PersonalDialogConversation::UpdateDialogBgById(int32_t bgId) {
  auto* image = _parts.background ? _parts.background->FindComponent<RemoteRawImage>() : nullptr;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  std::optional<std::string> url;
  // Ids of 0 and below mean no picture. A positive id that the config does not know also ends with
  // an empty address and the same cleared background.
  if (bgId > 0 && config) url = config->GetDialogsBackgroundImageUrl(std::to_string(bgId));
  _backgroundUrl = url.value_or("");
  if (!image) return;
  if (_backgroundUrl.empty()) {
    // No picture of its own: the panel's look shows through, and a later picture fades in fully.
    image->Reset();
    Shown(_parts.background, false);
    return;
  }
  Shown(_parts.background, true);
  image->Load(_backgroundUrl, 0.3f);
}

// The token is copied into the coroutine's frame before the wait, because afterwards the
// conversation may be gone and its members must not be read first.
engine::Routine PersonalDialogConversation::ShowSendPhotoHintLater() {
  std::weak_ptr<char> life = _life;
  co_await engine::WaitSeconds(0.5f);
  if (!life.expired()) TryShowSendPhotoHint();
}

// Conditions are tested after the delay, since the button may have been hidden or the partner
// changed meanwhile. Each partner gets the hint once, by way of the stored list of ids.
void PersonalDialogConversation::TryShowSendPhotoHint() {
  PersonalDialogConversationModel* model = _model();
  const SocialCollaborators* game = model ? model->app() : nullptr;
  ChatImageController* images = game ? game->chatImageController : nullptr;
  auto* popup = _parts.hintWithText ? _parts.hintWithText->FindComponent<Widgets::PopupWithText>() : nullptr;
  // A non-null images was reached through the model, so model needs no test of its own before
  // partner() is called.
  if (!images || !popup || !model->partner() || !MessagesViews::IsShown(_parts.imageButton)) return;
  const uint64_t partnerId = model->partner()->userId;
  const auto hinted = images->GetUserHintShownPrefsList();
  if (std::find(hinted.begin(), hinted.end(), partnerId) != hinted.end()) return;
  popup->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(_parts.imageButton)),
              engine::Markup::Plain(Text("ostrel_vip_system_send_photo_hint_title", "Send a photo!")), false, false, nullptr);
  // Recorded only after the hint was shown; if one of the returns above was taken, the partner can
  // still get it next time.
  images->AddUserToHintShownPrefsList(partnerId);
}

bool PersonalDialogConversation::sendPhotoHintShown() const { return MessagesViews::IsShown(_parts.hintWithText); }

// The panel object's active state is the single record of whether the picker is open, so there is
// no separate flag to keep in step.
bool PersonalDialogConversation::stickersShown() const {
  auto* panel = stickersPanel();
  return panel && panel->sceneObject()->isActive();
}

void PersonalDialogConversation::OnStickersButtonPressed() {
  if (stickersShown()) HideStickers();
  else ShowStickers(true);
}

void PersonalDialogConversation::InitializeMessageStickers() {
  const bool enabled = GameConfig::hasInstance() && GameConfig::instance()->messageStickersEnabled();
  Shown(_parts.stickersButton, enabled);
  if (!enabled) return;
  auto* animator = _parts.stickerButtonAnimator ? _parts.stickerButtonAnimator->FindComponent<engine::Animator>() : nullptr;
  // About one start in ten plays the shine: a draw of 0.07 triggers it, 0.42 does not. Without an
  // animator no number is drawn.
  if (animator && std::uniform_real_distribution<float>(0.0f, 1.0f)(_random) <= 0.1f) animator->SetTrigger("Shine");
  UpdateNewStickersMark();
}

engine::SceneObject* PersonalDialogConversation::NewStickersMark() const { return _parts.messageStickerNewIcon; }

void PersonalDialogConversation::UpdateNewStickersMark() {
  PersonalDialogConversationModel* model = _model();
  UI::IMessageStickers* catalogue = model ? model->stickerCatalogue() : nullptr;
  Shown(NewStickersMark(), catalogue && catalogue->CheckShowNewToolTip());
}

bool PersonalDialogConversation::newStickersMarkShown() const { return MessagesViews::IsShown(NewStickersMark()); }

// Opens the picker in a fixed order: services, caret, Show, then the callbacks. fromInput is true
// when the input bar or its button asked for it.
void PersonalDialogConversation::ShowStickers(bool fromInput) {
  auto* panel = stickersPanel();
  if (!panel) return;
  PersonalDialogConversationModel* model = _model();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (model) panel->SetupDependencies(model->stickerCatalogue(), config ? &config->leaguesConfig : nullptr, model->gameLifetime());
  // The caret is read before the panel shows, while the field's position is still the typing
  // position. From then on _emojiCaret is what emoji insertion and HideStickers go by.
  if (fromInput && _parts.inputField) _emojiCaret = _parts.inputField->caretPosition();
  panel->Show();
  std::weak_ptr<char> life = _life;
  // Choosing a sticker sends it and leaves the picker open as far as this callback goes, so
  // several can follow one another. Emoji go into the input text instead of being sent.
  panel->Initialize(
      [this, life](int32_t stickerId) { if (!life.expired()) StartSend("sticker", stickerId, nullptr, false); },
      [this, life] { if (!life.expired()) HideStickers(); }, true,
      [this, life](const std::string& emoji) { if (!life.expired()) OnEmojiPressed(emoji); });
  // The layout lifts the conversation onto the picker; the bar only learns that the picker holds it up.
  if (_parts.advancedInputPanel) _parts.advancedInputPanel->UpdateInputPosition(0, true);
  // Opening the picker counts as having seen the new stickers. The flag is reset before the mark
  // is updated, so a catalogue that reads it gets the new value.
  engine::Preferences::SetInt(PlayerPrefsKeys::messageStickersNewShownActive, 0);
  UpdateNewStickersMark();
}

// Does nothing while the picker is closed, so callers need not test first, and a stale _emojiCaret
// is not put into the field.
void PersonalDialogConversation::HideStickers() {
  auto* panel = stickersPanel();
  if (!panel || !stickersShown()) return;
  panel->Hide();
  if (_parts.advancedInputPanel) _parts.advancedInputPanel->UpdateInputPosition(0, false);
  // The field gets back the tracked position, which has moved on with each inserted emoji.
  if (_parts.inputField) _parts.inputField->SetCaretPosition(_emojiCaret);
}

// Returns the new text and moves caret behind the insertion. "жa" is three bytes; with caret 1 the
// loop stops at byte 2, and a one-code-point emoji gives "ж", emoji, "a" with caret 2. With caret
// 50 in a three-character text, chars stops at 3, so the caret becomes 4. A negative caret inserts
// at the start.
std::string PersonalDialogConversation::InsertAtCaret(const std::string& text, int& caret, const std::string& emoji) {
  // The caret counts characters; the text is UTF-8. A caret past the end inserts at the end.
  size_t at = 0;
  int chars = 0;
  for (; at < text.size() && chars < caret; ++chars) {
    // One step goes over the lead byte, and the loop after it over the continuation bytes (binary
    // 10xxxxxx), so an insertion cannot split a character of well-formed text.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  std::string out = text;
  out.insert(at, emoji);
  // Code points are counted, not bytes. An emoji built from several of them, such as a flag made
  // of two regional indicators, moves the caret by 2.
  int added = 0;
  for (unsigned char c : emoji)
    if ((c & 0xC0) != 0x80) ++added;
  caret = chars + added;
  return out;
}

void PersonalDialogConversation::OnEmojiPressed(const std::string& emoji) {
  if (!_parts.inputField) return;
  // _emojiCaret is passed by reference and comes back advanced, so emoji tapped in a row appear in
  // the order of the taps.
  _parts.inputField->SetText(InsertAtCaret(_parts.inputField->text(), _emojiCaret, emoji));
  _parts.inputField->SetCaretPosition(_emojiCaret);
}

// Makes this message the one that the menu's buttons and translation answers refer to, then opens
// the menu. A different message that was still selected loses its highlight first; pressing the
// same one again leaves its selection alone.
void PersonalDialogConversation::OnForeignMsgPressed(const std::shared_ptr<PersonalDialogYourMessageData>& element) {
  if (!element) return;
  if (_currentTranslatorData && _currentTranslatorData != element && _currentTranslatorData->isSelected) {
    _currentTranslatorData->isSelected = false;
    if (_list) _list->UpdateElement(_currentTranslatorData);
  }
  // Set before the menu opens, because its buttons read this field and receive no message of their
  // own.
  _currentTranslatorData = element;
  ShowPopupMenu(element, _messagePopupSettings);
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!_isChatTutorial) Statistic::Send("translator_open", element->lang, "private", config ? config->translatorLang : "");
}

bool PersonalDialogConversation::translateMenuShown() const { return PopupMenuShown(_messagePopupSettings); }

// Shows the translation tutorial once per stored preference, on the first suitable message on
// screen. If any precondition fails, the preference stays unset and a later check can try again.
void PersonalDialogConversation::CheckTutorial() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto* scroller = _parts.scroller;
  if (!config || !config->translatorEnabled || !scroller || !_host || _hostAlive.expired() || _isChatTutorial) return;
  if (engine::Preferences::GetInt(PlayerPrefsKeys::chatTutorialPersonalShown) == 1) return;
  const std::string to = config->translatorLang;
  // A partner's text in another language, not already open; the top row is often cut, so it
  // counts only when it is the first message.
  const auto widgets = scroller->visibleWidgets();
  std::shared_ptr<PersonalDialogYourMessageData> found;
  engine::SceneObject* bubble = nullptr;
  for (size_t i = 0; i < widgets.size() && !found; ++i) {
    // The cast leaves out rows that are not a partner's text. In the test below, i is the place on
    // screen and index the place in the list: the top row with index 5 is skipped, with index 0 it
    // counts.
    auto yours = std::dynamic_pointer_cast<PersonalDialogYourMessageData>(scroller->GetItem(widgets[i]->index));
    if (!yours || yours->lang == to || yours->isSelected || (i == 0 && widgets[i]->index != 0)) continue;
    found = yours;
    bubble = widgets[i]->sceneObject();
  }
  engine::SceneObject* templ = engine::TemplateParts(_host->sceneObject()).GetTemplate("_tutorialPrefab");
  // Nothing has been changed up to this point, so leaving here leaves no selection and no flag
  // behind.
  if (!found || !templ) return;
  engine::SceneObject* made = engine::Instantiate(templ, _host->sceneObject());
  auto* tutorial = made ? made->FindComponent<Chat::TranslatorTutorial>() : nullptr;
  if (!tutorial) return;
  // Set before OnForeignMsgPressed, which then does not count the opening as the user's own. It
  // also blocks a second tutorial until the first one closes.
  _isChatTutorial = true;
  found->isSelected = true;
  if (_list) _list->UpdateElement(found);
  // This opens the menu through ShowPopupMenu, which also works out _lowSide; the scrolling below
  // depends on that value.
  OnForeignMsgPressed(found);
  // Remembered so that closing the tutorial can restore the place. The position is a fraction of
  // the content, which is why TUTORIAL_DELTA is divided by the content height before it is
  // subtracted: with a height of 2000, a delta of 100 would be 0.05.
  const double viewport = scroller->normalizedPosition();
  std::weak_ptr<char> life = _life;
  // Runs when the tutorial closes. The conversation and the scroller can end separately, so each
  // has its own test.
  tutorial->Show(bubble, [this, life, viewport] {
    if (life.expired()) return;
    _isChatTutorial = false;
    if (_parts.scroller && !_scrollerAlive.expired()) _parts.scroller->SetNormalizedPosition(viewport);
  });
  _tutorial = tutorial->weak<Chat::TranslatorTutorial>();
  // With the menu above its message, the list moves up so that both stay in sight.
  if (_lowSide && scroller->contentHeight() > 0)
    scroller->SetNormalizedPosition(std::max(0.0, viewport - TUTORIAL_DELTA / scroller->contentHeight()));
  // The menu it points at stays above the dimming.
  Chat::ChatPopupMenu::GetMenuInstance()->BringOnTop(_host->sceneObject());
  // Stored only after the tutorial is really on screen.
  engine::Preferences::SetInt(PlayerPrefsKeys::chatTutorialPersonalShown, 1);
  Statistic::Send("translator_tutorial_open", found->lang, "private", to);
}

// At most one check is pending: loading messages again within the delay restarts it.
void PersonalDialogConversation::CheckTutorialLater() {
  // On the app's own host: the view may still be on its way in.
  if (!_tutorialCheck.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_tutorialCheck);
  _tutorialCheck = Merovint::Utils::CoroutinesHost::StartCoroutine(CheckTutorialAfterLayout());
}

engine::Routine PersonalDialogConversation::CheckTutorialAfterLayout() {
  std::weak_ptr<char> life = _life;
  co_await engine::WaitSeconds(0.7f);
  if (life.expired()) co_return;
  // The handle is cleared as soon as the wait is over, so neither Stop nor a new check tries to
  // stop a routine that is already doing its work.
  _tutorialCheck = {};
  CheckTutorial();
}

// The handle is weak, so a tutorial that has already gone gives null. Clearing it makes repeated
// calls harmless.
void PersonalDialogConversation::HideTutorial() {
  if (Chat::TranslatorTutorial* tutorial = _tutorial.get()) tutorial->Hide();
  _tutorial = {};
}

// Shows the chosen message's translation, asking the service only when no finished text can be
// reused. Both paths close the menu and the tutorial.
void PersonalDialogConversation::OnTranslateButtonPressed() {
  Statistic::Send("chat_popup_menu_button_click", "translate", "private");
  HidePopupMenu(_messagePopupSettings);
  auto element = _currentTranslatorData;
  PersonalDialogConversationModel* model = _model();
  if (!element) return;
  // A first press finds Original with no text and sends a request. After Show original the status
  // is Original again but the text is still there, so the request is skipped.
  if (element->translationStatus != MessageTranslationStatus::Original || element->translatedText.empty()) {
    if (element->isAutoTranslationOn) element->translationStatus = MessageTranslationStatus::InProgress;
    std::weak_ptr<char> life = _life;
    // Each callback holds the element it was asked for, so an answer can be compared with the
    // message that is current when it arrives.
    auto onTranslated = [this, life, element](const std::string& text) {
      if (!life.expired()) OnTranslateReceived(element, text);
    };
    auto onFailed = [this, life, element] {
      if (!life.expired()) OnTranslationError(element);
    };
    // Without a model the failure path runs directly and releases the message through
    // OnCancelButtonPressed.
    if (model) model->SendMsgToTranslator(element->message, element->lang, "private", onTranslated, onFailed);
    else onFailed();
    HideTutorial();
    return;
  }
  // The translation is kept: it shows again without a request.
  element->translationStatus = MessageTranslationStatus::Translated;
  element->isSelected = false;
  if (_list) _list->UpdateElement(element);
  HideTutorial();
}

void PersonalDialogConversation::OnTranslateReceived(const std::shared_ptr<PersonalDialogYourMessageData>& element,
                                                     const std::string& text) {
  // Only the text still waiting takes it: a later tap may have chosen another.
  if (_currentTranslatorData == element) SetTranslateText(text);
}

void PersonalDialogConversation::OnTranslationError(const std::shared_ptr<PersonalDialogYourMessageData>& element) {
  // A failed request for an earlier message must not close the menu or clear the selection of the
  // one chosen since.
  if (_currentTranslatorData == element) OnCancelButtonPressed();
}

void PersonalDialogConversation::SetTranslateText(const std::string& text) {
  auto element = _currentTranslatorData;
  if (!element) return;
  element->translationStatus = MessageTranslationStatus::Translated;
  // The text stays on the element, which is what lets OnTranslateButtonPressed show it again
  // without a request.
  element->translatedText = text;
  element->isSelected = false;
  if (_list) _list->UpdateElement(element);
}

void PersonalDialogConversation::OnShowOriginalTextButtonPressed() {
  Statistic::Send("chat_popup_menu_button_click", "show_original", "private");
  HidePopupMenu(_messagePopupSettings);
  auto element = _currentTranslatorData;
  if (!element) return;
  // Only the status goes back; translatedText is left in place for the next press on Translate.
  element->translationStatus = MessageTranslationStatus::Original;
  element->isSelected = false;
  if (_list) _list->UpdateElement(element);
  HideTutorial();
}

// The common way out for the Cancel button, a failed translation and Stop. It can be called with
// no message chosen, and then still closes the tutorial.
void PersonalDialogConversation::OnCancelButtonPressed() {
  HidePopupMenu(_messagePopupSettings);
  auto element = _currentTranslatorData;
  if (!element) {
    HideTutorial();
    return;
  }
  element->isSelected = false;
  // A message that was still waiting returns to its original text; one that is already translated
  // stays translated.
  if (element->translationStatus == MessageTranslationStatus::InProgress)
    element->translationStatus = MessageTranslationStatus::Original;
  if (_list) _list->UpdateElement(element);
  HideTutorial();
}

void PersonalDialogConversation::OnErrorPressed(const std::shared_ptr<PersonalDialogMyMessageData>& element) {
  // Stored before the menu opens because Retry and Delete act on this field. A null element clears
  // it and opens nothing.
  _currentErrorData = element;
  if (element) ShowPopupMenu(element, _errorPopupSettings);
}

bool PersonalDialogConversation::errorMenuShown() const { return PopupMenuShown(_errorPopupSettings); }

void PersonalDialogConversation::OnRetryButtonPressed() {
  Statistic::Send("chat_popup_menu_button_click", "retry", "private");
  // Kept in a local because OnDeleteButtonPressed clears the field. The shared pointer also keeps
  // the message text alive after its row has been removed.
  auto failed = _currentErrorData;
  OnDeleteButtonPressed();
  if (failed) StartSend(failed->message, 0, nullptr, false);
}

void PersonalDialogConversation::OnDeleteButtonPressed() {
  HidePopupMenu(_errorPopupSettings);
  if (_list && _currentErrorData) _list->DeleteElement(_currentErrorData);
  _currentErrorData = nullptr;
  // Deleting the last row brings the stub back.
  SetDialogsStubActive(!_list || _list->messagesCount() == 0);
}

// Opens the message's link with a parameter chosen by the wedding decoration type. The list passes
// general link messages here, so anything that is not a wedding message or has no link data is
// ignored.
void PersonalDialogConversation::OnWeddingMessagePressed(const std::shared_ptr<PersonalDialogLinkMessageData>& element) {
  auto wedding = std::dynamic_pointer_cast<PersonalDialogWeddingMessageData>(element);
  PersonalDialogConversationModel* model = _model();
  if (!wedding || !model || !wedding->linkData) return;
  const std::shared_ptr<ShortProfile>& partner = model->partner();
  auto weddingWith = [&](const char* fromPlace) {
    WeddingScreenShowParameters params;
    // The wedding screen gets its own copy of the profile, so later changes to the partner do not
    // reach it; the profile screen below shares the live object.
    params.expectedPartner = partner ? std::make_shared<ShortProfile>(*partner) : nullptr;
    params.fromPlace = fromPlace;
    return std::any(params);
  };
  auto profile = [&](bool openGiftShop) {
    ProfileScreen::ShowParameters params;
    params.user = partner;
    params.openGiftShop = openGiftShop;
    if (openGiftShop) params.shopCategory = "special_party";
    return std::any(params);
  };
  const InternalLinkType link = wedding->linkData->internalLink;
  // Stays empty for decoration types outside the switch, and for WeddingType1 with a link to some
  // other screen. The link is then opened without a parameter.
  std::any parameter;
  switch (wedding->decorId) {
    case CustomDecorMessageType::WeddingType1:
      if (link == InternalLinkType::ProfileScreen) parameter = profile(false);
      else if (link == InternalLinkType::WeddingScreen) parameter = weddingWith("message_type_1_proposal_ready");
      break;
    case CustomDecorMessageType::WeddingType2: parameter = weddingWith("message_type_2_proposal_not_ready"); break;
    case CustomDecorMessageType::WeddingType3:
      Statistic::Send("relationship_common_click", "profileGiftShop", _statisticPlace,
                      partner ? std::to_string(partner->userId) : "");
      parameter = profile(true);
      break;
    case CustomDecorMessageType::WeddingType4: parameter = weddingWith("message_type_4_wedding_available"); break;
    default: break;
  }
  model->OpenInternalLink(link, std::move(parameter));
}

// The press is counted before the checks, so a message without a usable link is counted too. An
// internal link wins over a web address when both are set; with neither, nothing opens.
void PersonalDialogConversation::OnLinkMessagePressed(const std::shared_ptr<PersonalDialogLinkMessageData>& element) {
  Statistic::Send("click_button", "linkMessage", "PersonalDialogScreen");
  PersonalDialogConversationModel* model = _model();
  if (!model || !element || !element->linkData) return;
  if (element->linkData->internalLink != InternalLinkType::Nothing) model->OpenInternalLink(element->linkData->internalLink, {});
  else if (!element->linkData->uri.empty()) model->OpenLinkDataUrl(element->linkData->uri);
}

}  // namespace Vorl
