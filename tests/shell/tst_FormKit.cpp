// The form kit: named controls where the layout declaration puts them, labels that name their fields, and
// the prompts that stand in for the user's answers; where file dialogs start; Qt's dialogs in Russian; the
// wheel over a list or spin box without the focus.
#include "FormKit.h"
#include "InterfaceLanguage.h"
#include "Prompts.h"
#include "RadioGroup.h"
#include "WheelTurns.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tessarin;

// Makes a control inside the given parent.
using TMakeControl = std::function<QWidget *(QWidget *)>;
Q_DECLARE_METATYPE(TMakeControl)

class TestFormKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void declaredFormPlacesNamedControls()
    {
        QWidget page;
        QGroupBox *gb = kit::Group(&page, "gbParams", QStringLiteral("Параметры"));
        QLineEdit *edtINN = kit::Edit(gb, "edtINN", {.text = QStringLiteral("7701"), .maxLength = 12, .filter = kit::Digits});
        QComboBox *cbTax = kit::Combo(gb, "cbTax", {{QStringLiteral("ОСН"), 1}, {QStringLiteral("УСН"), 2}, {QStringLiteral("ЕСХН")}});
        QSpinBox *seCount = kit::Spin(gb, "seCount", 1, 99, 7);
        QCheckBox *chkAll = kit::Check(gb, "chkAll", QStringLiteral("Все"));
        QPushButton *btnA = kit::Button(&page, "btnA", QStringLiteral("А"));
        QPushButton *btnB = kit::Button(&page, "btnB", QStringLiteral("Б"));
        QPlainTextEdit *Memo = kit::Memo(&page, "Memo", {.readOnly = true});
        kit::Row{
            kit::Stretched(kit::Column{
                kit::Boxed(gb, kit::Form{
                    {"lblINN", QStringLiteral("ИНН:"), edtINN},
                    {QStringLiteral("Налог:"), cbTax},
                    {QStringLiteral("Количество:"), seCount},
                    {chkAll},
                }),
                Memo,
            }),
            kit::Buttons{btnA, btnB},
        }.attachTo(&page);

        // Every control is where the page finds it by name, inside the group it was declared in.
        QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("edtINN")), edtINN);
        QCOMPARE(edtINN->parentWidget(), gb);
        QCOMPARE(chkAll->parentWidget(), gb);
        QCOMPARE(Memo->parentWidget(), &page);
        QCOMPARE(edtINN->maxLength(), 12);
        QCOMPARE(seCount->value(), 7);
        QVERIFY(Memo->isReadOnly());
        QCOMPARE(Memo->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        // Item values: given, else the item's index.
        QCOMPARE(cbTax->itemData(0).toInt(), 1);
        QCOMPARE(cbTax->itemData(1).toInt(), 2);
        QCOMPARE(cbTax->itemData(2).toInt(), 2);
        // The filter lets digits in and keeps anything else out.
        edtINN->clear();
        QTest::keyClicks(edtINN, QStringLiteral("12a3"));
        QCOMPARE(edtINN->text(), QStringLiteral("123"));
        // A caption's label names its field: a click on it (or its mnemonic) reaches the field.
        auto *lblINN = gb->findChild<QLabel *>(QStringLiteral("lblINN"));
        QVERIFY(lblINN);
        QCOMPARE(lblINN->buddy(), edtINN);
        // Labels on the left, fields on the right; a row without caption spans both columns.
        auto *grid = qobject_cast<QGridLayout *>(gb->layout());
        QVERIFY(grid);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(cbTax), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, columnSpan}), QList<int>({1, 1, 1}));
        grid->getItemPosition(grid->indexOf(chkAll), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, columnSpan}), QList<int>({3, 0, 2}));
        // The buttons form one column of one width, on the right of the form.
        page.resize(600, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(btnA->width(), btnB->width());
        QCOMPARE(btnA->x(), btnB->x());
        QVERIFY(btnA->x() > gb->geometry().right());
        QVERIFY(btnB->y() > btnA->y());
    }

    void scrolledPageKeepsItsNames()
    {
        QWidget page;
        QLineEdit *edt = kit::Edit(&page, "edtValue");
        kit::Column{edt, kit::Stretch{}}.attachScrolled(&page);
        auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("ScrollBox"));
        QVERIFY(scroll);
        QCOMPARE(scroll->widget()->objectName(), QStringLiteral("pnlContent"));
        QCOMPARE(edt->parentWidget(), scroll->widget());
    }

    void gridSpansAndEmptyCells()
    {
        QWidget page;
        QLabel *a = kit::Label(&page, "a", QStringLiteral("a"));
        QLabel *b = kit::Label(&page, "b", QStringLiteral("b"));
        QLabel *c = kit::Label(&page, "c", QStringLiteral("c"));
        kit::Grid{{a, nullptr, b}, {kit::Span(c, 3)}}.attachTo(&page);
        auto *grid = qobject_cast<QGridLayout *>(page.layout());
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(b), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column}), QList<int>({0, 2}));
        grid->getItemPosition(grid->indexOf(c), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, columnSpan}), QList<int>({1, 0, 3}));
    }

    // The test prompts answer in place of the user: queued answers first, else the most cautious button;
    // no file; dialogs rejected unless a dialog answer says otherwise.
    void testPromptsAnswerInsteadOfTheUser()
    {
        TTestPrompts prompts;
        QVERIFY(!Prompts::Question(nullptr, QStringLiteral("Внимание"), QStringLiteral("Продолжить?"), true));
        QVERIFY(Prompts::Question(nullptr, QStringLiteral("Внимание"), QStringLiteral("По умолчанию да?"), false));
        prompts.buttons = {QMessageBox::Yes};
        QVERIFY(Prompts::Question(nullptr, QStringLiteral("Внимание"), QStringLiteral("Ответ задан"), true));
        QCOMPARE(Prompts::Message(nullptr, QMessageBox::Warning, QString(), QStringLiteral("Ок или отмена"),
                                  QMessageBox::Ok | QMessageBox::Cancel),
                 QMessageBox::Cancel);
        QCOMPARE(Prompts::SaveFileName(nullptr, QStringLiteral("Сохранить")), QString());
        prompts.files = {QStringLiteral("/tmp/a.txt")};
        QCOMPARE(Prompts::OpenFileName(nullptr, QStringLiteral("Открыть")), QStringLiteral("/tmp/a.txt"));
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("fmRange"));
        QCOMPARE(Prompts::Exec(dialog), int(QDialog::Rejected));
        prompts.dialogs = {[](QDialog &d) {
            d.setWindowTitle(QStringLiteral("заполнен"));
            return int(QDialog::Accepted);
        }};
        QCOMPARE(Prompts::Exec(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("заполнен"));
        QCOMPARE(prompts.log.size(), 8);
        QCOMPARE(prompts.log.first(), QStringLiteral("Question: Внимание: Продолжить?"));
        QCOMPARE(prompts.log.last(), QStringLiteral("Dialog: fmRange"));
    }

    // A file dialog starts in the folder of the file last chosen in a dialog for the same kind of files (the
    // patterns of its first filter, whatever its wording; for a dialog of any name, the suffix it saves
    // with), else in the user's documents folder (else the home folder); a start of the page's own (an
    // absolute path) stays, and a bare file name to propose is proposed in that folder.
    void fileDialogsStartInTheLastFolderOfTheirKind()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            Prompts::ForgetLastFolder();
        });
        Prompts::ForgetLastFolder();
        const auto start = [](const QString &directory, const QString &filter = {},
                              TFileDialogKind kind = TFileDialogKind::Open, const QString &suffix = {}) {
            TFileRequest request;
            request.kind = kind;
            request.directory = directory;
            request.filter = filter;
            request.defaultSuffix = suffix;
            return Prompts::StartPath(request);
        };
        const QString texts = QStringLiteral("Текстовые файлы (*.txt);;Все файлы (*)");
        const QString wizardTexts = QStringLiteral("*.txt (*.txt);;Все файлы (*)");
        const QString templateFiles = QStringLiteral("*.xml (*.xml);;Все файлы (*)");
        QCOMPARE(start(QString()), home.path());
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(start(QString()), documents);
        QCOMPARE(start(QStringLiteral("report.txt"), texts), documents + QStringLiteral("/report.txt"));
        QCOMPARE(start(QStringLiteral("/srv/fw/upd_app.bin")), QStringLiteral("/srv/fw/upd_app.bin"));

        const QString templates = home.filePath(QStringLiteral("Templates"));
        const QString reports = home.filePath(QStringLiteral("work/reports"));
        const QString dumps = home.filePath(QStringLiteral("work/dumps"));
        for (const QString &folder : {templates, reports, dumps})
            QVERIFY(QDir().mkpath(folder));
        TTestPrompts prompts;
        prompts.files = {templates + QStringLiteral("/ofd.xml"), reports + QStringLiteral("/fiscalization.txt"),
                         dumps + QStringLiteral("/dump"), QString(), home.filePath(QStringLiteral("work"))};
        // A template opened in the templates' folder (the page's own start) leaves the reports where they were.
        QCOMPARE(Prompts::OpenFileName(nullptr, QStringLiteral("Открыть шаблон"), templates + QLatin1Char('/'), QStringLiteral("*.xml (*.xml)")),
                 templates + QStringLiteral("/ofd.xml"));
        QCOMPARE(start(QStringLiteral("Fiscalization"), wizardTexts), documents + QStringLiteral("/Fiscalization"));
        QCOMPARE(start(QString(), templateFiles), templates);
        QCOMPARE(Prompts::SaveFileName(nullptr, QStringLiteral("Сохранить отчет"), QStringLiteral("Fiscalization"),
                                       QStringLiteral("*.txt (*.txt)"), QStringLiteral("txt")),
                 reports + QStringLiteral("/fiscalization.txt"));
        // Text files under another wording are the same kind.
        QCOMPARE(start(QStringLiteral("report.txt"), texts), reports + QStringLiteral("/report.txt"));
        QCOMPARE(Prompts::SaveFileName(nullptr, QStringLiteral("Сохранить")), dumps + QStringLiteral("/dump"));
        QCOMPARE(start(QString()), dumps); // files of any name, as a dialog without a filter offers
        // Files of any name saved with a suffix of their own are a kind of their own.
        QCOMPARE(start(QString(), QStringLiteral("Все файлы (*)"), TFileDialogKind::Save, QStringLiteral("crpt2")), documents);
        QCOMPARE(start(QString(), texts), reports);
        QCOMPARE(start(QString(), templateFiles), templates);
        // A cancelled dialog changes nothing; a chosen folder is itself the last folder of the folder choosers.
        QCOMPARE(Prompts::SaveFileName(nullptr, QStringLiteral("Сохранить"), QString(), QStringLiteral("Текстовые файлы (*.txt)")),
                 QString());
        QCOMPARE(start(QString(), texts), reports);
        QCOMPARE(Prompts::ExistingDirectory(nullptr, QStringLiteral("Папка")), home.filePath(QStringLiteral("work")));
        QCOMPARE(start(QString(), QString(), TFileDialogKind::Directory), home.filePath(QStringLiteral("work")));
        QCOMPARE(start(QString()), dumps);
        // The handlers get the page's own start.
        QCOMPARE(prompts.fileRequests.at(1).directory, QStringLiteral("Fiscalization"));
        // A folder removed since: the documents folder again.
        QVERIFY(QDir(reports).removeRecursively());
        QCOMPARE(start(QString(), texts), documents);
        Prompts::ForgetLastFolder();
        QCOMPARE(start(QString(), templateFiles), documents);
    }

    // Every file dialog lists any file, a name without a dot too: the kinds of files the page names first, then
    // "Все файлы (*)"; a save dialog whose chosen filter is the format written offers its formats only.
    void fileDialogsListAnyFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("formatChosen");
        QTest::addColumn<QString>("offered");
        QTest::newRow("open, one kind") << int(TFileDialogKind::Open) << "Текстовые файлы (*.txt)" << false
                                        << "Текстовые файлы (*.txt);;Все файлы (*)";
        QTest::newRow("open many, no kind") << int(TFileDialogKind::OpenMany) << "" << false << "Все файлы (*)";
        QTest::newRow("save, two kinds") << int(TFileDialogKind::Save) << "CSV (*.csv);;*.txt (*.txt)" << false
                                         << "CSV (*.csv);;*.txt (*.txt);;Все файлы (*)";
        QTest::newRow("save, no kind") << int(TFileDialogKind::Save) << "" << false << "Все файлы (*)";
        QTest::newRow("save in a format") << int(TFileDialogKind::Save) << "Отчет (*.crpt);;Отчет (*.txt)" << true
                                          << "Отчет (*.crpt);;Отчет (*.txt)";
    }
    void fileDialogsListAnyFile()
    {
        QFETCH(int, kind);
        QFETCH(QString, given);
        QFETCH(bool, formatChosen);
        QFETCH(QString, offered);
        TTestPrompts prompts;
        QString format;
        switch (TFileDialogKind(kind)) {
        case TFileDialogKind::Open:
            Prompts::OpenFileName(nullptr, QStringLiteral("Открыть"), QString(), given);
            break;
        case TFileDialogKind::OpenMany:
            Prompts::OpenFileNames(nullptr, QStringLiteral("Открыть"), QString(), given);
            break;
        default:
            Prompts::SaveFileName(nullptr, QStringLiteral("Сохранить"), QString(), given, QString(),
                                  formatChosen ? &format : nullptr);
        }
        QCOMPARE(prompts.fileRequests.size(), 1);
        QCOMPARE(prompts.fileRequests.at(0).filter, offered);
        bool listed = false;
        static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)$"));
        for (const QString &filter : offered.split(QStringLiteral(";;")))
            listed = listed || QDir::match(patterns.match(filter).captured(1).split(QLatin1Char(' ')), QStringLiteral("nodot"));
        QCOMPARE(listed, !formatChosen);
    }

    // A name saved without a suffix gets the one suffix of the filter the user chose (the first unless another
    // was chosen), whether or not the page asks which one, else the page's default suffix; a name with a suffix
    // of its own keeps it, and a filter of any name or of several patterns adds nothing by itself.
    void savedNameGetsTheFiltersSuffix_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("pageAsks");
        QTest::addColumn<QString>("chosenFilter"); // "": the user keeps the first
        QTest::addColumn<QString>("defaultSuffix");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        const QString text = QStringLiteral("Текстовые файлы (*.txt)");
        QTest::newRow("first filter") << text << false << "" << "" << "/d/fs_empty" << "/d/fs_empty.txt";
        QTest::newRow("first filter kept") << text << true << "" << "" << "/d/fs_empty" << "/d/fs_empty.txt";
        QTest::newRow("own suffix kept") << text << false << "" << "" << "/d/fs_empty.log" << "/d/fs_empty.log";
        QTest::newRow("any name chosen") << text << false << "Все файлы (*)" << "" << "/d/nodot" << "/d/nodot";
        QTest::newRow("any name, default") << text << false << "Все файлы (*)" << "csv" << "/d/fs_empty" << "/d/fs_empty.csv";
        QTest::newRow("second filter") << QStringLiteral("Отчет (*.crpt);;Отчет (*.txt)") << true << "Отчет (*.txt)" << ""
                                       << "/d/archive" << "/d/archive.txt";
        QTest::newRow("filter over default") << QStringLiteral("CSV (*.csv)") << false << "" << "txt" << "/d/tables"
                                             << "/d/tables.csv";
        QTest::newRow("any name alone") << QString() << false << "" << "" << "/d/dump" << "/d/dump";
        QTest::newRow("two patterns") << QStringLiteral("Картинки (*.bmp *.png)") << false << "" << "" << "/d/logo" << "/d/logo";
        QTest::newRow("bare pattern") << QStringLiteral("*.xml") << false << "" << "" << "/d/ofd" << "/d/ofd.xml";
        QTest::newRow("dotted folder") << QStringLiteral("Текст (*.txt)") << false << "" << "" << "/d.v2/fs" << "/d.v2/fs.txt";
    }
    void savedNameGetsTheFiltersSuffix()
    {
        QFETCH(QString, filter);
        QFETCH(bool, pageAsks);
        QFETCH(QString, chosenFilter);
        QFETCH(QString, defaultSuffix);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        auto forget = qScopeGuard([] { Prompts::ForgetLastFolder(); });
        TTestPrompts prompts;
        prompts.files = {typed};
        QString selected;
        if (!chosenFilter.isEmpty())
            prompts.filters = {chosenFilter};
        QCOMPARE(Prompts::SaveFileName(nullptr, QStringLiteral("Сохранить"), QString(), filter, defaultSuffix,
                                       pageAsks ? &selected : nullptr),
                 saved);
        // A page that asks is told the filter chosen, which names the format it writes.
        if (pageAsks)
            QCOMPARE(selected, chosenFilter.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : chosenFilter);
        // An open dialog takes the name as it is.
        prompts.files = {typed};
        QCOMPARE(Prompts::OpenFileName(nullptr, QStringLiteral("Открыть"), QString(), filter), typed);
    }

    // In the Russian interface Qt's own dialogs speak Russian: the buttons of a message box and the file
    // dialog's captions and buttons.
    // An edit with a typing limit: typing stops at the limit; a longer text the program sets stays whole, the
    // user may delete from it but not add to it, also when the program set it after the edit was made.
    void editTypingLimit()
    {
        QWidget page;
        QLineEdit *edtLong = kit::Edit(&page, "edtLong", {.text = QStringLiteral("abcdefgh"), .typingLimit = 5});
        QLineEdit *edtLater = kit::Edit(&page, "edtLater", {.typingLimit = 5});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        edtLater->setFocus();
        QTest::keyClicks(edtLater, QStringLiteral("123456"));
        QCOMPARE(edtLater->text(), QStringLiteral("12345"));

        for (QLineEdit *edit : {edtLong, edtLater}) {
            edit->setText(QStringLiteral("abcdefgh"));
            QCOMPARE(edit->text(), QStringLiteral("abcdefgh"));
            edit->setFocus();
            edit->end(false);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), QStringLiteral("abcdefg"));
            QTest::keyClicks(edit, QStringLiteral("xy"));
            QCOMPARE(edit->text(), QStringLiteral("abcdefg"));
        }
    }

    // The caption of a wrapping check box toggles it on a left click inside the caption, and only then: not on
    // another button, not when the button is let go outside the caption, not while the box is disabled.
    void wrappedCaptionClick()
    {
        QWidget page;
        QCheckBox *chk = kit::WrapCheck(&page, "chkMode", QStringLiteral("Режим работы"));
        auto *caption = page.findChild<QLabel *>(QStringLiteral("chkModeCaption"));
        QVERIFY(caption);
        kit::Column{kit::Row{chk, caption}}.attachTo(&page);
        page.resize(300, 100);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QPoint inside(3, caption->height() / 2);

        QTest::mouseClick(caption, Qt::RightButton, {}, inside);
        QVERIFY(!chk->isChecked());
        QTest::mousePress(caption, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(caption->width() + 20, inside.y()));
        QVERIFY(!chk->isChecked());
        chk->setEnabled(false);
        QTest::mouseClick(caption, Qt::LeftButton, {}, inside);
        QVERIFY(!chk->isChecked());
        chk->setEnabled(true);
        QTest::mouseClick(caption, Qt::LeftButton, {}, inside);
        QVERIFY(chk->isChecked());
    }

    // Controls start as declared: ticks, ranges and values, the date's display, the memo's line bound. The short date keeps four year digits in every locale, so a typed year is never
    // read as one of the last century.
    void controlsStartAsDeclared()
    {
        QWidget page;
        QRadioButton *rbFirst = kit::Radio(&page, "rbFirst", QStringLiteral("Первый"), true);
        QCheckBox *chkWrapped = kit::WrapCheck(&page, "chkWrapped", QStringLiteral("Перенос"), true);
        QVERIFY(rbFirst->isChecked());
        QVERIFY(chkWrapped->isChecked());
        QSpinBox *sePort = kit::Spin(&page, "sePort", 2, 65535, 5000);
        QCOMPARE(QList<int>({sePort->minimum(), sePort->maximum(), sePort->value()}), QList<int>({2, 65535, 5000}));
        const QDateTime when(QDate(2026, 12, 15), QTime(8, 7, 6));
        QDateTimeEdit *dtp = kit::DateTimeEdit(&page, "dtpWhen", QStringLiteral("dd.MM.yyyy HH:mm:ss"), when);
        QCOMPARE(dtp->text(), QStringLiteral("15.12.2026 08:07:06"));
        QPlainTextEdit *Memo = kit::Memo(&page, "Memo", {.maxBlocks = 3});
        for (int i = 1; i <= 5; ++i)
            Memo->appendPlainText(QString::number(i));
        QCOMPARE(Memo->toPlainText(), QStringLiteral("3\n4\n5"));

        const QLocale before;
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        for (const char *name : {"ru_RU", "en_US", "de_DE"}) {
            QLocale::setDefault(QLocale(QLatin1String(name)));
            const QString format = kit::ShortDateFormat();
            QVERIFY2(format.count(QLatin1Char('y')) == 4, qPrintable(QLatin1String(name) + QStringLiteral(": ") + format));
        }
    }

    // Over a list, spin box or date and time field without the focus the wheel scrolls the page around it,
    // and the control keeps its value and does not take the focus; with the focus, the wheel changes the value
    // and the page stays. The same for a control the kit did not make.
    void wheelChangesOnlyTheFocusedControl_data()
    {
        QTest::addColumn<TMakeControl>("make");
        const QDateTime when(QDate(2024, 5, 15), QTime(12, 30));
        QTest::newRow("list") << TMakeControl([](QWidget *p) -> QWidget * {
            QComboBox *c = kit::Combo(p, "cbTax", {QStringLiteral("Общая"), QStringLiteral("УСН доход"), QStringLiteral("ПСН")});
            c->setCurrentIndex(1);
            return c;
        });
        QTest::newRow("typed list") << TMakeControl([](QWidget *p) -> QWidget * {
            return kit::EditCombo(p, "cbPort", {QStringLiteral("COM1"), QStringLiteral("COM2")});
        });
        QTest::newRow("plain list") << TMakeControl([](QWidget *p) -> QWidget * {
            auto *c = new QComboBox(p);
            c->addItems({QStringLiteral("1"), QStringLiteral("2")});
            return c;
        });
        QTest::newRow("spin box") << TMakeControl([](QWidget *p) -> QWidget * { return kit::Spin(p, "seFont", 1, 7, 3); });
        QTest::newRow("double spin box")
            << TMakeControl([](QWidget *p) -> QWidget * { return kit::DoubleSpin(p, "seSum", 0, 100, 2, 50); });
        QTest::newRow("date and time") << TMakeControl([when](QWidget *p) -> QWidget * {
            return kit::DateTimeEdit(p, "dtpWhen", QStringLiteral("dd.MM.yyyy HH:mm"), when);
        });
        QTest::newRow("plain date") << TMakeControl([when](QWidget *p) -> QWidget * { return new QDateEdit(when.date(), p); });
    }
    void wheelChangesOnlyTheFocusedControl()
    {
        QFETCH(TMakeControl, make);
        QWidget window;
        QLineEdit *edtOther = kit::Edit(&window, "edtOther");
        auto *content = new QWidget;
        QWidget *control = make(content);
        content->setMinimumHeight(2000); // more than the window: the page scrolls
        kit::Column{control, kit::Stretch{}}.attachTo(content);
        auto *scroll = new QScrollArea(&window);
        scroll->setWidget(content);
        scroll->setWidgetResizable(true);
        kit::Column{edtOther, scroll}.attachTo(&window);
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QScrollBar *page = scroll->verticalScrollBar();

        edtOther->setFocus();
        const QString before = WheelTurns::value(control);
        WheelTurns::turn(control, -1);
        QCOMPARE(WheelTurns::value(control), before);
        QVERIFY(edtOther->hasFocus());
        QVERIFY(page->value() > 0);
        WheelTurns::turn(control, 1);
        QCOMPARE(WheelTurns::value(control), before);
        QCOMPARE(page->value(), 0);

        control->setFocus();
        WheelTurns::turn(control, -1);
        QVERIFY2(WheelTurns::value(control) != before, qPrintable(before));
        QCOMPARE(page->value(), 0);
    }

    // In the open list of a list the wheel scrolls the items, the list's choice stays.
    void wheelInAnOpenListScrollsItsItems()
    {
        QWidget window;
        QComboBox *cbMany = kit::Combo(&window, "cbMany");
        for (int i = 0; i < 100; ++i)
            cbMany->addItem(QString::number(i));
        kit::Column{cbMany}.attachTo(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        cbMany->showPopup();
        QAbstractItemView *items = cbMany->view();
        QTRY_VERIFY(items->isVisible());
        const int shown = items->verticalScrollBar()->value();
        WheelTurns::turn(items->viewport(), -1);
        QVERIFY(items->verticalScrollBar()->value() > shown);
        QCOMPARE(cbMany->currentIndex(), 0);
        cbMany->hidePopup();
    }

    void qtDialogsInRussian()
    {
        const TInterfaceLanguage russian(QStringLiteral("RU"));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Внимание"), QStringLiteral("Продолжить?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        QStringList texts;
        for (QAbstractButton *b : box.buttons())
            texts << b->text().remove(QLatin1Char('&'));
        texts.sort();
        QCOMPARE(texts, (QStringList{"OK", "Да", "Нет", "Отмена"})); // "OK" as the Russian system says it

        QFileDialog dialog(nullptr, QStringLiteral("Открыть файл"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QStringList english;
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                text = b->text() + b->toolTip();
            if (text.contains(latin))
                english << w->objectName() + QStringLiteral(": ") + text;
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Перейти к:"));
    }
};

QTEST_MAIN(TestFormKit)
#include "tst_FormKit.moc"
