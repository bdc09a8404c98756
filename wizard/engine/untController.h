#pragma once
// The wizard's state between pages, held by the one global controller (Controller()): where to go next,
// the page now shown, the connection and network choices, the registration record and the customer-edition
// flag. Pages reach the main window only through it (Next, Prev, Home, the Enable* switches and
// FindPageByClass); the main window registers itself as the controller's host.

#include "PageClass.h"
#include "untRegParams.h"

#include <QString>

namespace orvelle {

class TParamPage;
class TParamPages;

// Whether each navigation button takes clicks: "Далее >", "< Назад", home and the driver settings.
struct TNavigation
{
    bool next = false;
    bool prev = false;
    bool home = false;
    bool settings = false;
    friend bool operator==(const TNavigation &, const TNavigation &) = default;
};

// What the controller forwards navigation requests to: the main window (or a test's stand-in).
class TWizardHost
{
public:
    virtual ~TWizardHost() = default;
    virtual void Next() = 0;  // press "Далее >" when it is enabled
    virtual void Prev() = 0;  // press "< Назад" when it is enabled
    virtual void Home() = 0;  // show page 0 with NextPageClass := the work selection
    virtual void EnableNext(bool value) = 0;
    virtual void EnablePrev(bool value) = 0;
    virtual void EnableHome(bool value) = 0;
    virtual void EnableSettings(bool value) = 0;
    virtual TParamPages *Pages() const = 0;
    // The buttons' states as they are, and all four set at once (a step on the register turns them off
    // and puts back what it found).
    virtual TNavigation Navigation() const = 0;
    virtual void SetNavigation(const TNavigation &state) = 0;
};

// Page classes named across units by the flow (pages built in units the caller need not include).
namespace PageClasses {
inline TPageClass SelectWorkType() { return TPageClass("TfmSelectWorkType"); }
} // namespace PageClasses

class TController
{
public:
    TPageClass PrevPageClass;        // declared; the flow does not use it
    TPageClass NextPageClass;        // the class the current page's Next chose
    TParamPage *CurrentPage = nullptr; // the page now shown
    bool IsOFDSettingMode = false;   // the chosen work is the OFD connection setup
    QString SerialNumber;            // declared; the flow does not use it
    QString IP;                      // device IP for a static Ethernet address or RNDIS
    bool DHCP = false;               // the Ethernet page chose DHCP
    int TCPPort = 0;                 // device TCP port entered with IP
    QString KKTName;                 // description of the register found
    QString KKTSN;                   // serial number of the register found
    QString DevicePlace;             // where the register found is reached: "COM<n>", or "<IP>:<port>"
    bool Yur = false;                // the client is a legal entity
    bool IsRNDIS = false;            // the OFD connection runs over RNDIS rather than Ethernet
    int NetType = 0;                 // network-type page: 0 Ethernet, 1 Wi-Fi, 2 RNDIS
    bool IsComConnection = false;    // the register is connected by serial port
    TRegParams RegParams;            // the registration data
    bool J4Mode = false;             // customer edition (J4.ini next to the program)
    bool RegistrationDone = false;   // the registration of this work went through (a new work clears it)
    bool ArchiveClosed = false;      // the storage's archive was closed in this work (a new work clears it)

    // Starts a new work: the registration data reset (texts emptied, the one-byte choices, ReasonCode and FFD
    // set to NotChosen (255), OFDPort 0; every other field of RegParams keeps its value), nothing registered
    // or closed yet (RegistrationDone and ArchiveClosed false), and a new Work() number, so that every page
    // fills its fields afresh on its next show. No kind of work is chosen yet.
    void ClearRegParams();

    // The number of the work going on; it changes each time a work starts (ClearRegParams). A page fills
    // its fields on its first show in a work and keeps what the user entered on later shows of it.
    int Work() const { return FWork; }
    // The work the user chose on the work selection (its row there) for the register found (KKTName,
    // KKTSN, DevicePlace). The work going on goes on when it is chosen again for the same register and
    // nothing was carried out in it yet (no registration made, no archive closed): its pages keep what
    // the user entered. Any other choice starts a new work (ClearRegParams). True when a new work started.
    bool ChooseWork(int kind);
    // No work goes on (the wizard's window opens): the next choice of a work starts a new one.
    void EndWork() { FWorkKind = -1; }
    // The register got its serial number (the serial page wrote it): KKTSN := the number. The register of
    // the work going on stays its register under the new number.
    void SerialNumberWritten(const QString &serial);

    // Forwarded to the host (nothing happens without one).
    void Next();
    void Prev();
    // Shows page 0 with NextPageClass := the work selection; unlike the home button it neither calls the
    // current page's Home nor changes CurrentPage.
    void Home();
    void EnableNext(bool value);
    void EnablePrev(bool value);
    void EnableHome(bool value);
    void EnableSettings(bool value);
    // The first registered page that "is" the class; nullptr when none (or without a host). Defined with the
    // page registry (ParamPage.cpp), which the engine knows only by name.
    TParamPage *FindPageByClass(const TPageClass &pageClass) const;

    TWizardHost *Host() const { return FHost; }
    void SetHost(TWizardHost *host) { FHost = host; }

private:
    QString DeviceIdentity() const;

    TWizardHost *FHost = nullptr;
    int FWork = 0;
    int FWorkKind = -1;   // the work chosen, -1 before a choice
    QString FWorkDevice;  // the register it was chosen for
};

// The one controller, created on first use and never freed.
TController &Controller();

} // namespace orvelle
