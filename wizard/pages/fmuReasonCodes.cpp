#include "fmuReasonCodes.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "TypedNumbers.h"
#include "untRegParams.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

TfmReasonCodes *g_instance = nullptr;

// One box per extended reason-code bit, in the order of the report; the box is numbered by its bit, as the
// report lists the chosen reasons.
struct TReasonBox
{
    int bit;
    const char *name;
};

const TReasonBox kBoxes[] = {
    {0, "chk0"},   {1, "chk1"},   {2, "chk2"},   {3, "chk3"},   {4, "chk4"},   {5, "chk5"},
    {6, "chk6"},   {7, "chk7"},   {8, "chk8"},   {9, "chk9"},   {10, "chk10"}, {11, "chk11"},
    {12, "chk12"}, {13, "chk13"}, {14, "chk14"}, {15, "chk15"}, {16, "chk16"}, {17, "chk17"},
    {18, "chk18"}, {19, "chk19"}, {20, "chk20"}, {21, "chk21"}, {31, "chk22"},
};

} // namespace

TfmReasonCodes *fmReasonCodes()
{
    return g_instance;
}

TfmReasonCodes::TfmReasonCodes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmReasonCodes"));
    setWindowTitle(tr("Коды причин изменения сведений о ККТ"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("pnlReasons"));
    std::vector<kit::Cell> rows;
    for (const TReasonBox &b : kBoxes) {
        // The long captions wrap at the dialog's width instead of running off to the right.
        QCheckBox *box = kit::WrapCheck(content, b.name, QStringLiteral("%1. %2").arg(b.bit).arg(ReasonCodeExText(b.bit)));
        box->setProperty("Tag", b.bit);
        rows.push_back(kit::WrapCheckCell(box));
        FBoxes.append(box);
    }
    rows.push_back(kit::Stretch{});
    kit::Column(rows).attachTo(content);
    // Narrower than this the captions would wrap into tall columns: the list scrolls sideways instead.
    content->setMinimumWidth(680);

    ScrollBox = kit::Named<QScrollArea>(this, "ScrollBox");
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidget(content);
    ScrollBox->setWidgetResizable(true);
    // Over the list the wheel scrolls as over the rest of the dialog (the scroll box's own handling would turn
    // Shift + wheel into a page step down).
    ScrollBox->viewport()->installEventFilter(this);

    btnOk = kit::Button(this, "btnOk", tr("OK"));
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TfmReasonCodes::btnOkClick);
    auto *pnlBottom = kit::Named<QWidget>(this, "pnlBottom");

    kit::Row{kit::Stretch{}, btnOk}.attachTo(pnlBottom);
    kit::Column{kit::Stretched(ScrollBox), pnlBottom}.noMargins().attachTo(this);

    kit::FitToContent(this, QSize(720, 480));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    if (!g_instance)
        g_instance = this;
}

TfmReasonCodes::~TfmReasonCodes()
{
    if (g_instance == this)
        g_instance = nullptr;
}

QCheckBox *TfmReasonCodes::Box(int bit) const
{
    for (QCheckBox *box : FBoxes)
        if (box->property("Tag").toInt() == bit)
            return box;
    return nullptr;
}

void TfmReasonCodes::SetCode(quint32 value)
{
    for (int bit = 0; bit < 32; ++bit)
        if (QCheckBox *box = Box(bit))
            box->setChecked(value & (quint32(1) << bit));
}

quint32 TfmReasonCodes::GetCode() const
{
    quint32 value = 0;
    for (QCheckBox *box : FBoxes)
        if (box->isChecked())
            value |= quint32(1) << box->property("Tag").toInt();
    return value;
}

quint32 TfmReasonCodes::CodeFromText(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok)
        throw tessarin::Exception(tessarin::NotAnIntegerMessage(text));
    if (value > 0xFFFFFFFFull)
        throw tessarin::Exception(tr("Расширенные коды причин изменения сведений о ККТ - 32-битная маска: значение %1 "
                                     "слишком велико").arg(text));
    return quint32(value);
}

void TfmReasonCodes::SelectInto(QWidget *page, QLineEdit *edit)
{
    const quint32 value = CodeFromText(edit->text());
    std::unique_ptr<TfmReasonCodes> own;
    TfmReasonCodes *dialog = fmReasonCodes();
    if (!dialog) {
        own = std::make_unique<TfmReasonCodes>(page);
        dialog = own.get();
    }
    dialog->SetCode(value);
    if (tessarin::Prompts::Exec(*dialog) == QDialog::Accepted)
        edit->setText(QString::number(dialog->GetCode()));
}

QString TfmReasonCodes::NoCodeChosenText()
{
    return tr("Внимание!\r\nНе выбрана ни один из расширенных кодов\r\nпричин изменения сведений о ККТ.\r\n"
              "Если причины нет в списке, укажите \"31. Иные причины\"");
}

void TfmReasonCodes::btnOkClick()
{
    accept();
}

void TfmReasonCodes::wheelEvent(QWheelEvent *event)
{
    // Over the dialog's own panel the wheel scrolls the list too.
    ScrollByWheel(event);
}

bool TfmReasonCodes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ScrollBox->viewport() && event->type() == QEvent::Wheel) {
        ScrollByWheel(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfmReasonCodes::ScrollByWheel(QWheelEvent *event)
{
    // Sideways while Shift is held, else up and down.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    QScrollBar *bar = (event->modifiers() & Qt::ShiftModifier) ? ScrollBox->horizontalScrollBar() : ScrollBox->verticalScrollBar();
    bar->setValue(bar->value() - delta);
    event->accept();
}

} // namespace orvelle
