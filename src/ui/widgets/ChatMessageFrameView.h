#pragma once
// The cosmetic frame around a chat bubble: the sprite of the player's worn message-frame good,
// for the player's own bubbles or for the others', by gender. Also drawn wherever a frame good is
// previewed (prizes, the VIP benefits, the inventory), through the same two operations.
#include <optional>
#include <string>
#include <vector>

#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
}

namespace Vorl::Chat {

struct ChatMessageFrameViewInfo {
  // The frame good's artifact id.
  std::string id;
  // Both marks an entry for either gender.
  Gender gender = Gender::Both;
  // Around the other players' bubbles, and around the player's own.
  std::string frameSprite;
  std::string meFrameSprite;
};

class ChatMessageFrameViewData {
 public:
  std::vector<ChatMessageFrameViewInfo> _frameViewInfos;
  // The first entry of that id for the gender (or for both); none without one.
  std::optional<std::string> GetFrame(const std::string& id, Gender gender, bool isMe) const;
  // "id:gender=frame|meFrame;..." as a template lists its frames; a sprite is written as an
  // image shows it ("emoji:🌸").
  void ReadTable(const std::string& table);
};

class ChatMessageFrameView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _frameImage);
  ChatMessageFrameViewData _chatMessageFrameViewData;

  // Shows the frame of that good, or hides itself when the table has none for it.
  void UpdateFrame(const std::string& id, Gender gender, bool isMe);
  void SetActive(bool active);
  bool isShown() const;

 protected:
  void OnCreated() override;

 private:
  void Parts();
  bool _partsRead = false;
};

}  // namespace Vorl::Chat
