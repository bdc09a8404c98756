#pragma once
// Picking a network computer (the host of the driver's remote server) or a file-system folder.
// Computers: a small dialog that offers the names this system knows (this host, the hosts file) and lets
// the user type any other name. Folders: the platform's folder dialog.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace tessarin {

enum TBrowseKind { bfFolders, bfComputers };
enum TDialogPosition { dpDefault, dpScreenCenter };

class TBrowseFolderDlg : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TBrowseFolderDlg *sender)>;

    explicit TBrowseFolderDlg(QObject *owner = nullptr);
    ~TBrowseFolderDlg() override;

    TBrowseKind BrowseKind() const { return FBrowseKind; }
    void setBrowseKind(TBrowseKind value) { FBrowseKind = value; }
    bool DesktopRoot() const { return FDesktopRoot; }
    void setDesktopRoot(bool value) { FDesktopRoot = value; }
    QString DialogText() const { return FText; }
    void setDialogText(const QString &value) { FText = value; }
    QString FolderName() const { return FFolderName; }
    void setFolderName(const QString &value) { FFolderName = value; }
    int HelpContext() const { return FHelpContext; }
    void setHelpContext(int value) { FHelpContext = value; }
    TDialogPosition Position() const { return FPosition; }
    void setPosition(TDialogPosition value) { FPosition = value; }
    QWidget *ParentWnd() const { return FParentWnd; }
    void setParentWnd(QWidget *value) { FParentWnd = value; }
    TNotifyEvent OnInitialized;
    TNotifyEvent OnSelChanged;

    QDialog *Handle() const { return FHandle; } // the dialog while it is open
    QString DisplayName() const { return FDisplayName; }
    QString SelectedName() const { return FSelectedName; }

    // Shows the dialog modally; true when the user confirmed a choice (then FolderName holds it).
    bool Execute();

    // Where the computer dialog looks for names; the system's hosts file by default.
    void setHostsFile(const QString &value) { FHostsFile = value; }

private:
    bool executeComputers();
    bool executeFolders();
    void selectionChanged(const QString &selected, const QString &display);

    TBrowseKind FBrowseKind = bfFolders;
    bool FDesktopRoot = true;
    QString FText;
    QString FFolderName;
    int FHelpContext = 0;
    TDialogPosition FPosition = dpScreenCenter;
    QPointer<QWidget> FParentWnd;
    QPointer<QDialog> FHandle;
    QString FDisplayName;
    QString FSelectedName;
    QString FHostsFile;
};

// Asks for a computer name; on confirmation puts it into name and returns true, otherwise leaves it.
bool BrowseComputer(QWidget *parent, QString &name, const QString &dialogText, int helpContext);

// The names of computers this system knows: this host and the names of the hosts file, sorted, no repeats.
QStringList FindComputerNames(const QString &hostsFile = QString());
QString DefaultHostsFile();

QString RemoveBackSlash(const QString &path);
bool DirExists(const QString &path);
// Moves the rectangle inside the (primary) screen; a rectangle larger than the screen goes to its top left.
void FitRectToScreen(QRect &rect, const QRect &screen);
void FitRectToScreen(QRect &rect);
// Centres a window on the primary screen (kept inside it), without resizing or activating it.
void CenterWindow(QWidget *window);

} // namespace tessarin
