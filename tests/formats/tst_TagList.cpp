// Lists typed into one field of the fiscal pages: how they split into items.
#include "TagList.h"

#include <QTest>

using namespace tessarin;

class tst_TagList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        // Commas and blanks both split items, but a blank right after a comma adds no empty item.
        QTest::newRow("comma and blank") << "+79990000001, +79990000002"
                                         << QStringList{"+79990000001", "+79990000002"};
        QTest::newRow("inner blanks split") << "+7 999 000" << QStringList{"+7", "999", "000"};
        QTest::newRow("quoted stays whole") << "\"+7 999 000\"" << QStringList{"+7 999 000"};
        // Inside quotes, a doubled quote stands for one quote character.
        QTest::newRow("doubled quote") << "\"a\"\"b\",c" << QStringList{"a\"b", "c"};
        // An empty item between commas is kept, and so is one after a trailing comma; empty text
        // gives no items at all.
        QTest::newRow("empty between commas") << "a,,b" << QStringList{"a", "", "b"};
        QTest::newRow("comma at the end") << "a," << QStringList{"a", ""};
        QTest::newRow("blanks around") << "  a  " << QStringList{"a"};
        QTest::newRow("empty text") << "" << QStringList{};
        // Control characters such as the tab and 0x01 are trimmed from a quoted item's ends, but a
        // no-break space is kept.
        QTest::newRow("control characters trimmed") << "\"\t+7001\x01\"" << QStringList{"+7001"};
        QTest::newRow("no-break space kept") << QStringLiteral("\"\u00A0+7001\"")
                                             << QStringList{QStringLiteral("\u00A0+7001")};
        // An unclosed quote takes the rest of the text, blanks included.
        QTest::newRow("unclosed quote runs to the end") << "\"+7 001" << QStringList{"+7 001"};
    }

    void splitList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(SplitTagList(text), items);
    }

};

QTEST_GUILESS_MAIN(tst_TagList)
#include "tst_TagList.moc"
