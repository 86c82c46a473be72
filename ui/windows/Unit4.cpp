/*
 * Lays out fixed text once, in the constructor, at set rectangles, and has no step that refreshes
 * it later. The plain labels are children of the window, so Qt deletes them with it.
 */
#include "ui/windows/Unit4.h"

#include <QLabel>

#include "ui/language/Mirror.h"
#include "ui/widgets/CreditLine.h"
#include "ui/widgets/Fonts.h"

namespace ui {

TForm4::TForm4(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, FrameKind::CloseOnly, {kClientWidth, kClientHeight}) {
    setWindowTitle(tr("About"));

    Label1 = new QLabel("Tarnhollow", this);
    SetDesignedGeometry(Label1, {8, 8, 201, 16});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(WindowFont(13, true));

    // The makers' names are names: they read the same in every language.
    Label2 = new CreditLine(tr("Made by"), "Korvane-Hub", {8, 32, 199, 13}, this);
    Label3 = new CreditLine(tr("Idea"), "Korvane-Hub Puzzle Desk", {8, 48, 199, 13}, this);
    Label4 = new CreditLine(tr("Icon"), "Korvane-Hub Art Desk", {8, 64, 201, 13}, this);

    Label5 = new QLabel(QString::fromUtf8("\u00A9 Korvane-Hub \u00B7 korvane-hub.example"), this);
    // The lowest line ends at 96 + 13 = 109, which leaves 5 pixels of the client height of 114.
    SetDesignedGeometry(Label5, {8, 96, 201, 13});
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace ui
