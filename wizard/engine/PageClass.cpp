/*
 * Stores a page class's qualified name and matches objects by walking their Qt meta-object chain,
 * so a subclass page matches its base; a bare name "TfmX" becomes "orvelle::TfmX".
 */
#include "PageClass.h"

#include <QMetaObject>

namespace orvelle {

TPageClass::TPageClass(const char *className)
{
    const QByteArray name(className);
    if (name.isEmpty())
        return;
    m_name = name.contains("::") ? name : QByteArray("orvelle::") + name;
}

bool TPageClass::matches(const QObject *object) const
{
    if (!object || m_name.isEmpty())
        return false;
    for (const QMetaObject *mo = object->metaObject(); mo; mo = mo->superClass())
        if (m_name == mo->className())
            return true;
    return false;
}

} // namespace orvelle
