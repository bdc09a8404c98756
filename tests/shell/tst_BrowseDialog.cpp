// Computer browse dialog (known names, typed name, confirm/cancel, Help button), path and window helpers.
#include "CompName.h"
#include "InterfaceLanguage.h"
#include "LangUtils.h"
#include "LocaleFileModel.h"
#include "Prompts.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace tessarin;


// Tests the computer and folder browse dialog and the path and window helpers around it.
// initTestCase writes one hosts file into a temporary directory, and every computer test reads its
// names from it. The dialog tests drive a live dialog in one of two ways: through the
// OnInitialized callback of a TBrowseFolderDlg, which acts on Handle() before Execute returns, or
// through answers queued on m_prompts for BrowseComputer. The file list tests build Qt's
// non-native file dialog under a TInterfaceLanguage, then poll its cells because the file system
// model fills them in later.
class tst_BrowseDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void removeBackSlash_data();
    void removeBackSlash();
    void dirExists();
    void fitRectToScreen_data();
    void fitRectToScreen();
    void centerWindow();
    void computerNames();
    void emptyNameOpensWithNothingSelected();
    void pickFromListAndConfirm();
    void doubleClickChooses();
    void typedNameIsConfirmed();
    void cancelKeepsName();
    void helpButton_data();
    void helpButton();
    void presetNameIsSelected();
    void folderIsChosen();
    void fileListInInterfaceLanguage_data();
    void fileListInInterfaceLanguage();
    void byteCountsInTheirPluralForms_data();
    void byteCountsInTheirPluralForms();
    void fileDialogShowsItsColumnsWhole_data();
    void fileDialogShowsItsColumnsWhole();

private:
    // Holds the hosts file for the whole run; the folder tests also create their subfolders here.
    QTemporaryDir m_dir;
    QString m_hosts;
    // The dialogs run through the prompts: unless a test answers otherwise, a dialog ends with the result
    // its own buttons gave it.
    TTestPrompts m_prompts;
};

void tst_BrowseDialog::initTestCase()
{
    // Set before any test runs, so every dialog that no queued answer takes keeps the result it
    // already had instead of running a modal loop.
    m_prompts.defaultDialog = [](QDialog &dialog) { return dialog.result(); };
    QVERIFY(m_dir.isValid());
    m_hosts = m_dir.filePath(QStringLiteral("hosts"));
    QFile f(m_hosts);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("# static table\n"
            "127.0.0.1\tlocalhost\n"
            "192.168.1.10  kassa-server kassa # the print server\n"
            "\n"
            "::1     localhost ip6-localhost ip6-loopback\n"
            "ff02::1 ip6-allnodes\n"
            "10.0.0.5 Backoffice KASSA\n"
            "0.0.0.0 ads.example.com tracker\n" // a block list entry: no computer
            ":: blocked.example.com\n");
}

void tst_BrowseDialog::removeBackSlash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Exactly one trailing backslash is dropped, except in a drive root: "X:\" with a letter keeps
    // it, but "1:\" becomes "1:" because a digit is no drive, and a lone "\" is kept.
    QTest::newRow("drive root kept") << "C:\\" << "C:\\";
    QTest::newRow("lower-case drive root kept") << "d:\\" << "d:\\";
    QTest::newRow("folder") << "C:\\Data\\" << "C:\\Data";
    QTest::newRow("only one removed") << "C:\\Data\\\\" << "C:\\Data\\";
    QTest::newRow("single backslash kept") << "\\" << "\\";
    QTest::newRow("not a drive letter") << "1:\\" << "1:";
    QTest::newRow("one character") << "a\\" << "a";
    QTest::newRow("no backslash") << "C:\\Data" << "C:\\Data";
    QTest::newRow("empty") << "" << "";
}

void tst_BrowseDialog::removeBackSlash()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(RemoveBackSlash(path), expected);
}

void tst_BrowseDialog::dirExists()
{
    // Only an existing directory counts: a file, a missing path and an empty string are all false.
    QVERIFY(DirExists(m_dir.path()));
    QVERIFY(!DirExists(m_hosts));
    QVERIFY(!DirExists(m_dir.filePath(QStringLiteral("missing"))));
    QVERIFY(!DirExists(QString()));
}

