#include "untUtil.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "RadioGroup.h"
#include "SecretStore.h"
#include "untPages.h"
#include "untTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>

#include <cmath>
#include <optional>

namespace tessarin {

namespace {

constexpr int kMaxSavedText = 4096;

// Delphi-style day number: days since 1899-12-30, the time as the fraction of a day.
const QDateTime &DayZero()
{
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

double DateTimeToDays(const QDateTime &value)
{
    const QDateTime local(value.date(), value.time());
    return double(DayZero().msecsTo(local)) / 86400000.0;
}

QDateTime DaysToDateTime(double days)
{
    return DayZero().addMSecs(qint64(std::llround(days * 86400000.0)));
}

bool IsSkipped(const QWidget *w)
{
    return w->property(kTagProperty).toInt() == kSkipTag;
}

// Qt's inner containers (the stacked widget of a tab widget, the viewport of a scroll area) add no part.
bool IsTransparent(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_")) || w->property(kNoNamePartProperty).toBool();
}

QString ChildName(const QString &prefix, const QWidget *w)
{
    return IsTransparent(w) ? prefix : prefix + QLatin1Char('.') + w->objectName();
}

// Persisted kinds are leaves: their inner widgets (the line edit of a spin box...) are not walked.
bool IsPersistedKind(const QWidget *w)
{
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QCheckBox *>(w)
           || qobject_cast<const QRadioButton *>(w) || qobject_cast<const TRadioGroup *>(w);
}

// A secret (password, key) goes to the secret store under its value name, never to the settings; a value
// that an earlier version left in the settings is removed from them.
void SaveSecret(const QString &name, QWidget *w, QSettings &s)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text().isEmpty())
            SecretStore::Remove(name);
        else
            SecretStore::Write(name, e->text());
    }
    s.remove(name);
}

void LoadSecret(const QString &name, QWidget *w, QSettings &s)
{
    auto *e = qobject_cast<QLineEdit *>(w);
    if (!e)
        return;
    std::optional<QString> value = SecretStore::Read(name);
    if (s.contains(name)) { // left in the clear by an earlier version: moves to the store
        if (!value)
            value = s.value(name).toString();
        if (SecretStore::Write(name, *value))
            s.remove(name);
    }
    if (value)
        e->setText(*value);
}

void SaveValue(const QString &name, QWidget *w, QSettings &s)
{
    if (kit::IsSecret(w)) {
        SaveSecret(name, w, s);
        return;
    }
    if (auto *e = qobject_cast<QDateTimeEdit *>(w)) {
        s.setValue(name, DateTimeToDays(e->dateTime()));
    } else if (auto *e = qobject_cast<QSpinBox *>(w)) {
        s.setValue(name, e->value());
    } else if (auto *e = qobject_cast<QDoubleSpinBox *>(w)) {
        s.setValue(name, e->value());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (!e->isReadOnly())
            s.setValue(name, e->text().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
        if (!e->isReadOnly())
            s.setValue(name, e->toPlainText().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QTextEdit *>(w)) {
        if (!e->isReadOnly())
            s.setValue(name, e->toPlainText().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QComboBox *>(w)) {
        s.setValue(name, e->currentIndex());
    } else if (auto *e = qobject_cast<QCheckBox *>(w)) {
        s.setValue(name, e->isChecked() ? 1 : 0);
    } else if (auto *e = qobject_cast<QRadioButton *>(w)) {
        s.setValue(name, e->isChecked() ? 1 : 0);
    } else if (auto *e = qobject_cast<TRadioGroup *>(w)) {
        s.setValue(name, e->ItemIndex());
    }
}

// A value that cannot be read as the control's type is left alone (the control keeps its value).
bool ReadInt(const QVariant &v, int &out)
{
    bool ok = false;
    out = v.toInt(&ok);
    return ok;
}

bool ReadDouble(const QVariant &v, double &out)
{
    bool ok = false;
    out = v.toDouble(&ok);
    return ok && std::isfinite(out);
}

void LoadValue(const QString &name, QWidget *w, QSettings &s)
{
    if (kit::IsSecret(w)) {
        LoadSecret(name, w, s);
        return;
    }
    if (!s.contains(name))
        return;
    const QVariant v = s.value(name);
    int i = 0;
    double d = 0;
    if (auto *e = qobject_cast<QDateTimeEdit *>(w)) {
        if (v.typeId() == QMetaType::QDateTime)
            e->setDateTime(v.toDateTime());
        else if (ReadDouble(v, d) && std::fabs(d) < 3.0e6)
            e->setDateTime(DaysToDateTime(d));
    } else if (auto *e = qobject_cast<QSpinBox *>(w)) {
        if (ReadInt(v, i))
            e->setValue(i);
    } else if (auto *e = qobject_cast<QDoubleSpinBox *>(w)) {
        if (ReadDouble(v, d))
            e->setValue(d);
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (!e->isReadOnly())
            e->setText(v.toString());
    } else if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
        if (!e->isReadOnly())
            e->setPlainText(v.toString());
    } else if (auto *e = qobject_cast<QTextEdit *>(w)) {
        if (!e->isReadOnly())
            e->setPlainText(v.toString());
    } else if (auto *e = qobject_cast<QComboBox *>(w)) {
        if (ReadInt(v, i))
            e->setCurrentIndex(i < 0 || i > e->count() - 1 ? 0 : i);
    } else if (auto *e = qobject_cast<QCheckBox *>(w)) {
        if (ReadInt(v, i))
            e->setChecked(i != 0);
    } else if (auto *e = qobject_cast<QRadioButton *>(w)) {
        if (ReadInt(v, i))
            e->setChecked(i != 0);
    } else if (auto *e = qobject_cast<TRadioGroup *>(w)) {
        if (ReadInt(v, i))
            e->SetItemIndex(i);
    }
}

template<class Action>
void Walk(const QString &prefix, QWidget *control, Action &&action)
{
    const auto children = control->children();
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        // Dialogs and other windows a form owns keep no settings of the form's.
        if (!w || IsSkipped(w) || w->isWindow())
            continue;
        const QString name = ChildName(prefix, w);
        if (IsPersistedKind(w))
            action(name, w);
        else
            Walk(name, w, action);
    }
}

const char *const kFieldMessage = QT_TRANSLATE_NOOP("Res", "Некорректное значение в поле");

} // namespace

