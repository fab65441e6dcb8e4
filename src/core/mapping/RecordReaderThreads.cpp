#include "core/mapping/RecordReaderThreads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vorl::Records::detail {

namespace {

// Anything smaller is read on the caller's thread with no look at its weights: most answers are a
// few hundred bytes.
constexpr size_t kSpreadDocumentBytes = 64 << 10;

std::atomic<bool> spreadForTests{false};
std::atomic<size_t> piecesRead{0};
std::atomic<size_t> textsInPieces{0};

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
    _state.posted.fetch_add(1, std::memory_order_release);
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
    std::atomic<uint64_t> posted{0};  // groups opened so far
  };

  static constexpr auto kLookOut = std::chrono::microseconds(300);

  ReadPool() {
    PrepareJsonParsing();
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
    bool ran = false;
    for (;;) {
      if (Group* g = Claim(nullptr)) {
        RunOne(*g, lock);
        ran = true;
        continue;
      }
      if (_state.stopping) return;
      if (!ran) {
        // Woken for a group the others had taken already: nothing is under way here.
        _state.wake.wait(lock);
        continue;
      }
      ran = false;
      // The stages of one read follow each other closely (a text's pieces are scanned, parsed,
      // then read): a thread that has just run a piece looks out for the next stage a little while
      // before it sleeps, rather than be woken late for it.
      const uint64_t seen = _state.posted.load(std::memory_order_relaxed);
      lock.unlock();
      const auto until = std::chrono::steady_clock::now() + kLookOut;
      bool posted = false;
      while (!posted && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
        posted = _state.posted.load(std::memory_order_acquire) != seen;
      }
      lock.lock();
      if (!posted && _state.open.empty() && !_state.stopping) _state.wake.wait(lock);
    }
  }

  // Kept for the life of the process (see above).
  State& _state = *new State;
  size_t _wanted = 0;
};

}  // namespace

void PrepareJsonParsing() {
  static const bool prepared = [] {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    return parser.parse(simdjson::padded_string(std::string_view("0"))).get(root) == simdjson::SUCCESS;
  }();
  (void)prepared;
}

namespace {

// Whether a document of `bytes` is read (or a text parsed) on the reader's threads.
bool Spreads(size_t bytes) {
  return bytes >= kSpreadDocumentBytes && (ReadPool::Shared().threads() > 0 || spreadForTests);
}

}  // namespace

