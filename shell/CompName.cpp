/*
 * Helpers and a dialog for choosing a computer name or a folder. FindComputerNames collects the
 * local host name and the names in a hosts file, drops repeats regardless of case, and sorts the
 * rest. TBrowseFolderDlg::Execute shows either a list-and-edit dialog of those names or a
 * directories-only file dialog. Both paths point FHandle at the running dialog, report changes
 * through selectionChanged, call OnInitialized before showing, and on acceptance store the choice
 * in FFolderName, FDisplayName and FSelectedName.
 */
#include "CompName.h"

#include "FormKit.h"
#include "LangUtils.h"
#include "LocaleFileModel.h"
#include "Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>

namespace tessarin {

namespace {

QRect primaryScreenRect()
{
    // With no primary screen the result is an empty rect, and FitRectToScreen then moves any rect
    // to 0,0.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry();
    return {};
}

// Names compare without regard to case; `seen` keeps the folded names, so that a long hosts file (a block
// list of many thousand lines) is read in one pass.
void addName(QStringList &names, QSet<QString> &seen, const QString &name)
{
    if (name.isEmpty())
        return;
    const QString key = name.toCaseFolded();
    if (seen.contains(key))
        return;
    seen.insert(key);
    names.append(name);
}

} // namespace

QString DefaultHostsFile()
{
#ifdef Q_OS_WIN
    // If SystemRoot is unset, C:\Windows is used. The root's separators become '/' before the path
    // is appended.
    QString root = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    return QDir::fromNativeSeparators(root) + QStringLiteral("/System32/drivers/etc/hosts");
#else
    return QStringLiteral("/etc/hosts");
#endif
}

QStringList FindComputerNames(const QString &hostsFile)
{
    QStringList names;
    QSet<QString> seen;
    addName(names, seen, QHostInfo::localHostName());
    // An empty argument selects the system's hosts file. If the file cannot be opened, the result
    // holds only the local host name.
    QFile file(hostsFile.isEmpty() ? DefaultHostsFile() : hostsFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        while (!file.atEnd()) {
            QString line = QString::fromUtf8(file.readLine());
            const qsizetype comment = line.indexOf(QLatin1Char('#'));
            if (comment >= 0)
                line.truncate(comment);
            const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
            // An address, then its names. The IPv6 multicast and loopback aliases name no computer, nor do
            // the names a block list sends to the unspecified address.
            if (fields.isEmpty() || fields.constFirst() == QLatin1String("0.0.0.0")
                || fields.constFirst() == QLatin1String("::"))
                continue;
            // Starting at index 1 skips the address field.
            for (qsizetype i = 1; i < fields.size(); ++i)
                if (!fields.at(i).startsWith(QLatin1String("ip6-")))
                    addName(names, seen, fields.at(i));
        }
    }
    // Sorting happens after the repeats are removed, so the local host name takes its alphabetical
    // place rather than staying first.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QString RemoveBackSlash(const QString &path)
{
    // Only a trailing backslash is removed: "C:\Temp\" becomes "C:\Temp". A drive root such as
    // "C:\" and a lone "\" are left unchanged.
    if (path.size() <= 1 || !path.endsWith(QLatin1Char('\\')))
        return path;
    const QChar drive = path.at(0);
    const bool isLatinLetter = (drive >= QLatin1Char('A') && drive <= QLatin1Char('Z'))
        || (drive >= QLatin1Char('a') && drive <= QLatin1Char('z'));
    if (path.size() == 3 && isLatinLetter && path.at(1) == QLatin1Char(':'))
        return path;
    return path.left(path.size() - 1);
}

bool DirExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void FitRectToScreen(QRect &rect, const QRect &screen)
{
    // The right edge is checked before the left, so a rect wider than the screen ends up at the
    // screen's left edge. For example, on a screen from 0 to 1024, a rect 1200 wide at left 100
    // moves to -176 and then to 0.
    if (rect.left() + rect.width() > screen.left() + screen.width())
        rect.moveLeft(screen.left() + screen.width() - rect.width());
    if (rect.left() < screen.left())
        rect.moveLeft(screen.left());
    if (rect.top() + rect.height() > screen.top() + screen.height())
        rect.moveTop(screen.top() + screen.height() - rect.height());
    if (rect.top() < screen.top())
        rect.moveTop(screen.top());
}

void FitRectToScreen(QRect &rect)
{
    FitRectToScreen(rect, primaryScreenRect());
}

void CenterWindow(QWidget *window)
{
    if (!window)
        return;
    const QRect screen = primaryScreenRect();
    QRect rect = window->frameGeometry();
    // The window is centred with integer halving and then fitted, so a window larger than the
    // screen keeps its top-left corner on the screen.
    rect.moveTo(screen.left() + (screen.width() - rect.width()) / 2,
                screen.top() + (screen.height() - rect.height()) / 2);
    FitRectToScreen(rect, screen);
    window->move(rect.topLeft());
}

TBrowseFolderDlg::TBrowseFolderDlg(QObject *owner) : QObject(owner) {}

TBrowseFolderDlg::~TBrowseFolderDlg() = default;

bool TBrowseFolderDlg::Execute()
{
    // Any kind other than bfComputers opens the folder dialog.
    return FBrowseKind == bfComputers ? executeComputers() : executeFolders();
}

void TBrowseFolderDlg::selectionChanged(const QString &selected, const QString &display)
{
    FDisplayName = display;
    FSelectedName = selected;
    if (OnSelChanged)
        OnSelChanged(this);
}

bool TBrowseFolderDlg::executeComputers()
{
    QDialog dialog(FParentWnd);
    dialog.setObjectName(QStringLiteral("fmBrowseComputer"));
    dialog.setWindowTitle(GetRes(QT_TRANSLATE_NOOP("Res", "Обзор компьютеров")));

    QLabel *lblText = kit::Label(&dialog, "lblText", FText);
    lblText->setWordWrap(true);
    lblText->setVisible(!FText.isEmpty());
    QListWidget *lbComputers = kit::List(&dialog, "lbComputers", FindComputerNames(FHostsFile));
    // A computer name or address: no blanks inside.
    QLineEdit *edtName = kit::Edit(&dialog, "edtName", {.filter = QStringLiteral("\\S*")});
    QPushButton *btnHelp = nullptr;
    if (FHelpContext != 0) {
        // There is no help file: the button is there as asked, and a click does nothing.
        btnHelp = kit::Button(&dialog, "btnHelp", GetRes(QT_TRANSLATE_NOOP("Res", "&Help")));
    }
    QPushButton *btnOK = kit::Button(&dialog, "btnOK", GetRes(QT_TRANSLATE_NOOP("Res", "OK")));
    btnOK->setDefault(true);
    QPushButton *btnCancel = kit::Button(&dialog, "btnCancel", GetRes(QT_TRANSLATE_NOOP("Res", "Отмена")));
    kit::Column{
        lblText,
        kit::Stretched(lbComputers),
        kit::Form{{"lblName", GetRes(QT_TRANSLATE_NOOP("Res", "Компьютер:")), edtName}},
        kit::Row{btnHelp, kit::Stretch{}, btnOK, btnCancel},
    }
        .attachTo(&dialog);
    dialog.resize(360, 380);

    // Every edit enables OK only for a name that is not blank once trimmed, and reports the
    // trimmed name as both the selected and the display name.
    const auto nameChanged = [this, edtName, btnOK](const QString &) {
        const QString name = edtName->text().trimmed();
        btnOK->setEnabled(!name.isEmpty());
        selectionChanged(name, name);
    };
    connect(edtName, &QLineEdit::textChanged, &dialog, nameChanged);
    // Picking a list item copies its text into the edit, which runs nameChanged. An empty current
    // text, meaning no current item, leaves the edit unchanged.
    connect(lbComputers, &QListWidget::currentTextChanged, &dialog, [edtName](const QString &text) {
        if (!text.isEmpty())
            edtName->setText(text);
    });
    // Activating an item accepts the dialog at once with that item's name.
    connect(lbComputers, &QListWidget::itemActivated, &dialog, [&dialog, edtName](QListWidgetItem *item) {
        edtName->setText(item->text());
        dialog.accept();
    });
    // Accepting only while OK is enabled means a blank name is never accepted through the button.
    connect(btnOK, &QPushButton::clicked, &dialog, [&dialog, btnOK] {
        if (btnOK->isEnabled())
            dialog.accept();
    });
    connect(btnCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // OK starts disabled. Setting a preset name below raises textChanged, which enables it again.
    btnOK->setEnabled(false);

    // The dialog's size is settled before it is centred, so the centring uses its final size.
    if (FPosition == dpScreenCenter) {
        dialog.adjustSize();
        CenterWindow(&dialog);
    }
    // FHandle points at the dialog only while it runs and is reset to null right after, because
    // the dialog is a local object.
    FHandle = &dialog;
    // Initialisation: preselect the given name, then tell the owner.
    const QString name = FFolderName.trimmed();
    if (!name.isEmpty()) {
        // MatchFixedString finds a whole-name match that ignores case. The edit still receives the
        // name as given even when no list item matches.
        const QList<QListWidgetItem *> found = lbComputers->findItems(name, Qt::MatchFixedString);
        if (!found.isEmpty())
            lbComputers->setCurrentItem(found.first());
        edtName->setText(name);
        edtName->selectAll();
    }
    edtName->setFocus();
    if (OnInitialized)
        OnInitialized(this);

    // A dialog that is accepted with a blank edit still counts as cancelled. The stored names are
    // the trimmed text.
    const bool confirmed = Prompts::Exec(dialog) == QDialog::Accepted && !edtName->text().trimmed().isEmpty();
    FHandle = nullptr;
    if (!confirmed)
        return false;
    FDisplayName = edtName->text().trimmed();
    FFolderName = FDisplayName;
    FSelectedName = FFolderName;
    return true;
}

bool TBrowseFolderDlg::executeFolders()
{
    QFileDialog dialog(FParentWnd, FText);
    dialog.setObjectName(QStringLiteral("fmBrowseFolder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    ShowFilesInInterfaceLocale(dialog);
    // The dialog opens at FFolderName if that is an existing directory. Otherwise it opens at the
    // desktop or the filesystem root, depending on FDesktopRoot, and only if that location exists.
    if (DirExists(FFolderName)) {
        dialog.setDirectory(FFolderName);
    } else {
        const QString root = FDesktopRoot ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                          : QDir::rootPath();
        if (DirExists(root))
            dialog.setDirectory(root);
    }
    connect(&dialog, &QFileDialog::currentChanged, this, [this](const QString &path) {
        // A path that is not a directory is reported with an empty selected name but keeps its
        // file name as the display name.
        selectionChanged(DirExists(path) ? path : QString(), QFileInfo(path).fileName());
    });
    if (FPosition == dpScreenCenter)
        CenterWindow(&dialog);
    FHandle = &dialog;
    if (OnInitialized)
        OnInitialized(this);
    const bool confirmed = Prompts::Exec(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    FHandle = nullptr;
    if (!confirmed)
        return false;
    // The path is converted to native separators before RemoveBackSlash, so a trailing separator
    // is a backslash on Windows.
    const QString path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    FFolderName = RemoveBackSlash(path);
    FDisplayName = QFileInfo(path).fileName();
    FSelectedName = FFolderName;
    return true;
}

bool BrowseComputer(QWidget *parent, QString &name, const QString &dialogText, int helpContext)
{
    // The dialog object lives on the stack for this call only. The caller's name changes only when
    // the choice is confirmed and is left as it was on cancel.
    TBrowseFolderDlg dialog(qApp);
    dialog.setBrowseKind(bfComputers);
    dialog.setDialogText(dialogText);
    dialog.setFolderName(name);
    dialog.setHelpContext(helpContext);
    dialog.setParentWnd(parent);
    const bool result = dialog.Execute();
    if (result)
        name = dialog.FolderName();
    return result;
}

} // namespace tessarin
