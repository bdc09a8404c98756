/*
 * Builds the text printing page and its handlers, each of which copies the page's flags and the
 * string or memo onto the driver object before a print command. The single-line and document
 * handlers disable the page's buttons and use a scope guard, so EndCommand restores them even when
 * a driver call throws. The memo print instead runs inside a TPageLoop tied to the stop button.
 * The memo keeps a line-count label current through its textChanged signal, and FFileFormat
 * remembers the encoding and line breaks of the last file read so that saving writes them back the
 * same way.
 */
#include "fmuPrintText.h"

#include "FileUtils.h"
#include "FormKit.h"
#include "Listing.h"
#include "MemoLines.h"
#include "Prompts.h"
#include "TextFiles.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

namespace tessarin {

namespace {

// The same 4096-character cap applies to the single-line edit and to typing in the memo.
constexpr int kMaxText = 4096;

// The sample text the memo holds until the user types something else.
const char *const kVerse[] = {
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Мой дядя самых честных правил,"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Когда не в шутку занемог,"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Он уважать себя заставил"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "И лучше выдумать не мог."),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Его пример другим наука;"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Но, боже мой, какая скука"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "С больным сидеть и день и ночь,"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Не отходя ни шагу прочь!"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Какое низкое коварство"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Полуживого забавлять,"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Ему подушки поправлять,"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Печально подносить лекарство,"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Вздыхать и думать про себя:"),
    QT_TRANSLATE_NOOP("tessarin::TfmPrintText", "Когда же черт возьмет тебя!"),
};

} // namespace

TfmPrintText::TfmPrintText(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintText"));
    setWindowTitle(tr("Текст"));

    chbUseReceiptRibbon = kit::Check(this, "chbUseReceiptRibbon", tr("Чековая лента"), true);
    chbUseJournalRibbon = kit::Check(this, "chbUseJournalRibbon", tr("Контрольная лента"), true);
    // The three ribbon flags start checked; the carry, delayed-print and slip-check flags start
    // unchecked.
    chbUseSlipDocument = kit::Check(this, "chbUseSlipDocument", tr("ПД"), true);
    chbCarryStrings = kit::Check(this, "chbCarryStrings", tr("Переносить строки"));
    chbDelayedPrint = kit::Check(this, "chbDelayedPrint", tr("Отложенная печать"));
    chkUseSlipCheck = kit::Check(this, "chkUseSlipCheck", tr("Слип-чек"));
    edtStringForPrinting =
        kit::Edit(this, "edtStringForPrinting", {.text = tr("Строка для печати"), .maxLength = kMaxText});
    edtStringForPrinting->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Font numbers 1..9 are offered; btnPrintStringWithFontClick and btnPrintClick send this value
    // as the driver's font type.
    seFontType = kit::Spin(this, "seFontType", 1, 9, 1);
    Memo = kit::Memo(this, "Memo", {.typingLimit = kMaxText});
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The verse entries are marked with QT_TRANSLATE_NOOP under this class's context, so tr here
    // finds their translations at run time.
    QStringList verse;
    for (const char *line : kVerse)
        verse.append(tr(line));
    Memo->setPlainText(verse.join(QLatin1Char('\n')));
    lblStrCount = kit::Label(this, "lblStrCount");
    lblStrCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *btnPrintString = kit::Button(this, "btnPrintString", tr("Печать строки"));
    auto *btnPrintWideString = kit::Button(this, "btnPrintWideString", tr("Жирная строка"));
    auto *btnPrintStringWithFont = kit::Button(this, "btnPrintStringWithFont", tr("Строка шрифтом"));
    auto *btnPrintStringWithWrap = kit::Button(this, "btnPrintStringWithWrap", tr("Печать строки c переносом"));
    auto *btnPrint = kit::Button(this, "btnPrint", tr("Печать"));
    auto *btnOpenNonfiscalDocument =
        kit::Button(this, "btnOpenNonfiscalDocument", tr("Открыть нефискальный документ"));
    auto *btnCloseNonFiscalDocument =
        kit::Button(this, "btnCloseNonFiscalDocument", tr("Закрыть нефискальный документ"));
    auto *btnOpenFile = kit::Button(this, "btnOpenFile", tr("Открыть файл"));
    auto *btnSaveToFile = kit::Button(this, "btnSaveToFile", tr("Сохранить в файл"));
    // btnStop is handed to the TPageLoop in btnPrintClick and is disabled again by EndCommand.
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Grid{
                {chbUseReceiptRibbon, chbUseJournalRibbon, chbUseSlipDocument},
                {chbCarryStrings, chbDelayedPrint, chkUseSlipCheck},
            },
            kit::Form{
                {"lblStringForPrinting", tr("Строка:"), edtStringForPrinting},
                {"lblFontType", tr("Шрифт:"), kit::Row{seFontType, kit::Stretch{}}.noMargins()},
                {"lblMemo", tr("Текст:"), kit::Row{kit::Stretch{}, kit::Label(this, "lblStrCountCaption",
                                                                              tr("Количество строк:")),
                                                   lblStrCount}.noMargins()},
            },
            kit::Stretched(Memo),
        }),
        kit::Buttons{btnPrintString, btnPrintWideString, btnPrintStringWithFont, btnPrintStringWithWrap,
                     kit::Space{}, btnPrint, btnStop, kit::Space{}, btnOpenNonfiscalDocument,
                     btnCloseNonFiscalDocument, kit::Space{}, btnOpenFile, btnSaveToFile},
    }.attachTo(this);

    BindClick(btnPrintString, this, &TfmPrintText::btnPrintStringClick);
    BindClick(btnPrintWideString, this, &TfmPrintText::btnPrintWideStringClick);
    BindClick(btnPrintStringWithFont, this, &TfmPrintText::btnPrintStringWithFontClick);
    BindClick(btnPrintStringWithWrap, this, &TfmPrintText::btnPrintStringWithWrapClick);
    BindClick(btnPrint, this, &TfmPrintText::btnPrintClick);
    BindClick(btnOpenNonfiscalDocument, this, &TfmPrintText::btnOpenNonfiscalDocumentClick);
    BindClick(btnCloseNonFiscalDocument, this, &TfmPrintText::btnCloseNonFiscalDocumentClick);
    BindClick(btnOpenFile, this, &TfmPrintText::btnOpenFileClick);
    BindClick(btnSaveToFile, this, &TfmPrintText::btnSaveToFileClick);
    // Every edit of the memo refreshes the line-count label through MemoChange.
    BindEvent(Memo, &QPlainTextEdit::textChanged, this, &TfmPrintText::MemoChange);
    // Counts the sample verse once, so the label is filled before any edit.
    UpdateLineCount();
}

