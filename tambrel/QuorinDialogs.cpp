// How the component shows its modal dialogs: through the host program's runner once it sets one.
#include "QuorinPrivate.h"

#include <QDialog>

#include <atomic>

namespace Tambrel {

namespace {
std::atomic<TQuorin::DialogRunner> g_dialogRunner{nullptr};
} // namespace

void TQuorin::setDialogRunner(DialogRunner runner)
{
    g_dialogRunner.store(runner);
}

int runDialog(QDialog &dialog)
{
    if (const TQuorin::DialogRunner runner = g_dialogRunner.load())
        return runner(dialog);
    return dialog.exec();
}

} // namespace Tambrel
