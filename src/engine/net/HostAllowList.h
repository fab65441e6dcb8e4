#pragma once
#include <string_view>
#include <vector>
#include <string>

namespace engine {

// Whether `url` is an https address on one of `hosts` ("host" or "host:port"; an entry with a
// port allows that port only, one without the scheme's own). Plain http passes only from the
// machine itself. An address with user information never passes.
bool IsAddressOnHosts(std::string_view url, const std::vector<std::string>& hosts);

}  // namespace engine
