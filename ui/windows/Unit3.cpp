/*
 * Lays out a five-place table once, in the constructor, with names and scores left empty;
 * LoadTable then refills the same labels for a given level. Index 0 to 4 means the same place in
 * the label arrays and in the table read from the records. No layout manager sizes the labels, so
 * new text is followed by adjustSize.
 */
#include "ui/windows/Unit3.h"

#include <QLabel>

#include "records/BestTimes.h"
#include "ui/widgets/Fonts.h"

namespace ui {
namespace {

QLabel* MakeLabel(const QString& text, const QFont& font, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Names are shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

}  // namespace

TForm3::TForm3(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, FrameKind::CloseOnly, {kClientWidth, kClientHeight}) {
    setWindowTitle("Stats");

    Label1 = MakeLabel("", ArialFont(16, true), 8, 8, this);
    for (int place = 0; place < 5; ++place) {
        // Each place takes 32 pixels, heading above name and score: place 4 has its heading at 160
        // and its name at 176.
        const int top = 32 + 32 * place;
        PlaceLabels[place] =
            MakeLabel(QString("Platz %1:").arg(place + 1), ArialFont(11, true), 24, top, this);
        NameLabels[place] = MakeLabel("", font(), 32, top + 16, this);
        ScoreLabels[place] = MakeLabel("", font(), kScoreRightEdge, top + 16, this);
        ScoreLabels[place]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
}

void TForm3::SetScore(int place, const QString& score) {
    QLabel* label = ScoreLabels[place];
    label->setText(score);
    // Must come before the move, which reads the new width: a score 40 wide starts at 168.
    label->adjustSize();
    // The right edge stays put as the width follows the text.
    label->move(kScoreRightEdge - label->width(), label->y());
}

void TForm3::LoadTable(const QString& level) {
    const records::BestTimes table = records::ReadBestTimes(level.toStdString());
    Label1->setText(level);
    Label1->adjustSize();
    for (int place = 0; place < 5; ++place) {
        NameLabels[place]->setText(QString::fromStdString(table[place].name));
        NameLabels[place]->adjustSize();
        SetScore(place, QString::fromStdString(table[place].score));
    }
}

}  // namespace ui
