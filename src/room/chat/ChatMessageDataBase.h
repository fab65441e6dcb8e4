#pragma once
// The chat line records in their least form, as list elements: what the line lists need to pick a
// row template and find a line (its id); a text line adds its text and sender.
#include <memory>
#include <string>

#include "data/player/Profile.h"
#include "ui/widgets/paging/ScrollUtilities.h"

namespace Vorl::Chat {

class ChatMessageDataBase : public Widgets::AScrollElementData {
 public:
  std::string id;
};

class ChatMessageData : public ChatMessageDataBase {
 public:
  explicit ChatMessageData(std::string kind = "ChatMessage") : _type(std::move(kind)) {}
  std::string type() const override { return _type; }
  std::string text;
  std::shared_ptr<Vorl::Profile> user;

 private:
  std::string _type;
};

}  // namespace Vorl::Chat
