#pragma once
// Attributes page: one document attribute printed with its value, or every attribute number at once.

#include "untPages.h"

class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmPrintAttribute : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintAttribute(QWidget *AOwner = nullptr);

    void btnPrintAttributeClick();
    void btnPrintAttributesClick();

private:
    QSpinBox *seAttributeNumber;
    QPlainTextEdit *memAttribute;
    QPushButton *btnStop; // while every attribute is printed
};

} // namespace tessarin
