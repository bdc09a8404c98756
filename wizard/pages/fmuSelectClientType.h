#pragma once
// "Выберите тип работы" (the client): a legal entity or a sole proprietor; the choice sets the length of
// the INN later on.

#include "ParamPage.h"

class QListWidget;

namespace orvelle {

class TfmSelectClientType : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectClientType(QWidget *parent = nullptr);

    QListWidget *listBox = nullptr;

    void Next() override;

protected:
    void FillPage() override;
    void FormShow() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormResize();
};

} // namespace orvelle
