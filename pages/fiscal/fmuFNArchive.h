#pragma once
// Fiscal storage archive page: the archive of fiscal documents of a number range, read through the driver and
// saved by the driver into a file; and the marking notifications, read block by block, checked against their
// own checksums, written into a notification archive file and then confirmed to the storage. Both exports
// show their progress and can be stopped between two items.

#include "untPages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TFNNotificationArchive;

class TfmFNArchive : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNArchive(QWidget *AOwner = nullptr);

    // "Arc_<serial, 16 digits>_<first, 2 digits>_<last, 2 digits>"; a serial number that is not a number
    // raises the conversion error.
    static QString GetDefaultFileName(const QString &Serial, int First, int Last);
    // The name proposed for the notification archive: "<serial>_<first>_<last>", the serial number made
    // fit for a file name in the chosen folder (no folder separators).
    static QString ProposedNotificationFileName(const QString &Serial, int First, int Last);
    // The fiscal document format version byte from the device tables.
    static int GetFFDVersion();
    // The file filters of the storage archive: the first saves the export format, the second text.
    static QStringList ArchiveFilters();

    void UpdateForm();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnReadLastDocClick();
    void btnReadFNArchiveClick();
    void btnStopClick();
    void btnGetNotificationCountClick();
    void btnSaveNotificationsClick();

    // Reads the notifications into the archive: all of them, or Count from number First on (no more than
    // the storage holds from there). Returns how many the archive should hold; when a notification cannot be
    // read the reading stops there and Refusal names it.
    qint64 ReadNotifications(TFNNotificationArchive &Archive, int First, qint64 Count, bool All, QString &Refusal);
    void ShowPercent(qint64 Done, qint64 Total);
    // Lets pending messages through between two items (the user may stop the export or use other pages);
    // a closed window ends the export quietly.
    void ProcessMessages();

    bool FStopFlag = false;
    // "Прервать" ended the running read before it was through: its end says so in the status line.
    bool FStoppedByUser = false;
    QSpinBox *seFirstDocumentNumber, *seLastDocumentNumber;
    QCheckBox *chkIncludeMarkingOnly, *chkDownloadAll;
    QProgressBar *Progress;
    QLabel *lblPercent;
    QPushButton *btnStop;
    QLineEdit *edtFirstNotification, *edtNotificationCount;
};

} // namespace tessarin
