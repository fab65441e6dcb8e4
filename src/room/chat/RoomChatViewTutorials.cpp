// The room chat's tutorials: translating a line in another language, and answering a line by a
// swipe. Each runs once for good, when the chat is opened wide.
#include "analytics/Statistic.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "room/chat/ChatLineViews.h"
#include "room/chat/ReplyTutorial.h"
#include "room/chat/RoomChatView.h"
#include "ui/widgets/TranslatorTutorial.h"
#include "ui/widgets/ChatScrollerOSA.h"

namespace Vorl::Chat {

namespace {
constexpr float kTranslatorTutorialDelay = 0.7f;

// Copies the named template under the placeholder and returns the T found on the copy. A missing
// template, copy or component gives null, which both callers turn into false.
template <class T>
T* MakeTutorial(engine::SceneObject* chat, const char* templateName, engine::SceneObject* placeholder) {
  engine::SceneObject* templ = engine::TemplateParts(chat).GetTemplate(templateName);
  engine::SceneObject* made = templ ? engine::Instantiate(templ, placeholder) : nullptr;
  return made ? made->FindComponent<T>() : nullptr;
}
}  // namespace

// Restarts the wait on each accepted call: a second call within 0.7 s stops the first routine, so
// the check runs once, for the latest placeholder.
void RoomChatView::CheckRoomTutorial(engine::SceneObject* placeholder) {
  if (_isChatTutorial || !placeholder) return;
  if (!_tutorialCheck.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_tutorialCheck);
  _tutorialCheck = Merovint::Utils::CoroutinesHost::StartCoroutine(RoomTutorialCheck(placeholder->weak()));
}

engine::Routine RoomChatView::RoomTutorialCheck(engine::Weak<engine::SceneObject> placeholder) {
  // Taken before the wait, because the view may be destroyed during it. After the wait the members
  // are reached through the checked pointer, not through this.
  auto self = weak<RoomChatView>();
  co_await engine::WaitSeconds{kTranslatorTutorialDelay};
  RoomChatView* view = self.get();
  engine::SceneObject* under = placeholder.get();
  if (!view || !under || view->_isChatTutorial) co_return;
  // The routine is about to end, so its handle is dropped and the next CheckRoomTutorial has
  // nothing to stop.
  view->_tutorialCheck = {};
  // The reply tutorial is tried only when the translator one returns false, so one check shows at
  // most one of them.
  if (!view->TryShowTranslatorTutorial(under)) view->TryShowReplyTutorial(under);
}

bool RoomChatView::TryShowTranslatorTutorial(engine::SceneObject* placeholder) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->translatorEnabled || !_chatScroller) return false;
  if (engine::Preferences::GetInt(PlayerPrefsKeys::chatTutorialRoomShown) == 1) return false;
  const std::string to = config->translatorLang;
  auto* first = _chatScroller->GetVisibleWidget(0);
  // A line in another language, not already open, and whole in sight (the top row is often cut).
  ChatMessageView* found = _chatScroller->FindWidget<ChatMessageView>([&](const ChatMessageView& v) {
    // The first visible widget is accepted only at index 0, where no line comes before it. With
    // index 4 on top, for example, that line is passed over and the search goes on to the others.
    return v.data() && v.lang() != to && !v.isSelected() && (&v != first || v.index == 0);
  });
  if (!found) return false;
  auto line = std::dynamic_pointer_cast<ChatMessageData>(found->data());
  if (!line) return false;
  found->SetSelected(true);
  OnMessagePressed(found->backRect(), line);
  auto* tutorial = MakeTutorial<TranslatorTutorial>(sceneObject(), "_translatorTutorial", placeholder);
  if (!tutorial) return false;
  // Set before Show, so that a callback run at once inside Show would still leave the flag false
  // at the end.
  _isChatTutorial = true;
  // The scroll position is copied before Show, and the callback puts the list back there. The
  // callback holds the view weakly, since it may run after the view is gone.
  const float viewport = _chatScroller->normalizedPosition();
  auto self = weak<RoomChatView>();
  tutorial->Show(found->sceneObject(), [self, viewport] {
    RoomChatView* view = self.get();
    if (!view) return;
    view->_isChatTutorial = false;
    if (view->_chatScroller) view->_chatScroller->SetNormalizedPosition(viewport);
  });
  _translatorTutorial = tutorial->weak<TranslatorTutorial>();
  // The menu it points at stays above the dimming.
  ChatPopupMenu::GetMenuInstance()->BringOnTop(placeholder);
  // Stored only here, past all the early returns, so a check that finds no fitting line leaves the
  // tutorial for a later one.
  engine::Preferences::SetInt(PlayerPrefsKeys::chatTutorialRoomShown, 1);
  Statistic::Send("translator_tutorial_open", line->lang, "room", to);
  return true;
}

// Follows the same order as the translator tutorial, but selects no line and saves no scroll
// position, so its callback has only the flag to clear.
bool RoomChatView::TryShowReplyTutorial(engine::SceneObject* placeholder) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->replyChatMessagesEnabled() || !_chatScroller) return false;
  if (engine::Preferences::GetInt(PlayerPrefsKeys::chatReplyTutorialRoomShown) == 1) return false;
  // The newest line of another player in sight.
  ChatMessageView* found = _chatScroller->FindLastWidget<ChatMessageView>([](const ChatMessageView& v) { return v.data() != nullptr; });
  if (!found) return false;
  auto* tutorial = MakeTutorial<ReplyTutorial>(sceneObject(), "_replyTutorial", placeholder);
  if (!tutorial) return false;
  _isChatTutorial = true;
  auto self = weak<RoomChatView>();
  tutorial->Show(found->sceneObject(), [self] {
    if (RoomChatView* view = self.get()) view->_isChatTutorial = false;
  });
  _replyTutorial = tutorial->weak<ReplyTutorial>();
  return true;
}

// The weak reference gives null once the tutorial is gone, and a second call does nothing.
// _isChatTutorial is not touched here: the callback given to Show clears it.
void RoomChatView::HideTranslatorTutorial() {
  if (TranslatorTutorial* tutorial = _translatorTutorial.get()) tutorial->Hide();
  _translatorTutorial = {};
}

void RoomChatView::HideReplyTutorial() {
  if (ReplyTutorial* tutorial = _replyTutorial.get()) tutorial->Hide();
  _replyTutorial = {};
}

}  // namespace Vorl::Chat
