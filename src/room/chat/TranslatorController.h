#pragma once
// The translator's backend side: the translate request, and the server's own translations of room
// lines ("chat.translated") re-raised as an event.
#include <cstddef>
#include <string>

#include "core/reactive/Event.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct GetTranslateResponse;
namespace Events {
struct MessageAutoTranslate;
}
}  // namespace Network

class TranslatorController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // The line's id and its translation.
  Utils::Event<std::string, std::string> onAutoTranslationReceived;

  ~TranslatorController();
  void SetupDependencies(Network::BackendConnection* backend) { backendConnection = backend; }
  // Listens to the server's translations; repeatable, one listener at a time.
  void Initialize();
  void Clear();
  // Sends the translate request; exactly one of the two handlers runs when it ends.
  void RequestTranslate(const std::string& msg, const std::string& lang, const std::string& place,
                        std::function<void(const Network::GetTranslateResponse*)> onAnswer, std::function<void(const std::string&)> onFailed);
  void OnAutoTranslationReceived(const Network::Events::MessageAutoTranslate& data);

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
};

}  // namespace Vorl
