#include "mailbox/requestindex.h"

#include "mailbox/mailmethods.h"

#include <algorithm>

namespace
{

// The header block without the status line the server put before it, which is the server's, not the
// message's, and may differ from one retrieval to the next.
QStringView messageHeaders(const messageTemplate &request)
{
    const QStringView headers(request.headers);
    if (!headers.startsWith(u'+'))
        return headers;
    const qsizetype end = headers.indexOf(u'\r');
    return end < 0 ? QStringView() : headers.sliced(end + 1);
}

// A key of the headers and the text from their sizes, beginnings and ends: a request may be tens of
// megabytes, and requests with the same key are compared whole.
size_t textKey(const messageTemplate &request)
{
    constexpr qsizetype kPart = 1024;
    const QStringView headers = messageHeaders(request);
    const QStringView text(request.contents);
    return qHashMulti(0, headers.size(), text.size(), headers.first(std::min(kPart, headers.size())),
                      headers.last(std::min(kPart, headers.size())), text.first(std::min(kPart, text.size())),
                      text.last(std::min(kPart, text.size())));
}

} // namespace

void RequestIndex::clear()
{
    built_ = false;
    byText_.clear();
}

bool RequestIndex::present(const Entry &entry)
{
    const std::shared_ptr<messageTemplate> request = entry.lock();
    return request && mailMethods::messages.contains(request);
}

void RequestIndex::addToIndex(const std::shared_ptr<messageTemplate> &request)
{
    byText_.insert(textKey(*request), request);
}

bool RequestIndex::holds(const messageTemplate &request)
{
    if (!built_) {
        for (const MessageRef &stored : std::as_const(mailMethods::messages))
            if (stored)
                addToIndex(stored);
        built_ = true;
    }
    const auto [first, last] = byText_.equal_range(textKey(request));
    return std::any_of(first, last, [&](const Entry &entry) {
        const std::shared_ptr<messageTemplate> stored = entry.lock();
        return stored && messageHeaders(*stored) == messageHeaders(request) &&
               stored->contents == request.contents && present(entry);
    });
}

void RequestIndex::add(const std::shared_ptr<messageTemplate> &request)
{
    if (built_ && request)
        addToIndex(request);
}
