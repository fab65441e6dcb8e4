/*
 * Shows a truth-or-dare line in the chat: the player, the task with its pictures or answer, a
 * failure notice and the votes. SetupData clears what the view showed before, fills the header,
 * then lets BuildContextParts choose the body by the context's dynamic type and, if the line has a
 * voting, adds the vote panel. Body and votes come from two separate part builders, which are made
 * on first use and reset for each new line. Since a view can be filled again and again, each step
 * has to set its state both ways and not rely on a fresh view.
 */
#include "room/chat/ChatToDMessageView.h"

#include <string>

#include "core/utils/text/LocalizationData.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "room/chat/ToDMessageParts.h"
#include "room/chat/ToDVoteParts.h"
#include "games/room_games/ToDVoting.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/ChatMessageDataBase.h"

namespace Vorl::ToD {

namespace {
void ShowRowPart(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The line's colour for what the player chose, or for a task not done.
engine::Color ToDLineColor(Config::ToDViewResourceType choice) {
  switch (choice) {
    case Config::ToDViewResourceType::TRUTH: return engine::Color::FromBytes(0x1f, 0x7a, 0x45, 0xcc);
    case Config::ToDViewResourceType::DARE: return engine::Color::FromBytes(0x9c, 0x1f, 0x33, 0xcc);
    default: return engine::Color::FromBytes(0x5a, 0x2a, 0x86, 0xcc);
  }
}

// True also guarantees a user that is not null, which the image branch of BuildContextParts uses.
bool WearsFrameOrHat(const std::shared_ptr<ShortProfile>& user) {
  return user && (user->GetActiveFrame() || user->GetActiveHat());
}

}  // namespace

ChatToDMessageView::~ChatToDMessageView() = default;

void ChatToDMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void ChatToDMessageView::Reset() {
  // The builders do not exist before the first line has been set up. The parts root is not hidden
  // here, because SetupData decides on it once the new body is built.
  if (_votesBuilder) _votesBuilder->Reset();
  if (_builder) _builder->Reset();
  ShowRowPart(_votesRoot, false);
  ShowRowPart(_failedPanel, false);
}

bool ChatToDMessageView::isFailedShown() const { return _failedPanel && _failedPanel->isActive(); }

void ChatToDMessageView::SetupData(const Chat::LineData& data) {
  auto line = std::dynamic_pointer_cast<Chat::ChatToDMessageData>(data);
  // A line of another type or without a context leaves the view as it was, since the return comes
  // before Reset.
  if (!line || !line->context) return;
  BindParts();
  Reset();
  // Has to be set before the body is built, as ZoomAction takes its line from here.
  _line = line;
  if (!_builder) _builder = std::make_unique<Chat::MessageContextBuilder>(line->partsPool.get(), _partsRoot ? _partsRoot : sceneObject());
  const auto& context = *line->context;
  ShowAvatar(context.user);
  // The press shares ownership of the line, so the context it reads is still there when the player
  // taps the avatar.
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed && line->context) line->onAvatarPressed(line->context->user);
  });
  ShowNameWithInfo(context.user.get(), false);
  ShowRowPart(_failedPanel, !context.isCompleted);
  if (!context.isCompleted && _failedText) {
    // A FAIL choice gets the text about not choosing; a TRUTH or DARE that was not completed gets
    // the one about failing. Both fall back to the same wording.
    const char* key = context.choice == Config::ToDViewResourceType::FAIL ? "ostrel_tod_message_no_choice_status" : "ostrel_tod_message_failed_status";
    _failedText->SetText(LocalizationData::instance().GetString(key, "Didn't complete the task and received a warning!"));
  }
  // The colour follows the choice alone: a DARE keeps the DARE colour whether or not it was
  // completed.
  if (_background) _background->SetColor(ToDLineColor(context.choice));
  // Goes back to the base padding before the body is built, because some bodies raise it by the
  // header's height and a reused view would keep that.
  SetTopPadding(TOP_PADDING);
  BuildContextParts(context);
  // An empty context builds no part, and its root is hidden so that it takes no part in the
  // layout.
  ShowRowPart(_partsRoot, _builder->activeCount() > 0);
  if (line->voting) BuildVotePanel(*line);
}

