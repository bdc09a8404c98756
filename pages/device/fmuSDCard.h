#pragma once
// Uploads a loader or firmware file to the register's memory card in 128-byte blocks, and formats the card.

#include "untPages.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessarin {

class TfmSDCard : public TPage
{
    Q_OBJECT
public:
    explicit TfmSDCard(QWidget *AOwner = nullptr);

    // File types of the card and the least size of each.
    enum { ftLoader = 0, ftFirmware = 1 };
    static int MinFileSize(int FileType) { return FileType == ftLoader ? 0x7000 : 0x78000; }

private:
    void WriteFile(const QString &FileName, int FileType);
    void ChooseAndWrite(int FileType);
    void btnWriteLoaderClick();
    void btnWriteFirmwareClick();
    void btnStopClick();
    void btnFormatSDCardClick();

    QPushButton *btnStop;
    QProgressBar *Progress;
    QLabel *lblLoading;
    QLabel *lblSuccess;
    bool FStopFlag = false;
};

} // namespace tessarin
