#include "ui/messages/PlainMessageBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>

#include "ui/messages/ProgramTitle.h"
#include "ui/widgets/WrappingLabel.h"

namespace ui {
namespace {

// The box's own label wraps only between words, so a long word runs out of
// the box. A label that also breaks inside words takes its place in the
// layout; the box's label stays, hidden, so the box still knows its text.
void WrapText(QMessageBox& box, const char* labelName, const QString& text) {
    auto* label = box.findChild<QLabel*>(labelName);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int at = grid != nullptr && label != nullptr ? grid->indexOf(label) : -1;
    if (at < 0) return;  // laid out another way: the plain text still shows

    const QScreen* screen = box.screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 800;
    auto* wrapping = new WrappingLabel(text, std::min(screenWidth / 2, 500), &box);
    wrapping->setFont(label->font());
    wrapping->setContentsMargins(label->contentsMargins());
    wrapping->setIndent(label->indent());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    label->hide();
    grid->addWidget(wrapping, row, column, rowSpan, columnSpan, grid->itemAt(at)->alignment());
}

}  // namespace

void ExecMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent,
                    const QString& details) {
    QMessageBox box(icon, kProgramTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // The informative text, unlike the detailed one, is shown without a
    // further press, and a screen reader reads it with the box. Setting it
    // lays the box out anew, so it comes before the labels are replaced.
    if (!details.isEmpty()) box.setInformativeText(details);
    WrapText(box, "qt_msgbox_label", text);
    // A file's path is one long word: it must break inside.
    if (!details.isEmpty()) WrapText(box, "qt_msgbox_informativelabel", details);
    box.exec();
}

}  // namespace ui
