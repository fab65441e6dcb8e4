// The table's HTTP routes and its socket messages.
#include <algorithm>

#include "sandbox/RoomTable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"
#include "sandbox/SpyTable.h"

namespace sandbox {

namespace {

// A field of a request: the query, a JSON body or a form part.
std::string RoomField(const ReceivedRequest& r, const std::string& name) {
  // The query string wins over the body, and a form part is tried last, so a name present in two
  // places reads from the earlier one.
  if (auto q = r.Query(name)) return *q;
  nlohmann::json body = r.Json();
  if (body.is_object() && body.contains(name)) {
    const auto& v = body[name];
    // A JSON value that is not a string comes back as its JSON text: 5 gives "5" and true gives
    // "true". That lets a caller compare or parse one kind of text whichever way the client sent
    // the field.
    return v.is_string() ? v.get<std::string>() : v.dump();
  }
  if (const FormPart* p = r.Part(name)) return p->data;
  return {};
}

// Ids are parsed from text as 64-bit numbers, so a large id keeps all its digits. A field that is
// absent, empty or not a number gives 0, the same as a literal 0.
uint64_t FieldId(const ReceivedRequest& r, const std::string& name) {
  const std::string text = RoomField(r, name);
  try {
    return text.empty() ? 0 : std::stoull(text);
  } catch (...) {
    return 0;
  }
}

// Relies on std::stoi throwing on empty text, which is what RoomField gives for an absent field,
// so `otherwise` covers absent, non-numeric and out-of-range values alike.
int FieldInt(const ReceivedRequest& r, const std::string& name, int otherwise) {
  try {
    return std::stoi(RoomField(r, name));
  } catch (...) {
    return otherwise;
  }
}

// The kind of table a search or a snapshot request asks for.
RoomTable::Kind AskedKind(const ReceivedRequest& r) {
  // The comparison with the text "true" accepts a query value, a JSON string and a JSON boolean,
  // since RoomField turns the boolean into the same text.
  return RoomTable::Kind{RoomField(r, "isVoice") == "true", FieldInt(r, "roomPlayType", 0)};
}

}  // namespace

// Registers the table with the HTTP sandbox and the session socket. The handlers capture `this`,
// so the table has to stay alive for as long as either of them may call one.
void RoomTable::Install() {
  InstallTableRoutes();
  InstallChatRoutes();
  _socket.SetMessageHandler("room", [this](const std::string& method, const std::string& dataJson) -> std::optional<std::string> {
    // Parsing without exceptions gives a discarded value for malformed text; that is not an
    // object, so the next check ignores the message.
    auto data = nlohmann::json::parse(dataJson, nullptr, false);
    if (!data.is_object()) return std::nullopt;
    if (method == "room.change") {
      const Kind kind{data.value("isVoice", false), data.value("roomPlayType", 0)};
      // The move is queued for 0.2 after the table's current time instead of being made here, so
      // this handler returns before the player changes rooms.
      _due.push_back({_now + 0.2, [this, kind] { MovePlayerToNewRoom(kind, false); }});
    } else if (method == "room.exit") {
      // Only the socket's own key takes the player out; a passive exit keeps the seat.
      const auto now = data.find("exit_now");
      // The type is tested before the value is read, so a string "true" or a number 1 under the
      // key does not count as leaving.
      if (now != data.end() && now->is_boolean() && now->get<bool>()) PlayerLeaves();
    }
    return std::nullopt;
  });
}

// Builds each route from small wrappers. They are locals that are gone once this method returns,
// which is why the stored handlers capture `path`, `reply`, `refuse` and `ok` by value; a
// reference would dangle at the first request.
void RoomTable::InstallTableRoutes() {
  using Reply = std::function<sandbox::Answer(const ReceivedRequest&)>;
  auto route = [this](const std::string& path, Reply reply) {
    // The counters are looked up per request, failures first. With _failing at 2 and _sayingNo at
    // 1 for a path, requests one and two get a 500, the third gets a "no", and the fourth reaches
    // `reply`. Requests stopped here never run `reply`, so they charge and change nothing.
    _http.SetHandler(path, [this, path, reply](const ReceivedRequest& r) {
      if (auto it = _failing.find(path); it != _failing.end() && it->second > 0) {
        --it->second;
        return Answer::Error(500, 500, "sandbox: failing " + path);
      }
      if (auto it = _sayingNo.find(path); it != _sayingNo.end() && it->second > 0) {
        --it->second;
        // Each path says no in its own answer's spelling: the robber's flag is "succes".
        return Answer::Envelope({{path == "api/products/use_robber" ? "succes" : "success", false}}, Status());
      }
      return reply(r);
    });
  };
  auto ok = [this](const nlohmann::json& response) { return Answer::Envelope(response, Status()); };
  // A server refuses with an error status: no record of the answer is read as if it were one.
  auto refuse = [this](const std::string& path, const std::string& why) {
    Refuse(path, why);
    return Answer::Error(403, 403, "sandbox: " + why);
  };
  // Requests about the table from a player who sits at none.
  auto seated = [this, refuse](const std::string& path, Reply reply) -> Reply {
    // The seat is checked when the request arrives, not when the route is installed, so the same
    // route refuses or replies as the player stands up and sits down.
    return [this, refuse, path, reply](const ReceivedRequest& r) {
      return ownPlayerSeated() ? reply(r) : refuse(path, "the player has no seat");
    };
  };

  route("api/room/get", seated("api/room/get", [this, ok, refuse](const ReceivedRequest& r) {
          if (AskedKind(r) != _kind) return refuse("api/room/get", "the player sits at a table of another kind");
          return ok(Snapshot());
        }));
  route("api/room/search", [this, ok, refuse](const ReceivedRequest& r) {
    const Kind kind = AskedKind(r);
    // Refused before anything is queued, so a barred search leaves the player where they are.
    if (kind.roomPlayType == 2 && spyTable().Barred()) return refuse("api/room/search", "the player is barred from the spy game");
    _due.push_back({_now + 0.2, [this, kind] { MovePlayerToNewRoom(kind, false); }});
    return ok({{"result", true}});
  });
  route("api/room/answer", seated("api/room/answer", [this, ok, refuse](const ReceivedRequest& r) {
          // Inside this class a plain call to Answer means the table's own method, which hides the
          // sandbox::Answer type; `Answer::` still finds the type because lookup before `::` skips
          // functions. The method returns the reason for a refusal, and an empty string means the
          // answer was taken.
          const std::string why = Answer(_options.ownUserId, FieldInt(r, "answer", 0));
          return why.empty() ? ok({{"result", true}}) : refuse("api/room/answer", why);
        }));
  route("api/room/incrementChance", seated("api/room/incrementChance", [this, ok, refuse](const ReceivedRequest&) {
          // The options' table prices the round's steps; past it each step doubles the last.
          static const uint64_t table[] = {10, 20, 40, 80, 160};
          const int step = _chanceSteps;
          // Steps 0 to 4 cost 10 to 160 from the table. Step 5 costs 160 << 1 = 320 and step 6
          // costs 640. The shift stops at 40, which keeps the price well inside 64 bits however
          // many steps are bought.
          const uint64_t price = step < 5 ? table[step] : table[4] << std::min(step - 4, 40);
          // Charging comes first, so a player short of coins keeps the same step, price and
          // chance.
          if (!Charge(price)) return refuse("api/room/incrementChance", "too few coins");
          ++_chanceSteps;
          // The seat index is used without a check of its own; the `seated` wrapper has already
          // turned away a player with no seat.
          _seats[static_cast<size_t>(SeatOf(_options.ownUserId))]->chance = 1.5f;
          PushTable("room.incrementedChance", {{"roundId", _roundId}, {"senderId", _options.ownUserId},
                                               {"fromUserId", _options.ownUserId}, {"percent", 50}, {"roomId", _roomId}});
          return ok({{"result", true}});
        }));
  route("api/room/sit_down_to_friend", [this, ok](const ReceivedRequest& r) {
    // A scripted answer replaces the whole friend logic below and is not cleared by being used. A
    // move follows just when it reports `result` true and `queue` not true, so a scripted refusal
    // or wait moves nobody.
    if (!nextJoinAnswer.is_null()) {
      nlohmann::json answer = nextJoinAnswer;
      if (answer.value("result", false) && !answer.value("queue", false))
        _due.push_back({_now + 0.2, [this] { MovePlayerToNewRoom(false); }});
      return ok(answer);
    }
    const uint64_t friendId = FieldId(r, "friend_id");
    const auto& friends = _options.onlineFriends;
    const auto buddy = std::find_if(friends.begin(), friends.end(), [&](const Options::Friend& f) { return f.userId == friendId; });
    // A server's own answer, not a refusal: the friend is simply not there to join.
    if (buddy == friends.end()) return ok({{"result", false}, {"queue", false}, {"error", "offline"}});
    if (_options.friendTablesFull) {
      // Waiting for a place records the friend's id and schedules no move.
      _queuedFor = friendId;
      return ok({{"result", true}, {"queue", true}, {"error", ""}});
    }
    // Joining directly ends any earlier wait for a friend's table.
    _queuedFor = 0;
    // The friend is copied because the move runs later, when the list may have changed and `buddy`
    // would no longer be valid.
    const Options::Friend chosen = *buddy;
    // With friendGoneBeforeTheMove set, the client is still told it succeeded, but no move ever
    // follows from this request.
    if (!_options.friendGoneBeforeTheMove) _due.push_back({_now + 0.2, [this, chosen] { MoveToFriend(chosen, false); }});
    return ok({{"result", true}, {"queue", false}, {"error", ""}});
  });
  route("api/room/remove_from_queue", [this, ok](const ReceivedRequest&) {
    _queuedFor = 0;
    return ok({{"result", true}});
  });
  route("api/TruthOrDare/VoteForResult", seated("api/TruthOrDare/VoteForResult", [this, ok, refuse](const ReceivedRequest& r) {
          const std::string round = RoomField(r, "roundId");
          const int vote = FieldInt(r, "voteId", 0);
          auto open = _todVotings.find(round);
          if (open == _todVotings.end()) return refuse("api/TruthOrDare/VoteForResult", "no voting for that round");
          // The end time itself is already too late: with `ends` at 30, a vote at 30 is refused.
          if (_now >= open->second.ends)
            return refuse("api/TruthOrDare/VoteForResult", "the voting has ended");
          const uint64_t own = _options.ownUserId;
          if (open->second.answerer == own) return refuse("api/TruthOrDare/VoteForResult", "a vote on the player's own answer");
          const auto& voters = open->second.voters;
          if (std::find(voters.begin(), voters.end(), own) == voters.end())
            return refuse("api/TruthOrDare/VoteForResult", "the player may not vote on this round");
          // An absent or unreadable voteId reads as 0 and is refused here along with other values
          // outside 1 to 5.
          if (vote < 1 || vote > 5) return refuse("api/TruthOrDare/VoteForResult", "no such vote");
          for (const auto& v : todVotes)
            if (v["roundId"] == round) return refuse("api/TruthOrDare/VoteForResult", "the player has voted already");
          // Recorded after all the checks, since this list is also what detects a second vote. A
          // refused vote 6 therefore leaves the player free to send a 3 for the same round.
          todVotes.push_back({{"roundId", round}, {"voteId", vote}, {"roomId", FieldInt(r, "roomId", 0)}});
          PushTable("tod.voteUpdated", {{"roundId", round}, {"voteId", vote}, {"incVoteId", 0}});
          return ok({{"success", true}, {"accruedProducts", nlohmann::json::array({{{"id", 1}, {"count", 2}}})}});
        }));
  route("api/room/onlineCheck", [ok](const ReceivedRequest&) { return ok({{"success", true}}); });
  route("api/products/use_robber", seated("api/products/use_robber", [this, ok, refuse](const ReceivedRequest& r) {
          // The target is checked before the charge, so naming a player with no seat costs
          // nothing.
          if (!FindSeat(FieldId(r, "receiverId"))) return refuse("api/products/use_robber", "the robbed player has no seat");
          if (!Charge(20)) return refuse("api/products/use_robber", "too few coins");
          PushTable("robber.stealing", {{"senderId", _options.ownUserId}, {"receiverId", FieldId(r, "receiverId")}, {"roomId", _roomId}});
          return ok({{"succes", true}});
        }));
  route("api/kick/kick", seated("api/kick/kick", [this, ok, refuse](const ReceivedRequest& r) {
          // While the player holds golden kicks, a kick is golden and spends one.
          const bool golden = _options.goldenKicks > 0;
          const uint64_t price = golden ? 0 : 15;
          if (!Charge(price)) return refuse("api/kick/kick", "too few coins");
          const std::string why = Kick(_options.ownUserId, FieldId(r, "receiverId"), golden);
          if (!why.empty()) {
            // The price was taken before Kick ran, so a refused kick gives it back; for a golden
            // kick that is 0.
            coins += price;
            return refuse("api/kick/kick", why);
          }
          if (!golden) return ok({{"success", true}, {"canGoldenKick", false}});
          // A golden kick is spent only once the kick has been accepted. Starting from 2, the
          // first answer reports 1 left and canGoldenKick true, the second reports 0 and false,
          // and the third kick costs 15 coins.
          --_options.goldenKicks;
          return ok({{"success", true}, {"goldenKickCount", _options.goldenKicks}, {"canGoldenKick", _options.goldenKicks > 0}});
        }));
  // A journey's two golden kicks granted: the next kicks are golden, each answer telling how many
  // are left.
  _http.SetHandler("sandbox/table/golden-kicks", [this](const ReceivedRequest&) {
    // Sets the count to 2 instead of adding to it. This path is registered without `route`, so the
    // failing and saying-no counters do not touch it.
    _options.goldenKicks = 2;
    return Answer::Envelope({{"goldenKicks", _options.goldenKicks}});
  });
  // Admiring a player at the table; the server decides whether it starts.
  route("api/relationship/startAdmire", seated("api/relationship/startAdmire", [this, ok, refuse](const ReceivedRequest& r) {
          if (!FindSeat(FieldId(r, "userId"))) return refuse("api/relationship/startAdmire", "the admired player has no seat");
          const int64_t price = FieldInt(r, "price", 0);
          // A negative price is refused before the cast, which would otherwise turn -5 into an
          // enormous unsigned amount.
          if (price < 0 || !Charge(static_cast<uint64_t>(price))) return refuse("api/relationship/startAdmire", "too few coins");
          // The coins have to be there even when the admiring will be declined; a decline then
          // returns them and answers normally with success false.
          if (!admireAccepted) coins += static_cast<uint64_t>(price);
          return ok({{"success", admireAccepted}, {"isWeddingAdvice", false}});
        }));
  route("api/kick/save", seated("api/kick/save", [this, ok, refuse](const ReceivedRequest& r) {
          if (!Charge(20)) return refuse("api/kick/save", "too few coins");
          const std::string why = Save(_options.ownUserId, FieldId(r, "receiverId"));
          if (why.empty()) return ok({{"result", true}});
          // Returns the 20 coins taken above, because Save gave a reason for refusing.
          coins += 20;
          return refuse("api/kick/save", why);
        }));
  // Host tools: the server decides rights on whole 64-bit ids.
  route("api/room/setAdminLabel", [this, ok](const ReceivedRequest& r) {
    // An ownerId of 0 never matches, not even a player whose own id is 0. The refusal is counted
    // and sent as an ordinary answer with success false, not as a 403.
    if (_options.ownerId == 0 || _options.ownerId != _options.ownUserId) {
      ++refusedHostRequests;
      return ok({{"success", false}});
    }
    _label = RoomField(r, "text");
    Push("room.updateLabel", {{"text", _label}});
    return ok({{"success", true}});
  });
  route("api/entertainer/removeChatMessage", [this, ok](const ReceivedRequest& r) {
    if (_options.ownerId == 0 || _options.ownerId != _options.ownUserId) {
      ++refusedHostRequests;
      return ok({{"success", false}});
    }
    const uint64_t author = FieldId(r, "userId");
    const std::string text = RoomField(r, "text");
    // Removes every line that has both this text and this author, so repeated identical messages
    // go together while the same words from someone else stay.
    std::erase_if(_chat, [&](const nlohmann::json& l) { return l.value("text", "") == text && l["user"].value("userId", 0ull) == author; });
    Push("room.removeChatMessage", {{"authorId", author}, {"text", text}});
    return ok({{"success", true}});
  });
  route("api/dating/getRoomUsers", [this, ok](const ReceivedRequest& r) {
    const int count = FieldInt(r, "count", 6);
    nlohmann::json users = nlohmann::json::array();
    // The list depends only on the index: for i = 2 it is user 800002 in room 502 with a match of
    // 88. A count of zero or less gives an empty list.
    for (int i = 0; i < count; ++i) {
      Seat s;
      s.userId = 800000 + static_cast<uint64_t>(i);
      s.firstName = BotName(0, static_cast<uint64_t>(i));
      users.push_back({{"profile", SeatProfile(s)}, {"roomId", 500 + i}, {"matchPercent", 90 - i}});
    }
    return ok({{"success", true}, {"users", users}});
  });
  route("api/room/chooseRoom", [this, ok](const ReceivedRequest&) {
    _due.push_back({_now + 0.2, [this] { MovePlayerToNewRoom(Kind{}, false); }});
    return ok({{"success", true}});
  });
  route("api/tutorial/get", [this, ok](const ReceivedRequest&) {
    // With no tutorial data the answer is an empty object, without a "result" key, rather than a
    // null result.
    return ok(tutorialData.is_null() ? nlohmann::json::object() : nlohmann::json{{"result", tutorialData}});
  });
  route("api/tutorial/set_state", [this, ok](const ReceivedRequest& r) {
    savedTutorialStates.push_back(static_cast<int>(FieldId(r, "state")));
    // Writes the state back so that the next api/tutorial/get returns it. When there is no
    // tutorial object, the state is kept in the list alone.
    if (tutorialData.is_object()) tutorialData["state"] = savedTutorialStates.back();
    return ok({{"result", true}});
  });
  route("api/tutorial/sendStepStatistics", [this, ok](const ReceivedRequest& r) {
    tutorialStepStatistics.push_back(static_cast<int>(FieldId(r, "stepId")));
    return ok({{"result", true}});
  });
}

}  // namespace sandbox
