#include "ExPaymentsForm.h"

#include "FormKit.h"
#include "Prompts.h"
#include "untPages.h"
#include "untUtil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <optional>

namespace tessarin {

namespace {

constexpr int kSummMaxLength = 16;

} // namespace

TExPaymentsForm::TExPaymentsForm(const QString &FormName, int First, int Last,
                                 const std::function<QString(int)> &EditName, QWidget *parent)
    : TBaseForm(parent), FFirst(First), FLast(Last)
{
    setObjectName(FormName);
    setWindowTitle(tr("Доп. типы оплаты"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // Two columns of labelled sums, the first one the longer.
    std::vector<kit::FormRow> left;
    std::vector<kit::FormRow> right;
    const int rows = (Last - First + 2) / 2;
    for (int i = First; i <= Last; ++i) {
        const QByteArray name = EditName(i).toLatin1();
        QLineEdit *edit = kit::Edit(this, name.constData(), {.text = QStringLiteral("0"), .maxLength = kSummMaxLength});
        FEdits.insert(i, edit);
        FSumm.insert(i, Tambrel::Currency());
        FTexts.insert(i, edit->text());
        (i - First < rows ? left : right).emplace_back(tr("Сумма %1:").arg(i), edit);
    }
    btnOk = kit::Button(this, "btnOk", tr("OK"));
    btnOk->setDefault(true);

    kit::Column{
        kit::Row{kit::Form(std::move(left)), kit::Form(std::move(right))},
        kit::Row{kit::Stretch{}, btnOk},
    }.attachTo(this);

    BindClick(btnOk, this, &TExPaymentsForm::btnOkClick);

    // The sums are valid from creation on: they match the restored texts (a bad text is reported once).
    CallHandler([this] {
        LoadParams();
        TakeRestoredTexts();
    });
}

TExPaymentsForm::~TExPaymentsForm()
{
    CallHandler([this] {
        RevertTexts();
        SaveParams();
    });
}

Tambrel::Currency TExPaymentsForm::Summ(int Index) const
{
    return FSumm.value(Index);
}

QLineEdit *TExPaymentsForm::SummEdit(int Index) const
{
    return FEdits.value(Index);
}

void TExPaymentsForm::UpdateObject()
{
    QMap<int, Tambrel::Currency> parsed;
    for (int i = FFirst; i <= FLast; ++i)
        parsed.insert(i, GetSumm(FEdits[i]->text(), QStringLiteral("Summ%1").arg(i)));
    FSumm = parsed;
    for (int i = FFirst; i <= FLast; ++i)
        FTexts[i] = FEdits[i]->text();
}

// The sums are 0 before: a restored text that is no amount becomes "0", so that the dialog shows what is sent.
void TExPaymentsForm::TakeRestoredTexts()
{
    std::optional<Exception> firstError;
    for (int i = FFirst; i <= FLast; ++i) {
        try {
            FSumm[i] = GetSumm(FEdits[i]->text(), QStringLiteral("Summ%1").arg(i));
        } catch (const Exception &error) {
            if (!firstError)
                firstError = error;
            FEdits[i]->setText(QStringLiteral("0"));
        }
        FTexts[i] = FEdits[i]->text();
    }
    if (firstError)
        throw *firstError;
}

void TExPaymentsForm::RevertTexts()
{
    for (int i = FFirst; i <= FLast; ++i)
        if (FEdits[i]->text() != FTexts[i])
            FEdits[i]->setText(FTexts[i]);
}

int TExPaymentsForm::ShowModal()
{
    const int result = Prompts::Exec(*this);
    RevertTexts(); // after "OK" the texts are those of the sums already
    return result;
}

void TExPaymentsForm::LoadParams()
{
    // Only read when the key is there: reading creates nothing.
    const std::unique_ptr<QSettings> settings = OpenParamsKey();
    if (!ParamsKeyExists(*settings))
        return;
    LoadControlParams(objectName(), this, *settings);
}

void TExPaymentsForm::SaveParams()
{
    const std::unique_ptr<QSettings> settings = OpenParamsKey();
    SaveControlParams(objectName(), this, *settings);
}

void TExPaymentsForm::btnOkClick()
{
    UpdateObject();
    accept();
}

void TExPaymentsForm::reject()
{
    RevertTexts();
    TBaseForm::reject();
}

} // namespace tessarin
