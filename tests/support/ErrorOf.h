#pragma once
// The message of the platform error a call raises, or "" when it raises none.

#include <string>

#include "platform/Error.h"

namespace testsupport {

template <typename Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const platform::Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace testsupport
