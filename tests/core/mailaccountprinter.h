#pragma once

#include "mailbox/mailmethods.h"

#include <ostream>

namespace mailMethods
{
// Failures show a mail account field by field.
inline void PrintTo(const MailAccount &account, std::ostream *out)
{
    *out << "{fetching " << (account.getMessages ? "on" : "off");
    for (const QString *field :
         {&account.server, &account.login, &account.password, &account.smtp, &account.replyAddress})
        *out << ", \"" << field->toStdString() << '"';
    *out << '}';
}
} // namespace mailMethods
