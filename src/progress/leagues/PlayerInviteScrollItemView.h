#pragma once
// One friend row of the clan invitation list: the name, an invite button and the invited mark.
#include <functional>

#include "data/player/InvitePlayerProfile.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class PlayerInviteScrollItemView : public engine::Component, public Widgets::IItemView<InvitePlayerProfile>, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_OPTIONAL_BUTTON(_inviteButton, OnButtonPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _invitedMark);

  void Initialize(const InvitePlayerProfile& data, std::function<void(const InvitePlayerProfile&)> itemPressed) override;
  void SetButtonState(bool isInvited);
  void OnButtonPressed();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  InvitePlayerProfile _data;
  std::function<void(const InvitePlayerProfile&)> _itemPressed;
};

}  // namespace Vorl
