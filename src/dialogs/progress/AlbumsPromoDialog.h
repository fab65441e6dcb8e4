#pragma once
// The sticker albums' promo the server asks for: the albums' own title, text and picture, and the
// way to the album screen. Its show tells the server it was shown; without the albums' promo
// record it closes at once.

#include <any>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

class RemoteRawImage;

namespace engine {
class Text;
}
namespace Vorl::Albums {
struct Promo;
}

namespace Vorl::FeatureDialogs {

class AlbumsPromoDialogView;

class AlbumsPromoDialog : public UI::ADialogWith<UI::NoParameter, AlbumsPromoDialogView> {
 public:
  VORL_UI_MODEL(AlbumsPromoDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // The album screen, left from here.
  void GoToAlbums();
  static constexpr const char* kPopupName = "album_may2";
};

class AlbumsPromoDialogView : public UI::AnimatedAppearDialogView<AlbumsPromoDialog> {
 public:
  // No promo: the dialog hides.
  void Initialize(const Albums::Promo* promo);
  void OnToAlbumsBtnPressed();
  // The promo's text without its ":question:" marks.
  static std::string Description(const std::string& promoDescription);

 private:
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _albumIcon);
  VORL_BUTTON(_toAlbumsButton, OnToAlbumsBtnPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
