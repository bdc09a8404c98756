#include "GroupTable.h"
#include "LangUtils.h"
#include "fmuMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vendra: Driver test"));
    tessarin::InstallTranslations(app);

    // The main window; the start-up dialogs the pages share follow it.
    tessarin::TfmMain fmMain(tessarin::GroupTable());
    fmMain.show();
    return app.exec();
}
