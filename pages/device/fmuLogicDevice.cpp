/*
 * Edits the driver's logical devices through a form whose fields mirror the driver's LD
 * properties. SetLDParams copies the form into the driver, and GetLDParams copies the driver back
 * into the form. Each button sets the number or index it needs, calls one driver method and, for
 * most buttons, refreshes the form. The COM list holds COM1 to COM256 at indices 0 to 255, and the
 * baud list's position is the value the driver receives.
 */
#include "fmuLogicDevice.h"

#include "CompName.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "untDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

namespace {

constexpr int kComCount = 256;

// Order matters here: the driver gets the position, not the text, so "9600" is sent as 2 and
// "921600" as 9.
const QStringList kBaudRates = {"2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800",
                                "921600"};

} // namespace

TfmLogicDevice::TfmLogicDevice(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmLogicDevice"));
    setWindowTitle(tr("ЛУ"));

    edtLDName = kit::Edit(this, "edtLDName", {.maxLength = 4096});
    seLDNumber = kit::Spin(this, "seLDNumber", INT_MIN, INT_MAX, 1);
    seLDIndex = kit::Spin(this, "seLDIndex", INT_MIN, INT_MAX, 0);
    edtLDCount = kit::Edit(this, "edtLDCount", {.readOnly = true});
    cbComNumber = kit::Combo(this, "cbComNumber");
    FillComNumbers();
    cbBaudRate = kit::Combo(this, "cbBaudRate", kBaudRates);
    seTimeout = kit::Spin(this, "seTimeout", INT_MIN, INT_MAX, 1);
    edtComputerName = kit::Edit(this, "edtComputerName", {.maxLength = 4096});
    btnComputerName = kit::Button(this, "btnComputerName", QStringLiteral("..."));
    // Keeps the button narrow: the width of four dots plus 16 pixels.
    btnComputerName->setMaximumWidth(btnComputerName->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);

    btnAddLD = kit::Button(this, "btnAddLD", tr("Добавить ЛУ"));
    btnDeleteLD = kit::Button(this, "btnDeleteLD", tr("Удалить ЛУ"));
    btnSetParamLD = kit::Button(this, "btnSetParamLD", tr("Установить параметры ЛУ"));
    btnGetParamLD = kit::Button(this, "btnGetParamLD", tr("Получить параметры ЛУ"));
    btnSetActiveLD = kit::Button(this, "btnSetActiveLD", tr("Установить активное ЛУ"));
    btnGetActiveLD = kit::Button(this, "btnGetActiveLD", tr("Получить активное ЛУ"));
    btnGetCountLD = kit::Button(this, "btnGetCountLD", tr("Количество ЛУ"));
    btnEnumLD = kit::Button(this, "btnEnumLD", tr("Перечислить ЛУ"));

    // "СOM порт:" begins with the Cyrillic С, then the Latin O and M.
    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblLDName", tr("Название:"), edtLDName},
                {"lblLDNumber", tr("Номер:"), seLDNumber},
                {"lblLDIndex", tr("Индекс:"), seLDIndex},
                {"lblLDCount", tr("Количество:"), edtLDCount},
                {"lblComNumber", tr("\u0421OM порт:"), cbComNumber},
                {"lblBaudRate", tr("Скорость:"), cbBaudRate},
                {"lblTimeout", tr("Таймаут:"), seTimeout},
                {"lblComputerName", tr("Компьютер:"), kit::Row{kit::Stretched(edtComputerName), btnComputerName}.noMargins()},
            },
            kit::Stretch{},
        }),
        kit::Buttons{btnAddLD, btnDeleteLD, btnSetParamLD, btnGetParamLD, btnSetActiveLD, btnGetActiveLD,
                     btnGetCountLD, btnEnumLD},
    }.attachTo(this);

    BindClick(btnComputerName, this, &TfmLogicDevice::btnComputerNameClick);
    BindClick(btnAddLD, this, &TfmLogicDevice::btnAddLDClick);
    BindClick(btnDeleteLD, this, &TfmLogicDevice::btnDeleteLDClick);
    BindClick(btnSetParamLD, this, &TfmLogicDevice::btnSetParamLDClick);
    BindClick(btnGetParamLD, this, &TfmLogicDevice::btnGetParamLDClick);
    BindClick(btnSetActiveLD, this, &TfmLogicDevice::btnSetActiveLDClick);
    BindClick(btnGetActiveLD, this, &TfmLogicDevice::btnGetActiveLDClick);
    BindClick(btnGetCountLD, this, &TfmLogicDevice::btnGetCountLDClick);
    BindClick(btnEnumLD, this, &TfmLogicDevice::btnEnumLDClick);
}

