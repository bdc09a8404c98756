#pragma once
// Persistence of a window's controls by name path, input helpers for the user's entries, and small
// conversions that several pages share.

#include "BinUtils.h"
#include "CodePages.h"
#include "Currency.h"
#include "TypedNumbers.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;
class QWidget;

namespace tessarin {

// ---- controls in the settings -------------------------------------------------------------------------
// Value name of a control: the prefix, then "." and the objectName of every widget on the parent chain from
// just below the walked control down to the control itself. Persisted: spin boxes (value), line edits and
// plain/rich text edits that are not read-only (text, first 4096 characters), combo boxes (current index),
// check boxes and radio buttons (0/1), radio groups (item index), date-time edits (date-time as a day
// number). A longer text in the settings is loaded cut to the same 4096 characters. A widget whose property "Tag" is 1000 is skipped with everything inside it. Qt's own inner
// containers (objectName starting with "qt_") and widgets marked with kNoNamePartProperty add no name part.
// Restoring sets the value as code does, so the control's change signals fire as on an edit; a change
// handler bound through CallHandler that fails ends the restore with its exception.
void LoadControlParams(const QString &Prefix, QWidget *Control, QSettings &Settings);
void SaveControlParams(const QString &Prefix, QWidget *Control, QSettings &Settings);
// The property a control sets to kSkipTag to be left out of the settings, with its children.
inline constexpr const char *kTagProperty = "Tag";
inline constexpr int kSkipTag = 1000;
// A container of the frame's own (the main window's page stack) that, like Qt's inner containers, adds no
// part to the value names of the controls inside it: set this property to true.
inline constexpr const char *kNoNamePartProperty = "NoNamePart";

// The test bench's settings key: HKEY_CURRENT_USER\SOFTWARE\Vendra\Tests\Halvek\U2\Param in the registry on
// Windows; elsewhere the native INI file Vendra/Tests/Halvek/U2/Param.conf in the user's configuration folder.
std::unique_ptr<QSettings> OpenParamsKey();
// Whether the key holds anything yet (a first start finds it empty).
bool ParamsKeyExists(QSettings &Settings);

// ---- input helpers ------------------------------------------------------------------------------------
// An amount typed by the user: "," and "." both as the decimal point (whatever the locale), blanks ignored,
// an exponent allowed; its exact decimal value at most 10995116277 either way, rounded to hundredths half away
// from zero on the decimal digits themselves (1,005 gives 1,01). Any failure: "Некорректное значение в поле",
// CR LF, the field name in quotes.
// Rounding HalfToEven takes an exact half of a hundredth to the even hundredth instead (12,345 gives 12,34).
Tambrel::Currency GetSumm(const QString &Text, const QString &FieldName,
                          TAmountRounding Rounding = TAmountRounding::HalfAwayFromZero);
// Refuses a text longer than 1024 characters or holding a control character (NUL included):
// "Некорректное значение в поле "<field>"".
void CheckIntStr(const QString &Text, const QString &FieldName);
// StrToInt, a text to a 32-bit integer, and SecretToInt, the conversion of a secret field: TypedNumbers.h.

// ---- conversions --------------------------------------------------------------------------------------
// StrToHex: BinUtils.h; Char866To1251, Str866To1251: CodePages.h.
// The value in upper-case hex, zero-padded to at least Digits digits; a negative value shows as its 32-bit
// two's complement (-1 gives "FFFFFFFF").
QString IntToHex(int Value, int Digits);
QString GetBitStr(qint64 Value, int Bit); // "[да]" / "[нет]" for TestBit
quint8 EncodeTCPPort(quint16 Port);
quint16 DecodeTCPPort(quint8 Value);
QString GetINN(const QString &Text);          // the text, or "не задан"
QString GetRNM(const QString &Text);          // the text, or "не задан"
QString GetSerialNumber(const QString &Text); // the text, or "не введен"

// ---- numbers typed by the user ------------------------------------------------------------------------
// A number with the user's decimal separator (digit grouping is refused: "1,500" is no number); anything
// else raises the floating-point conversion error.
double StrToFloat(const QString &Text);
// Text to a 64-bit integer (leading blanks allowed); anything else raises the integer-conversion error.
qint64 StrToInt64(const QString &Text);

} // namespace tessarin
