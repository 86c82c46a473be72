#pragma once
// One credit line of the About window: the role at the left end of the
// line and the name at the right end.

#include <QString>
#include <QWidget>

namespace ui {

class CreditLine : public QWidget {
    Q_OBJECT
public:
    CreditLine(const QString& role, const QString& name, const QRect& geometry, QWidget* parent);

    QString Role() const { return role_; }
    QString Name() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString role_;
    QString name_;
};

}  // namespace ui