// The zoomed picture of a look-alike line, with the photo shown beside it; nothing without its info.
std::function<void()> ChatToDMessageView::ZoomAction(const std::shared_ptr<Config::ToDZoomPictureInfo>& info,
                                                     const std::shared_ptr<UserPhoto>& photo) const {
  if (!info || !_line) return nullptr;
  // Only a weak reference goes into the action, so a picture part that keeps it does not keep the
  // line alive; a press after the line is gone does nothing.
  std::weak_ptr<Chat::ChatToDMessageData> line = _line;
  return [line, info, photo] { ShowZoomPicDialog(line, *info, photo); };
}

void ChatToDMessageView::ShowZoomPicDialog(const std::weak_ptr<Chat::ChatToDMessageData>& line, const Config::ToDZoomPictureInfo& zoomInfo,
                                           const std::shared_ptr<UserPhoto>& photo) {
  auto shown = line.lock();
  if (shown && shown->onZoomPicture) shown->onZoomPicture(zoomInfo, photo);
}

float ChatToDMessageView::HeaderHeight() const {
  auto* rect = _headerRect ? engine::RectTransform::Of(_headerRect) : nullptr;
  return rect ? rect->size().y : 0.0f;
}

void ChatToDMessageView::SetTopPadding(float padding) {
  if (_layoutGroup) _layoutGroup->SetTopPadding(padding);
}

// The task's text in a column under a spacer of the header's height.
Chat::BaseChatMessagePart* ChatToDMessageView::BuildTextColumn(const std::string& text) {
  // Parts are built first and then handed to the container that arranges them. The spacer belongs
  // to the text column only, so the picture or avatar set beside the column is not under it.
  auto* spacer = _builder->Build<Chat::EmptyMessagePart>();
  if (spacer) spacer->Initialize(-1, HeaderHeight());
  auto* textPanel = _builder->Build<Chat::TextPanelMessagePart>();
  if (textPanel) textPanel->Initialize(text);
  auto* column = _builder->Build<Chat::VerticalLayoutContainerMessagePart>();
  if (column) column->Initialize({spacer, textPanel});
  return column ? static_cast<Chat::BaseChatMessagePart*>(column) : textPanel;
}

void ChatToDMessageView::BuildRow(Chat::BaseChatMessagePart* left, Chat::BaseChatMessagePart* right) {
  if (auto* row = _builder->Build<Chat::HorizontalLayoutContainerMessagePart>()) row->Initialize({left, right});
}

// The body by the context's kind, the derived kinds before their bases. A plain text shows as typed.
void ChatToDMessageView::BuildContextParts(const Config::ShortToDContext& context) {
  const float header = HeaderHeight();
  // For bodies without a text column the whole group moves down instead: a header 40 high gives a
  // top padding of 40 + TOP_PADDING.
  const auto headerPaddingOnly = [this, header] { SetTopPadding(header + TOP_PADDING); };
  if (dynamic_cast<const Config::EmptyToDContext*>(&context)) {
    headerPaddingOnly();
    return;
  }
  if (auto* image = dynamic_cast<const Config::ToDImageContext*>(&context)) {
    // A player with a frame or hat is drawn from their profile, so those show too; the context's
    // own image address is used only for the others.
    if (WearsFrameOrHat(context.user)) {
      if (auto* part = _builder->Build<ToDPlayerIconWithTextMessagePart>()) part->Initialize(context.user, context.text, header);
    } else if (auto* part = _builder->Build<ToDImageWithTextMessagePart>()) {
      part->Initialize(image->imageUrl, context.text, header);
    }
    return;
  }
  if (auto* count = dynamic_cast<const Config::ToDCountResourceContext*>(&context)) {
    auto* column = BuildTextColumn(context.text);
    auto* resource = _builder->Build<Chat::CountResourcePanelMessagePart>();
    if (resource) resource->Initialize(count->imageUrl, count->amount);
    BuildRow(column, resource);
    return;
  }
  if (auto* answer = dynamic_cast<const Config::ToDAnswerContext*>(&context)) {
    auto* column = BuildTextColumn(context.text);
    // Without another player the column stands alone with no row around it, and an empty answer
    // adds no answer part.
    if (answer->anotherUser) {
      auto* avatar = _builder->Build<Chat::PlayerAvatarMessagePart>();
      if (avatar) avatar->Initialize(answer->anotherUser->photo);
      BuildRow(column, avatar);
    }
    if (!answer->answer.empty())
      if (auto* part = _builder->Build<ToDAnswerMessagePart>()) part->Initialize(answer->answer);
    return;
  }
  if (auto* association = dynamic_cast<const Config::AssociationDareContext*>(&context)) {
    // A task that was not completed shows neither its text nor its picture, only the header and
    // the failure notice.
    if (!context.isCompleted) return headerPaddingOnly();
    auto* column = BuildTextColumn(context.text);
    auto photo = association->anotherUser ? association->anotherUser->photo : nullptr;
    auto* picture = _builder->Build<Chat::AvatarWithImageMessagePart>();
    if (picture)
      picture->Initialize(association->imageUrl, photo, ZoomAction(association->zoomPicInfo, photo));
    BuildRow(column, picture);
    return;
  }
  if (auto* another = dynamic_cast<const Config::AnotherUserContext*>(&context)) {
    if (!context.isCompleted) return headerPaddingOnly();
    auto* column = BuildTextColumn(context.text);
    auto* avatar = _builder->Build<Chat::AvatarWithVorlIconMessagePart>();
    if (avatar) avatar->Initialize(another->anotherUser ? another->anotherUser->photo : nullptr);
    BuildRow(column, avatar);
    return;
  }
  if (auto* associationMe = dynamic_cast<const Config::AssociationMeDareContext*>(&context)) {
    if (!context.isCompleted) return headerPaddingOnly();
    auto* column = BuildTextColumn(context.text);
    // The photo here is the line's own player, where AssociationDareContext shows the other
    // player's. It may be null, and is passed on as such.
    auto photo = context.user ? context.user->photo : nullptr;
    auto* picture = _builder->Build<Chat::AvatarWithImageMessagePart>();
    if (picture)
      picture->Initialize(associationMe->imageUrl, photo, ZoomAction(associationMe->zoomPicInfo, photo));
    BuildRow(column, picture);
    return;
  }
  headerPaddingOnly();
  if (auto* text = _builder->Build<Chat::TextPanelMessagePart>()) text->Initialize(context.text);
}

