#include "core/mapping/RecordReaderThreads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace Vorl::Records::detail {

namespace {

// Anything smaller is read on the caller's thread with no look at its weights: most answers are a
// few hundred bytes.
constexpr size_t kSpreadDocumentBytes = 64 << 10;

std::atomic<bool> spreadForTests{false};
std::atomic<size_t> piecesRead{0};

// The reader's own threads. Not the engine's thread pool: its jobs read and write files and may
// be slow, and a decode waiting behind them would wait for the disk. The threads start with the
// first large read; the threads are joined at exit, while their shared state is never destroyed,
// so a read still running on the decoding worker then finishes on its own thread.
class ReadPool {
 public:
  static ReadPool& Shared() {
    static ReadPool pool;
    return pool;
  }

  // None on a machine of one or two cores: the main thread and the decoding worker have them.
  size_t threads() const { return _wanted; }

  void Run(size_t count, const uint32_t* order, ReadTask task, void* group) {
    Group g{task, group, order, count};
    std::unique_lock lock(_state.mutex);
    if (!_state.started && !_state.stopping) Start();
    if (_state.threads.empty() || _state.stopping) {
      lock.unlock();
      for (size_t i = 0; i < count; ++i) task(group, order[i]);
      return;
    }
    _state.open.push_back(&g);
    _state.wake.notify_all();
    // The caller reads too, its own pieces first; while others finish theirs it takes pieces of
    // the splits they make.
    while (g.done < g.count) {
      if (Group* h = Claim(&g)) RunOne(*h, lock);
      else _state.wake.wait(lock);
    }
  }

  ~ReadPool() {
    {
      std::lock_guard lock(_state.mutex);
      _state.stopping = true;
    }
    _state.wake.notify_all();
    for (auto& t : _state.threads) t.join();
  }

 private:
  struct Group {
    ReadTask task;
    void* data;
    const uint32_t* order;
    size_t count;
    size_t next = 0;
    size_t done = 0;
  };

  struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Group*> open;  // groups with pieces nobody has taken yet
    std::vector<std::thread> threads;
    bool started = false;
    bool stopping = false;
  };

  ReadPool() {
    const unsigned cores = std::thread::hardware_concurrency();
    _wanted = cores <= 2 ? 0 : std::min<size_t>(4, cores - 2);
  }

  void Start() {
    _state.started = true;
    for (size_t i = 0; i < _wanted; ++i) _state.threads.emplace_back([this] { Work(); });
  }

  // A piece of `own` if it has one left, else of the latest split (the deepest, the one others
  // are likely waiting for).
  Group* Claim(Group* own) {
    Group* g = nullptr;
    if (own && own->next < own->count) g = own;
    else if (!_state.open.empty()) g = _state.open.back();
    if (g && g->next + 1 == g->count) _state.open.erase(std::find(_state.open.begin(), _state.open.end(), g));
    return g;
  }

  void RunOne(Group& g, std::unique_lock<std::mutex>& lock) {
    const uint32_t index = g.order[g.next++];
    lock.unlock();
    g.task(g.data, index);
    lock.lock();
    // The group lives on its caller's stack: it is not touched once its last piece is counted.
    if (++g.done == g.count) _state.wake.notify_all();
  }

  void Work() {
    std::unique_lock lock(_state.mutex);
    for (;;) {
      if (Group* g = Claim(nullptr)) RunOne(*g, lock);
      else if (_state.stopping) return;
      else _state.wake.wait(lock);
    }
  }

  // Kept for the life of the process (see above).
  State& _state = *new State;
  size_t _wanted = 0;
};

}  // namespace

void SpreadReadsForTests(bool always) { spreadForTests = always; }
size_t SpreadPiecesForTests() { return piecesRead; }

void RunReadTasks(const ParallelRead&, size_t count, const uint32_t* order, ReadTask task, void* group) {
  piecesRead.fetch_add(count, std::memory_order_relaxed);
  ReadPool::Shared().Run(count, order, task, group);
}

std::vector<uint32_t> HeaviestFirst(const std::vector<size_t>& weights) {
  std::vector<uint32_t> order(weights.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return weights[a] > weights[b]; });
  return order;
}

ReadContext PieceContext(const ReadContext& outer, bool splitsAgain) {
  ReadContext piece(outer.options);
  piece.record = outer.record;
  piece.parallel = splitsAgain ? outer.parallel : nullptr;
  return piece;
}

void MergePiece(ReadContext& into, ReadContext& piece) {
  if (piece.errorCount == 0) return;
  into.errorCount += piece.errorCount;
  if (into.error.empty()) into.error = std::move(piece.error);
  for (auto& e : piece.errors) {
    if (into.errors.size() >= ReadContext::kMaxErrors) break;
    into.errors.push_back(std::move(e));
  }
}

const unsigned char* ParallelRead::NotedEnd(const unsigned char* p) const {
  auto it = std::lower_bound(extents.begin(), extents.end(), p, [](const Extent& e, const unsigned char* q) { return e.start < q; });
  return it != extents.end() && it->start == p ? it->end : nullptr;
}

