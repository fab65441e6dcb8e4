#pragma once
// Only the part other classes already hand around.


namespace Vorl {

class RewardNotificationsController {};

}  // namespace Vorl
