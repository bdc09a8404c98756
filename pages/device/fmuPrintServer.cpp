/*
 * Connects the driver to a print server on a named computer, locks or releases COM ports there,
 * and creates or frees the driver object. The port list holds COM1..COM256 with the number as item
 * data; it is filled in the constructor and again in Initialize. On a show that is not
 * spontaneous, the page loads the driver's port and computer name into its controls, but only when
 * a driver object already exists. Commands that are a single driver call go through Run.
 */
#include "fmuPrintServer.h"

#include "CompName.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "untDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace tessarin {

TfmPrintServer::TfmPrintServer(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintServer"));
    setWindowTitle(tr("Сервер печати"));

    edtComputerName = kit::Edit(this, "edtComputerName", {.maxLength = 4096});
    btnComputerName = kit::Button(this, "btnComputerName", QStringLiteral("..."));
    // The width is the advance of four dots plus 16 pixels, enough for the "..." caption and its
    // margins.
    btnComputerName->setMaximumWidth(btnComputerName->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    cbCOMNumber = kit::Combo(this, "cbCOMNumber");
    FillComNumbers();
    btnServerConnect = kit::Button(this, "btnServerConnect", tr("Подключиться к серверу"));
    btnServerDisconnect = kit::Button(this, "btnServerDisconnect", tr("Отключиться от сервера"));
    btnLockPort = kit::Button(this, "btnLockPort", tr("Занять порт"));
    btnUnlockPort = kit::Button(this, "btnUnlockPort", tr("Освободить порт"));
    btnAdminUnlockPort = kit::Button(this, "btnAdminUnlockPort", tr("Освободить порт (администратор)"));
    btnAdminUnlockPorts = kit::Button(this, "btnAdminUnlockPorts", tr("Освободить порты (администратор)"));
    btnCreateDriver = kit::Button(this, "btnCreateDriver", tr("Создать драйвер"));
    btnDeleteDriver = kit::Button(this, "btnDeleteDriver", tr("Удалить драйвер"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblComputerName", tr("Имя компьютера:"), kit::Row{kit::Stretched(edtComputerName), btnComputerName}.noMargins()},
                {"lblCOMNumber", tr("COM порт:"), cbCOMNumber},
            },
            kit::Stretch{},
        }),
        kit::Buttons{btnServerConnect, btnServerDisconnect, btnLockPort, btnUnlockPort, btnAdminUnlockPort,
                     btnAdminUnlockPorts, btnCreateDriver, btnDeleteDriver},
    }.attachTo(this);

    BindClick(btnComputerName, this, &TfmPrintServer::btnComputerNameClick);
    BindClick(btnServerConnect, this, &TfmPrintServer::btnServerConnectClick);
    BindClick(btnServerDisconnect, this, &TfmPrintServer::btnServerDisconnectClick);
    BindClick(btnLockPort, this, &TfmPrintServer::btnLockPortClick);
    BindClick(btnUnlockPort, this, &TfmPrintServer::btnUnlockPortClick);
    BindClick(btnAdminUnlockPort, this, &TfmPrintServer::btnAdminUnlockPortClick);
    BindClick(btnAdminUnlockPorts, this, &TfmPrintServer::btnAdminUnlockPortsClick);
    BindClick(btnCreateDriver, this, &TfmPrintServer::btnCreateDriverClick);
    BindClick(btnDeleteDriver, this, &TfmPrintServer::btnDeleteDriverClick);
}

void TfmPrintServer::Initialize() { FillComNumbers(); }

void TfmPrintServer::FillComNumbers()
{
    cbCOMNumber->clear();
    // The item at index n-1 is COMn, so list index and port number always differ by one.
    for (int n = 1; n <= 256; ++n)
        cbCOMNumber->addItem(QStringLiteral("COM%1").arg(n), n);
}

void TfmPrintServer::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring a minimized window.
    // Only other shows reload the controls from the driver.
    if (!event->spontaneous())
        CallHandler([this] { FormShow(); });
}

void TfmPrintServer::FormShow()
{
    // Without this check, reading the properties would go through Driver(), and merely showing the
    // page would create the object.
    if (!DriverExists())
        return;
    const int com = Driver().ComNumber();
    // A port outside 1..count leaves no selection: port 3 selects index 2, while port 0 or 300
    // gives -1.
    cbCOMNumber->setCurrentIndex(com >= 1 && com <= cbCOMNumber->count() ? com - 1 : -1);
    edtComputerName->setText(Driver().ComputerName());
}

// The guard is held for the whole call. The method's int result is dropped, so any error is
// reported only by the driver itself.
void TfmPrintServer::Run(int (Tambrel::TQuorin::*Method)())
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    (d.*Method)();
}

void TfmPrintServer::btnComputerNameClick()
{
    QString name = edtComputerName->text();
    // The name is written back only when BrowseComputer returns true, so a cancelled dialog keeps
    // the typed text.
    if (BrowseComputer(this, name, GetRes(QT_TRANSLATE_NOOP("Res", "Укажите имя компьютера")), -1))
        edtComputerName->setText(name);
}

void TfmPrintServer::btnServerConnectClick()
{
    const TButtonsDisabled frame(this);
    // The name is copied to the driver on every connect, so edits made after FormShow take effect.
    Driver().setComputerName(edtComputerName->text());
    Driver().ServerConnect();
}

void TfmPrintServer::btnLockPortClick()
{
    const TButtonsDisabled frame(this);
    // A list without a selection keeps the driver's own port.
    if (cbCOMNumber->currentIndex() >= 0)
        Driver().setComNumber(cbCOMNumber->currentIndex() + 1);
    Driver().LockPort();
}

void TfmPrintServer::btnServerDisconnectClick() { Run(&Tambrel::TQuorin::ServerDisconnect); }
void TfmPrintServer::btnUnlockPortClick() { Run(&Tambrel::TQuorin::UnlockPort); }
void TfmPrintServer::btnAdminUnlockPortClick() { Run(&Tambrel::TQuorin::AdminUnlockPort); }
void TfmPrintServer::btnAdminUnlockPortsClick() { Run(&Tambrel::TQuorin::AdminUnlockPorts); }

// The driver object is created (when it does not exist) and its component instantiated.
void TfmPrintServer::btnCreateDriverClick() { Driver(); }

// The object goes, with every property written to it; the next use anywhere creates a new one. Refused while
// an operation uses it: a page's handler that is still running (a long listing lets the window work on) or a
// worker thread.
void TfmPrintServer::btnDeleteDriverClick()
{
    // The lock is tested only when a driver exists. With no driver, FreeDriver is called directly.
    // A refusal throws before FreeDriver, so the object stays as it was.
    if (DriverExists() && DriverSequenceLock().heldByCurrentThread())
        throw Exception(GetRes(QT_TRANSLATE_NOOP(
            "Res", "Объект драйвера используется выполняющейся операцией: дождитесь её окончания или остановите её")));
    FreeDriver();
}

} // namespace tessarin
