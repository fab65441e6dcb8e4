#pragma once
// A row of product views for a reward bundle (the receive-reward and task dialogs). A fill
// replaces the row: a second fill shows the new bundle only.

#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

struct PrizesBasic;
namespace UI {
class ProductViewAdditionalImage;
}

class PrizesPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  virtual void Initialize(const PrizesBasic* prizes);
  size_t productViewCount() const { return _productViews.size(); }
  const std::vector<engine::SceneObject*>& productViews() const { return _productViews; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::SceneObject* _productPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _productContent);
  std::vector<engine::SceneObject*> _productViews;
};

}  // namespace Vorl
