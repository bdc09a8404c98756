// The component's own settings: the properties dialog and the connection settings kept between runs.
#include "QuorinPrivate.h"
#include "DriverText.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

namespace Tambrel {

namespace {

// The connection settings kept between runs. The operator password is not among them: it is a secret, and
// the programs that need it between runs keep it themselves.
constexpr Prop kPersisted[] = {Prop::ConnectionType, Prop::ComNumber, Prop::BaudRate, Prop::Timeout,
                               Prop::ComputerName, Prop::IPAddress, Prop::UseIPAddress, Prop::TCPPort,
                               Prop::ProtocolType};

QSettings componentSettings()
{
    return QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin"));
}

const int kBauds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};

} // namespace

namespace Sim {

void loadConnectionSettings(QuorinPrivate &q)
{
    QSettings s = componentSettings();
    s.beginGroup(QStringLiteral("Connection"));
    for (Prop p : kPersisted) {
        const QString key = QString::fromLatin1(propertyInfo(p).name);
        if (s.contains(key))
            q.store(p, s.value(key));
    }
}

void saveConnectionSettings(const QuorinPrivate &q)
{
    QSettings s = componentSettings();
    s.beginGroup(QStringLiteral("Connection"));
    for (Prop p : kPersisted)
        s.setValue(QString::fromLatin1(propertyInfo(p).name), q.value(p));
}

void showPropertiesDialog(QuorinPrivate &q)
{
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
    cbConnectionType->setCurrentIndex(qMax(0, cbConnectionType->findData(q.value(Prop::ConnectionType).toInt())));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "Тип подключения:")), cbConnectionType);

    auto *seComNumber = new QSpinBox(&dlg);
    seComNumber->setObjectName(QStringLiteral("seComNumber"));
    seComNumber->setRange(1, 256);
    seComNumber->setValue(qBound(1, q.value(Prop::ComNumber).toInt(), 256));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "COM-порт:")), seComNumber);

    auto *cbBaudRate = new QComboBox(&dlg);
    cbBaudRate->setObjectName(QStringLiteral("cbBaudRate"));
    for (int b : kBauds)
        cbBaudRate->addItem(QString::number(b));
    cbBaudRate->setCurrentIndex(qBound(0, q.value(Prop::BaudRate).toInt(), 9));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "Скорость:")), cbBaudRate);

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
    edtPassword->setValidator(new QIntValidator(0, 99999999, edtPassword));
    form->addRow(driverText(QT_TRANSLATE_NOOP("Tambrel", "Пароль оператора:")), edtPassword);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);

    if (dlg.exec() != QDialog::Accepted)
        return;
    q.store(Prop::ConnectionType, cbConnectionType->currentData());
    q.store(Prop::ComNumber, seComNumber->value());
    q.store(Prop::BaudRate, cbBaudRate->currentIndex());
    q.store(Prop::ComputerName, edtIPAddress->text().trimmed());
    q.store(Prop::IPAddress, edtIPAddress->text().trimmed());
    q.store(Prop::TCPPort, seTCPPort->value());
    q.store(Prop::Timeout, seTimeout->value());
    bool ok = false;
    const int password = edtPassword->text().toInt(&ok);
    if (ok)
        q.store(Prop::Password, password);
    saveConnectionSettings(q);
}

} // namespace Sim
} // namespace Tambrel