void TfmPrintText::UpdatePage()
{
    UpdateLineCount();
}

void TfmPrintText::UpdateLineCount()
{
    // The count comes from MemoTextLines, the same split btnPrintClick and SaveToFile use, so the
    // label matches the number of lines printed or saved.
    lblStrCount->setText(QString::number(MemoTextLines(Memo).size()));
}

void TfmPrintText::MemoChange()
{
    UpdateLineCount();
}

// Runs from the scope guards in the single-line and document handlers, after the driver call has
// returned or thrown.
void TfmPrintText::EndCommand()
{
    EnableButtons(true);
    btnStop->setEnabled(false);
}

// Five flags are sent every time. PrintString and PrintStringWithWrap pass true and also send the
// slip-check flag. The wide, font and memo prints pass false and leave the driver's slip-check
// setting as it was.
void TfmPrintText::SendFlags(bool AllSix)
{
    TDriver &d = Driver();
    d.setUseReceiptRibbon(chbUseReceiptRibbon->isChecked());
    d.setUseJournalRibbon(chbUseJournalRibbon->isChecked());
    d.setUseSlipDocument(chbUseSlipDocument->isChecked());
    d.setCarryStrings(chbCarryStrings->isChecked());
    d.setDelayedPrint(chbDelayedPrint->isChecked());
    if (AllSix)
        d.setUseSlipCheck(chkUseSlipCheck->isChecked());
}

