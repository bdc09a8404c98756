/*
 * Lets the user choose tax systems, work modes, extended work modes, agent flags, the automat
 * number, reason codes and a time zone for a registration. Each group of check boxes stands for
 * the bits of one value. FillPage first shows the choices already stored in the controller's
 * RegParams, then reads what is not yet chosen from the register in one driver step and lays it
 * over them. FormShow then enables, hides or clears boxes by the FFD value and the registration
 * kind. Next checks the choices, warns about OSU support when an OSU mode is ticked, writes a
 * chosen time zone to the register, and only then stores every choice in RegParams and points the
 * wizard at the fiscalization page.
 */
#include "fmuWorkMode.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "fmuReasonCodes.h"
#include "untController.h"
#include "untDriver.h"
#include "untConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <exception>
#include <optional>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

// Compared with RegParams.FFD: the agent boxes are in use only for this value, while this file
// treats any FFD value above 3 as FFD 1.2.
constexpr int kFFD105 = 2;
// Index of the empty last time-zone item, one past the eleven named zones at indices 0 to 10;
// while it is selected, Next writes no zone.
constexpr int kEmptyZone = 11;

// One hint per named zone, in the combo's order. QT_TRANSLATE_NOOP only marks the texts for
// translation; TimeZoneHint translates them when asked.
const char *const kZoneHints[] = {
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "1-я часовая зона (МСК-1, московское время минус 1 час, UTC+2):\r\nКалининградская область"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "2-я часовая зона (МСК, московское время, UTC+3):\r\nРеспублика Адыгея (Адыгея), Республика Дагестан, Донецкая Народная Республика, Республика Ингушетия,\r\nКабардино-Балкарская Республика, Республика Калмыкия, Карачаево-Черкесская Республика\r\nРеспублика Карелия, Республика Коми, Республика Крым, Луганская Народная Республика,\r\nРеспублика Марий Эл, Республика Мордовия, Республика Северная Осетия - Алания,\r\nРеспублика Татарстан (Татарстан), Чеченская Республика, Чувашская Республика - Чувашия,\r\nКраснодарский край, Ставропольский край, Архангельская область, Белгородская область,\r\nБрянская область, Владимирская область, Волгоградская область, Вологодская область,\r\nВоронежская область, Запорожская область, Ивановская область, Калужская область,\r\nКировская область, Костромская область, Курская область, Ленинградская область,\r\nЛипецкая область, Московская область, Мурманская область, Нижегородская область,\r\nНовгородская область, Орловская область, Пензенская область, Псковская область,\r\nРостовская область, Рязанская область, Смоленская область, Тамбовская область,\r\nТверская область, Тульская область, Херсонская область, Ярославская область,\r\nгорода федерального значения Москва, Санкт-Петербург, Севастополь и Ненецкий автономный округ"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "3-я часовая зона (МСК+1, московское время плюс 1 час, UTC+4):\r\nУдмуртская Республика, Астраханская область, Самарская область, Саратовская область и Ульяновская область"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "4-я часовая зона (МСК+2, московское время плюс 2 часа, UTC+5):\r\nРеспублика Башкортостан, Пермский край, Курганская область,\r\nОренбургская область, Свердловская область, Тюменская область,\r\nЧелябинская область, Ханты-Мансийский автономный округ - Югра и Ямало-Ненецкий автономный округ"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "5-я часовая зона (МСК+3, московское время плюс 3 часа, UTC+6): Омская область"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "6-я часовая зона (МСК+4, московское время плюс 4 часа, UTC+7):\r\nРеспублика Алтай, Республика Тыва, Республика Хакасия, Алтайский край,\r\nКрасноярский край, Кемеровская область, Новосибирская область и Томская область"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "7-я часовая зона (МСК+5, московское время плюс 5 часов, UTC+8): Республика Бурятия и Иркутская область"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "8-я часовая зона (МСК+6, московское время плюс 6 часов, UTC+9):\r\nРеспублика Саха (Якутия) (Алданский, Амгинский, Анабарский,\r\nБулунский, Верхневилюйский, Вилюйский, Горный, Жиганский национальный эвенкийский,\r\nКобяйский, Ленский, Мегино-Кангаласский, Мирнинский, Намский, Нерюнгринский,\r\nНюрбинский, Олекминский, Оленекский эвенкийский национальный, Сунтарский,\r\nТаттинский, Томпонский, Усть-Алданский, Усть-Майский, Хангаласский,\r\nЧурапчинский и Эвено-Бытантайский улусы (районы), город республиканского значения Якутск), Забайкальский край и Амурская область"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "9-я часовая зона (МСК+7, московское время плюс 7 часов, UTC+10):\r\nРеспублика Саха (Якутия) (Верхоянский, Оймяконский и Усть-Янский улусы (районы),\r\nПриморский край, Хабаровский край и Еврейская автономная область"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "10-я часовая зона (МСК+8, московское время плюс 8 часов, UTC+11):\r\nРеспублика Саха (Якутия) (Абыйский, Аллаиховский, Верхнеколымский,\r\nМомский, Нижнеколымский и Среднеколымский улусы (районы),\r\nМагаданская область, Сахалинская область"),
    QT_TRANSLATE_NOOP("orvelle::TfmWorkMode", "11-я часовая зона (МСК+9, московское время плюс 9 часов, UTC+12): Камчатский край и Чукотский автономный округ"),
};

