/*
 * Shows the connected register's name and serial number and the list of jobs, and on Next records
 * the chosen job in the controller and names the page to go to. FormShow clears the registration
 * parameters and rebuilds the five fixed jobs. It adds a sixth, the OFD link setup, only when the
 * model parameter read from the driver is positive, and disconnects the driver when that read
 * block ends. Next maps the row number to the job, so the list order in FormShow and the cases in
 * Next must stay in step.
 */
#include "fmuSelectWorkType.h"

#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>

namespace orvelle {

TfmSelectWorkType::TfmSelectWorkType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectWorkType"));
    setWindowTitle(QStringLiteral("Выберите тип работы"));

    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(16);
    bold.setBold(true);

    lblDevice = new QLabel(this);
    lblDevice->setObjectName(QStringLiteral("lblDevice"));
    lblDevice->setFont(bold);
    lblDevice->setWordWrap(true); // a long name and serial number wrap instead of being cut
    lblDevice->setGeometry(0, 8, 400, 24);

    listBox = new QListWidget(this);
    listBox->setObjectName(QStringLiteral("listBox"));
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setFont(bold);
    listBox->setUniformItemSizes(true);
    // Room for six 30-pixel rows plus 4 pixels, the most the list can hold when the OFD row is
    // added.
    listBox->setGeometry(0, 40, 400, 6 * 30 + 4);
    // Any double-clicked row moves forward; Next reads the current row, not the clicked item.
    connect(listBox, &QListWidget::itemDoubleClicked, this, [] { Controller().Next(); });

    setMinimumSize(listBox->width() + 20, listBox->geometry().bottom() + 20);
    FormResize();
}

void TfmSelectWorkType::FormShow()
{
    TController &c = Controller();
    // btnNextClick sets PrevPage to the page it left before ShowPage runs this handler, so this
    // assignment wins. "< Назад" then leads to the connect page whenever that page is registered,
    // whichever way this page was reached.
    if (TParamPage *connect = c.FindPageByClass(TPageClass("TfmConnectDevice")))
        PrevPage = connect;
    c.ClearRegParams();

    // The list is rebuilt on every show, so the OFD row follows the device connected now, not an
    // earlier one.
    listBox->clear();
    for (const char *text : {"Регистрация новой ККТ", "Перерегистрация ККТ без замены ФН", "Перерегистрация ККТ с заменой ФН",
                             "Отчет о текущем состоянии расчетов", "Закрытие архива ФН"}) {
        auto *item = new QListWidgetItem(QString::fromUtf8(text), listBox);
        item->setSizeHint(QSize(0, 30));
    }
    {
        Tambrel::TQuorin &d = Driver();
        // The guard disconnects the driver on any exit from this block, so the page never leaves a
        // connection open.
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        d.setModelParamNumber(73);
        Check(d.ReadModelParamValue());
        // Cleared on every show and set only for a positive value, so an earlier device's setting
        // never carries over.
        c.RegParams.OFDEnabled = false;
        if (d.ModelParamValue().toInt() > 0) {
            auto *item = new QListWidgetItem(QStringLiteral("Настройка связи с ОФД"), listBox);
            item->setSizeHint(QSize(0, 30));
            c.RegParams.OFDEnabled = true;
        }
    }
    listBox->setCurrentRow(0);
    listBox->setFocus();
    lblDevice->setText(c.KKTName + QStringLiteral(", зав. номер ") + c.KKTSN);
    FormResize();
}

void TfmSelectWorkType::FormResize()
{
    // The list is centred; the device line starts at its left edge and reaches to the page's right edge,
    // as high as its text needs; the list follows below it.
    const int left = qMax(0, (width() - listBox->width()) / 2);
    const int labelWidth = qMax(listBox->width(), width() - left - 8);
    lblDevice->setGeometry(left, 8, labelWidth, qMax(24, lblDevice->heightForWidth(labelWidth)));
    // bottom() is the label's last pixel, so adding 9 leaves an 8-pixel gap above the list.
    listBox->move(left, lblDevice->geometry().bottom() + 9);
}

void TfmSelectWorkType::resizeEvent(QResizeEvent *event)
{
    TParamPage::resizeEvent(event);
    FormResize();
}

void TfmSelectWorkType::Next()
{
    TController &c = Controller();
    c.IsOFDSettingMode = false;
    // Rows 0 to 4 are the fixed jobs in FormShow's order, and row 5 exists only when the OFD row
    // was added. With no row (-1), NextPageClass keeps its earlier value.
    switch (listBox->currentRow()) {
    case 0:
        // A first registration never carries the "new storage" mark of an earlier work of this run.
        c.RegParams.FirstTime = true;
        c.RegParams.NewFN = false;
        c.NextPageClass = TPageClass("TFmCheckStatusBeforeRegistration");
        break;
    case 1:
    case 2:
        c.RegParams.FirstTime = false;
        c.RegParams.NewFN = listBox->currentRow() == 2;
        // In J4 mode, both re-registration jobs go to the J4 parameters page instead of the status
        // check.
        c.NextPageClass = c.J4Mode ? TPageClass("TfmKKTParamsJ4") : TPageClass("TFmCheckStatusBeforeReRegistration");
        break;
    case 3:
        c.NextPageClass = TPageClass("TfmCalculationStateReport");
        break;
    case 4:
        c.NextPageClass = TPageClass("TFmCheckStatusBeforeCloseFN");
        break;
    case 5:
        c.IsOFDSettingMode = true;
        c.NextPageClass = TPageClass("TfmOFDParams");
        break;
    default:
        break;
    }
}

} // namespace orvelle
