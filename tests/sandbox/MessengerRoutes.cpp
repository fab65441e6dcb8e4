/*
 * Plays the messenger's server: it seeds conversations, answers the chat routes from them and lets
 * partners reply. A sent message is checked, stored in its conversation and queued in Impl::due
 * with a reply; Advance moves the clock and hands each reply that has come due to PushFrom, which
 * stores it and pushes it over the socket. Time for replies passes only through Advance, called by
 * a test directly or by the timer that RunRealTime starts. The handlers capture this object, so it
 * must live as long as the server can call them.
 */
#include "sandbox/MessengerRoutes.h"

#include <algorithm>
#include <chrono>

#include <QTimer>

#include "sandbox/RoomTable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using json = nlohmann::json;

// The server and the socket are held by reference and must outlive the messenger; the options are
// copied.
struct Messenger::Impl {
  Sandbox& server;
  SessionSocket& socket;
  Options options;
  // Seconds since the start on the messenger's own clock, apart from the Unix times that messages
  // carry.
  double clock = 0;
  // A reply waiting for its moment. It keeps the partner's id and not a pointer, since the
  // conversation may be gone by then.
  struct Due {
    double at;
    uint64_t from;
    std::string text;
  };
  std::vector<Due> due;
  size_t nextAnswer = 0;
  int uploads = 0;
  QTimer timer;
  // The moment of the last timer tick; RunRealTime sets it before the timer starts.
  std::chrono::steady_clock::time_point last;
  Impl(Sandbox& s, SessionSocket& so, Options o) : server(s), socket(so), options(o) {}
};

namespace messenger_world {

uint64_t RealNow() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

json Card(uint64_t id, const std::string& name, int age, int sex, bool online, const std::string& base) {
  const std::string photo = base + "content/image/partner" + std::to_string(id) + ".png?w=100&h=100";
  return {{"userId", id}, {"firstName", name}, {"age", age}, {"sex", sex}, {"online", online},
          {"photo", {{"100", photo}, {"orig", photo}}}, {"canUploadImage", true},
          {"voiceMessageSettings", {{"isAvailableVoiceMessaging", true}, {"maxDuration", 30.0}}}};
}

// The direction is true for a line from the partner and false for one of the player's own.
json Text(uint64_t time, const std::string& text, bool incoming) {
  return {{"time", time}, {"text", text}, {"direction", incoming}, {"lang", "en"}, {"stickerId", 0}};
}

// A field of a JSON body or of a multipart form, as text.
std::string Field(const ReceivedRequest& request, const json& body, const std::string& name) {
  // The JSON body goes before the form. A JSON number becomes its text, so 7001 and "7001" read
  // alike for Number. A form part that is a file is not taken as text.
  if (body.is_object() && body.contains(name)) {
    const json& v = body[name];
    return v.is_string() ? v.get<std::string>() : v.dump();
  }
  if (const FormPart* part = request.Part(name); part && !part->isFile()) return part->data;
  return "";
}

// Missing, non-numeric or too large text reads as 0, which no seeded player has as an id, so Find
// then returns null. Text after leading digits is ignored: "12abc" gives 12.
uint64_t Number(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stoull(text);
  } catch (...) {
    return 0;
  }
}

double Decimal(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stod(text);
  } catch (...) {
    return 0;
  }
}

// The 36-character hyphenated form, lower-case as clients write it.
bool IsGuid(const std::string& text) {
  // The length is checked first, so the loop can rely on hyphens at places 8, 13, 18 and 23 and
  // hex digits elsewhere. Upper-case digits are refused.
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

}  // namespace messenger_world

using namespace messenger_world;

// The replies are given in turn over all conversations together, not per partner. One carries
// markup, which a client must show as typed.
std::vector<std::string> Messenger::Answers() {
  return {"Haha, nice one 😄", "Sure! See you at the table 🍾", "<b>really?</b> tell me more", "Good night 🌙"};
}

