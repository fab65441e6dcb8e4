/*
 * Loads a picture by address and shows it on the object's raw picture. LoadImageCoroutine resolves
 * the address, refuses those not allowed, then takes either a local sprite or a remote texture.
 * Unless the component is gone by then, the outcome goes to SetSprite, which stores the source,
 * draws it, sizes the rectangle on request and updates the aspect ratio. The stored resolved
 * address lets a repeated request reuse what is held. Slice borders belong to local sprites and
 * are reapplied whenever the picture or the sliced flag changes.
 */
#include "ui/procedural/PImageExWrapper.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/utils/common/Resolution.h"
#include "core/utils/images/RemoteTexture.h"
#include "core/utils/images/SpriteRef.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "engine/device/Folders.h"
#include "engine/ui/PictureNineSlice.h"
#include "engine/media/ContentGroups.h"
#include "engine/media/Texture.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/backend/BackendConnectionSettings.h"

namespace Vorl::Procedural {

namespace {

std::string& PImageStaticBaseOverride() {
  static std::string url;
  return url;
}

bool PImageStartsWithNoCase(const std::string& text, const char* prefix) {
  const size_t n = std::char_traits<char>::length(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) return false;
  return true;
}

bool PImageIsLoopbackHost(const std::string& host) {
  const std::string name = host.substr(0, host.rfind(':') == std::string::npos ? host.size() : host.rfind(':'));
  return name == "127.0.0.1" || name == "localhost";
}

// Every other resolution name falls back to hdpi, which keeps the result within the keys of
// _textureSizeFactorPerResolution.
std::string PImageBuiltInResolution() { return Utils::Resolution::currentImageName() == "xxhdpi" ? "xxhdpi" : "hdpi"; }

}  // namespace

// The override wins, else the first content host is used; without either the result is empty. The
// {app} and {resolution} marks stay in for PreprocessImageUrl to fill.
std::string PImageConstants::StaticBaseUrl() {
  if (!PImageStaticBaseOverride().empty()) return PImageStaticBaseOverride();
  if (!Network::BackendConnectionSettings::hasInstance()) return {};
  const auto& hosts = Network::BackendConnectionSettings::instance()->contentHosts;
  if (hosts.empty() || hosts.front().empty()) return {};
  const std::string& host = hosts.front();
  return std::string(PImageIsLoopbackHost(host) ? "http://" : "https://") + host + "/content/image/proc/{app}/{resolution}/";
}

void PImageConstants::SetStaticBaseUrl(std::string url) { PImageStaticBaseOverride() = std::move(url); }

std::string PImageConstants::REMOTE_PROC_BASE_URL() {
  const std::string base = StaticBaseUrl();
  const size_t proc = base.find("/proc/");
  // Adding 5 keeps /proc but drops the slash after it: /content/image/proc/{app}/{resolution}/ is
  // cut to /content/image/proc.
  return proc == std::string::npos ? base : base.substr(0, proc + 5);
}

std::string PImageConstants::storagePath() { return engine::Folders::persistentDataPath() + "/../RemoteImages/Storage/"; }

PImageExWrapper* PImageExWrapper::Of(engine::SceneObject* object) {
  if (!object) return nullptr;
  if (auto* wrapper = object->FindComponent<PImageExWrapper>()) return wrapper;
  return object->MakeComponent<PImageExWrapper>();
}

engine::RawPicture* PImageExWrapper::image() {
  // A hit is kept, while a miss is searched again on the next call, so a picture added later is
  // still found.
  if (!_image && sceneObject()) _image = sceneObject()->FindComponent<engine::RawPicture>();
  return _image;
}

engine::AspectRatioFitter* PImageExWrapper::imageFitter() {
  if (!_fitter && sceneObject()) _fitter = sceneObject()->FindComponent<engine::AspectRatioFitter>();
  return _fitter;
}

engine::RectTransform* PImageExWrapper::rectT() { return engine::RectTransform::Of(sceneObject()); }

engine::Color PImageExWrapper::color() { return image() ? image()->color() : engine::Color::white(); }

void PImageExWrapper::SetColor(engine::Color color) {
  if (image()) image()->SetColor(color);
}

float PImageExWrapper::alpha() { return color().a; }

void PImageExWrapper::SetAlpha(float alpha) {
  engine::Color c = color();
  c.a = alpha;
  SetColor(c);
}

std::string PImageExWrapper::PreprocessImageUrl(const std::string& url) {
  std::string out = url;
  if (PImageStartsWithNoCase(out, PImageConstants::StaticPrefix))
    out = PImageConstants::StaticBaseUrl() + out.substr(std::char_traits<char>::length(PImageConstants::StaticPrefix));
  // The marks are replaced after the base is joined on, since the base itself contains them.
  // Without a GameConfig {app} stays as it is.
  if (GameConfig::hasInstance()) out = Vorl::Utils::TextUtils::ReplaceAll(std::move(out), "{app}", GameConfig::instance()->shortAppName);
  return Vorl::Utils::TextUtils::ReplaceAll(std::move(out), "{resolution}", PImageBuiltInResolution());
}

// A static address is tested for .. as it was given and then goes on to the host rule; a local one
// only needs to be free of .. once resolved.
bool PImageExWrapper::IsAddressAllowed(const std::string& url, const std::string& resolved) {
  if (PImageStartsWithNoCase(url, PImageConstants::StaticPrefix) && url.find("..") != std::string::npos) return false;
  if (PImageStartsWithNoCase(resolved, PImageConstants::LocalPrefix)) return resolved.find("..") == std::string::npos;
  return engine::Markup::IsImageAddressAllowed(resolved);
}

const std::map<std::string, float> PImageExWrapper::_textureSizeFactorPerResolution = {{"hdpi", 1.0f}, {"xxhdpi", 0.5f}};

float PImageExWrapper::TextureSizeFactor(const std::string& resolution) {
  auto it = _textureSizeFactorPerResolution.find(resolution);
  if (it != _textureSizeFactorPerResolution.end()) return it->second;
  Logg::LogError("[PImageExWrapper] No texture size factor for resolution " + resolution);
  return 1.0f;
}

engine::Routine PImageExWrapper::LoadImageCoroutine(std::string url, bool resetSize, StoreReference storeUsedReference) {
  // The component can be destroyed during either wait below, so `self` is tested after each
  // co_await before a member is touched.
  auto self = weak<PImageExWrapper>();
  const std::string resolved = PreprocessImageUrl(url);
  // The same address is already held: it is drawn again from memory, which still lets resetSize
  // take effect.
  if (resolved == _url) {
    SetSprite(_texture, _localSource, resetSize, resolved);
    co_return;
  }
  if (!IsAddressAllowed(url, resolved)) {
    // A picture from anywhere but the content hosts, or a path out of the pictures' folder: none
    // is shown, and the same address is not asked for again.
    Logg::LogError("[PImageExWrapper] Picture address refused: " + url);
    SetSprite(nullptr, {}, false, resolved);
    co_return;
  }
  if (PImageStartsWithNoCase(resolved, PImageConstants::LocalPrefix)) {
    co_await engine::NextFrame();
    if (!self) co_return;
    auto sprite = SpriteRef::LoadSprite(resolved.substr(std::char_traits<char>::length(PImageConstants::LocalPrefix)));
    // Stored before SetSprite, which applies them through ApplySlices.
    _localBorder[0] = sprite ? sprite->borderLeft : 0;
    _localBorder[1] = sprite ? sprite->borderTop : 0;
    _localBorder[2] = sprite ? sprite->borderRight : 0;
    _localBorder[3] = sprite ? sprite->borderBottom : 0;
    SetSprite(nullptr, sprite ? sprite->source : std::string(), resetSize, resolved);
    co_return;
  }
  std::shared_ptr<Utils::RemoteTexture::Reference> reference = Utils::RemoteTexture::GetTexture(resolved, nullptr);
  // Handed over before the wait, so the caller gets the reference even if this component goes away
  // while loading.
  if (storeUsedReference) storeUsedReference(reference, this);
  co_await engine::WaitFor(*reference);
  if (!self) co_return;
  // The address is stored for a failed load too, so the same request afterwards shows nothing
  // without fetching again.
  SetSprite(reference->isFailed() ? nullptr : reference->texture(), {}, resetSize, resolved);
}

void PImageExWrapper::SetSprite(std::shared_ptr<engine::Texture> texture, const std::string& localSource, bool resetSize,
                                const std::string& fromUrl) {
  engine::RawPicture* picture = image();
  // Worked out here because `texture` is moved from just below.
  _hasPicture = texture || !localSource.empty();
  _url = fromUrl;
  _texture = std::move(texture);
  _localSource = localSource;
  _pictureSize = {};
  if (picture) {
    picture->SetEnabled(_hasPicture);
    if (_texture) {
      picture->SetTexture(_texture);
      const float w = static_cast<float>(_texture->width()), h = static_cast<float>(_texture->height());
      // The pictures carry a one-pixel border against bleeding at their edges; a picture too
      // small to have one is shown whole.
      if (w >= 3 && h >= 3) {
        // A 102 by 52 texture is drawn from 1/102 across 100/102 of its width, and its size counts
        // as 100 by 50.
        picture->SetUvRect(engine::Rect(1 / w, 1 / h, (w - 2) / w, (h - 2) / h));
        _pictureSize = {w - 2, h - 2};
      } else {
        picture->SetUvRect(engine::Rect(0, 0, 1, 1));
        _pictureSize = {w, h};
      }
    } else {
      picture->SetTexture(nullptr);
      picture->SetUvRect(engine::Rect(0, 0, 1, 1));
      picture->SetSprite(_localSource);
      if (!_localSource.empty()) _pictureSize = picture->nativeSize();
    }
  }
  // Runs before the early return so that an emptied picture loses its old borders too.
  ApplySlices();
  if (!_hasPicture) return;
  if (resetSize) {
    if (engine::RectTransform* rect = rectT()) {
      // At xxhdpi the factor is 0.5, so a 200 by 100 picture takes a 100 by 50 rectangle.
      const float factor = TextureSizeFactor(PImageBuiltInResolution());
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, factor * _pictureSize.x);
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, factor * _pictureSize.y);
    }
  }
  // Both sides would take the same size factor, so the ratio needs none; the height test avoids a
  // division by zero.
  if (engine::AspectRatioFitter* fitter = imageFitter(); fitter && _pictureSize.y > 0)
    fitter->SetAspectRatio(_pictureSize.x / _pictureSize.y);
}

