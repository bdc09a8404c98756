/*
 * Reads the register's font metrics into a memo, prints a sample of a font with its character
 * table, loads a font file, reads the font hash and resets the fonts. Reports are gathered in
 * FLines through AddLine and AddMetrics, and the memo gets the joined text in one go. Every
 * command goes through the shared driver: a property such as the font number is set first, the
 * command runs, and its results are read back from the driver. The long runs hold a TPageLoop, so
 * messages run between the commands.
 */
#include "fmuFont.h"

#include "CharTables.h"
#include "FormKit.h"
#include "Listing.h"
#include "Prompts.h"
#include "VersionInfo.h"
#include "untDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTextCursor>

#include <climits>

namespace tessarin {

namespace {
// Names are padded to 24 characters so that the colons line up; a longer name is not cut.
constexpr int kNameWidth = 24;
} // namespace

TfmFont::TfmFont(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFont"));
    setWindowTitle(tr("Шрифты"));
    seFontType = kit::Spin(this, "seFontType", 0, INT_MAX, 1);
    Memo = kit::Memo(this, "Memo");
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnGetFontMetrics = kit::Button(this, "btnGetFontMetrics", tr("Параметры шрифта"));
    btnGetFontsMetrics = kit::Button(this, "btnGetFontsMetrics", tr("Параметры шрифтов"));
    btnTestPrint = kit::Button(this, "btnTestPrint", tr("Пробная печать"));
    btnLoadFont = kit::Button(this, "btnLoadFont", tr("Загрузить шрифт...*"));
    btnLoadSmallFont = kit::Button(this, "btnLoadSmallFont", tr("Загрузить мелкий шрифт"));
    btnReadFontHash = kit::Button(this, "btnReadFontHash", tr("Прочитать хэш шрифта"));
    btnResetFont = kit::Button(this, "btnResetFont", tr("Сбросить шрифт"));
    QLabel *lblNote = kit::Label(this, "lblUserFontNote", tr("* Пользовательский шрифт имеет номер 9"));
    lblNote->setWordWrap(true);
    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{{"lblFontType", tr("Номер шрифта:"), seFontType}},
            kit::Stretched(Memo),
        }),
        kit::Buttons{btnGetFontMetrics, btnGetFontsMetrics, btnTestPrint, btnLoadFont, btnLoadSmallFont,
                     btnReadFontHash, btnResetFont, lblNote},
    }.attachTo(this);
    BindClick(btnGetFontMetrics, this, &TfmFont::btnGetFontMetricsClick);
    BindClick(btnGetFontsMetrics, this, &TfmFont::btnGetFontsMetricsClick);
    BindClick(btnTestPrint, this, &TfmFont::btnTestPrintClick);
    BindClick(btnLoadFont, this, &TfmFont::btnLoadFontClick);
    BindClick(btnLoadSmallFont, this, &TfmFont::btnLoadSmallFontClick);
    BindClick(btnReadFontHash, this, &TfmFont::btnReadFontHashClick);
    BindClick(btnResetFont, this, &TfmFont::btnResetFontClick);
}

QString TfmFont::GetSmallFontFileName()
{
    // The module file's folder is the starting point, so the path does not depend on the current
    // directory.
    const QString folder = QFileInfo(GetModFileName()).absolutePath();
    // cleanPath resolves the "..": a module in /prog/bin gives /prog/Fonts/font_9.spf.
    return QDir::cleanPath(folder + QStringLiteral("/../Fonts/font_9.spf"));
}

// " %-24s: %s"
void TfmFont::AddLine(const QString &Name, const QString &Value)
{
    // AddLine("Номер шрифта", "3") gives a leading space, the name padded to 24, then ": 3".
    FLines.append(QLatin1Char(' ') + Name.leftJustified(kNameWidth, QLatin1Char(' ')) + QStringLiteral(": ") + Value);
}

// Width, character width and height; characters per line where the font reports a width.
void TfmFont::AddMetrics(TDriver &d)
{
    // These values are the ones from the last GetFontMetrics, so the caller must run that command
    // for the wanted font first.
    const int printWidth = d.PrintWidth();
    const int charWidth = d.CharWidth();
    AddLine(tr("Ширина печати в точках"), QString::number(printWidth));
    AddLine(tr("Ширина символа в точках"), QString::number(charWidth));
    AddLine(tr("Высота символа в точках"), QString::number(d.CharHeight()));
}

