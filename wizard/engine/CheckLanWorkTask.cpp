/*
 * Checks that the register answers over the network. The address comes from the controller's
 * settings in RNDIS mode. Otherwise it is read from the register through the global driver, first
 * waiting for a DHCP lease. A driver object private to this worker then connects over TCP and asks
 * for the register's status. Execute copies the controller's values on the calling thread before
 * the worker starts. DoExecute turns any exception into a failed end of the task, and the task
 * reports two progress steps.
 */
#include "CheckLanWorkTask.h"

#include "SequenceLock.h"
#include "Tambrel_TLB.h"
#include "WizardErrors.h"
#include "untController.h"
#include "untDriver.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <memory>

namespace orvelle {

TCheckLANWorkTask::TCheckLANWorkTask(QObject *parent) : TWorkThread(parent) {}

void TCheckLANWorkTask::Execute()
{
    // The worker never reads the controller: its values are taken here, before the worker starts.
    const TController &c = Controller();
    FIsRNDIS = c.IsRNDIS;
    FIP = c.IP;
    FTCPPort = c.TCPPort;
    TWorkThread::Execute();
}

void TCheckLANWorkTask::Cancel()
{
    // Marking the cancel as the user's comes before the base class stops and joins the worker.
    State().UserCancel();
    TWorkThread::Cancel();
}

void TCheckLANWorkTask::DoExecute()
{
    try {
        CheckLAN();
        State().Stop(State().SuccessText(), true);
    } catch (const std::exception &e) {
        State().Stop(ExceptionMessage(e), false);
    }
}

void TCheckLANWorkTask::CheckLAN()
{
    State().Start(2);
    CheckStop();

    // Each table read of the global driver object holds the driver's sequence lock for its own sequence:
    // the worker never holds it while it sleeps.
    QString address;
    int port = 0;
    {
        // On leaving the block, even by an exception, the global driver is disconnected under its
        // sequence lock, and only if it still exists.
        const auto disconnect = qScopeGuard([] {
            tessarin::TDriverSequence sequence;
            if (DriverExists())
                Driver().Disconnect();
        });
        if (FIsRNDIS) {
            address = FIP;
            port = FTCPPort;
        } else {
            // A zero in this field means the address has to come from DHCP; field 2 is then polled
            // until it reads 10 or FDhcpTimeout passes.
            if (ReadTableInt(16, 1, 1) == 0) {
                State().SetText(tr("Ожидание получения IP адреса..."));
                const quint32 start = TTaskState::GetTickCount();
                int value = 0;
                for (;;) {
                    value = ReadTableInt(16, 1, 2);
                    CheckStop();
                    // The elapsed time is the absolute difference of two readings of
                    // TTaskState::GetTickCount.
                    const qint64 passed = qAbs(qint64(TTaskState::GetTickCount()) - qint64(start));
                    if (passed > FDhcpTimeout || value == 10)
                        break;
                    QThread::msleep(50);
                }
                // When the wait ends by timeout, the message includes the last value read.
                if (value != 10)
                    throw tessarin::Exception(tr("Не удается получить IP по DHCP ") + QString::number(value));
            }
            State().StepProgress(1);
            address = ReadAddressFields(16, 3);
            port = ReadTableInt(21, 1, 4);
        }
    }
    State().SetText(tr("Подключение по сети... ") + address + QStringLiteral(": ") + QString::number(port));
    CheckStop();

    // The check's own driver object, used by this worker only.
    std::unique_ptr<Tambrel::TQuorin> device;
    try {
        device = std::make_unique<Tambrel::TQuorin>();
    } catch (const Tambrel::ComponentError &e) {
        throw tessarin::Exception(e.message());
    }
    // The guard is declared after the pointer, so it runs first and disconnects the private device
    // while it still exists, on success and on every exception alike.
    const auto release = qScopeGuard([&device] { device->Disconnect(); });
    device->setConnectionType(6);
    device->setComputerName(address);
    device->setUseIPAddress(false); // the address above, not the driver's stored IPAddress
    device->setTCPPort(port);
    device->setTCPConnectionTimeout(10000);
    // Any nonzero status means the check failed; the message gives the address, the port and the
    // driver's description of the result.
    if (device->GetECRStatus() != 0)
        throw tessarin::Exception(tr("Ошибка подключения к : %1:%2, %3 \r\nПроверьте настройки сети")
                                      .arg(address, QString::number(port), device->ResultCodeDescription()));
    State().StepProgress(1);
    State().SetSuccessText(
        tr("Связь успешно установлена: %1:%2\r\nНажмите \"Далее\"").arg(address, QString::number(port)));
    State().Success();
}

} // namespace orvelle
