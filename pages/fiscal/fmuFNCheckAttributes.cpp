/*
 * Builds the receipt attributes page and sends each attribute group to the open receipt through
 * the shared driver. Each button handler first reads its controls. It then either fills the
 * driver's tag properties and sends, or opens a structured container, adds the ticked fields and
 * sends it. Multi-step sends run inside a page loop that lets window messages through between
 * driver calls. SendTextStructure serves the customer data and both industry attribute sends; the
 * operation attribute and cashless data build their containers by hand because they carry byte,
 * time or VLN values. The correction type combo drives the prescription number's enabled state
 * through UpdatePage.
 */
#include "fmuFNCheckAttributes.h"

#include "BinUtils.h"
#include "FormKit.h"
#include "Listing.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimeEdit>

namespace tessarin {

namespace {

// A fixed pixel width for the drop-down list, independent of the font, so that the long document
// type texts fit on one line; the closed box itself is sized from its first item in the
// constructor.
constexpr int kDocumentTypeListWidth = 1600;
// The format of the dates sent as text (birthday, date of the industry document).
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// Types of identity documents: the code sent, and the text shown.
const std::pair<int, const char *> kDocumentTypes[] = {
    {21, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes", "21. Паспорт гражданина Российской Федерации")},
    {22, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "22. Паспорт гражданина Российской Федерации, дипломатический паспорт, служебный паспорт, удостоверяющие "
        "личность гражданина Российской Федерации за пределами Российской Федерации")},
    {26, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "26. Временное удостоверение личности гражданина Российской Федерации, выдаваемое на период оформления "
        "паспорта гражданина Российской Федерации")},
    {27, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "27. Свидетельство о рождении гражданина Российской Федерации (для граждан Российской Федерации в возрасте "
        "до 14 лет)")},
    {28, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "28. Иные документы, признаваемые документами, удостоверяющими личность гражданина Российской Федерации в "
        "соответствии с законодательством Российской Федерации")},
    {31, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes", "31. Паспорт иностранного гражданина")},
    {32, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "32. Иные документы, признаваемые документами, удостоверяющими личность иностранного гражданина в "
        "соответствии с законодательством Российской Федерации и международным договором Российской Федерации")},
    {33, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "33. Документ, выданный иностранным государством и признаваемый в соответствии с международным договором "
        "Российской Федерации в качестве документа, удостоверяющего личность лица без гражданства.")},
    {34, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes", "34. Вид на жительство (для лиц без гражданства)")},
    {35, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "35. Разрешение на временное проживание (для лиц без гражданства)")},
    {36, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "36. Свидетельство о рассмотрении ходатайства о признании лица без гражданства беженцем на территории "
        "Российской Федерации по существу")},
    {37, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes", "37. Удостоверение беженца")},
    {38, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "38. Иные документы, признаваемые документами, удостоверяющими личность лиц без гражданства в соответствии с "
        "законодательством Российской Федерации и международным договором Российской Федерации")},
    {40, QT_TRANSLATE_NOOP("tessarin::TfmFNCheckAttributes",
        "40. Документ, удостоверяющий личность лица, не имеющего действительного документа, удостоверяющего "
        "личность, на период рассмотрения заявления о признании гражданином Российской Федерации или о приеме в "
        "гражданство Российской Федерации")},
};

// A structure of text tags: begun, its tags added, then sent for the receipt or, with Operation, bound to
// the position; the window's messages run between the calls.
void SendTextStructure(TPageLoop &Loop, int Tag, const QList<std::pair<int, QString>> &Fields, bool Operation)
{
    // Fields are added in the order given. An empty list still begins and sends the container,
    // with no tags in it. The loop belongs to the caller, so its scope covers the whole series of
    // driver calls.
    TDriver &d = Driver();
    d.BeginSTLVTag(Tag);
    for (const auto &[tag, text] : Fields) {
        Loop.Pump();
        d.AddTagStr(tag, text);
    }
    Loop.Pump();
    // True chooses the position-bound send (used for 1260); false chooses the receipt-level send
    // (used for 1256 and 1261).
    if (Operation)
        d.SendSTLVTagOperation(Tag);
    else
        d.SendSTLVTag(Tag);
}

} // namespace

