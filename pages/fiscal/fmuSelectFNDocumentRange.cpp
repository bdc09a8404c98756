/*
 * A modal dialog that asks for a range of fiscal storage document numbers.
 * QuerySelectFNDocumentRange builds a fresh dialog on the stack. SetLast fills in the spin boxes'
 * ranges, their start values and the info label. After OK, the caller reads First and Last. Two
 * slots keep the pair in order by moving each box's bound along with the other box's value.
 */
#include "fmuSelectFNDocumentRange.h"

#include "FormKit.h"
#include "Prompts.h"
#include "untPages.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace tessarin {

TfmSelectFNDocumentRange::TfmSelectFNDocumentRange(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("fmSelectFNDocumentRange"));
    setWindowTitle(tr("Выберите диапазон документов"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblFNInfo = kit::Label(this, "lblFNInfo");
    lblSelect = kit::Label(this, "lblSelect", tr("Выберите диапазон документов:"));
    edtFirstDocumentNumber = kit::Spin(this, "edtFirstDocumentNumber", 1, 1, 1);
    edtLastDocumentNumber = kit::Spin(this, "edtLastDocumentNumber", 1, 1, 1);
    btnOK = kit::Button(this, "btnOK", tr("OK"));
    btnOK->setDefault(true);
    btnCancel = kit::Button(this, "btnCancel", tr("Отмена"));

    kit::Column{
        lblFNInfo,
        lblSelect,
        kit::Row{kit::Stretched(edtFirstDocumentNumber), kit::Label(this, "lblDash", QStringLiteral("-")),
                 kit::Stretched(edtLastDocumentNumber)},
        kit::Stretch{},
        kit::Row{kit::Stretch{}, btnOK, btnCancel},
    }.attachTo(this);
    resize(242, 117);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtFirstDocumentNumber, &QSpinBox::valueChanged, this,
            &TfmSelectFNDocumentRange::udFirstDocumentNumberChanging);
    connect(edtLastDocumentNumber, &QSpinBox::valueChanged, this,
            &TfmSelectFNDocumentRange::udLastDocumentNumberChanging);
}

void TfmSelectFNDocumentRange::SetLast(int Last)
{
    const int last = qMax(1, Last);
    edtFirstDocumentNumber->setRange(1, last);
    edtLastDocumentNumber->setRange(1, last);
    edtLastDocumentNumber->setValue(last);
    edtFirstDocumentNumber->setValue(1);
    lblFNInfo->setText(tr("В ФН доступно %n документов", nullptr, Last));
}

int TfmSelectFNDocumentRange::First() const
{
    return edtFirstDocumentNumber->value();
}

int TfmSelectFNDocumentRange::Last() const
{
    return edtLastDocumentNumber->value();
}

// The first number goes no higher than the last, and the last no lower than the first.
void TfmSelectFNDocumentRange::udFirstDocumentNumberChanging()
{
    // For example, raising the first number to 20 makes 20 the lowest allowed last number, so the
    // last box can no longer be set to 10.
    edtLastDocumentNumber->setMinimum(edtFirstDocumentNumber->value());
}

void TfmSelectFNDocumentRange::udLastDocumentNumberChanging()
{
    edtFirstDocumentNumber->setMaximum(edtLastDocumentNumber->value());
}

bool QuerySelectFNDocumentRange(int &First, int &Last, QWidget *parent)
{
    if (Last < 1) {
        // An empty storage: there is no range to offer, and document 1 is not there to read.
        Prompts::Information(parent, ApplicationTitle(), TfmSelectFNDocumentRange::tr("В ФН нет документов"));
        return false;
    }
    TfmSelectFNDocumentRange dialog(parent);
    // The caller's First is not offered: the dialog always opens at 1.
    dialog.SetLast(Last);
    if (Prompts::Exec(dialog) != QDialog::Accepted)
        return false;
    First = dialog.First();
    Last = dialog.Last();
    return true;
}

} // namespace tessarin