void tst_BrowseDialog::fitRectToScreen_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    // The screen is 800x600. For example, "beyond right" ends at 750+100=850, so it moves left to
    // 800-100=700; "beyond bottom" moves up to 600-50=550.
    QTest::newRow("inside stays") << QRect(10, 20, 100, 50) << QRect(10, 20, 100, 50);
    QTest::newRow("beyond right") << QRect(750, 20, 100, 50) << QRect(700, 20, 100, 50);
    QTest::newRow("beyond bottom") << QRect(10, 580, 100, 50) << QRect(10, 550, 100, 50);
    QTest::newRow("negative") << QRect(-30, -5, 100, 50) << QRect(0, 0, 100, 50);
    // When a rectangle is larger than the screen, its size is kept and its top-left is pinned to
    // 0,0, so the top-left limit wins over the right and bottom ones.
    QTest::newRow("larger than the screen") << QRect(-100, -50, 1000, 700) << QRect(0, 0, 1000, 700);
}

void tst_BrowseDialog::fitRectToScreen()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    FitRectToScreen(rect, QRect(0, 0, 800, 600));
    QCOMPARE(rect, expected);
}

void tst_BrowseDialog::centerWindow()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget small;
    small.resize(200, 100);
    CenterWindow(&small);
    // The frame's top-left sits at half the spare room, with integer division: a screen 1920 wide
    // gives 1920-200=1720, so left = 860.
    QCOMPARE(small.frameGeometry().topLeft(),
             QPoint(screen.left() + (screen.width() - 200) / 2, screen.top() + (screen.height() - 100) / 2));
    QCOMPARE(small.size(), QSize(200, 100));

    QWidget large;
    large.resize(screen.width() + 300, screen.height() + 200);
    CenterWindow(&large);
    // A window larger than the screen is not pushed to negative coordinates; it starts at the
    // screen's top-left.
    QCOMPARE(large.frameGeometry().topLeft(), screen.topLeft());
}

