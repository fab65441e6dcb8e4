#pragma once
// The bubble over a column's counter: what the action asks, its number filled in, as plain text.
#include "net/records/AlbumsRecords.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}  // namespace engine

namespace Vorl {

// Template part: "_description" (Text).
class AlbumActionInfoPopup : public Widgets::PopupWithArrow, public virtual UI::DeclaredParts {
 public:
  using Widgets::PopupWithArrow::Show;
  void Show(engine::Rect at, const Albums::StickerAction& action);
  engine::Text* description() const { return _description; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
};

}  // namespace Vorl
