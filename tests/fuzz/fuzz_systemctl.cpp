// The answer of "systemctl show" (lines "Property=value") read as a service's state, and the service names
// the query passes to systemctl.
// Properties: the state is one systemd can report (stopped, starting, stopping, running) or none; line ends
// written as CR LF and properties the query did not ask for change nothing; a property given twice counts
// with its last value, so a unit reported missing at the end is not installed. A name taken as valid can
// only be one unit name: no option, no blank, no separator.

#include "FuzzSupport.h"
#include "ServiceManager.h"

using tessarin::TSystemdServiceQuery;
namespace ServiceState = tessarin::ServiceState;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray answer(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<int> state = TSystemdServiceQuery::ParseShow(answer);
    if (state)
        FUZZ_CHECK(*state == ServiceState::Stopped || *state == ServiceState::StartPending
                   || *state == ServiceState::StopPending || *state == ServiceState::Running);

    QByteArray crlf = answer;
    crlf.replace('\r', ' ').replace("\n", "\r\n");
    QByteArray lf = answer;
    lf.replace('\r', ' ');
    FUZZ_CHECK(TSystemdServiceQuery::ParseShow(crlf) == TSystemdServiceQuery::ParseShow(lf));
    FUZZ_CHECK(TSystemdServiceQuery::ParseShow("Id=x.service\n" + answer + "\nDescription=LoadState=not-found\n")
               == state);
    FUZZ_CHECK(!TSystemdServiceQuery::ParseShow(answer + "\nLoadState=not-found\n"));
    FUZZ_CHECK(TSystemdServiceQuery::ParseShow(answer + "\nLoadState=loaded\nActiveState=active\nSubState=running")
               == ServiceState::Running);

    const QString name = fuzz::utf8Text(data, size);
    if (TSystemdServiceQuery::IsValidName(name)) {
        FUZZ_CHECK(!name.isEmpty() && name.size() <= 256 && !name.startsWith(QLatin1Char('-')));
        for (QChar c : name)
            FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() < 0x7F && c != QLatin1Char('/') && c != QLatin1Char(';')
                       && c != QLatin1Char('=') && c != QLatin1Char('\\'));
    }
    return 0;
}
