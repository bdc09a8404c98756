#pragma once
// Where the picture and line pages print: receipt ribbon, journal ribbon, slip document, slip check and
// delayed printing, offered as the same five boxes on each page and handed to the driver together.

#include <QCoreApplication>

class QCheckBox;
class QWidget;

namespace tessarin {

class TDriver;

struct TPrintTargets
{
    Q_DECLARE_TR_FUNCTIONS(TPrintTargets)

public:
    // Makes the five boxes, children of parent; the ribbons and the slip document start checked.
    void Create(QWidget *parent);
    // Writes the five print-target properties of the driver from the boxes.
    void Write(TDriver &d) const;

    QCheckBox *chbUseReceiptRibbon = nullptr, *chbUseJournalRibbon = nullptr, *chbUseSlipDocument = nullptr,
              *chkUseSlipCheck = nullptr, *chbDelayedPrint = nullptr;
};

} // namespace tessarin
