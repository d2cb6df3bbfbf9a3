#pragma once

#include "document/messagetemplate.h"

#include <QHash>
#include <QString>
#include <memory>

// The requests of the open map as a fetch sees them, to tell whether a fetched request is one the map
// holds already: one with the same Message-ID, or, for a request without one, one with the same headers
// after the server's status line and the same text. A fetch cut off before the server removed what it
// deleted brings those messages again at the next fetch; they are deleted, not stored twice.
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
    QMultiHash<QString, Entry> byId_;
    QMultiHash<size_t, Entry> byText_;
};
