#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::httpwire {

// Header names compared as HTTP compares them: ASCII letters in either case.
bool SameName(std::string_view a, std::string_view b);

// A body's announced length is room made once; a length past this is not believed up front.
inline constexpr uint64_t kMaxReservedBody = uint64_t(256) << 20;

// Reads one HTTP/1.x answer from a connection's bytes as they arrive, in pieces of any size: the
// status line and headers, then a body framed by its announced length, by chunks or by the end
// of the connection, into `body`. A body of announced length is received where it ends up (see
// Room), with `padding` bytes of room behind it at the end. With `decompress`, a gzip or deflate
// body is undone by Finish. Knows no sockets, so any bytes can be fed to it.
class HttpAnswerReader {
 public:
  enum class Fed {
    More,   // the answer goes on
    Whole,  // the answer is complete (Finish next)
    Bad,    // not an HTTP/1.x answer, or framed wrongly
  };

  HttpAnswerReader(std::string& body, size_t padding, bool decompress);

  // Where the next bytes should be received, and how many fit: straight into the body while one
  // of announced length arrives, else `scratch`.
  char* Room(char* scratch, size_t scratchSize, size_t& room);
  // `data` may be what Room gave.
  Fed Feed(const char* data, size_t size);
  // The connection ended before the answer did: Whole for a body that runs to the end of the
  // connection, else Bad.
  Fed Ended();
  // After Whole: the body decoded and padded; false when a compressed body does not decode.
  bool Finish();

  // Whether the connection may carry another request once the answer is whole.
  bool keepAlive() const { return _keepAlive; }
  int status() const { return _status; }  // 0 until a status line arrived
  const std::string& reason() const { return _reason; }
  // As received; a name that comes again is one entry with the values joined (Set-Cookie by line
  // breaks, others by commas), placed where its last line was.
  const std::vector<std::pair<std::string, std::string>>& headers() const { return _headers; }
  uint64_t received() const { return _received; }    // body bytes as they came over the wire
  uint64_t announced() const { return _announced; }  // the Content-Length; 0 when none

 private:
  enum class Framing { None, Length, Chunked, UntilClose };
  enum class Chunk { Size, Data, DataEnd, Trailer };

  static size_t HeadEnd(std::string_view text, size_t from);
  Fed FeedHead(const char* data, size_t size);
  bool ParseHead(std::string_view text, bool& informational);
  Fed FeedBody(const char* data, size_t size);
  Fed FeedChunked(const char* data, size_t size);
  bool Inflate();

  std::string& _body;
  const size_t _padding;
  const bool _decompress;
  bool _headDone = false;
  std::string _head;  // the answer's bytes up to the end of its headers
  Framing _framing = Framing::None;
  bool _keepAlive = true;
  bool _direct = false;  // the body is received into its final place
  uint64_t _remaining = 0;
  size_t _filled = 0;
  Chunk _chunk = Chunk::Size;
  uint64_t _chunkLeft = 0;
  std::string _line;
  std::string _encoding;  // "gzip" or "deflate" to undo at the end
  int _status = 0;
  std::string _reason;
  std::vector<std::pair<std::string, std::string>> _headers;
  uint64_t _received = 0, _announced = 0;
};

}  // namespace engine::httpwire
