/*
 * Builds the header page, which prints the parts of a document through the driver. These parts are
 * a titled and numbered heading, the cliche, the trailer text and the end of the document. Only
 * the title handler looks at a command's result. The cliche, trailer and end handlers send their
 * command and ignore what comes back.
 */
#include "fmuPrintHeader.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmPrintHeader::TfmPrintHeader(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintHeader"));
    setWindowTitle(tr("Клише"));

    edtDocumentName = kit::Edit(this, "edtDocumentName", {.text = tr("Заголовок документа"), .maxLength = 4096});
    // Any int is accepted and sent as DocumentNumber.
    seDocumentNumber = kit::Spin(this, "seDocumentNumber", INT_MIN, INT_MAX, 0);
    // Filled only by the title handler, and only when its command returns 0.
    edtOpenDocumentNumber = kit::Edit(this, "edtOpenDocumentNumber", {.readOnly = true});
    chkFinishDocumentMode = kit::Check(this, "chkFinishDocumentMode", tr("С рекламным текстом"), true);

    auto *btnPrintDocumentTitle = kit::Button(this, "btnPrintDocumentTitle", tr("Печать заголовка"));
    auto *btnPrintCliche = kit::Button(this, "btnPrintCliche", tr("Печать клише"));
    auto *btnPrintTrailer = kit::Button(this, "btnPrintTrailer", tr("Печать рекламного текста"));
    auto *btnFinishDocument = kit::Button(this, "btnFinishDocument", tr("Конец документа"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblDocumentName", tr("Заголовок:"), edtDocumentName},
                {"lblDocumentNumber", tr("Номер документа:"), seDocumentNumber},
                {"lblOpenDocumentNumber", tr("Сквозной номер:"), edtOpenDocumentNumber},
                {chkFinishDocumentMode},
            },
            kit::Stretch{},
        }),
        kit::Buttons{btnPrintDocumentTitle, btnPrintCliche, btnPrintTrailer, btnFinishDocument},
    }.attachTo(this);

    BindClick(btnPrintDocumentTitle, this, &TfmPrintHeader::btnPrintDocumentTitleClick);
    BindClick(btnPrintCliche, this, &TfmPrintHeader::btnPrintClicheClick);
    BindClick(btnPrintTrailer, this, &TfmPrintHeader::btnPrintTrailerClick);
    BindClick(btnFinishDocument, this, &TfmPrintHeader::btnFinishDocumentClick);
}

void TfmPrintHeader::btnPrintDocumentTitleClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setDocumentNumber(seDocumentNumber->value());
    d.setDocumentName(edtDocumentName->text());
    // On a result of 0, the register's running document number is read and shown. Any other result
    // clears the field, so no number from an earlier title remains.
    if (d.PrintDocumentTitle() == 0)
        edtOpenDocumentNumber->setText(QString::number(d.OpenDocumentNumber()));
    else
        edtOpenDocumentNumber->clear();
}

void TfmPrintHeader::btnPrintClicheClick()
{
    const TButtonsDisabled frame(this);
    Driver().PrintCliche();
}

void TfmPrintHeader::btnPrintTrailerClick()
{
    const TButtonsDisabled frame(this);
    Driver().PrintTrailer();
}

void TfmPrintHeader::btnFinishDocumentClick()
{
    const TButtonsDisabled frame(this);
    // A checked box sends mode 1 and a clear box sends 0. The mode is written only just before the
    // end-of-document command, and only by this handler.
    Driver().setFinishDocumentMode(chkFinishDocumentMode->isChecked() ? 1 : 0);
    Driver().FinishDocument();
}

} // namespace tessarin
