// Fiscal-storage vocabulary: document types of the archive and of the status answer, error codes.
#include "PrinterTypes.h"

#include <QTest>

#include <utility>

using namespace tessarin;

namespace {
// The text each lookup below must give for a document type that has no entry.
const QString unknownType = QStringLiteral("Неизвестный тип документа");
// The text that must be given for an error code that has no entry.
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

// Archive document codes: 0 to 7 have no gaps, followed by 11, 21, 31 and 41. 8 falls in the gap
// and -1 lies below the range; both give the unknown text.
void tst_PrinterTypes::findDocumentType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Нет открытого документа";
    QTest::newRow("1") << 1 << "Отчет о регистрации";
    QTest::newRow("2") << 2 << "Отчет об открытии смены";
    QTest::newRow("3") << 3 << "Кассовый чек";
    QTest::newRow("4") << 4 << "Бланк строгой отчетности";
    QTest::newRow("5") << 5 << "Отчет о закрытии смены";
    QTest::newRow("6") << 6 << "Отчет о закрытии фискального накопителя";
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
    // The archive lookup, which is kept apart from the status-answer lookup tested below.
    QCOMPARE(FNFindDocumentTypeToStr(code), text);
}

// The status answer numbers the same documents differently: the receipt is 3 in the archive and 4
// here, and 3 has no text here at all.
void tst_PrinterTypes::statusDocumentType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Нет открытого документа";
    QTest::newRow("1") << 1 << "Отчет о регистрации";
    QTest::newRow("2") << 2 << "Отчет об открытии смены";
    QTest::newRow("3 is not a status code") << 3 << unknownType;
    QTest::newRow("4 receipt") << 4 << "Кассовый чек";
    QTest::newRow("8 shift closing") << 8 << "Отчет о закрытии смены";
    QTest::newRow("0x10") << 0x10 << "Отчет о закрытии фискального накопителя";
    QTest::newRow("0x11") << 0x11 << "Бланк строгой отчетности";
    // No row of the archive table above expects this text.
    QTest::newRow("0x12") << 0x12 << "Отчет об изменении параметров регистрации в связи с заменой ФН";
    QTest::newRow("0x13") << 0x13 << "Отчет об изменении параметров регистрации";
    QTest::newRow("0x14") << 0x14 << "Кассовый чек коррекции";
    QTest::newRow("0x15") << 0x15 << "Бланк строгой отчетности коррекции";
    // 0x16 lies in the gap between 0x15 and 0x17, so it reads as unknown.
    QTest::newRow("0x16 unknown") << 0x16 << unknownType;
    QTest::newRow("0x17") << 0x17 << "Отчет о текущем состоянии расчетов";
    QTest::newRow("-1 unknown") << -1 << unknownType;
}

void tst_PrinterTypes::statusDocumentType()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // The comparison is exact, so a changed letter or space in the text fails the row.
    QCOMPARE(FNStatusDocumentTypeToStr(code), text);
}

void tst_PrinterTypes::errorDescription_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Code 0 gives the unknown text, because it has no entry of its own.
    QTest::newRow("0 unknown") << 0 << unknownError;
    // Every code the storage answers with has its own text.
    const std::pair<int, const char *> known[] = {
        {0x01, "Неизвестная команда, неверный формат посылки или неизвестные параметры"},
        {0x02, "Другое состояние ФН"},
        {0x03, "Отказ ФН"},
        {0x04, "Отказ КС"},
        {0x05, "Параметры команды не соответствуют сроку жизни ФН"},
        {0x06, "Архив ФН переполнен"},
        {0x07, "Неверные дата и/или время"},
        {0x08, "Нет запрошенных данных"},
        {0x09, "Некорректное значение параметров команды"},
        {0x0A, "Некорректная команда"},
        {0x0B, "Неразрешенные реквизиты"},
        {0x0C, "Дублирование данных"},
        {0x0D, "Отсутствуют данные, необходимые для корректного учета в ФН"},
        {0x0E, "Количество позиций в документе превысило допустимый предел"},
        {0x10, "Превышение размеров TLV данных"},
        {0x11, "Нет транспортного соединения"},
        {0x12, "Исчерпан ресурс ФН"},
        {0x14, "Ограничение ресурса ФН"},
        {0x15, "Исчерпан ресурс Ожидания передачи сообщения"},
        {0x16, "Продолжительность смены более 24 часов"},
        {0x17, "Некорректные данные о промежутке времени между фискальными документами"},
        {0x18, "Некорректный реквизит, переданный ККТ в ФН"},
        {0x19, "Реквизит не соответствует установкам при регистрации"},
        {0x20, "Ошибка при обработке ответа в ФН"},
        {0x21, "Нет связи с ФН. Фатальная ошибка !!!"},
        {0x23, "Ошибка сервиса обновления ключей проверки кодов маркировки"},
        {0x24, "Неизвестный ответ сервиса обновления ключей проверки"},
        {0x30, "ФН не отвечает"},
        {0x79, "Ошибка часов"},
        {0xA0, "Запрещена работа с маркированным товарами"},
        {0xA1, "Неверная последовательность команд группы Bxh"},
        {0xA2, "Работа с маркированными товарами временно заблокирована"},
        {0xA3, "Переполнена таблица хранения КМ"},
        {0xAA, "В блоке TLV отсутствуют необходимые реквизиты"},
        {0xAC, "В реквизите 2007 содержится КМ, который ранее не проверялся в ФН"},
    };
    // Each listed code becomes a row named by its code in hexadecimal, so 0x0A gets the row name
    // "0x0A"; its text is read from a UTF-8 literal.
    for (const auto &[code, text] : known)
        QTest::addRow("0x%02X", code) << code << QString::fromUtf8(text);
    // 15 is 0x0F, which falls between the listed 0x0E and 0x10.
    QTest::newRow("15 unknown") << 15 << unknownError;
    // 0x22 falls between the listed 0x21 and 0x23.
    QTest::newRow("0x22 unknown") << 0x22 << unknownError;
    QTest::newRow("negative unknown") << -3 << unknownError;
    // The low byte of 0x103 is 0x03, which has a text; the unknown text here shows that the lookup
    // takes the whole number and does not cut it down to a byte.
    QTest::newRow("byte overflow unknown") << 0x103 << unknownError;
}

void tst_PrinterTypes::errorDescription()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // Each row's code is looked up and its text compared with the expected one.
    QCOMPARE(GetFNErrorDescription(code), text);
}

QTEST_GUILESS_MAIN(tst_PrinterTypes)
#include "tst_PrinterTypes.moc"
