#include "room/chat/ChatToDMessageView.h"

#include <string>

#include "core/utils/text/LocalizationData.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/chat/ToDVoteParts.h"
#include "games/room_games/ToDVoting.h"
#include "net/records/ShortProfile.h"
#include "ui/widgets/ChatMessageDataBase.h"

namespace Vorl::ToD {

namespace {
void ShowRowPart(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

ChatToDMessageView::~ChatToDMessageView() = default;

void ChatToDMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void ChatToDMessageView::Reset() {
  if (_votesBuilder) _votesBuilder->Reset();
  if (_builder) _builder->Reset();
  ShowRowPart(_votesRoot, false);
  ShowRowPart(_failedPanel, false);
}

bool ChatToDMessageView::isFailedShown() const { return _failedPanel && _failedPanel->isActive(); }

void ChatToDMessageView::SetupData(const Chat::LineData& data) {
  auto line = std::dynamic_pointer_cast<Chat::ChatToDMessageData>(data);
  if (!line || !line->context) return;
  BindParts();
  Reset();
  _line = line;
  if (!_builder) _builder = std::make_unique<Chat::MessageContextBuilder>(line->partsPool.get(), _partsRoot ? _partsRoot : sceneObject());
  const auto& context = *line->context;
  ShowAvatar(context.user);
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed && line->context) line->onAvatarPressed(line->context->user);
  });
  ShowNameWithInfo(context.user.get(), false);
  ShowRowPart(_failedPanel, !context.isCompleted);
  if (!context.isCompleted && _failedText) {
    const char* key = context.choice == Config::ToDViewResourceType::FAIL ? "ostrel_tod_message_no_choice_status" : "ostrel_tod_message_failed_status";
    _failedText->SetText(LocalizationData::instance().GetString(key, "Didn't complete the task and received a warning!"));
  }
  // The task's own text; a player's answer shows as typed.
  if (!context.text.empty())
    if (auto* text = _builder->Build<Chat::TextPanelMessagePart>()) text->Initialize(context.text);
  ShowRowPart(_partsRoot, _builder->activeCount() > 0);
  if (line->voting) BuildVotePanel(*line);
}

void ChatToDMessageView::BuildVotePanel(const Chat::ChatToDMessageData& line) {
  const auto& voting = line.voting;
  const auto& user = line.context->user;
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
    auto* part = _votesBuilder->Build<ToDVoteMessagePart>();
    if (!part) continue;
    part->Initialize(vote, selected == vote->id, !report);
    // Named by its kind, so a walk through the app finds a line's vote.
    part->sceneObject()->SetName("_todVote" + std::to_string(static_cast<int>(vote->id)));
    votes.push_back(part);
  }
  auto* panel = _votesBuilder->Build<ToDVotePanelMessagePart>();
  if (!panel) return;
  panel->Initialize(voting, votes, user, selected == Config::ToDVoteTypeEnum::NONE && !isOwnLine && line.canVoteOther);
  ShowRowPart(panelParent, true);
}

[[maybe_unused]] const bool kChatToDMessageViewRegistered = [] {
  engine::ComponentRegistry::Register<ChatToDMessageView>("ChatToDMessageView");
  return true;
}();

}  // namespace Vorl::ToD
