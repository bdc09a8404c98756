#pragma once
// The date and time page: the register's date and time, set from the pickers or from the computer's clock,
// with the computer's clock shown live.

#include "untPages.h"

#include <QDateTime>

#include <functional>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QTimer;

namespace tessarin {

class TfmDateTime : public TPage
{
    Q_OBJECT
public:
    explicit TfmDateTime(QWidget *AOwner = nullptr);

    // The computer's clock as the page reads it (tests put a clock of their own here; empty: the system's).
    static std::function<QDateTime()> &Clock();

private:
    static QDateTime Now();
    void TimerTimer();
    void btnCurrentDateClick();
    void btnCurrentTimeClick();
    void btnSetDateClick();
    void btnConfirmDateClick();
    void btnSetTimeClick();
    void btnSetCurrentDateTimeClick();

    QDateTimeEdit *dtpDate;
    QPushButton *btnCurrentDate;
    QPushButton *btnSetDate;
    QPushButton *btnConfirmDate;
    QDateTimeEdit *dtpTime;
    QPushButton *btnCurrentTime;
    QPushButton *btnSetTime;
    QLabel *lblDateTime;
    QPushButton *btnSetCurrentDateTime;
    QTimer *Timer;
};

} // namespace tessarin
