#include "ui/widgets/effects/FlyingPrizesAnimator.h"

#include <algorithm>
#include <map>

#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "ui/lobby/top/ValuePanel.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

using Merovint::Utils::CoroutinesHost;

namespace Vorl::Widgets {
namespace {
std::vector<engine::Weak<FlyingItemsTarget>>& Targets() {
  static std::vector<engine::Weak<FlyingItemsTarget>> targets;
  return targets;
}
}  // namespace

int64_t PrizeCfg::NextPart(int64_t left) const {
  if (left > largePartSize) return largePartSize;
  if (left > middlePartSize) return middlePartSize;
  return std::min(left, smallPartSize);
}

std::vector<int64_t> PrizeCfg::Split(int64_t value) const {
  std::vector<int64_t> parts;
  // A part size of 0 would never use the amount up; such a config flies the amount whole.
  if (smallPartSize <= 0) {
    if (value > 0) parts.push_back(value);
    return parts;
  }
  while (value > 0) {
    const int64_t p = NextPart(value);
    parts.push_back(p);
    value -= p;
  }
  return parts;
}

// ---- FlyingItemsTarget

void FlyingItemsTarget::Awake() { Targets().push_back(weak<FlyingItemsTarget>()); }

void FlyingItemsTarget::OnDestroy() {
  std::erase_if(Targets(), [this](const auto& t) { return !t || t.get() == this; });
}

FlyingItemsTarget* FlyingItemsTarget::Find(const std::string& name) {
  for (const auto& t : Targets())
    if (FlyingItemsTarget* target = t.get(); target && target->gameObject()->activeInHierarchy())
      if (name == "all" || target->itemsType == name) return target;
  return nullptr;
}

engine::RectTransform* FlyingItemsTarget::rectTransform() const { return engine::RectTransform::Of(gameObject()); }

void FlyingItemsTarget::WillAnimate() {
  if (_valuePanel) _valuePanel->WillManuallyChangeValue();
}

void FlyingItemsTarget::AddValue(int64_t amount) {
  _added += amount;
  if (_valuePanel) _valuePanel->SetValue(_valuePanel->value() + amount);
  if (onValueAdded) onValueAdded(amount);
  Animate();
}

void FlyingItemsTarget::Animate() {
  // A pulse already shrinking continues from the same scale on its growing half, so landings in a
  // row hold it near its top without a jump.
  if (_time > _growTime) _time = _narrowTime > 0 ? _growTime * (1 - std::min(1.0f, (_time - _growTime) / _narrowTime)) : 0;
}

void FlyingItemsTarget::Update() {
  if (_time > _growTime + _narrowTime) return;
  _time += engine::Time::deltaTime();
  const float k = _time <= _growTime ? _time / _growTime : 1 - std::min(1.0f, (_time - _growTime) / _narrowTime);
  const float s = 1 + (_maxScale - 1) * std::clamp(k, 0.0f, 1.0f);
  if (auto* rt = rectTransform()) rt->SetLocalScale({s, s, 1});
}

// ---- FlyingPrizesAnimator

struct FlyingPrizesAnimator::Sequence {
  std::string url;
  engine::Weak<engine::RectTransform> begin;
  engine::Weak<FlyingItemsTarget> target;
  std::string curveType;
  int64_t value = 0;
  float delay = 0.1f;
  std::function<void()> onCompleted;
};

void FlyingPrizesAnimator::Animate(const std::string& imageUrl, const std::string& targetName, engine::RectTransform* begin,
                                   int64_t value, std::function<void()> onSequenceCompleted, const std::string& curveType,
                                   float sequenceDelay) {
  FlyingItemsTarget* target = FlyingItemsTarget::Find(targetName);
  if (!target || !begin) return;  // nothing to fly to: skipped, as the callers expect
  target->WillAnimate();
  auto s = std::make_shared<Sequence>();
  s->url = imageUrl;
  s->begin = begin->weak<engine::RectTransform>();
  s->target = target->weak<FlyingItemsTarget>();
  s->curveType = curveType;
  s->value = value;
  s->delay = sequenceDelay < 0 ? _commonPrizeConfig.delay : sequenceDelay;
  s->onCompleted = std::move(onSequenceCompleted);
  _currentSequencesBuffer.push_back(std::move(s));
}

engine::RoutineHandle FlyingPrizesAnimator::Flush(std::function<void()> onSequenceCompleted, std::function<void()> onFlyFinished) {
  auto sequences = std::move(_currentSequencesBuffer);
  _currentSequencesBuffer.clear();
  if (sequences.empty() && onFlyFinished) {
    onFlyFinished();
    onFlyFinished = nullptr;
  }
  return CoroutinesHost::StartCoroutine(ProcessSequences(std::move(sequences), std::move(onSequenceCompleted), std::move(onFlyFinished)));
}

engine::Routine FlyingPrizesAnimator::ProcessSequences(std::vector<std::shared_ptr<Sequence>> sequences,
                                                      std::function<void()> onSequenceCompleted, std::function<void()> onFlyFinished) {
  for (size_t i = 0; i < sequences.size(); ++i) {
    co_await UrlSequence(sequences[i], i + 1 == sequences.size() ? onFlyFinished : nullptr);
  }
  if (onSequenceCompleted) onSequenceCompleted();
}

engine::Routine FlyingPrizesAnimator::UrlSequence(std::shared_ptr<Sequence> s, std::function<void()> onFinish) {
  auto self = weak<FlyingPrizesAnimator>();
  const std::vector<int64_t> parts = _commonPrizeConfig.Split(s->value);
  // The finish callback runs once, when the last piece in the air has landed (not once per piece
  // that lands after the last launch).
  auto inAir = std::make_shared<int>(0);
  auto launchedAll = std::make_shared<bool>(false);
  auto finish = std::make_shared<std::function<void()>>(std::move(onFinish));
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!self) co_return;
    FlyingItemsAnimator* mover = FlyingItemsAnimator::instance();
    FlyingItemsTarget* target = s->target.get();
    engine::RectTransform* begin = s->begin.get();
    if (!mover || !target || !begin) break;
    RemoteRawImage* piece = TakePiece();
    piece->Load(s->url, 0, nullptr, nullptr, 1.0f);
    ++*inAir;
    const float coef = _commonPrizeConfig.disappearCoef;
    auto pieceWeak = piece->weak<RemoteRawImage>();
    auto targetWeak = s->target;
    mover->Animate(
        s->curveType.empty() ? animationType : s->curveType, piece->rawImage(), begin, target->rectTransform(), nullptr,
        [self](engine::Graphic* g) {
          auto* a = self.get();
          auto* p = g ? g->gameObject()->GetComponent<RemoteRawImage>() : nullptr;
          if (a && p) a->FreePiece(p);
          else if (g) engine::GameObject::Destroy(g->gameObject());
        },
        [pieceWeak, coef](float c) {
          if (c > coef && pieceWeak)
            if (auto* img = pieceWeak->rawImage()) img->SetAlpha(1 - (c - coef) / (1 - coef));
        },
        [targetWeak, inAir, launchedAll, finish] {
          if (auto* t = targetWeak.get()) t->AddValue(0);
          --*inAir;
          if (*launchedAll && *inAir == 0 && *finish) {
            auto f = std::move(*finish);
            *finish = nullptr;
            f();
          }
        });
    co_await engine::WaitForSeconds(s->delay);
  }
  *launchedAll = true;
  if (*inAir == 0 && *finish) {
    auto f = std::move(*finish);
    *finish = nullptr;
    f();
  }
  if (s->onCompleted) s->onCompleted();
}