// Refills the list. Once the first item goes into the cleared list it becomes current, so COM1 is
// selected after the refill.
void TfmLogicDevice::Initialize() { FillComNumbers(); }

void TfmLogicDevice::FillComNumbers()
{
    cbComNumber->clear();
    for (int n = 1; n <= kComCount; ++n)
        cbComNumber->addItem(QStringLiteral("COM%1").arg(n), n);
}

// A list without a selection (the driver's value lies outside it) leaves the driver's value as it is.
void TfmLogicDevice::SetLDParams()
{
    TDriver &d = Driver();
    // LDNumber is not written here; callers that need it set it first.
    d.setLDName(edtLDName->text());
    if (cbBaudRate->currentIndex() >= 0)
        d.setLDBaudrate(cbBaudRate->currentIndex());
    // For example, COM3 sits at index 2 and is sent as 3.
    if (cbComNumber->currentIndex() >= 0)
        d.setLDComNumber(cbComNumber->currentIndex() + 1);
    d.setLDComputerName(edtComputerName->text());
    d.setLDTimeout(seTimeout->value());
}

void TfmLogicDevice::GetLDParams()
{
    TDriver &d = Driver();
    edtLDName->setText(d.LDName());
    seLDNumber->setValue(d.LDNumber());
    const int com = d.LDComNumber();
    // A port outside 1 to the item count, such as 0 or 300, leaves the list without a selection.
    // The baud index must lie in 0 to 9 in the same way.
    cbComNumber->setCurrentIndex(com >= 1 && com <= cbComNumber->count() ? com - 1 : -1);
    const int baud = d.LDBaudrate();
    cbBaudRate->setCurrentIndex(baud >= 0 && baud < cbBaudRate->count() ? baud : -1);
    edtLDCount->setText(QString::number(d.LDCount()));
    seLDIndex->setValue(d.LDIndex());
    edtComputerName->setText(d.LDComputerName());
    seTimeout->setValue(d.LDTimeout());
}

// Method is a pointer to a TQuorin member, called on the driver. Its result code is discarded, so
// GetParams refreshes the form even after a failed call.
void TfmLogicDevice::Run(int (Tambrel::TQuorin::*Method)(), bool SetNumber, bool GetParams)
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    if (SetNumber)
        d.setLDNumber(seLDNumber->value());
    (d.*Method)();
    if (GetParams)
        GetLDParams();
}

void TfmLogicDevice::btnComputerNameClick()
{
    QString name = edtComputerName->text();
    // The name is edited in place and reaches the field only when BrowseComputer returns true.
    if (BrowseComputer(this, name, GetRes(QT_TRANSLATE_NOOP("Res", "Укажите имя компьютера")), -1))
        edtComputerName->setText(name);
}

void TfmLogicDevice::btnAddLDClick()
{
    const TButtonsDisabled frame(this);
    // The new device takes the form's parameters but not the spin's number. The form is read back
    // after AddLD so it shows the driver's values.
    SetLDParams();
    Driver().AddLD();
    GetLDParams();
}

void TfmLogicDevice::btnSetParamLDClick()
{
    const TButtonsDisabled frame(this);
    // The number is set before SetLDParams and the call. The form is not refreshed afterwards.
    Driver().setLDNumber(seLDNumber->value());
    SetLDParams();
    Driver().SetParamLD();
}

void TfmLogicDevice::btnEnumLDClick()
{
    const TButtonsDisabled frame(this);
    // EnumLD uses the index spin, not the number. The form then shows the device the driver
    // reports.
    Driver().setLDIndex(seLDIndex->value());
    Driver().EnumLD();
    GetLDParams();
}

// Delete, get-parameters and set-active act on the spin's number. The last two buttons set no
// number and only read the form back.
void TfmLogicDevice::btnDeleteLDClick() { Run(&Tambrel::TQuorin::DeleteLD, true, true); }
void TfmLogicDevice::btnGetParamLDClick() { Run(&Tambrel::TQuorin::GetParamLD, true, true); }
void TfmLogicDevice::btnSetActiveLDClick() { Run(&Tambrel::TQuorin::SetActiveLD, true, true); }
void TfmLogicDevice::btnGetActiveLDClick() { Run(&Tambrel::TQuorin::GetActiveLD, false, true); }
void TfmLogicDevice::btnGetCountLDClick() { Run(&Tambrel::TQuorin::GetCountLD, false, true); }

} // namespace tessarin
