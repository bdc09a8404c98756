#pragma once
// "Проверка состояния": the gate before registration, re-registration and closing the fiscal storage. It
// shows the register's clock against the computer's and lets the wizard go on only when the shift is
// closed and no message for the OFD is left unsent. Three subclasses differ only in the page that follows.

#include "ParamPage.h"

#include <QDateTime>

class QLabel;
class QPushButton;

namespace orvelle {

// "время совпадает" for equal times to the second; otherwise "<M> мин." (when M > 0), a blank, "<R> сек."
QString TimeDiffToStr(const QDateTime &pcTime, const QDateTime &kktTime);

class TfmCheckStatus : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmCheckStatus(QWidget *parent = nullptr);

    QLabel *lblOFDStatus = nullptr;
    QPushButton *btnUpdataState = nullptr;
    QPushButton *btnCloseSession = nullptr;
    QPushButton *btnSkip = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lblTimeKKT = nullptr;
    QLabel *lbl4 = nullptr;
    QLabel *lblTimePC = nullptr;
    QLabel *lblTimeDiffInfo = nullptr;
    QLabel *lblTimeDiff = nullptr;
    QPushButton *btnSyncDateTime = nullptr;

    // The gate: reads the register's state and enables "Далее >" only when the shift is closed and every
    // message was sent to the OFD. "Далее >" is off from the start of the check, so a check that fails
    // leaves it off.
    void UpdateStatus();

public Q_SLOTS:
    void btnUpdataStateClick();
    void btnCloseSessionClick();
    void btnSyncDateTimeClick();
    void btnSkipClick();

protected:
    void FormShow() override;
};

class TFmCheckStatusBeforeRegistration : public TfmCheckStatus
{
    Q_OBJECT
public:
    using TfmCheckStatus::TfmCheckStatus;
    void Next() override;
};

class TFmCheckStatusBeforeReRegistration : public TfmCheckStatus
{
    Q_OBJECT
public:
    using TfmCheckStatus::TfmCheckStatus;
    void Next() override;
};

class TFmCheckStatusBeforeCloseFN : public TfmCheckStatus
{
    Q_OBJECT
public:
    using TfmCheckStatus::TfmCheckStatus;
    void Next() override;
};

} // namespace orvelle
