/*
 * Builds the texts of an error: the detail lines for the report and messages filled from a format.
 */
#include "platform/Error.h"

namespace platform {

std::string Error::Detail() const {
    std::string detail;
    if (trouble_) {
        detail = "Store file: " + trouble_->file + "\nCause: " + trouble_->cause + ".";
    }
    for (const std::string& note : notes_) {
        if (!detail.empty()) detail += '\n';
        detail += note;
    }
    return detail;
}

std::string FormatMessage(std::string_view format, std::string_view arg) {
    std::string text(format);
    const auto at = text.find("%s");
    // Without a "%s" the format comes back unchanged and arg is dropped.
    if (at != std::string::npos) text.replace(at, 2, arg);
    return text;
}

}  // namespace platform
