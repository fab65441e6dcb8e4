#pragma once
// One relation line of the relations summary: the partner's name and the relation's level.
#include <functional>

#include "data/player/UserRelationProgress.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Relations {

class RelationProgressPlayerView : public engine::Component, public Widgets::IItemView<UserRelationProgress>, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, name);
  // Optional: a row without it shows no level.
  VORL_DECLARED_OPTIONAL_PART(engine::Text, level);

  void Initialize(const UserRelationProgress& entry, std::function<void(const UserRelationProgress&)> itemPressed) override;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Relations
