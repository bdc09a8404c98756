// The fiscalization page driven through its controls: registration and re-registration with the exact
// property writes before each call (device tables, automat number, time zone, time-out bracket), the
// results read back into the form and the memo, the reason-codes dialog, the checks before anything is sent,
// and the registration document as text and as a tag.
#include "FormKit.h"
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuFNFiscalization.h"
#include "fmuReasonCodes.h"
#include "sim/SimDevice.h"
#include "sim/SimHandlers.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::FNState;
using Tambrel::Sim::ModelDef;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// Builds the expected memo line for a name and its value at width 24, the layout the report's
// value lines are compared against; b40 below does the same at width 40 for the indented yes/no
// lines under each mask.
QString l24(const QString &name, const QString &value) { return line(name, value, 24); }
// Flag lines render the bool through yesNo, so an expectation only states whether the bit is set.
QString b40(const QString &name, bool value) { return line(name, yesNo(value), 40); }

// A model of the first family (not of the second: the page writes the extended modes and reasons itself).
const ModelDef &modelOfId(int id)
{
    // One ModelDef per id is kept for the whole run, and a reference into it is returned; std::map
    // nodes do not move on later inserts, so a reference handed out for one id stays valid after
    // other ids are added.
    static std::map<int, ModelDef> models;
    auto it = models.find(id);
    if (it == models.end()) {
        // A fresh id copies the simulator's default model and changes only the id and parameter
        // 32.
        ModelDef m = Tambrel::Sim::defaultModel();
        m.id = id;
        // Parameter 32 is set to the id as well, so the page's read of model parameter 32 (seen in
        // the registration journal) answers with the same number as m.id.
        for (auto &p : m.params)
            if (p.number == 32)
                p.value = id;
        // The first lookup of an id builds and stores it; later lookups of that id find this entry
        // and reuse it.
        it = models.emplace(id, m).first;
    }
    return it->second;
}

// The two model ids the tests compare; they are passed to placeDevice and go through modelOfId
// like any other id.
constexpr int kFirstFamily = 6;
constexpr int kSecondFamily = 16;

} // namespace

// Each private slot is one QtTest case; init runs before every case and cleanup after it, so every
// case starts from a freshly opened page with the first-family device and its storage left as the
// simulator builds it.
class tst_fmuFNFiscalization : public QObject, public PageFixture<TfmFNFiscalization>
{
    Q_OBJECT

private:
    // Owns the reason-codes dialog for one case; init publishes it through the global
    // fmReasonCodes, and cleanup clears that global before destroying this object.
    std::unique_ptr<TfmReasonCodes> reasonCodes;

    // Shorthand for a named child of the page, cast to T, with QLineEdit as the default type since
    // most lookups are edits.
    template<class T = QLineEdit>
    T *c(const char *name) { return control<T>(page.get(), name); }

    // A register of the model on COM1, its storage set up for a first registration when asked.
    void placeDevice(int modelId, bool readyForRegistration)
    {
        // A new device replaces whatever dev held and is placed on port 1, so a case may call this
        // again after init to switch model or storage state.
        dev = std::make_shared<SimDevice>(modelOfId(modelId));
        if (readyForRegistration) {
            // A set-up storage with its document list emptied is what a first registration needs;
            // checks like documents.size() == 0 or documents.last() then refer only to what the
            // page made. Without the flag the simulator's documents stay, and resultFallbacks
            // relies on one being first.
            dev->fn.lifeState = FNState::LifeSetUp;
            dev->fn.documents.clear();
        }
        SimWorld::instance().placeSerial(1, 6, dev);
    }

    void fillRegistrationData()
    {
        // Ten digits matching index 1 of cbINNType, which formDefaults shows is the ten-digit
        // legal-entity type.
        c("edtINN")->setText(QStringLiteral("7712345678"));
        c<QComboBox>("cbINNType")->setCurrentIndex(1);
        // The padding around the number is typed on purpose: the registration journal expects
        // KKTRegistrationNumber=0000000007012345, so the page must trim it.
        c("edtKKTRegistrationNumber")->setText(QStringLiteral("  0000000007012345 "));
        // Tax bits 2 (chbTax1) and 16 (chbTax4) compose TaxType=18 in the journal.
        c<QCheckBox>("chbTax1")->click();
        c<QCheckBox>("chbTax4")->click();
        // Work-mode bits 1 and 4 compose WorkMode=5; bit 4 (chbWorkMode2) is also the box that
        // enables the automat number edit, as formDefaults checks.
        c<QCheckBox>("chbWorkmode0")->click();
        c<QCheckBox>("chbWorkMode2")->click();
        c("edtAutomatNumber")->setText(QStringLiteral("AB12"));
        // Extended bits 1 and 16 compose 17, the value written to table 18 field 21 and stored as
        // workModeEx 0x11.
        c<QCheckBox>("chkWorkModeEx0")->click();
        c<QCheckBox>("chkWorkModeEx4")->click();
        // 2147483649 is above the signed 32-bit range; written as a signed integer it becomes
        // 2147483649 - 4294967296 = -2147483647, the value expected in table 18 field 22.
        c("edtReasonCodeEx")->setText(QStringLiteral("2147483649"));
    }

    // Empties the driver's journal so a following comparison sees only the calls made by the next
    // click.
    void clearJournal() { Driver().clearJournal(); }

private Q_SLOTS:
    void init()
    {
        // The setup given to openPage clears the stored open parameters, puts a first-family
        // device on the port without preparing its storage, and creates the reason-codes dialog
        // the page's btn1 opens through fmReasonCodes.
        openPage([this] {
            OpenParamsKey()->clear();
            placeDevice(kFirstFamily, false);
            reasonCodes = std::make_unique<TfmReasonCodes>();
            fmReasonCodes = reasonCodes.get();
        });
    }
    void cleanup()
    {
        // The page is closed before the dialog goes, and the global pointer is nulled before the
        // object is reset so nothing holds a pointer to a destroyed dialog.
        closePage();
        fmReasonCodes = nullptr;
        reasonCodes.reset();
    }

