#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/utils/images/RemoteTexture.h"
#include "core/utils/ui/IImageSizeReady.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class RawPicture;
class RectTransform;
}  // namespace engine


// The image widget that shows a picture from the content server on the raw image of its object.
// One reference to the shared texture is held while the picture shows; the picture fades in when
// it arrives. Timed steps run on the shared routine host and are stopped here on disable and
// destroy.
class RemoteRawImage : public engine::Component, public Vorl::Utils::IImageSizeReady {
 public:
  using Callback = std::function<void()>;

  RemoteRawImage();
  ~RemoteRawImage() override;

  bool autoAdjustSize = false;
  bool canExpand = false;
  float maxSize = 20.0f;
  bool useRegionalVersions = false;
  // Pictures of any size from outside are held to the photo limits (RemoteTexture's asPhoto).
  bool decodeAsPhoto = false;
  // Raised on each successful load with the texture's width and height in pixels.
  Vorl::Utils::Event<engine::Vector2> onImageSizeReady;

  // Shows the picture at `url`. `onLoaded` runs once when it is there; `onLoadCancelled` when the
  // load is abandoned or fails (a failed address may be loaded again and is then fetched again),
  // and at once for an empty address, which hides the picture.
  void Load(const std::string& url, float appearTime = 0.3f, Callback onLoaded = {}, Callback onLoadCancelled = {},
            float appearTargetAlpha = 1.0f);
  void Reset();
  void Disappear();

  // The address of the held picture (with the regional suffix when asked), empty without one.
  std::string url() const;
  bool isLoaded() const;
  engine::RawPicture* rawImage();
  engine::RectTransform* rectTransform() const;

  Vorl::Utils::Event<engine::Vector2>& ImageSizeReady() override;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override;
  virtual void OnLoaded();

  std::shared_ptr<engine::Texture> texture() const;

 private:
  engine::Routine LoadRoutine(std::string url);
  engine::Routine AppearRoutine(float time);
  engine::Routine DisappearRoutine(float time);
  void StopFades();
  void CancelPendingLoad();

  engine::RawPicture* _rawImage = nullptr;
  std::unique_ptr<Vorl::Utils::RemoteTexture::Reference> _textureRef;
  std::string _loadedTextureUrl;
  engine::RoutineHandle _loadingRoutine;
  engine::RoutineHandle _appearRoutine;
  engine::RoutineHandle _disappearRoutine;
  Callback _onLoaded;
  Callback _onLoadCancelled;
  bool _loaded = false;
  float _appearTime = 0.3f;
  float _appearTargetAlpha = 1.0f;
};

// The same widget for pictures drawn through a mask: a square part around the picture's middle
// fills the mask.
class MaskedRemoteRawImage : public RemoteRawImage {
 public:
  // The crop for a texture size: scale (x, y) and offset (z, w) of the picture's UV space.
  struct Crop {
    float x = 1, y = 1, z = 0, w = 0;
  };
  static Crop CalculateMaterialParameter(engine::Vector2 textureSize);

 protected:
  void OnLoaded() override;
};

// A marker with no data and no behaviour.
class ResolutionImage : public engine::Component {};
