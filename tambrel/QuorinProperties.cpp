// The component's own settings: the properties dialog and the connection settings kept between runs.
#include "QuorinPrivate.h"
#include "DriverText.h"
#include "sim/SimProfiles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <iterator>

namespace Tambrel {

namespace {

// The connection settings kept between runs. The operator password is not among them: it is a secret, and
// the programs that need it between runs keep it themselves.
constexpr Prop kPersisted[] = {Prop::ConnectionType, Prop::ComNumber, Prop::BaudRate, Prop::Timeout,
                               Prop::ComputerName, Prop::IPAddress, Prop::UseIPAddress, Prop::TCPPort,
                               Prop::ProtocolType};

// Gives a new QSettings on each call. It opens the same organization and application scope as the
// class-id lookup, so the Connection group, Simulator/Profile and ClassId share one store.
QSettings componentSettings()
{
    return QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin"));
}

// BaudRate holds an index into this array, not a rate: index 2 stands for 9600, and only indices 0
// to 9 are valid.
const int kBauds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};

// Exists only to give tr() the translation context "Tambrel::QuorinProperties" for the simulator's
// texts, a context apart from driverText's "Tambrel".
class QuorinProperties
{
    Q_DECLARE_TR_FUNCTIONS(Tambrel::QuorinProperties)
public:
    // Where the simulated register came from and where it is kept.
    static QString simulatorState()
    {
        const Sim::SimWorld &world = Sim::SimWorld::instance();
        const QString profile = world.lastStart().profile;
        const QString file = world.stateFile();
        // A last start whose profile matches no known profile is described as state read from the
        // file.
        const Sim::ProfileInfo *info = Sim::findProfile(profile);
        const QString origin = info ? tr("Начата с профиля \"%1\".").arg(Sim::profileTitle(*info))
                                    : tr("Состояние прочитано из файла.");
        // An empty state file path is reported as a state that is not kept.
        return origin + QLatin1Char(' ')
             + (file.isEmpty() ? tr("Состояние не сохраняется.") : tr("Состояние хранится в %1").arg(file));
    }
};

} // namespace

