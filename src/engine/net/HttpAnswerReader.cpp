/*
 * Turns the raw bytes of an HTTP/1.x answer into status, headers and body, keeping its place
 * between calls. Feed gathers bytes until the blank line after the headers, ParseHead then chooses
 * how the body is framed, and later bytes go to FeedBody. A caller asks Room for a buffer,
 * receives into it and hands it to Feed, calls Ended if the connection stops first, and calls
 * Finish after Whole. The headers set _keepAlive; stray bytes after the answer clear it.
 */
#include "engine/net/HttpAnswerReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine::httpwire {

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == (y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y);
         });
}

namespace {

// Past this the status line and headers are no answer worth reading.
constexpr size_t kMaxHead = 256 * 1024;

// Whether a comma-separated header value lists `token`.
bool ListsToken(std::string_view value, std::string_view token) {
  while (!value.empty()) {
    const size_t comma = value.find(',');
    // For the last item comma is npos and substr takes the whole rest: "gzip, chunked" gives
    // "gzip", then "chunked" once its space is trimmed.
    std::string_view item = value.substr(0, comma);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (SameName(item, token)) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

HttpAnswerReader::HttpAnswerReader(std::string& body, size_t padding, bool decompress)
    : _body(body), _padding(padding), _decompress(decompress) {}

char* HttpAnswerReader::Room(char* scratch, size_t scratchSize, size_t& room) {
  if (_headDone && _framing == Framing::Length && _direct) {
    // Offering no more than the bytes still owed keeps a receive inside the body, which was sized
    // to the announced length.
    room = static_cast<size_t>(std::min<uint64_t>(_remaining, uint64_t(1) << 30));
    return _body.data() + _filled;
  }
  room = scratchSize;
  return scratch;
}

HttpAnswerReader::Fed HttpAnswerReader::Feed(const char* data, size_t size) {
  return _headDone ? FeedBody(data, size) : FeedHead(data, size);
}

HttpAnswerReader::Fed HttpAnswerReader::Ended() {
  // Only a body without length or chunks may end with the connection; in the other framings, or
  // inside the headers, the answer was cut off.
  if (!_headDone || _framing != Framing::UntilClose) return Fed::Bad;
  _keepAlive = false;
  return Fed::Whole;
}

bool HttpAnswerReader::Finish() {
  // Decoding comes before the padding is reserved because Inflate replaces _body with another
  // string. An empty body is left as it is, whatever coding its headers name.
  if (!_encoding.empty() && !_body.empty() && !Inflate()) return false;
  if (_body.capacity() - _body.size() < _padding) _body.reserve(_body.size() + _padding);
  return true;
}

// Where the headers end: just past the blank line (a bare line feed is taken for CR LF too).
size_t HttpAnswerReader::HeadEnd(std::string_view text, size_t from) {
  // Returns an index just past the blank line: in "A: b\r\n\r\n" the first line feed is at 5, CR
  // LF follows at 6 and 7, and the result is 8.
  for (size_t i = text.find('\n', from); i != std::string_view::npos; i = text.find('\n', i + 1)) {
    if (i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
    if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') return i + 3;
  }
  return std::string_view::npos;
}

HttpAnswerReader::Fed HttpAnswerReader::FeedHead(const char* data, size_t size) {
  // The longest ending searched for, "\n\r\n", has three bytes, so at most two of them came
  // earlier; backing up by two finds it without scanning the whole head again.
  size_t had = _head.size();
  _head.append(data, size);
  for (;;) {
    // The blank line may straddle the bytes that came before.
    const size_t end = HeadEnd(_head, had >= 2 ? had - 2 : 0);
    if (end == std::string::npos) return _head.size() > kMaxHead ? Fed::Bad : Fed::More;
    bool informational = false;
    if (!ParseHead(std::string_view(_head).substr(0, end), informational)) return Fed::Bad;
    if (informational) {  // "100 Continue" and the like: the real answer follows
      _head.erase(0, end);
      // What is left after the erase has not been searched as a head of its own, so the search
      // starts at its beginning.
      had = 0;
      continue;
    }
    _headDone = true;
    // Body bytes that arrived along with the headers are copied out before _head is emptied.
    const std::string rest = _head.substr(end);
    _head.clear();
    _head.shrink_to_fit();
    if (_framing == Framing::None) return rest.empty() ? Fed::Whole : (_keepAlive = false, Fed::Whole);
    if (rest.empty()) return Fed::More;
    return FeedBody(rest.data(), rest.size());
  }
}

bool HttpAnswerReader::ParseHead(std::string_view text, bool& informational) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t eol = text.find('\n');
    std::string_view l = text.substr(0, eol);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    if (l.empty()) break;
    lines.push_back(l);
  }
  // The lines are views into the caller's text, so whatever is kept from them below is copied into
  // strings.
  if (lines.empty()) return false;
  // "HTTP/1.1 200 OK"
  std::string_view status = lines[0];
  // "HTTP/1.1 200" is 12 characters, so this size check makes every fixed index up to 11 valid.
  if (status.size() < 12 || status.substr(0, 5) != "HTTP/" || status[6] != '.' || status[8] != ' ') return false;
  const int major = status[5] - '0', minor = status[7] - '0';
  if (major != 1 || minor < 0 || minor > 9) return false;
  int code = 0;
  for (size_t i = 9; i < 12; ++i) {
    if (status[i] < '0' || status[i] > '9') return false;
    code = code * 10 + (status[i] - '0');
  }
  if (status.size() > 12 && status[12] != ' ') return false;
  // An interim answer returns before status, headers or framing are touched. 101 is left out and
  // fails the test below, as no ordinary answer follows it on the connection.
  if (code >= 100 && code < 200 && code != 101) {
    informational = true;
    return true;
  }
  if (code < 200) return false;
  _status = code;
  _reason = std::string(status.size() > 13 ? status.substr(13) : std::string_view());

  auto& headers = _headers;
  headers.clear();
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string_view l = lines[i];
    if ((l.front() == ' ' || l.front() == '\t') && !headers.empty()) {  // a folded line goes on the last value
      while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
      headers.back().second += ' ';
      headers.back().second += l;
      continue;
    }
    const size_t colon = l.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view name = l.substr(0, colon), value = l.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    auto same = std::find_if(headers.begin(), headers.end(),
                             [&](const auto& h) { return SameName(h.first, name); });
    if (same == headers.end()) {
      headers.emplace_back(std::string(name), std::string(value));
      continue;
    }
    std::string joined = std::move(same->second);
    // Cookie values can hold commas themselves, in their expiry dates, so they are joined by line
    // breaks to stay separable.
    joined += SameName(name, "set-cookie") ? "\n" : ", ";
    joined += value;
    // The joined entry moves to the end because a folded line continues headers.back(), which must
    // be the header read last.
    headers.erase(same);
    headers.emplace_back(std::string(name), std::move(joined));
  }

  const auto find = [&](std::string_view name) -> const std::string* {
    for (const auto& [n, v] : headers)
      if (SameName(n, name)) return &v;
    return nullptr;
  };
  const std::string* connection = find("connection");
  // HTTP/1.1 connections stay open unless "close" is listed; HTTP/1.0 ones close unless
  // "keep-alive" is.
  _keepAlive = minor >= 1 ? !(connection && ListsToken(*connection, "close"))
                         : (connection && ListsToken(*connection, "keep-alive"));
  _encoding.clear();
  if (_decompress) {
    if (const std::string* coding = find("content-encoding")) {
      if (ListsToken(*coding, "gzip") || ListsToken(*coding, "x-gzip")) _encoding = "gzip";
      else if (ListsToken(*coding, "deflate")) _encoding = "deflate";
    }
  }
  _announced = 0;
  _body.clear();
  _filled = 0;
  _direct = false;
  // These codes never carry a body, even when the headers announce a length.
  if (code == 204 || code == 304) {
    _framing = Framing::None;
  } else if (const std::string* te = find("transfer-encoding"); te && ListsToken(*te, "chunked")) {
    // Chunked is tested before Content-Length and wins when both are present; _announced then
    // stays 0.
    _framing = Framing::Chunked;
    _chunk = Chunk::Size;
    _line.clear();
  } else if (const std::string* cl = find("content-length")) {
    uint64_t length = 0;
    // Eighteen digits stay below 10^18, so the sum below cannot overflow 64 bits. A repeated
    // header arrives joined, as in "5, 5", and its comma is refused.
    if (cl->empty() || cl->size() > 18) return false;
    for (char c : *cl) {
      if (c < '0' || c > '9') return false;
      length = length * 10 + static_cast<uint64_t>(c - '0');
    }
    _announced = length;
    _remaining = length;
    _framing = length == 0 ? Framing::None : Framing::Length;
    if (length > 0 && length <= kMaxReservedBody) {
      // Reserving length and padding together first lets the resize, and later Finish, leave the
      // buffer where it is. Longer bodies than the limit grow as bytes arrive.
      _body.reserve(static_cast<size_t>(length) + _padding);
      _body.resize(static_cast<size_t>(length));
      _direct = true;
    }
  } else {
    _framing = Framing::UntilClose;
    _keepAlive = false;
  }
  return true;
}

HttpAnswerReader::Fed HttpAnswerReader::FeedBody(const char* data, size_t size) {
  switch (_framing) {
    case Framing::None:
      _keepAlive = false;  // bytes nobody asked for
      return Fed::Whole;
    case Framing::UntilClose:
      // No byte count ends this framing; Whole comes from Ended.
      _body.append(data, size);
      _received += size;
      return Fed::More;
    case Framing::Length: {
      const size_t take = static_cast<size_t>(std::min<uint64_t>(size, _remaining));
      if (_direct) {
        // Bytes received through Room's pointer are already in place; those that came with the
        // headers, or by another buffer, are copied.
        if (data != _body.data() + _filled) std::memcpy(_body.data() + _filled, data, take);
        _filled += take;
      } else {
        _body.append(data, take);
      }
      _remaining -= take;
      _received += take;
      if (_remaining > 0) return Fed::More;
      // Bytes past the announced length leave the connection out of step for a next answer, so it
      // is not reused.
      if (take < size) _keepAlive = false;
      return Fed::Whole;
    }
    case Framing::Chunked:
      return FeedChunked(data, size);
  }
  return Fed::Bad;
}

HttpAnswerReader::Fed HttpAnswerReader::FeedChunked(const char* data, size_t size) {
  size_t at = 0;
  // For "5\r\nhello\r\n0\r\n\r\n" the states run Size, Data for "hello", DataEnd for its line end,
  // Size again, then Trailer, whose blank line completes the answer.
  while (at < size) {
    if (_chunk == Chunk::Data) {
      const size_t take = static_cast<size_t>(std::min<uint64_t>(size - at, _chunkLeft));
      _body.append(data + at, take);
      _received += take;
      at += take;
      _chunkLeft -= take;
      if (_chunkLeft == 0) _chunk = Chunk::DataEnd;
      continue;
    }
    // The size lines, the line end after each chunk and the trailer are read line by line.
    const char* nl = static_cast<const char*>(std::memchr(data + at, '\n', size - at));
    const size_t upto = nl ? static_cast<size_t>(nl - data) : size;
    _line.append(data + at, upto - at);
    // A line may be split over several calls and is kept in _line meanwhile, so its length is
    // bounded here.
    if (_line.size() > 4096) return Fed::Bad;
    if (!nl) return Fed::More;
    at = upto + 1;
    if (!_line.empty() && _line.back() == '\r') _line.pop_back();
    if (_chunk == Chunk::DataEnd) {
      if (!_line.empty()) return Fed::Bad;
      _chunk = Chunk::Size;
    } else if (_chunk == Chunk::Size) {
      uint64_t length = 0;
      size_t digits = 0;
      for (char c : _line) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (v < 0) break;  // chunk extensions and spaces after the size are ignored
        // Fifteen hex digits stay below 2^60, so length cannot overflow; "1a" gives 1, then 1 * 16
        // + 10 = 26.
        if (++digits > 15) return Fed::Bad;
        length = length * 16 + static_cast<uint64_t>(v);
      }
      if (digits == 0) return Fed::Bad;
      _chunk = length == 0 ? Chunk::Trailer : Chunk::Data;
      _chunkLeft = length;
      // Growing to at least double the capacity spares a reallocation for each small chunk. Past
      // the limit a claimed size reserves nothing, and the body grows only with bytes received.
      if (length > 0 && _body.capacity() < _body.size() + length + _padding && _body.size() + length <= kMaxReservedBody)
        _body.reserve(std::max(_body.size() + static_cast<size_t>(length) + _padding, _body.capacity() * 2));
    } else if (_line.empty()) {  // the blank line that ends the trailer
      _line.clear();
      if (at < size) _keepAlive = false;
      return Fed::Whole;
    }
    // Trailer fields also end up here and are dropped without joining the headers.
    _line.clear();
  }
  return Fed::More;
}

