#include "fmuTestEncoding.h"

#include "FileUtils.h"
#include "FormKit.h"
#include "Listing.h"
#include "Prompts.h"
#include "untDriver.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tessarin {

namespace {

const QString kTextFilter = QStringLiteral("Текстовые файлы (*.txt);;Все файлы (*.*)");

QString Hex2(int Value) { return QStringLiteral("0x%1").arg(Value, 2, 16, QLatin1Char('0')); }

} // namespace

TfmTestEncoding::TfmTestEncoding(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmTestEncoding"));
    setWindowTitle(tr("Кодировки"));

    Memo = kit::Memo(this, "Memo");
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblStrCount = kit::Label(this, "lblStrCount", QStringLiteral("0"));
    seFontType = kit::Spin(this, "seFontType", 1, 10, 1);
    auto *btnPrint = kit::Button(this, "btnPrint", tr("Печать"));
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    auto *btnOpen = kit::Button(this, "btnOpen", tr("Загрузить"));
    auto *btnSave = kit::Button(this, "btnSave", tr("Сохранить"));
    auto *edtFontCodepage = kit::Button(this, "edtFontCodepage", tr("Кодовая страница"));
    auto *btnArmenianText = kit::Button(this, "btnArmenianText", tr("Армянский текст"));
    auto *edtEcrCodePage = kit::Button(this, "edtEcrCodePage", tr("Кодовая страница ФР"));
    auto *btnFont1 = kit::Button(this, "btnFont1", tr("Шрифт (Font)"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{{"lblMemo", tr("Текст:"), Memo}},
            kit::Form{{"lblStrCountCaption", tr("Количество строк:"), lblStrCount},
                      {"lblFontType", tr("Шрифт:"), seFontType}},
        }),
        kit::Buttons{btnPrint, btnStop, btnOpen, btnSave, edtFontCodepage, btnArmenianText, edtEcrCodePage, btnFont1},
    }.attachTo(this);

    BindClick(btnPrint, this, &TfmTestEncoding::btnPrintClick);
    BindClick(btnStop, this, &TfmTestEncoding::btnStopClick);
    BindClick(btnOpen, this, &TfmTestEncoding::btnOpenClick);
    BindClick(btnSave, this, &TfmTestEncoding::btnSaveClick);
    BindClick(edtFontCodepage, this, &TfmTestEncoding::edtFontCodepageClick);
    BindClick(btnArmenianText, this, &TfmTestEncoding::btnArmenianTextClick);
    BindClick(edtEcrCodePage, this, &TfmTestEncoding::edtEcrCodePageClick);
    BindClick(btnFont1, this, &TfmTestEncoding::btnFont1Click);
    BindEvent(Memo, &QPlainTextEdit::textChanged, this, &TfmTestEncoding::UpdateLineCount);
}

QStringList TfmTestEncoding::CodePageLines()
{
    QStringList lines;
    for (int i = 0; i < 16; ++i) {
        QString chars;
        for (int c = 16 * i; c < 16 * i + 16; ++c)
            chars += QChar(c);
        lines.append(Hex2(16 * i) + QLatin1Char(' ') + chars);
    }
    return lines;
}

QStringList TfmTestEncoding::EcrCodePageLines()
{
    QStringList lines;
    for (int i = 0; i < 32; ++i) {
        QString refs;
        for (int c = 8 * i; c < 8 * i + 8; ++c)
            refs += QStringLiteral("&#%1;").arg(c);
        lines.append(Hex2(8 * i) + QLatin1Char(' ') + refs);
    }
    return lines;
}

QStringList TfmTestEncoding::ArmenianLines()
{
    QStringList lines;
    for (int first = 0x0530; first < 0x0590; first += 8) {
        QString line = QStringLiteral("0x%1: ").arg(QStringLiteral("%1").arg(first, 4, 16, QLatin1Char('0')).toUpper());
        for (int c = first; c < first + 8; ++c)
            line += QChar(c);
        lines.append(line);
    }
    return lines;
}

void TfmTestEncoding::showEvent(QShowEvent *Event)
{
    TPage::showEvent(Event);
    UpdateLineCount();
}

void TfmTestEncoding::SetLines(const QStringList &Lines)
{
    Memo->clear();
    Memo->setPlainText(Lines.join(QLatin1Char('\n')));
}

void TfmTestEncoding::UpdateLineCount()
{
    const QString text = Memo->toPlainText();
    lblStrCount->setText(QString::number(text.isEmpty() ? 0 : text.split(QLatin1Char('\n')).size()));
}

void TfmTestEncoding::edtFontCodepageClick() { SetLines(CodePageLines()); }

void TfmTestEncoding::edtEcrCodePageClick() { SetLines(EcrCodePageLines()); }

void TfmTestEncoding::btnArmenianTextClick() { SetLines(ArmenianLines()); }

void TfmTestEncoding::btnStopClick() { FStop = true; }

void TfmTestEncoding::btnPrintClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setFontType(seFontType->value());
    d.setUseReceiptRibbon(true);
    d.setUseJournalRibbon(true);
    d.setUseSlipDocument(true);
    d.setUseSlipCheck(false);
    FStop = false;
    btnStop->setEnabled(true);
    const QString text = Memo->toPlainText();
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    TMessagePump pump(this);
    for (const QString &line : lines) {
        if (FStop)
            break;
        d.setStringForPrinting(line);
        Check(d.PrintStringWithFont());
        if (!pump.Pump())
            FStop = true; // the window was closed
    }
}

void TfmTestEncoding::btnOpenClick()
{
    const QString name = Prompts::OpenFileName(this, QString(), QString(), kTextFilter);
    if (name.isEmpty())
        return;
    Memo->setPlainText(QString::fromUtf8(ReadFileData(name)));
}

void TfmTestEncoding::btnSaveClick()
{
    const QString name = Prompts::SaveFileName(this, QString(), QString(), kTextFilter, QStringLiteral("txt"));
    if (name.isEmpty())
        return;
    WriteFileData(name, Memo->toPlainText().toUtf8());
}

void TfmTestEncoding::btnFont1Click()
{
    QFontDialog dialog(Memo->font(), this);
    dialog.setObjectName(QStringLiteral("dlgFont"));
    if (Prompts::Exec(dialog) == QDialog::Accepted)
        Memo->setFont(dialog.selectedFont());
}

} // namespace tessarin
