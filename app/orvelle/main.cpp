// Orvelle, the fiscalization wizard: the main window and the reason-codes dialog, then the message loop.
#include "LangUtils.h"
#include "SecretStore.h"
#include "fmuMain.h"
#include "fmuReasonCodes.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tessarin::InstallTranslations(app, QStringLiteral("orvelle"));
    tessarin::SecretStore::SetService(QStringLiteral("Orvelle"));
    // No application title: the task bar shows the main window's caption.
    orvelle::TfmMain fmMain;
    // The reason-codes dialog of the work-mode page, owned by the program.
    orvelle::TfmReasonCodes fmReasonCodes;
    fmMain.show();
    return app.exec();
}