void TfmFont::btnGetFontMetricsClick()
{
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    d.setFontType(seFontType->value());
    // A refused metrics read leaves the memo empty and raises nothing, because the result is not
    // passed to Check.
    if (d.GetFontMetrics() != 0)
        return;
    // The report starts over with one empty line, so no earlier report is left in it.
    FLines = QStringList{QString()};
    AddMetrics(d);
    AddLine(tr("Количество шрифтов"), QString::number(d.FontCount()));
    if (d.CharWidth() > 0)
        AddLine(tr("Символов в строке"), QString::number(d.PrintWidth() / d.CharWidth()));
    Memo->setPlainText(FLines.join(QLatin1Char('\n')));
}

// Messages run between the commands, so that the window answers; its close ends the listing with the lines
// read so far.
void TfmFont::btnGetFontsMetricsClick()
{
    TPageLoop loop(this);
    // Painting stays off while the lines are written, and the guard below turns it back on.
    Memo->setUpdatesEnabled(false);
    FLines.clear();
    // The lines written so far stay also when the listing ends early.
    auto done = qScopeGuard([this] {
        // When FLines is empty because the first read failed, the memo keeps its cleared text.
        if (!FLines.isEmpty())
            Memo->setPlainText(FLines.join(QLatin1Char('\n')));
        Memo->moveCursor(QTextCursor::Start);
        Memo->setUpdatesEnabled(true);
    });
    Memo->clear();
    TDriver &d = Driver();
    // Font 1 is read first only to learn how many fonts there are.
    d.setFontType(1);
    if (d.GetFontMetrics() != 0)
        return;
    FLines.append(QString());
    const int count = d.FontCount();
    AddLine(tr("Количество шрифтов"), QString::number(count));
    // Fonts are numbered 1 to count. A failed read of one font stops the listing there, and the
    // fonts already read stay in the report.
    for (int f = 1; f <= count && loop.Pump(); ++f) {
        d.setFontType(f);
        if (d.GetFontMetrics() != 0)
            break;
        // A rule of 33 dashes separates the fonts' blocks.
        FLines.append(QLatin1Char(' ') + QString(33, QLatin1Char('-')));
        AddLine(tr("Номер шрифта"), QString::number(f));
        AddMetrics(d);
        if (d.CharWidth() > 0)
            AddLine(tr("Символов в строке"), QString::number(d.PrintWidth() / d.CharWidth()));
    }
}

// The font's number and its character table, line by line; messages run between the lines, so that the
// window answers and its close ends the print.
void TfmFont::btnTestPrintClick()
{
    TPageLoop loop(this);
    TDriver &d = Driver();
    d.setFontType(seFontType->value());
    // The heading takes the number read back from the driver, not the one in the spin box.
    d.setStringForPrinting(QStringLiteral("%1 %2").arg(tr("Шрифт")).arg(d.FontType()));
    Check(d.PrintStringWithFont());
    // Each line of the character table is printed in the chosen font, with loop.Step before each
    // one.
    for (const QString &line : CodePageLines()) {
        loop.Step();
        d.setStringForPrinting(line);
        Check(d.PrintStringWithFont());
    }
    loop.Step();
    // Fifteen lines are fed after the table.
    d.setStringQuantity(15);
    Check(d.FeedDocument());
}

void TfmFont::LoadFont(const QString &FileName)
{
    const TButtonsDisabled frame(this);
    Memo->setPlainText(tr("Загрузка шрифта..."));
    // The text is painted before the register is busy loading.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        TDriver &d = Driver();
        d.setFileName(FileName);
        Check(d.LoadFont());
    } catch (...) {
        Memo->setPlainText(tr("Ошибка загрузки шрифта"));
        throw;
    }
    Memo->setPlainText(tr("Шрифт загружен"));
}

void TfmFont::btnLoadFontClick()
{
    const QString fileName = Prompts::OpenFileName(this, tr("Загрузить шрифт"), QString(),
                                                   tr("Файлы шрифтов (*.spf)"));
    // A cancelled dialog returns an empty name, and nothing is loaded.
    if (fileName.isEmpty())
        return;
    LoadFont(fileName);
}

void TfmFont::btnLoadSmallFontClick()
{
    // The fixed path is passed without a prompt; LoadFont shows any failure.
    LoadFont(GetSmallFontFileName());
}

void TfmFont::btnReadFontHashClick()
{
    const TButtonsDisabled frame(this);
    // A refused read shows no hash of a font read before.
    Memo->clear();
    TDriver &d = Driver();
    Check(d.ReadFontHash());
    // The hash is shown as hex text.
    Memo->setPlainText(d.FontHashHex());
}

void TfmFont::btnResetFontClick()
{
    const TButtonsDisabled frame(this);
    // frame lives until the method returns, and also while Check unwinds.
    Check(Driver().ResetFont());
}

} // namespace tessarin
