/*
 * The page builds agent and supplier fiscal tags from its ticked boxes and edits, and sends them
 * through the driver either bound to the current item position or to the whole document, as the
 * radio pair chooses. In position mode the agent data and the supplier data each go as one
 * structure: BeginSTLVTag opens it, AddTagStr fills it, and FNSendSTLVTagOperation sends it. In
 * document mode each tag is sent on its own. Tags() reads every value before the first driver
 * call. Single-call handlers run inside a TButtonsDisabled frame, while multi-call ones run inside
 * a TPageLoop whose Pump runs between the calls. UpdateView keeps the position-only fields
 * disabled in document mode.
 */
#include "fmuFNAgent.h"

#include "BinUtils.h"
#include "FormKit.h"
#include "Listing.h"
#include "TagList.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <span>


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
// The tag type set before sending the one-byte agent sign, in both modes.
constexpr int kTagTypeByte = 0;

// Between two calls of a sequence: the window's messages run.
void BetweenCalls(TPageLoop *Loop)
{
    // A null loop, the default of the Send methods, runs the sequence without pumping messages.
    if (Loop)
        Loop->Pump();
}

} // namespace

TfmFNAgent::TfmFNAgent(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNAgent"));
    setWindowTitle(tr("Агент"));

    // Position mode is ticked at start, so the first UpdateView leaves the supplier INN and name
    // fields enabled.
    rbTagsPosition = kit::Radio(this, "rbTagsPosition", tr("Передавать теги в составе позиции"), true);
    rbTagsDocument = kit::Radio(this, "rbTagsDocument", tr("Передавать теги в составе документа"));

    auto *gbAgentSign = kit::Group(this, "gbAgentSign", tr("Признак агента"));
    // The index of each text is the bit it sets in GetAgentSign; ticking "Пл. агент" (2) and
    // "Агент" (6) gives 0b01000100 = 68.
    const QString agentTexts[7] = {tr("Банк. пл. агент"), tr("Банк. пл. субагент"), tr("Пл. агент"),
                                   tr("Пл. субагент"),    tr("Поверенный"),         tr("Комиссионер"),
                                   tr("Агент")};
    for (int i = 0; i < 7; ++i)
        chkAgent[i] = kit::Check(gbAgentSign, QStringLiteral("chkAgent%1").arg(i).toLatin1().constData(), agentTexts[i]);

    // The tag fields of the two groups; each is a grid row of its caption, its edit and its box
    // "chkUse<tag>" (ticked: the tag is sent).
    struct FieldDef
    {
        int tag;
        const char *editName;
        QString caption;
        int maxLength; // 0: no limit
        bool list;     // several values separated by commas
    };
    auto *gbAgentData = kit::Group(this, "gbAgentData", tr("Данные агента"));
    auto *gbSupplierData = kit::Group(this, "gbSupplierData", tr("Данные поставщика"));
    // FAgentData keeps this order, so the tags are added or sent in it.
    const FieldDef agentFields[] = {
        {1075, "edt1075", tr("Тел. оператора перевода*:"), 0, true},
        {1044, "edt1044", tr("Опер. плат. агента:"), 24, false},
        {1073, "edt1073", tr("Тел. плат. агента*:"), 0, true},
        {1074, "edt1074", tr("Тел. опер. по приему плат.*:"), 0, true},
        {1026, "edt1026", tr("Наим. операт. перевода:"), 64, false},
        {1005, "edt1005", tr("Адр. операт. перевода:"), 256, false},
        {1016, "edt1016", tr("ИНН операт. перевода:"), 12, false},
    };
    const FieldDef supplierFields[] = {
        {kTagSupplierPhone, "edt1171", tr("Тел. поставщика*:"), 0, true},
        {kTagSupplierName, "edt1225", tr("Наим. поставщика:"), 256, false},
        {kTagSupplierINN, "edtSupplierINN", tr("ИНН поставщика:"), 12, false},
    };
    // Pairs each group box with its field table, so one loop builds the grid rows and TagFields of
    // both groups.
    const std::pair<QGroupBox *, std::span<const FieldDef>> groups[2] = {{gbAgentData, agentFields},
                                                                       {gbSupplierData, supplierFields}};
    std::vector<std::vector<kit::Cell>> rows[2];
    QList<TagField> fields[2];
    for (int g = 0; g < 2; ++g) {
        QGroupBox *box = groups[g].first;
        for (const FieldDef &def : groups[g].second) {
            QLineEdit *edit = kit::Edit(box, def.editName, {.maxLength = def.maxLength});
            // The box is named "chkUse" plus the tag, e.g. "chkUse1171", and starts ticked, so
            // every tag is sent until its box is cleared.
            QCheckBox *use = kit::Check(box, ("chkUse" + QByteArray::number(def.tag)).constData(), tr("Передавать"), true);
            use->setToolTip(tr("Передавать тег %1").arg(def.tag));
            rows[g].push_back({kit::Caption(edit, def.caption), kit::Stretched(edit), use});
            fields[g].append(TagField{def.tag, edit, use, def.list});
        }
    }
    // fields[1] follows supplierFields: index 0 is 1171, 1 is 1225, 2 is 1226, so reordering that
    // table breaks these assignments.
    FAgentData = fields[0];
    F1171 = fields[1][0];
    F1225 = fields[1][1];
    edtSupplierINN = fields[1][2].edit;
    chkUse1226 = fields[1][2].use;

    auto *lblNote = kit::Label(this, "lblNote", tr("* Можно указать несколько телефонных номеров, разделив их запятой"));
    lblNote->setWordWrap(true);

    btnFNSendAgentSign = kit::Button(this, "btnFNSendAgentSign", tr("Передать признак агента"));
    btnSendAgentData = kit::Button(this, "btnSendAgentData", tr("Передать данные агента"));
    btnSendSupplierINN = kit::Button(this, "btnSendSupplierINN", tr("Передать ИНН поставщика"));
    btnSendSupplierData = kit::Button(this, "btnSendSupplierData", tr("Передать данные поставщика"));

    // The mode and the fields on the left, the commands beside them; a low window scrolls the page.
    kit::Row{
        kit::Stretched(kit::Column{
            rbTagsPosition,
            rbTagsDocument,
            kit::Boxed(gbAgentSign, kit::Grid{
                {chkAgent[0], chkAgent[4]},
                {chkAgent[1], chkAgent[5]},
                {chkAgent[2], chkAgent[6]},
                {chkAgent[3]},
            }),
            kit::Boxed(gbAgentData, kit::Grid(std::move(rows[0])).columnStretch(1, 1)),
            kit::Boxed(gbSupplierData, kit::Grid(std::move(rows[1])).columnStretch(1, 1)),
            lblNote,
            kit::Stretch{},
        }),
        kit::Buttons{btnFNSendAgentSign, btnSendAgentData, btnSendSupplierINN, btnSendSupplierData},
    }.attachScrolled(this);

    BindClick(btnFNSendAgentSign, this, &TfmFNAgent::btnFNSendAgentSignClick);
    BindClick(btnSendAgentData, this, &TfmFNAgent::btnSendAgentDataClick);
    BindClick(btnSendSupplierINN, this, &TfmFNAgent::btnSendSupplierINNClick);
    BindClick(btnSendSupplierData, this, &TfmFNAgent::btnSendSupplierDataClick);
    // Both radio buttons share one handler, so either click reapplies the enabled state.
    BindClick(rbTagsPosition, this, &TfmFNAgent::rbTagsPositionClick);
    BindClick(rbTagsDocument, this, &TfmFNAgent::rbTagsPositionClick);

    UpdateView();
}