bool HttpAnswerReader::Inflate() {
  std::string plain;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // gzip and zlib-wrapped deflate are told apart by their header; some servers send raw
    // deflate under the name "deflate".
    const int bits = _encoding == "gzip" ? 15 + 32 : (attempt == 0 ? 15 : -15);
    // To zlib, 15 is the largest window, 32 added to it detects the header, and a negative value
    // expects none. Each attempt starts afresh at the body's first byte.
    z_stream z{};
    if (inflateInit2(&z, bits) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(_body.data());
    z.avail_in = static_cast<uInt>(_body.size());
    plain.clear();
    plain.reserve(_body.size() * 4 + _padding);
    int rc = Z_OK;
    while (rc == Z_OK) {
      if (plain.capacity() - plain.size() < 16384 + _padding) plain.reserve(plain.capacity() * 2);
      const size_t had = plain.size();
      // The padding is kept out of the space given to inflate, so it remains free behind the
      // decoded bytes.
      const size_t room = plain.capacity() - had - _padding;
      plain.resize(had + room);
      z.next_out = reinterpret_cast<Bytef*>(plain.data() + had);
      z.avail_out = static_cast<uInt>(room);
      rc = inflate(&z, Z_NO_FLUSH);
      // Cuts the string back to what was written: with room 100 and 30 left over, 70 bytes are
      // kept.
      plain.resize(had + (room - z.avail_out));
      if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // the stream stopped short
      // Input is still left, so only output space ran out; the loop goes on with a larger buffer.
      if (rc == Z_BUF_ERROR) rc = Z_OK;
    }
    inflateEnd(&z);
    if (rc == Z_STREAM_END) {
      // _body is replaced only on success, so a second attempt still finds the compressed bytes.
      _body = std::move(plain);
      return true;
    }
    // A second gzip attempt would use the same window bits and fail alike.
    if (_encoding == "gzip") return false;
  }
  return false;
}

}  // namespace engine::httpwire
