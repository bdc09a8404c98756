// Every name of the driver vocabulary is present in the component with its kind, type and access.
#include "Tambrel_TLB.h"

#include <QFile>
#include <QTest>

using namespace Tambrel;

class TestVocabulary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyNameIsPresentWithItsType()
    {
        // TESTS_DATA_DIR joins with the literal into one path, so the build must define it as a
        // string literal.
        QFile f(QStringLiteral(TESTS_DATA_DIR "/driver-vocabulary.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QList<QByteArray> lines = f.readAll().split('\n');
        int props = 0, meths = 0;
        // Starts at 1 to skip the header row; columns are kind, name, type and access.
        for (int i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> cols = lines[i].split('\t');
            // Drops short rows, such as the empty piece after the file's final newline.
            if (cols.size() < 4)
                continue;
            const QString name = QString::fromLatin1(cols[1]);
            const QByteArray type = cols[2];
            const QByteArray access = cols[3];
            if (cols[0] == "M") {
                QVERIFY2(findMethod(name).has_value(), qPrintable(name));
                ++meths;
                continue;
            }
            const auto p = findProperty(name);
            QVERIFY2(p.has_value(), qPrintable(name));
            const PropertyInfo &info = propertyInfo(*p);
            // A type of "?" leaves the type unchecked, but the name and access are still checked.
            if (type != "?")
                QCOMPARE(QByteArray(typeName(info.type)), type);
            // Whatever the programs write must be writable.
            if (access.contains('w'))
                QVERIFY2(info.access == Access::RW, qPrintable(name));
            ++props;
        }
        // The counts match only when the table has one row per property and per method the
        // component declares.
        QCOMPARE(props, PropertyCount);
        QCOMPARE(meths, MethodCount);
    }

    void typedAccessorsMatchTheTable()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setSumm1(Currency::fromDouble(12.3456));
        // The raw value keeps four decimal places: 12.3456 becomes 123456.
        QCOMPARE(drv.Summ1(), Currency::fromRaw(123456));
        QCOMPARE(drv.property(Prop::Summ1).metaType(), QMetaType::fromType<Currency>());
        drv.setPassword(7);
        QCOMPARE(drv.property(Prop::Password).metaType(), QMetaType::fromType<int>());
        drv.setCarryStrings(true);
        QCOMPARE(drv.property(Prop::CarryStrings).metaType(), QMetaType::fromType<bool>());
        // Cyrillic text must come back unchanged through the setter and getter.
        drv.setStringForPrinting(QStringLiteral("абв"));
        QCOMPARE(drv.StringForPrinting(), QStringLiteral("абв"));
        // A value of another type is converted to the property's type.
        drv.setProperty(Prop::Password, QStringLiteral("42"));
        // The string "42" is stored as the int 42.
        QCOMPARE(drv.Password(), 42);
    }
};

QTEST_GUILESS_MAIN(TestVocabulary)
#include "tst_tambrel_vocabulary.moc"
