#pragma once
// The mouse wheel as the window system turns it over a widget, and the check that the value controls of a
// form (lists, spin boxes, date and time fields) change by the wheel only while they have the focus.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace WheelTurns {

// One notch of the wheel over the middle of the widget (negative: towards the user), delivered as the window
// system's events are: the widget under the cursor first, then its parents while none takes it, and a
// control that takes the focus from the wheel takes it.
inline void turn(QWidget *over, int notches)
{
    const QPoint middle = over->rect().center();
    QWidget *under = over->childAt(middle); // a spin box's or an editable list's own line edit
    if (!under)
        under = over;
    const QPointF at = under->mapFrom(over, middle);
    QWheelEvent event(at, under->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(under, &event);
}

// What a value control shows: a list its item, a spin box or a date and time field its text.
inline QString value(const QWidget *control)
{
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return QString::number(list->currentIndex()) + QLatin1Char(' ') + list->currentText();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->text();
    return {};
}

inline QList<QWidget *> valueControls(QWidget *root)
{
    QList<QWidget *> controls;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            controls.append(w);
    return controls;
}

inline QString pathOf(const QWidget *w, const QWidget *root)
{
    QStringList names;
    for (; w && w != root; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    return names.join(QLatin1Char('.'));
}

// Every value control inside root (shown or not), without the focus, gets the wheel turned over it down and
// up: its value stays, and it neither has the focus afterwards nor could take it from the wheel. One line per
// control that fails, "<where>: <path>: <what>".
inline QStringList unfocusedChanges(QWidget *root, const QString &where)
{
    root->ensurePolished(); // the children too: as they are once shown
    QStringList problems;
    for (QWidget *control : valueControls(root)) {
        const QString name = where + QStringLiteral(": ") + pathOf(control, root);
        if (QWidget *focus = QApplication::focusWidget(); focus && (focus == control || control->isAncestorOf(focus)))
            focus->clearFocus();
        if (control->hasFocus()) {
            problems << name + QStringLiteral(": keeps the focus");
            continue;
        }
        if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            problems << name + QStringLiteral(": takes the focus from the wheel");
        for (int notches : {-1, 1}) {
            const QString before = value(control);
            turn(control, notches);
            if (value(control) != before) {
                problems << name + QStringLiteral(": the wheel turned \"%1\" into \"%2\"").arg(before, value(control));
                break;
            }
            if (control->hasFocus()) {
                problems << name + QStringLiteral(": took the focus from the wheel");
                break;
            }
        }
    }
    return problems;
}

} // namespace WheelTurns
