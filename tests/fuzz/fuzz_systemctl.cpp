// The answer of "systemctl show" (lines "Property=value") read as a service's state, and the service names
// the query passes to systemctl.
// Properties: the state is one systemd can report (stopped, starting, stopping, running) or none; line ends
// written as CR LF and properties the query did not ask for change nothing; a property given twice counts
// with its last value, so a unit reported missing at the end is not installed; an answer longer than any
// systemctl gives is none. A name taken as valid can only be one unit name: no option, no blank, no
// separator.

#include "FuzzSupport.h"
#include "ServiceManager.h"

using tessarin::TSystemdServiceQuery;
namespace ServiceState = tessarin::ServiceState;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray answer(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<int> state = TSystemdServiceQuery::ParseShow(answer);
    if (state)
        FUZZ_CHECK(*state == ServiceState::Stopped || *state == ServiceState::StartPending
                   || *state == ServiceState::StopPending || *state == ServiceState::Running);
    // An answer longer than any systemctl gives to the query is none.
    const auto fits = [](const QByteArray &text) { return text.size() <= TSystemdServiceQuery::kMaxShowOutput; };
    if (!fits(answer))
        FUZZ_CHECK(!state);

    QByteArray crlf = answer;
    crlf.replace('\r', ' ').replace("\n", "\r\n");
    QByteArray lf = answer;
    lf.replace('\r', ' ');
    if (fits(crlf))
        FUZZ_CHECK(TSystemdServiceQuery::ParseShow(crlf) == TSystemdServiceQuery::ParseShow(lf));
    const QByteArray framed = "Id=x.service\n" + answer + "\nDescription=LoadState=not-found\n";
    if (fits(framed))
        FUZZ_CHECK(TSystemdServiceQuery::ParseShow(framed) == state);
    FUZZ_CHECK(!TSystemdServiceQuery::ParseShow(answer + "\nLoadState=not-found\n"));
    const QByteArray running = answer + "\nLoadState=loaded\nActiveState=active\nSubState=running";
    if (fits(running))
        FUZZ_CHECK(TSystemdServiceQuery::ParseShow(running) == ServiceState::Running);

    const QString name = fuzz::utf8Text(data, size);
    if (TSystemdServiceQuery::IsValidName(name)) {
        FUZZ_CHECK(!name.isEmpty() && name.size() <= 256 && !name.startsWith(QLatin1Char('-')));
        for (QChar c : name)
            FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() < 0x7F && c != QLatin1Char('/') && c != QLatin1Char(';')
                       && c != QLatin1Char('=') && c != QLatin1Char('\\'));
    }
    return 0;
}
