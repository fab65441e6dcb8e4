/*
 * Declares a view that Init fills with one emoticon and that gives the id and availability from
 * the last Init to a callback when pressed.
 */
#pragma once
// A single emoticon picture with a lock mark.
#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace Vorl::Widgets {

class EmoticonPreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedIcon);

  void Init(int id, const std::string& url, bool isAvailable, std::function<void(int, bool)> onButtonPressed);
  void OnButtonPressed();

 protected:
  void OnCreated() override;

 private:
  int _id = 0;
  bool _isAvailable = false;
  // May be empty, in which case a press does nothing.
  std::function<void(int, bool)> _onButtonPressed;
};

}  // namespace Vorl::Widgets
