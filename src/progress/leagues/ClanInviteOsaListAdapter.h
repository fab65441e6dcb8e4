#pragma once
// The friends list of the clan invitation dialog: as tall as its rows, within bounds.
#include <vector>

#include "data/player/InvitePlayerProfile.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class LayoutElement;
}

namespace Vorl {
class PlayerInviteScrollItemView;
}

namespace Vorl::Widgets {

class ClanInviteOsaListAdapter : public SimpleBaseOsaListAdapterWithFitter<InvitePlayerProfile> {
 public:
  engine::LayoutElement* _layoutElement = nullptr;
  float _minHeight = 100;
  float _maxHeight = 840;

  // Sizes the list for the profiles; the owner adds them afterwards.
  void Initialize(const std::vector<InvitePlayerProfile>& inviteProfiles,
                  std::function<void(const InvitePlayerProfile&)> onElementPressed);
  // The list's minimum height for `n` rows.
  float ContentHeight(int n);

 protected:
  void OnCreated() override;

 private:
  PlayerInviteScrollItemView* _itemTemplate = nullptr;
};

}  // namespace Vorl::Widgets
