#pragma once
// A pet box among a reward's prizes: the box's picture and how many.

#include "engine/loop/Scene.h"
#include "progress/pets/PetsResourcesProvider.h"

class RemoteRawImage;

namespace engine {
class Text;
}

namespace Vorl {

struct PetBox;

class PetBoxProductView : public engine::Component {
 public:
  // Callers always hand a box.
  virtual void Initialize(const PetBox& petBox);
  engine::Text* amountText() const { return _amountText; }
  PetBoxIconSize _petBoxIconSize = PetBoxIconSize::big;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  ::RemoteRawImage* _petBoxImage = nullptr;
  engine::Text* _amountText = nullptr;
};

}  // namespace Vorl
