/*
 * The page runs two exports from the fiscal storage. The first reads the fiscal documents in a
 * number range item by item and lets the driver save them to a .crpt or .txt file. The second
 * reads marking notifications one by one into a TFNNotificationArchive, writes that to a file, and
 * only then confirms each notification to the storage with its number and CRC. Both show progress
 * in the bar and in lblPercent, and pump messages through ProcessMessages, which throws EAbort
 * once the window is hidden. btnStop only sets FStopFlag, which each loop checks between steps.
 * FStoppedByUser lets a scope guard call NoteStopped when the click ends.
 */
#include "fmuFNArchive.h"

#include "AnsiText.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "Prompts.h"
#include "VersionInfo.h"
#include "fmuFNKTN2.h"
#include "untDriver.h"
#include "untFNNotificationArchive.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tessarin {

namespace {

// The prefix of the program name in the notification archive header; the file version follows it.
const char *const kProgramName = "VENDRA-OBT: Halvek ";
const QString kNotificationSuffix = QStringLiteral("crpt2");

// Fits a 64-bit count into the progress bar's int range, so a negative value gives 0.
int ClampInt(qint64 Value)
{
    return int(std::clamp<qint64>(Value, 0, INT_MAX));
}

} // namespace

TfmFNArchive::TfmFNArchive(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNArchive"));
    setWindowTitle(tr("Архив ФН"));

    auto *gbArchive = kit::Group(this, "gbArchive", tr("Выгрузка архива ФН (для ЦРПТ)"));
    seFirstDocumentNumber = kit::Spin(gbArchive, "seFirstDocumentNumber", 1, INT_MAX, 1);
    seLastDocumentNumber = kit::Spin(gbArchive, "seLastDocumentNumber", 1, INT_MAX, 1);
    auto *btnReadLastDoc = kit::Button(gbArchive, "btnReadLastDoc", tr("Прочитать номер последнего ФД"));
    auto *btnReadFNArchive = kit::Button(gbArchive, "btnReadFNArchive", tr("Прочитать и сохранить архив ФН в файл..."));
    chkIncludeMarkingOnly = kit::Check(gbArchive, "chkIncludeMarkingOnly", tr("Включать только чеки с тегом 1162"));

    auto *gbNotifications = kit::Group(this, "gbNotifications", tr("Отчет о реализации маркированного товара (ФФД 1.2)"));
    edtFirstNotification = kit::Edit(gbNotifications, "edtFirstNotification", {.text = QStringLiteral("1"), .maxLength = 25});
    edtNotificationCount = kit::Edit(gbNotifications, "edtNotificationCount", {.text = QStringLiteral("1"), .maxLength = 25});
    chkDownloadAll = kit::Check(gbNotifications, "chkDownloadAll", tr("Выгрузить все уведомления"), true);
    auto *btnGetNotificationCount = kit::Button(gbNotifications, "btnGetNotificationCount", tr("Запросить кол-во уведомлений"));
    auto *btnSaveNotifications = kit::Button(gbNotifications, "btnSaveNotifications", tr("Выгрузить уведомления в файл..."));

    Progress = kit::Progress(this, "Progress");
    Progress->setTextVisible(false); // lblPercent shows it
    lblPercent = kit::Label(this, "lblPercent", QStringLiteral("0%"));
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);

    BindClick(btnReadLastDoc, this, &TfmFNArchive::btnReadLastDocClick);
    BindClick(btnReadFNArchive, this, &TfmFNArchive::btnReadFNArchiveClick);
    BindClick(btnStop, this, &TfmFNArchive::btnStopClick);
    BindClick(btnGetNotificationCount, this, &TfmFNArchive::btnGetNotificationCountClick);
    BindClick(btnSaveNotifications, this, &TfmFNArchive::btnSaveNotificationsClick);
    // Ticking "all" disables the first-number and count edits, and clearing it enables them again.
    BindEvent(chkDownloadAll, &QCheckBox::toggled, this, &TfmFNArchive::UpdateForm);

    using kit::Caption;
    kit::Column{
        kit::Boxed(gbArchive, kit::Grid{
            {Caption(seFirstDocumentNumber, tr("Номер первого ФД:")), seFirstDocumentNumber, nullptr},
            {Caption(seLastDocumentNumber, tr("Номер последнего ФД:")), seLastDocumentNumber, btnReadLastDoc},
            {kit::Span(chkIncludeMarkingOnly, 3)},
            {nullptr, kit::Span(btnReadFNArchive, 2)},
        }.columnStretch(1, 1)),
        kit::Boxed(gbNotifications, kit::Grid{
            {Caption(edtFirstNotification, tr("Номер первого увед.:")), edtFirstNotification, btnGetNotificationCount},
            {Caption(edtNotificationCount, tr("Кол-во уведомлений:")), edtNotificationCount, nullptr},
            {kit::Span(chkDownloadAll, 3)},
            {nullptr, kit::Span(btnSaveNotifications, 2)},
        }.columnStretch(1, 1)),
        kit::Row{kit::Stretched(Progress), lblPercent, btnStop},
        kit::Stretch{},
    }.attachScrolled(this);

    UpdateForm();
}

