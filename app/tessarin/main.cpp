#include "GroupTable.h"
#include "LangUtils.h"
#include "ProgramEnd.h"
#include "SecretStore.h"
#include "fmuExpayments.h"
#include "fmuExpayments2.h"
#include "fmuMain.h"
#include "fmuReasonCodes.h"
#include "untPages.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tessarin::EndOnTerminationSignals();
    // The application's title; not its display name, which the platform appends to every window title.
    tessarin::SetApplicationTitle(QStringLiteral("Vendra: Driver test"));
    tessarin::InstallTranslations(app);
    tessarin::SecretStore::SetService(QStringLiteral("Tessarin"));
    tessarin::SecretStore::KeepSimulatedRegisterSecrets();

    // The main window; the start-up dialogs the pages share follow it. The dialogs belong to the program:
    // they outlive the main window and save their own fields when they are freed.
    std::unique_ptr<tessarin::TfmReasonCodes> reasonCodes;
    std::unique_ptr<tessarin::TfmExPayments2> exPayments2;
    std::unique_ptr<tessarin::TfmExPayments> exPayments;
    tessarin::TfmMain fmMain(tessarin::GroupTable());
    reasonCodes = std::make_unique<tessarin::TfmReasonCodes>();
    tessarin::fmReasonCodes = reasonCodes.get();
    exPayments2 = std::make_unique<tessarin::TfmExPayments2>();
    tessarin::fmExPayments2 = exPayments2.get();
    exPayments = std::make_unique<tessarin::TfmExPayments>();
    tessarin::fmExPayments = exPayments.get();
    fmMain.show();
    return app.exec();
}