// For example, Bit(6, 1) is true and Bit(6, 0) is false.
bool Bit(int value, int bit) { return (value >> bit) & 1; }

// Packs the first count boxes into a byte, with box i giving bit i: boxes 0 and 2 ticked give 1 +
// 4 = 5. Callers pass 4, 6, 7 or 8; any bit from 8 up would not fit the quint8.
quint8 Collect(const QCheckBox *const *boxes, int count)
{
    quint8 value = 0;
    for (int bit = 0; bit < count; ++bit)
        if (boxes[bit]->isChecked())
            value |= quint8(1u << bit);
    return value;
}

} // namespace

TfmWorkMode::TfmWorkMode(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmWorkMode"));
    setWindowTitle(tr("Тип налогообложения и режим работы ККТ"));

    lblTax = kit::Label(this, "lblTax", tr("Системы налогообложения"));
    chkTax0 = kit::Check(this, "chkTax0", tr("ОСН"));
    chkTax1 = kit::Check(this, "chkTax1", tr("УСН доход"));
    chkTax2 = kit::Check(this, "chkTax2", tr("УСН доход минус расход"));
    chkTax4 = kit::Check(this, "chkTax4", tr("ЕСХН"));
    chkTax5 = kit::Check(this, "chkTax5", tr("ПСН"));

    lblWorkMode = kit::Label(this, "lblWorkMode", tr("Режим работы"));
    const QString modes[] = {tr("Шифрование"), tr("Автономный режим"), tr("Автоматический режим"),
                             tr("Применение в сфере услуг"), tr("Режим БСО"), tr("Применение в Интернет"),
                             tr("ККТ в общественном питании (ФФД 1.2 + ОСУ)"),
                             tr("Опт. торговля с организациями и ИП (ФФД 1.2 + ОСУ)")};
    // Box i of the eight work modes stands for bit i of the work-mode value; the same rule holds
    // for the extended modes and the seven agent boxes below.
    for (int i = 0; i < 8; ++i)
        chkWorkMode[i] = kit::Check(this, QStringLiteral("chkWorkMode%1").arg(i).toLatin1().constData(), modes[i]);

    const QString modesEx[] = {tr("Продажа подакцизных товаров"), tr("Проведение азартных игр"), tr("Проведение лотереи"),
                               tr("Установка принтера в автомате"), tr("Торговля маркиров. товарами (ФФД 1.2)"),
                               tr("Ломбардная деятельность (ФФД 1.2)"), tr("Страховая деятельность (ФФД 1.2)"),
                               tr("ККТ с торговым автоматом (ФФД 1.2 + ОСУ)")};
    for (int i = 0; i < 8; ++i)
        chkWorkModeEx[i] = kit::Check(this, QStringLiteral("chkWorkModeEx%1").arg(i).toLatin1().constData(), modesEx[i]);

    lblAgent = kit::Label(this, "lblAgent", tr("Признак агента (ФФД 1.05)"));
    const QString agents[] = {tr("Банк. плат. агент"), tr("Банк. плат. субагент"), tr("Плат. агент"), tr("Плат. субагент"),
                              tr("Поверенный"), tr("Комиссионер"), tr("Агент")};
    for (int i = 0; i < 7; ++i)
        chkAgent[i] = kit::Check(this, QStringLiteral("chkAgent%1").arg(i).toLatin1().constData(), agents[i]);

    for (QLabel *l : {lblTax, lblWorkMode, lblAgent}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    lblAutomatNumber = kit::Label(this, "lblAutomatNumber", tr("Номер автомата:"));
    edtAutomatNumber = kit::Edit(this, "edtAutomatNumber", {.maxLength = 20});
    lblReasonCode = kit::Label(this, "lblReasonCode", tr("Код причины перерегистрации:"));
    cbReasonCode = kit::Combo(this, "cbReasonCode",
                              QStringList{tr("2. Замена ОФД"), tr("3. Изменение реквизитов"), tr("4. Изменение настроек ККТ")});
    lblReasonCodexEx = kit::Label(this, "lblReasonCodexEx", tr("Расширенн. коды причин изменения сведений о ККТ (ФФД 1.2):"));
    edtReasonCodes = kit::Edit(this, "edtReasonCodes", {.text = QStringLiteral("0"), .maxLength = 20, .filter = kit::Digits});
    btnSelectReasonCodes = kit::Button(this, "btnSelectReasonCodes", tr("Выбрать коды..."));
    btnSelectReasonCodes->setAutoDefault(false);
    // The button keeps its whole caption however the row is squeezed.
    btnSelectReasonCodes->setMinimumWidth(btnSelectReasonCodes->sizeHint().width());
    lblTimeZone = kit::Label(this, "lblTimeZone", tr("Часовая зона:"));
    static const char *const kZoneNames[] = {
        QT_TR_NOOP("1-я часовая зона (МСК-1, UTC+2)"),  QT_TR_NOOP("2-я часовая зона (МСК, UTC+3)"),
        QT_TR_NOOP("3-я часовая зона (МСК+1, UTC+4)"),  QT_TR_NOOP("4-я часовая зона (МСК+2, UTC+5)"),
        QT_TR_NOOP("5-я часовая зона (МСК+3, UTC+6)"),  QT_TR_NOOP("6-я часовая зона (МСК+4, UTC+7)"),
        QT_TR_NOOP("7-я часовая зона (МСК+5, UTC+8)"),  QT_TR_NOOP("8-я часовая зона (МСК+6, UTC+9)"),
        QT_TR_NOOP("9-я часовая зона (МСК+7, UTC+10)"), QT_TR_NOOP("10-я часовая зона (МСК+8, UTC+11)"),
        QT_TR_NOOP("11-я часовая зона (МСК+9, UTC+12)")};
    QStringList zones;
    for (const char *name : kZoneNames)
        zones << tr(name);
    // This empty item, at index kEmptyZone (11), means that no zone is written.
    zones << QString();
    cbTimeZone = kit::Combo(this, "cbTimeZone", zones);
    cbTimeZone->setCurrentIndex(kEmptyZone);
    // The change signal is connected only at the end of the constructor, so the starting tooltip
    // is set here directly.
    cbTimeZone->setToolTip(TimeZoneHint(kEmptyZone));

    kit::Column{
        kit::Row{
            kit::Stretched(kit::Column{lblTax, chkTax0, chkTax1, chkTax2, chkTax4, chkTax5, kit::Space{6}, lblWorkMode,
                                       chkWorkMode[0], chkWorkMode[1], chkWorkMode[2], chkWorkMode[3], chkWorkMode[4],
                                       chkWorkMode[5], chkWorkMode[6], chkWorkMode[7], kit::Stretch{}}),
            kit::Stretched(kit::Column{chkWorkModeEx[0], chkWorkModeEx[1], chkWorkModeEx[2], chkWorkModeEx[3],
                                       chkWorkModeEx[4], chkWorkModeEx[5], chkWorkModeEx[6], chkWorkModeEx[7],
                                       kit::Space{6}, lblAgent, chkAgent[0], chkAgent[1], chkAgent[2], chkAgent[3],
                                       chkAgent[4], chkAgent[5], chkAgent[6], kit::Stretch{}}),
        },
        kit::Form{
            {lblAutomatNumber, edtAutomatNumber},
            {lblReasonCode, cbReasonCode},
            {lblReasonCodexEx, kit::Row{kit::Stretched(edtReasonCodes), btnSelectReasonCodes}.noMargins()},
            {lblTimeZone, cbTimeZone},
        },
        kit::Stretch{},
    }.attachScrolled(this);

    // chkWorkMode[2] is the box that enables the automat number edit. clicked fires on user clicks
    // only, so FormShow calls UpdateAutomatNumber after code has set the boxes.
    connect(chkWorkMode[2], &QCheckBox::clicked, this, [this] { CallHandler([this] { chkWorkMode2Click(); }); });
    // currentIndexChanged also fires on programmatic changes of the index, so FillPage's reset to
    // the empty item resets the tooltip too.
    connect(cbTimeZone, &QComboBox::currentIndexChanged, this, [this] { CallHandler([this] { cbTimeZoneChange(); }); });
    connect(btnSelectReasonCodes, &QPushButton::clicked, this, [this] { CallHandler([this] { btnSelectReasonCodesClick(); }); });
}

QString TfmWorkMode::TimeZoneHint(int index)
{
    // Indices 0 to 10 get their zone's hint; the empty item (11) and -1 (no selection) get the
    // general prompt.
    if (index >= 0 && index < int(std::size(kZoneHints)))
        return QCoreApplication::translate("orvelle::TfmWorkMode", kZoneHints[index]);
    return tr("Выберите часовой пояс, если необходимо");
}

quint8 TfmWorkMode::TaxBits() const
{
    quint8 value = 0;
    // Each box names its own bit and there is no box for bit 3, so TaxBits never sets it: ОСН and
    // ЕСХН ticked give 1 + 16 = 17.
    const std::pair<QCheckBox *, int> boxes[] = {{chkTax0, 0}, {chkTax1, 1}, {chkTax2, 2}, {chkTax4, 4}, {chkTax5, 5}};
    for (const auto &[box, bit] : boxes)
        if (box->isChecked())
            value |= quint8(1u << bit);
    return value;
}

// Only bits 0, 1, 2, 4 and 5 of value reach a box; every other bit is ignored.
void TfmWorkMode::SetTaxBits(int value)
{
    chkTax0->setChecked(Bit(value, 0));
    chkTax1->setChecked(Bit(value, 1));
    chkTax2->setChecked(Bit(value, 2));
    chkTax4->setChecked(Bit(value, 4));
    chkTax5->setChecked(Bit(value, 5));
}

void TfmWorkMode::SetWorkModeBits(int value)
{
    for (int bit = 0; bit < 8; ++bit)
        chkWorkMode[bit]->setChecked(Bit(value, bit));
}

// Without FFD 1.2 only the first four boxes are set, and boxes 4 to 7 keep whatever ticks they
// had; FormShow passes true to reach all eight.
void TfmWorkMode::SetWorkModeExBits(int value, bool ffd12)
{
    for (int bit = 0; bit < (ffd12 ? 8 : 4); ++bit)
        chkWorkModeEx[bit]->setChecked(Bit(value, bit));
}

void TfmWorkMode::UpdateAutomatNumber()
{
    // The automat number belongs to the automatic mode; the time zone is a choice of its own.
    edtAutomatNumber->setEnabled(chkWorkMode[2]->isChecked());
}

void TfmWorkMode::FillPage()
{
    const TRegParams &p = Controller().RegParams;
    // Any FFD value above 3 counts as FFD 1.2 here, as in FormShow.
    const bool ffd12 = p.FFD > 3;
    // The choices taken on this page already (its Next stores them all at once; a failed read made the
    // page fill again) are shown as they were chosen; the register's own values fill the rest.
    const bool chosen = p.WorkModeEx != NotChosen;

    // A work starts without a zone to write.
    cbTimeZone->setCurrentIndex(kEmptyZone);
    // Stored choices come first; a NotChosen value shows as all boxes clear until the register
    // read below replaces it.
    SetTaxBits(p.TaxSystem == NotChosen ? 0 : p.TaxSystem);
    SetWorkModeBits(p.WorkMode == NotChosen ? 0 : p.WorkMode);
    // With nothing chosen yet, all eight extended boxes are cleared, including the FFD 1.2 ones.
    if (p.WorkModeEx == NotChosen)
        SetWorkModeExBits(0, true);
    else
        SetWorkModeExBits(p.WorkModeEx, ffd12);
    edtAutomatNumber->setText(chosen ? p.AutomatNumber : QString());

    // The register's values, read in one step that ends with Disconnect; a read that fails stops the
    // reading there, and what was read before it is still shown.
    struct
    {
        // A field stays empty unless its read ran and finished, so the code after the step applies
        // only what was actually read.
        std::optional<int> agent;
        std::optional<QString> automatNumber;
        std::optional<int> workModeEx;
        std::optional<int> workMode;
        std::optional<int> taxType;
    } read;
    const bool firstTime = p.FirstTime;
    const bool ofdEnabled = p.OFDEnabled;
    const bool readWorkMode = p.WorkMode == NotChosen;
    const bool readTax = p.TaxSystem == NotChosen;
    const int agentChosen = p.Agent;
    std::exception_ptr failure;
    // A failure is held rather than passed on at once, so the values read before it still reach
    // the boxes; it is rethrown at the end.
    try {
        RunStep([&] {
            const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
            // Agent flags already chosen are used as they are; otherwise they come from the
            // register. This happens before the first-registration return, so a first registration
            // reads only the agent flags.
            read.agent = agentChosen == NotChosen ? ReadTableIntOpt(18, 1, 16) : agentChosen;
            if (firstTime)
                return;
            Tambrel::TQuorin &d = Driver();
            // The automat number is read only when nothing was chosen yet, the OFD is enabled and
            // IsModel19 is false; the extended modes need only the first and last of these.
            if (!chosen && ofdEnabled && !IsModel19())
                read.automatNumber = ReadTableStr(24, 1, 1);
            if (!chosen && !IsModel19())
                read.workModeEx = ReadTableIntOpt(18, 1, 21);
            // Work mode and tax type come from the driver only when FNGetFiscalizationResult
            // returns 0, and each only if it is not chosen yet.
            if (d.FNGetFiscalizationResult() == 0) {
                if (readWorkMode)
                    read.workMode = d.WorkMode();
                if (readTax)
                    read.taxType = d.TaxType();
            }
        });
    } catch (...) {
        failure = std::current_exception();
    }
    // Agent bit i goes to box i, for bits 0 to 6.
    if (read.agent)
        for (int bit = 0; bit < 7; ++bit)
            chkAgent[bit]->setChecked(Bit(*read.agent, bit));
    if (read.automatNumber)
        edtAutomatNumber->setText(*read.automatNumber);
    if (read.workModeEx)
        SetWorkModeExBits(*read.workModeEx, ffd12);
    if (read.workMode)
        SetWorkModeBits(*read.workMode);
    if (read.taxType)
        SetTaxBits(*read.taxType);
    // Rethrown only after the widgets are filled, so the caller still sees the failure.
    if (failure)
        std::rethrow_exception(failure);
}

void TfmWorkMode::FormShow()
{
    const TRegParams &p = Controller().RegParams;
    const bool ffd12 = p.FFD > 3;
    // The FFD 1.2 boxes (extended modes 4 to 7, work modes 6 and 7) can be changed only when ffd12
    // is true.
    for (QWidget *w : {static_cast<QWidget *>(chkWorkModeEx[4]), static_cast<QWidget *>(chkWorkModeEx[5]),
                       static_cast<QWidget *>(chkWorkModeEx[6]), static_cast<QWidget *>(chkWorkModeEx[7]),
                       static_cast<QWidget *>(chkWorkMode[6]), static_cast<QWidget *>(chkWorkMode[7])})
        w->setEnabled(ffd12);
    // The reason widgets are in use only on a re-registration; on a first registration they are
    // disabled.
    for (QWidget *w : {static_cast<QWidget *>(cbReasonCode), static_cast<QWidget *>(lblReasonCode),
                       static_cast<QWidget *>(edtReasonCodes), static_cast<QWidget *>(lblReasonCodexEx),
                       static_cast<QWidget *>(btnSelectReasonCodes)})
        w->setEnabled(!p.FirstTime);
    lblAgent->setEnabled(p.FFD == kFFD105);
    for (QCheckBox *box : chkAgent)
        box->setEnabled(p.FFD == kFFD105);
    // The reason combo is also hidden when NewFN is set, while the extended reason codes stay
    // visible.
    const bool reasonShown = !p.FirstTime && !p.NewFN;
    lblReasonCode->setVisible(reasonShown);
    cbReasonCode->setVisible(reasonShown);

    // With FFD 1.05 only its own modes stay ticked: the boxes of FFD 1.2, disabled here, hold no tick that an
    // earlier visit with FFD 1.2 or the register's last registration left, so none of them is registered.
    if (!ffd12) {
        // Collect(…, 6) keeps bits 0 to 5 and drops 6 and 7: boxes 1 and 6 ticked give 2 + 64 =
        // 66, which becomes 2, so box 6 is cleared. The extended call passes true so that boxes 4
        // to 7 receive the zero bits.
        SetWorkModeBits(Collect(chkWorkMode.data(), 6));
        SetWorkModeExBits(Collect(chkWorkModeEx.data(), 4), true);
    }
    // Called here because ticks set by FillPage or by the lines above emit no clicked.
    UpdateAutomatNumber();
}

void TfmWorkMode::chkWorkMode2Click()
{
    UpdateAutomatNumber();
}

void TfmWorkMode::cbTimeZoneChange()
{
    cbTimeZone->setToolTip(TimeZoneHint(cbTimeZone->currentIndex()));
}

void TfmWorkMode::btnSelectReasonCodesClick()
{
    TfmReasonCodes::SelectInto(this, edtReasonCodes);
}

bool TfmWorkMode::CheckOSUSupport()
{
    // Only the three OSU boxes (extended mode 7, work modes 6 and 7) need the check; without them
    // no driver step runs.
    if (!chkWorkModeEx[7]->isChecked() && !chkWorkMode[6]->isChecked() && !chkWorkMode[7]->isChecked())
        return true;
    int result = 0;
    int status = 0;
    RunStep([&result, &status] {
        Tambrel::TQuorin &d = Driver();
        // d is taken before the guard, so the guard disconnects that driver on any exit from the
        // lambda.
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        result = d.FNGetOSUSupportStatus();
        status = d.FNOSUSupportStatus();
    });
    QString text;
    // A result of 51 or 55 from FNGetOSUSupportStatus brings the firmware warning; otherwise a
    // status of 255 brings the fiscal storage warning; any other pair passes without asking.
    if (result == 55 || result == 51)
        text = tr("Текущая прошивка ККТ \r\nне поддерживает следующие параметры: \r\n ККТ в обществ. питании,\r\n Опт. "
                  "торговля с организациями и ИП,\r\n ККТ с торговым автоматом.\r\nПродолжить в любом случае?");
    else if (status == 255)
        text = tr("ФН не поддерживает ОСУ.\r\nСледующие параметры не поддерживаются:\r\n ККТ в обществ. питании,\r\n Опт. "
                  "торговля с организациями и ИП,\r\n ККТ с торговым автоматом.\r\nПродолжить в любом случае?");
    else
        return true;
    // Only an OK goes on: a box that ended unanswered (the program ends on a signal) goes no further.
    return tessarin::Prompts::Message(this, QMessageBox::Warning, tr("Внимание"), text, QMessageBox::Ok | QMessageBox::Cancel,
                                      QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void TfmWorkMode::Next()
{
    TRegParams &p = Controller().RegParams;
    // Checked first: with no tax box ticked, nothing is written or stored.
    const quint8 tax = TaxBits();
    if (tax == 0)
        throw tessarin::Exception(tr("Внимание!\r\nВыберите систему налогообложения"));
    // A first registration has no reasons (the edit is not in use then).
    const quint32 reasons = p.FirstTime ? 0 : TfmReasonCodes::CodeFromText(edtReasonCodes->text());
    // With an FFD value of 4, a re-registration needs at least one extended reason code;
    // RefuseInput gets the edit and the text for no code chosen.
    if (p.FFD == 4 && !p.FirstTime && reasons == 0)
        RefuseInput(edtReasonCodes, TfmReasonCodes::NoCodeChosenText());
    // Cancel in the OSU warning ends Next through EAbort, before the zone is written or anything
    // is stored.
    if (!CheckOSUSupport())
        throw tessarin::EAbort();
    const int zone = cbTimeZone->currentIndex();
    // An index from 0 to 10 writes zone number index + 1 (index 0 writes 1, index 10 writes 11);
    // the empty item 11 and -1 write nothing.
    if (zone >= 0 && zone < kEmptyZone) {
        RunStep([zone] {
            const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
            WriteTableValue(17, 1, 66, zone + 1);
        });
    }
    // Reached only when nothing above has thrown, so a refused check leaves RegParams as it was.
    p.WorkMode = Collect(chkWorkMode.data(), 8);
    // All eight extended bits are stored whatever the FFD value; without FFD 1.2, FormShow has
    // already cleared boxes 4 to 7.
    p.WorkModeEx = Collect(chkWorkModeEx.data(), 8);
    p.TaxSystem = tax;
    p.AutomatNumber = edtAutomatNumber->text();
    // The combo items start at code 2: index 0 stores 2 and index 2 stores 4.
    p.ReasonCode = cbReasonCode->currentIndex() + 2;
    // The seven agent boxes give bits 0 to 6 and are stored even while the boxes are disabled.
    p.Agent = Collect(chkAgent.data(), 7);
    p.ReasonCodesEx = reasons;
    Controller().NextPageClass = TPageClass("TfmFiscalizationBefore");
}

} // namespace orvelle
