#include "ExPaymentsForm.h"

#include "untPages.h"
#include "untUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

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

    auto *grid = new QGridLayout;
    const int rows = (Last - First + 2) / 2;
    for (int i = First; i <= Last; ++i) {
        auto *label = new QLabel(tr("Сумма %1:").arg(i), this);
        auto *edit = new QLineEdit(QStringLiteral("0"), this);
        edit->setObjectName(EditName(i));
        edit->setMaxLength(kSummMaxLength);
        label->setBuddy(edit);
        const int n = i - First;
        grid->addWidget(label, n % rows, (n / rows) * 2);
        grid->addWidget(edit, n % rows, (n / rows) * 2 + 1);
        FEdits.insert(i, edit);
        FSumm.insert(i, Tambrel::Currency());
    }

    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    BindClick(btnOk, this, &TExPaymentsForm::btnOkClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The sums are valid from creation on: they match the restored texts (a bad text is reported once).
    CallHandler([this] {
        LoadParams();
        UpdateObject();
    });
}

TExPaymentsForm::~TExPaymentsForm()
{
    CallHandler([this] { SaveParams(); });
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
    for (int i = FFirst; i <= FLast; ++i)
        FSumm[i] = GetSumm(FEdits[i]->text(), QStringLiteral("Summ%1").arg(i));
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

} // namespace tessarin
