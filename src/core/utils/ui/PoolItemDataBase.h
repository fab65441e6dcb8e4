#pragma once
// The data of one item of a pooled list. Empty on purpose: the list views hand items around by
// this base and each item view casts to the data it shows. It lives below the data layer so that
// data records can be list items without the data layer depending on the list views.

namespace Vorl {

struct PoolItemDataBase {
  virtual ~PoolItemDataBase() = default;
};

}  // namespace Vorl
