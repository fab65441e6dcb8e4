#pragma once
// The relation heart of a seat: the relation's level and how far it is to the next one, filled
// in as the relation grows.

#include <functional>

#include "engine/loop/Scene.h"
#include "net/records/ProfileCarriedRecords.h"

namespace engine {
class Text;
}
namespace Vorl::Network::Events {
struct RelationProgressChanged;
}

namespace Vorl {

class HeartAnimationComponent : public engine::Component {
 public:
  void Init(const Network::Events::RelationProgressState& state);
  // Moves to the change's new state; `onComplete` runs once it shows.
  void UpdateProgress(const Network::Events::RelationProgressChanged& change, std::function<void()> onComplete);
  // Shows the progress the heart holds.
  void ShowProgress(std::function<void()> onComplete);

  const Network::Events::RelationProgressState& state() const { return _state; }
  // What the heart's caption shows: the level and the per cent towards the next.
  std::string shownText() const;

 protected:
  void OnCreated() override;

 private:
  void Show();
  engine::Text* _progressText = nullptr;
  Network::Events::RelationProgressState _state;
};

}  // namespace Vorl
