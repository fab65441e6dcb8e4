// The table's chat: the history, the player's lines (refused for a banned player and for a line
// over the limits, as a server would), the bots' lines among which hostile ones, and the
// translator.
#include "sandbox/RoomTable.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

namespace {
// Looks for the field in the JSON body first, then in the form parts, then in the query, so one
// handler serves each way of sending. A JSON value that is not a string comes back as its JSON
// text, the number 5 as "5". A field found nowhere reads as empty.
std::string ChatField(const ReceivedRequest& r, const std::string& name) {
  nlohmann::json body = r.Json();
  if (body.is_object() && body.contains(name)) {
    const auto& v = body[name];
    return v.is_string() ? v.get<std::string>() : v.dump();
  }
  if (const FormPart* p = r.Part(name)) return p->data;
  if (auto q = r.Query(name)) return *q;
  return {};
}

// Counts lead bytes and skips UTF-8 continuation bytes (10xxxxxx). A lead byte from 0xF0 up starts
// a four-byte character, which takes a surrogate pair: "a🌹" is five bytes and gives 1 + 2 = 3
// units.
size_t Utf16Units(const std::string& text) {
  size_t units = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
  return units;
}

// What the bots say; every third line is one a hostile player could write.
const char* const kBotLines[] = {"hi everyone 👋", "spin it!", "who wants a rose? 🌹", "gg", "see you at the top", "ahah 😂"};
}  // namespace

void RoomTable::InstallChatRoutes() {
  // Status() is called anew for each answer, so the envelope carries the seat and coins of that
  // moment.
  auto ok = [this](const nlohmann::json& response) { return Answer::Envelope(response, Status()); };
  _http.SetHandler("api/chat/list", [this, ok](const ReceivedRequest&) {
    if (!ownPlayerSeated()) return Answer::Error(403, 403, "sandbox: the player has no seat");
    return ok({{"list", _chat}, {"topic", nullptr}});
  });
  _http.SetHandler("api/chat/send", [this, ok](const ReceivedRequest& r) {
    if (!ownPlayerSeated()) {
      Refuse("api/chat/send", "the player has no seat");
      return Answer::Error(403, 403, "sandbox: the player has no seat");
    }
    std::string message = ChatField(r, "message");
    const FormPart* image = r.Part("image");
    // Recorded before the checks below, so a test also finds the lines refused by them; a line
    // sent without a seat ends up in the refusals instead.
    sentChat.push_back({{"message", message}, {"replyId", ChatField(r, "replyId")}, {"receivers", ChatField(r, "receivers")},
                        {"stickerId", ChatField(r, "stickerId")}, {"image", image ? image->data.size() : 0}});
    // Refusals come as the answer's error text, as the server gives them.
    if (_options.chatBanned) return ok({{"result", false}, {"error", "chat_banned"}});
    // Starts at one because a text without a line break is still one line; 99 breaks make 100
    // lines and pass, 100 breaks are refused.
    size_t lines = 1;
    for (char c : message) lines += c == '\n';
    if (Utf16Units(message) > 4000 || lines > 100) return ok({{"result", false}, {"error", "message_too_long"}});
    if (message.empty() && !image) return ok({{"result", false}, {"error", "empty_message"}});
    if (_options.chatTrimmed) {
      const size_t first = message.find_first_not_of(" \t\n");
      // Keeps the span from the first to the last non-blank: in " hi " these are 1 and 2, so two
      // characters are taken from 1.
      message = first == std::string::npos ? std::string() : message.substr(first, message.find_last_not_of(" \t\n") - first + 1);
    }
    // Dereferenced below without a check, which relies on the seat check at the top of the
    // handler.
    const Seat* own = FindSeat(_options.ownUserId);
    // The id counts on from the kept lines, as in ChatLine, so the two sources share one
    // numbering: after three lines the next is "line-4". NewTable empties the chat and the count
    // starts over.
    nlohmann::json line{{"id", "line-" + std::to_string(_chat.size() + 1)}, {"text", message},
                        {"user", SeatProfile(*own)}, {"stickerId", std::atoi(ChatField(r, "stickerId").c_str())},
                        {"replyId", ChatField(r, "replyId")}, {"lang", "en"}};
    // Parsing with exceptions off turns an absent or malformed field into a discarded value, which
    // is no array, and the line then goes out without receivers.
    auto receivers = nlohmann::json::parse(ChatField(r, "receivers"), nullptr, false);
    if (receivers.is_array()) line["receivers"] = receivers;
    if (image && !image->data.empty()) {
      // Built before the line is stored, so the picture's number equals the number in the line's
      // id.
      const std::string url = _http.baseUrl() + "content/chat/" + std::to_string(_chat.size() + 1) + ".png";
      line["attachment"] = {{"image", {{"urlFull", url}, {"urlPreview", url}}}};
    }
    _chat.push_back(line);
    // The server's copy of the player's own line reaches everybody at the table, the player too.
    PushTable("chat.new", {{"chatMessage", line}, {"roomId", _roomId}});
    return ok({{"result", true}, {"error", ""}});
  });
  _http.SetHandler("api/translator/translate", [this](const ReceivedRequest& r) {
    translateRequests.push_back({{"text", ChatField(r, "text")}, {"from", ChatField(r, "from")}, {"to", ChatField(r, "to")},
                                 {"place", ChatField(r, "place")}});
    // Both failures travel inside a successful envelope, as an `error` beside an empty
    // translation. The missing target language is tested first and wins over a configured
    // `translationError`.
    if (ChatField(r, "to").empty()) return Answer::Envelope({{"translation", ""}, {"error", "wrong_params"}});
    if (!translationError.empty()) return Answer::Envelope({{"translation", ""}, {"error", translationError}});
    return Answer::Envelope({{"translation", translationPrefix + ChatField(r, "text")}, {"error", ""}});
  });
}

void RoomTable::AutoTranslate(const std::string& lineId, const std::string& text) {
  PushTable("chat.translated", {{"messageId", lineId}, {"text", text}});
}

void RoomTable::BotChatter() {
  if (!_options.autoPlay || _options.botChatInterval <= 0 || !ownPlayerSeated()) return;
  // Zero means nothing is scheduled yet: the first call only sets the time, so with an interval of
  // 5 a call at 10 plans the first line for 15.
  if (_nextBotChat == 0) _nextBotChat = _now + _options.botChatInterval;
  if (_now < _nextBotChat) return;
  _nextBotChat = _now + _options.botChatInterval;
  std::vector<uint64_t> bots;
  for (auto& s : _seats)
    if (s && s->userId != _options.ownUserId) bots.push_back(s->userId);
  if (bots.empty()) return;
  const uint64_t from = bots[static_cast<size_t>(_botChatCount) % bots.size()];
  const int n = _botChatCount++;
  const auto hostile = HostileNames(_http.baseUrl());
  // Counts 2, 5 and 8 take hostile entries 0, 1 and 2, with stray braces added that a formatting
  // function could trip over.
  const std::string text = n % 3 == 2 ? hostile[static_cast<size_t>(n / 3) % hostile.size()] + " {0} }{" : kBotLines[n % 6];
  ChatLine(from, text);
}

}  // namespace sandbox
