#pragma once
// The bottom relations widget: takes the place of four bottom widgets where the relations feature
// is configured without its lobby button; its counter shows the new relations.

#include "ui/lobby/widgets/LobbyWidgets.h"

namespace Vorl::UI {

class RelationsLobbyWidget : public LobbyWidget {
 public:
  void Initialize();
  void UpdateRelationsCount(int newRelationsCount);
  int count() const { return _count; }

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _counter);
  int _count = 0;
};

}  // namespace Vorl::UI
