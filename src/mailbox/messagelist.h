#pragma once

#include "mailbox/mailmethods.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The Messages tab's list worked out from the requests: which requests a filter lets through and the
// cells and picture of each one's row. The header cells are worked out once per request and kept, so that
// typing a filter only searches; a request whose header block changed, or that is gone, is worked out
// again or forgotten at the next rows().
class MessageList
{
  public:
    enum Column {
        pictureColumn = 0,
        requestedOnColumn = 1,
        idColumn = 2, // hidden: the only link from a row to its request
        requestedByColumn = 3,
        requestedForColumn = 4,
        subjectColumn = 5,
        completedOnColumn = 6,
        completedByColumn = 7,
        columnCount = 8
    };
    enum class Picture { none, newRequest, completed };

    struct Row {
        MessageRef message;                     // the request the row was made from
        std::array<QString, columnCount> cells; // every shown one but the picture's begins with two blanks
        Picture picture = Picture::none;
    };

    // The rows of the requests, in their order, whose header block (status line and every header as
    // stored) holds filter without regard to case; every request for an empty filter. Texts from the
    // request show on one line: line ends and other control characters become blanks. A cell shows at
    // most the first kMaxCellCharacters of its text after its two blanks: a list lays out a cell's whole
    // text each time it paints it.
    QList<Row> rows(const QList<MessageRef> &messages, const QString &filter);

    static constexpr qsizetype kMaxCellCharacters = 1000;

    // How many header blocks have been worked out since the list was made.
    qsizetype blocksParsed() const { return blocksParsed_; }

    // The Requested On cell's date: month/day/year when the Date value reads as a mail date, the value
    // itself otherwise.
    static QString requestDate(const QString &dateValue);
    // The text on one line by the one-line rule, every other control character (C0, DEL, NEL) and the
    // Unicode line and paragraph separators made blanks as well.
    static QString oneLine(QString text);
    // A cell's text: two blanks and, on one line, at most the first kMaxCellCharacters of the text, a
    // character written as two UTF-16 units never cut in half.
    static QString cellText(QStringView text);

  private:
    struct Parsed {
        QString headers; // as worked out from, to tell a changed block
        QString requestedOn;
        QString requestedBy;
        QString requestedFor;
        QString subject;
    };
    Parsed parse(const QString &headers);

    QHash<const messageTemplate *, Parsed> parsed_;
    qsizetype blocksParsed_ = 0;
};
