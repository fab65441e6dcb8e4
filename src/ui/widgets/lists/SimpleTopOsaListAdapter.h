#pragma once
// The rows of a players' top: place, photo, name and points of each entry.

#include <functional>

#include "engine/loop/Scene.h"
#include "net/records/RelationsRecords.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

class PlayerAvatar;

class SimpleTopUserSlot : public engine::Component, public IItemView<ZivEriDuvu> {
 public:
  void Initialize(const ZivEriDuvu& data, std::function<void(const ZivEriDuvu&)> itemPressed) override;

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  engine::Text* _place = nullptr;
  PlayerAvatar* _avatar = nullptr;
  engine::Text* _name = nullptr;
  engine::Text* _points = nullptr;
  engine::Button* _button = nullptr;
};

class SimpleTopOsaListAdapter : public SimpleBaseOsaListAdapter<ZivEriDuvu> {};

}  // namespace Vorl::Widgets