// Builds every group's controls, lays them out in one scrolled column, sets the date pickers,
// binds the handlers and finally runs UpdatePage so the enabled states match the initial
// selections.
TfmFNCheckAttributes::TfmFNCheckAttributes(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNCheckAttributes"));
    setWindowTitle(tr("Атрибуты чека"));

    // ---- simple attributes ----
    edtCustomerEmail = kit::Edit(this, "edtCustomerEmail", {.text = QStringLiteral("+71234567890")});
    edtSenderEmail = kit::Edit(this, "edtSenderEmail", {.text = QStringLiteral("kassa@vendra.test")});
    // The length caps limit what can be typed; nothing else checks these texts before they are
    // sent.
    edtUserAttributeName = kit::Edit(this, "edtUserAttributeName", {.maxLength = 64});
    edtUserAttributeValue = kit::Edit(this, "edtUserAttributeValue", {.maxLength = 256});
    auto *btnFnSendCustomerEmail = kit::Button(this, "btnFnSendCustomerEmail", tr("Передать e-mail (тел.) покупателя"));
    auto *btnSendSenderEmail = kit::Button(this, "btnSendSenderEmail", tr("Передать e-mail отправителя"));
    auto *btnSendUserAttribute = kit::Button(this, "btnSendUserAttribute", tr("Передать доп. реквизит пользователя"));

    // ---- correction receipt ----
    auto *gbCorrection = kit::Group(this, "gbCorrection", tr("Атрибуты чека коррекции"));
    // The index is the correction type code sent as tag 1173: 0 for a correction on one's own, 1
    // for one by prescription. Both UpdatePage and the send depend on this order.
    cbCorrectionType = kit::Combo(this, "cbCorrectionType", {tr("0. Cамостоятельно "), tr("1. По предписанию")});
    cbCorrectionType->setCurrentIndex(0);
    // The prescription number starts as "0" and stays disabled until index 1 is chosen; its text
    // is sent only for that type.
    edtDocNumber = kit::Edit(this, "edtDocNumber", {.text = QStringLiteral("0"), .maxLength = 32});
    dtpDate = kit::Named<QDateEdit>(this, "dtpDate");
    auto *btnSendCorrectionData = kit::Button(this, "btnSendCorrectionData", tr("Передать данные коррекции"));

    // ---- customer data ----
    auto *gbCustomer = kit::Group(this, "gbCustomer", tr("Сведения о покупателе (ФФД 1.2)"));
    // Each customer field has its own tick box, created ticked; only ticked fields go into the
    // 1256 container.
    chkCustomer = kit::Check(this, "chkCustomer", tr("Покупатель:"), true);
    edtCustomer = kit::Edit(this, "edtCustomer", {.maxLength = 256});
    chkCustomerINN = kit::Check(this, "chkCustomerINN", tr("ИНН покупателя:"), true);
    // The digits filter and a 12-character cap shape the INN as typed; its text is sent as is.
    edtCustomerINN = kit::Edit(this, "edtCustomerINN", {.maxLength = 12, .filter = kit::Digits});
    chkCustomerBirthday = kit::Check(this, "chkCustomerBirthday", tr("Д.р.. покупателя:"), true);
    dtCustomerBirthday = kit::Named<QDateEdit>(this, "dtCustomerBirthday");
    chkCustomerOrigin = kit::Check(this, "chkCustomerOrigin", tr("Гражданство:"), true);
    // The country code is kept as up to three digits of text and sent as text, not as a number.
    edtCustomerOrigin =
        kit::Edit(this, "edtCustomerOrigin", {.text = QStringLiteral("643"), .maxLength = 3, .filter = kit::Digits});
    chkCustomerDocumentType = kit::Check(this, "chkCustomerDocumentType", tr("Вид док-та, удост. личность:"), true);
    cbCustomerDocumentType = kit::Combo(this, "cbCustomerDocumentType");
    // Each item's data holds the code from the table, so the translated text can change without
    // changing what is sent.
    cbCustomerDocumentType->clear();
    for (const auto &[code, text] : kDocumentTypes)
        cbCustomerDocumentType->addItem(tr(text), code);
    cbCustomerDocumentType->setCurrentIndex(0);
    // The size policy lets the box shrink to about 20 characters plus an icon; the block below
    // then raises its minimum width to the first item's full text.
    cbCustomerDocumentType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbCustomerDocumentType->setMinimumContentsLength(20);
    {
        // The box shows its first item whole; the longer ones show whole in the list, which is wide.
        QStyleOptionComboBox option;
        option.initFrom(cbCustomerDocumentType);
        const QFontMetrics metrics = cbCustomerDocumentType->fontMetrics();
        // Only item 0 is measured; the style then adds the frame and arrow room a combo box needs
        // around that text size, giving the minimum width.
        const QSize text(metrics.horizontalAdvance(cbCustomerDocumentType->itemText(0)), metrics.height());
        cbCustomerDocumentType->setMinimumWidth(
            cbCustomerDocumentType->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, cbCustomerDocumentType).width());
    }
    cbCustomerDocumentType->view()->setMinimumWidth(kDocumentTypeListWidth);
    chkCustomerDocumentData = kit::Check(this, "chkCustomerDocumentData", tr("Данные док-та, удост. личность:"), true);
    edtCustomerDocumentData = kit::Edit(this, "edtCustomerDocumentData", {.maxLength = 64});
    chkCustomerAddress = kit::Check(this, "chkCustomerAddress", tr("Адрес покупателя:"), true);
    edtCustomerAddress = kit::Edit(this, "edtCustomerAddress", {.maxLength = 256});
    auto *btnSendCustomerData = kit::Button(this, "btnSendCustomerData", tr("Передать сведения о покупателе"));

    // ---- operation attribute ----
    auto *gbOperation = kit::Group(this, "gbOperation", tr("Операционный реквизит чека (ФФД 1.2)"));
    chkOperationID = kit::Check(this, "chkOperationID", tr("Ид. операции:"), true);
    // The identifier is typed as up to three digits; its range is checked only when it is sent.
    edtOperationID =
        kit::Edit(this, "edtOperationID", {.text = QStringLiteral("0"), .maxLength = 3, .filter = kit::Digits});
    chkOperationData = kit::Check(this, "chkOperationData", tr("Данные операции:"), true);
    edtOperationData = kit::Edit(this, "edtOperationData", {.maxLength = 64});
    chkOperationDateTime = kit::Check(this, "chkOperationDateTime", tr("Дата, время операции:"), true);
    dtOperationDate = kit::Named<QDateEdit>(this, "dtOperationDate");
    dtOperationTime = kit::Named<QTimeEdit>(this, "dtOperationTime");
    // The time editor shows seconds and starts at the time the page was built, not the time of
    // sending.
    dtOperationTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    dtOperationTime->setTime(QTime::currentTime());
    auto *btnSendOperationRequisite =
        kit::Button(this, "btnSendOperationRequisite", tr("Передать операционный реквизит"));

    // ---- industry attribute ----
    auto *gbIndustry = kit::Group(this, "gbIndustry", tr("Отраслевой реквизит (ФФД 1.2)"));
    chkFOIV = kit::Check(this, "chkFOIV", tr("Ид. ФОИВ:"), true);
    // FOIV is plain text with no digit filter; "001" keeps its leading zeros because it is sent as
    // a string.
    edtFOIV = kit::Edit(this, "edtFOIV", {.text = QStringLiteral("001"), .maxLength = 3});
    chkIndustryDocNumber = kit::Check(this, "chkIndustryDocNumber", tr("№ док-та основания:"), true);
    edtIndustryDocNumber = kit::Edit(this, "edtIndustryDocNumber", {.maxLength = 32});
    chkIndustryDocDate = kit::Check(this, "chkIndustryDocDate", tr("Дата док-та основан.:"), true);
    dtIndustryDocDate = kit::Named<QDateEdit>(this, "dtIndustryDocDate");
    chkIndustryReqValue = kit::Check(this, "chkIndustryReqValue", tr("Значение отрасл. рекв:"), true);
    edtIndustryReqValue = kit::Edit(this, "edtIndustryReqValue", {.maxLength = 256});
    auto *btnSendIndustryRequisite = kit::Button(this, "btnSendIndustryRequisite", tr("Передать рекв. чека"));
    auto *btnSendIndustryRequisiteOperation =
        kit::Button(this, "btnSendIndustryRequisiteOperation", tr("Передать рекв. предмета расчета"));

    // ---- cashless payment ----
    auto *gbCashless = kit::Group(this, "gbCashless", tr("Сведения об оплате безналичными"));
    edtCashlessSumm = kit::Edit(this, "edtCashlessSumm");
    edtCashlessPaymentSign = kit::Edit(this, "edtCashlessPaymentSign");
    edtCashlessID = kit::Edit(this, "edtCashlessID");
    // The only tick box on the page created without the true the others pass; it decides whether
    // tag 1238 is sent.
    chCashlessDet = kit::Check(this, "chCashlessDet", tr("Доп. сведения о безнал. оплате:"));
    edtCashlessDet = kit::Edit(this, "edtCashlessDet");
    auto *btnSendCashlessPaymentInfo =
        kit::Button(this, "btnSendCashlessPaymentInfo", tr("Передать сведения безнал. оплаты"));

    // Each group puts a stretching form or grid on the left and its buttons on the right. Column 1
    // of each grid stretches, so the edits take the spare width. attachScrolled places the whole
    // column in a scroll area.
    kit::Column{
        kit::Row{
            kit::Stretched(kit::Form{
                {"lblCustomerEmail", tr("E-mail или Тел. покупателя:"), edtCustomerEmail},
                {"lblSenderEmail", tr("E-mail отправителя:"), edtSenderEmail},
                {"lblUserAttributeName", tr("Имя доп. реквизита пользователя:"), edtUserAttributeName},
                {"lblUserAttributeValue", tr("Значение доп. реквизита пользователя:"), edtUserAttributeValue},
            }),
            kit::Buttons{btnFnSendCustomerEmail, btnSendSenderEmail, btnSendUserAttribute},
        },
        kit::Boxed(gbCorrection, kit::Row{
            kit::Stretched(kit::Form{
                {"lblCorrectionType", tr("Тип коррекции:"), cbCorrectionType},
                {"lblDocNumber", tr("Номер предписания налог. органа:"), edtDocNumber},
                {"lblDate", tr("Дата док-та основания корр.:"), dtpDate},
            }),
            kit::Buttons{btnSendCorrectionData},
        }),
        kit::Boxed(gbCustomer, kit::Row{
            kit::Stretched(kit::Grid{
                {chkCustomer, edtCustomer},
                {chkCustomerINN, edtCustomerINN},
                {chkCustomerBirthday, dtCustomerBirthday},
                {chkCustomerOrigin, edtCustomerOrigin},
                {chkCustomerDocumentType, cbCustomerDocumentType},
                {chkCustomerDocumentData, edtCustomerDocumentData},
                {chkCustomerAddress, edtCustomerAddress},
            }.columnStretch(1, 1)),
            kit::Buttons{btnSendCustomerData},
        }),
        kit::Boxed(gbOperation, kit::Row{
            kit::Stretched(kit::Grid{
                {chkOperationID, edtOperationID},
                {chkOperationData, edtOperationData},
                {chkOperationDateTime, kit::Row{dtOperationDate, dtOperationTime, kit::Stretch{}}.noMargins()},
            }.columnStretch(1, 1)),
            kit::Buttons{btnSendOperationRequisite},
        }),
        kit::Boxed(gbIndustry, kit::Row{
            kit::Stretched(kit::Grid{
                {chkFOIV, edtFOIV},
                {chkIndustryDocNumber, edtIndustryDocNumber},
                {chkIndustryDocDate, dtIndustryDocDate},
                {chkIndustryReqValue, edtIndustryReqValue},
            }.columnStretch(1, 1)),
            kit::Buttons{btnSendIndustryRequisite, btnSendIndustryRequisiteOperation},
        }),
        kit::Boxed(gbCashless, kit::Row{
            kit::Stretched(kit::Grid{
                {kit::Label(this, "lblCashlessSumm", tr("Сумма оплаты безнал.:")), edtCashlessSumm},
                {kit::Label(this, "lblCashlessPaymentSign", tr("Признак способа оплаты безнал.:")),
                 edtCashlessPaymentSign},
                {kit::Label(this, "lblCashlessID", tr("Индентификаторы безнал. оплаты:")), edtCashlessID},
                {chCashlessDet, edtCashlessDet},
            }.columnStretch(1, 1)),
            kit::Buttons{btnSendCashlessPaymentInfo},
        }),
        kit::Stretch{},
    }.attachScrolled(this);
    // The scroll box that holds every control.
    if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("ScrollBox")))
        scroll->setObjectName(QStringLiteral("ScrollBox1"));

    // The pickers show the interface's short date; the dates sent as text keep their own format.
    const QDate today = QDate::currentDate();
    // All four pickers get a calendar pop-up, the short display format and the same QDate, so they
    // agree even when the page is built around midnight.
    for (QDateEdit *e : {dtpDate, dtCustomerBirthday, dtOperationDate, dtIndustryDocDate}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(kit::ShortDateFormat());
        e->setDate(today);
    }

    BindClick(btnFnSendCustomerEmail, this, &TfmFNCheckAttributes::btnFnSendCustomerEmailClick);
    BindClick(btnSendSenderEmail, this, &TfmFNCheckAttributes::btnSendSenderEmailClick);
    BindClick(btnSendUserAttribute, this, &TfmFNCheckAttributes::btnSendUserAttributeClick);
    BindClick(btnSendCorrectionData, this, &TfmFNCheckAttributes::btnSendCorrectionDataClick);
    BindClick(btnSendCustomerData, this, &TfmFNCheckAttributes::btnSendCustomerDataClick);
    BindClick(btnSendOperationRequisite, this, &TfmFNCheckAttributes::btnSendOperationRequisiteClick);
    BindClick(btnSendIndustryRequisite, this, &TfmFNCheckAttributes::btnSendIndustryRequisiteClick);
    BindClick(btnSendIndustryRequisiteOperation, this, &TfmFNCheckAttributes::btnSendIndustryRequisiteOperationClick);
    BindClick(btnSendCashlessPaymentInfo, this, &TfmFNCheckAttributes::btnSendCashlessPaymentInfoClick);
    // Changing the correction type re-runs UpdatePage, keeping the prescription edit in step with
    // the combo.
    BindEvent(cbCorrectionType, &QComboBox::currentIndexChanged, this, &TfmFNCheckAttributes::cbCorrectionTypeChange);
    // Run once here so the prescription edit starts disabled for the initial index 0.
    UpdatePage();
}

