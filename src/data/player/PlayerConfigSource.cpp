/*
 * Holds the installed source in a function static, created with the defaults on first use;
 * installing null puts a fresh default back, so Current has an object.
 */
#include "data/player/PlayerConfigSource.h"

namespace Vorl {

namespace {
std::shared_ptr<PlayerConfigSource>& Installed() {
  static std::shared_ptr<PlayerConfigSource> source = std::make_shared<PlayerConfigSource>();
  return source;
}
}  // namespace

PlayerConfigSource& PlayerConfigSource::Current() { return *Installed(); }

void PlayerConfigSource::Install(std::shared_ptr<PlayerConfigSource> source) {
  Installed() = source ? std::move(source) : std::make_shared<PlayerConfigSource>();
}

}  // namespace Vorl
