#pragma once

#include "document/messagetemplate.h"

#include <QHash>
#include <QString>
#include <memory>

// The requests of the open map as a fetch sees them, to tell whether a fetched request is one the map
// holds already: one with the same headers, after the server's status line, and the same text, as they
// are stored. A fetch cut off before the server removed what it deleted brings those messages again at the
// next fetch; they are deleted, not stored twice. A Message-ID alone proves nothing: senders that give
// every message one ID, a resend with new text or a forged ID would have a new request deleted unstored.
//
// The index is made from mailMethods::messages at the first question after clear(), and a request found
// in it counts only while it is still in messages: the user may delete requests while a fetch runs.
class RequestIndex
{
  public:
    void clear();
    // Whether mailMethods::messages holds a request the same as this one.
    bool holds(const messageTemplate &request);
    // A request just put into mailMethods::messages.
    void add(const std::shared_ptr<messageTemplate> &request);

  private:
    using Entry = std::weak_ptr<messageTemplate>;
    void addToIndex(const std::shared_ptr<messageTemplate> &request);
    static bool present(const Entry &entry);

    bool built_ = false;
    QMultiHash<size_t, Entry> byText_;
};
