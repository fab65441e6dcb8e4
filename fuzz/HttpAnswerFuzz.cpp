// Feeds arbitrary bytes to the HTTP answer reader the way a connection delivers them: in pieces
// of a size the first byte chooses, each received where the reader asks for it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/net/HttpAnswerReader.h"

using engine::httpwire::HttpAnswerReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  constexpr size_t kPadding = 64;
  const size_t piece = 1 + (size_t(data[0]) * 37) % 1500;
  const bool decompress = (data[1] & 1) != 0;
  std::string body;
  HttpAnswerReader reader(body, kPadding, decompress);
  std::vector<char> scratch(2048);
  HttpAnswerReader::Fed fed = HttpAnswerReader::Fed::More;
  for (size_t at = 2; at < size && fed == HttpAnswerReader::Fed::More;) {
    size_t room = 0;
    char* into = reader.Room(scratch.data(), scratch.size(), room);
    if (room == 0) __builtin_trap();  // an answer under way always has room for more
    const size_t n = std::min({room, piece, size - at});
    std::memcpy(into, data + at, n);
    at += n;
    fed = reader.Feed(into, n);
  }
  if (fed == HttpAnswerReader::Fed::More) fed = reader.Ended();
  if (fed != HttpAnswerReader::Fed::Whole || !reader.Finish()) return 0;
  if (reader.status() < 200) __builtin_trap();
  if (body.capacity() - body.size() < kPadding) __builtin_trap();
  // A body of announced length that is not compressed is exactly that long.
  if (!decompress && reader.announced() > 0 && body.size() != reader.announced()) __builtin_trap();
  return 0;
}
