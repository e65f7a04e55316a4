#include "SystemQueue.h"

#include "SpoolerWatchdog.h"

#include <QCoreApplication>
#include <atomic>
#include <cups/cups.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

std::atomic<int> timeoutSeconds{30};

bool succeeded(ipp_status_t status)
{
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// The job's options as the spooler takes them.
int jobOptions(const PrinterSeam::SpoolJob &job, cups_option_t **options)
{
    const QByteArray copies = QByteArray::number(qMax(1, job.copies));
    int count = cupsAddOption("copies", copies.constData(), 0, options);
    if (!job.media.isEmpty())
        count = cupsAddOption("media", job.media.toUtf8().constData(), count, options);
    return count;
}

// The document in a file of its own in memory, at its start: the library
// sends a request's document from a file, and reads it again when the
// spooler asks for a login first. -1 when it cannot be made.
int documentFile(const QByteArray &pdf)
{
    const int fd = memfd_create("slipwright-job", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    qsizetype written = 0;
    while (written < pdf.size()) {
        const ssize_t n = ::write(fd, pdf.constData() + written, size_t(pdf.size() - written));
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        written += n;
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::unique_ptr<SystemQueue> SystemQueue::open(const QString &printerName)
{
    // An empty name would give the default queue.
    if (printerName.isEmpty())
        return nullptr;
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                answerTimeout() * 1000, nullptr);
    if (!http)
        return nullptr;
    std::unique_ptr<SystemQueue> queue(new SystemQueue(http));
    // A spooler that does not answer may well have the queue: its jobs are
    // refused for that reason, not taken for a queue that is not there.
    if (queue->resolve(printerName.section(QLatin1Char('/'), 0, 0).toUtf8(),
                       printerName.section(QLatin1Char('/'), 1).toUtf8()))
        return queue;
    if (!queue->m_timedOut)
        return nullptr;
    queue->m_unanswered = true;
    return queue;
}

void SystemQueue::setAnswerTimeout(int seconds)
{
    timeoutSeconds = qMax(1, seconds);
}

int SystemQueue::answerTimeout()
{
    return timeoutSeconds;
}

SystemQueue::SystemQueue(http_t *http)
    : m_http(http), m_watchdog(std::make_unique<SpoolerWatchdog>(http))
{}

// A connection shut by the watchdog is made anew before the next exchange.
void SystemQueue::beginExchange()
{
    if (m_timedOut)
        httpReconnect2(m_http, answerTimeout() * 1000, nullptr);
    m_timedOut = false;
    m_watchdog->begin(std::chrono::seconds(answerTimeout()));
}

void SystemQueue::endExchange()
{
    m_timedOut = m_watchdog->end();
}

// The queue is asked for in one request of our own, under the time limit.
// Only a queue the scheduler has not set up for good (one it merely knows
// of, found on the network) is looked up through the library's list of
// destinations, which keeps no time limit of ours.
bool SystemQueue::resolve(const QByteArray &name, const QByteArray &instance)
{
    if (askScheduler(name) || m_timedOut)
        return !m_uri.isEmpty();
    beginExchange();
    m_dest = cupsGetNamedDest(m_http, name.constData(),
                              instance.isEmpty() ? nullptr : instance.constData());
    if (m_dest)
        m_info = cupsCopyDestInfo(m_http, m_dest);
    endExchange();
    return m_info != nullptr;
}

// True when the scheduler has the queue set up; then its address is kept.
bool SystemQueue::askScheduler(const QByteArray &name)
{
    char uri[HTTP_MAX_URI];
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", name.constData()) < HTTP_URI_STATUS_OK)
        return false;
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char *const wanted[] = {"printer-uri-supported", "printer-is-temporary"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  wanted);
    beginExchange();
    ipp_t *response = cupsDoRequest(m_http, request, "/");
    endExchange();
    const char *supported = nullptr;
    if (response && succeeded(cupsLastError()) &&
        !ippGetBoolean(ippFindAttribute(response, "printer-is-temporary", IPP_TAG_BOOLEAN), 0)) {
        ipp_attribute_t *address = ippFindAttribute(response, "printer-uri-supported", IPP_TAG_URI);
        supported = address ? ippGetString(address, 0, nullptr) : nullptr;
    }
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    if (supported && httpSeparateURI(HTTP_URI_CODING_ALL, supported, scheme, sizeof scheme, user,
                                     sizeof user, host, sizeof host, &port, resource,
                                     sizeof resource) >= HTTP_URI_STATUS_OK) {
        m_uri = supported;
        m_resource = resource;
    }
    ippDelete(response);
    return !m_uri.isEmpty();
}

SystemQueue::~SystemQueue()
{
    if (m_info)
        cupsFreeDestInfo(m_info);
    if (m_dest)
        cupsFreeDests(1, m_dest);
    m_watchdog.reset();
    httpClose(m_http);
}

int SystemQueue::submitJob(const PrinterSeam::SpoolJob &job)
{
    m_refusalReason.clear();
    if (m_unanswered) {
        m_refusalReason = unansweredText();
        return 0;
    }
    beginExchange();
    const int id = m_uri.isEmpty() ? createAndSendJob(job) : printJob(job);
    endExchange();
    if (id <= 0)
        keepRefusalReason();
    return id;
}

QString SystemQueue::unansweredText()
{
    return QCoreApplication::translate("SystemQueue",
                                       "The print spooler did not answer within %1 seconds.")
        .arg(answerTimeout());
}

void SystemQueue::keepRefusalReason()
{
    if (m_timedOut) {
        // The request may have reached the spooler whole before it stopped.
        m_refusalReason = unansweredText() + QLatin1Char(' ') +
                          QCoreApplication::translate(
                              "SystemQueue", "The ticket may still be printed once it answers.");
    } else if (!m_answered) {
        // The library reports a dropped connection with the text of the
        // system's last error, which may be none at all ("Success").
        m_refusalReason = QCoreApplication::translate(
            "SystemQueue", "The connection to the print spooler was lost.");
    } else if (!succeeded(cupsLastError())) {
        m_refusalReason = QString::fromUtf8(cupsLastErrorString());
    }
}

// One request per job: its settings and its document together, so the
// spooler takes each job in one exchange (a batch's pages reach it about
// twice as fast as in two requests), and a job it refuses is never made.
int SystemQueue::printJob(const PrinterSeam::SpoolJob &job)
{
    const int document = documentFile(job.pdf);
    if (document < 0)
        return 0;
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 m_uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 job.title.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    cups_option_t *options = nullptr;
    const int optionCount = jobOptions(job, &options);
    // Copies and paper are job attributes; the operation group is complete
    // (encoding options into it would add a second document format).
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
    cupsFreeOptions(optionCount, options);
    // Takes the request and frees it.
    ipp_t *response = cupsDoIORequest(m_http, request, m_resource.constData(), document, -1);
    ::close(document);
    int id = 0;
    if (response && succeeded(cupsLastError())) {
        if (ipp_attribute_t *jobId = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
            id = ippGetInteger(jobId, 0);
    }
    m_answered = response != nullptr || httpGetStatus(m_http) != HTTP_STATUS_ERROR;
    ippDelete(response);
    return qMax(0, id);
}

// A job made first, its document sent after it: the way to a queue that is
// only known of, which the spooler sets up when asked for its details.
int SystemQueue::createAndSendJob(const PrinterSeam::SpoolJob &job)
{
    const QByteArray title = job.title.toUtf8();
    cups_option_t *options = nullptr;
    const int optionCount = jobOptions(job, &options);
    int id = 0;
    const ipp_status_t created =
        cupsCreateDestJob(m_http, m_dest, m_info, &id, title.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    m_answered = httpGetStatus(m_http) != HTTP_STATUS_ERROR;
    if (!succeeded(created) || id <= 0)
        return 0;
    bool sent = cupsStartDestDocument(m_http, m_dest, m_info, id, title.constData(),
                                      CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
                cupsWriteRequestData(m_http, job.pdf.constData(), size_t(job.pdf.size())) ==
                    HTTP_STATUS_CONTINUE;
    // The document is finished also when its data did not all go through,
    // so that the connection is ready for the next request.
    sent = succeeded(cupsFinishDestDocument(m_http, m_dest, m_info)) && sent;
    m_answered = httpGetStatus(m_http) != HTTP_STATUS_ERROR;
    if (sent)
        return id;
    cupsCancelDestJob(m_http, m_dest, id);
    return 0;
}
