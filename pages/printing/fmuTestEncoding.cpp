/*
 * Builds the "Кодировки" page, which fills a memo with generated character tables or a loaded text
 * file, saves the memo, changes its display font and prints it line by line through the driver.
 * The label under the memo always shows the count from MemoTextLines, the same split that printing
 * and saving use. FFileFormat links loading and saving: btnOpenClick keeps the format decoded from
 * the file, btnSaveClick encodes with it, and SetLines resets it for generated text. Printing runs
 * in a TPageLoop tied to btnStop, and the loop's Pump between lines decides whether the run goes
 * on.
 */
#include "fmuTestEncoding.h"

#include "CharTables.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "Listing.h"
#include "MemoLines.h"
#include "Prompts.h"
#include "TextFiles.h"
#include "untDriver.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tessarin {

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
    BindClick(btnOpen, this, &TfmTestEncoding::btnOpenClick);
    BindClick(btnSave, this, &TfmTestEncoding::btnSaveClick);
    BindClick(edtFontCodepage, this, &TfmTestEncoding::edtFontCodepageClick);
    BindClick(btnArmenianText, this, &TfmTestEncoding::btnArmenianTextClick);
    BindClick(edtEcrCodePage, this, &TfmTestEncoding::edtEcrCodePageClick);
    BindClick(btnFont1, this, &TfmTestEncoding::btnFont1Click);
    // Every change of the text recounts, including the setPlainText calls from SetLines and
    // btnOpenClick.
    BindEvent(Memo, &QPlainTextEdit::textChanged, this, &TfmTestEncoding::UpdateLineCount);
}

void TfmTestEncoding::showEvent(QShowEvent *Event)
{
    TPage::showEvent(Event);
    // The count is also refreshed on each show, so the label is right when the page is first seen,
    // before any textChanged has fired.
    UpdateLineCount();
}

// A generated table is new text: saved, it is a UTF-8 file.
void TfmTestEncoding::SetLines(const QStringList &Lines)
{
    Memo->clear();
    Memo->setPlainText(Lines.join(QLatin1Char('\n')));
    FFileFormat = TTextFileFormat();
}

void TfmTestEncoding::UpdateLineCount()
{
    // Counts the lines that printing and saving will see, so the label matches the number of
    // PrintStringWithFont calls a run would make.
    lblStrCount->setText(QString::number(MemoTextLines(Memo).size()));
}

void TfmTestEncoding::edtFontCodepageClick() { SetLines(CodePageLines()); }

void TfmTestEncoding::edtEcrCodePageClick() { SetLines(EcrCodePageLines()); }

void TfmTestEncoding::btnArmenianTextClick() { SetLines(ArmenianLines()); }

// The memo line by line; the window's messages run between the lines, where "Прервать" or the window's
// close end the run (a stopped run says so in the status line).
void TfmTestEncoding::btnPrintClick()
{
    const QStringList lines = MemoTextLines(Memo);
    // An empty memo is refused before any driver property is touched.
    if (lines.isEmpty())
        throw Exception(tr("Нет текста для печати: поле \"Текст\" пусто"));
    TPageLoop loop(this, btnStop);
    TDriver &d = Driver();
    // The font and the ribbon choices are set once for the whole run, and each PrintStringWithFont
    // below uses them with the line just set.
    d.setFontType(seFontType->value());
    d.setUseReceiptRibbon(true);
    d.setUseJournalRibbon(true);
    d.setUseSlipDocument(true);
    d.setUseSlipCheck(false);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0 && !loop.Pump())
            break;
        d.setStringForPrinting(lines.at(i));
        Check(d.PrintStringWithFont());
    }
}

void TfmTestEncoding::btnOpenClick()
{
    const QString name = Prompts::OpenFileName(this, tr("Открыть файл"), QString(),
                                                  tr("Текстовые файлы (*.txt)"));
    // A cancelled dialog gives an empty name, and the memo and FFileFormat stay as they were.
    if (name.isEmpty())
        return;
    const TTextFileContent content = DecodeTextFile(ReadFileData(name));
    Memo->setPlainText(content.Text);
    // The decoded format is kept so that btnSaveClick writes the text back in the same encoding.
    FFileFormat = content.Format;
}

void TfmTestEncoding::btnSaveClick()
{
    const QString name = Prompts::SaveFileName(this, tr("Сохранить в файл"), QString(),
                                                  tr("Текстовые файлы (*.txt)"), QStringLiteral("txt"));
    if (name.isEmpty())
        return;
    // The lines are joined with '\n' and encoded with the format of the file read last, or the
    // default one after SetLines.
    WriteFileData(name, EncodeTextFile(MemoTextLines(Memo).join(QLatin1Char('\n')), FFileFormat));
}

void TfmTestEncoding::btnFont1Click()
{
    QFontDialog dialog(Memo->font(), this);
    dialog.setObjectName(QStringLiteral("dlgFont"));
    // Only an accepted dialog changes the font, and it changes the memo's display only; the
    // printer font comes from seFontType.
    if (Prompts::Exec(dialog) == QDialog::Accepted)
        Memo->setFont(dialog.selectedFont());
}

} // namespace tessarin
