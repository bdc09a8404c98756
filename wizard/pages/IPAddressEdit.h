#pragma once
// An IPv4 address edit of the network setup pages: takes dotted text ("192.168.1.10"), lets only digits
// and dots be typed, and yields the address's four bytes, most significant first. The device tables keep
// an address either as four one-byte fields or as one dotted text; the wizard's table routines
// (ReadAddressFields, WriteAddressFields in untDriver.h) read and write the first.

#include <QCoreApplication>
#include <QLineEdit>

#include <array>

namespace orvelle {

// An IPv4 address while it is typed (an edit's filter): up to four dotted groups of up to three digits.
inline const QString IPv4TypingPattern = QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,3}){0,3}");

class TIPAddressEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TIPAddressEdit(QWidget *parent = nullptr);

    // The four bytes of the text; raises tessarin::Exception "Некорректный IP адрес: <text>" unless the text
    // is four numbers from 0 to 255 separated by dots.
    std::array<quint8, 4> Bytes() const;
    // True when Bytes() would succeed.
    bool IsValid() const;
};

} // namespace orvelle
