#pragma once
// A simulated cash register (its state) and the world of registers this machine can reach.

#include "SimModel.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <mutex>
#include <QStringList>

#include <memory>

namespace Tambrel::Sim {

// A fiscal document stored in the simulated fiscal storage.
struct FNDocument
{
    quint32 number = 0;
    int type = 0;            // document type as the archive numbers them (1 registration, 2 open session, 3 receipt, ...)
    QDateTime dateTime;
    quint32 fiscalSign = 0;
    int operation = 0;       // receipt: 1 sale, 2 return of sale, 3 purchase, 4 return of purchase
    Currency summ;
    int sessionNumber = 0;
    bool sentToOFD = false;
    QByteArray tlv;          // the document's data as TLV, where it has any
};

struct FNState
{
    QString serial = QStringLiteral("9999078900012345");
    int lifeState = 3;       // bit 0 set up, bit 1 fiscal mode, bit 2 post-fiscal, bit 3 archive read
    int currentDocument = 0; // status code of the open document (0: none)
    bool documentDataReceived = false;
    int warningFlags = 0;
    QDateTime expiration;
    QString softVersion = QStringLiteral("fn debug v 2.13");
    int softType = 1;        // 0 debug, 1 serial
    QString implementation = QStringLiteral("ФН-1.2 исп. 15");
    int resource5Year = 250000;
    int resource30Day = 6000;
    QList<FNDocument> documents;
    QDateTime firstUnsentDate;

    quint32 lastDocumentNumber() const { return documents.isEmpty() ? 0 : documents.last().number; }
    int unsentCount() const;
    const FNDocument *find(quint32 number) const;
};

struct ReceiptState
{
    bool open = false;
    int type = 0;            // 0 sale, 1 purchase, 2 return of sale, 3 return of purchase
    Currency total;
    int positions = 0;
};

class SimDevice
{
public:
    explicit SimDevice(const ModelDef &model = defaultModel());

    const ModelDef &model;
    std::mutex mutex; // held by the component for the whole of one method call

    // Device identity
    QString serialNumber = QStringLiteral("0000000000012345");
    QString inn = QStringLiteral("7700000000");
    QString registrationNumber = QStringLiteral("0000000001000123");
    QString softVersion = QStringLiteral("C.1");
    int softBuild = 37895;
    QDate softDate = QDate(2024, 6, 21);
    int logicalNumber = 1;

    // Modes
    int ecrMode = 4;         // 4: session closed
    int ecrAdvancedMode = 0; // 0: paper present
    bool sessionOpen = false;
    int sessionNumber = 0;
    QDateTime sessionOpened;
    bool pointPosition = true;
    qint64 clockOffsetMs = 0; // device clock minus the computer's
    bool drawerOpen = false;

    // Exchange parameters of each of the device's interfaces: port number -> (baud code, timeout)
    QMap<int, std::pair<int, int>> exchangeParams;

    FNState fn;
    ReceiptState receipt;
    QStringList paper; // every printed line, in order

    QDateTime now() const { return QDateTime::currentDateTime().addMSecs(clockOffsetMs); }

    // Device tables: values by (table, row, field); the model's defaults where nothing was written.
    QVariant tableValue(int table, int row, int field) const;
    void setTableValue(int table, int row, int field, const QVariant &value);
    void resetTable(int table);

    // Operator number for a password, 0 when no operator has it.
    int operatorForPassword(int password) const;

private:
    QHash<quint64, QVariant> m_tableValues;
};

// Where registers stand: serial ports (COM number and baud code) and TCP addresses on this machine.
class SimWorld
{
public:
    static SimWorld &instance();

    // Back to the default: one register on COM1 at 115200 baud (code 6) and on TCP 127.0.0.1:7778.
    void reset();
    void clear();

    std::shared_ptr<SimDevice> placeSerial(int comNumber, int baudCode, std::shared_ptr<SimDevice> device = {});
    std::shared_ptr<SimDevice> placeTcp(const QString &host, int port, std::shared_ptr<SimDevice> device = {});

    std::shared_ptr<SimDevice> serial(int comNumber, int baudCode) const;
    // The device on a COM port whatever the baud code (nullptr when none).
    std::shared_ptr<SimDevice> serialAnyBaud(int comNumber) const;
    std::shared_ptr<SimDevice> tcp(const QString &host, int port) const;
    std::shared_ptr<SimDevice> defaultDevice() const;

    // How long a method waits (at most) for a port where nothing answers, in ms; 0 by default.
    void setNoAnswerDelay(int ms);
    int noAnswerDelay() const;

private:
    SimWorld();
    mutable std::mutex m_mutex;
    QMap<std::pair<int, int>, std::shared_ptr<SimDevice>> m_serial;
    QMap<std::pair<QString, int>, std::shared_ptr<SimDevice>> m_tcp;
    std::shared_ptr<SimDevice> m_default;
    int m_noAnswerDelay = 0;
};

} // namespace Tambrel::Sim
