#pragma once
// What the register keeps for printing documents of text: the print buffer, the cliche and advertising
// lines, the through number of documents, the non-fiscal document and the test run.

#include <QString>
#include <QStringList>

namespace Tambrel::Sim {

struct TextPrintingState
{
    // The print buffer holds the lines printed since it was last cleared: they begin at this line of the
    // register's paper.
    int bufferStart = 0;
    QStringList cliche = {QStringLiteral("ООО \"ВЕНДРА-ТЕСТ\""), QStringLiteral("г. Москва, ул. Тестовая, 1"),
                          QStringLiteral("ДОБРО ПОЖАЛОВАТЬ!")};
    QStringList trailer = {QStringLiteral("СПАСИБО ЗА ПОКУПКУ!"), QStringLiteral("www.vendra.test")};
    int throughNumber = 57;      // documents the register has printed (the last one's through number)
    bool nonfiscalOpen = false;  // a non-fiscal document is open
    bool testRunning = false;    // a test run is going on
    int testPeriod = 0;          // its period in minutes
};

} // namespace Tambrel::Sim
