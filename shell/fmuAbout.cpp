#include "fmuAbout.h"

#include "FormKit.h"
#include "Prompts.h"
#include "VersionInfo.h"
#include "untDriver.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace tessarin {

QString TfmAbout::URL()
{
    return QStringLiteral("https://vendra.example/");
}

TfmAbout::TfmAbout(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(tr("О программе"));
    setMinimumWidth(368);
    setMaximumWidth(703);

    QLabel *Image1 = kit::Label(this, "Image1", QStringLiteral("Vendra"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumHeight(120);
    Image1->setStyleSheet(QStringLiteral("background-color: rgb(0, 124, 176); color: white; font-size: 28pt;"));
    QLabel *lblHeading = kit::Label(this, "lblHeading", tr("Тест драйвера кассовой техники"));
    QFont f = lblHeading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    lblHeading->setFont(f);
    QLabel *lblVersionDrv = kit::Label(this, "lblVersionDrv", tr("Версия драйвера:"));
    lblVersionDrv2 = kit::Label(this, "lblVersionDrv2");
    // The driver component shipped with the programs answers from a simulated register: no real register is
    // reached, nothing is printed and no data reach an OFD.
    QLabel *lblRegister = kit::Label(this, "lblRegister", tr("ККТ:"));
    lblRegister2 = kit::Label(this, "lblRegister2",
                              tr("имитатор ККТ: настоящая ККТ не подключается, печать и обмен с ОФД имитируются"));
    lblRegister2->setWordWrap(true);
    QLabel *lblVersionTest = kit::Label(this, "lblVersionTest", tr("Версия теста драйвера:"));
    lblVersionTest2 = kit::Label(this, "lblVersionTest2");
    QLabel *lblWeb = kit::Label(this, "lblWeb", tr("Web-сайт: "));
    lblURL = kit::Label(this, "lblURL", QStringLiteral("<a href=\"%1\">%1</a>").arg(URL()));
    lblURL->setTextFormat(Qt::RichText);
    lblURL->setOpenExternalLinks(false);
    connect(lblURL, &QLabel::linkActivated, this, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    btnOK = kit::Button(this, "btnOK", QStringLiteral("OK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    kit::Column{
        Image1,
        lblHeading,
        kit::Form{{lblVersionDrv, lblVersionDrv2},
                  {lblRegister, lblRegister2},
                  {lblVersionTest, lblVersionTest2},
                  {lblWeb, lblURL}},
        kit::Stretch{},
        kit::Row{kit::Stretch{}, btnOK},
    }
        .attachTo(this);

    // A fixed box of the size its content needs.
    kit::FitToContent(this);
    setFixedSize(size());
}

void ShowAboutBox(QWidget *Parent, const QString &Caption, const QStringList &Lines, int Count)
{
    Q_UNUSED(Caption);
    Q_UNUSED(Lines);
    Q_UNUSED(Count);
    TfmAbout box(Parent);
    // The driver component's own version; a driver that cannot be created leaves the line empty (its error
    // is shown by the next operation).
    QString driverVersion;
    try {
        driverVersion = Driver().DriverVersion();
    } catch (...) {
    }
    box.lblVersionDrv2->setText(driverVersion);
    box.lblVersionTest2->setText(GetModuleVersion());
    Prompts::Exec(box);
}

} // namespace tessarin
