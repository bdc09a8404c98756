#pragma once
// Base form of the test bench's main window, pages and dialogs.

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

#include <functional>

class QPushButton;

namespace tessarin {

// Every push button inside the control, depth first: all children of a control before the control itself.
void ForEachPushButton(QWidget *Control, const std::function<void(QPushButton *)> &Action);

class TBaseForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBaseForm(QWidget *parent = nullptr);

    // Base behaviour: disables the enabled push buttons (marking them) and later re-enables only those,
    // giving the focus back to the button that had it.
    virtual void EnableButtons(bool Value);

protected:
    // Embedded in another window (a page in a tab), the form leaves Escape and Enter to its controls
    // instead of closing itself or clicking a default button.
    void keyPressEvent(QKeyEvent *event) override;

    QPointer<QAbstractButton> FActiveControl;
};

// A handler's frame: the form's buttons are disabled (on a page, the driver's sequence lock is held) while
// the object lives, and given back the state they had when the handler ends, however it ends (a "Прервать"
// button that the handler enables for its run is disabled again).
class TButtonsDisabled
{
public:
    explicit TButtonsDisabled(TBaseForm *Form) : FForm(Form) { FForm->EnableButtons(false); }
    ~TButtonsDisabled() { FForm->EnableButtons(true); }
    TButtonsDisabled(const TButtonsDisabled &) = delete;
    TButtonsDisabled &operator=(const TButtonsDisabled &) = delete;

private:
    TBaseForm *FForm;
};

} // namespace tessarin
