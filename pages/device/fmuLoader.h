#pragma once
// The version of the register's loader.

#include "untPages.h"

class QLineEdit;

namespace tessarin {

class TfmLoader : public TPage
{
    Q_OBJECT
public:
    explicit TfmLoader(QWidget *AOwner = nullptr);

private:
    void btnReadLoaderVersionClick();

    QLineEdit *edtLoaderVersion;
};

} // namespace tessarin
