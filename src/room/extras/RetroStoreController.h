/*
 * Declares a thin request layer that borrows one backend connection and hands each response back
 * through a cell the caller owns, since the routines themselves return no response.
 */
#pragma once
// The retro store's two requests: buying a loot box and listing a box's contents.

#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct RetroStoreBuyLootBoxResponse;
struct RetroStoreGetLootBoxContentResponse;
}  // namespace Network

class RetroStoreController {
 public:
  explicit RetroStoreController(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // `answer` must point to an existing cell, because the routine assigns through it; the inner
  // pointer may start out null.
  engine::Routine BuyLootBox(Merovint::Utils::ProgressStatePtr state, std::string id,
                             std::shared_ptr<std::shared_ptr<Network::RetroStoreBuyLootBoxResponse>> answer);
  engine::Routine GetLootBoxContent(Merovint::Utils::ProgressStatePtr state, std::string id,
                                    std::shared_ptr<std::shared_ptr<Network::RetroStoreGetLootBoxContentResponse>> answer);

 private:
  // Not owned; when null, both requests fail their state instead of sending.
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