void tst_BrowseDialog::computerNames()
{
    const QStringList names = FindComputerNames(m_hosts);
    QVERIFY(names.contains(QHostInfo::localHostName()));
    for (const char *name : {"localhost", "kassa-server", "kassa", "Backoffice"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    // localhost is on two lines of the file but is listed once.
    QCOMPARE(names.count(QStringLiteral("localhost")), 1);
    // KASSA and kassa count as one name, so the case-insensitive filter finds only kassa and
    // kassa-server.
    QCOMPARE(names.filter(QStringLiteral("kassa"), Qt::CaseInsensitive).size(), 2); // kassa-server, kassa
    QVERIFY(!names.contains(QStringLiteral("tracker")));
    // Nothing else: not the words of a comment line either.
    QStringList expected{QStringLiteral("Backoffice"), QStringLiteral("kassa"), QStringLiteral("kassa-server"),
                         QStringLiteral("localhost")};
    // The local host name is added only when it is not already one of the four, so the expected
    // count holds on a machine named like a hosts entry.
    if (!expected.contains(QHostInfo::localHostName(), Qt::CaseInsensitive))
        expected << QHostInfo::localHostName();
    QCOMPARE(names.size(), expected.size());
    for (const QString &name : names) {
        QVERIFY2(!name.startsWith(QLatin1String("ip6-")), qPrintable(name));
        // No address, dotted domain or comment word may get through.
        QVERIFY2(!name.contains(QLatin1Char('#')) && !name.contains(QLatin1Char('.')) && !name.contains(QLatin1Char(':')),
                 qPrintable(name));
    }
    QStringList sorted = names;
    // The list must already be in case-insensitive order, so Backoffice comes before kassa.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(names, sorted);

    // A missing hosts file still offers this host.
    QCOMPARE(FindComputerNames(m_dir.filePath(QStringLiteral("none"))), QStringList{QHostInfo::localHostName()});
}

void tst_BrowseDialog::emptyNameOpensWithNothingSelected()
{
    TBrowseFolderDlg dlg;
    dlg.setBrowseKind(bfComputers);
    dlg.setHostsFile(m_hosts);
    dlg.setDialogText(QStringLiteral("Укажите имя компьютера"));
    // QVERIFY inside the callback only returns from the lambda, so this flag, set after the checks
    // pass, proves they ran.
    bool checked = false;
    dlg.OnInitialized = [&](TBrowseFolderDlg *sender) {
        QDialog *dialog = sender->Handle();
        QVERIFY(dialog);
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lbComputers"));
        // Four names from the file plus at least the local host name.
        QVERIFY(list && list->count() >= 5);
        QCOMPARE(list->currentItem(), nullptr);
        QVERIFY(dialog->findChild<QLineEdit *>(QStringLiteral("edtName"))->text().isEmpty());
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->isEnabled());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblText"))->text(), dlg.DialogText());
        checked = true;
        // OK with no name does not confirm.
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    };
    QVERIFY(!dlg.Execute());
    QVERIFY(checked);
    // Once Execute returns, the dialog is gone and Handle() is null again.
    QCOMPARE(dlg.Handle(), nullptr);
}

void tst_BrowseDialog::pickFromListAndConfirm()
{
    TBrowseFolderDlg dlg;
    dlg.setBrowseKind(bfComputers);
    dlg.setHostsFile(m_hosts);
    QStringList selections;
    // Records each selection change, so the last entry shows what the list reported just before
    // OK.
    dlg.OnSelChanged = [&](TBrowseFolderDlg *sender) { selections << sender->SelectedName(); };
    dlg.OnInitialized = [](TBrowseFolderDlg *sender) {
        auto *list = sender->Handle()->findChild<QListWidget *>(QStringLiteral("lbComputers"));
        // Setting the current item fires the selection change; the OK click then accepts. For a
        // computer, FolderName, DisplayName and SelectedName all give the chosen name.
        list->setCurrentItem(list->findItems(QStringLiteral("kassa-server"), Qt::MatchExactly).first());
        sender->Handle()->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    };
    QVERIFY(dlg.Execute());
    QCOMPARE(dlg.FolderName(), QStringLiteral("kassa-server"));
    QCOMPARE(dlg.DisplayName(), QStringLiteral("kassa-server"));
    QCOMPARE(dlg.SelectedName(), QStringLiteral("kassa-server"));
    QCOMPARE(selections.last(), QStringLiteral("kassa-server"));
}

void tst_BrowseDialog::doubleClickChooses()
{
    TBrowseFolderDlg dlg;
    dlg.setBrowseKind(bfComputers);
    dlg.setHostsFile(m_hosts);
    dlg.OnInitialized = [](TBrowseFolderDlg *sender) {
        auto *list = sender->Handle()->findChild<QListWidget *>(QStringLiteral("lbComputers"));
        QListWidgetItem *item = list->findItems(QStringLiteral("Backoffice"), Qt::MatchExactly).first();
        Q_EMIT list->itemActivated(item); // a double click, or Enter on the item
        // Activation has already accepted the dialog while the callback is still running, so no OK
        // click is needed.
        QCOMPARE(sender->Handle()->result(), int(QDialog::Accepted));
    };
    QVERIFY(dlg.Execute());
    QCOMPARE(dlg.FolderName(), QStringLiteral("Backoffice"));
}

void tst_BrowseDialog::typedNameIsConfirmed()
{
    QString name;
    // Queued answers are taken by the next dialog shown through the prompts. The typed text has a
    // leading space, and the name that comes back has none, so the typed name is trimmed.
    m_prompts.dialogs << [](QDialog &dialog) {
        dialog.show();
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("edtName"));
        QTest::keyClicks(edit, QStringLiteral(" remote-pc"));
        QTest::keyClick(edit, Qt::Key_Return);
        return dialog.result();
    };
    // The name is passed in and out by reference; -1 is the help context, which gives a Help
    // button.
    QVERIFY(BrowseComputer(nullptr, name, QStringLiteral("Укажите имя компьютера"), -1));
    QCOMPARE(m_prompts.log.last(), QStringLiteral("Dialog: fmBrowseComputer"));
    QCOMPARE(name, QStringLiteral("remote-pc"));
}