void TfmFNCheckAttributes::UpdatePage()
{
    // Index 1 enables the edit; index 0, or -1 on an empty combo, disables it.
    edtDocNumber->setEnabled(cbCorrectionType->currentIndex() == 1);
}

void TfmFNCheckAttributes::cbCorrectionTypeChange()
{
    UpdatePage();
}

// ---- simple attributes -----------------------------------------------------------------------------------

void TfmFNCheckAttributes::btnFnSendCustomerEmailClick()
{
    const TButtonsDisabled frame(this);
    // The driver takes the value as a property, and the send command reads it, so the setter must
    // come first.
    Driver().setCustomerEmail(edtCustomerEmail->text());
    Check(Driver().FNSendCustomerEmail());
}

void TfmFNCheckAttributes::btnSendSenderEmailClick()
{
    const TButtonsDisabled frame(this);
    Driver().setEmailAddress(edtSenderEmail->text());
    Check(Driver().FNSendSenderEmail());
}

void TfmFNCheckAttributes::btnSendUserAttributeClick()
{
    const TButtonsDisabled frame(this);
    Driver().setUserAttributeName(edtUserAttributeName->text());
    // Name and value are both set before the single send that uses them.
    Driver().setUserAttributeValue(edtUserAttributeValue->text());
    Check(Driver().FNSendUserAttribute());
}

