#include "fmuSelectWorkType.h"

#include "FormKit.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmSelectWorkType::TfmSelectWorkType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectWorkType"));
    setWindowTitle(tr("Выберите тип работы"));

    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(16);
    bold.setBold(true);

    lblDevice = kit::Label(this, "lblDevice");
    lblDevice->setFont(bold);
    lblDevice->setWordWrap(true); // a long name and serial number wrap instead of being cut

    listBox = kit::List(this, "listBox");
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setFont(bold);
    listBox->setUniformItemSizes(true);
    listBox->setFixedSize(400, 6 * 30 + 4);
    connect(listBox, &QListWidget::itemDoubleClicked, this, [] { Controller().Next(); });

    // The list is centred; the device line starts at its left edge and reaches to the page's right edge.
    kit::Column{
        kit::Grid{
            {kit::Stretch{}, kit::Span(lblDevice, 2)},
            {nullptr, listBox, kit::Stretch{}},
        },
        kit::Stretch{},
    }.attachTo(this);
}

void TfmSelectWorkType::FormShow()
{
    TController &c = Controller();
    // "< Назад" leads back to where the register was chosen: the network list for a register on the
    // network (the choice is kept there), else the connection page, never into the work just done.
    TParamPage *back = c.IsComConnection ? nullptr : c.FindPageByClass(TPageClass("TfmTCPParams"));
    if (!back)
        back = c.FindPageByClass(TPageClass("TfmConnectDevice"));
    if (back)
        PrevPage = back;
    // The work chosen before stays chosen: coming back here and going on without a new choice goes on with
    // the same work and what was entered in it (a new work starts in Next).
    const int chosen = listBox->currentRow();
    // The register chosen shows before its model is read, not the one of an earlier visit; the device
    // line's height follows its new text at once, not at the next layout pass.
    lblDevice->setText(tr("%1, зав. номер %2").arg(c.KKTName, c.KKTSN));
    if (layout())
        layout()->activate();

    listBox->clear();
    for (const QString &text : {tr("Регистрация новой ККТ"), tr("Перерегистрация ККТ без замены ФН"),
                                tr("Перерегистрация ККТ с заменой ФН"), tr("Отчет о текущем состоянии расчетов"),
                                tr("Закрытие архива ФН")}) {
        auto *item = new QListWidgetItem(text, listBox);
        item->setSizeHint(QSize(0, 30));
    }
    {
        int value = 0;
        RunStep([&value] {
            Tambrel::TQuorin &d = Driver();
            const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
            d.setModelParamNumber(73);
            Check(d.ReadModelParamValue());
            value = d.ModelParamValue().toInt();
        });
        c.RegParams.OFDEnabled = false;
        if (value > 0) {
            auto *item = new QListWidgetItem(tr("Настройка связи с ОФД"), listBox);
            item->setSizeHint(QSize(0, 30));
            c.RegParams.OFDEnabled = true;
        }
    }
    listBox->setCurrentRow(chosen >= 0 && chosen < listBox->count() ? chosen : 0);
    listBox->setFocus();
}

void TfmSelectWorkType::Next()
{
    TController &c = Controller();
    c.ChooseWork(listBox->currentRow());
    c.IsOFDSettingMode = false;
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