void tst_BrowseDialog::cancelKeepsName()
{
    QString name = QStringLiteral("before");
    QStringList opened; // the caller's text, the name and the Help button the dialog opened with
    bool closed = false;
    m_prompts.dialogs << [&](QDialog &dialog) {
        auto *edtName = dialog.findChild<QLineEdit *>(QStringLiteral("edtName"));
        // Records what the dialog opened with before anything is typed: the caller's text, the
        // caller's name and whether a Help button exists.
        opened << dialog.findChild<QLabel *>(QStringLiteral("lblText"))->text() << edtName->text()
               << (dialog.findChild<QPushButton *>(QStringLiteral("btnHelp")) ? QStringLiteral("help") : QString());
        dialog.show();
        // Editing the name and then cancelling must leave the caller's variable as it was.
        edtName->setText(QStringLiteral("other"));
        dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        closed = !dialog.isVisible();
        return dialog.result();
    };
    QVERIFY(!BrowseComputer(nullptr, name, QStringLiteral("Укажите имя"), -1));
    QCOMPARE(opened, QStringList({QStringLiteral("Укажите имя"), QStringLiteral("before"), QStringLiteral("help")}));
    QVERIFY(closed);
    QCOMPARE(name, QStringLiteral("before"));
}

void tst_BrowseDialog::helpButton_data()
{
    QTest::addColumn<int>("helpContext");
    QTest::addColumn<bool>("present");
    // A help context of 0 gives no Help button; -1 gives one.
    QTest::newRow("0: none") << 0 << false;
    QTest::newRow("-1: present") << -1 << true;
}

void tst_BrowseDialog::helpButton()
{
    QFETCH(int, helpContext);
    QFETCH(bool, present);
    TBrowseFolderDlg dlg;
    dlg.setBrowseKind(bfComputers);
    dlg.setHostsFile(m_hosts);
    dlg.setHelpContext(helpContext);
    bool checked = false;
    dlg.OnInitialized = [&](TBrowseFolderDlg *sender) {
        QDialog *dialog = sender->Handle();
        auto *help = dialog->findChild<QPushButton *>(QStringLiteral("btnHelp"));
        QCOMPARE(help != nullptr, present);
        if (help) {
            // Clicking Help neither accepts nor closes the dialog, so the result stays Rejected.
            help->click(); // no effect
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
        checked = true;
        // Rejected explicitly so that Execute returns false, whichever row runs.
        dialog->reject();
    };
    QVERIFY(!dlg.Execute());
    QVERIFY(checked);
}

void tst_BrowseDialog::presetNameIsSelected()
{
    TBrowseFolderDlg dlg;
    dlg.setBrowseKind(bfComputers);
    dlg.setHostsFile(m_hosts);
    // The preset name is matched case-insensitively to select the list item "Backoffice". The edit
    // and FolderName keep the caller's spelling.
    dlg.setFolderName(QStringLiteral("BACKOFFICE"));
    dlg.OnInitialized = [](TBrowseFolderDlg *sender) {
        auto *list = sender->Handle()->findChild<QListWidget *>(QStringLiteral("lbComputers"));
        QVERIFY(list->currentItem());
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Backoffice"));
        QCOMPARE(sender->Handle()->findChild<QLineEdit *>(QStringLiteral("edtName"))->text(),
                 QStringLiteral("BACKOFFICE"));
        sender->Handle()->accept();
    };
    QVERIFY(dlg.Execute());
    QCOMPARE(dlg.FolderName(), QStringLiteral("BACKOFFICE"));
}

void tst_BrowseDialog::folderIsChosen()
{
    const QString folder = m_dir.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    TBrowseFolderDlg dlg;
    // With no kind set, the browser picks folders and Handle() is a QFileDialog.
    QCOMPARE(dlg.BrowseKind(), bfFolders);
    dlg.setFolderName(folder);
    dlg.OnInitialized = [&](TBrowseFolderDlg *sender) {
        auto *dialog = qobject_cast<QFileDialog *>(sender->Handle());
        QVERIFY(dialog);
        // Canonical paths are compared so that symbolic links in the temporary path do not make
        // equal folders differ.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder).canonicalPath());
        // Called by name through the meta-object system, so the file dialog's own accept handling
        // runs.
        QMetaObject::invokeMethod(dialog, "accept");
    };
    QVERIFY(dlg.Execute());
    QCOMPARE(QDir(dlg.FolderName()).canonicalPath(), QDir(folder).canonicalPath());
    QCOMPARE(dlg.SelectedName(), dlg.FolderName());

    // Cancelled: nothing changes.
    const QString before = dlg.FolderName();
    // The same object can be executed again with a new callback; this time it rejects at once.
    dlg.OnInitialized = [](TBrowseFolderDlg *sender) { sender->Handle()->reject(); };
    QVERIFY(!dlg.Execute());
    QCOMPARE(dlg.FolderName(), before);
}

// Qt's own file dialog lists its files in the interface language whatever the system's locale: the kind of a
// folder in the language's word, sizes in its units, dates in its short form.
void tst_BrowseDialog::fileListInInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folderKind");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("modified");
    QTest::newRow("RU") << "RU" << "Папка" << "120,56 кБ" << "15.12.2026 10:20";
    QTest::newRow("EN") << "EN" << "Folder" << "120.56 kB" << "15/12/2026 10:20";
}