void TfmFNAgent::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    // Reapplies the enabled state each time the page is shown.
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

// A list field is split by SplitTagList, so "111,222" in 1075 gives the pairs (1075,"111") and
// (1075,"222"). A ticked non-list field gives one pair even when its text is empty.
TfmFNAgent::TTags TfmFNAgent::Tags(const QList<TagField> &Fields)
{
    TTags tags;
    for (const TagField &f : Fields) {
        if (!f.use->isChecked())
            continue;
        const QString text = f.edit->text();
        for (const QString &item : f.list ? SplitTagList(text) : QStringList{text})
            tags.append({f.tag, item});
    }
    return tags;
}

void TfmFNAgent::AddStrTags(TPageLoop *Loop, const TTags &Tags)
{
    // Messages run before each call, so the window stays responsive while a slow register works.
    for (const auto &[tag, text] : Tags) {
        BetweenCalls(Loop);
        Driver().AddTagStr(tag, text);
    }
}

void TfmFNAgent::SendStrTags(TPageLoop *Loop, const TTags &Tags)
{
    for (const auto &[tag, text] : Tags) {
        BetweenCalls(Loop);
        Driver().SendTagStr(tag, text);
    }
}

// Position-bound: the sign goes through FNSendTagOperation, and its result goes through Check.
void TfmFNAgent::SendAgentSignPosition()
{
    TDriver &drv = Driver();
    drv.setTagNumber(kTagAgentSignPosition);
    drv.setTagType(kTagTypeByte);
    drv.setTagValueInt(GetAgentSign());
    Check(drv.FNSendTagOperation());
}

