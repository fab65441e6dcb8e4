#pragma once
// The lists of the relations dialogs: the progress summary (as tall as its non-empty blocks), the
// relation lines of the progress panel and the values of a relation setting.
#include <functional>

#include "dialogs/social/SettingItemViewModel.h"
#include "data/player/RelationsProgressListItemModel.h"
#include "data/player/UserRelationProgress.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/widgets/lists/RelationProgressList.h"

namespace engine {
class LayoutElement;
}

namespace Vorl::Relations {
class RelationProgressScrollItemView;
}

namespace Vorl::Widgets {

class RelationProgressListAdapter : public SimpleBaseOsaListAdapterWithFitter<Relations::RelationsProgressListItemModel>,
                                    public IRelationProgressList {
 public:
  engine::LayoutElement* _layoutElement = nullptr;
  float _minHeight = 294;
  float _maxHeight = 768;

  // Sizes the list for the groups that have relations; the owner adds the item afterwards.
  void Initialize(const Relations::RelationsProgressListItemModel& progressData,
                  std::function<void(const Relations::RelationsProgressListItemModel&)> onElementPressed);
  float ContentHeight(const Relations::RelationsProgressListItemModel& progressData);
  // Initialize without a press, then the summary as the one item.
  void ShowSummary(const Relations::RelationsProgressListItemModel& progressData) override;

 protected:
  void OnCreated() override;

 private:
  Relations::RelationProgressScrollItemView* _itemTemplate = nullptr;
};

class RelationsListAdapter : public SimpleBaseOsaListAdapter<Relations::UserRelationProgress> {};

class RelationSettingsItemsAdapter : public SimpleBaseOsaListAdapter<SettingItemViewModel> {
 public:
  // Shows the new selected state on the row of the value with that id, when it is in sight.
  void UpdateItemView(const SettingItemViewModel& newData);
};

}  // namespace Vorl::Widgets
