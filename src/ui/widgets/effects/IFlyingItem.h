#pragma once
#include <string>

#include "core/utils/common/ValidateComponent.h"

namespace engine {
class OpacityGroup;
class Graphic;
class Image;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {

// One flying prize piece: its opacity goes through the canvas group of its object.
class IFlyingItem : public Vorl::Utils::ValidateComponent {
 public:
  float alpha() const;
  void SetAlpha(float alpha);
  // The picture the flying items animator moves.
  virtual engine::Graphic* graphic() const = 0;

 protected:
  void OnShown() override;

 private:
  engine::OpacityGroup* _canvasGroup = nullptr;
};

// A piece showing a picture of the build.
class ImageFlyingItem : public IFlyingItem {
 public:
  engine::Image* _image = nullptr;
  const std::string& sprite() const;
  void SetSprite(const std::string& sprite);
  engine::Graphic* graphic() const override;

 protected:
  void OnCreated() override;
};

// A piece showing a picture of the content server.
class RemoteImageFlyingItem : public IFlyingItem {
 public:
  RemoteRawImage* _image = nullptr;
  std::string url() const;
  // Loads with a short fade-in, no callbacks.
  void SetUrl(const std::string& url);
  engine::Graphic* graphic() const override;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Widgets
