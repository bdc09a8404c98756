#pragma once
// "Регистрация ККТ": shows what is about to be registered and, on "Далее >", registers the register (or
// re-registers it) with the collected data.

#include "ParamPage.h"

#include <memory>

class QLabel;
class QPlainTextEdit;

namespace orvelle {

class TSlip;

class TfmFiscalizationBefore : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFiscalizationBefore(QWidget *parent = nullptr);
    ~TfmFiscalizationBefore() override;

    QLabel *lbl1 = nullptr;
    QPlainTextEdit *Memo = nullptr;

    void Next() override;
    // The preview of this visit is complete (until then "Далее >" stays disabled).
    bool PreviewReady() const { return FPreviewReady; }

protected:
    void FormShow() override;

private:
    std::unique_ptr<TSlip> FSlip;
    bool FPreviewReady = false;
};

} // namespace orvelle
