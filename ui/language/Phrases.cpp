#include "ui/language/Phrases.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

namespace ui {

QString Translated(const platform::Phrase& phrase) {
    return QString::fromStdString(phrase.In([](const platform::Phrase& part) {
        const QByteArray source = QByteArray::fromStdString(part.Source());
        const QString text =
            part.Counted()
                ? QCoreApplication::translate(part.Context(), source.constData(), nullptr, part.Count())
                : QCoreApplication::translate(part.Context(), source.constData());
        return text.toStdString();
    }));
}

QString TranslatedLines(const std::vector<platform::Phrase>& lines) {
    QStringList texts;
    for (const platform::Phrase& line : lines) texts << Translated(line);
    return texts.join('\n');
}

}  // namespace ui