    void formDefaults()
    {
        // Defaults: a twelve-digit INN, the second reason, three report types and eleven time
        // zones with none chosen.
        QCOMPARE(c("edtINN")->text(), QStringLiteral("123456789012"));
        QCOMPARE(c<QComboBox>("cbReasonCode")->currentIndex(), 1);
        QCOMPARE(c<QComboBox>("cbReportTypeInt")->count(), 3);
        QCOMPARE(c<QComboBox>("cbTimeZone")->count(), 11);
        QCOMPARE(c<QComboBox>("cbTimeZone")->currentIndex(), -1);
        QCOMPARE(c<QComboBox>("cbTimeZone")->toolTip(), QStringLiteral("Выберите часовой пояс, если необходимо"));
        QVERIFY(!c("edtAutomatNumber")->isEnabled());
        // The numbers sent are composed by the boxes: none of the three edits takes typing.
        for (const char *name : {"edtTaxType", "edtWorkMode", "edtWorkModeEx"})
            QVERIFY2(c(name)->isReadOnly(), name);
        // The boxes compose the edits.
        c<QCheckBox>("chbTax0")->click();
        c<QCheckBox>("chbTax5")->click();
        QCOMPARE(c("edtTaxType")->text(), QStringLiteral("33"));
        // Checked alone, bit 128 and the extended bit 64 show as those numbers, so no default bit
        // is left set in either group.
        c<QCheckBox>("chbWorkMode7")->click();
        c<QCheckBox>("chkWorkModeEx6")->click();
        QCOMPARE(c("edtWorkMode")->text(), QStringLiteral("128"));
        QCOMPARE(c("edtWorkModeEx")->text(), QStringLiteral("64"));
        c<QCheckBox>("chbWorkMode2")->click();
        QVERIFY(c("edtAutomatNumber")->isEnabled());
        // The time zone's hint follows the choice.
        c<QComboBox>("cbTimeZone")->setCurrentIndex(4);
        QCOMPARE(c<QComboBox>("cbTimeZone")->toolTip(),
                 QStringLiteral("5-я часовая зона (МСК+3, московское время плюс 3 часа, UTC+6): Омская область"));
        c<QComboBox>("cbTimeZone")->setCurrentIndex(0);
        QCOMPARE(c<QComboBox>("cbTimeZone")->toolTip(),
                 QStringLiteral("1-я часовая зона (МСК-1, московское время минус 1 час, UTC+2):\r\nКалининградская область"));
        // Going back to no choice restores the prompt hint.
        c<QComboBox>("cbTimeZone")->setCurrentIndex(-1);
        QCOMPARE(c<QComboBox>("cbTimeZone")->toolTip(), QStringLiteral("Выберите часовой пояс, если необходимо"));
        // Ten digits for a legal entity: the twelve typed before stay (the check reports them), and typing
        // adds nothing beyond ten until the text is short enough.
        auto *inn = c("edtINN");
        // Switching to the ten-digit type does not cut the twelve digits already there; the INN
        // check later reports the length instead.
        c<QComboBox>("cbINNType")->setCurrentIndex(1);
        QCOMPARE(inn->text(), QStringLiteral("123456789012"));
        inn->setFocus();
        // Puts the cursor at the end without selecting, so the key clicks below append or delete
        // at the end.
        inn->end(false);
        // At twelve characters, above the limit of ten, a sixth... further digit is refused and
        // the text stays the same.
        QTest::keyClick(inn, Qt::Key_5);
        QCOMPARE(inn->text(), QStringLiteral("123456789012"));
        // Three backspaces leave 123456789 (nine); the 7 makes ten, and the 8 is refused at the
        // limit.
        QTest::keyClick(inn, Qt::Key_Backspace);
        QTest::keyClick(inn, Qt::Key_Backspace);
        QTest::keyClick(inn, Qt::Key_Backspace);
        QTest::keyClick(inn, Qt::Key_7);
        QTest::keyClick(inn, Qt::Key_8);
        QCOMPARE(inn->text(), QStringLiteral("1234567897"));
        // Back to nine digits, a letter and a point are both refused, so the field takes digits
        // only.
        QTest::keyClick(inn, Qt::Key_Backspace);
        QTest::keyClick(inn, Qt::Key_A);
        QTest::keyClick(inn, Qt::Key_Period);
        QCOMPARE(inn->text(), QStringLiteral("123456789"));
    }

    // Each field stands beside the caption naming it; each box is captioned as the bit it sets in the number
    // its group composes (and the registration sends).
    void captionsAndBits()
    {
        // Each field is matched with the caption that captionOf finds for it on the page.
        const std::pair<const char *, const char *> fields[] = {
            {"edtINN", "ИНН:"},
            {"cbINNType", "Тип ИНН:"},
            {"edtKKTRegistrationNumber", "РНМ ККТ:"},
            {"edtAutomatNumber", "Номер автомата:"},
            {"cbTimeZone", "Час. зона расчета:"},
            {"cbReportTypeInt", "Тип отчета:"},
            {"cbReasonCode", "Код причины перерегистрации:"},
            {"edtRegistrationNumber", "Номер фискализации:"},
            {"edtTagNumber", "Номер тега:"},
            {"edtTaxType", "Код налогообложения:"},
            {"edtWorkMode", "Режим работы:"},
            {"edtWorkModeEx", "Расш. режим работы:"},
        };
        for (const auto &[field, caption] : fields)
            QCOMPARE(captionOf(page.get(), field), QString::fromUtf8(caption));

        // One check box: its object name, expected caption, the edit its group composes, and the
        // bit value it adds there.
        struct Box
        {
            const char *name;
            const char *caption;
            const char *edit;
            int value;
        };
        // Each group uses powers of two; the tax group has no entry for 8, matching
        // resultFillsTheForm where bit 3 has no box. Captions are compared exactly, trailing
        // spaces and asterisks included.
        const Box boxes[] = {
            {"chbTax0", "ОСН", "edtTaxType", 1},
            {"chbTax1", "УСН доход", "edtTaxType", 2},
            {"chbTax2", "УСН доход минус расход", "edtTaxType", 4},
            {"chbTax4", "ЕСХН", "edtTaxType", 16},
            {"chbTax5", "ПСН", "edtTaxType", 32},
            {"chbWorkmode0", "Шифрование", "edtWorkMode", 1},
            {"chbWorkMode1", "Автономный режим", "edtWorkMode", 2},
            {"chbWorkMode2", "Автоматический режим", "edtWorkMode", 4},
            {"chbWorkMode3", "Применение в сфере услуг", "edtWorkMode", 8},
            {"chbWorkMode4", "Режим БСО", "edtWorkMode", 16},
            {"chbWorkMode5", "Применение в Интернет ", "edtWorkMode", 32},
            {"chbWorkMode6", "ККТ в обществ. питании*", "edtWorkMode", 64},
            {"chbWorkMode7", "Опт. торговля с организациями и ИП*", "edtWorkMode", 128},
            {"chkWorkModeEx0", "Продажа подакцизн. товара", "edtWorkModeEx", 1},
            {"chkWorkModeEx1", "Проведение азартных игр", "edtWorkModeEx", 2},
            {"chkWorkModeEx2", "Проведение лотереи", "edtWorkModeEx", 4},
            {"chkWorkModeEx3", "Призн. устан. принтера в автомате", "edtWorkModeEx", 8},
            {"chkWorkModeEx4", "Торговля маркиров. товарами (1.2)", "edtWorkModeEx", 16},
            {"chkWorkModeEx5", "Ломбардная деятельность (1.2)", "edtWorkModeEx", 32},
            {"chkWorkModeEx6", "Страховая деятельность (1.2)", "edtWorkModeEx", 64},
            {"chkWorkModeEx7", "ККТ с торговым автоматом (1.2) *", "edtWorkModeEx", 128},
        };
        // Each box is clicked on and then off, so the next box starts from an empty group; the
        // edit equalling b.value alone also requires every listed box to start unchecked.
        for (const Box &b : boxes) {
            auto *box = c<QCheckBox>(b.name);
            QVERIFY2(placed(box), b.name);
            QCOMPARE(kit::CheckCaption(box), QString::fromUtf8(b.caption));
            box->click();
            QCOMPARE(c(b.edit)->text(), QString::number(b.value));
            box->click();
        }
    }

