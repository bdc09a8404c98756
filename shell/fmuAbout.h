#pragma once
// The About box.

#include "BaseForm.h"

#include <QStringList>

class QLabel;
class QPushButton;

namespace tessarin {

class TfmAbout : public TBaseForm
{
    Q_OBJECT
public:
    explicit TfmAbout(QWidget *parent = nullptr);

    QLabel *lblVersionDrv2;
    QLabel *lblRegister2;
    QLabel *lblVersionTest2;
    QLabel *lblURL;
    QPushButton *btnOK;

    static QString URL();
};

// Shows the About box modally, owned by the given window: the driver component's version, that the register
// it drives is the simulated one, and the program's own version. The caption and lines are not shown.
void ShowAboutBox(QWidget *Parent, const QString &Caption, const QStringList &Lines, int Count);

} // namespace tessarin
