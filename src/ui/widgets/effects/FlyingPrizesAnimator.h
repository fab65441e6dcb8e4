#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace engine {
class RectTransform;
}

class RemoteRawImage;

namespace Vorl::UI {
class ValuePanel;
}

namespace Vorl::Widgets {

// How a prize's amount is cut into flying pieces.
struct PrizeCfg {
  int64_t smallPartSize = 10;
  int64_t middlePartSize = 100;
  int64_t largePartSize = 300;
  float delay = 0.1f;
  float disappearCoef = 0.9f;

  // The pieces of `value`: large ones while much is left, then middle, then small.
  std::vector<int64_t> Split(int64_t value) const;
  int64_t NextPart(int64_t left) const;
};

// A named place the prizes fly to: it counts its value up as pieces land and pulses.
class FlyingItemsTarget : public engine::Component {
 public:
  std::string itemsType;
  float _growTime = 0.1f;
  float _narrowTime = 0.2f;
  float _maxScale = 1.2f;
  std::function<void(int64_t)> onValueAdded;
  // The counter that counts up as pieces land; may be none.
  UI::ValuePanel* _valuePanel = nullptr;

  static FlyingItemsTarget* Find(const std::string& name);
  // Tells the counter that pieces are on their way, so it does not jump to the new total first.
  void WillAnimate();
  virtual void AddValue(int64_t amount);
  void Animate();
  engine::RectTransform* rectTransform() const;
  int64_t addedTotal() const { return _added; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  float _time = 1e9f;
  int64_t _added = 0;
};

// Collects prize flights with Animate and starts them with Flush; every piece moves through the
// flying items animator.
class FlyingPrizesAnimator : public engine::Component {
 public:
  std::string animationType = "regular";
  PrizeCfg _commonPrizeConfig;
  // Pieces kept for reuse, at most this many.
  static constexpr size_t kMaxPooledPieces = 10;

  // Collects a flight of pictures at `imageUrl` to the target named `targetName` ("all": any).
  void Animate(const std::string& imageUrl, const std::string& targetName, engine::RectTransform* begin, int64_t value,
               std::function<void()> onSequenceCompleted, const std::string& curveType = "", float sequenceDelay = -1);
  // Plays what was collected. `onFlyFinished` runs once, when the last piece of the last
  // sequence has landed.
  engine::RoutineHandle Flush(std::function<void()> onSequenceCompleted, std::function<void()> onFlyFinished);
  void Clear();
  size_t pooledPieces() const { return _pool.size(); }

 private:
  struct Sequence;
  engine::Routine ProcessSequences(std::vector<std::shared_ptr<Sequence>> sequences, std::function<void()> onSequenceCompleted,
                                   std::function<void()> onFlyFinished);
  engine::Routine UrlSequence(std::shared_ptr<Sequence> sequence, std::function<void()> onFinish);
  RemoteRawImage* TakePiece();
  void FreePiece(RemoteRawImage* piece);

  std::vector<std::shared_ptr<Sequence>> _currentSequencesBuffer;
  std::vector<engine::Weak<RemoteRawImage>> _pool;
};

}  // namespace Vorl::Widgets
