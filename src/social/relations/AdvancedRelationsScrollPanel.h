#pragma once
// The relations list of the relations screen with its empty stub and loading spinner.
#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "social/relations/AdvancedRelationsAdapter.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::UI {
class LoadingSpinner;
}

namespace Vorl::Relations {

class AdvancedRelationsScrollPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, emptyStubPanel);
  VORL_DECLARED_OPTIONAL_PART(UI::LoadingSpinner, loadingSpinner);
  Widgets::AdvancedRelationsAdapter* osaList = nullptr;

  // Hands the callbacks to the list; the stub shows until rows arrive.
  void Initialization(Widgets::AdvancedRelationsAdapter::Pressed onElementPressed, std::function<void()> onBottomReached,
                      Widgets::AdvancedRelationsAdapter::Shown onNewRelationsShown);
  // Empties the list (the stub shows), then shows the items when there are any.
  void ResetData(const std::vector<Widgets::RelationItem>& items);
  void ShowSpinner();
  void HideSpinner();

 protected:
  void OnCreated() override;
  // A hidden list forgets the new relations it still meant to report.
  void OnHidden() override;

 private:
  void SetStubActive(bool isActive);
};

}  // namespace Vorl::Relations
