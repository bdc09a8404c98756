#pragma once
// Shared by the printing pages' tests: a register of a model with other parameters, the bytes a call
// carried in a text property, and file writes that fail part way.

#include "AnsiText.h"
#include "PageTestSupport.h"
#include "sim/SimDevice.h"

#include <QCheckBox>
#include <QScopeGuard>

#include <csignal>
#include <functional>
#include <list>
#include <utility>

#include <sys/resource.h>

namespace PrintingTest {

// A register whose model parameters differ from the default model's where given, put on COM1 (where the
// driver's default settings point); the driver connects to it on its next call.
inline std::shared_ptr<Tambrel::Sim::SimDevice> placeModel(std::initializer_list<std::pair<int, QVariant>> params)
{
    // Models live as long as the program: a register keeps a reference to its model.
    static std::list<Tambrel::Sim::ModelDef> models;
    Tambrel::Sim::ModelDef model = Tambrel::Sim::defaultModel();
    for (const auto &[number, value] : params)
        for (Tambrel::Sim::ModelParam &p : model.params)
            if (p.number == number)
                p.value = value;
    models.push_back(model);
    auto device = std::make_shared<Tambrel::Sim::SimDevice>(models.back());
    Tambrel::Sim::SimWorld::instance().placeSerial(1, 6, device);
    tessarin::Driver().Disconnect();
    tessarin::Driver().clearJournal();
    return device;
}

// The journal entries of one method, in order.
inline QList<Tambrel::JournalEntry> calls(const QString &method)
{
    QList<Tambrel::JournalEntry> found;
    for (const Tambrel::JournalEntry &e : tessarin::Driver().journal())
        if (e.method == method)
            found.append(e);
    return found;
}

// The bytes last written to a text property before the call (one character per byte).
inline QByteArray bytesWritten(const Tambrel::JournalEntry &e, const QString &property)
{
    return Tambrel::textToAnsi(e.written(property).toString());
}

// The journal as journalText() gives it, with amounts as decimals ("Summ1=10.50").
inline QStringList journalWithAmounts()
{
    QStringList lines;
    for (const Tambrel::JournalEntry &e : tessarin::Driver().journal()) {
        QStringList parts;
        for (const auto &[name, value] : e.writes)
            parts.append(name + QLatin1Char('=')
                         + (value.metaType() == QMetaType::fromType<Tambrel::Currency>()
                                ? value.value<Tambrel::Currency>().toString(2)
                                : value.toString()));
        parts.append(e.method);
        lines.append(parts.join(QLatin1Char(' ')));
    }
    return lines;
}

// n bytes of 0xFF as the driver's text property carries them.
inline QString ff(int n)
{
    return Tambrel::ansiToText(QByteArray(n, char(0xFF)));
}

// The journal of the paper feed and cut that follows the barcode commands.
inline QStringList cutJournal()
{
    return {"UseJournalRibbon=false UseReceiptRibbon=true UseSlipDocument=false StringQuantity=10 FeedDocument",
            "CutType=true CutCheck"};
}

// With the paper cut after a print, the status panel shows the print's own result (the bytes the print
// sent), not the cut's. Clicks the button once with "chbCutPaper" off and once with it on.
inline void printResultKeptWithCut(QWidget *page, const QString &button)
{
    auto *cut = PageTest::control<QCheckBox>(page, "chbCutPaper");
    PageTest::StatusPanel panel;
    cut->setChecked(false);
    PageTest::click(page, qPrintable(button));
    QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
    const QString own = panel.input;
    QVERIFY(!own.isEmpty());
    cut->setChecked(true);
    tessarin::Driver().clearJournal();
    PageTest::click(page, qPrintable(button));
    QCOMPARE(PageTest::methods().last(), QStringLiteral("CutCheck"));
    QVERIFY(tessarin::Driver().ECRInput() != own);
    QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
    QCOMPARE(panel.input, own);
}

// Runs the action while the process may write files of at most Bytes bytes: a longer write fails part way,
// as on a full disk.
inline void withFileSizeLimit(rlim_t Bytes, const std::function<void()> &action)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("getrlimit failed");
    const rlimit small{Bytes, limit.rlim_max};
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousSignal);
    });
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        qFatal("setrlimit failed");
    action();
}

} // namespace PrintingTest
