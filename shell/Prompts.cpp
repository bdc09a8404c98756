#include "Prompts.h"

#include "LocaleFileModel.h"
#include "Tambrel_TLB.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace tessarin {

namespace {

TPromptHandler *g_handler = nullptr;
// The folder of the file last chosen in a file dialog, per kind of file (KindOfFiles); none before the first.
QHash<QString, QString> g_lastFolders;

// The driver component's own dialogs (its properties, its tables) are shown as the programs' own are.
[[maybe_unused]] const bool g_componentDialogs = (Tambrel::TQuorin::setDialogRunner(&Prompts::Exec), true);

bool Headless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

[[noreturn]] void Unanswered(const QString &what)
{
    std::fprintf(stderr, "Prompt shown without a prompt handler on a headless platform: %s\n",
                 qUtf8Printable(what));
    std::fflush(stderr);
    std::abort();
}

QMessageBox::StandardButton CautiousButton(const TMessageRequest &r)
{
    if (r.defaultButton != QMessageBox::NoButton && (r.buttons & r.defaultButton))
        return r.defaultButton;
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort,
                                          QMessageBox::Ok, QMessageBox::Close})
        if (r.buttons & b)
            return b;
    return QMessageBox::NoButton;
}

QString IconName(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Question:
        return QStringLiteral("Question");
    case QMessageBox::Warning:
        return QStringLiteral("Warning");
    case QMessageBox::Critical:
        return QStringLiteral("Critical");
    default:
        return QStringLiteral("Information");
    }
}

QString KindName(TFileDialogKind kind)
{
    switch (kind) {
    case TFileDialogKind::Open:
        return QStringLiteral("Open");
    case TFileDialogKind::OpenMany:
        return QStringLiteral("OpenMany");
    case TFileDialogKind::Save:
        return QStringLiteral("Save");
    case TFileDialogKind::Directory:
        return QStringLiteral("Directory");
    }
    return {};
}

// The patterns of a filter ("Текст (*.txt *.log)" gives "*.txt" and "*.log").
QStringList FilterPatterns(const QString &filter)
{
    QString patterns = filter;
    const int open = filter.lastIndexOf(QLatin1Char('('));
    const int close = filter.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open)
        patterns = filter.mid(open + 1, close - open - 1);
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The one suffix a filter names ("Текст (*.txt)" gives "txt"); empty for a filter of several patterns or
// of any name ("Все файлы (*)").
QString FilterSuffix(const QString &filter)
{
    const QStringList list = FilterPatterns(filter);
    if (list.size() != 1)
        return {};
    static const QRegularExpression single(QStringLiteral("^\\*\\.([^*?\\[\\]./\\\\]+)$"));
    const QRegularExpressionMatch m = single.match(list.constFirst());
    return m.hasMatch() ? m.captured(1) : QString();
}

// The suffix a saved name without one gets: the one of the chosen filter (the first when none was chosen),
// else the caller's default suffix.
QString SaveSuffix(const TFileRequest &r, const QString &chosenFilter)
{
    const QString filter = chosenFilter.isEmpty() ? r.filter.section(QStringLiteral(";;"), 0, 0) : chosenFilter;
    const QString suffix = FilterSuffix(filter);
    return suffix.isEmpty() ? r.defaultSuffix : suffix;
}

// The kind of file a dialog is for, whose last folder it starts in: the patterns of its first filter ("*.txt"
// for "Текстовые файлы (*.txt);;Все файлы (*)" and for "*.txt (*.txt);;*.* (*)" alike); for a dialog of any
// name, the suffix it gives a saved name, if any; a folder chooser's folders are a kind of their own.
QString KindOfFiles(const TFileRequest &r)
{
    if (r.kind == TFileDialogKind::Directory)
        return QStringLiteral("/");
    QStringList patterns = FilterPatterns(r.filter.section(QStringLiteral(";;"), 0, 0));
    patterns.removeAll(QStringLiteral("*"));
    patterns.removeAll(QStringLiteral("*.*"));
    if (patterns.isEmpty())
        return r.defaultSuffix.isEmpty() ? QStringLiteral("*") : QStringLiteral("*.") + r.defaultSuffix;
    return patterns.join(QLatin1Char(' '));
}

