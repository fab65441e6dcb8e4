#pragma once
// The small badge a conversation carries (a text the server gives it): in the conversation
// list's rows, the conversation screen's header and the in-room messenger's header.

#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

class DialogBadgeView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Shows the badge with `badgeText`; an empty text hides it.
  void Initialize(const std::string& badgeText);
  void SetToDefault();
  bool shown() const;
  std::string text() const;

 protected:
  void BindParts();
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _badgePart, "_badge");
  // The badge shown: its part, else the component's own object.
  engine::SceneObject* _badge = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _badgeText);
  bool _bound = false;
};

// A row's customisation: the badge on a background of its own.
class DialogCustomizationView : public DialogBadgeView {
 public:
  void Initialize(const std::string& badgeText);

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _background);
};

}  // namespace Vorl
