/*
 * Gives the invitation list a minimum height computed from the number of profiles, then hands the
 * press handler to the base list.
 */
#include "progress/leagues/ClanInviteOsaListAdapter.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "progress/leagues/PlayerInviteScrollItemView.h"
#include "ui/widgets/lists/ContentHeight.h"

namespace Vorl::Widgets {

void ClanInviteOsaListAdapter::OnCreated() {
  SimpleBaseOsaListAdapterWithFitter::OnCreated();
  // A layout element set beforehand is kept; otherwise the one on the list's own object is used.
  if (!_layoutElement) _layoutElement = sceneObject()->FindComponent<engine::LayoutElement>();
}

// With rows of 100, spacing 10 and insets of 5 and 5, 3 rows need 300 + 20 + 10 = 330. 9 rows need
// 990 and are cut to 840, and 0 rows give 0 and are raised to 100. Without a row template the
// minimum is returned.
float ClanInviteOsaListAdapter::ContentHeight(int n) {
  if (!_itemTemplate)
    if (engine::SceneObject* t = ListItemTemplate(sceneObject(), "_itemTemplate"))
      _itemTemplate = t->FindComponent<PlayerInviteScrollItemView>();
  float h = _minHeight;
  const engine::RectTransform* rt = _itemTemplate ? engine::RectTransform::Of(_itemTemplate->sceneObject()) : nullptr;
  if (rt) {
    const ListInsets insets = InsetsOf(_list);
    h = rt->rect().height * static_cast<float>(n) + insets.spacing * static_cast<float>(n - 1) + insets.bottom + insets.top;
  }
  // A maximum set below the minimum leaves the minimum.
  return std::max(_minHeight, std::min(h, _maxHeight));
}

// Only the count of profiles is used here. A missing layout element loses the sizing, but the
// handler is still passed on.
void ClanInviteOsaListAdapter::Initialize(const std::vector<InvitePlayerProfile>& inviteProfiles,
                                          std::function<void(const InvitePlayerProfile&)> onElementPressed) {
  const float h = ContentHeight(static_cast<int>(inviteProfiles.size()));
  if (_layoutElement) _layoutElement->SetMinHeight(h);
  Initialization(std::move(onElementPressed));
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kClanInviteOsaListAdapterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::ClanInviteOsaListAdapter>("ClanInviteOsaListAdapter");
  return true;
}();
}  // namespace