// Correction type (1173), the prescription's number (1179) only for a correction by prescription, and the
// date of the corrected settlement (1178) at midnight.
void TfmFNCheckAttributes::btnSendCorrectionDataClick()
{
    TPageLoop loop(this);
    // qMax turns the -1 of an empty combo into type 0.
    const int type = qMax(0, cbCorrectionType->currentIndex());
    // The prescription and the date are read before the first send, so edits made while messages
    // are let through do not change what is sent.
    const QString prescription = edtDocNumber->text();
    const QDateTime date(dtpDate->date(), QTime(0, 0));
    TDriver &d = Driver();
    // Tag number, type and integer value are set as properties before FNSendTag. Check is applied
    // to this step's result only.
    d.setTagNumber(1173);
    d.setTagType(0);
    d.setTagValueInt(type);
    Check(d.FNSendTag());
    // Only a correction by prescription sends the prescription number.
    if (type == 1) {
        loop.Pump();
        d.SendTagStr(1179, prescription);
    }
    loop.Pump();
    // The date is sent for both correction types.
    d.SendTagUnixTime(1178, date);
}

// ---- structured attributes -------------------------------------------------------------------------------

void TfmFNCheckAttributes::btnSendCustomerDataClick()
{
    TPageLoop loop(this);
    // The fields are gathered in display order. With nothing ticked, an empty 1256 container is
    // still sent.
    QList<std::pair<int, QString>> fields;
    if (chkCustomer->isChecked())
        fields.append({1227, edtCustomer->text()});
    if (chkCustomerINN->isChecked())
        fields.append({1228, edtCustomerINN->text()});
    if (chkCustomerBirthday->isChecked())
        fields.append({1243, dtCustomerBirthday->date().toString(kDateFormat)});
    if (chkCustomerOrigin->isChecked())
        fields.append({1244, edtCustomerOrigin->text()});
    if (chkCustomerDocumentType->isChecked())
        fields.append({1245, QString::number(cbCustomerDocumentType->currentData().toInt())});
    if (chkCustomerDocumentData->isChecked())
        fields.append({1246, edtCustomerDocumentData->text()});
    if (chkCustomerAddress->isChecked())
        fields.append({1254, edtCustomerAddress->text()});
    SendTextStructure(loop, 1256, fields, false);
}

