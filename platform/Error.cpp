/*
 * Gathers an error's store trouble and notes into phrases, and joins phrases into English text;
 * Detail chains the two steps.
 */
#include "platform/Error.h"

namespace platform {

std::vector<Phrase> Error::DetailLines() const {
    std::vector<Phrase> lines;
    if (trouble_) {
        lines.push_back(Phrase("Store", "Store file: %1").With(trouble_->file));
        lines.push_back(Phrase("Store", "Cause: %1.").With(trouble_->cause));
    }
    lines.insert(lines.end(), notes_.begin(), notes_.end());
    return lines;
}

std::string Error::Detail() const { return EnglishLines(DetailLines()); }

std::string EnglishLines(const std::vector<Phrase>& lines) {
    std::string text;
    for (const Phrase& line : lines) {
        // Breaks go between lines, so none trails; leading empty phrases add none either, as the
        // text is still empty.
        if (!text.empty()) text += '\n';
        text += line.English();
    }
    return text;
}

}  // namespace platform
