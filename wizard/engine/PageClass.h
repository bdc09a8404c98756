#pragma once
// The page-class reference the wizard's navigation names the page to show next by.

#include <QByteArray>
#include <QObject>

namespace orvelle {

// Reference to a page class, as the navigation names the page to show next. Matching follows "is": a page
// of a subclass matches its base class. A class is named by its type (TPageClass::of<TfmX>()) or, for a
// page built in a unit this one does not include, by its class name ("TfmSelectWorkType"; the wizard's
// namespace is implied). A page class that is not registered simply matches no page.
class TPageClass
{
public:
    TPageClass() = default; // no class
    explicit TPageClass(const char *className);
    template<class T>
    static TPageClass of() { return TPageClass(T::staticMetaObject.className()); }

    bool isNull() const { return m_name.isEmpty(); }
    QByteArray name() const { return m_name; } // fully qualified ("orvelle::TfmX")
    // True when the object's class is this class or derives from it.
    bool matches(const QObject *object) const;

    friend bool operator==(const TPageClass &a, const TPageClass &b) { return a.m_name == b.m_name; }

private:
    QByteArray m_name;
};

} // namespace orvelle