namespace Sim {

namespace {

// Whether a kept value may stand for its property: the numbers must be whole numbers in the range the
// properties dialog offers (a connection type of its list). A value that may not is passed over and the
// property keeps its default, so it never reaches a call and is not written back.
bool acceptableSetting(Prop p, const QVariant &value)
{
    bool ok = false;
    // The value is read through its trimmed text, so a kept " 9 " counts as 9, while "9.5" or
    // "abc" leaves ok false and is refused for any property checked below.
    const qlonglong n = value.toString().trimmed().toLongLong(&ok);
    switch (p) {
    // Only the four codes offered by the dialog's list pass; 3, for example, is refused.
    case Prop::ConnectionType: return ok && (n == 0 || n == 1 || n == 2 || n == 6);
    case Prop::ComNumber: return ok && n >= 1 && n <= 256;
    // With ten rates, indices 0 to 9 pass and 10 is refused.
    case Prop::BaudRate: return ok && n >= 0 && n < qlonglong(std::size(kBauds));
    case Prop::Timeout: return ok && n >= 0 && n <= 100000;
    case Prop::TCPPort: return ok && n >= 0 && n <= 65535;
    // Names, address, flags and protocol type are taken as kept, without any check.
    default: return true;
    }
}

} // namespace

// Keys are the properties' vocabulary names inside the Connection group. A key that is not kept
// leaves the property as it is, which is its default right after resetToDefaults. Values go
// through store, so they are coerced but never journaled.
void loadConnectionSettings(QuorinPrivate &q)
{
    QSettings s = componentSettings();
    s.beginGroup(QStringLiteral("Connection"));
    for (Prop p : kPersisted) {
        const QString key = QString::fromLatin1(propertyInfo(p).name);
        if (!s.contains(key))
            continue;
        const QVariant value = s.value(key);
        // A refused value only gives a warning; loading goes on with the next property.
        if (acceptableSetting(p, value))
            q.store(p, value);
        else
            qWarning("Quorin: the kept setting %s = \"%s\" is out of range; the default stands", propertyInfo(p).name,
                     qPrintable(value.toString()));
    }
}

// Overwrites each of the nine kept keys with the current value. The password is never written.
void saveConnectionSettings(const QuorinPrivate &q)
{
    QSettings s = componentSettings();
    s.beginGroup(QStringLiteral("Connection"));
    for (Prop p : kPersisted)
        s.setValue(QString::fromLatin1(propertyInfo(p).name), q.value(p));
}

// Fills the dialog from the current values and runs it modally through runDialog. Only OK stores
// the edits and saves the connection settings. A simulator restart done meanwhile stands even when
// the dialog is then cancelled.
void showPropertiesDialog(QuorinPrivate &q)
{
    // Lives on the stack; every widget is parented to it and goes with it when the function
    // returns.
    QDialog dlg;
    dlg.setObjectName(QStringLiteral("fmQuorinProperties"));
    dlg.setWindowTitle(driverText(QT_TRANSLATE_NOOP("Tambrel", "Свойства драйвера")));
    auto *form = new QFormLayout(&dlg);

    auto *cbConnectionType = new QComboBox(&dlg);
    cbConnectionType->setObjectName(QStringLiteral("cbConnectionType"));
    const std::pair<const char *, int> types[] = {
        {QT_TRANSLATE_NOOP("Tambrel", "Локально"), 0}, {QT_TRANSLATE_NOOP("Tambrel", "Сервер ККТ (TCP)"), 1}, {QT_TRANSLATE_NOOP("Tambrel", "Сервер ККТ (DCOM)"), 2}, {QT_TRANSLATE_NOOP("Tambrel", "TCP сокет"), 6}};
    for (const auto &[text, code] : types)
        cbConnectionType->addItem(driverText(text), code);
    // findData gives -1 for a type not in the list, and qMax then shows the first entry. OK would
    // then store that entry's code, so type 3 becomes 0.
    cbConnectionType->setCurrentIndex(qMax(0, cbConnectionType->findData(q.value(Prop::ConnectionType).toInt())));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "Тип подключения:")), cbConnectionType);

    auto *seComNumber = new QSpinBox(&dlg);
    seComNumber->setObjectName(QStringLiteral("seComNumber"));
    seComNumber->setRange(1, 256);
    // Clamps the shown number, so a kept 0 shows as 1, and OK stores 1.
    seComNumber->setValue(qBound(1, q.value(Prop::ComNumber).toInt(), 256));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "COM-порт:")), seComNumber);

    auto *cbBaudRate = new QComboBox(&dlg);
    cbBaudRate->setObjectName(QStringLiteral("cbBaudRate"));
    for (int b : kBauds)
        cbBaudRate->addItem(QString::number(b));
    // An index beyond the list shows the last rate: 12 shows 921600.
    cbBaudRate->setCurrentIndex(qBound(0, q.value(Prop::BaudRate).toInt(), 9));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "Скорость:")), cbBaudRate);

    // One edit serves both fields: it shows the IP address when UseIPAddress is set and the
    // computer name otherwise, and on OK its text goes into both properties.
    auto *edtIPAddress = new QLineEdit(q.value(Prop::UseIPAddress).toBool() ? q.value(Prop::IPAddress).toString()
                                                                          : q.value(Prop::ComputerName).toString(),
                                       &dlg);
    edtIPAddress->setObjectName(QStringLiteral("edtIPAddress"));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "IP-адрес:")), edtIPAddress);

    auto *seTCPPort = new QSpinBox(&dlg);
    seTCPPort->setObjectName(QStringLiteral("seTCPPort"));
    seTCPPort->setRange(0, 65535);
    seTCPPort->setValue(q.value(Prop::TCPPort).toInt());
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "TCP-порт:")), seTCPPort);

    auto *seTimeout = new QSpinBox(&dlg);
    seTimeout->setObjectName(QStringLiteral("seTimeout"));
    seTimeout->setRange(0, 100000);
    seTimeout->setValue(q.value(Prop::Timeout).toInt());
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "Таймаут, мс:")), seTimeout);

    auto *edtPassword = new QLineEdit(QString::number(q.value(Prop::Password).toInt()), &dlg);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    // Digits only, up to 99999999; an emptied field is allowed while typing but fails toInt at OK.
    edtPassword->setValidator(new QIntValidator(0, 99999999, edtPassword));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "Пароль оператора:")), edtPassword);

    // The simulated register: started again from a profile on request (its state so far is given up).
    auto *cbSimProfile = new QComboBox(&dlg);
    cbSimProfile->setObjectName(QStringLiteral("cbSimProfile"));
    for (const Sim::ProfileInfo &profile : Sim::profiles())
        cbSimProfile->addItem(Sim::profileTitle(profile), QString::fromLatin1(profile.name));
    const QString shownProfile = Sim::SimWorld::instance().lastStart().profile;
    // Shows the profile of the last start, the default profile when none is recorded, or the first
    // entry when the recorded name is not listed.
    cbSimProfile->setCurrentIndex(qMax(0, cbSimProfile->findData(shownProfile.isEmpty() ? QString::fromLatin1(Sim::kDefaultProfile) : shownProfile)));
    auto *btnSimRestart = new QPushButton(QuorinProperties::tr("Начать с профиля"), &dlg);
    btnSimRestart->setObjectName(QStringLiteral("btnSimRestart"));
    btnSimRestart->setAutoDefault(false);
    auto *simLine = new QHBoxLayout;
    simLine->addWidget(cbSimProfile, 1);
    simLine->addWidget(btnSimRestart);
    form->addRow(QuorinProperties::tr("Имитатор ККТ:"), simLine);
    auto *lblSimState = new QLabel(QuorinProperties::simulatorState(), &dlg);
    lblSimState->setObjectName(QStringLiteral("lblSimState"));
    lblSimState->setWordWrap(true);
    form->addRow(lblSimState);
    // Captures by reference; this is sound only because the lambda runs while runDialog keeps dlg
    // and q in scope.
    QObject::connect(btnSimRestart, &QPushButton::clicked, &dlg, [&] {
        const QString profile = cbSimProfile->currentData().toString();
        QMessageBox question(QMessageBox::Question, QuorinProperties::tr("Имитатор ККТ"),
                             QuorinProperties::tr("Начать ККТ заново с профиля \"%1\"? Ее документы и настройки будут потеряны.")
                                 .arg(cbSimProfile->currentText()),
                             QMessageBox::Yes | QMessageBox::No, &dlg);
        question.setObjectName(QStringLiteral("msgSimRestart"));
        // No is the default, so pressing Enter keeps the register's documents and settings.
        question.setDefaultButton(QMessageBox::No);
        if (runDialog(question) != QMessageBox::Yes)
            return;
        // Restarts the shared simulated world, which affects every driver object of the program,
        // not just q.
        Sim::SimWorld::instance().restart(profile);
        // The profile is also the one a register without a saved state starts from.
        componentSettings().setValue(QStringLiteral("Simulator/Profile"), profile);
        // Dropping the device and clearing Connected right away makes the next register command
        // connect to the restarted register.
        q.device.reset(); // the next command connects to the register started again
        q.store(Prop::Connected, false);
        // Refreshed so the label shows the new start while the dialog stays open.
        lblSimState->setText(QuorinProperties::simulatorState());
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);

    if (runDialog(dlg) != QDialog::Accepted)
        return;
    q.store(Prop::ConnectionType, cbConnectionType->currentData());
    q.store(Prop::ComNumber, seComNumber->value());
    // Stores the rate's index, matching what acceptableSetting checks at load time.
    q.store(Prop::BaudRate, cbBaudRate->currentIndex());
    // Writes the one trimmed text into both the name and the address; UseIPAddress is left as it
    // was.
    q.store(Prop::ComputerName, edtIPAddress->text().trimmed());
    q.store(Prop::IPAddress, edtIPAddress->text().trimmed());
    q.store(Prop::TCPPort, seTCPPort->value());
    q.store(Prop::Timeout, seTimeout->value());
    bool ok = false;
    // A text that does not parse, such as an empty field, leaves the password as it was.
    const int password = edtPassword->text().toInt(&ok);
    if (ok)
        q.store(Prop::Password, password);
    // Only the connection settings are saved; the password stays in the object alone.
    saveConnectionSettings(q);
}

} // namespace Sim
} // namespace Tambrel