void tst_BrowseDialog::fileListInInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, folderKind);
    QFETCH(QString, size);
    QFETCH(QString, modified);
    const TInterfaceLanguage interface(language);
    // The expected texts (decimal comma or point, day/month order) hold only for these two
    // locales, so a user's own locale settings skip the test.
    if (QLocale() != QLocale(language == QLatin1String("EN") ? QLocale::English : QLocale::Russian,
                             language == QLatin1String("EN") ? QLocale::UnitedKingdom : QLocale::Russia))
        QSKIP("The user's own forms of the language are in use");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("sub"));
    const QString file = dir.filePath(QStringLiteral("data.bin"));
    QVERIFY(QDir().mkpath(folder));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 123456 bytes is 123456/1024 = 120.5625 kilobytes, shown with two decimals as 120.56 (or
        // 120,56 in Russian).
        QCOMPARE(f.write(QByteArray(123456, 'x')), qint64(123456));
        // The seconds are set but dropped in the short form, which shows 10:20.
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)), QFileDevice::FileModificationTime));
    }
    QFileDialog dialog(nullptr, QStringLiteral("files"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ShowFilesInInterfaceLocale(dialog);
    QAbstractProxyModel *list = dialog.proxyModel();
    QVERIFY(list);
    auto *files = qobject_cast<QFileSystemModel *>(list->sourceModel());
    QVERIFY(files);
    // Columns of QFileSystemModel: 0 name, 1 size, 2 type, 3 date modified. Each cell is read
    // through the dialog's proxy, which holds the shown texts.
    const auto cell = [&](const QString &path, int column) {
        return list->mapFromSource(files->index(path, column)).data().toString();
    };
    // QTRY because QFileSystemModel gathers file details on a background thread, so the cells fill
    // in after the dialog is built.
    QTRY_COMPARE(cell(file, 1), size);
    QTRY_COMPARE(cell(file, 3), modified);
    QTRY_COMPARE(cell(folder, 2), folderKind);
    QCOMPARE(cell(folder, 1), QString()); // a folder has no size
    // Only the texts shown change: the names, and the other roles of the columns (the sizes' alignment), stay.
    QCOMPARE(cell(file, 0), QStringLiteral("data.bin"));
    const QModelIndex sizeCell = files->index(file, 1);
    // Checked to be valid first, so that the equality below cannot pass by comparing two empty
    // values.
    QVERIFY(sizeCell.data(Qt::TextAlignmentRole).isValid());
    QCOMPARE(list->mapFromSource(sizeCell).data(Qt::TextAlignmentRole), sizeCell.data(Qt::TextAlignmentRole));
}

// A file of less than a kilobyte is listed with its count of bytes and the word in the form the count takes.
void tst_BrowseDialog::byteCountsInTheirPluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("size");
    // In Russian, 1 and 21 take "байт", 2 and 104 take "байта", and 5, 12 and 0 take "байт". The
    // 12 and 104 rows show that the last two digits decide the form, not the whole count.
    QTest::newRow("RU 1") << "RU" << 1 << "1 байт";
    QTest::newRow("RU 2") << "RU" << 2 << "2 байта";
    QTest::newRow("RU 5") << "RU" << 5 << "5 байт";
    QTest::newRow("RU 12") << "RU" << 12 << "12 байт";
    QTest::newRow("RU 21") << "RU" << 21 << "21 байт";
    QTest::newRow("RU 104") << "RU" << 104 << "104 байта";
    QTest::newRow("RU 0") << "RU" << 0 << "0 байт";
    // English uses "byte" only for exactly 1; 0 and 11 take "bytes".
    QTest::newRow("EN 1") << "EN" << 1 << "1 byte";
    QTest::newRow("EN 3") << "EN" << 3 << "3 bytes";
    QTest::newRow("EN 11") << "EN" << 11 << "11 bytes";
    QTest::newRow("EN 0") << "EN" << 0 << "0 bytes";
}

