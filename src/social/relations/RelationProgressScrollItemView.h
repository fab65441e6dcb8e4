#pragma once
// The body of the relations summary: three blocks of relations that are new, grew and fell, each
// shown only when it has relations.
#include <functional>
#include <string>

#include "engine/ui/Geometry.h"
#include "data/player/RelationsProgressListItemModel.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Text;
}

namespace Vorl::Relations {

class RelationsProgressPanelView;
class AttentionPointsProgress;

// The attention points with a title, what their state means and the bar.
class AttentionPointsProgressPanel : public engine::Component {
 public:
  void Initialize(const RelationsAttentionPoints& model);
  const RelationsAttentionPoints& model() const { return _model; }

 protected:
  void OnCreated() override { BindParts(); }
  virtual std::string GetTitle() const;
  void BindParts();
  AttentionPointsProgress* progressBar = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* descriptionText = nullptr;
  RelationsAttentionPoints _model;
};

// The summary's panel: while no points are left its title says they are being restored.
class AttentionPointsProgressCustomTitlePanel : public AttentionPointsProgressPanel {
 public:
  std::string customTitleKey = "ostrel_dg_attention_points_restore_title";

 protected:
  std::string GetTitle() const override;
};

class RelationProgressScrollItemView : public engine::Component,
                                       public Widgets::IItemView<RelationsProgressListItemModel> {
 public:
  RelationsProgressPanelView* newRelations = nullptr;
  RelationsProgressPanelView* increasedRelations = nullptr;
  RelationsProgressPanelView* decreasedRelations = nullptr;
  // The banner without attention points, the panel with them.
  engine::SceneObject* banner = nullptr;
  AttentionPointsProgressCustomTitlePanel* attentionPointsProgressPanel = nullptr;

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