    // "Начать отчет о регистрации ККТ" sends the place of the report type chosen.
    void reportTypes()
    {
        // The item texts in order; the index of the chosen item is what the page sends as
        // ReportTypeInt.
        const char *const types[] = {"Отчет о регистрации ККТ",
                                     "Отчет об изменении параметров регистрации ККТ в связи с заменой ФН",
                                     "Отчет об изменении параметров регистрации ККТ без замены ФН"};
        auto *list = c<QComboBox>("cbReportTypeInt");
        for (int i = 0; i < 3; ++i) {
            list->setCurrentIndex(i);
            QCOMPARE(list->currentText(), QString::fromUtf8(types[i]));
            clearJournal();
            c<QPushButton>("btnFNBeginFiscalization")->click();
            // Beginning the report is a single driver call with no preparation writes.
            QCOMPARE(methods(), QStringList{QStringLiteral("FNBeginRegistrationReport")});
            // The property written for the last call must equal the chosen index, 0 to 2.
            QCOMPARE(Driver().journal().last().written("ReportTypeInt").toInt(), i);
        }
    }

    // Each re-registration reason sends the number its text begins with; the result read back names it as the
    // list does.
    void reregistrationReasons()
    {
        // Valid registration data lets the re-registration pass the page's input checks and reach
        // the driver.
        fillRegistrationData();
        auto *list = c<QComboBox>("cbReasonCode");
        // Four reasons, whose texts start with their numbers 1 to 4 in list order.
        QCOMPARE(list->count(), 4);
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            // The number is the text before the first point, e.g. "2" from an item beginning "2.".
            const QString number = list->currentText().section(QLatin1Char('.'), 0, 0);
            QCOMPARE(number, QString::number(i + 1));
            clearJournal();
            click(page.get(), "btnFNBuildReregistrationReport");
            const QString journal = journalText().join(QLatin1Char('\n'));
            // The trailing space in the pattern keeps "=1" from matching a longer number such as
            // "=12".
            QVERIFY2(journal.contains(QStringLiteral("RegistrationReasonCode=%1 ").arg(number)), qPrintable(journal));
            click(page.get(), "btnFNGetFiscalizationResult");
            // The result line joins the number and the text after ". ", e.g. "2, Замена ОФД" as in
            // the full result check below.
            const QString reported = l24("Код причины перерегистрации", number + ", " + list->currentText().section(". ", 1));
            QVERIFY2(memoLines(page.get()).contains(reported), qPrintable(reported));
        }
    }

    // Every property write before each call, in order, and the report's lines.
    void registration()
    {
        // A set-up storage with no documents, so the registration creates the first one.
        placeDevice(kFirstFamily, true);
        fillRegistrationData();
        // Index 2 is written as 3: the zone value is the list index plus one, as timeZoneKept also
        // shows with 4 to 5 and 0 to 1.
        c<QComboBox>("cbTimeZone")->setCurrentIndex(2);
        // Below the page's 10000, so the report call runs with the raised time-out and this value
        // must come back afterwards.
        Driver().setTimeout(5000);
        Memo()->setPlainText(QStringLiteral("an earlier report")); // replaced, not added to
        clearJournal();
        // Captures what the page shows on its status panel while the click runs.
        StatusPanel panel;
        click(page.get(), "btnFNFiscalization");
        // Each entry lists the properties set since the previous call and then the call: the time
        // zone first, then the data with model parameter 75, the automat number in table 24,
        // parameters 72 and 32, extended modes in table 18 field 21, the FFD version read from
        // table 17 field 17, the reason mask as a signed value, and the report with the raised
        // time-out.
        const QStringList expected = {
            "TableNumber=17 RowNumber=1 FieldNumber=66 ValueOfFieldInteger=3 WriteTable",
            "INN=7712345678 KKTRegistrationNumber=0000000007012345 TaxType=18 WorkMode=5 ModelParamNumber=75 ReadModelParamValue",
            "TableNumber=24 RowNumber=1 FieldNumber=1 ValueOfFieldString=AB12 WriteTable",
            "ModelParamNumber=72 ReadModelParamValue",
            "ModelParamNumber=32 ReadModelParamValue",
            "TableNumber=18 RowNumber=1 FieldNumber=21 ValueOfFieldInteger=17 WriteTable",
            "RowNumber=1 TableNumber=17 FieldNumber=17 ReadTable",
            "TableNumber=18 RowNumber=1 FieldNumber=22 ValueOfFieldInteger=-2147483647 WriteTable",
            "Timeout=10000 FNBuildRegistrationReport",
        };
        QCOMPARE(journalText(), expected);
        // The time-out is restored to the caller's 5000 after the report.
        QCOMPARE(Driver().Timeout(), 5000);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        const auto &doc = dev->fn.documents.last();
        QCOMPARE(doc.type, 1);
        QCOMPARE(doc.inn, QStringLiteral("7712345678"));
        // 0x11 is 17, the extended modes composed by fillRegistrationData.
        QCOMPARE(doc.workModeEx, 0x11);
        QCOMPARE(dev->tableValue(17, 1, 66).toInt(), 3);
        QCOMPARE(dev->tableValue(24, 1, 1).toString(), QStringLiteral("AB12"));
        // The earlier memo text is gone: the title, separator, document number and fiscal sign
        // make the whole memo.
        QCOMPARE(memoLines(page.get()), (QStringList{" Сформировать отчет о регистрации ККТ", separator(),
                                                     l24("Номер ФД", QString::number(doc.number)),
                                                     l24("Фискальный признак", QString::number(doc.fiscalSign))}));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A newcomer's road: reasons picked in the dialog, the re-registration built, the result read back.
    void reregistrationWithReasonsFromTheDialog()
    {
        fillRegistrationData();
        TTestPrompts prompts;
        // The scripted dialog checks two reason boxes and accepts; the page reads the mask back
        // from the dialog into the edit.
        prompts.dialogs.append([](QDialog &dialog) {
            dialog.findChild<QCheckBox *>(QStringLiteral("chk0"))->setChecked(true);
            dialog.findChild<QCheckBox *>(QStringLiteral("chk22"))->setChecked(true);
            return int(QDialog::Accepted);
        });
        // The edit is cleared to 0 first, so 2147483649 below can only have come from the dialog,
        // not from fillRegistrationData.
        c("edtReasonCodeEx")->setText(QStringLiteral("0"));
        click(page.get(), "btn1");
        QCOMPARE(prompts.log, QStringList{"Dialog: fmReasonCodes"});
        QCOMPARE(c("edtReasonCodeEx")->text(), QStringLiteral("2147483649"));

        clearJournal();
        click(page.get(), "btnFNBuildReregistrationReport");
        const QStringList journal = journalText();
        // Reason 2 is the default second item (index 1), and the data follow it in the same call's
        // writes.
        QVERIFY2(journal.value(0).startsWith("RegistrationReasonCode=2 INN=7712345678 "), qPrintable(journal.value(0)));
        // The mask is written as the same signed value as in the registration.
        QVERIFY(journal.contains("TableNumber=18 RowNumber=1 FieldNumber=22 ValueOfFieldInteger=-2147483647 WriteTable"));
        // No time-zone write appears: no zone was chosen in this case.
        QVERIFY(!journal.join('\n').contains("FieldNumber=66"));
        QCOMPARE(journal.last(), QStringLiteral("Timeout=10000 FNBuildReregistrationReport"));
        const auto doc = dev->fn.documents.last();
        // A re-registration leaves a document of type 11, the registration type 1.
        QCOMPARE(doc.type, 11);
        QCOMPARE(doc.reasonCodeEx, 2147483649u);
        QCOMPARE(memoLines(page.get()).value(0), QStringLiteral(" Сформировать отчет о перерегистрации"));

        // The form is cleared; the result fills it again.
        c<QCheckBox>("chbTax1")->click();
        c<QCheckBox>("chkWorkModeEx4")->click();
        c("edtINN")->clear();
        clearJournal();
        click(page.get(), "btnFNGetFiscalizationResult");
        QCOMPARE(methods(), (QStringList{"ReadModelParamValue", "FNGetFiscalizationResult"}));
        // The report lists every bit of each mask with yes or no, including ЕНВД and Патент, which
        // have no boxes on the form, and the reason mask with the two reasons the dialog checked.
        const QStringList expected = {
            " Запрос итогов фискализации ФН", separator(),
            l24("ИНН", "7712345678"), l24("ИНН ОФД", doc.innOFD), l24("Рег. номер ККТ", "0000000007012345"),
            l24("Код сист. налогообложения", "18"),
            b40("  ОСН", false), b40("  УСН доход", true), b40("  УСН доход минус расход", false),
            b40("  ЕНВД", false), b40("  ЕСХН", true), b40("  Патент", false),
            l24("Режим работы", "5"),
            b40("  Шифрование", true), b40("  Автономный режим", false), b40("  Автоматический режим", true),
            b40("  Применение в сфере услуг", false), b40("  Режим БСО", false), b40("  Применение в Интернет", false),
            b40("  ККТ в общественном питании", false), b40("  Оптовая торговля с организациями и ИП", false),
            l24("Расширенные признаки работы ККТ", "17"),
            b40("  Продажа подакцизного товара", true), b40("  Признак проведения азартных игр", false),
            b40("  Признак проведения лотереи", false), b40("  Признак установки принтера в автомате", false),
            b40("  Признак торговли маркиров. товарами (1.2)", true), b40("  Признак ломбардной деятельности (1.2)", false),
            b40("  Признак страховой деятельности (1.2)", false), b40("  ККТ с торговым автоматом (1.2)", false),
            l24("Дата", DateToStr(doc.dateTime)), l24("Время", TimeToStr(doc.dateTime)),
            l24("Код причины перерегистрации", "2, Замена ОФД"),
            l24("Код причины изменения сведений о ККТ", "2147483649"),
            b40("  Замена фискального накопителя", true), b40("  Иные причины", true),
            l24("Номер ФД", QString::number(doc.number)), l24("Фискальный признак", QString::number(doc.fiscalSign)),
        };
        QCOMPARE(memoLines(page.get()), expected);
        // The form is refilled from the answer: the INN, 18 and 17 in the edits, and the automat
        // number enabled because work mode 5 holds bit 4.
        QCOMPARE(c("edtINN")->text(), QStringLiteral("7712345678"));
        QCOMPARE(c("edtTaxType")->text(), QStringLiteral("18"));
        QCOMPARE(c("edtWorkModeEx")->text(), QStringLiteral("17"));
        QVERIFY(c<QCheckBox>("chkWorkModeEx4")->isChecked());
        QVERIFY(c("edtAutomatNumber")->isEnabled());
    }

    // The close box of the dialog leaves the typed value; a value the dialog cannot take is refused first.
    void reasonDialogCancelledOrRefused()
    {
        // With no dialog scripted, the dialog is closed without accepting and the typed 5 stays.
        TTestPrompts prompts;
        c("edtReasonCodeEx")->setText(QStringLiteral("5"));
        click(page.get(), "btn1");
        QCOMPARE(c("edtReasonCodeEx")->text(), QStringLiteral("5"));
        // The dialog was given the edit's value before it was shown.
        QCOMPARE(reasonCodes->GetCode(), 5u);

        ShownErrors errors;
        // 4294967296 is 2^32, one above the largest 32-bit mask; it is refused with a message
        // naming it, and no dialog opens, so the log still holds only the first one.
        c("edtReasonCodeEx")->setText(QStringLiteral("4294967296"));
        click(page.get(), "btn1");
        QCOMPARE(prompts.log.size(), 1); // no second dialog
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("4294967296")));
    }

    // The extended reason code is a 32-bit mask, read only where it is written (first family, FFD above
    // 1.05): there a larger, signed or missing value is refused before anything is written (time zone and
    // automat number included); elsewhere the field is not looked at and the registration goes on.
    void reasonCodeReadOnlyWhereWritten_data()
    {
        // ffd is the version number stored in table 17 field 17; the row names map 4, 3 and 2 to
        // FFD 1.2, 1.1 and 1.05.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<bool>("refused");
        // Refused rows are first-family ones with FFD above 1.05; the last two rows are the places
        // where the field is not read, so even an empty or malformed text passes.
        QTest::newRow("2^32") << "4294967296" << kFirstFamily << 4 << true;
        QTest::newRow("negative") << "-1" << kFirstFamily << 4 << true;
        QTest::newRow("not a number") << "12x" << kFirstFamily << 3 << true;
        QTest::newRow("empty") << "" << kFirstFamily << 4 << true;
        QTest::newRow("empty, FFD 1.05") << "" << kFirstFamily << 2 << false;
        QTest::newRow("not a number, second family") << "12x" << kSecondFamily << 4 << false;
    }
    void reasonCodeReadOnlyWhereWritten()
    {
        QFETCH(QString, text);
        QFETCH(int, model);
        QFETCH(int, ffd);
        QFETCH(bool, refused);
        // A set-up storage and the FFD version in the table the page reads, so the page's decision
        // depends only on model and version.
        placeDevice(model, true);
        dev->setTableValue(17, 1, 17, QVariant(qlonglong(ffd)));
        fillRegistrationData();
        c<QComboBox>("cbTimeZone")->setCurrentIndex(2);
        c("edtReasonCodeEx")->setText(text);
        clearJournal();
        ShownErrors errors;
        click(page.get(), "btnFNFiscalization");
        const QString journal = journalText().join('\n');
        // Field 22 is written in no row: refused rows stop before any write, and accepted rows are
        // ones where the mask is not written.
        QCOMPARE(journal.contains("FieldNumber=22"), false);
        if (refused) {
            QCOMPARE(errors.messages.size(), 1);
            QVERIFY(errors.messages.first().startsWith(QStringLiteral("Коды причин изменения сведений о ККТ")));
            // Refusal comes before the time-zone write and the automat number write, so the
            // journal has no WriteTable, no report, no document and an empty automat table.
            QVERIFY2(!journal.contains("WriteTable") && !journal.contains("Report"), qPrintable(journal));
            QCOMPARE(dev->fn.documents.size(), 0);
            QCOMPARE(dev->tableValue(24, 1, 1).toString(), QString());
        } else {
            QCOMPARE(errors.messages, QStringList());
            // Accepted rows still write the time zone (index 2, value 3) and build the
            // registration.
            QVERIFY(journal.contains("FieldNumber=66 ValueOfFieldInteger=3 WriteTable"));
            QCOMPARE(dev->fn.documents.last().type, 1);
        }
        QVERIFY(buttonsEnabled(page.get()));
        // The largest 32-bit mask, 4294967295, is taken as it is.
        QCOMPARE(ReasonCodeEx(QStringLiteral("4294967295")), 4294967295u);
    }

    // Which tables are written depends on the model's family and on the FFD version the register works with.
    void extendedModesByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<bool>("modes");
        QTest::addColumn<bool>("reasons");
        QTest::newRow("first family, FFD 1.2") << kFirstFamily << 4 << true << true;
        QTest::newRow("first family, FFD 1.1") << kFirstFamily << 3 << true << true;
        QTest::newRow("first family, FFD 1.05") << kFirstFamily << 2 << true << false;
        QTest::newRow("second family") << kSecondFamily << 4 << false << false;
    }
    void extendedModesByModel()
    {
        QFETCH(int, model);
        QFETCH(int, ffd);
        QFETCH(bool, modes);
        QFETCH(bool, reasons);
        // The storage keeps its default documents, and the re-registration appends type 11.
        placeDevice(model, false);
        dev->setTableValue(17, 1, 17, QVariant(qlonglong(ffd)));
        fillRegistrationData();
        clearJournal();
        click(page.get(), "btnFNBuildReregistrationReport");
        const QString journal = journalText().join('\n');
        // The extended modes are written, and the FFD version read, only for the first family; the
        // reasons only there when FFD is above 1.05.
        QCOMPARE(journal.contains("FieldNumber=21 ValueOfFieldInteger=17 WriteTable"), modes);
        QCOMPARE(journal.contains("FieldNumber=22"), reasons);
        QCOMPARE(journal.contains("TableNumber=17 FieldNumber=17 ReadTable"), modes);
        QCOMPARE(dev->fn.documents.last().type, 11);
    }

    // The time-out is raised for the report and put back whatever happens.
    void timeoutBracket_data()
    {
        // timeout is the driver's time-out before the click, fault a result injected into the
        // report call (0 for none), reportWrite the expected prefix of the last journal entry.
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reportWrite");
        QTest::newRow("raised") << 5000 << 0 << "Timeout=10000 ";
        QTest::newRow("raised, report fails") << 5000 << 2 << "Timeout=10000 ";
        // 20000 is not below 10000, so the page does not write Timeout and the entry has no
        // prefix.
        QTest::newRow("long enough") << 20000 << 0 << "";
    }
    void timeoutBracket()
    {
        QFETCH(int, timeout);
        QFETCH(int, fault);
        QFETCH(QString, reportWrite);
        // A second-family device keeps the journal to the registration's shorter path.
        placeDevice(kSecondFamily, true);
        fillRegistrationData();
        if (fault)
            Driver().injectResult(Method::FNBuildRegistrationReport, fault);
        Driver().setTimeout(timeout);
        clearJournal();
        StatusPanel panel;
        click(page.get(), "btnFNFiscalization");
        QCOMPARE(journalText().last(), reportWrite + QStringLiteral("FNBuildRegistrationReport"));
        // The starting time-out is restored whether the report succeeded or failed.
        QCOMPARE(Driver().Timeout(), timeout);
        // The status result starts with the result code in parentheses, "(0)" on success.
        QCOMPARE(panel.result.startsWith(QStringLiteral("(%1)").arg(fault)), true);
        // A failed report leaves only the title and separator; a successful one adds the document
        // number and fiscal sign.
        QCOMPARE(memoLines(page.get()).size(), fault ? 2 : 4);
        QVERIFY(buttonsEnabled(page.get()));
    }

    void innCheck_data()
    {
        // The type is chosen by its text: the length checked must be the one the item names.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("message");
        const QString legal = QStringLiteral("ЮР. лицо (10 цифр)");
        const QString person = QStringLiteral("ИП (12 цифр)");
        QTest::newRow("legal entity, 12 digits") << legal << "123456789012" << "Длина ИНН должна быть 10 символов";
        QTest::newRow("person, 10 digits") << person << "1234567890" << "Длина ИНН должна быть 12 символов";
        QTest::newRow("legal entity, a point") << legal << "77123.5678" << "ИНН должен состоять только из цифр";
        QTest::newRow("person, a letter") << person << "77123456789O" << "ИНН должен состоять только из цифр";
    }
    void innCheck()
    {
        QFETCH(QString, type);
        QFETCH(QString, inn);
        QFETCH(QString, message);
        c("edtINN")->setText(inn);
        auto *innType = c<QComboBox>("cbINNType");
        innType->setCurrentIndex(innType->findText(type));
        // The text must exist in the list; a missing item would give index -1.
        QVERIFY(innType->currentIndex() >= 0);
        // Kept text proves a refused check leaves the memo untouched.
        Memo()->setPlainText(QStringLiteral("kept"));
        clearJournal();
        ShownErrors errors;
        StatusPanel panel;
        click(page.get(), "btnFNFiscalization");
        // Only the check's message: no driver call, no status panel started, and the memo
        // unchanged.
        QCOMPARE(errors.messages, QStringList{message});
        QCOMPARE(methods(), QStringList());
        QCOMPARE(panel.starts, 0);
        QCOMPARE(memoLines(page.get()), QStringList{"kept"});
    }

    // The work modes that need the storage's OSU support ask first; Cancel sends nothing more.
    void osuQuestion_data()
    {
        // statusFault is a result injected into the OSU status query, osuStatus the storage's
        // answer, firstLine the expected first line of the warning (empty when no warning is
        // expected).
        QTest::addColumn<int>("statusFault");
        QTest::addColumn<int>("osuStatus");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("storage without OSU") << 0 << 255 << "ФН не поддерживает ОСУ.";
        QTest::newRow("firmware without the command") << 55 << 0 << "Текущая прошивка ККТ ";
        QTest::newRow("firmware refusing the parameters") << 51 << 0 << "Текущая прошивка ККТ ";
        QTest::newRow("supported") << 0 << 1 << "";
    }
    void osuQuestion()
    {
        QFETCH(int, statusFault);
        QFETCH(int, osuStatus);
        QFETCH(QString, firstLine);
        fillRegistrationData();
        // Catering mode is one of the modes the warning lists, so checking it makes the page query
        // the storage's OSU support.
        c<QCheckBox>("chbWorkMode6")->click();
        dev->fn.osuSupportStatus = osuStatus;
        if (statusFault)
            Driver().injectResult(Method::FNGetOSUSupportStatus, statusFault, -1);
        // No buttons are scripted, so the message is answered with its default button, Cancel.
        TTestPrompts prompts; // Cancel is the default button
        clearJournal();
        click(page.get(), "btnFNBeginFiscalization");
        // A supported storage gets no warning and the report begins right after the status query.
        if (firstLine.isEmpty()) {
            QVERIFY(prompts.messages.isEmpty());
            QCOMPARE(methods(), (QStringList{"FNGetOSUSupportStatus", "FNBeginRegistrationReport"}));
            return;
        }
        QCOMPARE(prompts.messages.size(), 1);
        const TMessageRequest &m = prompts.messages.first();
        QCOMPARE(m.title, QStringLiteral("Внимание"));
        QCOMPARE(m.icon, QMessageBox::Warning);
        QCOMPARE(m.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(m.defaultButton, QMessageBox::Cancel);
        // The text's lines are split on "\r\n"; the first varies with the case and the second is
        // skipped, the rest must match exactly.
        const QStringList lines = m.text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), firstLine);
        QCOMPARE(lines.mid(2), (QStringList{" ККТ в обществ. питании,", " Опт. торговля с организациями и ИП,",
                                            " ККТ с торговым автоматом.", "Продолжить в любом случае?"}));
        // After Cancel only the status query has been sent.
        QCOMPARE(methods(), QStringList{"FNGetOSUSupportStatus"});
        // Cancel stops the report's building too, a registration's as a re-registration's.
        for (const char *button : {"btnFNFiscalization", "btnFNBuildReregistrationReport"}) {
            clearJournal();
            click(page.get(), button);
            QCOMPARE(methods(), QStringList{"FNGetOSUSupportStatus"});
        }
        QCOMPARE(prompts.messages.size(), 3);
        // OK goes on.
        prompts.buttons.append(QMessageBox::Ok);
        clearJournal();
        click(page.get(), "btnFNBeginFiscalization");
        QCOMPARE(journalText().last(), QStringLiteral("ReportTypeInt=0 FNBeginRegistrationReport"));
    }

    // A failing time-zone write is reported (status panel and message) and nothing else is sent.
    void timeZoneWriteFailureReported()
    {
        placeDevice(kFirstFamily, true);
        fillRegistrationData();
        // The last of the eleven zones, index 10, is written as 11.
        c<QComboBox>("cbTimeZone")->setCurrentIndex(10);
        // 0x93 is 147, the code the error message and the status panel show.
        Driver().injectResult(Method::WriteTable, 0x93);
        clearJournal();
        ShownErrors errors;
        StatusPanel panel;
        click(page.get(), "btnFNFiscalization");
        // The failed zone write is the only call: nothing after it is sent.
        QCOMPARE(journalText(), QStringList{"TableNumber=17 RowNumber=1 FieldNumber=66 ValueOfFieldInteger=11 WriteTable"});
        QCOMPARE(errors.messages, QStringList{"Не удалось записать часовую зону: (147) Таблица или поле не поддерживаются"});
        QCOMPARE(panel.result, QStringLiteral("(147) Таблица или поле не поддерживаются"));
        QVERIFY(buttonsEnabled(page.get()));
        QCOMPARE(dev->fn.documents.size(), 0);
    }

    // A refused read of the automat number's table, or a refused write of the number, ends the registration
    // there: nothing goes to the table an earlier answer named, no report is built.
    void automatNumberRefused_data()
    {
        // method is the call made to fail, journal the calls expected up to and including that
        // failure.
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("journal");
        const QString read = QStringLiteral("INN=7712345678 KKTRegistrationNumber=0000000007012345 TaxType=18 WorkMode=5 "
                                            "ModelParamNumber=75 ReadModelParamValue");
        // The failing read ends the list; the automat number write never appears.
        QTest::newRow("table read") << int(Method::ReadModelParamValue) << QStringList{read};
        // When the write fails, the read and the write are there, but no later table write or
        // report.
        QTest::newRow("number write") << int(Method::WriteTable)
            << QStringList{read, "TableNumber=24 RowNumber=1 FieldNumber=1 ValueOfFieldString=AB12 WriteTable"};
    }
    void automatNumberRefused()
    {
        QFETCH(int, method);
        QFETCH(QStringList, journal);
        placeDevice(kFirstFamily, true);
        fillRegistrationData();
        // 0x33 is 51, the code the status result begins with.
        Driver().injectResult(Method(method), 0x33);
        clearJournal();
        StatusPanel panel;
        click(page.get(), "btnFNFiscalization");
        QCOMPARE(journalText(), journal);
        QVERIFY2(panel.result.startsWith(QStringLiteral("(51) ")), qPrintable(panel.result));
        QCOMPARE(dev->fn.documents.size(), 0);
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The user's time zone stays when a work mode is clicked, the page is shown again or a result fills the
    // boxes; it is written with the next registration.
    void timeZoneKept()
    {
        auto *zone = c<QComboBox>("cbTimeZone");
        // A zone chosen before the clicks, the hide and show and the result read below, none of
        // which may change it.
        zone->setCurrentIndex(4);
        c<QCheckBox>("chbWorkMode3")->click();
        c<QCheckBox>("chkWorkModeEx1")->click();
        page->hide();
        page->show();
        click(page.get(), "btnFNGetFiscalizationResult");
        QCOMPARE(memoLines(page.get()).value(0), QStringLiteral(" Запрос итогов фискализации ФН"));
        QCOMPARE(zone->currentIndex(), 4);
        // A fresh second-family device with set-up storage, so the registration goes ahead and its
        // first call is the zone write.
        placeDevice(kSecondFamily, true);
        fillRegistrationData();
        clearJournal();
        click(page.get(), "btnFNFiscalization");
        // Index 4 is written as 5.
        QCOMPARE(journalText().value(0), QStringLiteral("TableNumber=17 RowNumber=1 FieldNumber=66 ValueOfFieldInteger=5 WriteTable"));
        // The first zone of the list is written too (as 1).
        zone->setCurrentIndex(0);
        clearJournal();
        click(page.get(), "btnFNFiscalization");
        QCOMPARE(journalText().value(0), QStringLiteral("TableNumber=17 RowNumber=1 FieldNumber=66 ValueOfFieldInteger=1 WriteTable"));
    }

    // Without an OFD INN or extended modes in the answer the page reads them from the storage's table (first
    // family only); the result by number takes the answer as it is.
    void resultFallbacks_data()
    {
        // model and button pick the device and the request; innOFD and modesEx are the values
        // expected in the report; modesRefused makes the second table read fail.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("innOFD");
        QTest::addColumn<QString>("modesEx");
        QTest::addColumn<bool>("modesRefused");
        QTest::newRow("first family") << kFirstFamily << "btnFNGetFiscalizationResult" << "7712345678" << "5" << false;
        QTest::newRow("second family") << kSecondFamily << "btnFNGetFiscalizationResult" << "" << "0" << false;
        // By number, the empty fields in the answer stay as they are, with no table reads to fill
        // them.
        QTest::newRow("by number") << kFirstFamily << "btnFNGetFiscalizationResultByNumber" << "" << "0" << false;
        // The extended modes' field refused: none of them (not the excise goods of bit 0).
        QTest::newRow("modes field refused") << kFirstFamily << "btnFNGetFiscalizationResult" << "7712345678" << "0" << true;
    }
    void resultFallbacks()
    {
        QFETCH(int, model);
        QFETCH(QString, button);
        QFETCH(QString, innOFD);
        QFETCH(QString, modesEx);
        QFETCH(bool, modesRefused);
        placeDevice(model, false);
        // The simulator's first document is the registration; clearing its OFD INN and extended
        // modes forces the fallback, and the trailing spaces show where the page trims.
        auto &reg = dev->fn.documents.first();
        reg.innOFD.clear();
        reg.workModeEx = 0;
        reg.inn = QStringLiteral("770000000012 ");
        reg.rnm = QStringLiteral("0000000001000321 ");
        // The values the fallback reads: the OFD INN in table 18 field 12 and the extended modes
        // in field 21.
        dev->setTableValue(18, 1, 12, QStringLiteral("7712345678"));
        dev->setTableValue(18, 1, 21, QVariant(qlonglong(5)));
        if (modesRefused)
            Driver().injectSequence(Method::ReadTable, {0, 0x33}); // the OFD INN's read, then the modes' one
        click(page.get(), qPrintable(button));
        const QStringList lines = memoLines(page.get());
        QCOMPARE(lines.value(3), l24("ИНН ОФД", innOFD));
        QVERIFY(lines.contains(l24("Расширенные признаки работы ККТ", modesEx)));
        QCOMPARE(lines.value(0), button.endsWith("ByNumber") ? QStringLiteral(" Запрос итогов фискализации ФН по номеру")
                                                             : QStringLiteral(" Запрос итогов фискализации ФН"));
        // The first registration has no reason: the number and nothing after the comma.
        QVERIFY(lines.contains(l24("Код причины перерегистрации", "0, ")));
        // The result by number trims the INN; the last result keeps its trailing space, while the
        // registration number is trimmed in both.
        QCOMPARE(c("edtINN")->text(), button.endsWith("ByNumber") ? QStringLiteral("770000000012") : QStringLiteral("770000000012 "));
        QCOMPARE(c("edtKKTRegistrationNumber")->text(), QStringLiteral("0000000001000321"));
    }

    // A result sets the boxes and the composed edits the next registration sends: the boxes checked before go,
    // and the abolished tax system (bit 3), which has no box, is shown in the report but not kept in the edit.
    void resultFillsTheForm()
    {
        auto &reg = dev->fn.documents.first();
        // 0x2A is 42, bits 2, 8 and 32; 0x0C is 12, bits 4 and 8; 0x82 is 130, bits 2 and 128.
        reg.taxType = 0x2A;
        reg.workMode = 0x0C;
        reg.workModeEx = 0x82;
        // Boxes checked before the read, which the answer does not set, must be cleared by it.
        c<QCheckBox>("chbTax0")->click();
        c<QCheckBox>("chbWorkmode0")->click();
        c<QCheckBox>("chkWorkModeEx0")->click();
        click(page.get(), "btnFNGetFiscalizationResult");
        const QStringList lines = memoLines(page.get());
        QVERIFY(lines.contains(l24("Код сист. налогообложения", "42")));
        QVERIFY(lines.contains(b40("  ЕНВД", true)));
        // 42 without bit 8, which has no box: 2 + 32 = 34.
        QCOMPARE(c("edtTaxType")->text(), QStringLiteral("34"));
        QCOMPARE(c("edtWorkMode")->text(), QStringLiteral("12"));
        QCOMPARE(c("edtWorkModeEx")->text(), QStringLiteral("130"));
        QVERIFY(!c<QCheckBox>("chbTax0")->isChecked() && c<QCheckBox>("chbTax1")->isChecked());
        QVERIFY(c<QCheckBox>("chbTax5")->isChecked());
        QVERIFY(!c<QCheckBox>("chbWorkmode0")->isChecked() && c<QCheckBox>("chbWorkMode3")->isChecked());
        QVERIFY(c<QCheckBox>("chkWorkModeEx7")->isChecked() && !c<QCheckBox>("chkWorkModeEx0")->isChecked());
        // Work mode 12 includes bit 4, so the automat number edit is enabled.
        QVERIFY(c("edtAutomatNumber")->isEnabled());
    }

    // A refused request shows nothing and fills nothing in: the driver's properties still hold an earlier answer.
    void resultRefused_data()
    {
        // button is the request clicked, journal the calls it must make: the number typed alone,
        // or a model parameter read and the request.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("journal");
        QTest::newRow("by number") << "btnFNGetFiscalizationResultByNumber"
                                   << QStringList{"RegistrationNumber=7 FNGetFiscalizationResultByNumber"};
        QTest::newRow("the last") << "btnFNGetFiscalizationResult"
                                  << QStringList{"ModelParamNumber=72 ReadModelParamValue", "FNGetFiscalizationResult"};
    }
    void resultRefused()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, journal);
        // A successful read first leaves an answer in the driver's properties; the storage is then
        // emptied so the next request finds no registration.
        click(page.get(), "btnFNGetFiscalizationResult"); // an earlier answer, then a storage with no registration
        dev->fn.documents.clear();
        c("edtRegistrationNumber")->setText(QStringLiteral("7"));
        // The typed INN must survive the refused request.
        c("edtINN")->setText(QStringLiteral("7701234560"));
        clearJournal();
        StatusPanel panel;
        click(page.get(), qPrintable(button));
        QCOMPARE(journalText(), journal);
        // The memo is empty: nothing from the earlier answer is shown.
        QCOMPARE(memoLines(page.get()), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(8) Нет запрошенных данных"));
        QCOMPARE(c("edtINN")->text(), QStringLiteral("7701234560"));
    }

    // The registration document as text and one of its tags as hex; a failed read shows nothing of an earlier one.
    void registrationDocumentAndTag()
    {
        c("edtRegistrationNumber")->setText(QStringLiteral("1"));
        clearJournal();
        click(page.get(), "btnReadRegistrationDoc");
        // The document is asked for as the registration type, with tag numbers shown, by the
        // number typed.
        QCOMPARE(journalText(), QStringList{"RequestDocumentType=1 ShowTagNumber=true RegistrationNumber=1 FNGetDocumentAsString"});
        const QStringList text = memoLines(page.get());
        QCOMPARE(text.value(0), QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ"));
        // The user INN line is shown with its tag number in brackets.
        QVERIFY(text.contains(QStringLiteral("[1018] ИНН ПОЛЬЗОВАТЕЛЯ: ") + dev->inn));

        c("edtTagNumber")->setText(QStringLiteral("1062"));
        clearJournal();
        click(page.get(), "btnReadRegistrationTag");
        QCOMPARE(journalText(), QStringList{"TagNumber=1062 RegistrationNumber=1 FNRequestRegistrationTLV"});
        QCOMPARE(memoLines(page.get()), QStringList{"26 04 01 00 01"}); // tag 1062, length 1, taxes 1

        // The driver's properties still hold the earlier answers: a failed read must not show them.
        Driver().injectResult(Method::FNGetDocumentAsString, 8);
        click(page.get(), "btnReadRegistrationDoc");
        QCOMPARE(memoLines(page.get()), QStringList());
        click(page.get(), "btnReadRegistrationTag");
        QCOMPARE(memoLines(page.get()), QStringList{"26 04 01 00 01"});
        // A tag the registration does not hold is answered with 8 and shows nothing, not the
        // earlier bytes.
        c("edtTagNumber")->setText(QStringLiteral("1999"));
        StatusPanel panel;
        click(page.get(), "btnReadRegistrationTag");
        QCOMPARE(memoLines(page.get()), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(8) Нет запрошенных данных"));

        // The registration asked for is the number typed (not the flag beside it).
        c("edtRegistrationNumber")->setText(QStringLiteral("2"));
        clearJournal();
        click(page.get(), "btnReadRegistrationDoc");
        QCOMPARE(journalText(), QStringList{"RequestDocumentType=1 ShowTagNumber=true RegistrationNumber=2 FNGetDocumentAsString"});
    }

private:
    // The page's memo, used to seed text that a case expects to be replaced or kept.
    QPlainTextEdit *Memo() { return control<QPlainTextEdit>(page.get(), "Memo"); }
    // Gives the cases direct access to the page's static parser of the reason mask text.
    static quint32 ReasonCodeEx(const QString &text) { return TfmFNFiscalization::ReasonCodeExValue(text); }
};

// Builds the test program's main, which runs every private slot of the class as a case.
QTEST_MAIN(tst_fmuFNFiscalization)
#include "tst_fmuFNFiscalization.moc"