size_t Weight(const JsonNode& node) {
  switch (node.e.type()) {
    case simdjson::dom::element_type::ARRAY: {
      simdjson::dom::array array;
      if (node.e.get(array)) return 1;
      return array.number_of_slots();
    }
    case simdjson::dom::element_type::OBJECT: {
      simdjson::dom::object object;
      if (node.e.get(object)) return 1;
      size_t weight = 2;
      for (auto field : object) weight += 1 + Weight(JsonNode{field.value});
      return weight;
    }
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE: return 2;
    default: return 1;
  }
}

size_t Weight(const MsgPackNode& node, const ParallelRead& read, const unsigned char*& end) {
  end = read.NotedEnd(node.p);
  if (!end) end = MsgPackValueEnd(node.p);
  return static_cast<size_t>(end - node.p);
}

// ---- Lists

namespace {

// How many ranges a list of this weight is cut into, at most: as many as the weight pays for and
// the threads can take.
template <class Node>
size_t ListPieces(size_t count, size_t weight, size_t participants) {
  return std::min({count, weight / SpreadWeights<Node>::kPiece, participants * 3});
}

// Ranges of about equal length.
std::vector<size_t> ListFirsts(size_t count, size_t pieces) {
  std::vector<size_t> firsts;
  if (pieces < 2) return firsts;
  for (size_t i = 0; i < pieces; ++i) firsts.push_back(i * count / pieces);
  return firsts;
}

struct ListGroup {
  void* elements;
  size_t stride;
  const RecordOps* ops;
  const ReadContext* outer;
  size_t count;
  const std::vector<size_t>* firsts;
  const std::vector<simdjson::dom::array::iterator>* jsonStarts;
  const std::vector<const unsigned char*>* msgPackStarts;
  std::vector<ReadContext> results;
  std::vector<std::vector<uint32_t>> dropped;
  std::vector<std::exception_ptr> failures;
};

// One range of elements, read as the list reader reads them: a null leaves the new record as it
// is, a value that is not an object is an error and left out of the list.
void ReadListPiece(void* group, size_t piece) {
  auto& g = *static_cast<ListGroup*>(group);
  ReadContext& ctx = g.results[piece];
  const size_t first = (*g.firsts)[piece];
  const size_t last = piece + 1 < g.firsts->size() ? (*g.firsts)[piece + 1] : g.count;
  PathPart step{g.outer->path, {}, first};
  ctx.path = &step;
  try {
    if (g.msgPackStarts) {
      const unsigned char* q = (*g.msgPackStarts)[piece];
      for (size_t i = first; i < last; ++i, ++step.index) {
        const unsigned char* valueEnd = nullptr;
        const MsgPackNode item{q, &valueEnd};
        const NodeKind kind = item.kind();
        if (kind != NodeKind::Null &&
            !g.ops->readMsgPack(item, static_cast<char*>(g.elements) + i * g.stride, ctx) && kind != NodeKind::Object)
          g.dropped[piece].push_back(static_cast<uint32_t>(i));
        q = valueEnd ? valueEnd : MsgPackValueEnd(q);
      }
    } else {
      auto it = (*g.jsonStarts)[piece];
      for (size_t i = first; i < last; ++i, ++step.index, ++it) {
        const JsonNode item{*it};
        const NodeKind kind = item.kind();
        if (kind != NodeKind::Null &&
            !g.ops->readJson(item, static_cast<char*>(g.elements) + i * g.stride, ctx) && kind != NodeKind::Object)
          g.dropped[piece].push_back(static_cast<uint32_t>(i));
      }
    }
  } catch (...) {
    g.failures[piece] = std::current_exception();
  }
  ctx.path = nullptr;
}

}  // namespace

bool ListSplit::Plan(const JsonNode& list, const ReadContext& ctx) {
  simdjson::dom::array array;
  if (list.e.get(array)) return false;
  _weight = array.number_of_slots();
  if (_weight < SpreadWeights<JsonNode>::kSplit) return false;
  _count = array.size();
  if (_count >= 0xFFFFFF) return false;  // the tape's count is saturated there
  const size_t pieces = ListPieces<JsonNode>(_count, _weight, ctx.parallel->participants);
  if (pieces < 2) return false;
  // Ranges of about equal weight, not of equal length: the elements of a list of records differ
  // (a record holding a long list of its own weighs hundreds of its neighbours), and a range of
  // equal length that holds the heavy ones is read on one thread while the others wait. An element
  // as heavy as a range is a range of its own, which may be split again.
  const size_t target = _weight / pieces;
  size_t i = 0, sum = 0;
  for (auto it = array.begin(); it != array.end(); ++it, ++i) {
    const size_t w = Weight(JsonNode{*it});
    if (w >= target && sum) sum = 0;
    if (sum == 0) {
      _firsts.push_back(i);
      _jsonStarts.push_back(it);
    }
    sum += w;
    if (sum >= target) sum = 0;
  }
  if (_firsts.size() < 2) {
    _firsts.clear();
    _jsonStarts.clear();
    return false;
  }
  _msgPack = false;
  return true;
}

