/*
 * Builds the print-buffer page, which reads the register's print buffer into a read-only memo.
 * Each single command clears the memo and disables the page's buttons in BeginCommand. A scope
 * guard then calls EndCommand on every way out of the handler, so the buttons come back even when
 * a step fails. The full listing uses a TPageLoop with the stop button instead, reading the line
 * count first and then each line by number. The chosen format is written to the driver before any
 * line is read.
 */
#include "fmuPrintBuffer.h"

#include "FormKit.h"
#include "Listing.h"
#include "untDriver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

namespace tessarin {

TfmPrintBuffer::TfmPrintBuffer(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintBuffer"));
    setWindowTitle(tr("Буфер"));

    seLineNumber = kit::Spin(this, "seLineNumber", 0, 65535, 0);
    cbPrintBufferFormat = kit::Combo(this, "cbPrintBufferFormat",
                                     {tr("Без изменений"), tr("Только текст"), tr("Все символы")});
    // Index 2 is the default format, and the index goes to the driver unchanged.
    cbPrintBufferFormat->setCurrentIndex(2);
    Memo = kit::Memo(this, "Memo", {.readOnly = true});
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *btnClearPrintBuffer = kit::Button(this, "btnClearPrintBuffer", tr("Очистить буфер печати"));
    auto *btnReadPrintBufferLineNumber =
        kit::Button(this, "btnReadPrintBufferLineNumber", tr("Получить количество строк"));
    auto *btnReadPrintBufferLine = kit::Button(this, "btnReadPrintBufferLine", tr("Получить строку по номеру"));
    auto *btnReadPrintBuffer = kit::Button(this, "btnReadPrintBuffer", tr("Получить весь буфер"));
    auto *btnClear = kit::Button(this, "btnClear", tr("Очистить"));
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    // Enabled only during the full listing; EndCommand disables it again.
    btnStop->setEnabled(false);

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblLineNumber", tr("Номер строки:"), kit::Row{seLineNumber, kit::Stretch{}}.noMargins()},
                {"lblPrintBufferFormat", tr("Формат строки:"),
                 kit::Row{cbPrintBufferFormat, kit::Stretch{}}.noMargins()},
            },
            kit::Stretched(Memo),
        }),
        kit::Buttons{btnClearPrintBuffer, btnReadPrintBufferLineNumber, btnReadPrintBufferLine, btnReadPrintBuffer,
                     btnStop, kit::Space{}, btnClear},
    }.attachTo(this);

    BindClick(btnClearPrintBuffer, this, &TfmPrintBuffer::btnClearPrintBufferClick);
    BindClick(btnReadPrintBufferLineNumber, this, &TfmPrintBuffer::btnReadPrintBufferLineNumberClick);
    BindClick(btnReadPrintBufferLine, this, &TfmPrintBuffer::btnReadPrintBufferLineClick);
    BindClick(btnReadPrintBuffer, this, &TfmPrintBuffer::btnReadPrintBufferClick);
    BindClick(btnClear, this, &TfmPrintBuffer::btnClearClick);
}

void TfmPrintBuffer::BeginCommand()
{
    EnableButtons(false);
    // Each command's output replaces what the memo showed before.
    Memo->clear();
}

void TfmPrintBuffer::EndCommand()
{
    EnableButtons(true);
    // Set after EnableButtons, so the stop button stays off outside the listing whatever
    // EnableButtons did to it.
    btnStop->setEnabled(false);
}

void TfmPrintBuffer::btnClearPrintBufferClick()
{
    BeginCommand();
    // Calls EndCommand when the handler's scope ends, whether it returns normally or leaves
    // through an exception.
    const auto done = qScopeGuard([this] { EndCommand(); });
    Check(Driver().ClearPrintBuffer());
}

void TfmPrintBuffer::btnReadPrintBufferLineNumberClick()
{
    BeginCommand();
    const auto done = qScopeGuard([this] { EndCommand(); });
    TDriver &d = Driver();
    // One read gives two counts: the lines held in the buffer and the lines already printed.
    Check(d.ReadPrintBufferLineNumber());
    Memo->appendPlainText(
        QStringLiteral("%1 : %2").arg(tr("Количество строк в буфере печати")).arg(d.PrintBufferLineNumber()));
    Memo->appendPlainText(QStringLiteral("%1 : %2").arg(tr("Количество напечатаных строк")).arg(d.LineNumber()));
}

void TfmPrintBuffer::btnReadPrintBufferLineClick()
{
    BeginCommand();
    const auto done = qScopeGuard([this] { EndCommand(); });
    TDriver &d = Driver();
    // The number is sent as typed. The full listing reads the numbers 0 through count - 1.
    d.setLineNumber(seLineNumber->value());
    d.setPrintBufferFormat(cbPrintBufferFormat->currentIndex());
    Check(d.ReadPrintBufferLine());
    Memo->appendPlainText(d.StringForPrinting());
}

// Every line of the buffer, numbered from 000. Between lines the window stays responsive ("Прервать" is
// seen there); the first failing read, or a stop, ends the listing with the lines read so far. A stopped
// listing says so in its last line and in the status line.
void TfmPrintBuffer::btnReadPrintBufferClick()
{
    TPageLoop loop(this, btnStop);
    // The memo is cleared here because this handler does not go through BeginCommand.
    Memo->clear();
    Driver().setPrintBufferFormat(cbPrintBufferFormat->currentIndex());
    Check(Driver().ReadPrintBufferLineNumber());
    // A count of zero leaves the memo empty.
    const int count = Driver().PrintBufferLineNumber();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !loop.Pump()) {
            Memo->appendPlainText(UserAbortLine());
            return;
        }
        Driver().setLineNumber(i);
        Check(Driver().ReadPrintBufferLine());
        // Padded to at least three digits: 7 becomes "007", and 1234 stays "1234".
        const QString number = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        Memo->appendPlainText(QStringLiteral("%1: %2").arg(number, Driver().StringForPrinting()));
    }
}

void TfmPrintBuffer::btnClearClick()
{
    // Clears only the memo; the register's print buffer is not touched.
    Memo->clear();
}


} // namespace tessarin
