#include "fmuFNAgent.h"

#include "BinUtils.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// Tag numbers of the agent attributes.
constexpr int kTagAgentSignPosition = 1222;
constexpr int kTagAgentSignDocument = 1057;
constexpr int kTagAgentData = 1223;
constexpr int kTagSupplierData = 1224;
constexpr int kTagSupplierINN = 1226;
constexpr int kTagSupplierPhone = 1171;
constexpr int kTagSupplierName = 1225;
constexpr int kTagTypeByte = 0;

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Blanks and control characters removed at both ends (other white space, such as a no-break space, stays).
QString TrimBlanks(const QString &Text)
{
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && IsBlank(Text[first]))
        ++first;
    while (last > first && IsBlank(Text[last - 1]))
        --last;
    return Text.mid(first, last - first);
}

} // namespace

QStringList SplitTagList(const QString &Text)
{
    // The text ends at a NUL character, as a C string would.
    const QString s = Text.left(Text.indexOf(QChar(0)) < 0 ? Text.size() : Text.indexOf(QChar(0)));
    const int n = int(s.size());
    QStringList items;
    int i = 0;
    while (i < n && IsBlank(s[i]))
        ++i;
    while (i < n) {
        QString item;
        if (s[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (s[i] == QLatin1Char('"')) {
                    if (i + 1 < n && s[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += s[i++];
            }
        } else {
            const int start = i;
            while (i < n && !IsBlank(s[i]) && s[i] != QLatin1Char(','))
                ++i;
            item = s.mid(start, i - start);
        }
        items.append(item);
        while (i < n && IsBlank(s[i]))
            ++i;
        if (i < n && s[i] == QLatin1Char(',')) {
            if (i + 1 == n)
                items.append(QString()); // a comma that ends the text adds one empty item
            do
                ++i;
            while (i < n && IsBlank(s[i]));
        }
    }
    for (QString &item : items)
        item = TrimBlanks(item);
    return items;
}

TfmFNAgent::TfmFNAgent(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNAgent"));
    setWindowTitle(tr("Агент"));

    rbTagsPosition = new QRadioButton(tr("Передавать теги в составе позиции"), this);
    rbTagsPosition->setObjectName(QStringLiteral("rbTagsPosition"));
    rbTagsPosition->setChecked(true);
    rbTagsDocument = new QRadioButton(tr("Передавать теги в составе документа"), this);
    rbTagsDocument->setObjectName(QStringLiteral("rbTagsDocument"));

    auto *gbAgentSign = new QGroupBox(tr("Признак агента"), this);
    gbAgentSign->setObjectName(QStringLiteral("gbAgentSign"));
    const QStringList agentTexts = {tr("Банк. пл. агент"), tr("Банк. пл. субагент"), tr("Пл. агент"),
                                    tr("Пл. субагент"),    tr("Поверенный"),         tr("Комиссионер"),
                                    tr("Агент")};
    auto *signLayout = new QGridLayout(gbAgentSign);
    for (int i = 0; i < 7; ++i) {
        chkAgent[i] = new QCheckBox(agentTexts[i], gbAgentSign);
        chkAgent[i]->setObjectName(QStringLiteral("chkAgent%1").arg(i));
        signLayout->addWidget(chkAgent[i], i % 4, i / 4);
    }

    // One row: caption, edit, "send" box (ticked by default).
    const auto addRow = [](QGroupBox *box, QGridLayout *grid, int tag, const QString &caption, int maxLength,
                           bool list, const QString &editName = QString()) {
        auto *label = new QLabel(caption, box);
        auto *edit = new QLineEdit(box);
        edit->setObjectName(editName.isEmpty() ? QStringLiteral("edt%1").arg(tag) : editName);
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        label->setBuddy(edit);
        auto *use = new QCheckBox(box);
        use->setObjectName(QStringLiteral("chkUse%1").arg(tag));
        use->setChecked(true);
        use->setToolTip(tr("Передавать тег %1").arg(tag));
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(use, row, 2);
        return TagField{tag, edit, use, list};
    };

    auto *gbAgentData = new QGroupBox(tr("Данные агента"), this);
    gbAgentData->setObjectName(QStringLiteral("gbAgentData"));
    auto *agentGrid = new QGridLayout(gbAgentData);
    FAgentData = {
        addRow(gbAgentData, agentGrid, 1075, tr("Тел. оператора перевода*:"), 0, true),
        addRow(gbAgentData, agentGrid, 1044, tr("Опер. плат. агента:"), 24, false),
        addRow(gbAgentData, agentGrid, 1073, tr("Тел. плат. агента*:"), 0, true),
        addRow(gbAgentData, agentGrid, 1074, tr("Тел. опер. по приему плат.*:"), 0, true),
        addRow(gbAgentData, agentGrid, 1026, tr("Наим. операт. перевода:"), 64, false),
        addRow(gbAgentData, agentGrid, 1005, tr("Адр. операт. перевода:"), 256, false),
        addRow(gbAgentData, agentGrid, 1016, tr("ИНН операт. перевода:"), 12, false),
    };

    auto *gbSupplierData = new QGroupBox(tr("Данные поставщика"), this);
    gbSupplierData->setObjectName(QStringLiteral("gbSupplierData"));
    auto *supplierGrid = new QGridLayout(gbSupplierData);
    F1171 = addRow(gbSupplierData, supplierGrid, kTagSupplierPhone, tr("Тел. поставщика*:"), 0, true);
    F1225 = addRow(gbSupplierData, supplierGrid, kTagSupplierName, tr("Наим. поставщика:"), 256, false);
    const TagField inn = addRow(gbSupplierData, supplierGrid, kTagSupplierINN, tr("ИНН поставщика:"), 12, false,
                                QStringLiteral("edtSupplierINN"));
    edtSupplierINN = inn.edit;
    chkUse1226 = inn.use;

    auto *lblNote = new QLabel(tr("* Можно указать несколько телефонных номеров, разделив их запятой"), this);

    const auto addButton = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    btnFNSendAgentSign = addButton("btnFNSendAgentSign", tr("Передать признак агента"));
    btnSendAgentData = addButton("btnSendAgentData", tr("Передать данные агента"));
    btnSendSupplierINN = addButton("btnSendSupplierINN", tr("Передать ИНН поставщика"));
    btnSendSupplierData = addButton("btnSendSupplierData", tr("Передать данные поставщика"));
    BindClick(btnFNSendAgentSign, this, &TfmFNAgent::btnFNSendAgentSignClick);
    BindClick(btnSendAgentData, this, &TfmFNAgent::btnSendAgentDataClick);
    BindClick(btnSendSupplierINN, this, &TfmFNAgent::btnSendSupplierINNClick);
    BindClick(btnSendSupplierData, this, &TfmFNAgent::btnSendSupplierDataClick);
    BindClick(rbTagsPosition, this, &TfmFNAgent::rbTagsPositionClick);
    BindClick(rbTagsDocument, this, &TfmFNAgent::rbTagsPositionClick);

    auto *left = new QVBoxLayout;
    left->addWidget(rbTagsPosition);
    left->addWidget(rbTagsDocument);
    left->addWidget(gbAgentSign);
    left->addWidget(gbAgentData);
    left->addWidget(gbSupplierData);
    left->addWidget(lblNote);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(btnFNSendAgentSign);
    right->addWidget(btnSendAgentData);
    right->addWidget(btnSendSupplierINN);
    right->addWidget(btnSendSupplierData);
    right->addStretch();
    // The page scrolls when the window is smaller than its controls need.
    auto *layout = new QHBoxLayout;
    layout->addLayout(left, 1);
    layout->addLayout(right);
    SetScrolledContent(layout);

    UpdateView();
}

void TfmFNAgent::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    UpdateView();
}

bool TfmFNAgent::PositionMode() const
{
    return rbTagsPosition->isChecked();
}

bool TfmFNAgent::AnyAgentData() const
{
    for (const TagField &f : FAgentData)
        if (f.use->isChecked())
            return true;
    return false;
}

quint8 TfmFNAgent::GetAgentSign() const
{
    quint8 sign = 0;
    for (int i = 0; i < 7; ++i)
        if (chkAgent[i]->isChecked())
            SetBit(sign, i);
    return sign;
}

void TfmFNAgent::AddStrTag(int Tag, const QString &Text)
{
    Driver().AddTagStr(Tag, Text);
}

void TfmFNAgent::AddStrMultiTag(int Tag, const QString &Text)
{
    for (const QString &item : SplitTagList(Text))
        AddStrTag(Tag, item);
}

void TfmFNAgent::SendStrTag(int Tag, const QString &Text)
{
    Driver().SendTagStr(Tag, Text);
}

void TfmFNAgent::SendStrMultiTag(int Tag, const QString &Text)
{
    for (const QString &item : SplitTagList(Text))
        SendStrTag(Tag, item);
}

void TfmFNAgent::SendAgentSignPosition()
{
    TDriver &drv = Driver();
    drv.setTagNumber(kTagAgentSignPosition);
    drv.setTagType(kTagTypeByte);
    drv.setTagValueInt(GetAgentSign());
    Check(drv.FNSendTagOperation());
}

void TfmFNAgent::SendAgentSignDocument()
{
    TDriver &drv = Driver();
    drv.setTagNumber(kTagAgentSignDocument);
    drv.setTagType(kTagTypeByte);
    drv.setTagValueInt(GetAgentSign());
    Check(drv.FNSendTag());
}

void TfmFNAgent::SendAgentDataPosition()
{
    if (!AnyAgentData())
        return;
    TDriver &drv = Driver();
    drv.BeginSTLVTag(kTagAgentData);
    for (const TagField &f : std::as_const(FAgentData)) {
        if (!f.use->isChecked())
            continue;
        if (f.list)
            AddStrMultiTag(f.tag, f.edit->text());
        else
            AddStrTag(f.tag, f.edit->text());
    }
    // The register sends the structure begun above, whatever TagNumber holds now.
    Check(drv.FNSendSTLVTagOperation());
}

void TfmFNAgent::SendAgentDataDocument()
{
    for (const TagField &f : std::as_const(FAgentData)) {
        if (!f.use->isChecked())
            continue;
        if (f.list)
            SendStrMultiTag(f.tag, f.edit->text());
        else
            SendStrTag(f.tag, f.edit->text());
    }
}

void TfmFNAgent::SendSupplierINN()
{
    if (!chkUse1226->isChecked())
        return;
    Driver().SendTagStrOperation(kTagSupplierINN, edtSupplierINN->text());
}

void TfmFNAgent::SendSupplierDataPosition()
{
    TDriver &drv = Driver();
    drv.BeginSTLVTag(kTagSupplierData);
    if (F1171.use->isChecked())
        AddStrMultiTag(F1171.tag, F1171.edit->text());
    if (F1225.use->isChecked())
        AddStrTag(F1225.tag, F1225.edit->text());
    Check(drv.FNSendSTLVTagOperation());
}

void TfmFNAgent::SendSupplierDataDocument()
{
    // The supplier's name belongs to a position only.
    if (F1171.use->isChecked())
        SendStrMultiTag(F1171.tag, F1171.edit->text());
}

void TfmFNAgent::UpdateView()
{
    const bool position = PositionMode();
    edtSupplierINN->setEnabled(position);
    btnSendSupplierINN->setEnabled(position);
    F1225.edit->setEnabled(position);
    F1225.use->setEnabled(position);
}

// ---- buttons ---------------------------------------------------------------------------------------------

void TfmFNAgent::btnFNSendAgentSignClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    if (PositionMode())
        SendAgentSignPosition();
    else
        SendAgentSignDocument();
}

void TfmFNAgent::btnSendAgentDataClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    if (PositionMode())
        SendAgentDataPosition();
    else
        SendAgentDataDocument();
}

void TfmFNAgent::btnSendSupplierINNClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    SendSupplierINN();
}

void TfmFNAgent::btnSendSupplierDataClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    if (!F1171.use->isChecked() && !F1225.use->isChecked())
        return;
    if (PositionMode())
        SendSupplierDataPosition();
    else
        SendSupplierDataDocument();
}

void TfmFNAgent::rbTagsPositionClick()
{
    UpdateView();
}

} // namespace tessarin
