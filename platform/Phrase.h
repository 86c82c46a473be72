#pragma once
// A sentence for the player, held as its English source and the words that
// go into it, so that the windows can say it in the player's language while
// everything below them stays free of Qt.
//
// A source holds %1, %2, ... where its arguments go and %n where a count
// goes, as Qt's translations have them; a counted source gives its English
// plural as "(s)": "%n value(s)". Sources are marked for lupdate, which is
// told that Phrase(context, source) and CountedPhrase(context, source) name
// a context and a text to translate.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Phrase {
public:
    Phrase() = default;
    // `context` and `source` are string literals, kept for the translation.
    Phrase(const char* context, const char* source) : context_(context), text_(source) {}

    // Words that read the same in every language: a path, a name as stored,
    // what SQLite or the system says.
    static Phrase Verbatim(std::string text);

    // Fills the next of %1, %2, ...
    Phrase With(Phrase arg) &&;
    Phrase With(std::string verbatim) &&;
    // The number that %n stands for and that chooses the plural form.
    Phrase Counting(int count) &&;

    bool IsVerbatim() const { return context_ == nullptr; }
    bool Empty() const { return IsVerbatim() && text_.empty(); }
    const char* Context() const { return context_; }
    const std::string& Source() const { return text_; }
    const std::vector<Phrase>& Args() const { return args_; }
    bool Counted() const { return counted_; }
    int Count() const { return count_; }

    // What a translation gives for a source: the text with %n already put
    // in for a counted one, as Qt's own lookup does.
    using Translate = std::function<std::string(const Phrase&)>;
    // The whole sentence, each part as `translate` gives it.
    std::string In(const Translate& translate) const;
    // The whole sentence in English, its plurals chosen by the "(s)".
    std::string English() const;

private:
    const char* context_ = nullptr;
    std::string text_;
    std::vector<Phrase> args_;
    bool counted_ = false;
    int count_ = 0;
};

// A source whose count (given with Counting) chooses its plural form.
inline Phrase CountedPhrase(const char* context, const char* source) {
    return Phrase(context, source);
}

// The English form of a counted source: "(s)" dropped for one, made "s" for
// any other count, and %n replaced by the count.
std::string EnglishPlural(const std::string& source, int count);

// Puts `args` in place of %1 to %9 in one pass: an argument that itself
// holds "%1" stays as it is.
std::string FillArgs(const std::string& text, const std::vector<std::string>& args);

}  // namespace platform
