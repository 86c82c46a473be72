#include "platform/Error.h"

namespace platform {

std::string FormatMessage(std::string_view format, std::string_view arg) {
    std::string text(format);
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, arg);
    return text;
}

}  // namespace platform
