#include "fmuCashControl.h"

#include "AnsiText.h"
#include "FormKit.h"
#include "ListenerData.h"
#include "Prompts.h"

#include <QCheckBox>
#include <QFile>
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
        kit::Stretched(Memo),
    }.attachTo(this);

    // A socket failure that no OnError takes reaches the application's error handler.
    SetSocketEventBoundary(&CallHandler);
    FUDPServer = new TUDPServer(this);
    FTCPServer = new TTCPServer(this);
    FTCPServer->MaxClients = kMaxClients;
    const auto data = [this](QObject *Sender, TSocket Socket) { ServerData(Sender, Socket); };
    FUDPServer->OnData = data;
    FTCPServer->OnData = data;
    const auto error = [this](QObject *, const QString &Message) { ShowStatus(tr("Ошибка: %1").arg(Message)); };
    FUDPServer->OnError = error;
    FTCPServer->OnError = error;
    FTCPServer->OnAccept = [this](QObject *, TSocket Socket) {
        ShowStatus(tr("Подключен %1:%2").arg(FTCPServer->PeerToAddress(Socket), FTCPServer->PeerToPort(Socket)));
        ShowClients();
    };
    FTCPServer->OnClose = [this](QObject *, TSocket Socket) {
        ShowStatus(tr("Отключен %1:%2").arg(FTCPServer->PeerToAddress(Socket), FTCPServer->PeerToPort(Socket)));
    };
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
    ScheduleFlush();
}

void TfmCashControl::ScheduleFlush()
{
    if (FFlushPending)
        return;
    FFlushPending = true;
    QTimer::singleShot(20, this, [this] { Flush(); });
}

void TfmCashControl::Flush()
{
    FFlushPending = false;
    if (!FPendingText.isEmpty()) {
        AppendData(FPendingText);
        FPendingText.clear();
    }
    if (FCountPending) {
        FCountPending = false;
        lblLineCount->setText(QString::number(FLineCount));
    }
    if (!FPendingStatus.isNull()) {
        lblStatus->setText(FPendingStatus);
        FPendingStatus = QString();
    }
}

void TfmCashControl::ShowClients()
{
    ShowStatus(FPendingStatus + QStringLiteral("; ") + tr("клиентов: %1").arg(FTCPServer->Clients().Count()));
}

// The port is shown open only when its server really listens.
void TfmCashControl::btnOpenPortClick()
{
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
    try {
        FUDPServer->Close();
        FTCPServer->Close();
    } catch (...) {
        switchButtons();
        throw;
    }
    switchButtons();
}

void TfmCashControl::btnClearClick() { Memo->clear(); }

void TfmCashControl::btnSaveDataClick()
{
    const QString fileName = Prompts::SaveFileName(this, tr("Сохранить"), QStringLiteral("CashControl"),
                                                   tr("Текстовый файл (*.txt)"), QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    QStringList lines;
    for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next())
        lines.append(b.text());
    QByteArray bytes;
    for (const QString &line : std::as_const(lines))
        bytes += Tambrel::textToAnsi(line) + "\r\n";
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw Exception(tr("Ошибка записи файла \"%1\": %2").arg(fileName, file.errorString()));
}

QString TfmCashControl::GetLineData(const QByteArray &S) const
{
    return ListenerText(S, chbCP866->isChecked());
}

// Only the new text is added (the memo is never rewritten); the memo drops its oldest lines past its limit.
void TfmCashControl::AppendData(const QString &Text)
{
    QString text = Text;
    if (Memo->document()->isEmpty() && text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    QTextCursor cursor(Memo->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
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
    const QString line = GetLineData(data);
    if (chbShowData->isChecked())
        FPendingText += ListenerChunkText(line, FPendingText.isEmpty() && Memo->document()->isEmpty());
    FLineCount += ListenerLineCount(line);
    FCountPending = true;
    ScheduleFlush();
}

} // namespace tessarin
