/*
 * Turns a platform::Phrase into text in the player's language. Said does the work and calls itself
 * for each argument: it gets the translation, puts in the count, and has platform::FillArgs place
 * the finished arguments. Verbatim words, and counts in a right-to-left language, pass through
 * Isolated on the way.
 */
#include "ui/language/Phrases.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include "ui/language/Language.h"

namespace ui {
namespace {

constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool HoldsRightToLeft(const QString& text) {
    // Goes by whole code points: a letter beyond 16 bits would otherwise be judged by its
    // surrogate halves.
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return true;
            default:
                break;
        }
    }
    return false;
}

// The count's translation with %n still in it, as the form for `count`.
QString CountedSource(const platform::Phrase& part) {
    const QByteArray source = QByteArray::fromStdString(part.Source());
    return CountedForm(part.Context(), source.constData(), part.Count());
}

QString Said(const platform::Phrase& phrase) {
    if (phrase.IsVerbatim()) return Isolated(QString::fromStdString(phrase.Source()));
    const QByteArray source = QByteArray::fromStdString(phrase.Source());
    QString text;
    if (!phrase.Counted()) {
        text = QCoreApplication::translate(phrase.Context(), source.constData());
    } else if (RightToLeft()) {
        // Qt's translate would put bare digits in place of %n; the form that still holds %n lets
        // the number go in with its isolates.
        text = CountedSource(phrase).replace(QLatin1String("%n"), Isolated(QString::number(phrase.Count())));
    } else {
        text = QCoreApplication::translate(phrase.Context(), source.constData(), nullptr, phrase.Count());
    }
    std::vector<std::string> args;
    args.reserve(phrase.Args().size());
    // Arguments are said first, so a phrase nested in another arrives already translated and
    // isolated.
    for (const platform::Phrase& arg : phrase.Args()) args.push_back(Said(arg).toStdString());
    return QString::fromStdString(platform::FillArgs(text.toStdString(), args));
}

}  // namespace

QString Isolated(const QString& text) {
    if (text.isEmpty() || (!RightToLeft() && !HoldsRightToLeft(text))) return text;
    // Text that starts with "/" is held left to right; other text takes the direction of its first
    // strongly directional letter.
    const char16_t open = text.startsWith('/') ? kLeftToRightIsolate : kFirstStrongIsolate;
    return QChar(open) + text + QChar(kPopDirectionalIsolate);
}

QString Translated(const platform::Phrase& phrase) { return Said(phrase); }

QString TranslatedLines(const std::vector<platform::Phrase>& lines) {
    QStringList texts;
    for (const platform::Phrase& line : lines) texts << Translated(line);
    return texts.join('\n');
}

}  // namespace ui
