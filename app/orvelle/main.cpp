// Orvelle, the fiscalization wizard: the main window and the reason-codes dialog, then the message loop.
#include "LangUtils.h"
#include "ProgramEnd.h"
#include "SecretStore.h"
#include "Tambrel_TLB.h"
#include "sim/SimProfiles.h"
#include "fmuMain.h"
#include "fmuReasonCodes.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tessarin::EndOnTerminationSignals();
    tessarin::InstallTranslations(app, QStringLiteral("orvelle"));
    tessarin::SecretStore::SetService(QStringLiteral("Orvelle"));
    tessarin::SecretStore::KeepSimulatedRegisterSecrets();
    // The simulated register a first start of the wizard meets (no register saved yet) is new from the
    // factory, ready for its first registration.
    Tambrel::TQuorin::setDefaultRegisterProfile(QString::fromLatin1(Tambrel::Sim::kFactoryNew));
    // No application title: the task bar shows the main window's caption.
    orvelle::TfmMain fmMain;
    // The reason-codes dialog of the work-mode page, owned by the program.
    orvelle::TfmReasonCodes fmReasonCodes;
    fmMain.show();
    return app.exec();
}
