#pragma once
// The names of the VIP benefits as the server's translations give them: each benefit's name under
// "ostrel_vip_system_benefit_{id}" and its second line under the same key followed by "_2".
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

const std::vector<std::pair<std::string, std::string>>& VipBenefitTexts();

}  // namespace sandbox
