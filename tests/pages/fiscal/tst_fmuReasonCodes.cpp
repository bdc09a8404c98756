// The reason-codes dialog: one box per reason with its bit and caption, the mask set and read (bits without
// a box kept), a click on a wrapped caption, the wheel, OK and the close box, and the boxes kept in the
// settings under the dialog's name.
#include "FormKit.h"
#include "TestEnvironment.h"
#include "fmuReasonCodes.h"
#include "untPages.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

using namespace tessarin;

class tst_fmuReasonCodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        OpenParamsKey()->clear();
    }

    void boxesAndCaptions()
    {
        TfmReasonCodes d;
        QCOMPARE(d.objectName(), QStringLiteral("fmReasonCodes"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Коды причин изменения сведений о ККТ"));
        QCOMPARE(d.findChildren<QCheckBox *>().size(), 23);
        for (int i = 0; i < 23; ++i) {
            auto *box = d.findChild<QCheckBox *>(QStringLiteral("chk%1").arg(i));
            QVERIFY(box);
            QCOMPARE(box->property("Tag").toInt(), i < 22 ? i : 31);
        }
        const auto caption = [&d](int i) { return kit::CheckCaption(d.findChild<QCheckBox *>(QStringLiteral("chk%1").arg(i))); };
        QCOMPARE(caption(0), QStringLiteral("1. Замена фискального накопителя"));
        QCOMPARE(caption(21), QStringLiteral("22. Изменение версии ФФД"));
        QCOMPARE(caption(22), QStringLiteral("32. Иные причины"));
        // Each box stands for its own reason: a fragment found in that box's caption and in no other.
        const char *const reasons[] = {
            "Замена фискального накопителя", "Замена оператора фискальных данных",
            "Изменение наименования пользователя", "Изменение адреса",
            "из автономного режима", "из режима передачи данных",
            "Изменение версии модели", "перечня систем налогообложения",
            "номера автоматического устройства", "из автоматического режима",
            "из неавтоматического режима", "из режима, не позволяющего формировать БСО",
            "из режима, позволяющего формировать БСО", "из режима расчетов в сети Интернет",
            "из режима, позволяющего печатать", "из режима, позволяющего оказывать",
            "из режима, не позволяющего оказывать", "из режима, позволяющего применять ККТ при приеме ставок",
            "из режима, не позволяющего применять ККТ при приеме ставок",
            "из режима, позволяющего применять ККТ при приеме денежных",
            "из режима, не позволяющего применять ККТ при приеме денежных", "Изменение версии ФФД",
            "Иные причины"};
        for (int r = 0; r < 23; ++r) {
            QList<int> boxes;
            for (int i = 0; i < 23; ++i)
                if (caption(i).contains(QString::fromUtf8(reasons[r])))
                    boxes.append(i);
            QCOMPARE(boxes, QList<int>{r});
        }
        // The captions wrap: they stand in word-wrapped labels.
        auto *wrapped = d.findChild<QLabel *>(QStringLiteral("chk13Caption"));
        QVERIFY(wrapped && wrapped->wordWrap());
        QVERIFY(caption(13).startsWith(QStringLiteral("14. Перевод ККТ из режима расчетов в сети Интернет")));
        QVERIFY(d.findChild<QPushButton *>(QStringLiteral("btnOk"))->isDefault());
    }

    void setAndGetCode_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QList<int>>("checkedBoxes");
        QTest::addColumn<quint32>("result");
        QTest::newRow("none") << 0u << QList<int>{} << 0u;
        QTest::newRow("bits 0 and 31") << 2147483649u << QList<int>{0, 22} << 2147483649u;
        QTest::newRow("bits 5, 13, 21") << quint32((1u << 5) | (1u << 13) | (1u << 21)) << QList<int>{5, 13, 21}
                                        << quint32((1u << 5) | (1u << 13) | (1u << 21));
        // Bits 22 to 30 have no box: they are not shown, and they come back unchanged.
        QTest::newRow("bit 22 only") << 4194304u << QList<int>{} << 4194304u;
        QTest::newRow("every bit") << 0xFFFFFFFFu
                                   << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}
                                   << 0xFFFFFFFFu;
    }
    void setAndGetCode()
    {
        QFETCH(quint32, code);
        QFETCH(QList<int>, checkedBoxes);
        QFETCH(quint32, result);
        TfmReasonCodes d;
        d.SetCode(0x7FFFFFFF); // something else first: every box is set anew
        d.SetCode(code);
        QList<int> checked;
        for (int i = 0; i < 23; ++i)
            if (d.findChild<QCheckBox *>(QStringLiteral("chk%1").arg(i))->isChecked())
                checked.append(i);
        QCOMPARE(checked, checkedBoxes);
        QCOMPARE(d.GetCode(), result);
        QCOMPARE(d.FindCheckBox(31), d.findChild<QCheckBox *>(QStringLiteral("chk22")));
        QCOMPARE(d.FindCheckBox(25), nullptr);
    }

    void boxesChangedByTheUser()
    {
        TfmReasonCodes d;
        d.SetCode(1u << 25);
        d.findChild<QCheckBox *>(QStringLiteral("chk1"))->click();
        // A click on the text of a wrapped caption toggles its box.
        auto *label = d.findChild<QLabel *>(QStringLiteral("chk20Caption"));
        d.show();
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(d.findChild<QCheckBox *>(QStringLiteral("chk20"))->isChecked());
        QCOMPARE(d.GetCode(), (1u << 25) | (1u << 1) | (1u << 20));
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(d.GetCode(), (1u << 25) | (1u << 1));
    }

    void okAndCloseBox()
    {
        TfmReasonCodes d;
        d.open();
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        d.open();
        d.close(); // the window's close box
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // The wheel scrolls the boxes up and down, with Shift sideways, also over the rest of the dialog.
    void wheel()
    {
        TfmReasonCodes d;
        d.setMinimumWidth(0); // narrower than it opens: the boxes scroll sideways too
        d.resize(400, 200);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *scroll = d.findChild<QScrollArea *>(QStringLiteral("scrlbx"));
        QScrollBar *v = scroll->verticalScrollBar();
        QScrollBar *h = scroll->horizontalScrollBar();
        QVERIFY(v->maximum() > 0 && h->maximum() > 0);
        const QPoint at = scroll->viewport()->rect().center();
        auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
            QWheelEvent event(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(scroll->viewport(), &event);
        };
        wheel(-120, Qt::NoModifier);
        QCOMPARE(v->value(), 120);
        QCOMPARE(h->value(), 0);
        wheel(-60, Qt::ShiftModifier);
        QCOMPARE(h->value(), qMin(60, h->maximum()));
        QCOMPARE(v->value(), 120);
        wheel(120, Qt::NoModifier);
        QCOMPARE(v->value(), 0);
        // Beside the boxes (the row of the OK button), the dialog's own wheel scrolls them.
        const QPoint below(10, d.height() - 10);
        QWheelEvent beside(below, d.mapToGlobal(below), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(&d, &beside);
        QCOMPARE(v->value(), 120);
        // Only the wheel is taken from the boxes' area: a key goes on to the dialog (Escape closes it).
        d.open();
        QTest::keyClick(scroll->viewport(), Qt::Key_Escape);
        QCOMPARE(v->value(), 120);
        QVERIFY(!d.isVisible());
    }

    void boxesKeptBetweenRuns()
    {
        {
            TfmReasonCodes d;
            d.SetCode((1u << 3) | (1u << 31));
        }
        TfmReasonCodes again;
        QCOMPARE(again.GetCode(), (1u << 3) | (1u << 31));
        const std::unique_ptr<QSettings> s = OpenParamsKey();
        QCOMPARE(s->value(QStringLiteral("fmReasonCodes.scrlbx.pnlCodes.chk22")).toInt(), 1);
        QCOMPARE(s->value(QStringLiteral("fmReasonCodes.scrlbx.pnlCodes.chk2")).toInt(), 0);
    }
};

QTEST_MAIN(tst_fmuReasonCodes)
#include "tst_fmuReasonCodes.moc"
