#pragma once
// The body of the relations summary: three blocks of relations that are new, grew and fell, each
// shown only when it has relations.
#include <functional>
#include <string>

#include "engine/ui/Geometry.h"
#include "data/player/RelationsProgressListItemModel.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Relations {

class RelationsProgressPanelView;
class AttentionPointsProgress;

// The attention points with a title, what their state means and the bar.
class AttentionPointsProgressPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const RelationsAttentionPoints& model);
  const RelationsAttentionPoints& model() const { return _model; }

 protected:
  void OnCreated() override { BindParts(); }
  virtual std::string GetTitle() const;
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(AttentionPointsProgress, progressBarView);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, descriptionText);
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
                                       public Widgets::IItemView<RelationsProgressListItemModel>, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(RelationsProgressPanelView, newRelations);
  VORL_DECLARED_OPTIONAL_PART(RelationsProgressPanelView, increasedRelations);
  VORL_DECLARED_OPTIONAL_PART(RelationsProgressPanelView, decreasedRelations);
  // The banner without attention points, the panel with them.
  VORL_OPTIONAL_PART(engine::SceneObject, banner);
  VORL_DECLARED_OPTIONAL_PART(AttentionPointsProgressCustomTitlePanel, attentionPointsProgressPanel);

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
