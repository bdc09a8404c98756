#include "fmuAbout.h"

#include "VersionInfo.h"

#include <QDesktopServices>
#include <QGridLayout>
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
    setWindowTitle(QStringLiteral("О программе"));
    setMinimumWidth(368);
    setMaximumWidth(703);

    auto *layout = new QGridLayout(this);

    auto *Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumHeight(120);
    Image1->setText(QStringLiteral("Vendra"));
    Image1->setStyleSheet(QStringLiteral("background-color: rgb(0, 124, 176); color: white; font-size: 28pt;"));
    layout->addWidget(Image1, 0, 0, 1, 2);

    auto *lblHeading = new QLabel(QStringLiteral("Тест драйвера кассовой техники"), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QFont f = lblHeading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    lblHeading->setFont(f);
    layout->addWidget(lblHeading, 1, 0, 1, 2);

    auto *lblVersionDrv = new QLabel(QStringLiteral("Версия драйвера:"), this);
    lblVersionDrv->setObjectName(QStringLiteral("lblVersionDrv"));
    lblVersionDrv2 = new QLabel(this);
    lblVersionDrv2->setObjectName(QStringLiteral("lblVersionDrv2"));
    layout->addWidget(lblVersionDrv, 2, 0);
    layout->addWidget(lblVersionDrv2, 2, 1);

    auto *lblVersionTest = new QLabel(QStringLiteral("Версия теста драйвера:"), this);
    lblVersionTest->setObjectName(QStringLiteral("lblVersionTest"));
    lblVersionTest2 = new QLabel(this);
    lblVersionTest2->setObjectName(QStringLiteral("lblVersionTest2"));
    layout->addWidget(lblVersionTest, 3, 0);
    layout->addWidget(lblVersionTest2, 3, 1);

    auto *lblWeb = new QLabel(QStringLiteral("Web-сайт: "), this);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    lblURL = new QLabel(this);
    lblURL->setObjectName(QStringLiteral("lblURL"));
    lblURL->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(URL()));
    lblURL->setTextFormat(Qt::RichText);
    lblURL->setOpenExternalLinks(false);
    connect(lblURL, &QLabel::linkActivated, this, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    layout->addWidget(lblWeb, 4, 0);
    layout->addWidget(lblURL, 4, 1);

    layout->setRowStretch(5, 1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOK, 6, 1, Qt::AlignRight);

    resize(368, 616);
    setFixedHeight(616);
}

void ShowAboutBox(QWidget *Parent, const QString &Caption, const QStringList &Lines, int Count)
{
    Q_UNUSED(Caption);
    Q_UNUSED(Lines);
    Q_UNUSED(Count);
    TfmAbout box(Parent);
    box.lblVersionDrv2->setText(GetModuleVersion());
    box.lblVersionTest2->setText(GetModuleVersion());
    box.exec();
}

} // namespace tessarin