// Document-bound: the same byte tag goes through FNSendTag.
void TfmFNAgent::SendAgentSignDocument()
{
    TDriver &drv = Driver();
    drv.setTagNumber(kTagAgentSignDocument);
    drv.setTagType(kTagTypeByte);
    drv.setTagValueInt(GetAgentSign());
    Check(drv.FNSendTag());
}

void TfmFNAgent::SendAgentDataPosition(TPageLoop *Loop)
{
    // With no agent-data box ticked, no structure is begun and nothing is sent.
    if (!AnyAgentData())
        return;
    const TTags tags = Tags(FAgentData);
    TDriver &drv = Driver();
    // Opens the structure that the following AddTagStr calls fill.
    drv.BeginSTLVTag(kTagAgentData);
    AddStrTags(Loop, tags);
    // The register sends the structure begun above, whatever TagNumber holds now.
    BetweenCalls(Loop);
    Check(drv.FNSendSTLVTagOperation());
}

void TfmFNAgent::SendAgentDataDocument(TPageLoop *Loop)
{
    // Each ticked tag is sent on its own without a structure; if nothing is ticked, nothing is
    // sent.
    SendStrTags(Loop, Tags(FAgentData));
}

void TfmFNAgent::SendSupplierINN()
{
    // An unticked INN box sends nothing, and in document mode the button for it is disabled.
    if (!chkUse1226->isChecked())
        return;
    Driver().SendTagStrOperation(kTagSupplierINN, edtSupplierINN->text());
}

void TfmFNAgent::SendSupplierDataPosition(TPageLoop *Loop)
{
    // Unlike the agent data, this has no check of its own for ticked boxes;
    // btnSendSupplierDataClick makes that check before calling it.
    const TTags tags = Tags({F1171, F1225});
    TDriver &drv = Driver();
    drv.BeginSTLVTag(kTagSupplierData);
    AddStrTags(Loop, tags);
    BetweenCalls(Loop);
    Check(drv.FNSendSTLVTagOperation());
}

void TfmFNAgent::SendSupplierDataDocument(TPageLoop *Loop)
{
    // The supplier's name belongs to a position only.
    SendStrTags(Loop, Tags({F1171}));
}

void TfmFNAgent::UpdateView()
{
    const bool position = PositionMode();
    // Document mode disables the INN and the supplier name, which SendSupplierDataDocument leaves
    // out.
    edtSupplierINN->setEnabled(position);
    btnSendSupplierINN->setEnabled(position);
    F1225.edit->setEnabled(position);
    F1225.use->setEnabled(position);
}

// ---- buttons ---------------------------------------------------------------------------------------------

void TfmFNAgent::btnFNSendAgentSignClick()
{
    // A single-call sequence needs no message loop, only the disabled buttons.
    const TButtonsDisabled frame(this);
    if (PositionMode())
        SendAgentSignPosition();
    else
        SendAgentSignDocument();
}

void TfmFNAgent::btnSendAgentDataClick()
{
    // The loop is passed on, so the tag calls pump messages between them.
    TPageLoop loop(this);
    if (PositionMode())
        SendAgentDataPosition(&loop);
    else
        SendAgentDataDocument(&loop);
}

void TfmFNAgent::btnSendSupplierINNClick()
{
    const TButtonsDisabled frame(this);
    SendSupplierINN();
}

void TfmFNAgent::btnSendSupplierDataClick()
{
    TPageLoop loop(this);
    // With neither supplier box ticked, no empty supplier structure is begun.
    if (!F1171.use->isChecked() && !F1225.use->isChecked())
        return;
    if (PositionMode())
        SendSupplierDataPosition(&loop);
    else
        SendSupplierDataDocument(&loop);
}

void TfmFNAgent::rbTagsPositionClick()
{
    UpdateView();
}

} // namespace tessarin