void SaveControlParams(const QString &Prefix, QWidget *Control, QSettings &Settings)
{
    Walk(Prefix, Control, [&Settings](const QString &name, QWidget *w) { SaveValue(name, w, Settings); });
}

void LoadControlParams(const QString &Prefix, QWidget *Control, QSettings &Settings)
{
    Walk(Prefix, Control, [&Settings](const QString &name, QWidget *w) {
        THandlerErrorCapture capture;
        LoadValue(name, w, Settings);
        capture.Rethrow();
    });
}

std::unique_ptr<QSettings> OpenParamsKey()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Vendra\\Tests\\Halvek\\U2\\Param"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"),
                                       QStringLiteral("Tests/Halvek/U2/Param"));
#endif
}

bool ParamsKeyExists(QSettings &Settings)
{
    return !Settings.allKeys().isEmpty();
}

// ---- input helpers ------------------------------------------------------------------------------------

namespace {

QString FieldError(const QString &separator, const QString &fieldName)
{
    return GetRes(kFieldMessage) + separator + QLatin1Char('"') + fieldName + QLatin1Char('"');
}

// A NUL or another control character (C0, DEL, C1) in typed text: such a text is never a number, even where
// a conversion would stop at it ("12\0 99" is not 12).
bool HasControlCharacter(QStringView text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

// An amount in hundredths: the decimal text [sign] digits [. digits] [e|E [sign] digits], taken exactly as
// written (no binary floating value in between), rounded to hundredths half away from zero. Empty when the
// text is no such number or its exact value lies beyond +-limit (checked before rounding).
std::optional<qint64> ParseAmountCents(QStringView text, qint64 limit)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    QString digits; // all mantissa digits, the point left out
    qsizetype intDigits = 0;
    while (i < n && isDigit(text[i])) {
        digits += text[i++];
        ++intDigits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i]))
            digits += text[i++];
    }
    if (digits.isEmpty())
        return std::nullopt;
    qint64 exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
            expNegative = text[i++] == QLatin1Char('-');
        const qsizetype expStart = i;
        while (i < n && isDigit(text[i]) && i - expStart < 6)
            exponent = exponent * 10 + text[i++].digitValue();
        if (i == expStart)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    // The decimal point stands after `point` digits of `digits` (before the first when negative).
    const qint64 point = qint64(intDigits) + exponent;
    auto digitAt = [&digits](qint64 k) { return k >= 0 && k < digits.size() ? digits.at(k).digitValue() : 0; };
    // The whole part, compared with the limit digit by digit so that no length overflows.
    qint64 whole = 0;
    for (qint64 k = 0; k < point; ++k) {
        if (whole == 0 && k >= digits.size())
            break; // only zeros follow
        whole = whole * 10 + digitAt(k);
        if (whole > limit)
            return std::nullopt;
    }
    bool fraction = false; // any non-zero digit after the point
    for (qint64 k = qMax<qint64>(point, 0); k < digits.size(); ++k)
        fraction = fraction || digitAt(k) != 0;
    if (whole == limit && fraction)
        return std::nullopt;
    qint64 cents = whole * 100 + digitAt(point) * 10 + digitAt(point + 1);
    if (digitAt(point + 2) >= 5) // the third decimal decides: half and more goes away from zero
        ++cents;
    return negative ? -cents : cents;
}

} // namespace

