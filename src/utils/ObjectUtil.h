#pragma once

#include "utils/JsonUtil.h"

namespace fretzel::ObjectUtil {

/// True when `obj` has the key `prop` with a value other than null, false, 0 or the empty text.
inline bool isPropertyTrue(std::string_view prop, const Json& obj) {
    return JsonUtil::flag(obj, prop);
}

} // namespace fretzel::ObjectUtil
