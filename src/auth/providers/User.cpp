#include "auth/providers/User.h"

#include "core/mapping/RecordImpl.h"

namespace Merovint::Socnet {

VORL_RECORD_IMPL(User, MeUser)

}  // namespace Merovint::Socnet
