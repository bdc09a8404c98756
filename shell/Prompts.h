#pragma once
// Every question, message box, file dialog and modal dialog of both programs goes through here, so that a
// handler that asks the user something runs headless as well: tests (and the fault sweep) install a
// TPromptHandler that answers instead of the user. Without a handler the real Qt dialogs are shown; on a
// headless platform ("offscreen", "minimal") an unanswered prompt is a programming error in a test and
// ends the program with a message naming the prompt, instead of waiting forever for a click.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace tessarin {

struct TMessageRequest
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *parent = nullptr;
};

enum class TFileDialogKind { Open, OpenMany, Save, Directory };

struct TFileRequest
{
    TFileDialogKind kind = TFileDialogKind::Open;
    QString caption;
    QString directory; // start folder, or a file name to propose
    QString filter;    // the filters offered: "Текст (*.txt);;Все файлы (*)"
    QString defaultSuffix;
    QWidget *parent = nullptr;
    // Save dialogs: in, the filter to start with (empty: the first); out, the filter the user chose, which
    // gives a name typed without a suffix its suffix.
    QString *selectedFilter = nullptr;
};

class TPromptHandler
{
public:
    virtual ~TPromptHandler() = default;
    virtual QMessageBox::StandardButton Message(const TMessageRequest &request) = 0;
    // The chosen files (one for Open/Save/Directory), or none when the user cancelled.
    virtual QStringList File(const TFileRequest &request) = 0;
    // A modal dialog: the handler may fill it in; returns QDialog::Accepted or QDialog::Rejected.
    virtual int Dialog(QDialog &dialog) = 0;
    // A notice (Prompts::Notice) was shown; nothing waits for an answer, so there is none to give.
    virtual void Notice(const TMessageRequest &request) { (void)request; }
};

namespace Prompts {

// ---- message boxes ----
QMessageBox::StandardButton Message(const TMessageRequest &request);
QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// Yes/No; true for Yes. DefaultNo makes No the button that Enter presses.
bool Question(QWidget *parent, const QString &title, const QString &text, bool defaultNo = false);
void Information(QWidget *parent, const QString &title, const QString &text);
void Warning(QWidget *parent, const QString &title, const QString &text);
void Critical(QWidget *parent, const QString &title, const QString &text);

// ---- notices: a message that holds nothing up ----
// An information box with OK over its parent window (window-modal), and the caller goes on at once: for
// telling the user something while work goes on that must not wait for a click. It goes when the user
// presses OK or when the caller closes it (the pointer is null once it is gone). It is shown on every
// platform and under a handler too (which is told of it), as nothing waits for its answer.
QPointer<QMessageBox> Notice(QWidget *parent, const QString &title, const QString &text);

// ---- file dialogs: an empty result (or list) means the user cancelled ----
// The filter given names the kinds of files of the dialog ("Текст (*.txt);;CSV (*.csv)", or none); every
// dialog offers after them the filter of any file, AllFilesFilter(), so that a name without a dot is listed
// too. A save dialog whose caller asks which filter was chosen writes the format that filter names: it offers
// its formats only.
// A name saved without a suffix gets the one suffix of the filter chosen ("Текст (*.txt)": "fs_empty"
// becomes "fs_empty.txt"), else the default suffix given; the filter of any file adds none by itself.
QString OpenFileName(QWidget *parent, const QString &caption, const QString &directory = {},
                     const QString &filter = {});
QStringList OpenFileNames(QWidget *parent, const QString &caption, const QString &directory = {},
                          const QString &filter = {});
QString SaveFileName(QWidget *parent, const QString &caption, const QString &directory = {},
                     const QString &filter = {}, const QString &defaultSuffix = {},
                     QString *selectedFilter = nullptr);
QString ExistingDirectory(QWidget *parent, const QString &caption, const QString &directory = {});
// "Все файлы (*)", in the interface language.
QString AllFilesFilter();
// Where a file dialog opens: at the request's start when it is an absolute path; otherwise in the folder of
// the file last chosen in a dialog for the same kind of files (the patterns of the first filter: reports in
// the reports' folder, templates in the templates' folder; else the user's documents folder), with the name
// to propose, if any, in it. The handlers get the start as the page gave it.
QString StartPath(const TFileRequest &request);
// Forgets the last folders used (as at program start).
void ForgetLastFolder();

// ---- modal dialogs of our own: use instead of dialog.exec() ----
int Exec(QDialog &dialog);

// ---- the handler ----
// The handler in use (nullptr: the real dialogs).
TPromptHandler *Handler();
// Installs a handler; returns the previous one. The caller keeps ownership.
TPromptHandler *SetHandler(TPromptHandler *handler);

} // namespace Prompts

// A handler for tests: records every prompt as a line ("Question: <title>: <text>", "Save: <caption>",
// "Dialog: <objectName>", "Notice: <title>: <text>") and answers from queues set up beforehand, else with
// the defaults: a message box's default button when it has one, else its most cautious button (Cancel, No,
// Abort, Ok in that order); no file; a dialog rejected. Installed for its lifetime.
class TTestPrompts : public TPromptHandler
{
public:
    TTestPrompts();
    ~TTestPrompts() override;
    TTestPrompts(const TTestPrompts &) = delete;
    TTestPrompts &operator=(const TTestPrompts &) = delete;

    QMessageBox::StandardButton Message(const TMessageRequest &request) override;
    QStringList File(const TFileRequest &request) override;
    int Dialog(QDialog &dialog) override;
    void Notice(const TMessageRequest &request) override;

    // Answers used in order, one per prompt of that kind.
    QList<QMessageBox::StandardButton> buttons;
    QStringList files;
    // Filters chosen in save dialogs, in order; when none is queued the dialog's starting filter stays chosen
    // (the first of its filters when it names none).
    QStringList filters;
    // Dialogs: a function per dialog in order; each may fill the dialog and returns its result.
    QList<std::function<int(QDialog &)>> dialogs;
    // Used when the queue of its kind is empty (instead of the defaults above).
    std::function<QMessageBox::StandardButton(const TMessageRequest &)> defaultButton;
    std::function<int(QDialog &)> defaultDialog;

    QStringList log;           // one line per prompt
    QList<TMessageRequest> messages; // the message boxes answered (notices are not among them)
    QList<TMessageRequest> notices;
    QList<TFileRequest> fileRequests; // in order; a request's selectedFilter is valid during its prompt only

private:
    TPromptHandler *FPrevious;
};

} // namespace tessarin
