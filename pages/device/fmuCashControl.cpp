#include "fmuCashControl.h"

#include "AnsiText.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "Prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <arpa/inet.h>

namespace tessarin {

TfmCashControl::TfmCashControl(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmCashControl"));
    setWindowTitle(QStringLiteral("CashControl"));

    rbTCP = kit::Radio(this, "rbTCP", QStringLiteral("TCP"), true);
    rbUDP = kit::Radio(this, "rbUDP", QStringLiteral("UDP"));
    edtPort = kit::Edit(this, "edtPort", {.text = QStringLiteral("4000"), .maxLength = 100});
    edtAddress = kit::Edit(this, "edtAddress", {.maxLength = 100, .placeholder = tr("все интерфейсы")});
    btnOpenPort = kit::Button(this, "btnOpenPort", tr("Открыть порт"));
    btnClosePort = kit::Button(this, "btnClosePort", tr("Закрыть порт"));
    btnClosePort->setEnabled(false);
    // The page's own logic keeps one of the two disabled: the port is either open or closed.
    btnOpenPort->setProperty("sweepSkipEnabled", true);
    btnClosePort->setProperty("sweepSkipEnabled", true);
    btnClear = kit::Button(this, "btnClear", tr("Очистить"));
    btnSaveData = kit::Button(this, "btnSaveData", tr("Сохранить"));
    chbShowData = kit::Check(this, "chbShowData", tr("Отображать данные"), true);
    chbCP866 = kit::Check(this, "chbCP866", tr("Кодировка CP866"), true);
    lblLineCount = kit::Label(this, "lblLineCount", QStringLiteral("0"));
    // Who is connected or sending, and receive errors: beside the memo, which keeps only the data.
    lblStatus = kit::Label(this, "lblStatus");
    lblStatus->setWordWrap(true);
    // Shown when the memo no longer holds every line kept since the last clear.
    lblHidden = kit::Label(this, "lblHidden");
    lblHidden->setWordWrap(true);
    lblHidden->hide();
    Memo = kit::Memo(this, "Memo", {.maxBlocks = kMaxMemoLines});
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    kit::Column{
        kit::Row{
            kit::Form{
                {"lblProtocol", tr("Протокол:"), kit::Row{rbTCP, rbUDP, kit::Stretch{}}.noMargins()},
                {"lblPort", tr("Порт:"), edtPort},
                {"lblAddress", tr("Адрес:"), edtAddress},
            },
            kit::Column{chbShowData, chbCP866,
                        kit::Row{kit::Label(this, "lblLineCountCaption", tr("Количество пакетов: ")), lblLineCount,
                                 kit::Stretch{}}.noMargins()},
            kit::Stretch{},
            kit::Buttons{btnOpenPort, btnClosePort, btnClear, btnSaveData},
        },
        lblStatus,
        lblHidden,
        kit::Stretched(Memo),
    }.attachTo(this);

    // A socket failure that no OnError takes reaches the application's error handler.
    SetSocketEventBoundary(&CallHandler);
    FUDPServer = new TUDPServer(this);
    FTCPServer = new TTCPServer(this);
    FTCPServer->MaxClients = kMaxClients;
    FTCPServer->IdleLimit = kIdleLimit;
    const auto data = [this](QObject *Sender, TSocket Socket) { ServerData(Sender, Socket); };
    FUDPServer->OnData = data;
    FTCPServer->OnData = data;
    const auto error = [this](QObject *, const QString &Message) { ShowStatus(tr("Ошибка: %1").arg(Message)); };
    FUDPServer->OnError = error;
    FTCPServer->OnError = error;
    // The peer's address as it came: a peer that reset its connection is still named.
    FTCPServer->OnAccept = [this](QObject *, TSocket Socket) {
        ShowClientStatus(tr("Подключен %1:%2").arg(FTCPServer->ClientAddress(Socket), FTCPServer->ClientPort(Socket)));
    };
    FTCPServer->OnClose = [this](QObject *, TSocket Socket) {
        // A client that leaves ends its last line.
        AddLines(FLines.End(Socket));
        ScheduleQuiet();
        ShowClientStatus(tr("Отключен %1:%2").arg(FTCPServer->ClientAddress(Socket), FTCPServer->ClientPort(Socket)));
    };
    FClock.start();
    FQuietTimer = new QTimer(this);
    FQuietTimer->setSingleShot(true);
    connect(FQuietTimer, &QTimer::timeout, this, [this] { TakeQuietLines(); });
    FTCPServer->OnLimit = [this](QObject *) {
        ShowStatus(tr("Подключено клиентов: %1 (предел); новые подключения ждут").arg(kMaxClients));
    };

    BindClick(btnOpenPort, this, &TfmCashControl::btnOpenPortClick);
    BindClick(btnClosePort, this, &TfmCashControl::btnClosePortClick);
    BindClick(btnClear, this, &TfmCashControl::btnClearClick);
    BindClick(btnSaveData, this, &TfmCashControl::btnSaveDataClick);
}

void TfmCashControl::ShowStatus(const QString &Text)
{
    FPendingStatus = Text;
    FStatusWithClients = false;
    ScheduleFlush();
}

void TfmCashControl::ShowClientStatus(const QString &Text)
{
    ShowStatus(Text);
    FStatusWithClients = true;
}

void TfmCashControl::ScheduleFlush()
{
    if (FFlushPending)
        return;
    FFlushPending = true;
    QTimer::singleShot(kFlushInterval, this, [this] { Flush(); });
}

// A bounded share of the backlog per update; the rest comes with the next ones.
void TfmCashControl::Flush()
{
    FFlushPending = false;
    // Lines were dropped from the backlog: all the memo holds would be pushed out by what waits.
    if (FBacklog.TakeOverflow())
        Memo->clear();
    if (!FBacklog.IsEmpty())
        AppendData(FBacklog.Take(kLinesPerFlush));
    ShowHidden();
    if (FCountPending) {
        FCountPending = false;
        lblLineCount->setText(QString::number(FLineCount));
    }
    if (!FPendingStatus.isNull()) {
        // The count of clients when the line is shown: after a client that left is gone.
        lblStatus->setText(FStatusWithClients
                               ? FPendingStatus + QStringLiteral("; ") + tr("клиентов: %1").arg(FTCPServer->Clients().Count())
                               : FPendingStatus);
        FPendingStatus = QString();
    }
    if (!FBacklog.IsEmpty())
        ScheduleFlush();
}

// A client that has sent part of a line and then nothing for a while: what it sent shows as a line. Data
// that came and is not read yet (the window was busy) is no pause: the line waits for it.
void TfmCashControl::TakeQuietLines()
{
    AddLines(FLines.TakeQuiet(FClock.elapsed(), [this](qintptr Socket) {
        try {
            return !FTCPServer->Peek(Socket).isEmpty();
        } catch (const Exception &) {
            return false; // the connection failed: its close comes
        }
    }));
    ScheduleQuiet();
}

void TfmCashControl::ScheduleQuiet()
{
    const qint64 next = FLines.NextQuiet();
    if (next < 0)
        FQuietTimer->stop();
    else
        FQuietTimer->start(int(qMax<qint64>(0, next - FClock.elapsed())));
}

// The port is shown open only when its server really listens.
void TfmCashControl::btnOpenPortClick()
{
    AddLines(FLines.EndAll());
    FQuietTimer->stop();
    FLineCount = 0;
    TCustomWSocket *server;
    if (rbTCP->isChecked()) {
        FTCPServer->Close();
        FTCPServer->Port = edtPort->text();
        FTCPServer->Address = edtAddress->text();
        FTCPServer->Open();
        server = FTCPServer;
    } else {
        FUDPServer->Close();
        FUDPServer->Port = edtPort->text();
        FUDPServer->Address = edtAddress->text();
        FUDPServer->Open();
        server = FUDPServer;
    }
    if (server->SocketState() != ssListening)
        throw Exception(tr("Порт не открыт"));
    btnOpenPort->setEnabled(false);
    btnClosePort->setEnabled(true);
    btnClosePort->setFocus();
    ShowStatus(tr("Открыт порт %1 %2:%3")
                   .arg(rbTCP->isChecked() ? QStringLiteral("TCP") : QStringLiteral("UDP"),
                        server->SocketToAddress(server->LocalSocket()), server->SocketToPort(server->LocalSocket())));
}

void TfmCashControl::btnClosePortClick()
{
    auto switchButtons = [this] {
        btnClosePort->setEnabled(false);
        btnOpenPort->setEnabled(true);
        btnOpenPort->setFocus();
        ShowStatus(tr("Порт закрыт"));
    };
    // The clients go with the port: their last lines end.
    AddLines(FLines.EndAll());
    FQuietTimer->stop();
    try {
        FUDPServer->Close();
        FTCPServer->Close();
    } catch (...) {
        switchButtons();
        throw;
    }
    switchButtons();
}

void TfmCashControl::btnClearClick()
{
    FBacklog.Clear();
    Memo->clear();
    FStore.Clear();
    ShowHidden();
}

void TfmCashControl::btnSaveDataClick()
{
    const QString fileName = Prompts::SaveFileName(this, tr("Сохранить"), QStringLiteral("CashControl"),
                                                   tr("Текстовый файл (*.txt)"), QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    // Whole or not at all: a failed write leaves an earlier file as it was. Every line kept since the last
    // clear, also those the memo no longer shows; the memo as it is when nothing came since.
    if (FStore.IsEmpty()) {
        QByteArray bytes;
        for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next())
            bytes += Tambrel::textToAnsi(b.text()) + "\r\n";
        WriteFileData(fileName, bytes);
    } else {
        FStore.SaveTo(fileName);
    }
    if (!FStore.Error().isEmpty())
        Prompts::Warning(this, tr("Сохранить"),
                         tr("Сохранены не все строки: строки, полученные после ошибки временного файла, не сохранены "
                            "(%1).")
                             .arg(FStore.Error()));
}

void TfmCashControl::AddLines(const QStringList &Lines)
{
    if (Lines.isEmpty())
        return;
    if (chbShowData->isChecked()) {
        // The first lines since the last clear: what the memo held before them (a text restored at the
        // start) is kept with them.
        if (FStore.IsEmpty() && FBacklog.IsEmpty() && !Memo->document()->isEmpty())
            FStore.Append(Memo->toPlainText().split(QLatin1Char('\n')));
        FStore.Append(Lines);
        FBacklog.Add(Lines);
    }
    FLineCount += Lines.size();
    FCountPending = true;
    ScheduleFlush();
}

void TfmCashControl::ShowHidden()
{
    const qint64 shown = Memo->document()->isEmpty() ? 0 : Memo->document()->blockCount();
    const qint64 hidden = FStore.Lines() - shown - FBacklog.Lines();
    QString text;
    if (hidden > 0)
        text = tr("Старых строк не показано: %1 (\"Сохранить\" записывает все строки, полученные после очистки)")
                   .arg(hidden);
    if (!FStore.Error().isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("; "))
                + tr("строки, полученные после ошибки временного файла, не сохраняются: %1").arg(FStore.Error());
    lblHidden->setText(text);
    lblHidden->setVisible(!text.isEmpty());
}

QString TfmCashControl::GetLineData(const QByteArray &S) const
{
    return ListenerText(S, chbCP866->isChecked());
}

// Lines are added after what is there (the memo is never rewritten); the memo drops its oldest lines past
// its limit.
void TfmCashControl::AppendData(const QString &Lines)
{
    QTextCursor cursor(Memo->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(Memo->document()->isEmpty() ? Lines : QLatin1Char('\n') + Lines);
}

// One chunk of at most 2048 bytes per event. A receive error is shown in the status line (never a message
// box per packet) and the listening goes on.
void TfmCashControl::ServerData(QObject *Sender, TSocket Socket)
{
    QByteArray data;
    try {
        if (Sender == FTCPServer) {
            data = FTCPServer->Read(Socket);
        } else {
            sockaddr_in from{};
            data = FUDPServer->Read(Socket, from);
            if (!data.isEmpty())
                ShowStatus(tr("Данные от %1:%2").arg(FUDPServer->SockAddrInToAddress(from), FUDPServer->SockAddrInToPort(from)));
        }
    } catch (const Exception &e) {
        ShowStatus(tr("Ошибка приёма: %1").arg(e.message()));
        return;
    }
    if (data.isEmpty())
        return;
    // A datagram is whole; a connection's data may end in the middle of a line, whose rest comes later (or
    // which shows once the client is quiet).
    const QString text = GetLineData(data);
    if (Sender != FTCPServer) {
        AddLines(ListenerLines(text));
        return;
    }
    AddLines(FLines.Add(Socket, text, FClock.elapsed()));
    ScheduleQuiet();
}

} // namespace tessarin
