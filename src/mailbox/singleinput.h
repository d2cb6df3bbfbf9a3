#pragma once

#include <QString>
#include <functional>

// The one-field dialog shared by the help-request completion and the single-list type editor: it asks
// for one line of text, and its OK does what the mode its opener stored in globalCode::ggSingleWndType
// asks ("Add" and "Edit" for the type editor, "Comp" for the completion). Every opener stores its own
// mode before it opens the dialog; nothing clears the mode afterwards.
namespace singleInput
{

enum class Mode { add, edit, comp, none };

// The mode a text names: "Add", "Edit" and "Comp" are tried in that order without regard to case;
// none for any other text.
Mode modeOf(QStringView text);

// What OK does in each mode with the field's text; a mode without an action does nothing.
struct Actions {
    std::function<void(const QString &)> add;
    std::function<void(const QString &)> edit;
    std::function<void(const QString &)> comp;
};

// Opens the dialog titled title with text in its field. At OK the action of the mode that
// globalCode::ggSingleWndType names then runs with the field's text; Cancel, or closing the dialog any
// other way, changes nothing. True when OK closed it.
bool ask(const QString &title, const QString &text, const Actions &actions);

} // namespace singleInput
