#pragma once
#include <string>

namespace Vorl {

class IEventPack {
 public:
  virtual ~IEventPack() = default;
  virtual const std::string& GetContent() const = 0;
};

// Up to a pack's worth of event lines, each ended by a line feed.
class EventPack : public IEventPack {
 public:
  EventPack() = default;
  explicit EventPack(std::string content) : _content(std::move(content)) {}
  void Add(const std::string& line) {
    _content += line;
    _content += '\n';
  }
  const std::string& GetContent() const override { return _content; }

 private:
  std::string _content;
};

}  // namespace Vorl
