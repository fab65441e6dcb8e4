/*
 * Connects the gallery screen to its grid adapter. Initialize must come before Show, because it
 * stores the screen's title object and the text that Show writes into it.
 */
#include "progress/pets/PetGalleryGridView.h"

#include "engine/ui/Prefab.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {

void PetGalleryGridView::Initialize(std::function<void(const PetsGalleryItem&)> onPetInfoPressed, PetTimeEnded onTimeEnded,
                                    engine::Text* screenTitle) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _screenTitle = screenTitle;
  _galleryGridAdapter->Initialize(std::move(onPetInfoPressed), std::move(onTimeEnded));
  _galleryTitleText = UI::Dialogs::Loc("ostrel_pet_gallery_collection_count", "Collections");
}

void PetGalleryGridView::Show(const std::vector<PetsGalleryItem>& pets) {
  sceneObject()->SetActive(true);
  _galleryGridAdapter->SetData(pets);
  // Written at each Show, since the title object is shared with the merge view.
  if (_screenTitle) _screenTitle->SetText(_galleryTitleText);
}

void PetGalleryGridView::Hide() { sceneObject()->SetActive(false); }

// The adapter looks the pet up by id, so a pet outside its list changes nothing.
void PetGalleryGridView::SetDataInItem(const PetsGalleryItem& pet) { _galleryGridAdapter->SetDataInItem(pet); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetGalleryGridViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetGalleryGridView>("PetGalleryGridView");
  return true;
}();
}  // namespace
