#pragma once
// The room chat's line of a finished truth-or-dare task: the target's avatar and name, a failure
// note when the task was not done, and the task's text built from the chat's pooled message parts.
// The pieces of the answers (pictures, chosen players, counts) and the vote row come with the game.
#include <memory>

#include "room/chat/ChatLineViews.h"

namespace Vorl::Chat {
class MessageContextBuilder;
}

namespace Vorl::ToD {

class ChatToDMessageView : public Chat::ChatLineViewParts {
 public:
  static constexpr float TOP_PADDING = 12;
  ~ChatToDMessageView() override;
  void SetupData(const Chat::LineData& data) override;
  // Gives every built part back to the pool and hides the failure note.
  void Reset();
  template <class T>
  T* GetElement() const;
  Chat::MessageContextBuilder* builder() const { return _builder.get(); }
  bool isFailedShown() const;

 protected:
  void OnCreated() override;
  void OnDisable() override { Reset(); }

 private:
  engine::SceneObject* _partsRoot = nullptr;
  engine::SceneObject* _failedPanel = nullptr;
  engine::Text* _failedText = nullptr;
  std::unique_ptr<Chat::MessageContextBuilder> _builder;
};

}  // namespace Vorl::ToD

#include "room/chat/ChatMessageParts.h"

template <class T>
T* Vorl::ToD::ChatToDMessageView::GetElement() const {
  return _builder ? _builder->GetElement<T>() : nullptr;
}