RemoteRawImage* FlyingPrizesAnimator::TakePiece() {
  while (!_pool.empty()) {
    RemoteRawImage* p = _pool.front().get();
    _pool.erase(_pool.begin());
    if (p) {
      p->gameObject()->SetActive(true);
      return p;
    }
  }
  engine::GameObject* go = engine::GameObject::Create("Piece", gameObject());
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->SetSize({48, 48});
  go->AddComponent<engine::RawImage>();
  return go->AddComponent<RemoteRawImage>();
}

void FlyingPrizesAnimator::FreePiece(RemoteRawImage* piece) {
  std::erase_if(_pool, [](const auto& p) { return !p; });
  if (_pool.size() >= kMaxPooledPieces) {
    engine::GameObject::Destroy(piece->gameObject());
    return;
  }
  piece->gameObject()->SetActive(false);
  _pool.push_back(piece->weak<RemoteRawImage>());
}

void FlyingPrizesAnimator::Clear() {
  _currentSequencesBuffer.clear();
  _pool.clear();
  if (auto* mover = FlyingItemsAnimator::instance()) mover->Clear();
  for (engine::GameObject* child : gameObject()->children()) engine::GameObject::Destroy(child);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<FlyingItemsTarget>("FlyingItemsTarget");
  engine::ComponentRegistry::Register<FlyingPrizesAnimator>("FlyingPrizesAnimator");
  return true;
}();
}  // namespace
