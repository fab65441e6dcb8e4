#pragma once
// The show parameter of the VIP levels screen, for the features that open it at a page.

#include <cstdint>
#include <memory>

namespace Vorl {
namespace Config {
struct VipSystemConfig;
}

// The pager page to open; `preview` shows a VIP record as given instead of the player's (the
// gallery's sample).
struct VipSystemScreenParameters {
  int32_t pageIndex = 0;
  std::shared_ptr<const Config::VipSystemConfig> preview;
};

}  // namespace Vorl