void SpreadReadsForTests(bool always) { spreadForTests = always; }
size_t SpreadPiecesForTests() { return piecesRead; }
size_t TextsParsedInPiecesForTests() { return textsInPieces; }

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
  // Each part holds, inside it, its share of the containers that go on from it.
  if (node.joined) {
    size_t weight = 0;
    for (const auto& part : node.joined->parts) weight += Weight(JsonNode{part.container});
    return weight;
  }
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
  const std::vector<const JoinedJson*>* jsonJoined;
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
        // Only a range of one element begins with one that lies in several pieces.
        const JsonNode item{*it, i == first ? (*g.jsonJoined)[piece] : nullptr};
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
  _weight = Weight(list);
  if (_weight < SpreadWeights<JsonNode>::kSplit) return false;
  _count = list.size();
  if (_count >= 0xFFFFFF) return false;  // the tape's count is saturated there
  const size_t pieces = ListPieces<JsonNode>(_count, _weight, ctx.parallel->participants);
  if (pieces < 2) return false;
  // Ranges of about equal weight, not of equal length: the elements of a list of records differ
  // (a record holding a long list of its own weighs hundreds of its neighbours), and a range of
  // equal length that holds the heavy ones is read on one thread while the others wait. An element
  // as heavy as a range is a range of its own, which may be split again.
  const size_t target = _weight / pieces;
  size_t i = 0, sum = 0;
  // A range lies in one part of a list parsed in pieces; an element that lies in several is a
  // range of its own.
  const auto add = [&](simdjson::dom::array::iterator it, const JoinedJson* joined) {
    const size_t w = Weight(JsonNode{*it, joined});
    if ((w >= target || joined) && sum) sum = 0;
    if (sum == 0) {
      _firsts.push_back(i);
      _jsonStarts.push_back(it);
      _jsonJoined.push_back(joined);
    }
    sum += w;
    if (sum >= target || joined) sum = 0;
    ++i;
  };
  if (!list.joined) {
    for (auto it = array.begin(); it != array.end(); ++it) add(it, nullptr);
  } else {
    for (const auto& part : list.joined->parts) {
      simdjson::dom::array items;
      if (part.container.get(items)) continue;
      sum = 0;
      auto it = items.begin();
      if (part.skipFirst && it != items.end()) ++it;
      while (it != items.end()) {
        auto next = it;
        ++next;
        add(it, next == items.end() ? part.lastGoesOn : nullptr);
        it = next;
      }
    }
  }
  if (_firsts.size() < 2) {
    _firsts.clear();
    _jsonStarts.clear();
    _jsonJoined.clear();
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
  ListGroup g{elements, stride, &ops, &ctx, _count, &_firsts, _msgPack ? nullptr : &_jsonStarts, &_jsonJoined,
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
      weights[i] = Weight(JsonNode{*_jsonStarts[i], _jsonJoined[i]});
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
  if (!Spreads(bytes)) return nullptr;
  const size_t threads = ReadPool::Shared().threads();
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

// ---- Texts parsed in pieces
//
// The text is cut at commas found near equal distances, and each piece is parsed on its own,
// wrapped in the containers it lies in: a piece that begins inside the third element of a list
// that is a member of the document's object is parsed as {"":[ + piece + ]}, its enclosing
// containers opened again (with a stand-in key where an object encloses the next one) and closed
// behind it. What encloses a piece is known from the pieces before it: each is first scanned on
// its own for the containers it closes and leaves open.
//
// Nothing needs checking beyond the pieces' own parses: the first piece begins where the text
// does, and a piece that parses on its own ends where its text's own parse would be at the same
// point, outside any text and past a whole value; the comma behind it is then a separator of the
// container it lies in, and the next piece begins at a true boundary in turn. A cut that was
// guessed wrong (inside a text, or where a value is not whole) leaves a piece that does not parse,
// and the text is parsed whole. The wrappers hold every enclosing container, so the pieces meet
// the depth limit where the whole text would.

struct JsonPieces {
  struct Piece {
    const char* begin = nullptr;
    const char* end = nullptr;
    // From the scan: the containers it closes that it did not open, innermost first, and those it
    // leaves open, outermost first ('{' or '[').
    std::vector<char> closes, opens;
    bool scanned = false;
    std::string enclosing;  // what it lies in at its beginning, outermost first
    std::unique_ptr<char[]> buffer;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    bool parsed = false;
  };
  std::vector<std::unique_ptr<Piece>> pieces;
  std::deque<JoinedJson> joined;  // kept where the nodes point at them
};

namespace {

// Pieces are at least this long: a piece's parse costs a wake of its thread and a copy.
constexpr size_t kTextPieceBytes = 16 << 10;
// A text nested deeper than this where it is cut is parsed whole.
constexpr size_t kMaxCutDepth = 64;

inline bool JsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A comma between two values, by the look of its neighbours: behind it the end of a container or
// a text, ahead of it a key, a text or a container. Only a guess; the pieces' parse checks it.
const char* FindCut(const char* from, const char* limit, const char* textBegin) {
  for (const char* p = from; p < limit; ++p) {
    p = static_cast<const char*>(std::memchr(p, ',', static_cast<size_t>(limit - p)));
    if (!p) return nullptr;
    const char* before = p;
    while (before > textBegin && JsonSpace(before[-1])) --before;
    if (before == textBegin) continue;
    const char a = before[-1];
    if (a != '}' && a != ']' && !(a == '"' && before - 1 > textBegin && before[-2] != '\\')) continue;
    const char* after = p + 1;
    while (after < limit && JsonSpace(*after)) ++after;
    if (after < limit && (*after == '"' || *after == '{' || *after == '[')) return p;
  }
  return nullptr;
}

// The containers a piece closes and opens, its texts skipped. False where a text runs past the
// piece's end, a container is closed by the wrong bracket, or the nesting is too deep to be cut.
class PieceScanner {
 public:
  explicit PieceScanner(JsonPieces::Piece& piece) : _piece(piece) {}

  bool Scan() {
    const char* p = _piece.begin;
    const char* const end = _piece.end;
    for (; end - p >= 64; p += 64)
      if (!Block(p)) return false;
    return Bytes(p, end) && !_inText;
  }

 private:
  bool Bracket(char c) {
    std::vector<char>& open = _piece.opens;
    if (c == '{' || c == '[') {
      open.push_back(c);
      return open.size() <= kMaxCutDepth;
    }
    const char opener = c == '}' ? '{' : '[';
    if (open.empty()) _piece.closes.push_back(opener);
    else if (open.back() != opener) return false;
    else open.pop_back();
    return true;
  }

  // One byte at a time: where texts hold escapes, and the piece's last bytes.
  bool Bytes(const char* p, const char* end) {
    for (; p < end; ++p) {
      const char c = *p;
      if (_inText) {
        if (_escaped) _escaped = false;
        else if (c == '\\') _escaped = true;
        else if (c == '"') _inText = false;
      } else if (c == '"') {
        _inText = true;
      } else if (c == '{' || c == '[' || c == '}' || c == ']') {
        if (!Bracket(c)) return false;
      }
    }
    return true;
  }

  // 64 bytes at once where they hold no backslash: where texts begin and end is told by the
  // quotes alone, and only the brackets outside them are looked at.
  bool Block(const char* p) {
    uint64_t quotes = 0, slashes = 0, brackets = 0;
    // '[' and ']' are told as '{' and '}' once 0x20 is set in every byte.
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), slash = _mm_set1_epi8('\\'), fold = _mm_set1_epi8(0x20);
    const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
    for (int k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      const __m128i folded = _mm_or_si128(v, fold);
      const auto bits = [](__m128i eq) { return uint64_t(uint32_t(_mm_movemask_epi8(eq))); };
      quotes |= bits(_mm_cmpeq_epi8(v, quote)) << (16 * k);
      slashes |= bits(_mm_cmpeq_epi8(v, slash)) << (16 * k);
      brackets |= bits(_mm_or_si128(_mm_cmpeq_epi8(folded, open), _mm_cmpeq_epi8(folded, close))) << (16 * k);
    }
#else
    using Bytes16 = unsigned char __attribute__((vector_size(16)));
    for (int k = 0; k < 4; ++k) {
      Bytes16 v;
      std::memcpy(&v, p + 16 * k, 16);
      const Bytes16 folded = v | 0x20;
      quotes |= Bits((Bytes16)(v == '"')) << (16 * k);
      slashes |= Bits((Bytes16)(v == '\\')) << (16 * k);
      brackets |= Bits((Bytes16)((folded == '{') | (folded == '}'))) << (16 * k);
    }
#endif
    if (slashes || _escaped) return Bytes(p, p + 64);
    // Each quote toggles: a bit is set from an opening quote up to the closing one.
    uint64_t inside = quotes;
    for (int shift = 1; shift < 64; shift <<= 1) inside ^= inside << shift;
    if (_inText) inside = ~inside;
    _inText = inside >> 63;
    for (uint64_t outside = brackets & ~inside; outside; outside &= outside - 1)
      if (!Bracket(p[__builtin_ctzll(outside)])) return false;
    return true;
  }

#if !defined(__SSE2__)
  // One bit for each of 16 bytes that are all ones or all zeros, the first byte lowest.
  template <class V>
  static uint64_t Bits(V eq) {
    uint64_t low, high;
    std::memcpy(&low, &eq, 8);
    std::memcpy(&high, reinterpret_cast<const char*>(&eq) + 8, 8);
    constexpr uint64_t kOnes = 0x0101010101010101ull, kGather = 0x0102040810204080ull;
    return ((low & kOnes) * kGather) >> 56 | (((high & kOnes) * kGather) >> 56) << 8;
  }
#endif

  JsonPieces::Piece& _piece;
  bool _inText = false;
  bool _escaped = false;
};

void ScanPieceTask(void* group, size_t index) {
  auto& piece = *static_cast<JsonPieces*>(group)->pieces[index];
  try {
    piece.scanned = PieceScanner(piece).Scan();
  } catch (...) {
    piece.scanned = false;
  }
}

// The piece in its wrappers, parsed by a parser of its own (its document is read later).
void ParsePieceTask(void* group, size_t index) {
  auto& piece = *static_cast<JsonPieces*>(group)->pieces[index];
  try {
    std::string head, tail;
    for (size_t k = 0; k < piece.enclosing.size(); ++k) {
      head += piece.enclosing[k];
      if (piece.enclosing[k] == '{' && k + 1 < piece.enclosing.size()) head += "\"\":";
    }
    // What it lies in at its end: what it began in, less what it closed, and what it opened.
    std::string after = piece.enclosing.substr(0, piece.enclosing.size() - piece.closes.size());
    after.append(piece.opens.begin(), piece.opens.end());
    for (auto it = after.rbegin(); it != after.rend(); ++it) tail += *it == '{' ? '}' : ']';
    const size_t body = static_cast<size_t>(piece.end - piece.begin);
    const size_t length = head.size() + body + tail.size();
    piece.buffer.reset(new char[length + simdjson::SIMDJSON_PADDING]);
    char* out = piece.buffer.get();
    std::memcpy(out, head.data(), head.size());
    std::memcpy(out + head.size(), piece.begin, body);
    std::memcpy(out + head.size() + body, tail.data(), tail.size());
    std::memset(out + length, 0, simdjson::SIMDJSON_PADDING);
    piece.parsed = piece.parser.parse(out, length, false).get(piece.root) == simdjson::SUCCESS;
  } catch (...) {
    piece.parsed = false;  // out of memory: the whole parse tells
  }
}

simdjson::dom::element FirstItem(simdjson::dom::element container) {
  simdjson::dom::object object;
  if (!container.get(object)) return (*object.begin()).value;
  simdjson::dom::array array;
  if (container.get(array)) return container;  // not met: the parse made it a container
  return *array.begin();
}

simdjson::dom::element LastItem(simdjson::dom::element container) {
  simdjson::dom::object object;
  if (!container.get(object)) {
    auto it = object.begin(), last = it;
    for (; it != object.end(); ++it) last = it;
    return (*last).value;
  }
  simdjson::dom::array array;
  if (container.get(array)) return container;  // not met: the parse made it a container
  auto it = array.begin(), last = it;
  for (; it != array.end(); ++it) last = it;
  return *last;
}

// Cuts the text and parses its pieces; false where the text is to be parsed whole.
bool ParseInPieces(std::string_view text, JsonPieces& state, JsonNode& root) {
  if (!Spreads(text.size())) return false;
  const size_t threads = ReadPool::Shared().threads();
  // Two pieces for each thread that takes them, so that a thread held up elsewhere delays little.
  const size_t wanted = std::min(std::max<size_t>(threads + 1, 2) * 2, text.size() / kTextPieceBytes);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  std::vector<const char*> cuts;
  for (size_t i = 1; i < wanted; ++i) {
    const char* from = std::max(begin + text.size() / wanted * i, cuts.empty() ? begin + 1 : cuts.back() + 1);
    const char* limit = std::min(end, begin + text.size() / wanted * (i + 1));
    if (from >= limit) continue;
    if (const char* cut = FindCut(from, limit, begin)) cuts.push_back(cut);
  }
  if (cuts.empty()) return false;
  for (size_t i = 0; i <= cuts.size(); ++i) {
    auto piece = std::make_unique<JsonPieces::Piece>();
    piece->begin = i == 0 ? begin : cuts[i - 1] + 1;
    piece->end = i < cuts.size() ? cuts[i] : end;
    // A comma behind the last value of a container, or two in a row, is not a separator.
    if (i > 0) {
      const char* p = piece->begin;
      while (p < piece->end && JsonSpace(*p)) ++p;
      if (p == piece->end || *p == '}' || *p == ']' || *p == ',') return false;
    }
    state.pieces.push_back(std::move(piece));
  }
  const size_t count = state.pieces.size();
  std::vector<uint32_t> order(count);
  for (size_t i = 0; i < count; ++i) order[i] = static_cast<uint32_t>(i);
  ReadPool::Shared().Run(count, order.data(), &ScanPieceTask, &state);
  // What each piece lies in, from what the pieces before it closed and opened.
  std::string enclosing;
  for (size_t i = 0; i < count; ++i) {
    auto& piece = *state.pieces[i];
    if (!piece.scanned) return false;
    if (i > 0 && enclosing.empty()) return false;  // a cut outside the document's value
    piece.enclosing = enclosing;
    for (const char closed : piece.closes) {
      if (enclosing.empty() || enclosing.back() != closed) return false;
      enclosing.pop_back();
    }
    enclosing.append(piece.opens.begin(), piece.opens.end());
    if (enclosing.size() > kMaxCutDepth) return false;
  }
  if (!enclosing.empty()) return false;
  ReadPool::Shared().Run(count, order.data(), &ParsePieceTask, &state);
  for (const auto& piece : state.pieces)
    if (!piece->parsed) return false;
  // The containers that lie in several pieces, joined: each piece's part of those it lies in is
  // found down the chain of its wrappers (each the first item of the one outside it), and a
  // container it opens and leaves open is the last item of the one outside it.
  std::vector<JoinedJson*> open;
  for (size_t i = 0; i < count; ++i) {
    const auto& piece = *state.pieces[i];
    const size_t depth = piece.enclosing.size();
    simdjson::dom::element part = piece.root;
    for (size_t k = 0; k < depth; ++k) {
      open[k]->parts.push_back({part, k + 1 < depth, nullptr});
      if (k + 1 < depth) part = FirstItem(part);
    }
    open.resize(depth - piece.closes.size());
    for (size_t k = 0; k < piece.opens.size(); ++k) {
      JoinedJson& node = state.joined.emplace_back();
      const simdjson::dom::element first = open.empty() ? piece.root : LastItem(open.back()->parts.back().container);
      node.parts.push_back({first, false, nullptr});
      if (!open.empty()) open.back()->parts.back().lastGoesOn = &node;
      open.push_back(&node);
    }
  }
  JoinedJson& whole = state.joined.front();
  root = JsonNode{whole.parts.front().container, &whole};
  return true;
}

}  // namespace

}  // namespace Vorl::Records::detail

