#pragma once
// A single emoticon picture with a lock mark.
#include <functional>
#include <string>

#include "engine/loop/Scene.h"

class RemoteRawImage;

namespace Vorl::Widgets {

class EmoticonPreview : public engine::Component {
 public:
  RemoteRawImage* _image = nullptr;
  engine::SceneObject* _lockedIcon = nullptr;

  void Init(int id, const std::string& url, bool isAvailable, std::function<void(int, bool)> onButtonPressed);
  void OnButtonPressed();

 protected:
  void OnCreated() override;

 private:
  int _id = 0;
  bool _isAvailable = false;
  std::function<void(int, bool)> _onButtonPressed;
};

}  // namespace Vorl::Widgets
