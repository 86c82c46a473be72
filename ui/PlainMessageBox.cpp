#include "ui/PlainMessageBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>

#include "ui/ErrorReport.h"
#include "ui/WrappingLabel.h"

namespace ui {
namespace {

// The box's own label wraps only between words, so a long word runs out of
// the box. A label that also breaks inside words takes its place in the
// layout; the box's label stays, hidden, so the box still knows its text.
void WrapText(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int at = grid != nullptr && label != nullptr ? grid->indexOf(label) : -1;
    if (at < 0) return;  // laid out another way: the plain text still shows

    const QScreen* screen = box.screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 800;
    auto* wrapping = new WrappingLabel(box.text(), std::min(screenWidth / 2, 500), &box);
    wrapping->setFont(label->font());
    wrapping->setContentsMargins(label->contentsMargins());
    wrapping->setIndent(label->indent());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    label->hide();
    grid->addWidget(wrapping, row, column, rowSpan, columnSpan, grid->itemAt(at)->alignment());
}

}  // namespace

void ExecMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent) {
    QMessageBox box(icon, kProgramTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    WrapText(box);
    box.exec();
}

}  // namespace ui
