#pragma once
// The check that the register can be reached over the local network after its Ethernet or RNDIS setup.
// The address comes from the RNDIS page's entries, or (Ethernet) from the register's network table,
// waiting for a DHCP address when the register takes one; then a driver object of the task's own connects
// to that address over TCP.

#include "WorkThread.h"

namespace orvelle {

class TCheckLANWorkTask : public TWorkThread
{
    Q_OBJECT
public:
    explicit TCheckLANWorkTask(QObject *parent = nullptr);

    // Takes the connection choices of the controller (on the GUI thread), then starts the run.
    void Execute() override;

    // How long the check waits for a DHCP address, in ms (60000).
    int DhcpTimeout() const { return FDhcpTimeout; }
    void SetDhcpTimeout(int ms) { FDhcpTimeout = ms; }

protected:
    void DoExecute() override;
    void Cancel() override;

private:
    void CheckLAN();

    bool FIsRNDIS = false;
    QString FIP;
    int FTCPPort = 0;
    int FDhcpTimeout = 60000;
};

} // namespace orvelle