void tst_BrowseDialog::byteCountsInTheirPluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, bytes);
    QFETCH(QString, size);
    const TInterfaceLanguage interface(language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("data"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(bytes, 'x')), qint64(bytes));
    }
    QFileDialog dialog(nullptr, QStringLiteral("files"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ShowFilesInInterfaceLocale(dialog);
    QAbstractProxyModel *list = dialog.proxyModel();
    auto *files = qobject_cast<QFileSystemModel *>(list->sourceModel());
    QVERIFY(files);
    QTRY_COMPARE(list->mapFromSource(files->index(file, 1)).data().toString(), size);
}

// Qt's own file dialog opens wide enough to show the size, type and date of every file whole, in either
// language: no column of the list is narrower than its texts, and the list does not scroll sideways.
void tst_BrowseDialog::fileDialogShowsItsColumnsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("RU") << "RU";
    QTest::newRow("EN") << "EN";
}

void tst_BrowseDialog::fileDialogShowsItsColumnsWhole()
{
    QFETCH(QString, language);
    const TInterfaceLanguage interface(language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("reports"))));
    // With the "reports" folder, this gives six rows: the longest size, type and date texts of
    // both languages must fit.
    const QList<std::pair<QString, qint64>> contents{
        {QStringLiteral("a"), 1}, {QStringLiteral("dump.bin"), 1022}, {QStringLiteral("notes.txt"), 3000},
        {QStringLiteral("table.xlsx"), 123456}, {QStringLiteral("ofd.xml"), 2}};
    for (const auto &[name, bytes] : contents) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(bytes, '<')), bytes);
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 28), QTime(20, 58)), QFileDevice::FileModificationTime));
    }
    QFileDialog dialog(nullptr, QStringLiteral("files"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Detail mode shows the tree view with its size, type and date columns; the list mode has
    // none.
    dialog.setViewMode(QFileDialog::Detail);
    ShowFilesInInterfaceLocale(dialog);
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(view);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Waits until the background thread has listed all six entries, otherwise the widths would be
    // measured on a partly filled list.
    QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 6);
    const auto cut = [view] {
        QStringList found;
        for (int column = 1; column <= 3; ++column) {
            // The name column (0) is not checked. For each other column, the header's own size
            // hint must fit its width.
            if (view->header()->sectionSizeHint(column) > view->columnWidth(column))
                found << QStringLiteral("header of column %1").arg(column);
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QModelIndex cell = view->model()->index(row, column, view->rootIndex());
                const int text = view->fontMetrics().horizontalAdvance(cell.data().toString());
                // Each cell's text must fit with the focus frame margin plus one pixel left on
                // each side.
                if (text + 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1)
                    > view->columnWidth(column))
                    found << QStringLiteral("\"%1\" in %2 px").arg(cell.data().toString()).arg(view->columnWidth(column));
            }
        }
        // A positive scroll bar maximum means the columns together are wider than the view.
        if (view->horizontalScrollBar()->maximum() > 0)
            found << QStringLiteral("the list scrolls sideways by %1 px").arg(view->horizontalScrollBar()->maximum());
        return found;
    };
    // Retried until the layout settles; the message lists every text that was still cut.
    QTRY_VERIFY2(cut().isEmpty(), qPrintable(cut().join(QStringLiteral("; "))));
    // Widening to fit must still keep the dialog within the screen's available width.
    QVERIFY(dialog.width() <= dialog.screen()->availableGeometry().width());
}

// Creates the application object that the widget tests need; the moc include follows because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(tst_BrowseDialog)
#include "tst_BrowseDialog.moc"
