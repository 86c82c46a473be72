/*
 * Builds a phrase by chaining calls on a temporary, then renders it depth first. In() is the one
 * path to a finished sentence: the arguments are rendered, the callback supplies this phrase's own
 * text, and FillArgs joins the two. English() is the same walk with a callback that needs no
 * translation.
 */
#include "platform/Phrase.h"

#include <utility>

namespace platform {

Phrase Phrase::Verbatim(std::string text) {
    Phrase phrase;
    phrase.text_ = std::move(text);
    return phrase;
}

Phrase Phrase::With(Phrase arg) && {
    args_.push_back(std::move(arg));
    return std::move(*this);
}

Phrase Phrase::With(std::string verbatim) && {
    return std::move(*this).With(Verbatim(std::move(verbatim)));
}

Phrase Phrase::Counting(int count) && {
    counted_ = true;
    count_ = count;
    return std::move(*this);
}

std::string Phrase::In(const Translate& translate) const {
    // Returned before FillArgs runs, so a "%1" inside a path or a stored name is never taken for a
    // placeholder.
    if (IsVerbatim()) return text_;
    std::vector<std::string> filled;
    filled.reserve(args_.size());
    for (const Phrase& arg : args_) filled.push_back(arg.In(translate));
    return FillArgs(translate(*this), filled);
}

std::string Phrase::English() const {
    return In([](const Phrase& phrase) {
        return phrase.Counted() ? EnglishPlural(phrase.Source(), phrase.Count()) : phrase.Source();
    });
}

std::string EnglishPlural(const std::string& source, int count) {
    std::string text;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.compare(i, 3, "(s)") == 0) {
            if (count != 1) text += 's';
            // Two here and one from the loop pass the three characters of "(s)".
            i += 2;
        } else if (source.compare(i, 2, "%n") == 0) {
            text += std::to_string(count);
            ++i;
        } else {
            text += source[i];
        }
    }
    return text;
}

std::string FillArgs(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A number without an argument stays as written: with two arguments "%3" is copied
        // through. Only one digit is read, so "%12" is the first argument followed by "2".
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            out += args[next - '1'];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace platform
