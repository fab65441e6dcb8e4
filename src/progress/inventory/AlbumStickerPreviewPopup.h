#pragma once
// The bubble over a pressed album sticker: its collection, its name with how many the player
// holds, what earns it, and its big picture.

#include "net/records/AlbumsRecords.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

class RemoteRawImage;

namespace Vorl::Utils {
class IAppearController;
}

namespace Vorl {

class AlbumStickerPreviewPopup : public Widgets::PopupWithArrow, public virtual UI::DeclaredParts {
 public:
  // Shows 0 as the collected count whatever the player holds.
  bool isZeroCount = false;

  using Widgets::PopupWithArrow::Show;
  // `lineMarker`: the column's marker, lit while the bubble is open; none for no marker.
  void Show(engine::Rect at, Utils::IAppearController* lineMarker, const Albums::Collection& collection,
            const Albums::Sticker& sticker, const Albums::StickerAction& action);
  void Hide() override;
  engine::Text* caption() const { return _caption; }
  engine::Text* nameAndCount() const { return _nameAndCount; }
  engine::Text* description() const { return _description; }
  // How many of that sticker the player holds in that collection: 0 without a record of it.
  static int CollectedCount(int32_t collectionId, int32_t stickerId);

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _caption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameAndCount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  Utils::IAppearController* _lineMarker = nullptr;
};

}  // namespace Vorl
