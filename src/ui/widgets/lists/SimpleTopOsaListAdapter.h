/*
 * Declares the row view that shows one ZivEriDuvu record and the list adapter typed for the same
 * record.
 */
#pragma once
// The rows of a players' top: place, photo, name and points of each entry.

#include <functional>

#include "engine/loop/Scene.h"
#include "net/records/RelationsRecords.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

class PlayerAvatar;

class SimpleTopUserSlot : public engine::Component, public IItemView<ZivEriDuvu>, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ZivEriDuvu& data, std::function<void(const ZivEriDuvu&)> itemPressed) override;

 protected:
  void OnCreated() override { Bind(); }

 private:
  // Called on creation and again by each Initialize, so it has to stay repeatable.
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _place);
  VORL_DECLARED_OPTIONAL_PART(PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _points);
  // Looked up on the row's own object, unlike the declared parts; while null, the row shows its
  // data but takes no presses.
  engine::Button* _button = nullptr;
};

class SimpleTopOsaListAdapter : public SimpleBaseOsaListAdapter<ZivEriDuvu> {};

}  // namespace Vorl::Widgets