void TfmFNArchive::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    UpdateForm();
}

void TfmFNArchive::UpdateForm()
{
    // Only a partial export uses the typed first number and count.
    const bool some = !chkDownloadAll->isChecked();
    edtFirstNotification->setEnabled(some);
    edtNotificationCount->setEnabled(some);
}

QStringList TfmFNArchive::ArchiveFilters()
{
    // The order matters: the second filter selects archive type 1 and the .txt extension.
    return {tr("Отчет о считывании ФД (*.crpt)"), tr("Отчет о считывании ФД (*.txt)")};
}

QString TfmFNArchive::GetDefaultFileName(const QString &Serial, int First, int Last)
{
    // A serial "123" with documents 5 to 120 gives Arc_0000000000000123_05_120, since a number
    // longer than its width is never cut.
    const qint64 serial = StrToInt64(Serial.trimmed());
    const auto digits = [](qint64 value, int width) {
        // Negating as unsigned gives the magnitude even for the lowest qint64, and the sign is
        // then put back in front of the padding.
        const QString number = QString::number(value < 0 ? -quint64(value) : quint64(value));
        return (value < 0 ? QStringLiteral("-") : QString()) + number.rightJustified(width, QLatin1Char('0'));
    };
    return QStringLiteral("Arc_%1_%2_%3").arg(digits(serial, 16), digits(First, 2), digits(Last, 2));
}

int TfmFNArchive::GetFFDVersion()
{
    TDriver &d = Driver();
    // The cell read depends on the model: model 19 uses one cell, the type-2 models other than 37
    // use a second, and every other model uses a third. Only the low byte of the value is
    // returned.
    const int model = d.GetModelID();
    int value;
    if (model == 19)
        value = d.ReadTableInt(10, 1, 4);
    else if (d.IsModelType2() && model != 37)
        value = d.ReadTableInt(10, 1, 29);
    else
        value = d.ReadTableInt(17, 1, 17);
    return value & 0xFF;
}

void TfmFNArchive::ShowPercent(qint64 Done, qint64 Total)
{
    // A total of zero or less leaves the label as it is, which avoids a division by zero.
    if (Total <= 0)
        return;
    // Rounded half to even.
    lblPercent->setText(QString::number(qint64(std::nearbyint(double(Done) * 100.0 / double(Total))))
                        + QLatin1Char('%'));
}

void TfmFNArchive::ProcessMessages()
{
    QCoreApplication::processEvents();
    // Closing the window during a loop throws EAbort, which ends the running export.
    if (!window()->isVisible())
        throw EAbort();
}

// ---- commands ---------------------------------------------------------------------------------------------

void TfmFNArchive::btnStopClick()
{
    // Only sets the flag; each loop reads it between its steps.
    FStopFlag = true;
}

void TfmFNArchive::btnReadLastDocClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    Check(d.FNGetStatus());
    // The status read fills DocumentNumber, which becomes the last number of the range.
    seLastDocumentNumber->setValue(d.DocumentNumber());
}

