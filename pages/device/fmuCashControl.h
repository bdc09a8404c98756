#pragma once
// The cash-control listener page: listens on a TCP or UDP port of this computer and shows the text that a
// register (or any other sender) pushes to it, optionally from code page 866, counting the lines. It never
// sends anything and never calls the driver.

#include "ListenerData.h"
#include "WSockets.h"
#include "untPages.h"

#include <QElapsedTimer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tessarin {

class TfmCashControl : public TPage
{
    Q_OBJECT
public:
    explicit TfmCashControl(QWidget *AOwner = nullptr);

    // The memo keeps at most this many lines (the oldest go); the TCP server at most this many clients, and
    // when they are all there, one that has sent nothing for kIdleLimit ms is let go for a new one.
    static constexpr int kMaxMemoLines = 10000;
    static constexpr int kMaxClients = 64;
    static constexpr int kIdleLimit = 30000;
    // A screen update adds at most this many lines to the memo: the window answers at any input rate (what
    // comes faster waits in a backlog that keeps only what the memo would keep).
    static constexpr int kLinesPerFlush = 1000;
    static constexpr int kFlushInterval = 20; // ms

    // The text of a received chunk, from code page 866 when its box is ticked (ListenerData.h).
    QString GetLineData(const QByteArray &S) const;

    // How long a TCP client's unfinished line waits for more before it is shown as a line of its own (ms).
    void SetQuietTime(qint64 Milliseconds) { FLines.QuietTime = Milliseconds; }

    TTCPServer *TCPServer() const { return FTCPServer; }
    TUDPServer *UDPServer() const { return FUDPServer; }

private:
    void btnOpenPortClick();
    void btnClosePortClick();
    void btnClearClick();
    void btnSaveDataClick();
    void ServerData(QObject *Sender, TSocket Socket);
    void AppendData(const QString &Data);
    // Whole lines received: counted, and, when shown, kept for saving and queued for the memo.
    void AddLines(const QStringList &Lines);
    // The line that says how many of the lines kept the memo no longer shows.
    void ShowHidden();
    void ShowStatus(const QString &Text);
    // Shows what came since the last time: the memo's new text, the count and the status line, at most
    // every few milliseconds, so a flood of packets costs one screen update per burst.
    void Flush();
    void ScheduleFlush();
    // Lets out the unfinished lines of the clients that have gone quiet, and waits for the next one.
    void TakeQuietLines();
    void ScheduleQuiet();
    // A status line about a TCP client: the count of clients follows when the line is shown.
    void ShowClientStatus(const QString &Text);

    QRadioButton *rbTCP;
    QRadioButton *rbUDP;
    QLineEdit *edtPort;
    QLineEdit *edtAddress;
    QPushButton *btnOpenPort;
    QPushButton *btnClosePort;
    QPushButton *btnClear;
    QPushButton *btnSaveData;
    QCheckBox *chbShowData;
    QCheckBox *chbCP866;
    QLabel *lblLineCount;
    QLabel *lblStatus;
    QLabel *lblHidden;
    QPlainTextEdit *Memo;

    qint64 FLineCount = 0;
    TListenerBacklog FBacklog{kMaxMemoLines}; // received text not yet in the memo
    TListenerLines FLines;                    // each TCP client's line not yet ended
    QElapsedTimer FClock;                     // FLines' clock
    QTimer *FQuietTimer;                      // when the first unfinished line is due
    TListenerStore FStore;                    // every line shown since the last clear, for saving
    QString FPendingStatus; // status line not yet shown
    bool FStatusWithClients = false;
    bool FFlushPending = false;
    bool FCountPending = false; // the count changed since it was last shown
    TUDPServer *FUDPServer;
    TTCPServer *FTCPServer;
};

} // namespace tessarin
