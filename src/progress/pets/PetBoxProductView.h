#pragma once
// A pet box among a reward's prizes: the box's picture and how many.

#include "engine/loop/Scene.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Text;
}

namespace Vorl {

struct PetBox;

class PetBoxProductView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Callers always hand a box.
  virtual void Initialize(const PetBox& petBox);
  engine::Text* amountText() const { return _amountText; }
  PetBoxIconSize _petBoxIconSize = PetBoxIconSize::big;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _petBoxImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _amountText);
};

}  // namespace Vorl
