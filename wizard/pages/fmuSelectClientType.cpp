/*
 * Asks whether the registration is for a legal entity or an individual entrepreneur, stores the
 * choice in the controller's Yur flag and goes to the FFD page.
 */
#include "fmuSelectClientType.h"

#include "FormKit.h"
#include "untController.h"

#include <QListWidget>

namespace orvelle {

namespace kit = tessarin::kit;

TfmSelectClientType::TfmSelectClientType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectClientType"));
    setWindowTitle(tr("Выберите тип работы"));

    listBox = kit::List(this, "listBox", {tr("Юридическое лицо"), tr("Индивидуальный предприниматель")});
    listBox->setFrameShape(QFrame::NoFrame);
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(16);
    bold.setBold(true);
    listBox->setFont(bold);
    listBox->setUniformItemSizes(true);
    for (int i = 0; i < listBox->count(); ++i)
        listBox->item(i)->setSizeHint(QSize(0, 30));
    // Two 30-pixel rows plus 4 pixels, so both items show without scrolling.
    listBox->setFixedSize(400, 2 * 30 + 4);
    connect(listBox, &QListWidget::itemDoubleClicked, this, [] { CallHandler([] { Controller().Next(); }); });
    setMinimumSize(listBox->width() + 20, listBox->height() + 40);
}

void TfmSelectClientType::FillPage()
{
    // The first row is preselected, so Next always has a current row.
    listBox->setCurrentRow(0);
}

void TfmSelectClientType::FormShow()
{
    listBox->setFocus();
    FormResize();
}

void TfmSelectClientType::FormResize()
{
    // Centres the list across the page, 16 pixels from the top. For example, a 600-pixel page puts
    // the 400-pixel list at x 100.
    listBox->move((width() - listBox->width()) / 2, 16);
}

void TfmSelectClientType::resizeEvent(QResizeEvent *event)
{
    TParamPage::resizeEvent(event);
    FormResize();
}

void TfmSelectClientType::Next()
{
    // Row 0, the legal entity, sets Yur; the other row clears it.
    Controller().Yur = listBox->currentRow() == 0;
    Controller().NextPageClass = TPageClass("TfmFFD");
}

} // namespace orvelle
