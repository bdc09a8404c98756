/*
 * Builds a modal dialog of check boxes for editing a 32-bit reason code, with one box per reason
 * bit. The constructor makes a box for each row of kReasonRows and stores the row's bit in the
 * box's kTagProperty property. SetCode, GetCode and FindCheckBox find boxes by that property, and
 * bits outside kBoxBits are carried through FOtherBits. The boxes sit in a scroll area whose wheel
 * input goes through ScrollByWheel. Control settings are loaded at construction and saved on
 * destruction through the parameter helpers.
 */
#include "fmuReasonCodes.h"

#include "FormKit.h"
#include "untPages.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QWheelEvent>

namespace tessarin {

// Starts null; nothing in this file assigns it.
TfmReasonCodes *fmReasonCodes = nullptr;

namespace {

// The minimum width of the box panel, and the base of the dialog's width in the constructor.
constexpr int kBoxWidth = 705;

struct TReasonRow
{
    int Bit;
    const char *Text;
};

// Bit numbers run from 0 to 21, plus 31; bits 22 to 30 have no row and so no box. The texts are
// marked for translation in the TfmReasonCodes context and are translated in ReasonTexts.
const TReasonRow kReasonRows[] = {
    {0, QT_TRANSLATE_NOOP("TfmReasonCodes", "Замена фискального накопителя")},
    {1, QT_TRANSLATE_NOOP("TfmReasonCodes", "Замена оператора фискальных данных")},
    {2, QT_TRANSLATE_NOOP("TfmReasonCodes", "Изменение наименования пользователя контрольно-кассовой техники")},
    {3, QT_TRANSLATE_NOOP("TfmReasonCodes", "Изменение адреса и (или) места установки (применения) контрольно-кассовой техники")},
    {4, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из автономного режима в режим передачи данных")},
    {5, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима передачи данных в автономный режим")},
    {6, QT_TRANSLATE_NOOP("TfmReasonCodes", "Изменение версии модели ККТ")},
    {7, QT_TRANSLATE_NOOP("TfmReasonCodes", "Изменение перечня систем налогообложения, применяемых при осуществлении расчетов")},
    {8, QT_TRANSLATE_NOOP("TfmReasonCodes", "Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ")},
    {9, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)")},
    {10, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим")},
    {11, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО")},
    {12, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО")},
    {13, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО")},
    {14, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)")},
    {15, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента")},
    {16, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента")},
    {17, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр")},
    {18, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр")},
    {19, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей")},
    {20, QT_TRANSLATE_NOOP("TfmReasonCodes", "Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей")},
    {21, QT_TRANSLATE_NOOP("TfmReasonCodes", "Изменение версии ФФД")},
    {31, QT_TRANSLATE_NOOP("TfmReasonCodes", "Иные причины")},
};

} // namespace

QList<std::pair<int, QString>> TfmReasonCodes::ReasonTexts()
{
    QList<std::pair<int, QString>> rows;
    // The texts are translated on each call, so they follow the language loaded at that time.
    for (const TReasonRow &row : kReasonRows)
        rows.append({row.Bit, QCoreApplication::translate("TfmReasonCodes", row.Text)});
    return rows;
}

TfmReasonCodes::TfmReasonCodes(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("fmReasonCodes"));
    setWindowTitle(tr("Коды причин изменения сведений о ККТ"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    scrlbx = kit::Named<QScrollArea>(this, "scrlbx");
    scrlbx->setFrameShape(QFrame::NoFrame);
    scrlbx->setWidgetResizable(true);
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
    pnlCodes = kit::Named<QWidget>(nullptr, "pnlCodes");
    pnlCodes->setMinimumWidth(kBoxWidth);

    std::vector<kit::Cell> rows;
    int index = 0;
    for (const auto &[bit, text] : ReasonTexts()) {
        // Captions number the codes from 1: bit 0 shows as 1 and bit 31 as 32.
        const QString caption = QStringLiteral("%1. %2").arg(bit + 1).arg(text);
        const QByteArray name = "chk" + QByteArray::number(index);
        // Every caption wraps where the dialog is too narrow for it (the long ones from the 14th on always do).
        QCheckBox *box = kit::WrapCheck(pnlCodes, name.constData(), caption);
        // The bit is the key that SetCode, GetCode and FindCheckBox use to look boxes up. The
        // object names only follow row order, so chk22 holds bit 31.
        box->setProperty(kTagProperty, bit);
        FBoxes.append(box);
        rows.push_back(kit::WrapCheckCell(box));
        ++index;
    }
    // The stretch keeps the boxes at the top when the dialog is taller than they need.
    rows.push_back(kit::Stretch{});
    kit::Column(rows).attachTo(pnlCodes);
    scrlbx->setWidget(pnlCodes);
    // Wheel events over the viewport are caught in eventFilter.
    scrlbx->viewport()->installEventFilter(this);

    pnlBotton = kit::Named<QWidget>(this, "pnlBotton");
    btnOk = kit::Button(pnlBotton, "btnOk", tr("OK"));
    btnOk->setDefault(true);
    kit::Row{kit::Stretch{}, btnOk}.noMargins().attachTo(pnlBotton);

    kit::Column{kit::Stretched(scrlbx), pnlBotton}.attachTo(this);
    // The boxes whole beside the vertical scroll bar: the dialog opens without a sideways scroll.
    const QMargins margins = layout()->contentsMargins();
    // The width is the 705 of the box panel plus the scroll bar's width, twice the frame width and
    // the layout's side margins. 730 is the floor when that sum is smaller.
    const int width = qMax(730, kBoxWidth + scrlbx->verticalScrollBar()->sizeHint().width() + 2 * scrlbx->frameWidth()
                                    + margins.left() + margins.right());
    resize(width, 519);
    setMinimumWidth(width);

    BindClick(btnOk, this, &TfmReasonCodes::btnOkClick);

    // Saved settings are applied after the layout is built, so they act on controls that already
    // exist. UpdateObject has an empty body.
    CallHandler([this] {
        LoadParams();
        UpdateObject();
    });
}

TfmReasonCodes::~TfmReasonCodes()
{
    // Settings are saved when the dialog is destroyed, not when OK is pressed.
    CallHandler([this] { SaveParams(); });
}

QCheckBox *TfmReasonCodes::FindCheckBox(int Bit) const
{
    // A linear search over the panel's boxes. It returns null for bits without a box, e.g. bits 22
    // to 30.
    for (QCheckBox *box : pnlCodes->findChildren<QCheckBox *>())
        if (box->property(kTagProperty).toInt() == Bit)
            return box;
    return nullptr;
}

void TfmReasonCodes::SetCode(quint32 Value)
{
    // Each bit that has a box is set from the value. For example, 5 checks the boxes for bits 0
    // and 2 and clears the rest.
    for (int bit = 0; bit < 32; ++bit)
        if (QCheckBox *box = FindCheckBox(bit))
            box->setChecked((Value >> bit) & 1u);
    // Bits outside kBoxBits are kept aside so that GetCode can give them back unchanged.
    FOtherBits = Value & ~kBoxBits;
}

quint32 TfmReasonCodes::GetCode() const
{
    // Starts from the kept bits, then adds one bit for each checked box.
    quint32 code = FOtherBits;
    for (QCheckBox *box : pnlCodes->findChildren<QCheckBox *>())
        if (box->isChecked())
            code |= 1u << box->property(kTagProperty).toInt();
    return code;
}

void TfmReasonCodes::UpdateObject() {}

void TfmReasonCodes::LoadParams()
{
    const std::unique_ptr<QSettings> settings = OpenParamsKey();
    // With no saved key, e.g. on the first run, the controls keep their defaults.
    if (!ParamsKeyExists(*settings))
        return;
    LoadControlParams(objectName(), this, *settings);
}

void TfmReasonCodes::SaveParams()
{
    const std::unique_ptr<QSettings> settings = OpenParamsKey();
    SaveControlParams(objectName(), this, *settings);
}

void TfmReasonCodes::btnOkClick()
{
    UpdateObject();
    accept();
}

void TfmReasonCodes::ScrollByWheel(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // Vertical wheel movement is used when there is any, otherwise horizontal, e.g. from a tilting
    // wheel.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    QScrollBar *bar = (event->modifiers() & Qt::ShiftModifier) ? scrlbx->horizontalScrollBar()
                                                               : scrlbx->verticalScrollBar();
    // The raw angle delta is used as a number of scroll steps. One notch down gives -120, which
    // moves the bar 120 further.
    bar->setValue(bar->value() - delta);
}

bool TfmReasonCodes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrlbx->viewport() && event->type() == QEvent::Wheel) {
        ScrollByWheel(static_cast<QWheelEvent *>(event));
        // Returning true stops the scroll area's own wheel handling, so each notch scrolls only
        // once.
        return true;
    }
    return TBaseForm::eventFilter(watched, event);
}

void TfmReasonCodes::wheelEvent(QWheelEvent *event)
{
    // Wheel events that reach the dialog itself, outside the viewport, scroll in the same way.
    ScrollByWheel(event);
}

void TfmReasonCodes::showEvent(QShowEvent *event)
{
    TBaseForm::showEvent(event);
    // Shows that come from the window system, such as restoring a minimized window, keep the
    // current place; only shows the program requests re-centre the dialog.
    if (event->spontaneous())
        return;
    // Falls back to the primary screen when the dialog has no screen yet.
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        // The frame geometry includes the title bar, so the whole window is centred in the
        // screen's available area.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace tessarin
