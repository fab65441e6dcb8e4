#pragma once
#include <memory>
#include <string>

#include "net/records/NameWithIconsData.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
class UiGradient;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
struct ExpiredGood;
}

namespace Vorl::Widgets {

// A player's name, with the colour gradient of the name-colour good. Names are player text:
// they are escaped before they reach the label, so a typed tag shows as typed.
class NameWithColor : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_PART_OR_OWN(engine::Text, _nameText);

  void SetName(const std::string& name);
  void SetColoredName(const std::shared_ptr<Vorl::ColorGradient>& gradient);
  void SetNameColor(engine::Color color);
  virtual void Reset();
  engine::Text* nameText() const { return _nameText; }
  bool gradientOn() const { return _gradientOn; }

 protected:
  void OnCreated() override;
  void SetupGradient(const std::string& first, const std::string& second, bool vertical);
  // The name as set, before anything is appended to the label.
  std::string _name;

 private:
  engine::Color _defaultNameColor = engine::Color::white();
  bool _gradientOn = false;
};

// The name with the icon good on both sides, the clan emblem and the VIP badge.
class NameWithIcons : public NameWithColor, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _clanImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leftImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rightImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _vipSystemBadge);

  void SetNameWithIcons(const Vorl::NameWithIconsData* data, bool isShowVipBadge);

 protected:
  void OnCreated() override;

 private:
  void BindPictures();
};

// The name with the age after it.
class NameAge : public NameWithColor, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _ageText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leftImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rightImage);

  void SetAge(int age, bool isMe, bool isHide);
  void SetIcon(const Vorl::ExpiredGood* iconGood);

 protected:
  void OnCreated() override;
};

// Resets and hides a remote picture (null is ignored).
void HidePicture(RemoteRawImage* image);

}  // namespace Vorl::Widgets