Tambrel::Currency GetSumm(const QString &Text, const QString &FieldName)
{
    // The largest amount a device takes, either way.
    constexpr qint64 kMaxAmount = 10995116277;
    QString text = Text;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text.remove(QLatin1Char(' '));
    const std::optional<qint64> cents = ParseAmountCents(text, kMaxAmount);
    if (!cents)
        throw Exception(FieldError(QStringLiteral("\r\n"), FieldName));
    return Tambrel::Currency::fromRaw(*cents * (Tambrel::Currency::Scale / 100));
}

void CheckIntStr(const QString &Text, const QString &FieldName)
{
    if (Text.size() > 1024 || HasControlCharacter(Text))
        throw Exception(FieldError(QStringLiteral(" "), FieldName));
}

int StrToInt(const QString &Text)
{
    // Leading blanks are allowed, as the run-time library's conversion allows them; a control character
    // anywhere makes the text no integer.
    int start = 0;
    while (start < Text.size() && Text.at(start) == QLatin1Char(' '))
        ++start;
    bool ok = false;
    const int value = HasControlCharacter(Text) ? 0 : QStringView(Text).mid(start).toInt(&ok, 10);
    if (!ok)
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "'%1' is not a valid integer value")).arg(Text));
    return value;
}

// ---- conversions --------------------------------------------------------------------------------------

QByteArray StrToHex(const QByteArray &Data, bool AddBlank)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray result;
    result.reserve(Data.size() * (AddBlank ? 3 : 2));
    for (char c : Data) {
        const auto b = quint8(c);
        result.append(digits[b >> 4]).append(digits[b & 0x0F]);
        if (AddBlank)
            result.append(' ');
    }
    return result;
}

QString IntToHex(int Value, int Digits)
{
    return QStringLiteral("%1").arg(uint(Value), Digits, 16, QLatin1Char('0')).toUpper();
}

QString GetBitStr(qint64 Value, int Bit)
{
    return BoolToYesNo(TestBit(Value, Bit));
}

quint8 Char866To1251(quint8 C)
{
    if (C < 0x80)
        return C;
    if (C <= 0xAF) // А..Я а..п
        return quint8(C + 0x40);
    if (C <= 0xDF) // box drawing
        return '?';
    if (C <= 0xEF) // р..я
        return quint8(C + 0x10);
    static const quint8 upper[16] = {
        0xA8, 0xB8, // Ё ё
        0xAA, 0xBA, // Є є
        0xAF, 0xBF, // Ї ї
        0xA1, 0xA2, // Ў ў
        0xB0,       // °
        '?',        // ∙
        0xB7,       // ·
        '?',        // √
        0xB9,       // №
        0xA4,       // ¤
        '?',        // ■
        0xA0,       // no-break space
    };
    return upper[C - 0xF0];
}

QByteArray Str866To1251(const QByteArray &Text)
{
    QByteArray result(Text);
    for (char &c : result)
        c = char(Char866To1251(quint8(c)));
    return result;
}

quint8 EncodeTCPPort(quint16 Port)
{
    return quint8(((Port >> 8) & 0xF0) | (Port & 0x0F));
}

quint16 DecodeTCPPort(quint8 Value)
{
    return quint16(((Value & 0xF0) << 8) | (Value & 0x0F) | 0x30);
}

QString GetINN(const QString &Text)
{
    return Text.isEmpty() ? GetRes(QT_TRANSLATE_NOOP("Res", "не задан")) : Text;
}

QString GetRNM(const QString &Text)
{
    return Text.isEmpty() ? GetRes(QT_TRANSLATE_NOOP("Res", "не задан")) : Text;
}

QString GetSerialNumber(const QString &Text)
{
    return Text.isEmpty() ? GetRes(QT_TRANSLATE_NOOP("Res", "не введен")) : Text;
}

// ---- numbers typed by the user ------------------------------------------------------------------------

double StrToFloat(const QString &Text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(Text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "'%1' is not a valid floating point value")).arg(Text));
    return value;
}

qint64 StrToInt64(const QString &Text)
{
    int start = 0;
    while (start < Text.size() && Text.at(start) == QLatin1Char(' '))
        ++start;
    bool ok = false;
    const qint64 value = QStringView(Text).mid(start).toLongLong(&ok, 10);
    if (!ok)
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "'%1' is not a valid integer value")).arg(Text));
    return value;
}

} // namespace tessarin
