#include "RNMUtil.h"

namespace orvelle {

QString ZeroPad(const QString &text, int length)
{
    if (text.length() >= length)
        return text;
    return QString(length - text.length(), QLatin1Char('0')) + text;
}

QString MakeRNM(const QString &number, const QString &inn, const QString &serial)
{
    const QString data = ZeroPad(number, 10) + ZeroPad(inn, 12) + ZeroPad(serial, 20);
    const quint16 crc = CRCCITT16(data);
    return ZeroPad(number, 10) + ZeroPad(QString::number(crc), 6);
}

bool CheckRNM(const QString &rnm, const QString &inn, const QString &serial)
{
    return MakeRNM(rnm.left(10), inn, serial) == rnm;
}

} // namespace orvelle