void TfmFNCheckAttributes::btnSendOperationRequisiteClick()
{
    TPageLoop loop(this);
    // The fields are read first, the identifier checked: a bad one opens no container.
    const bool sendID = chkOperationID->isChecked();
    // When unticked, the identifier text is not parsed at all, so a bad text there raises nothing.
    const int operationID = sendID ? TDriver::TagByteValue(1271, StrToInt(edtOperationID->text())) : 0;
    const bool sendData = chkOperationData->isChecked();
    const QString data = edtOperationData->text();
    const bool sendDateTime = chkOperationDateTime->isChecked();
    // Date and time come from two editors and are joined into one value only for tag 1273.
    const QDateTime dateTime(dtOperationDate->date(), dtOperationTime->time());
    TDriver &d = Driver();
    // The tags go in the order 1271, 1272, 1273, each only when ticked; an empty container is
    // still sent.
    d.BeginSTLVTag(1270);
    if (sendID) {
        loop.Pump();
        d.AddTagByte(1271, operationID);
    }
    if (sendData) {
        loop.Pump();
        d.AddTagStr(1272, data);
    }
    if (sendDateTime) {
        loop.Pump();
        d.AddTagUnixTime(1273, dateTime);
    }
    loop.Pump();
    d.SendSTLVTag(1270);
}