// The pointer leads into the conversation list, so use it before anything is added to the list or
// removed from it.
Messenger::Conversation* Messenger::Find(uint64_t userId) {
  for (Conversation& c : _conversations)
    if (c.interlocutor.value("userId", uint64_t{0}) == userId) return &c;
  return nullptr;
}

int Messenger::pendingAnswers() const { return static_cast<int>(_impl->due.size()); }

// Defined here, where Impl is a complete type, as destroying it needs its full definition.
Messenger::~Messenger() = default;

Messenger::Messenger(Sandbox& server, SessionSocket& socket, Options options)
    : _impl(std::make_unique<Impl>(server, socket, options)) {
  const std::string base = server.baseUrl();
  // A fixed options.now makes the seeded times the same on every run; 0 takes the real clock.
  // Messages sent or pushed later use the real clock in either case.
  const uint64_t now = options.now ? options.now : RealNow();
  const auto hostile = RoomTable::HostileNames(base);
  struct Seed {
    uint64_t id;
    std::string name;
    int age;
    int sex;
    bool online;
  };
  const std::vector<Seed> partners = {{7001, "Mia", 24, 0, true},       {7002, "Leo", 27, 1, false},
                                      {7003, hostile[0], 22, 0, true},  {7004, hostile[3], 30, 1, false},
                                      {7005, "Аня", 21, 0, true},       {7006, hostile[4], 0, 1, true}};
  const char* lines[] = {"Hi! Who spins next? 😊", "Me! Wish me luck 🍀", "That was a close one", "Rematch tomorrow?",
                         "Sure, at 8", "Deal 🤝"};
  for (size_t p = 0; p < partners.size(); ++p) {
    Conversation c;
    c.interlocutor = Card(partners[p].id, partners[p].name, partners[p].age, partners[p].sex, partners[p].online, base);
    // Mia's history is long enough to page through, over several days; the others are short.
    const int count = p == 0 ? 45 : 3 + static_cast<int>(p);
    for (int i = 0; i < count; ++i) {
      // Lines stand three hours apart, the last one three hours before now, so the 45 lines of the
      // first partner reach back 135 hours. Each further partner is ten minutes older, which gives
      // the chat list a definite order.
      const uint64_t time = now - static_cast<uint64_t>(count - i) * 3 * 3600 - p * 600;
      // Even lines come from the partner and odd ones from the player, so the hostile text is
      // shown as the player's own line.
      c.messages.push_back(Text(time, p == 3 && i == 1 ? hostile[1] : lines[i % 6], i % 2 == 0));
    }
    if (p == 1) {
      json picture = Text(now - 1800, "image", true);
      const std::string url = base + "content/image/sunset.jpg?w=320&h=240";
      picture["attachment"] = {{"image", {{"urlFull", url}, {"urlPreview", url}}}};
      c.messages.push_back(picture);
    }
    if (p == 4) {
      // The clans world's invitation-only clan.
      json clan = {{"clanId", 12}, {"name", "Closed Club"}, {"clanIconId", 3}, {"clanLeagueId", 1}, {"membersAmount", 3}, {"isOwner", false}};
      json own = {{"clanId", 0}, {"name", ""}, {"clanIconId", 0}, {"clanLeagueId", 0}, {"membersAmount", 0}, {"isOwner", false}};
      auto invite = [&](uint32_t id, uint64_t time, uint64_t expires) {
        json line = Text(time, "Join our clan!", true);
        line["type"] = "ClanInvite";
        line["clanInvite"] = {{"inviteId", id}, {"fromClan", own}, {"toClan", clan}, {"expireTs", expires}, {"state", 10}};
        return line;
      };
      // The four lines below go in right after the first, at 60, 120, 180 and 240 seconds past it.
      // The next seeded line is three hours later, so the list stays in time order, which paging
      // and the "last message" rely on.
      const uint64_t first = c.messages.front().value("time", uint64_t{0});
      // This partner's first line is about 21 hours old, so an invitation that ends an hour after
      // it has run out, while the next one is open for seven more days.
      c.messages.insert(c.messages.begin() + 1, invite(55, first + 60, first + 3600));
      c.messages.insert(c.messages.begin() + 2, invite(56, first + 120, now + 7 * 86400));
      json party = Text(first + 180, "A party for two? Pick a gift!", true);
      party["context"] = {{"decorId", 3}, {"textAlignment", 0}, {"textColor", ""}};
      party["linkData"] = {{"buttonText", "Choose a gift"}, {"uri", ""}, {"internalLink", 12}};
      c.messages.insert(c.messages.begin() + 3, party);
      json vip = Text(first + 240, "Your VIP week starts now", true);
      vip["context"] = {{"decorId", 5}, {"textAlignment", 1}, {"textColor", "#7a2ed6"}};
      vip["linkData"] = {{"buttonText", "Open"}, {"uri", "https://vorlroom.invalid/vip"}, {"internalLink", 0}};
      c.messages.insert(c.messages.begin() + 4, vip);
    }
    if (p == 2) {
      // A link line whose address is not a web address: the client must refuse to open it.
      json link = Text(now - 1200, "Claim your prize", true);
      link["linkData"] = {{"buttonText", "Open"}, {"uri", "file:///etc/passwd"}, {"internalLink", 0}};
      c.messages.push_back(link);
    }
    // The first three partners have 1, 2 and 3 unread messages, the others none.
    c.unread = p < 3 ? static_cast<int>(p) + 1 : 0;
    _conversations.push_back(std::move(c));
  }

  if (options.wards) {
    struct Ward {
      uint64_t id;
      const char* name;
      int visits, dialogs, league;
      bool reward;
    };
    // Only 7102 may be rewarded, so both answers of the reward route can be tried.
    const Ward wards[] = {{7101, "Nika", 1, 3, 2, false}, {7102, "Tom", 3, 5, 4, true}, {7103, "Ola", 2, 0, 0, false}};
    int n = 0;
    for (const Ward& w : wards) {
      Conversation c;
      c.interlocutor = Card(w.id, w.name, 19 + n, n % 2, n != 1, base);
      c.isWard = true;
      c.wardData = {{"dailyVisitCount", w.visits}, {"dialogCount", w.dialogs}, {"leagueLevelReached", w.league},
                    {"isRewardAllowed", w.reward}};
      // Ola wrote last, Nika first.
      c.messages.push_back(Text(now - 7200 + static_cast<uint64_t>(n) * 1800, "Thanks for the tips, mentor!", true));
      _conversations.push_back(std::move(c));
      ++n;
    }
  }

  auto session = [&server](const ReceivedRequest& r) { return r.method == "POST" && server.HasValidSession(r); };
  auto refuse = [](const std::string& why) { return Answer::Error(400, 400, why); };

  server.SetHandler("api/messenger/get_chats", [this, session, refuse](const ReceivedRequest& r) {
    if (!session(r)) return refuse("no session");
    // A negative offset comes out as 0: "-5" wraps around in Number, the cast to int turns it back
    // to -5, and max lifts it to 0.
    const int offset = std::max(0, static_cast<int>(Number(Field(r, r.Json(), "offset"))));
    std::vector<Conversation*> order;
    for (Conversation& c : _conversations)
      if (!c.messages.empty()) order.push_back(&c);
    // Newest last message first; chats of the same second keep their stored order. Empty
    // conversations were left out above, as back() needs a message. With wards the default order
    // starts 7003, 7002, 7103, 7102, 7101, 7001.
    std::stable_sort(order.begin(), order.end(), [](const Conversation* a, const Conversation* b) {
      return a->messages.back().value("time", uint64_t{0}) > b->messages.back().value("time", uint64_t{0});
    });
    json page = json::array();
    // An offset past the end gives an empty page, not an error.
    for (int i = offset; i < static_cast<int>(order.size()) && i < offset + _impl->options.pageSize; ++i)
    {
      const Conversation& c = *order[static_cast<size_t>(i)];
      json entry = {{"interlocutor", c.interlocutor}, {"last_message", c.messages.back()}, {"unreaded_count", c.unread},
                    {"is_ward", c.isWard}};
      if (!c.wardData.is_null()) entry["wardData"] = c.wardData;
      page.push_back(std::move(entry));
    }
    return Answer::Envelope({{"result", page}, {"offset", offset}});
  });

  server.SetHandler("api/messenger/read_messages", [this, session, refuse](const ReceivedRequest& r) {
    if (!session(r)) return refuse("no session");
    const json body = r.Json();
    Conversation* c = Find(Number(Field(r, body, "interlocutor_id")));
    if (!c) return refuse("no such player");
    const int offset = std::max(0, static_cast<int>(Number(Field(r, body, "offset"))));
    const int total = static_cast<int>(c->messages.size());
    // The offset counts back from the newest message, while a page itself runs from old to new.
    // With 45 messages and a page size of 20, offset 0 gives indexes 25 to 44, offset 20 gives 5
    // to 24 and offset 40 gives 0 to 4.
    const int end = std::max(0, total - offset);
    const int begin = std::max(0, end - _impl->options.pageSize);
    json page = json::array();
    const json playerClan = _playerClan ? _playerClan() : json();
    for (int i = begin; i < end; ++i) {
      json line = c->messages[static_cast<size_t>(i)];
      // The clan is put into a copy of the line, so an old invitation shows the clan the player
      // has at the time of reading. A null clan means that the player has none and removes
      // fromClan; without a _playerClan function the stored value stays.
      if (_playerClan && line.contains("clanInvite")) {
        if (playerClan.is_null()) line["clanInvite"].erase("fromClan");
        else line["clanInvite"]["fromClan"] = playerClan;
      }
      page.push_back(std::move(line));
    }
    return Answer::Envelope({{"result", page}});
  });

  server.SetHandler("api/messenger/mark_as_read", [this, session, refuse](const ReceivedRequest& r) {
    if (!session(r)) return refuse("no session");
    Conversation* c = Find(Number(Field(r, r.Json(), "interlocutor_id")));
    if (!c) return refuse("no such player");
    c->unread = 0;
    return Answer::Envelope(json::object());
  });

  server.SetHandler("api/messenger/clear_chat", [this, session, refuse](const ReceivedRequest& r) {
    if (!session(r)) return refuse("no session");
    Conversation* c = Find(Number(Field(r, r.Json(), "interlocutor_id")));
    if (!c) return refuse("no such player");
    // The conversation itself stays, so the partner can still be found and written to; get_chats
    // leaves it out until it has a message again.
    c->messages.clear();
    c->unread = 0;
    return Answer::Envelope({{"result", true}});
  });

  // An invitation message sent to a partner, reported to the dating goals.
  server.SetHandler("api/datingGoals/inviteMessageSent", [this, session, refuse](const ReceivedRequest& r) {
    if (!session(r)) return refuse("no session");
    if (!Find(Number(Field(r, r.Json(), "relUserId")))) return refuse("no such player");
    return Answer::Envelope(json::object());
  });

  // A ward's reward goes once the ward has met the three conditions; the ward then leaves the list.
  server.SetHandler("api/mentor/acceptReward", [this, session, refuse](const ReceivedRequest& r) {
    if (!session(r)) return refuse("no session");
    const uint64_t id = Number(Field(r, r.Json(), "wardId"));
    auto it = std::find_if(_conversations.begin(), _conversations.end(),
                           [&](const Conversation& c) { return c.isWard && c.interlocutor.value("userId", uint64_t{0}) == id; });
    // A ward paid once is no longer in the list, so a second call for 7102 ends here as refused,
    // while 7101 gets a plain false below.
    if (it == _conversations.end()) return refuse("no such ward");
    if (!it->wardData.value("isRewardAllowed", false)) return Answer::Envelope({{"result", false}});
    _conversations.erase(it);
    return Answer::Envelope({{"result", true}});
  });

  // What unlocks a locked conversation: a gift and a vorl with that player.
  server.SetHandler("api/messenger/canCreateDialog", [this, session, refuse](const ReceivedRequest& r) {
    if (!session(r)) return refuse("no session");
    // A partner, or a player met elsewhere whose card the world knows.
    const uint64_t userId = Number(Field(r, r.Json(), "userId"));
    // A stranger is only looked up here; the conversation is created by send_message.
    if (!Find(userId) && !(_strangerCards && _strangerCards(userId))) return refuse("no such player");
    json quests = json::array({{{"transitionType", 1}, {"title", "Give a gift"}, {"currentProgress", 0}, {"totalProgress", 1}},
                               {{"transitionType", 3}, {"title", "Share a vorl"}, {"currentProgress", 0}, {"totalProgress", 1}}});
    return Answer::Envelope({{"success", true}, {"canJoinToUser", true}, {"inSameRoom", false}, {"quests", quests},
                             {"multiQuests", json::array()}});
  });

  server.SetHandler("api/messenger/send_message", [this, session, refuse](const ReceivedRequest& r) {
    if (!session(r)) return refuse("no session");
    const json body = r.Json();
    const uint64_t to = Number(Field(r, body, "receiver_id"));
    Conversation* c = Find(to);
    // The first message to a stranger opens a conversation with the card the world gives. The
    // pointer is taken from the list after the insertion, which may move the elements.
    if (!c && _strangerCards)
      if (std::optional<json> card = _strangerCards(to)) {
        _conversations.push_back(Conversation{*card, {}, 0, false, nullptr, false});
        c = &_conversations.back();
      }
    if (!c) return refuse("no such player");
    // A block is an ordinary answer with an error field and not a refused request; the same goes
    // for text that is too long.
    if (c->blocked) return Answer::Envelope({{"error", "blocked"}});
    const std::string text = Field(r, body, "text");
    const int sticker = static_cast<int>(Number(Field(r, body, "stickerId")));
    const FormPart* image = r.Part("image");
    if (image && (!image->isFile() || image->data.empty())) return refuse("an empty picture");
    const FormPart* voice = r.Part("voiceFile");
    const std::string voiceGuid = Field(r, body, "voiceGuid");
    if (voice) {
      // A server keeps only what is a voice recording: an Ogg stream under the GUID it names.
      if (!voice->isFile() || voice->data.rfind("OggS", 0) != 0) return refuse("not an Ogg voice file");
      // The file has to be named exactly as its GUID. The check also keeps the path built from it
      // below to hex digits, hyphens and the fixed parts.
      if (!IsGuid(voiceGuid) || voice->fileName != voiceGuid) return refuse("a voice file without its GUID");
      // A missing or unreadable duration reads as 0 and is refused as well.
      if (Decimal(Field(r, body, "voiceDuration")) <= 0) return refuse("a voice message without a duration");
    }
    if (text.empty() && sticker == 0 && !image && !voice) return refuse("an empty message");
    // The size is in bytes of UTF-8, so an emoji of four bytes counts as four. Exactly 4000 bytes
    // pass.
    if (text.size() > 4000) return Answer::Envelope({{"error", "too_long"}});
    // Never earlier than the last message, even when the seeded times run ahead of the real clock;
    // otherwise the list would lose its time order.
    const uint64_t time = std::max(RealNow(), c->messages.empty() ? 0 : c->messages.back().value("time", uint64_t{0}));
    json message = Text(time, text, false);
    message["stickerId"] = sticker;
    if (image) {
      const std::string path = "content/messenger/" + std::to_string(++_impl->uploads) + ".jpg";
      // The handler needs its own copy of the bytes, as the picture is fetched after this request
      // has ended. The upload number gives every picture a path of its own.
      const std::string bytes = image->data;
      _impl->server.SetHandler(path, [bytes](const ReceivedRequest&) { return Answer::Text(bytes, 200, "image/jpeg"); });
      const std::string url = _impl->server.baseUrl() + path;
      message["attachment"] = {{"image", {{"urlFull", url}, {"urlPreview", url}}}};
    }
    if (voice) {
      const std::string path = "content/voice/" + voiceGuid + ".ogg";
      const std::string bytes = voice->data;
      _impl->server.SetHandler(path, [bytes](const ReceivedRequest&) { return Answer::Text(bytes, 200, "audio/ogg"); });
      message["attachment"] = {{"voice", {{"urlFull", _impl->server.baseUrl() + path},
                                          {"voiceGuid", voiceGuid},
                                          {"duration", Decimal(Field(r, body, "voiceDuration"))}}}};
    }
    c->messages.push_back(message);
    const auto answers = Answers();
    // With the clock at 10 and a delay of 2 the reply is due at 12. The counter wraps over the
    // four answers, so the fifth message gets the first one again.
    _impl->due.push_back({_impl->clock + _impl->options.answerDelay, to, answers[_impl->nextAnswer++ % answers.size()]});
    return Answer::Envelope({{"result", message}});
  });
}

