#pragma once

namespace Vorl {

// The process-wide answers of the interfaces that the lower layers declare and reach without
// seeing the layers above: the remote pictures' downloads (the request helper), the widgets'
// template instances (the addressable resources provider) and the settings errors' messages (the
// facade's notification manager). Installed once before the first frame by the app (AppBoot) and
// by every program that shows the app's views without it (the test programs, the gallery).
struct AppServices {
  static void Install();
};

}  // namespace Vorl
