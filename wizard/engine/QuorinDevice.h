#pragma once
// The driver object of one search: the driver wrapper with a check of its own.

#include "Tambrel_TLB.h"

namespace orvelle {

class TQuorinDevice : public Tambrel::TQuorin
{
public:
    TQuorinDevice() = default;

    // Nothing for 0; otherwise raises tessarin::Exception with "<code>, <description>".
    void Check(int code);
    // The text of a failure: "<code>, <description>" of this object.
    QString ErrorText(int code) const;
};

} // namespace orvelle