// Reads _image directly because image() is not const, so it answers false until some call has
// found the picture.
bool PImageExWrapper::drawnSliced() const { return _image && engine::DrawsNineSliced(*_image); }

void PImageExWrapper::SetSliced(bool sliced) {
  _sliced = sliced;
  ApplySlices();
}

void PImageExWrapper::ApplySlices() {
  engine::RawPicture* picture = image();
  if (!picture) return;
  // Only the app's own pictures carry their edges; a texture from the content host is drawn whole.
  const bool withEdges = _sliced && !_texture && !_localSource.empty();
  if (withEdges) engine::SetSliceBorder(*picture, _localBorder[0], _localBorder[1], _localBorder[2], _localBorder[3]);
  else engine::SetSliceBorder(*picture, 0, 0, 0, 0);
}

// The flag and edges go first because SetSprite reapplies them. The stored address is emptied, so
// the next request for the former picture loads it anew; the color is left alone.
void PImageExWrapper::Reset() {
  ResetRatioFitter();
  _sliced = false;
  for (float& edge : _localBorder) edge = 0;
  SetSprite(nullptr, {}, false, {});
}

void PImageExWrapper::ResetRatioFitter() {
  if (engine::AspectRatioFitter* fitter = imageFitter()) fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::None);
}

}  // namespace Vorl::Procedural
