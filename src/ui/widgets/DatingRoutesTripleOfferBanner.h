#pragma once
// The triple offer's banner, on the routes screen and in the bank: the offer's picture while it
// runs, a tap opens the offer's dialog, the offer's end hides it.

#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class DatingRoutesTripleOfferBanner {
 public:
  // The offer as the screen's collaborators hand it over; its events live while `lifetime` does.
  struct Offer {
    std::weak_ptr<char> lifetime;
    std::function<bool()> isOfferEnabled;
    Utils::Event<>* onCompleted = nullptr;
    // Opens the offer's dialog from the place given; true when it did.
    std::function<bool(const std::string& fromPlc)> checkAndShowOfferDialog;
  };
  ~DatingRoutesTripleOfferBanner();
  void Bind(engine::SceneObject* banner);
  void Initialize(Offer offer, std::string fromPlc, std::function<void()> pressed);
  void OnBannerPressed();
  void OfferOnCompleted();
  void UnSubscribeEvents();

  bool shown() const { return _shown; }
  const std::string& imageUrl() const { return _imageUrl; }

 private:
  void SubscribeEvents();
  void LoadImage();
  engine::SceneObject* _banner = nullptr;
  RemoteRawImage* _remoteRawImage = nullptr;
  engine::Button* _button = nullptr;
  Offer _tripleOfferController;
  std::function<void()> _onPressed;
  std::string _fromPlc, _imageUrl;
  uint64_t _completed = 0;
  bool _shown = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
