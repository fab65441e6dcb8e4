#pragma once
// The room chat's line of a finished truth-or-dare task: the target's avatar and name, a failure
// note when the task was not done, and the task's text built from the chat's pooled message parts.
// While the voting runs, a row of vote buttons with their live counts and its countdown.
#include <functional>
#include <memory>
#include <string>

#include "room/chat/ChatLineViews.h"

namespace engine {
class Graphic;
class LayoutGroup;
}  // namespace engine

namespace Vorl {
struct UserPhoto;
}

namespace Vorl::Config {
struct ShortToDContext;
struct ToDZoomPictureInfo;
}

namespace Vorl::Chat {
class BaseChatMessagePart;
class MessageContextBuilder;
class ChatToDMessageData;
}

namespace Vorl::ToD {

class ChatToDMessageView : public Chat::ChatLineViewParts, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr float TOP_PADDING = 12;
  ~ChatToDMessageView() override;
  void SetupData(const Chat::LineData& data) override;
  // Gives every built part back to the pool and hides the failure note.
  void Reset();
  template <class T>
  T* GetElement() const;
  Chat::MessageContextBuilder* builder() const { return _builder.get(); }
  Chat::MessageContextBuilder* votesBuilder() const { return _votesBuilder.get(); }
  // The line the row shows.
  const std::shared_ptr<Chat::ChatToDMessageData>& data() const { return _line; }
  bool isFailedShown() const;

 protected:
  void OnCreated() override;
  void OnHidden() override { Reset(); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _partsRoot);
  VORL_OPTIONAL_PART(engine::SceneObject, _failedPanel);
  VORL_OPTIONAL_PART(engine::Text, _failedText);
  void BuildVotePanel(const Chat::ChatToDMessageData& line);
  void BuildContextParts(const Config::ShortToDContext& context);
  Chat::BaseChatMessagePart* BuildTextColumn(const std::string& text);
  void BuildRow(Chat::BaseChatMessagePart* left, Chat::BaseChatMessagePart* right);
  float HeaderHeight() const;
  std::function<void()> ZoomAction(const std::shared_ptr<Config::ToDZoomPictureInfo>& info, const std::shared_ptr<UserPhoto>& photo) const;
  // Asks the room to open the enlarged picture with its text and the author's photo.
  static void ShowZoomPicDialog(const std::weak_ptr<Chat::ChatToDMessageData>& line, const Config::ToDZoomPictureInfo& zoomInfo,
                                const std::shared_ptr<UserPhoto>& photo);
  void SetTopPadding(float padding);
  VORL_OPTIONAL_PART(engine::SceneObject, _headerRect);
  VORL_DECLARED_OPTIONAL_PART(engine::LayoutGroup, _layoutGroup);
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _background);
  VORL_OPTIONAL_PART(engine::SceneObject, _votesRoot);
  std::shared_ptr<Chat::ChatToDMessageData> _line;
  std::unique_ptr<Chat::MessageContextBuilder> _builder;
  // The vote row's parts, under the votes root below the failure note.
  std::unique_ptr<Chat::MessageContextBuilder> _votesBuilder;
};

}  // namespace Vorl::ToD

#include "room/chat/ChatMessageParts.h"
#include "ui/framework/DeclaredParts.h"

template <class T>
T* Vorl::ToD::ChatToDMessageView::GetElement() const {
  return _builder ? _builder->GetElement<T>() : nullptr;
}
