/*
 * Writes the register's factory serial number when it has none. ReadSerialState asks the register
 * for its number and counts it as entered when the number is not empty and not all zeros. FormShow
 * uses that result to lock the edit and show the note, and Next reads it again before calling
 * WriteSerial. An event filter limits typed keys to digits. Enter and WriteSerial both shrink the
 * text with ThirdField, which splits it as a semicolon list with DelimitedItems.
 */
#include "fmuSerial.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

// Codes 1 to 32 cover control characters and space; NUL is left out because it ends the list in
// DelimitedItems.
bool IsBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

// A delimited list as the system's string lists read one: items end at the delimiter or at a blank or
// control character; a double quote starts a quoted item in which a doubled quote stands for one.
QStringList DelimitedItems(const QString &text, QChar delimiter)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype p = 0;
    auto skipBlanks = [&] {
        while (p < n && IsBlank(text.at(p)))
            ++p;
    };
    skipBlanks();
    // A NUL character stops parsing, and the rest of the text is dropped.
    while (p < n && text.at(p) != QChar(0)) {
        QString item;
        // A quoted item runs to its closing quote, and an unclosed quote takes the rest of the
        // text; for example "a""b" gives a"b.
        if (text.at(p) == QLatin1Char('"')) {
            ++p;
            while (p < n) {
                if (text.at(p) == QLatin1Char('"')) {
                    if (p + 1 < n && text.at(p + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text.at(p++);
            }
        } else {
            const qsizetype start = p;
            // An unquoted item stops at the delimiter or at any character with code 32 or below,
            // NUL included.
            while (p < n && text.at(p).unicode() > 32 && text.at(p) != delimiter)
                ++p;
            item = text.mid(start, p - start);
        }
        items.append(item);
        skipBlanks();
        if (p < n && text.at(p) == delimiter) {
            // A delimiter as the very last character adds an empty final item, so "a;" gives two
            // items: "a" and an empty one.
            if (p + 1 >= n)
                items.append(QString());
            do
                ++p;
            while (p < n && IsBlank(text.at(p)));
        }
    }
    return items;
}

// Also true for an empty string, so callers check for emptiness separately.
bool AllZeros(const QString &s)
{
    for (QChar c : s)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

} // namespace

QString ThirdField(const QString &text)
{
    const QStringList items = DelimitedItems(text, QLatin1Char(';'));
    // With fewer than three items the text comes back unchanged, so a typed "12345" passes through
    // as it is.
    return items.size() > 2 ? items.at(2) : text;
}

TfmEnterSerial::TfmEnterSerial(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmEnterSerial"));
    setWindowTitle(tr("Введите заводской номер"));

    lbl1 = kit::Label(this, "lbl1", tr("Заводской номер:"));
    // Digits only when typed; a pasted scanner code is cut to its third field by Enter.
    edtSerial = kit::Edit(this, "edtSerial", {.maxLength = 20});
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(16);
    big.setBold(true);
    edtSerial->setFont(big);
    // Key presses in the edit go through this page's eventFilter first.
    edtSerial->installEventFilter(this);
    lblSerialEntered = kit::Label(this, "lblSerialEntered", tr("Заводской номер уже введен. Нажмите \"Далее\""));
    lblSerialEntered->hide();

    kit::Column{lbl1, edtSerial, lblSerialEntered, kit::Stretch{}}.attachTo(this);
}

TfmEnterSerial::TSerialState TfmEnterSerial::ReadSerialState()
{
    TSerialState state;
    RunStep([&state] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        Check(d.ReadSerialNumber());
        state.serial = d.SerialNumber();
    });
    // For example, "0000000000" counts as not entered, while "0000012345" counts as entered.
    state.entered = !state.serial.isEmpty() && !AllZeros(state.serial);
    return state;
}

void TfmEnterSerial::FormShow()
{
    // Whether the serial number is written is the register's answer of this visit.
    lblSerialEntered->hide();
    const TSerialState state = ReadSerialState();
    lblSerialEntered->setVisible(state.entered);
    // When a number is present, the edit shows it and is disabled, so no other number can be
    // typed.
    edtSerial->setEnabled(!state.entered);
    if (state.entered)
        edtSerial->setText(state.serial);
}

bool TfmEnterSerial::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtSerial && event->type() == QEvent::KeyPress)
        return edtSerialKeyPress(static_cast<QKeyEvent *>(event));
    return TParamPage::eventFilter(watched, event);
}

// True swallows the key.
bool TfmEnterSerial::edtSerialKeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is swallowed after the text is cut to its third field, with the cursor placed at
        // the end.
        edtSerial->setText(ThirdField(edtSerial->text()));
        edtSerial->deselect();
        edtSerial->setCursorPosition(int(edtSerial->text().size()));
        return true;
    }
    const QString text = event->text();
    // Keys without a character (moves, deletes, shortcuts such as paste) pass; of the characters only digits
    // reach the number.
    if (text.isEmpty() || event->key() == Qt::Key_Backspace || (event->modifiers() & Qt::ControlModifier))
        return false;
    // Any non-digit is rejected, and so is any digit above code 127 that isDigit accepts, such as
    // a non-ASCII digit.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return true;
    return false;
}

void TfmEnterSerial::WriteSerial()
{
    const QString typed = edtSerial->text();
    if (typed.isEmpty())
        return;
    // The same cut as Enter, so a pasted code that was never reduced is still cut before it is
    // written.
    const QString value = ThirdField(typed);
    QString current;
    bool written = false;
    RunStep([&current, &written, &value] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        Check(d.ReadSerialNumber());
        current = d.SerialNumber();
        // The number is read again inside the step and written only if it is still missing, so a
        // number that appeared in the meantime is reported rather than overwritten.
        if (current.isEmpty() || AllZeros(current)) {
            d.setSerialNumber(value);
            Check(d.SetSerialNumber());
            written = true;
        }
    });
    if (written) {
        // The controller learns the value only after a successful write.
        Controller().SerialNumberWritten(value);
        tessarin::Prompts::Information(this, windowTitle(), tr("Заводской номер успешно введен!\r\nПерезагрузите устройство"));
    } else {
        tessarin::Prompts::Message(this, QMessageBox::Critical, tr("Внимание"),
                                   tr("Заводской номер уже введен!\r\n") + current, QMessageBox::Ok);
    }
}

void TfmEnterSerial::Next()
{
    // WriteSerial runs only when the register has no number; the next page is set in every case,
    // including when WriteSerial returns early for an empty edit.
    if (!ReadSerialState().entered)
        WriteSerial();
    Controller().NextPageClass = Controller().J4Mode ? TPageClass("TfmKKTParamsJ4") : TPageClass("TfmSelectClientType");
}

} // namespace orvelle