void Messenger::PushFrom(uint64_t userId, const std::string& text, const json& extra) {
  Conversation* c = Find(userId);
  // A reply for a conversation that has been removed, such as a rewarded ward's, is dropped
  // without a push.
  if (!c) return;
  const uint64_t time = std::max(RealNow(), c->messages.empty() ? 0 : c->messages.back().value("time", uint64_t{0}));
  json message = Text(time, text, true);
  // The fields of extra go over the basic ones, so they can add a clanInvite or replace the time.
  // It must be a JSON object.
  message.update(extra);
  // Stored before the player's clan is put in, so the history keeps the line as given and
  // read_messages fills in the clan at each reading.
  c->messages.push_back(message);
  if (_playerClan && message.contains("clanInvite")) {
    const json playerClan = _playerClan();
    if (playerClan.is_null()) message["clanInvite"].erase("fromClan");
    else message["clanInvite"]["fromClan"] = playerClan;
  }
  // Raised before the push is built, so the count sent includes this message.
  ++c->unread;
  json data = {{"message", {{"message", message}, {"sender", c->interlocutor}, {"unreaded_count", c->unread},
                            {"is_ward", c->isWard}}}};
  _impl->socket.Push("messenger.receive_message", data.dump());
}

void Messenger::Advance(double seconds) {
  // The clock moves first, so a reply due exactly at the new time is sent in this call.
  _impl->clock += seconds;
  while (true) {
    // The earliest reply goes first, and of equal ones the one queued first. With replies due at 2
    // and 3, a single Advance(5) from 0 sends both in that order.
    auto next = std::min_element(_impl->due.begin(), _impl->due.end(), [](const Impl::Due& a, const Impl::Due& b) { return a.at < b.at; });
    if (next == _impl->due.end() || next->at > _impl->clock) break;
    // Copied and erased before the push, as erasing ends the iterator's life and the reply must
    // not be found again.
    const Impl::Due answer = *next;
    _impl->due.erase(next);
    PushFrom(answer.from, answer.text);
  }
}

void Messenger::RunRealTime() {
  // Set before the first tick, which would otherwise measure from an unset moment. The ticks need
  // a running Qt event loop.
  _impl->last = std::chrono::steady_clock::now();
  QObject::connect(&_impl->timer, &QTimer::timeout, [this] {
    const auto now = std::chrono::steady_clock::now();
    // The measured time is passed on, not the nominal 100 ms, so late ticks do not slow the
    // replies. The same reading becomes the next start, so time spent in Advance counts too.
    Advance(std::chrono::duration<double>(now - _impl->last).count());
    _impl->last = now;
  });
  _impl->timer.start(100);
}

}  // namespace sandbox
