#pragma once
// The bubble over a set's prize button: each prize good worn by the player's own picture and
// name (a frame and a hat on the picture, an icon by the name), on its rarity's frame.
#include <memory>
#include <string>
#include <vector>

#include "net/records/GoodsRecords.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
}  // namespace engine

namespace Vorl {

struct UserPhoto;
enum class Gender;
namespace Widgets {
class PlayerIcon;
class NameFaderTMP;
}  // namespace Widgets

// Template parts: "_icon" (PlayerIcon), "_nameField" (NameFaderTMP), "_rarityBg" (Image).
class AlbumPrizeItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // `frame`, `hat`, `icon`: the good shown in that place, or none.
  void Initialize(const std::shared_ptr<UserPhoto>& photo, Gender gender, const std::string& name, const ExpiredGood* frame,
                  const ExpiredGood* hat, const ExpiredGood* icon, uint32_t rarity);
  engine::Image* rarityBg() const { return _rarityBg; }

 private:
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _icon);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameFaderTMP, _nameField);
  VORL_OPTIONAL_PART(engine::Image, _rarityBg);
};

// Template parts: "_container" (where the items stand), "_itemPrefab" (an AlbumPrizeItemView).
class AlbumPrizePreviewPopup : public Widgets::PopupWithArrow, public virtual UI::DeclaredParts {
 public:
  using Widgets::PopupWithArrow::Show;
  void Show(engine::Rect at, const std::vector<ExpiredGood>& goods);
  // The items shown, in the goods' order.
  std::vector<AlbumPrizeItemView*> shownItems() const;
  // Every item made, shown or kept hidden for reuse.
  size_t itemsMade() const;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
};

}  // namespace Vorl
