/*
 * Reads the register's loader version on a button click and shows it in a read-only field; the
 * page's buttons stay disabled for the call, and the field is set after Check has taken the
 * request's result.
 */
#include "fmuLoader.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QLineEdit>
#include <QPushButton>

namespace tessarin {

TfmLoader::TfmLoader(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmLoader"));
    setWindowTitle(tr("Загрузчик"));

    auto *btnReadLoaderVersion = kit::Button(this, "btnReadLoaderVersion", tr("Прочитать версию загрузчика"));
    edtLoaderVersion = kit::Edit(this, "edtLoaderVersion", {.readOnly = true});

    kit::Row{
        kit::Column{edtLoaderVersion, kit::Stretch{}},
        kit::Buttons{btnReadLoaderVersion},
    }.attachTo(this);

    BindClick(btnReadLoaderVersion, this, &TfmLoader::btnReadLoaderVersionClick);
}

void TfmLoader::btnReadLoaderVersionClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    Check(d.ReadLoaderVersion());
    edtLoaderVersion->setText(d.LoaderVersion());
}

} // namespace tessarin