namespace Vorl::Records {

size_t JsonNode::joinedSize() const {
  size_t n = 0;
  for (const auto& part : joined->parts) {
    size_t items = 0;
    simdjson::dom::array array;
    simdjson::dom::object object;
    if (!part.container.get(array)) items = array.size();
    else if (!part.container.get(object)) items = object.size();
    n += items - (part.skipFirst && items ? 1 : 0);
  }
  return n;
}

std::string JsonNode::rawJson() const {
  if (!joined) return simdjson::minify(e);
  const bool object = kind() == NodeKind::Object;
  std::string text(1, object ? '{' : '[');
  bool first = true;
  const auto separate = [&] {
    if (!first) text += ',';
    first = false;
  };
  if (object) {
    forEachMember([&](std::string_view key, const JsonNode& value) {
      separate();
      simdjson::internal::mini_formatter keyText;
      keyText.key(key);
      text += keyText.str();
      text += value.rawJson();
      return true;
    });
  } else {
    forEachElement([&](const JsonNode& value) {
      separate();
      text += value.rawJson();
      return true;
    });
  }
  text += object ? '}' : ']';
  return text;
}

JsonText::JsonText() = default;
JsonText::~JsonText() = default;

template <class Text>
bool JsonText::ParseWhole(const Text& text, std::string& error) {
  _pieces.reset();
  simdjson::dom::element root;
  if (auto err = _whole.parse(text).get(root)) {
    error = std::string("Invalid JSON: ") + simdjson::error_message(err);
    _root = JsonNode{};
    return false;
  }
  _root = JsonNode{root};
  return true;
}

namespace {

// Keeps the pieces where the text is large enough to be cut and they all parse.
bool KeepPieces(std::string_view text, std::unique_ptr<detail::JsonPieces>& kept, JsonNode& root) {
  auto pieces = std::make_unique<detail::JsonPieces>();
  if (!detail::ParseInPieces(text, *pieces, root)) return false;
  kept = std::move(pieces);
  detail::textsInPieces.fetch_add(1, std::memory_order_relaxed);
  return true;
}

}  // namespace

bool JsonText::Parse(const std::string& text, std::string& error) {
  _bytes = text.size();
  return KeepPieces(text, _pieces, _root) || ParseWhole(text, error);
}

bool JsonText::Parse(std::string_view text, std::string& error) {
  _bytes = text.size();
  return KeepPieces(text, _pieces, _root) || ParseWhole(simdjson::padded_string(text), error);
}

}  // namespace Vorl::Records
