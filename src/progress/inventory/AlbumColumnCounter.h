#pragma once
// The counter over a column of the album: the action that earns the column's stickers, with the
// player's progress on it ("3/5"). A press opens what the action asks; the marker lights the
// column while a bubble of one of its stickers is open.
#include <functional>

#include "engine/loop/Scene.h"
#include "net/records/AlbumsRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

namespace Utils {
class IAppearController;
}

// Template parts: "_icon" (RemoteRawImage), "_columnMarker" (an appear controller), "_count"
// (Text); the object itself is a Button.
class AlbumColumnCounter : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Albums::StickerAction& action, int current, std::function<void(AlbumColumnCounter*)> onPressed);
  void OnPressed();
  const Albums::StickerAction& action() const { return _action; }
  bool columnSelected() const;
  void SetColumnSelected(bool selected);
  Utils::IAppearController* columnMarker() const { return _columnMarker; }
  engine::Text* count() const { return _count; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_DECLARED_OPTIONAL_PART(Utils::IAppearController, _columnMarker);
  VORL_OPTIONAL_PART(engine::Text, _count);
  bool _bound = false;
  Albums::StickerAction _action;
  std::function<void(AlbumColumnCounter*)> _onPressed;
};

}  // namespace Vorl
