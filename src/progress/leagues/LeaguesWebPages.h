#pragma once
// The help and rules pages of the league, clan-league and contest screens. Their addresses are
// server-given templates; a page opens only as https on a content host, so an options answer
// cannot send the player's id to any address it likes.

#include <cstdint>
#include <string>

namespace Vorl::LeaguesWebPages {

// True for an https address whose host is one of the configured content hosts.
bool IsOpenable(const std::string& url);
// Fills "{userId}" and opens the in-app web page; false when the address was refused.
bool OpenForPlayer(const std::string& urlTemplate, uint64_t userId);
bool Open(const std::string& url);

}  // namespace Vorl::LeaguesWebPages
