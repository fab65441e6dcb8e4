#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstdint>

#include "core/reactive/Event.h"
#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"
#include "data/config/PathTemplateRecords.h"

namespace Vorl {

class EmoticonsController;

class EmoticonsService {
 public:
  void SetupDependencies(EmoticonsController* emoticonsController) { _emoticonsController = emoticonsController; }
  EmoticonsController* emoticonsController() const { return _emoticonsController; }
  void Initialize(std::shared_ptr<Config::EmoticonsData> emoticons,
                  std::shared_ptr<Config::CommonPathTemplate> pathTemplate) {
    Clear();
    (void)emoticons;
    (void)pathTemplate;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // A player showed an emoticon: the user id, the emoticon id and the room id.
  Utils::Event<uint64_t, int, int> onEmoticonShow;

 private:
  EmoticonsController* _emoticonsController = nullptr;
};

}  // namespace Vorl
