#include "BaseForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace tessarin {

namespace {

// Marks a button that the form itself disabled, so that only those are enabled again.
const char *const kTag = "Tag";

void EnableWinControl(QPushButton *button, bool Value)
{
    if (!Value) {
        if (button->isEnabled()) {
            button->setProperty(kTag, 1);
            button->setEnabled(false);
        }
    } else if (button->property(kTag).toInt() == 1) {
        button->setProperty(kTag, 0);
        button->setEnabled(true);
    }
}

// Depth first: every child of a control is handled before the control itself.
void EnableControlsFocused(QWidget *control, bool Value, QPointer<QAbstractButton> &focused, const QWidget *focus)
{
    const auto children = control->children();
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        EnableControlsFocused(w, Value, focused, focus);
        auto *button = qobject_cast<QPushButton *>(w);
        if (!button)
            continue;
        if (!Value && button == focus)
            focused = button;
        EnableWinControl(button, Value);
        if (Value && focused == button && button->isEnabled() && button->isVisible()
            && button->focusPolicy() != Qt::NoFocus)
            button->setFocus();
    }
}

} // namespace

TBaseForm::TBaseForm(QWidget *parent) : QDialog(parent) {}

void TBaseForm::keyPressEvent(QKeyEvent *event)
{
    if (isWindow())
        QDialog::keyPressEvent(event);
    else
        QWidget::keyPressEvent(event);
}

void TBaseForm::EnableButtons(bool Value)
{
    // The focus as the walk starts: disabling a focused button moves Qt's focus on to the next one.
    EnableControlsFocused(this, Value, FActiveControl, QApplication::focusWidget());
}

} // namespace tessarin
