/*
 * Creates a grid of empty labels once, then refills the same labels for whichever level is asked
 * for. The constructor fixes the row of each label, and LoadTable reads one level's table and
 * hands its entries to SetName and SetScore. No layout manages the labels, so a change of text is
 * followed by a resize and then a new placement.
 */
#include "ui/windows/Unit3.h"

#include <QLabel>

#include "records/BestTimes.h"
#include "records/LevelTitles.h"
#include "records/StoreKeys.h"
#include "ui/language/Mirror.h"
#include "ui/language/Phrases.h"
#include "ui/widgets/Fonts.h"

namespace ui {
namespace {

QLabel* MakeLabel(const QString& text, const QFont& font, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Names are shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->adjustSize();
    MoveToDesigned(label, left, top);
    return label;
}

}  // namespace

TForm3::TForm3(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, FrameKind::CloseOnly, {kClientWidth, kClientHeight}) {
    setWindowTitle(tr("Stats"));

    Label1 = MakeLabel("", ArialFont(16, true), kHeadingLeft, 8, this);
    for (int place = 0; place < 5; ++place) {
        // Rows are 32 pixels apart, with name and score 16 below the heading: place 0 uses 32 and
        // 48, place 4 uses 160 and 176, inside the height of 198.
        const int top = 32 + 32 * place;
        const QString number = Isolated(QString::number(place + 1));
        PlaceLabels[place] = MakeLabel(tr("Platz %1:").arg(number), ArialFont(11, true), 24, top, this);
        NameLabels[place] = MakeLabel("", font(), kNameLeft, top + 16, this);
        // The left edge given here is provisional: SetScore moves the right edge there once the
        // text is known.
        ScoreLabels[place] = MakeLabel("", font(), kScoreRightEdge, top + 16, this);
        ScoreLabels[place]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
}

void TForm3::SetScore(int place, const QString& score) {
    QLabel* label = ScoreLabels[place];
    label->setText(score);
    label->adjustSize();
    // The right edge stays put as the width follows the text.
    MoveRightEdgeToDesigned(label, kScoreRightEdge, label->y());
}

void TForm3::SetName(int place, const std::string& name) {
    QLabel* label = NameLabels[place];
    // The name of a place nobody has taken reads in the player's language;
    // the store keeps it in English.
    label->setText(name == records::DefaultPlayerName ? Translated(records::DefaultPlayerTitle())
                                                      : QString::fromStdString(name));
    // Outside a layout a QLabel keeps its old size when its text changes, so a longer name would
    // be cut off.
    label->adjustSize();
    MoveToDesigned(label, kNameLeft, label->y());
}

void TForm3::LoadTable(const QString& level) {
    const records::BestTimes table = records::ReadBestTimes(level.toStdString());
    Label1->setText(Translated(records::LevelTitle(level.toStdString())));
    Label1->adjustSize();
    MoveToDesigned(Label1, kHeadingLeft, Label1->y());
    for (int place = 0; place < 5; ++place) {
        SetName(place, table[place].name);
        SetScore(place, QString::fromStdString(table[place].score));
    }
}

}  // namespace ui
