#include "ui/widgets/RemoteRawImage.h"

Vorl::Utils::Event<engine::Vector2>& RemoteRawImage::ImageSizeReady() { return onImageSizeReady; }
