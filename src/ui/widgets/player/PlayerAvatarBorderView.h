#pragma once
// The hall-of-fame border around a player's picture, on seats and on avatars elsewhere.
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Room {

struct AvatarBorderInfo {
  int id = 0;
  // The border's prefab ("Widgets/hdpi/AvatarBorder").
  std::string templatePath;
};

class AvatarBorderData {
 public:
  std::vector<AvatarBorderInfo> _avatarBorderInfos;
  // The first entry's prefab for the id; empty when there is none.
  std::string GetAvatarBorderTemplate(int id) const;
  // "7=Widgets/hdpi/AvatarBorder;8=..." as a prefab writes the table.
  static AvatarBorderData Parse(const std::string& text);
};

class PlayerAvatarBorderView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_PART_OR_OWN(engine::RectTransform, _container);
  AvatarBorderData _avatarBorderData;

  // Shown only while the hall of fame is on with its configuration.
  void Initialize(int id);
  void Clear();

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Room