QString WithSuffix(const QString &name, const QString &suffix)
{
    if (name.isEmpty() || suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty() || name.endsWith(QLatin1Char('/')))
        return name;
    return name + QLatin1Char('.') + suffix;
}

QStringList RealFileDialog(TFileRequest r)
{
    r.directory = Prompts::StartPath(r);
    switch (r.kind) {
    case TFileDialogKind::Open:
    case TFileDialogKind::OpenMany: {
        QFileDialog dialog(r.parent, r.caption, r.directory, r.filter);
        dialog.setFileMode(r.kind == TFileDialogKind::Open ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
        ShowFilesInInterfaceLocale(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles();
    }
    case TFileDialogKind::Save: {
        QFileDialog dialog(r.parent, r.caption, r.directory, r.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        ShowFilesInInterfaceLocale(dialog);
        if (r.selectedFilter && !r.selectedFilter->isEmpty())
            dialog.selectNameFilter(*r.selectedFilter);
        // The dialog itself adds the suffix of the filter chosen, so that it asks about overwriting the file
        // that is really written.
        dialog.setDefaultSuffix(SaveSuffix(r, dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &r](const QString &filter) { dialog.setDefaultSuffix(SaveSuffix(r, filter)); });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        if (r.selectedFilter)
            *r.selectedFilter = dialog.selectedNameFilter();
        return {dialog.selectedFiles().constFirst()};
    }
    case TFileDialogKind::Directory: {
        QFileDialog dialog(r.parent, r.caption, r.directory);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        ShowFilesInInterfaceLocale(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return {dialog.selectedFiles().constFirst()};
    }
    }
    return {};
}

// The filters a dialog offers: the caller's kinds of files, then any file; the formats alone for a save dialog
// whose caller takes the filter chosen as the format to write.
TFileRequest WithAllFiles(TFileRequest r)
{
    if (r.kind == TFileDialogKind::Directory || r.selectedFilter)
        return r;
    r.filter = r.filter.isEmpty() ? Prompts::AllFilesFilter() : r.filter + QStringLiteral(";;") + Prompts::AllFilesFilter();
    return r;
}

QStringList File(const TFileRequest &request)
{
    TFileRequest r = WithAllFiles(request);
    // The filter chosen in a save dialog gives a name typed without a suffix its suffix, whether or not the
    // caller asks which one it was.
    QString chosenFilter;
    if (r.kind == TFileDialogKind::Save && !r.selectedFilter)
        r.selectedFilter = &chosenFilter;
    QStringList chosen;
    if (g_handler) {
        // A handler's answer is a name typed in the dialog.
        chosen = g_handler->File(r);
        if (r.kind == TFileDialogKind::Save && !chosen.isEmpty())
            chosen.first() = WithSuffix(chosen.constFirst(), SaveSuffix(r, *r.selectedFilter));
    } else {
        if (Headless())
            Unanswered(KindName(r.kind) + QStringLiteral(": ") + r.caption);
        // The dialog gives a typed name its suffix itself; a file picked in its list is the file written, a
        // name without a dot among any files too.
        chosen = RealFileDialog(r);
    }
    if (!chosen.isEmpty() && !chosen.constFirst().isEmpty()) {
        const QFileInfo first(chosen.constFirst());
        g_lastFolders[KindOfFiles(r)] =
            r.kind == TFileDialogKind::Directory ? first.absoluteFilePath() : first.absolutePath();
    }
    return chosen;
}

} // namespace

namespace Prompts {

QMessageBox::StandardButton Message(const TMessageRequest &request)
{
    if (g_handler)
        return g_handler->Message(request);
    if (Headless())
        Unanswered(IconName(request.icon) + QStringLiteral(": ") + request.text);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, request.parent);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    const int result = box.exec();
    return QMessageBox::StandardButton(result);
}

QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    TMessageRequest r;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.parent = parent;
    return Message(r);
}

bool Question(QWidget *parent, const QString &title, const QString &text, bool defaultNo)
{
    return Message(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                   defaultNo ? QMessageBox::No : QMessageBox::Yes)
           == QMessageBox::Yes;
}

void Information(QWidget *parent, const QString &title, const QString &text)
{
    Message(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void Warning(QWidget *parent, const QString &title, const QString &text)
{
    Message(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void Critical(QWidget *parent, const QString &title, const QString &text)
{
    Message(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

QPointer<QMessageBox> Notice(QWidget *parent, const QString &title, const QString &text)
{
    TMessageRequest r;
    r.title = title;
    r.text = text;
    r.parent = parent;
    if (g_handler)
        g_handler->Notice(r);
    auto *box = new QMessageBox(r.icon, r.title, r.text, r.buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

QString OpenFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
{
    const QStringList files = File({TFileDialogKind::Open, caption, directory, filter, {}, parent});
    return files.isEmpty() ? QString() : files.constFirst();
}

QStringList OpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                          const QString &filter)
{
    return File({TFileDialogKind::OpenMany, caption, directory, filter, {}, parent});
}

QString SaveFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter,
                     const QString &defaultSuffix, QString *selectedFilter)
{
    const QStringList files =
        File({TFileDialogKind::Save, caption, directory, filter, defaultSuffix, parent, selectedFilter});
    return files.isEmpty() ? QString() : files.constFirst();
}

QString ExistingDirectory(QWidget *parent, const QString &caption, const QString &directory)
{
    const QStringList files = File({TFileDialogKind::Directory, caption, directory, {}, {}, parent});
    return files.isEmpty() ? QString() : files.constFirst();
}

QString AllFilesFilter()
{
    return QCoreApplication::translate("tessarin::Prompts", "Все файлы (*)");
}

QString StartPath(const TFileRequest &request)
{
    // A path of its own (a folder, or a file in one) is where the page wants the dialog to start.
    const QString &directory = request.directory;
    if (QFileInfo(directory).isAbsolute())
        return directory;
    QString folder = g_lastFolders.value(KindOfFiles(request));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // A bare file name to propose is proposed in that folder.
    return directory.isEmpty() ? folder : QDir(folder).filePath(directory);
}

void ForgetLastFolder()
{
    g_lastFolders.clear();
}

int Exec(QDialog &dialog)
{
    if (g_handler)
        return g_handler->Dialog(dialog);
    if (Headless())
        Unanswered(QStringLiteral("Dialog: ") + dialog.objectName());
    return dialog.exec();
}

TPromptHandler *Handler()
{
    return g_handler;
}

TPromptHandler *SetHandler(TPromptHandler *handler)
{
    TPromptHandler *previous = g_handler;
    g_handler = handler;
    return previous;
}

} // namespace Prompts

// ---- TTestPrompts --------------------------------------------------------------------------------------

TTestPrompts::TTestPrompts() : FPrevious(Prompts::SetHandler(this)) {}

TTestPrompts::~TTestPrompts()
{
    Prompts::SetHandler(FPrevious);
}

QMessageBox::StandardButton TTestPrompts::Message(const TMessageRequest &request)
{
    log.append(IconName(request.icon) + QStringLiteral(": ") + request.title + QStringLiteral(": ")
               + request.text);
    messages.append(request);
    if (!buttons.isEmpty())
        return buttons.takeFirst();
    if (defaultButton)
        return defaultButton(request);
    return CautiousButton(request);
}

QStringList TTestPrompts::File(const TFileRequest &request)
{
    log.append(KindName(request.kind) + QStringLiteral(": ") + request.caption);
    fileRequests.append(request);
    if (files.isEmpty())
        return {};
    if (request.selectedFilter) {
        if (!filters.isEmpty())
            *request.selectedFilter = filters.takeFirst();
        else if (request.selectedFilter->isEmpty())
            *request.selectedFilter = request.filter.section(QStringLiteral(";;"), 0, 0);
    }
    if (request.kind == TFileDialogKind::OpenMany) {
        QStringList all = files;
        files.clear();
        return all;
    }
    return {files.takeFirst()};
}

void TTestPrompts::Notice(const TMessageRequest &request)
{
    log.append(QStringLiteral("Notice: ") + request.title + QStringLiteral(": ") + request.text);
    notices.append(request);
}

int TTestPrompts::Dialog(QDialog &dialog)
{
    log.append(QStringLiteral("Dialog: ") + dialog.objectName());
    if (!dialogs.isEmpty())
        return dialogs.takeFirst()(dialog);
    if (defaultDialog)
        return defaultDialog(dialog);
    return QDialog::Rejected;
}

} // namespace tessarin
