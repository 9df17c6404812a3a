#include "ui/common/accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace vorsti {

void CaptionFor(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    // A fixed name would hide the caption; a list does not look at its buddy.
    control->setAccessibleName(QString());
    if (SpokenName(control).isEmpty()) control->setAccessibleName(caption->text());
}

namespace {

QString Spoken(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(what) : QString();
}

}  // namespace

QString SpokenName(QWidget* w) { return Spoken(w, QAccessible::Name); }
QString SpokenDescription(QWidget* w) { return Spoken(w, QAccessible::Description); }

QString SpokenText(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* t = i ? i->textInterface() : nullptr;
    return t ? t->text(0, t->characterCount()) : QString();
}

}  // namespace vorsti
