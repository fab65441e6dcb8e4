#pragma once
#include <string>

namespace Vorl::Utils {

struct ColorTheme;

// What the sprite and colour helpers read of the running app's configuration: the app's short
// name and the build's text colour theme. The configuration (data/config/GameConfig) answers it
// from the moment one is made; before that the helpers see no configuration. Main thread only.
class IBuildLook {
 public:
  virtual ~IBuildLook() = default;
  // The short name that prefixes the per-app picture groups; "" without a configuration.
  virtual std::string ShortAppName() const = 0;
  // The build's text colour theme; null without build settings or when the build keeps its
  // designed colours.
  virtual const ColorTheme* TextColorTheme() const = 0;

  static void Set(const IBuildLook* look);
  // Null until a configuration has been made.
  static const IBuildLook* Current();
};

}  // namespace Vorl::Utils