bool ListSplit::Plan(const MsgPackNode& list, const ReadContext& ctx) {
  const ParallelRead& read = *ctx.parallel;
  const unsigned char* end = read.NotedEnd(list.p);
  if (!end) return false;  // smaller than any split
  _weight = static_cast<size_t>(end - list.p);
  if (_weight < SpreadWeights<MsgPackNode>::kSplit) return false;
  uint32_t count = 0;
  const unsigned char* q = MsgPackContainer(list.p, count);
  _count = count;
  _firsts = ListFirsts(_count, ListPieces<MsgPackNode>(_count, _weight, read.participants));
  if (_firsts.empty()) return false;
  // Elements this small on average are not looked up among the noted ones.
  const bool lookUp = _weight / _count >= kMsgPackNotedBytes;
  size_t next = 0;
  for (size_t i = 0; i < _count && next < _firsts.size(); ++i) {
    if (i == _firsts[next]) {
      _msgPackStarts.push_back(q);
      ++next;
    }
    const unsigned char* noted = lookUp ? read.NotedEnd(q) : nullptr;
    q = noted ? noted : MsgPackValueEnd(q);
  }
  if (list.end) *list.end = end;
  _msgPack = true;
  return true;
}

bool ListSplit::Read(void* elements, size_t stride, const RecordOps& ops, ReadContext& ctx, std::vector<uint32_t>& dropped) {
  const size_t pieces = _firsts.size();
  ListGroup g{elements, stride, &ops, &ctx, _count, &_firsts, _msgPack ? nullptr : &_jsonStarts,
               _msgPack ? &_msgPackStarts : nullptr, {}, {}, {}};
  std::vector<size_t> weights(pieces);
  const size_t split = _msgPack ? SpreadWeights<MsgPackNode>::kSplit : SpreadWeights<JsonNode>::kSplit;
  // The elements are what a range reads with its context: they may be split again only when they
  // are large themselves. A JSON list's ranges are of about equal weight but for its heavy
  // elements, each a range of its own.
  const size_t jsonTarget = _msgPack ? 0 : _weight / ListPieces<JsonNode>(_count, _weight, ctx.parallel->participants);
  for (size_t i = 0; i < pieces; ++i) {
    const size_t last = i + 1 < pieces ? _firsts[i + 1] : _count;
    bool splitsAgain = false;
    if (_msgPack) {
      weights[i] = _weight / _count * (last - _firsts[i]);
      splitsAgain = _weight / _count >= split;
    } else if (last - _firsts[i] == 1) {
      weights[i] = Weight(JsonNode{*_jsonStarts[i]});
      splitsAgain = weights[i] >= split;
    } else {
      weights[i] = jsonTarget;
    }
    g.results.push_back(PieceContext(ctx, splitsAgain));
  }
  g.dropped.resize(pieces);
  g.failures.resize(pieces);
  const std::vector<uint32_t> order = HeaviestFirst(weights);
  RunReadTasks(*ctx.parallel, pieces, order.data(), &ReadListPiece, &g);
  for (auto& failure : g.failures)
    if (failure) std::rethrow_exception(failure);
  size_t errors = 0;
  for (size_t i = 0; i < pieces; ++i) {
    errors += g.results[i].errorCount;
    MergePiece(ctx, g.results[i]);
    dropped.insert(dropped.end(), g.dropped[i].begin(), g.dropped[i].end());
  }
  return errors == 0;
}

// ---- The scope of one document

namespace {

// The spread read of a document of `bytes`, or none where it is read on the caller's thread alone.
std::unique_ptr<ParallelRead> SpreadFor(size_t bytes) {
  const size_t threads = ReadPool::Shared().threads();
  if (bytes < kSpreadDocumentBytes || (threads == 0 && !spreadForTests)) return nullptr;
  auto state = std::make_unique<ParallelRead>();
  state->participants = threads + 1;
  return state;
}

}  // namespace

SpreadScope::SpreadScope(ReadContext& ctx, size_t textBytes) : _ctx(ctx) {
  _state = SpreadFor(textBytes).release();
  if (_state) ctx.parallel = _state;
}

SpreadScope::SpreadScope(ReadContext& ctx) : _ctx(ctx) {}

SpreadScope::~SpreadScope() {
  if (_ctx.parallel == _state) _ctx.parallel = nullptr;
  delete _state;
}

bool SpreadScope::OpenMsgPack(const char* data, size_t size, MsgPackNode& root, std::string& error) {
  auto state = SpreadFor(size);
  if (!state) return Records::OpenMsgPack(data, size, root, error);
  if (!OpenMsgPackNoting(data, size, root, error, state->extents)) return false;
  _state = state.release();
  _ctx.parallel = _state;
  return true;
}

}  // namespace Vorl::Records::detail
