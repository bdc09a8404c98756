// Fiscal-storage vocabulary: document types of the archive and of the status answer, error codes.
#include "PrinterTypes.h"

#include <QTest>

using namespace tessarin;

namespace {
const QString unknownType = QStringLiteral("Неизвестный тип документа");
const QString unknownError = QStringLiteral("Неизвестный код ошибки");
} // namespace

class tst_PrinterTypes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findDocumentType_data();
    void findDocumentType();
    void statusDocumentType_data();
    void statusDocumentType();
    void errorDescription_data();
    void errorDescription();
};

void tst_PrinterTypes::findDocumentType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Нет открытого документа";
    QTest::newRow("3") << 3 << "Кассовый чек";
    QTest::newRow("7") << 7 << "Подтверждение оператора";
    QTest::newRow("8 unknown") << 8 << unknownType;
    QTest::newRow("11") << 11 << "Отчет об изменении параметров регистрации";
    QTest::newRow("21") << 21 << "Отчет о текущем состоянии расчетов";
    QTest::newRow("31") << 31 << "Кассовый чек коррекции";
    QTest::newRow("41 correction form") << 41 << "Бланк строгой отчетности коррекции";
    QTest::newRow("-1 unknown") << -1 << unknownType;
}

void tst_PrinterTypes::findDocumentType()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(FNFindDocumentTypeToStr(code), text);
}

void tst_PrinterTypes::statusDocumentType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Нет открытого документа";
    QTest::newRow("3 is not a status code") << 3 << unknownType;
    QTest::newRow("4 receipt") << 4 << "Кассовый чек";
    QTest::newRow("8 shift closing") << 8 << "Отчет о закрытии смены";
    QTest::newRow("0x12") << 0x12 << "Отчет об изменении параметров регистрации в связи с заменой ФН";
    QTest::newRow("0x15") << 0x15 << "Бланк строгой отчетности коррекции";
    QTest::newRow("0x16 unknown") << 0x16 << unknownType;
    QTest::newRow("0x17") << 0x17 << "Отчет о текущем состоянии расчетов";
    QTest::newRow("-1 unknown") << -1 << unknownType;
}

void tst_PrinterTypes::statusDocumentType()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(FNStatusDocumentTypeToStr(code), text);
}

void tst_PrinterTypes::errorDescription_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 unknown") << 0 << unknownError;
    QTest::newRow("1") << 1 << "Неизвестная команда, неверный формат посылки или неизвестные параметры";
    QTest::newRow("3") << 3 << "Отказ ФН";
    QTest::newRow("14") << 14 << "Количество позиций в документе превысило допустимый предел";
    QTest::newRow("15 unknown") << 15 << unknownError;
    QTest::newRow("0x21") << 0x21 << "Нет связи с ФН. Фатальная ошибка !!!";
    QTest::newRow("0x22 unknown") << 0x22 << unknownError;
    QTest::newRow("0x79") << 0x79 << "Ошибка часов";
    QTest::newRow("0xA0 as written") << 0xA0 << "Запрещена работа с маркированным товарами";
    QTest::newRow("0xAC") << 0xAC << "В реквизите 2007 содержится КМ, который ранее не проверялся в ФН";
    QTest::newRow("negative unknown") << -3 << unknownError;
    QTest::newRow("byte overflow unknown") << 0x103 << unknownError;
}

void tst_PrinterTypes::errorDescription()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(GetFNErrorDescription(code), text);
}

QTEST_GUILESS_MAIN(tst_PrinterTypes)
#include "tst_PrinterTypes.moc"
