#pragma once
// The gallery's grid of all the player's pets, under the screen's title.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiElements.h"
#include "progress/pets/PetItemViews.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class PetGalleryGridView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The title is the screen's, shared with the merge view.
  void Initialize(std::function<void(const PetsGalleryItem&)> onPetInfoPressed, PetTimeEnded onTimeEnded,
                  engine::Text* screenTitle);
  void Show(const std::vector<PetsGalleryItem>& pets);
  void Hide();
  void SetDataInItem(const PetsGalleryItem& pet);
  PetsOsaGridAdapter* grid() const { return _galleryGridAdapter; }

 private:
  VORL_PART(PetsOsaGridAdapter, _galleryGridAdapter);
  engine::Text* _screenTitle = nullptr;
  std::string _galleryTitleText;
};

}  // namespace Vorl
