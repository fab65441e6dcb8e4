#pragma once
// The longest name, in characters, that the options let a screen show. A player record's name is
// cut to it where the record is read, so no view can show a longer one whole. Set on the main
// thread when the options arrive; read by the record readers on any thread.

#include <cstdint>
#include <string>

namespace Vorl {

// 0: no limit (before the options arrive).
void SetProfileNameLimit(int32_t limit);
int32_t ProfileNameLimit();
// Cuts `name` in place to the limit, as every name line cuts it.
void CutProfileName(std::string& name);

}  // namespace Vorl
