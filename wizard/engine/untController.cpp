/*
 * Keeps one process-wide wizard state and tracks which "work" is going on. A work is keyed by the
 * chosen kind and by a device identity built from the register's name, serial number and place.
 * ChooseWork compares the new choice with the stored key and calls ClearRegParams only when the
 * choice differs or something was already carried out. Bumping the Work() counter then tells pages
 * to refill their fields. Every navigation call is passed to the registered host, if one is set.
 */
#include "untController.h"

namespace orvelle {

TController &Controller()
{
    // Function-local static initialisation runs once, even when the first calls race. The object
    // is never deleted, so code running during static destruction at exit can still reach it.
    static TController *controller = new TController; // lives to the end of the process
    return *controller;
}

void TController::ClearRegParams()
{
    TRegParams &p = RegParams;
    p.INN.clear();
    p.RNM.clear();
    p.User.clear();
    p.Cashier.clear();
    p.Address.clear();
    p.AutomatNumber.clear();
    p.TaxOfficeURL.clear();
    p.SenderEmail.clear();
    p.PayPlace.clear();
    p.OFDName.clear();
    p.OFDUrl.clear();
    p.OFDINN.clear();
    p.OFDServer.clear();
    p.CashierINN.clear();
    p.TaxSystem = NotChosen;
    p.Agent = NotChosen;
    p.WorkMode = NotChosen;
    p.WorkModeEx = NotChosen;
    p.ReasonCode = NotChosen;
    p.FFD = NotChosen;
    p.OFDPort = 0;
    RegistrationDone = false;
    ArchiveClosed = false;
    // The new number makes every page refill on its next show. EndWork clears the chosen kind, so
    // a later ChooseWork cannot treat the reset data as the old work.
    ++FWork;
    EndWork();
}

QString TController::DeviceIdentity() const
{
    // For example, name "A", serial "12" and place "COM3" give "A\n12\nCOM3", which is compared as
    // one string.
    return KKTName + QLatin1Char('\n') + KKTSN + QLatin1Char('\n') + DevicePlace;
}

void TController::SerialNumberWritten(const QString &serial)
{
    // Compared before KKTSN changes, because the identity includes the serial. Without the
    // recomputation below, the next ChooseWork would see a different device and start a new work.
    const bool ofTheWork = FWorkDevice == DeviceIdentity();
    KKTSN = serial;
    if (ofTheWork)
        FWorkDevice = DeviceIdentity();
}

bool TController::ChooseWork(int kind)
{
    const QString device = DeviceIdentity();
    // For example, choosing kind 2 again for the same register keeps the work and returns false.
    // Once RegistrationDone or ArchiveClosed is set, the same choice starts a new work.
    if (FWorkKind >= 0 && kind == FWorkKind && device == FWorkDevice && !RegistrationDone && !ArchiveClosed)
        return false;
    ClearRegParams();
    FWorkKind = kind;
    FWorkDevice = device;
    return true;
}

void TController::Next()
{
    // With no host set, this call and the ones below do nothing.
    if (FHost)
        FHost->Next();
}

void TController::Prev()
{
    if (FHost)
        FHost->Prev();
}

void TController::Home()
{
    if (FHost)
        FHost->Home();
}

void TController::EnableNext(bool value)
{
    if (FHost)
        FHost->EnableNext(value);
}

void TController::EnablePrev(bool value)
{
    if (FHost)
        FHost->EnablePrev(value);
}

void TController::EnableHome(bool value)
{
    if (FHost)
        FHost->EnableHome(value);
}

void TController::EnableSettings(bool value)
{
    if (FHost)
        FHost->EnableSettings(value);
}

} // namespace orvelle