QList<std::pair<int, QString>> TfmFNCheckAttributes::IndustryFields() const
{
    // The order follows the tag numbers rather than the grid: the grid shows the document number
    // before the date, but 1263 (date) comes before 1264 (number).
    QList<std::pair<int, QString>> fields;
    if (chkFOIV->isChecked())
        fields.append({1262, edtFOIV->text()});
    if (chkIndustryDocDate->isChecked())
        fields.append({1263, dtIndustryDocDate->date().toString(kDateFormat)});
    if (chkIndustryDocNumber->isChecked())
        fields.append({1264, edtIndustryDocNumber->text()});
    if (chkIndustryReqValue->isChecked())
        fields.append({1265, edtIndustryReqValue->text()});
    return fields;
}

void TfmFNCheckAttributes::btnSendIndustryRequisiteClick()
{
    TPageLoop loop(this);
    // Tag 1261 is the receipt-level container; the same fields go to the position through 1260.
    SendTextStructure(loop, 1261, IndustryFields(), false);
}

// A register with the cash core takes the attribute as a container bound to the position; others take its
// fields one by one.
void TfmFNCheckAttributes::btnSendIndustryRequisiteOperationClick()
{
    TPageLoop loop(this);
    // The fields are read once, before the capability query, and both paths send the same list.
    const QList<std::pair<int, QString>> fields = IndustryFields();
    TDriver &d = Driver();
    if (d.CapCashCore()) {
        SendTextStructure(loop, 1260, fields, true);
        return;
    }
    // Without the cash core, each field is sent as its own position-bound tag with no container;
    // with nothing ticked, nothing is sent.
    for (const auto &[tag, text] : fields) {
        loop.Pump();
        d.SendTagStrOperation(tag, text);
    }
}