void ChatToDMessageView::BuildVotePanel(const Chat::ChatToDMessageData& line) {
  const auto& voting = line.voting;
  const auto& user = line.context->user;
  // Id 0 is ruled out first, so a user without an id never matches a signed-in id that is also 0.
  const bool isOwnLine = user && user->userId != 0 && user->userId == Chat::SignedInUserId();
  const Config::ToDVoteTypeEnum selected = voting->selectedVote;
  // The vote parts sit in the vote row, which is built after them under the line's parts root.
  auto* panelParent = _votesRoot ? _votesRoot : (_partsRoot ? _partsRoot : sceneObject());
  if (!_votesBuilder) _votesBuilder = std::make_unique<Chat::MessageContextBuilder>(line.partsPool.get(), panelParent);
  std::vector<ToDVoteMessagePart*> votes;
  for (const auto& vote : voting->votes()) {
    // Nobody reports their own answer; a report has no count to follow.
    const bool report = vote->id == Config::ToDVoteTypeEnum::REPORT;
    if (report && isOwnLine) continue;
    // A part that cannot be built is skipped, so the list given to the panel holds no null.
    auto* part = _votesBuilder->Build<ToDVoteMessagePart>();
    if (!part) continue;
    part->Initialize(vote, selected == vote->id, !report);
    // Named by its kind, so a walk through the app finds a line's vote.
    part->sceneObject()->SetName("_todVote" + std::to_string(static_cast<int>(vote->id)));
    votes.push_back(part);
  }
  auto* panel = _votesBuilder->Build<ToDVotePanelMessagePart>();
  if (!panel) return;
  // The last argument is true only if no vote was given yet, the line is someone else's and the
  // line permits it: after one vote, selected is no longer NONE and it turns false.
  panel->Initialize(voting, votes, user, selected == Config::ToDVoteTypeEnum::NONE && !isOwnLine && line.canVoteOther);
  // Without a votes root the panel sits under the parts root, which SetupData may just have hidden
  // for an empty body, so it has to be shown again.
  ShowRowPart(panelParent, true);
}

VORL_PART_BINDING(engine::LayoutGroup);
VORL_PART_BINDING(engine::Graphic);

[[maybe_unused]] const bool kChatToDMessageViewRegistered = [] {
  engine::ComponentRegistry::Register<ChatToDMessageView>("ChatToDMessageView");
  return true;
}();

}  // namespace Vorl::ToD
