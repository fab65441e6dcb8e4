#include "net/backend/BackendTestSupport.h"

#include "core/mapping/RecordImpl.h"

namespace backend_test {

VORL_RECORD_IMPL(ThingGetRequest, ThingPostRequest, HiddenPostRequest, UploadRequest, MaybeGetRequest,
                 ThingResponse, PlainResponse, HookedResponse, PackedResponse)

}  // namespace backend_test
