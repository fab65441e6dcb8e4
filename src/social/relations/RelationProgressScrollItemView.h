#pragma once
// The body of the relations summary: three blocks of relations that are new, grew and fell, each
// shown only when it has relations.
#include <functional>

#include "engine/ui/Geometry.h"
#include "data/player/RelationsProgressListItemModel.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace Vorl::Relations {

class RelationsProgressPanelView;

class RelationProgressScrollItemView : public engine::Component,
                                       public Widgets::IItemView<RelationsProgressListItemModel> {
 public:
  RelationsProgressPanelView* newRelations = nullptr;
  RelationsProgressPanelView* increasedRelations = nullptr;
  RelationsProgressPanelView* decreasedRelations = nullptr;

  // The sizes of the three blocks (also on a template that never woke).
  engine::Vector2 newRtSize();
  engine::Vector2 incRtSize();
  engine::Vector2 decRtSize();

  void Initialize(const RelationsProgressListItemModel& data,
                  std::function<void(const RelationsProgressListItemModel&)> itemPressed) override;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
};

}  // namespace Vorl::Relations
