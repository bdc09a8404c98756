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

// The test bench's settings key (HKCU\SOFTWARE\Vendra\Tests\Halvek\U2\Param on Windows).
const char *const kOrganization = "Vendra";
const char *const kApplication = "Tests";
const char *const kParamGroup = "Halvek/U2/Param";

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
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganization),
                       QLatin1String(kApplication));
    // The key is only read when it is there: nothing is created by reading.
    if (!settings.childGroups().contains(QString::fromLatin1(kParamGroup).section(QLatin1Char('/'), 0, 0)))
        return;
    settings.beginGroup(QLatin1String(kParamGroup));
    LoadControlParams(objectName(), this, settings);
}

void TExPaymentsForm::SaveParams()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganization),
                       QLatin1String(kApplication));
    settings.beginGroup(QLatin1String(kParamGroup));
    SaveControlParams(objectName(), this, settings);
}

void TExPaymentsForm::btnOkClick()
{
    UpdateObject();
    accept();
}

} // namespace tessarin
