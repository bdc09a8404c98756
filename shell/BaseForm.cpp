#include "BaseForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace tessarin {

void ForEachPushButton(QWidget *Control, const std::function<void(QPushButton *)> &Action)
{
    const auto children = Control->children();
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        ForEachPushButton(w, Action);
        if (auto *button = qobject_cast<QPushButton *>(w))
            Action(button);
    }
}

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
    const QWidget *focus = QApplication::focusWidget();
    ForEachPushButton(this, [this, Value, focus](QPushButton *button) {
        if (!Value && button == focus)
            FActiveControl = button;
        EnableWinControl(button, Value);
        if (Value && FActiveControl == button && button->isEnabled() && button->isVisible()
            && button->focusPolicy() != Qt::NoFocus)
            button->setFocus();
    });
}

} // namespace tessarin
