#pragma once
// What the reader's two sources share to read a large document on several threads: objects are
// split in RecordMapping.cpp, lists and the threads themselves are in RecordReaderThreads.cpp.
//
// A large object or list is cut into pieces of consecutive members (or elements) of about equal
// weight; each piece is read with a context of its own, and the pieces' errors are merged in
// document order afterwards, so the record and the errors are those of the read on one thread.
// Pieces write distinct members (or elements); an object that names a member twice is read on one
// thread, as the second value is read over the first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/mapping/RecordReader.h"

namespace Vorl::Records::detail {

// A value's weight is what it costs to read, roughly: its bytes in MessagePack, its slots on
// simdjson's tape in JSON (about three per member of a typical record).
template <class Node>
struct SpreadWeights;
template <>
struct SpreadWeights<MsgPackNode> {
  static constexpr size_t kSplit = 32 << 10;  // a value is split from this weight on
  static constexpr size_t kPiece = 12 << 10;  // and into pieces of about this weight at least
};
template <>
struct SpreadWeights<JsonNode> {
  static constexpr size_t kSplit = 6 << 10;
  static constexpr size_t kPiece = 2 << 10;
};

// MessagePack containers of this size or more have their end noted when the bytes are checked:
// a piece is then found without walking the values before it.
inline constexpr size_t kMsgPackNotedBytes = 4096;

struct ParallelRead {
  struct Extent {
    const unsigned char* start;
    const unsigned char* end;
  };
  std::vector<Extent> extents;  // MessagePack only, by start
  size_t participants = 1;      // the reader's threads and the caller's

  // Where a noted container ends; null for any other value.
  const unsigned char* NotedEnd(const unsigned char* p) const;
};

size_t Weight(const JsonNode& node);
// Also moves `end` past the value.
size_t Weight(const MsgPackNode& node, const ParallelRead& read, const unsigned char*& end);

// Runs task(group, i) for every i below `count` on the reader's threads and the caller's, handing
// them out in `order` (heaviest first); returns when all have run. Tasks catch their own errors.
using ReadTask = void (*)(void* group, size_t index);
void RunReadTasks(const ParallelRead& read, size_t count, const uint32_t* order, ReadTask task, void* group);

// The order in which pieces of these weights are handed out.
std::vector<uint32_t> HeaviestFirst(const std::vector<size_t>& weights);

// A piece's context: the read's options, the record it is in; the threads only for a piece
// heavy enough to be split again.
ReadContext PieceContext(const ReadContext& outer, bool splitsAgain);

// Adds a piece's errors to the read's, as though they had been met in the read itself.
void MergePiece(ReadContext& into, ReadContext& piece);

// simdjson makes its parser implementations on first use, as statics of its own that go when the
// process ends. An owner of threads that may still be parsing then (and that waits for them from
// a static's destructor) calls this while it is made, so that they go only after it.
void PrepareJsonParsing();

// The check of OpenMsgPack that also notes the large containers' ends (RecordMapping.cpp).
bool OpenMsgPackNoting(const char* data, size_t size, MsgPackNode& root, std::string& error,
                       std::vector<ParallelRead::Extent>& extents);

}  // namespace Vorl::Records::detail