void TfmFNArchive::btnReadFNArchiveClick()
{
    // A read that "Прервать" stopped saves nothing and says so in the status line, after the panel's result.
    FStoppedByUser = false;
    // The guard is declared before frame, so it runs after the frame is destroyed, both on return
    // and on a throw.
    const auto noteStop = qScopeGuard([this] {
        if (FStoppedByUser)
            NoteStopped();
    });
    const TButtonsDisabled frame(this);
    Check(Driver().FNGetStatus());
    const int first = seFirstDocumentNumber->value();
    const int last = seLastDocumentNumber->value();
    const QStringList filters = ArchiveFilters();
    QString filter = filters.at(0);
    QString fileName = Prompts::SaveFileName(this, tr("Сохранить архив ФН"),
                                             GetDefaultFileName(Driver().SerialNumber(), first, last),
                                             filters.join(QStringLiteral(";;")), QString(), &filter);
    if (fileName.isEmpty())
        return;
    // The range is checked only after a file name is chosen; first 10 with last 5 throws here.
    if (last < first)
        throw Exception(tr("Номер последнего документа не может быть меньше номера первого документа"));

    // Documents 5 to 120 give 116 items, which is the bar maximum and the percent base.
    const qint64 count = qint64(last) - first + 1;
    lblPercent->setText(QStringLiteral("0%"));
    Progress->setMinimum(0);
    Progress->setValue(0);
    Progress->setMaximum(ClampInt(count));
    // The register is reset and the archive read is begun before the first item is read.
    Check(Driver().ResetECR());
    Check(Driver().FNBeginReadArchive());
    btnStop->setEnabled(true);
    FStopFlag = false;
    // The stop flag is checked before each item, so a stop saves no file at all.
    for (qint64 n = first; n <= last; ++n) {
        if (FStopFlag) {
            FStoppedByUser = true;
            // Returns without saving; the guard then writes the stop to the status line.
            return;
        }
        TDriver &d = Driver();
        d.setDocumentNumber(int(n));
        Check(d.FNReadArchiveItem());
        Progress->setValue(ClampInt(n - first + 1));
        ShowPercent(n - first + 1, count);
        ProcessMessages();
    }

    // The extension of the chosen filter, unless the name has it already.
    const int type = filter == filters.at(1) ? 1 : 0;
    const QString extension = type == 1 ? QStringLiteral(".txt") : QStringLiteral(".crpt");
    // With the text filter, "arc" becomes "arc.txt", while "ARC.TXT" stays as it is because the
    // test ignores case.
    if (!fileName.endsWith(extension, Qt::CaseInsensitive))
        fileName += extension;
    TDriver &d = Driver();
    d.setFileName(fileName);
    // Type 0 is the .crpt form and type 1 is the .txt form, as chosen by the filter above.
    d.setFNArchiveType(type);
    d.setMarkingOnly(chkIncludeMarkingOnly->isChecked());
    Check(d.FNSaveArchive());
    Prompts::Information(this, ApplicationTitle(), tr("Файл успешно сохранен"));
}

void TfmFNArchive::btnGetNotificationCountClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // Fills both edits with the storage's first stored notification number and its count.
    Check(d.FNBeginReadNotifications());
    edtFirstNotification->setText(QString::number(d.NotificationNumber()));
    edtNotificationCount->setText(QString::number(d.NotificationCount()));
}

qint64 TfmFNArchive::ReadNotifications(TFNNotificationArchive &Archive, int First, qint64 Count, bool All,
                                      QString &Refusal)
{
    lblPercent->setText(QStringLiteral("0%"));
    Progress->setValue(0);
    FStopFlag = false;
    TDriver &d = Driver();
    Check(d.FNBeginReadNotifications());
    Progress->setMinimum(0);
    const qint64 stored = d.NotificationCount();
    const qint64 firstStored = d.NotificationNumber();
    if (All) {
        // "All" takes every notification the storage holds.
        Count = stored;
    } else {
        // The storage no longer holds the notifications below its first one, nor any beyond its last.
        if (First < firstStored)
            Count -= firstStored - First;
        // With stored numbers 10 to 14 (first 10, count 5), a request for first 8 and count 4
        // becomes 4-2 = 2, so 10 and 11 are read. A request for first 12 and count 10 becomes
        // min(10, 15-12) = 3, so 12 to 14 are read.
        Count = qMin(Count, firstStored + stored - qMax<qint64>(First, firstStored));
    }
    if (Count <= 0) {
        // Nothing to export: an empty bar (a maximum of 0 would show it busy).
        Progress->setMaximum(1);
        return 0;
    }
    // Read and confirmed: two steps per notification.
    const qint64 total = Count * 2;
    // For example, 3 notifications give a maximum of 6, with the read steps filling the first half
    // and the confirmations the rest.
    Progress->setMaximum(ClampInt(total));
    int number = 0;
    QByteArray data;
    QString reason;
    for (;;) {
        const TfmFNKTN2::TNotificationRead read =
            TfmFNKTN2::ReadNotification(number, data, &reason, [this] { ProcessMessages(); });
        if (read == TfmFNKTN2::TNotificationRead::NoMore)
            break;
        if (read == TfmFNKTN2::TNotificationRead::Refused) {
            // The reading cannot go past a notification it cannot take.
            Refusal = tr("Уведомление %1 не выгружено: %2").arg(number).arg(reason);
            break;
        }
        // Notifications below First are read but not kept, and the loop ends once Count of them
        // are kept.
        if (All || number >= First) {
            Archive.Add(number, data);
            Progress->setValue(Progress->value() + 1);
            ShowPercent(Progress->value(), total);
            if (Archive.Count() >= Count)
                break;
        }
        // A stop while reading throws before anything is saved or confirmed.
        if (FStopFlag) {
            FStoppedByUser = true;
            throw EAbort();
        }
        ProcessMessages();
    }
    // Returns the expected count, not the number kept; the caller compares the two to find a
    // shortfall.
    return Count;
}

