/*
 * Asks for one line of text through the UI service and, only when that returns true, hands the
 * typed text to the one action that the mode text in globalCode::ggSingleWndType selects.
 */
#include "mailbox/singleinput.h"

#include "document/globalcode.h"
#include "document/textrules.h"
#include "document/uiservices.h"

namespace singleInput
{

Mode modeOf(QStringView text)
{
    if (vantor::sameText(text, u"Add"))
        return Mode::add;
    if (vantor::sameText(text, u"Edit"))
        return Mode::edit;
    if (vantor::sameText(text, u"Comp"))
        return Mode::comp;
    return Mode::none;
}

bool ask(const QString &title, const QString &text, const Actions &actions)
{
    // A copy, so a canceled dialog leaves the caller's text untouched.
    QString typed = text;
    if (!globalCode::ui().askSingleInput(title, typed))
        return false;
    // The mode is read at OK, as the dialog's own button reads it.
    const std::function<void(const QString &)> *action = nullptr;
    switch (modeOf(globalCode::ggSingleWndType)) {
    case Mode::add:
        action = &actions.add;
        break;
    case Mode::edit:
        action = &actions.edit;
        break;
    case Mode::comp:
        action = &actions.comp;
        break;
    case Mode::none:
        break;
    }
    // Mode none leaves action null and an unset std::function is skipped, yet OK still returns
    // true.
    if (action && *action)
        (*action)(typed);
    return true;
}

} // namespace singleInput