void TfmPrintText::btnPrintStringClick()
{
    // Buttons are disabled before the guard is made, so the guard's EndCommand always pairs with
    // this call, also when SendFlags or a driver call throws.
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EndCommand(); });
    SendFlags(true);
    Driver().setStringForPrinting(edtStringForPrinting->text());
    Driver().PrintString();
}

void TfmPrintText::btnPrintWideStringClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EndCommand(); });
    SendFlags(false);
    Driver().setStringForPrinting(edtStringForPrinting->text());
    Driver().PrintWideString();
}

void TfmPrintText::btnPrintStringWithFontClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EndCommand(); });
    SendFlags(false);
    Driver().setStringForPrinting(edtStringForPrinting->text());
    Driver().setFontType(seFontType->value());
    Driver().PrintStringWithFont();
}

void TfmPrintText::btnPrintStringWithWrapClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EndCommand(); });
    SendFlags(true);
    Driver().setStringForPrinting(edtStringForPrinting->text());
    Driver().PrintStringWithWrap();
}

// The memo line by line. Between lines the window stays responsive ("Прервать" and the window's close are
// seen there); the first failing line, or a stop, ends the run, and a stopped run says so in the status line.
void TfmPrintText::btnPrintClick()
{
    // Unlike the single-line handlers, this run uses a TPageLoop bound to btnStop instead of
    // EnableButtons with a guard.
    TPageLoop loop(this, btnStop);
    SendFlags(false);
    // Flags and font are sent once before the first line, so checkboxes changed while messages are
    // pumped do not affect the remaining lines.
    Driver().setFontType(seFontType->value());
    const QStringList lines = MemoTextLines(Memo);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0 && !loop.Pump())
            break;
        Driver().setStringForPrinting(lines.at(i));
        Check(Driver().PrintStringWithFont());
    }
}

void TfmPrintText::btnOpenNonfiscalDocumentClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EndCommand(); });
    Driver().OpenNonfiscalDocument();
}

void TfmPrintText::btnCloseNonFiscalDocumentClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EndCommand(); });
    Driver().CloseNonFiscalDocument();
}

void TfmPrintText::btnOpenFileClick()
{
    // An empty name means no file was chosen, and the memo stays as it is.
    const QString fileName = Prompts::OpenFileName(this, tr("Открыть файл"), {},
                                                   tr("Текстовые файлы (*.txt)"));
    if (!fileName.isEmpty())
        LoadFromFile(fileName);
}

void TfmPrintText::btnSaveToFileClick()
{
    const QString fileName = Prompts::SaveFileName(this, tr("Сохранить в файл"), {},
                                                   tr("Текстовые файлы (*.txt)"),
                                                   QStringLiteral("txt"));
    // Nothing is written when the dialog returns no name.
    if (!fileName.isEmpty())
        SaveToFile(fileName);
}

// The file's lines, whatever its line breaks and encoding; saving writes them back the same way.
void TfmPrintText::LoadFromFile(const QString &FileName)
{
    // Replacing the memo text fires textChanged, so the count updates too; the detected format is
    // kept for the next save.
    const TTextFileContent content = DecodeTextFile(ReadFileData(FileName));
    Memo->setPlainText(content.Text);
    FFileFormat = content.Format;
}

void TfmPrintText::SaveToFile(const QString &FileName)
{
    // Lines are joined with '\n' and EncodeTextFile converts them using FFileFormat; before any
    // file has been read, that is the default-constructed format.
    WriteFileData(FileName, EncodeTextFile(MemoTextLines(Memo).join(QLatin1Char('\n')), FFileFormat));
}

} // namespace tessarin
