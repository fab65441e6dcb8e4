#pragma once
// A good of the offer dialogs: its picture on its rarity, a frame also on the player's own
// avatar, with its new and locked marks; a tap names the good and where it sits on screen.

#include <functional>
#include <memory>

#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

struct ExpiredGood;
class ExpiredGoodReadOnly;
namespace Widgets {
class PlayerIcon;
}

class ValueOffersGoodView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Template parts, each optional: "_goodIconImage" (RemoteRawImage), "_icon" (PlayerIcon),
  // "_rarityBg", "_selectedMark", "_newMark", "_lockedMark"; the root's Button taps it.
  std::function<void(const ExpiredGoodReadOnly*, engine::Rect)> onPressed;

  // Keeps the good and shows it with the good's own locked flag.
  void SetData(const ExpiredGood& nonReadOnlyItem, bool active, bool isNew);
  void SetData(const ExpiredGoodReadOnly* item, bool active, bool isNew, bool isLocked);
  void OnClickItem();
  const ExpiredGood* good() const { return _nonReadOnlyItem.get(); }
  Widgets::PlayerIcon* icon() {
    Bind();
    return _icon;
  }
  bool lockedShown() const;

 private:
  void Bind();
  void Setup();
  bool _bound = false;
  std::shared_ptr<ExpiredGood> _nonReadOnlyItem;
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _goodIconImage);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _rarityBg);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _newMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedMark);
};

}  // namespace Vorl
