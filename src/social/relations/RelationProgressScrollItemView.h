#pragma once
// The body of the relations summary: three blocks of relations that are new, grew and fell, each
// shown only when it has relations.
#include <functional>

#include "engine/ui/Geometry.h"
#include "social/relations/RelationsProgressListItemModel.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Relations {

class RelationProgressScrollItemView : public engine::Component,
                                       public Widgets::IItemView<RelationsProgressListItemModel> {
 public:
  engine::RectTransform* _newRt = nullptr;
  engine::RectTransform* _incRt = nullptr;
  engine::RectTransform* _decRt = nullptr;
  engine::Text* _newText = nullptr;
  engine::Text* _incText = nullptr;
  engine::Text* _decText = nullptr;

  // The sizes of the three blocks (also on a template that never woke).
  engine::Vector2 newRtSize();
  engine::Vector2 incRtSize();
  engine::Vector2 decRtSize();

  void Initialize(const RelationsProgressListItemModel& data,
                  std::function<void(const RelationsProgressListItemModel&)> itemPressed) override;

 protected:
  void Awake() override;

 private:
  void BindParts();
};

}  // namespace Vorl::Relations