void TfmFNArchive::btnSaveNotificationsClick()
{
    // An export that "Прервать" stopped says so in the status line: stopped while reading, nothing is saved or
    // confirmed; while confirming, the file stays and what was confirmed before the stop stays confirmed.
    FStoppedByUser = false;
    const auto noteStop = qScopeGuard([this] {
        if (FStoppedByUser)
            NoteStopped();
    });
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The archive's header: the window's messages run between the reads.
    const QString serial = d.ReadTableStr(18, 1, 4);
    ProcessMessages();
    const int ffd = GetFFDVersion();
    ProcessMessages();
    const QString rnm = Driver().ReadTableStr(18, 1, 3);
    ProcessMessages();
    // The program name in the header is the prefix followed by the file version string.
    const QString program = QString::fromLatin1(kProgramName) + GetFileVersionInfoStr();
    TFNNotificationArchive archive(Tambrel::textToAnsi(program), Tambrel::textToAnsi(rnm),
                                   Tambrel::textToAnsi(serial), ffd);
    const int first = StrToInt(edtFirstNotification->text());
    const int count = StrToInt(edtNotificationCount->text());
    const bool all = chkDownloadAll->isChecked();

    btnStop->setEnabled(true);
    QString refusal;
    // Read with the stop button enabled; a stop or a closed window ends the click by EAbort.
    const qint64 expected = ReadNotifications(archive, first, count, all, refusal);
    // Fewer notifications than the storage holds for the export is an error, never a success: the
    // notifications read are saved and confirmed, and the message says how many of how many, and which
    // notification stopped the reading.
    QString shortfall;
    if (archive.Count() != expected) {
        QStringList lines;
        if (!refusal.isEmpty())
            lines << refusal;
        // For example, 2 kept of 3 expected gives "Выгружено уведомлений: 2 из 3.", after the
        // refusal line if there is one.
        lines << tr("Выгружено уведомлений: %1 из %2.").arg(archive.Count()).arg(expected);
        shortfall = lines.join(QStringLiteral("\r\n"));
    }
    // With nothing read, a shortfall is an error; otherwise the storage simply held nothing for
    // the export.
    if (archive.Count() == 0) {
        if (!shortfall.isEmpty())
            throw Exception(shortfall);
        Prompts::Information(this, ApplicationTitle(), tr("Нет уведомлений для выгрузки"));
        return;
    }
    // The proposed name is built from the serial and the first and last kept notification numbers.
    const QString proposed = ProposedNotificationFileName(serial, archive.Items(0)->Number(),
                                                          archive.Items(archive.Count() - 1)->Number());
    QString fileName = Prompts::SaveFileName(this, tr("Выгрузить уведомления"), proposed, QString(),
                                             kNotificationSuffix);
    if (fileName.isEmpty())
        return;
    // The default suffix is added only when the name has no suffix of its own.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QLatin1Char('.') + kNotificationSuffix;

    // Confirmed to the storage only once the file is completely written.
    archive.SaveToFile(fileName);
    // Each notification is confirmed with its number and CRC, in the order it was read.
    for (int i = 0; i < archive.Count(); ++i) {
        const TNotification *notification = archive.Items(i);
        TDriver &drv = Driver();
        drv.setNotificationNumber(notification->Number());
        drv.setCheckSum(notification->GetCRC());
        Check(drv.FNConfirmNotificationRead());
        Progress->setValue(Progress->value() + 1);
        ShowPercent(Progress->value(), Progress->maximum());
        // A stop takes effect after the current notification is confirmed: the file and the
        // confirmations done so far remain.
        if (FStopFlag) {
            FStoppedByUser = true;
            throw EAbort();
        }
        ProcessMessages();
    }
    // The shortfall is reported only after the partial archive is saved and confirmed.
    if (!shortfall.isEmpty())
        throw Exception(shortfall);
    Prompts::Information(this, ApplicationTitle(), tr("Файл успешно сохранен"));
}

QString TfmFNArchive::ProposedNotificationFileName(const QString &Serial, int First, int Last)
{
    // A serial " 123 " with notifications 1 to 5 gives FileNamePart("123") followed by "_1_5".
    return FileNamePart(Serial.trimmed()) + QLatin1Char('_') + QString::number(First) + QLatin1Char('_')
           + QString::number(Last);
}

} // namespace tessarin
