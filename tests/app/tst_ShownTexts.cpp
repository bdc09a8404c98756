// Texts a user reads on the pages of both programs, in both interface languages: captions that name fiscal
// tags, page titles and instructions, an input error of a masked field (it names the field, never what was
// typed), the conversion errors of what was typed and the errors of the formats library, and the file
// dialogs' filter of any file.
#include "Exceptions.h"
#include "InterfaceLanguage.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuConnectDevice.h"
#include "fmuFNData.h"
#include "fmuOpenRegParamsJ4.h"
#include "fmuPrintCheckAttributeParams.h"
#include "fmuWriteSerial.h"
#include "untConvert.h"
#include "untFNNotificationArchive.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <functional>

using namespace tessarin;
using namespace PageTest;

namespace {

// What one row reads: the text as the page shows it.
using TTextReader = std::function<QString()>;

QString boxCaption(int bit)
{
    TfmPrintCheckAttributeParams page;
    const QByteArray name = "chkAttribute" + QByteArray::number(bit);
    return control<QCheckBox>(&page, name.constData())->text();
}

// The errors a page shows when a button finds a text typed in a field.
template<class TPage>
QString errorAfterTyping(const char *field, const QString &typed, const char *button)
{
    TPage page;
    control<QLineEdit>(&page, field)->setText(typed);
    ShownErrors errors;
    click(&page, button);
    return errors.messages.join(QLatin1Char('|'));
}

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Exception &e) {
        return e.message();
    }
    return {};
}

// The filter of any file, as a file dialog offers it after the page's kinds of files.
QString anyFileFilter()
{
    TTestPrompts prompts;
    Prompts::OpenFileName(nullptr, QStringLiteral("Открыть"), QString(), QStringLiteral("*.txt (*.txt)"));
    return prompts.fileRequests.value(0).filter.section(QStringLiteral(";;"), 1);
}

} // namespace

Q_DECLARE_METATYPE(TTextReader)

class tst_ShownTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshDriver(); }

    void texts_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<TTextReader>("read");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("place of settlement, tag 1187") << "tessarin" << TTextReader([] { return boxCaption(2); })
                                                        << "(1187) Место расчетов" << "(1187) Settlement place";
        QTest::newRow("measure of quantity, tag 2108")
            << "tessarin" << TTextReader([] { return boxCaption(17); })
            << "(2108) (ФФД 1.2) Не печатать меру количества предмета расчета"
            << "(2108) (FFD 1.2) Do not print the item quantity measure";
        QTest::newRow("masked password not echoed")
            << "tessarin" << TTextReader([] {
                   return errorAfterTyping<TfmWriteSerial>("edtNewSCPassword", QStringLiteral("12a"), "btnSetSCPassword");
               })
            << "Некорректное значение в поле \"Новый пароль ЦТО\""
            << "Invalid value in field \"New service centre password\"";
        QTest::newRow("integer conversion, data page")
            << "tessarin" << TTextReader([] {
                   // "№Док." on "Данные", then "Прочитать фиск. документ".
                   return errorAfterTyping<TfmFNData>("edtDocumentNumber", QStringLiteral("2147483648"), "btnReadTLVDoc");
               })
            << "'2147483648' - недопустимое целое значение" << "'2147483648' is not a valid integer value";
        QTest::newRow("floating-point conversion")
            << "tessarin" << TTextReader([] { return errorOf([] { StrToFloat(QStringLiteral("1,5x")); }); })
            << "'1,5x' - недопустимое вещественное значение" << "'1,5x' is not a valid floating point value";
        QTest::newRow("notification checksum") << "tessarin" << TTextReader([] {
            TFNNotificationArchive archive("prog", "rnm", "fn", 2);
            return errorOf([&archive] { archive.Add(7, QByteArray::fromHex("0000ABCD")); });
        }) << "Уведомление 7: неверная контрольная сумма" << "Notification 7: Invalid CRC";
        QTest::newRow("wizard's integer conversion")
            << "orvelle" << TTextReader([] { return errorOf([] { orvelle::StrToInt(QStringLiteral("77x")); }); })
            << "'77x' - недопустимое целое значение" << "'77x' is not a valid integer value";
        QTest::newRow("parameter file page title")
            << "orvelle" << TTextReader([] { return orvelle::TfmOpenRegParamsJ4().windowTitle(); })
            << "Открыть файл с параметрами (J4)" << "Open parameter file (J4)";
        QTest::newRow("connect the device")
            << "orvelle" << TTextReader([] {
                   orvelle::TfmConnectDevice page;
                   return control<QLabel>(&page, "lbl1")->text().section(QLatin1Char('\n'), 0, 0);
               })
            << "1. Подключите устройство к ПК" << "1. Connect the device to the computer";
        QTest::newRow("any file, test bench") << "tessarin" << TTextReader(anyFileFilter) << "Все файлы (*)"
                                              << "All files (*)";
        QTest::newRow("any file, wizard") << "orvelle" << TTextReader(anyFileFilter) << "Все файлы (*)"
                                          << "All files (*)";
    }
    void texts()
    {
        QFETCH(QString, program);
        QFETCH(TTextReader, read);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QCOMPARE(read(), russian);
        const TInterfaceLanguage language(QStringLiteral("EN"), program);
        QCOMPARE(read(), english);
    }
};

QTEST_MAIN(tst_ShownTexts)
#include "tst_ShownTexts.moc"
