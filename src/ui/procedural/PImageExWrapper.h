#pragma once
// The pictures of procedural components. An address names a picture three ways: "static://path"
// on the content host's folder of procedural pictures, "local://path" in the app's own atlases,
// or a full address on one of the content hosts. The wrapper sits beside an image and puts a
// picture into it with the size and aspect its record asks for.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class AspectRatioFitter;
class RawPicture;
class RectTransform;
class Texture;
}  // namespace engine

namespace Vorl::Utils {
class RemoteTexture;
}

namespace Vorl::Procedural {

struct PImageConstants {
  static constexpr const char* StaticPrefix = "static://";
  static constexpr const char* LocalPrefix = "local://";
  // Where "static://" addresses live: "<content host>/content/image/proc/{app}/{resolution}/".
  // The host is the deployment's first content host (https; plain http only on the machine
  // itself); empty without one.
  static std::string StaticBaseUrl();
  // Replaces the base (tests, tools); empty goes back to the deployment's.
  static void SetStaticBaseUrl(std::string url);
  // The editing tools' side: the content host's folder of procedural pictures up to "proc"
  // (empty without a content host), their preference for pictures kept on the machine, and
  // where those are kept. The running game reads none of them.
  static std::string REMOTE_PROC_BASE_URL();
  static constexpr const char* USE_LOCAL_STORAGE_KEY = "use_local_images_storage_editor";
  static std::string storagePath();
};

class PImageExWrapper : public engine::Component {
 public:
  // A texture reference of a load, handed to the component that keeps it while the picture shows.
  using Reference = std::shared_ptr<void>;
  using StoreReference = std::function<void(Reference reference, PImageExWrapper* wrapper)>;

  // The wrapper of the image on `object`, made on first use.
  static PImageExWrapper* Of(engine::SceneObject* object);

  engine::RawPicture* image();
  engine::AspectRatioFitter* imageFitter();
  engine::RectTransform* rectT();
  engine::Color color();
  void SetColor(engine::Color color);
  float alpha();
  void SetAlpha(float alpha);

  // "static://" (any case) becomes the content base; "{app}" the short app name, "{resolution}"
  // the built-in resolution name, in every address.
  static std::string PreprocessImageUrl(const std::string& url);
  // A resolved address that may be loaded: a local picture, or a content host's picture (a
  // relative address climbing out of its folder is none).
  static bool IsAddressAllowed(const std::string& url, const std::string& resolved);

  // Loads `url` into the image. The same resolved address only puts the picture in again; a
  // failed one is not tried again until another address or a reset.
  engine::Routine LoadImageCoroutine(std::string url, bool resetSize, StoreReference storeUsedReference);
  // Puts a texture (or, with `localSource`, an atlas picture) in: the image is shown exactly when
  // there is one.
  void SetSprite(std::shared_ptr<engine::Texture> texture, const std::string& localSource, bool resetSize,
                 const std::string& fromUrl);
  void Reset();
  void ResetRatioFitter();
  // Drawn nine-sliced while set, where the picture comes with its edges (the app's own pictures
  // listed in their folder's border record); any other picture is drawn whole.
  void SetSliced(bool sliced);
  bool drawnSliced() const;

  const std::string& url() const { return _url; }
  bool hasPicture() const { return _hasPicture; }
  // The picture's size in pixels, after the border is cut; 0 by 0 without one.
  engine::Vector2 pictureSize() const { return _pictureSize; }

  // Size factor per built-in resolution name; a name missing from it counts 1 (logged).
  static float TextureSizeFactor(const std::string& resolution);

 private:
  // Shared by every wrapper: "hdpi" 1, "xxhdpi" 0.5.
  static const std::map<std::string, float> _textureSizeFactorPerResolution;
  engine::RawPicture* _image = nullptr;
  engine::AspectRatioFitter* _fitter = nullptr;
  std::string _url;
  bool _hasPicture = false;
  std::shared_ptr<engine::Texture> _texture;
  std::string _localSource;
  engine::Vector2 _pictureSize;
  bool _sliced = false;
  // The local picture's nine-slice edges (left, top, right, bottom); all 0 for none.
  float _localBorder[4] = {0, 0, 0, 0};
  void ApplySlices();
};

}  // namespace Vorl::Procedural