// Cashless payment data: the amount in kopecks (tag 1082, VLN of 6 bytes), the payment sign (1236), the
// payment identifiers (1237) and, when ticked, further details (1238). Every step's result is checked: a
// container without its amount is never sent.
void TfmFNCheckAttributes::btnSendCashlessPaymentInfoClick()
{
    TPageLoop loop(this);
    // The typed values are read before anything is sent: a bad one opens no container.
    // The amount in kopecks, an exact half of a kopeck to the even one: 12,345 is 1234.
    const qint64 kopecks =
        GetSumm(edtCashlessSumm->text(), tr("Сумма оплаты безнал."), TAmountRounding::HalfToEven).cents();
    // The payment sign text is parsed and passed through TagByteValue for tag 1236 before the
    // container opens.
    const int paymentSign = TDriver::TagByteValue(1236, StrToInt(edtCashlessPaymentSign->text()));
    const QString ids = edtCashlessID->text();
    const bool sendDetails = chCashlessDet->isChecked();
    const QString details = edtCashlessDet->text();
    TDriver &d = Driver();
    // The container opens first, and the amount is added into it before the other fields.
    d.BeginSTLVTag(1235);
    loop.Pump();
    // The amount is built through the tag properties, with a value length of 6 bytes and the
    // kopecks converted by Int64ToStr as the VLN value.
    d.setTagNumber(1082);
    d.setTagType(3);
    d.setTagValueLength(6);
    d.setTagValueVLN(QString::fromLatin1(Int64ToStr(kopecks)));
    // Check is applied to the amount's result, so a failed amount stops the handler before any
    // further tag is added.
    Check(d.FNAddTag());
    loop.Pump();
    d.AddTagByte(1236, paymentSign);
    loop.Pump();
    // The identifiers are always added, even when the edit is empty; only the details depend on
    // their tick box.
    d.AddTagStr(1237, ids);
    if (sendDetails) {
        loop.Pump();
        d.AddTagStr(1238, details);
    }
    loop.Pump();
    // The container is closed and sent under the same tag it was opened with.
    d.SendSTLVTag(1235);
}

} // namespace tessarin
